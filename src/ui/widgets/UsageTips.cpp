/*
 * Shows a usage tip's text in an information box; a tip number with empty text shows nothing.
 */
#include "ui/widgets/UsageTips.h"

#include "shell/ErrorReport.h"
#include "ui/widgets/Prompts.h"

namespace nm::NumerastFunctions {

void ShowTip(QWidget *parent, int tip)
{
    const QString text = TipText(tip);
    if (!text.isEmpty())
        Prompts::info(parent, text, kTipTitle);
}

} // namespace nm::NumerastFunctions
