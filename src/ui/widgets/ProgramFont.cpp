#include "ui/widgets/ProgramFont.h"

#include <QApplication>
#include <QFontDatabase>

namespace nm {

namespace {

// Asking the font database is slow (a fontconfig query each time), and the
// answer does not change while the program runs: the family is chosen once.
const QString &programFamily()
{
    static const QString family = [] {
        for (const char *candidate : {"DejaVu Sans", "Liberation Sans"})
            if (QFontDatabase::hasFamily(QString::fromLatin1(candidate)))
                return QString::fromLatin1(candidate);
        return QStringLiteral("Sans Serif");
    }();
    return family;
}

} // namespace

QFont programFont()
{
    QFont font(programFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7.0);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

QFont narrowProgramFont()
{
    QFont font = programFont();
    font.setStretch(QFont::Condensed);
    return font;
}

void applyProgramFont()
{
    QApplication::setFont(programFont());
}

} // namespace nm
