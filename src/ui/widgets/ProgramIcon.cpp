/*
 * Loads the program icon from the resources once, on the first call, and returns that same icon
 * after.
 */
#include "ui/widgets/ProgramIcon.h"

namespace nm {

QIcon programIcon()
{
    static const QIcon icon(QStringLiteral(":/icons/Numerast.png"));
    return icon;
}

} // namespace nm
