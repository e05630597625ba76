#include "ui/drawdb/DatabaseReload.h"

#include "drawdb/DrawModel.h"
#include "ui/widgets/Prompts.h"

namespace nm {

bool offerDatabaseReload(QWidget *parent, DrawModel &model, const QString &error)
{
    if (!model.fileChangedElsewhere())
        return false;
    if (!Prompts::ask(parent, error + QStringLiteral("\n\n") + kReloadQuestion))
        return true;
    if (const QString why = model.reload(); !why.isEmpty())
        Prompts::warning(parent, why);
    return true;
}

} // namespace nm
