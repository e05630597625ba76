#pragma once

#include <QString>

class QWidget;

namespace nm {

class DrawModel;

// After a write of the open database that took in another program's
// changes: the changes made here that met a change of the same draw there
// (DrawModel::conflicts) are named, once; nothing is shown when there were none.
void showWriteConflicts(QWidget *parent, const DrawModel &model);

// After a reading of the database (opened, or read again): what of the file
// could not be read and where the file will be kept (DrawModel::readDamage),
// once; nothing is shown when it was read whole.
void showReadDamage(QWidget *parent, const DrawModel &model);

// After the import was refused because another program (another copy of
// Numerast, say) changed the file since it was read: shows why and asks
// whether to read the file again, and reads it on Yes. Returns false,
// showing nothing, when the write failed for another reason.
bool offerDatabaseReload(QWidget *parent, DrawModel &model, const QString &error);

inline const QString kReloadQuestion = QStringLiteral(
    "Read the database again now? Changes made here and not yet saved are applied to it and kept; a draw being "
    "typed stays in the boxes and can be saved again.");

// Said after a save of a draw being typed or edited that was not written.
inline const QString kTypingKeptNote =
    QStringLiteral("What was typed stays in the boxes: save it again, or press Reset to let it go.");

} // namespace nm
