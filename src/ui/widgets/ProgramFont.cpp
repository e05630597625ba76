#include "ui/widgets/ProgramFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>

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

void fitTextToWidth(QLabel *label)
{
    static const char *const kDesigned = "designedFont";
    QVariant designed = label->property(kDesigned);
    if (!designed.isValid()) {
        designed = label->font();
        label->setProperty(kDesigned, designed);
    }
    QFont font = designed.value<QFont>();
    const int width = label->contentsRect().width() - 2 * label->margin();
    const auto fits = [&](const QFont &f) { return QFontMetrics(f).horizontalAdvance(label->text()) <= width; };
    if (!fits(font)) {
        font.setStretch(QFont::ExtraCondensed);
        while (!fits(font) && font.pointSizeF() > 5.0)
            font.setPointSizeF(std::max(5.0, font.pointSizeF() - 0.5));
    }
    if (label->font() != font)
        label->setFont(font);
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
