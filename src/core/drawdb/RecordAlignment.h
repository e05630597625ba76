#pragma once

#include "drawdb/DrawRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVector>

namespace nm {

// A run of whole records as the draw file holds them: the bytes and each
// record's 1-based position in them (as DrawModel keeps them).
struct RecordRun {
    QByteArray bytes;
    QVector<qint32> positions;
    // Per record, when known, the 0-based record of the run it was made
    // from that it stands for (-1: a new one): the changes a copy made
    // itself are known, never guessed.
    QVector<qint32> origin;

    int count() const { return static_cast<int>(positions.size()); }
    // Record i (0-based) as its bytes, without a copy.
    QByteArrayView record(int i) const;
    // 0, 1, .. n - 1: each record stands for itself.
    static QVector<qint32> identity(int n);
    // The run made of these records, in this order.
    static RecordRun of(const QVector<QByteArrayView> &records);
};

// How the draws of one run stand in another: a draw is its stored record, so
// a record found unchanged is the same draw; between two such, a record whose
// date and most numbers match one of the other run (or the one record left
// on each side) is the same draw changed; any other is gone. Records are
// compared as bytes, never decoded, except the few between two matches.
struct RecordAlignment {
    enum class Kind : quint8 { Gone, Same, Changed };
    QVector<qint32> to;  // per record of the first run: its 0-based place in the second, -1 when gone
    QVector<Kind> kind;  // per record of the first run
    QVector<qint32> from; // per record of the second run: its place in the first, -1 when new

    static RecordAlignment of(const RecordRun &before, const RecordRun &after);
};

// What another writer did to a draw that a change made here also touched.
struct MergeConflict {
    enum class Here : quint8 { Changed, Removed };
    enum class There : quint8 { Changed, Removed };
    Here here = Here::Changed;
    There there = There::Changed;
    DrawRecord stored;  // the draw as this copy read it
    DrawRecord ours;    // this copy's change (Here::Changed)
    DrawRecord theirs;  // the other writer's change (There::Changed)
    // The base record's 0-based place in the run this copy read.
    int baseIndex = -1;
};

// This copy's changes (base -> ours, by ours.origin when it is known)
// applied to the file as it is now (theirs); merged.origin says which
// record of theirs each merged record stands for (-1: added here): every draw this copy changed, removed or added, where the other
// writer left the draw as this copy read it; where the other writer changed
// or removed it too, the other writer's draw stays and the conflict is
// named. A draw both changed alike, or both removed, is no conflict.
struct RecordMerge {
    RecordRun merged;
    QVector<MergeConflict> conflicts;

    static RecordMerge of(const RecordRun &base, const RecordRun &ours, const RecordRun &theirs);
};

// A draw as a message names it: "13/01/05 (3 14 20 27 33 41, bonus 7)".
QString describeDraw(const DrawRecord &record);
// The user's word on a conflict: which draw, what the other writer did, and
// that this copy's change was not written.
QString describeConflict(const MergeConflict &conflict);

} // namespace nm
