#pragma once

#include "drawdb/DrawRecord.h"
#include "drawdb/RecordAlignment.h"
#include "drawdb/RecordRun.h"

#include <QByteArrayView>
#include <QString>
#include <QVector>

namespace nm {

// What another writer did to a draw that a change made here also touched,
// or a draw both added.
struct MergeConflict {
    enum class Here : quint8 { Changed, Removed, Added };
    enum class There : quint8 { Changed, Removed, Unknown, AddedAlike };
    Here here = Here::Changed;
    There there = There::Changed;
    DrawRecord stored;  // the draw as this copy read it (as added here, for Here::Added)
    DrawRecord ours;    // this copy's change (Here::Changed)
    DrawRecord theirs;  // the other writer's change (There::Changed)
    // The base record's 0-based place in the run this copy read; -1 for a
    // draw added here.
    int baseIndex = -1;

    // True when this copy's change was left out of the file.
    bool notWritten() const { return there != There::AddedAlike; }
};

// This copy's changes (base -> ours, by ours.origin) applied to the file as
// it is now (theirs). Every draw this copy changed, removed or added lands
// where the other writer left the draw as this copy read it. Where the
// other writer changed or removed that draw too, or changed the file so
// much about it that it cannot be found, the other writer's file stays as
// it is there and the conflict is named; a draw both changed alike, or both
// removed, is no conflict; a draw both added is written once, and said.
struct RecordMerge {
    // Why theirs is no database a copy of the program leaves (bytes that are
    // no whole draw record, records that are no draws): nothing else is
    // filled in then. Empty when it is one.
    QString damage;
    RecordRun merged; // merged.origin: per record, the record of theirs it stands for (-1: added here)
    QVector<MergeConflict> conflicts;
    // Where each record of ours stands in merged: the one mapping that the
    // draws held here follow. Changed: the other writer's change of it.
    RecordAlignment follow;

    static RecordMerge of(const RecordRun &base, const RecordRun &ours, const RecordRun &theirs,
                          qint64 theirsTrailingBytes = 0);
};

// Why a record another writer left is no draw that a copy of the program
// writes (no date, a number that is none, a control character): empty when
// it is one.
QString recordDamage(QByteArrayView record);

} // namespace nm
