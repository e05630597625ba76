#pragma once

#include "drawdb/RecordRun.h"

#include <QVector>

#include <vector>

namespace nm {

// How the draws of one run stand in another run that another writer made
// from it. A draw is its stored record: a record found with the same bytes
// is the same draw, wherever it now stands (moved, sorted). Among the records
// left, let k be how many main numbers the stored draw holds (6 in most
// lotteries; a number 0 or absent does not count) and s how many of them the
// other record holds too (as a multiset): the two are alike when s >= k-1, or
// s == k-2 with the same bonus and the same weekday (k >= 4; with fewer
// numbers only when s == k). A record is that draw changed when (a) it has
// the same date and is alike, or (b) it has all the same main numbers and
// bonus under another date, or (c) it is found by place between two records
// already found (or a run's end), the one record left there on each side or
// in the order-kept pairing of a longer stretch, and is alike. Any other is
// another draw (the stored one removed, that one added), even one of the same
// date or weekday sharing half its numbers: for 6 of 49 draws the chance that
// two unrelated draws are alike is about 4 in 100,000. A draw that cannot be
// told apart within the limits of the search (too many pairs to weigh, or one
// of too many copies of a record) is Unknown, never gone.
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

    // The steps of of(): the common start and end, found as runs of equal
    // bytes; the records between found again by their bytes; those left
    // paired by likeness (by date, by numbers, by place); and the copies of
    // a record too many to weigh that are still unpaired made Unknown.
    struct Copies {
        std::vector<int> before; // places of one record's copies in the first run, ascending
        std::vector<int> after;  // the same in the second
    };
    struct Left;
    static RecordAlignment commonEnds(const RecordRun &before, const RecordRun &after);
    std::vector<Copies> matchWholeRecords(const RecordRun &before, const RecordRun &after);
    // Matches each record standing once on each side; gives those standing
    // more than once on either (and at least once on each).
    std::vector<Copies> matchUniqueRecords(const RecordRun &before, const RecordRun &after);
    void pairCrowdedCopies(const Copies &c, const std::vector<int> &expected);
    void pairChangedRecords(const RecordRun &before, const RecordRun &after);
    void pairByDate(const Left &left);
    void pairByNumbers(const Left &left);
    void pairInBuckets(const Left &left, bool byDate);
    void pairByPlace(const Left &left);
    void pairStretch(const Left &left, int i0, int i1, const std::vector<int> &js);
    void settleCrowdedCopies(const std::vector<Copies> &crowded);
    void match(int i, int j, Kind kind);
    // Per record of the first run between head and tail: where it would
    // stand in the second by the records found before it.
    std::vector<int> expectedPlaces() const;
    bool matchedBefore(int i) const { return to(i) >= 0; }
    bool matchedAfter(int j) const { return from(j) >= 0; }
};

} // namespace nm
