#pragma once

#include "drawdb/DrawRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVector>

#include <vector>

namespace nm {

// A run of whole records as the draw file holds them: the bytes and each
// record's 1-based position in them (as DrawModel keeps them).
struct RecordRun {
    QByteArray bytes;
    QVector<qint32> positions;
    // Per record, the 0-based record of the run it was made from that it
    // stands for (-1: a new one), so that the changes a copy made itself are
    // known, never guessed. Empty: each record stands for itself.
    QVector<qint32> origin;

    int count() const { return static_cast<int>(positions.size()); }
    // Record i (0-based) as its bytes, without a copy.
    QByteArrayView record(int i) const;
    // What record i stands for (see origin).
    int originOf(int i) const { return origin.isEmpty() ? i : origin[i]; }
    // The run made of these records, in this order.
    static RecordRun of(const QVector<QByteArrayView> &records);
};

// How the draws of one run stand in another run that another writer made
// from it. A draw is its stored record: a record found with the same bytes
// is the same draw, wherever it now stands (moved, sorted); among the
// records left, one as alike as the same draw changed (its date and most of
// its numbers, or most of its numbers under another date) is that draw
// changed; one that cannot be told apart within the limits of the search is
// Unknown, never gone; any other is gone.
class RecordAlignment {
public:
    enum class Kind : quint8 { Gone, Same, Changed, Unknown };

    static RecordAlignment of(const RecordRun &before, const RecordRun &after);
    // Each record of a run of n where the caller says: to[i] its place in a
    // run of m (-1 none), kind[i] how it stands there.
    static RecordAlignment given(int m, QVector<qint32> to, QVector<Kind> kind);

    int firstCount() const { return m_n; }
    // Record i of the first run: its 0-based place in the second, -1 when
    // gone or unknown.
    int to(int i) const;
    Kind kind(int i) const;
    // Record j of the second run: its place in the first, -1 when new.
    int from(int j) const;

private:
    // The first m_head records and the last m_tail stand unchanged at the
    // same place counted from each end; only those between are listed.
    int m_n = 0;
    int m_m = 0;
    int m_head = 0;
    int m_tail = 0;
    QVector<qint32> m_to;   // per record of the first run between head and tail: its place in the second
    QVector<Kind> m_kind;   // the same
    QVector<qint32> m_from; // per record of the second run between head and tail

    // The three steps of of(): the common start and end, found as runs of
    // equal bytes; the records between found again by their bytes; and
    // those left paired by likeness.
    static RecordAlignment commonEnds(const RecordRun &before, const RecordRun &after);
    void matchWholeRecords(const RecordRun &before, const RecordRun &after);
    void pairChangedRecords(const RecordRun &before, const RecordRun &after);
    void match(int i, int j, Kind kind);
    // Per record of the first run between head and tail: where it would
    // stand in the second by the records found before it.
    std::vector<int> expectedPlaces() const;
    bool matchedBefore(int i) const { return to(i) >= 0; }
    bool matchedAfter(int j) const { return from(j) >= 0; }
};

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

// A draw as a message names it: "13/01/05 (3 14 20 27 33 41, bonus 7)".
QString describeDraw(const DrawRecord &record);
// The other writer as the messages name it, unless the one who changed the
// file is known (this copy's import, say).
inline const QString kAnotherWriter = QStringLiteral("another program (another copy of Numerast, perhaps)");
// The user's word on a conflict: which draw, what the other writer (as
// named) did, and what became of this copy's change.
QString describeConflict(const MergeConflict &conflict, const QString &writer = kAnotherWriter);

} // namespace nm
