#pragma once

#include <QString>

class QWidget;

namespace nm {

class DrawModel;

// After a write of the open database was refused because another program
// (another copy of Numerast, say) changed the file since it was read: shows
// why and asks whether to read the file again, and reads it on Yes. Returns
// false, showing nothing, when the write failed for another reason.
bool offerDatabaseReload(QWidget *parent, DrawModel &model, const QString &error);

inline const QString kReloadQuestion = QStringLiteral(
    "Read the database again now? Changes made here and not yet saved are dropped; a draw being typed stays in "
    "the boxes and can be saved again.");

} // namespace nm
