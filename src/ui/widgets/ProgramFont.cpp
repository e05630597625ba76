#include "ui/widgets/ProgramFont.h"

#include <QApplication>
#include <QFontDatabase>

namespace nm {

QFont programFont()
{
    QString family = QStringLiteral("Sans Serif");
    for (const char *candidate : {"DejaVu Sans", "Liberation Sans"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(candidate))) {
            family = QString::fromLatin1(candidate);
            break;
        }
    }
    QFont font(family);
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
