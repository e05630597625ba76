#pragma once

#include "drawdb/RecordRun.h"

#include <QVector>

#include <vector>

namespace nm {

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

} // namespace nm
