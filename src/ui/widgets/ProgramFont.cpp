#include "ui/widgets/ProgramFont.h"

#include <QApplication>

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
