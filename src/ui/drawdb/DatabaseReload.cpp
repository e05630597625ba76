/*
 * Warns of the open database's write conflicts and read damage, and after a write refused because
 * the file changed elsewhere, offers to read it again.
 */
#include "ui/drawdb/DatabaseReload.h"

#include "drawdb/DrawModel.h"
#include "ui/widgets/Prompts.h"

namespace nm {

void showWriteConflicts(QWidget *parent, const DrawModel &model)
{
    if (const QString report = model.conflictReport(); !report.isEmpty())
        Prompts::warning(parent, report);
}

void showReadDamage(QWidget *parent, const DrawModel &model)
{
    if (!model.readDamage().isEmpty())
        Prompts::warning(parent, model.readDamage());
}

bool offerDatabaseReload(QWidget *parent, DrawModel &model, const QString &error)
{
    if (!model.fileChangedElsewhere())
        return false;
    // Declining still returns true: the refusal was this case, and only the reading is skipped.
    if (!Prompts::ask(parent, error + QStringLiteral("\n\n") + kReloadQuestion))
        return true;
    // A failed reading shows only its reason.
    if (const QString why = model.reload(); !why.isEmpty()) {
        Prompts::warning(parent, why);
    } else {
        showWriteConflicts(parent, model);
        showReadDamage(parent, model);
    }
    return true;
}

} // namespace nm
