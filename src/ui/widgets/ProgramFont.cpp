#include "ui/widgets/ProgramFont.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

namespace nm {

QFont programFont()
{
    // The families in order of choice: the font database takes the first one
    // installed when the font is first used. Asking it beforehand which are
    // installed (QFontDatabase::hasFamily) costs a fontconfig query each time.
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7.0);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

QFont fittedFont(const QFont &designed, const QString &text, int width)
{
    QFont font = designed;
    const auto fits = [&](const QFont &f) { return QFontMetrics(f).horizontalAdvance(text) <= width; };
    if (!fits(font)) {
        font.setStretch(QFont::ExtraCondensed);
        while (!fits(font) && font.pointSizeF() > 5.0)
            font.setPointSizeF(std::max(5.0, font.pointSizeF() - 0.5));
    }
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
    const QFont font = fittedFont(designed.value<QFont>(), label->text(), label->contentsRect().width() - 2 * label->margin());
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
