#pragma once

#include "drawdb/DrawRecord.h"
#include "drawdb/RecordMerge.h"

#include <QString>

namespace nm {

// A draw as a message names it: "13/01/05 (3 14 20 27 33 41, bonus 7)".
QString describeDraw(const DrawRecord &record);
// The other writer as the messages name it, unless the one who changed the
// file is known (this copy's import, say).
inline const QString kAnotherWriter = QStringLiteral("another program (another copy of Numerast, perhaps)");
// The user's word on a conflict: which draw, what the other writer (as
// named) did, and what became of this copy's change.
QString describeConflict(const MergeConflict &conflict, const QString &writer = kAnotherWriter);

} // namespace nm
