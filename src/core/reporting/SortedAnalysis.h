#pragma once

#include "reporting/FilterChoice.h"
#include "reporting/SortedDraws.h"
#include "shell/DateText.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

namespace nm {

class DrawModel;

// The filters of the sorted-draws window: each off (every draw), an entry of
// its list, or text typed into its box (see FilterChoice).
struct SortedFilter {
    FilterChoice year;
    FilterChoice month;
    FilterChoice day;
    FilterChoice weekday;

    // The filters as texts typed into the boxes ("All", "05", "Saturday").
    static SortedFilter typed(const QString &year, const QString &month, const QString &day, const QString &weekday);

    bool operator==(const SortedFilter &) const = default;
};

// The texts of the month, day and year lists (see FilterChoice.h).
QStringList sortedMonthItems();
QStringList sortedDayItems();
QStringList sortedYearItems(const QString &firstDrawDate);

// The draws that pass the filters and how often each number was drawn in
// them, main numbers and bonus together, with every text the sorted-draws
// window shows.
class SortedAnalysis {
public:
    static constexpr int kHighestNumber = 99;

    SortedAnalysis() = default;

    const SortedFilter &filter() const { return m_filter; }
    const SortedDraws &draws() const { return m_draws; }

    // The matching draws (1-based draw numbers) in file order, and in the
    // order of their lines' text (by first number, then second, and so on;
    // sorted when first asked for).
    const QVector<int> &selection() const { return m_selection; }
    const QVector<int> &sortedSelection() const;
    int drawCount() const { return static_cast<int>(m_selection.size()); }
    // The lines of the two lists, built when asked for.
    QString line(int i) const { return m_draws.line(m_selection[i]); }
    QString sortedLine(int i) const { return m_draws.line(sortedSelection()[i]); }
    QStringList lines() const;       // "Results listed as appeared"
    QStringList sortedLines() const; // "Numarically sorted results"

    int count(int number) const;
    // A count as the window writes it: zero-filled to at least three digits
    // ("012", "1000"); empty for a number not drawn.
    QString countText(int number) const;
    // The numbers drawn, least common first; equal counts by ascending number.
    const QVector<int> &ranking() const { return m_ranking; }
    // The rows of the frequency list in that order: the count text, a blank
    // and the two-digit number ("012 07", "1000 07").
    QStringList frequencyRows() const;
    // The numbers from the most common to the least common, two digits each.
    QStringList mostToLeast() const;
    // The number of a rank (most common rank 1 = the highest count; least
    // common rank 1 = the lowest), 0 when the selection has no such rank.
    int mostCommonNumber(int rank) const;
    int leastCommonNumber(int rank) const;
    // A rank's entry in the summary: a blank and the two-digit number, empty
    // when there is no such rank.
    QString mostCommonEntry(int rank) const;
    QString leastCommonEntry(int rank) const;

    // "7 Has appeared 012 Times" and CR LF for every number drawn, in number order.
    QString appearancesText() const;
    // The most and least common numbers, worded by the day and month filters.
    QString summaryText() const;
    // "There are 3 draws in the current selection", or for one draw
    // "Only one draw has occurred in the current date selection".
    QString drawCountText() const;

private:
    friend SortedAnalysis analyseSorted(const SortedDraws &draws, const SortedFilter &filter);
    QString entries(bool most, int from, int to) const;

    SortedDraws m_draws;
    SortedFilter m_filter;
    QVector<int> m_selection;
    mutable std::optional<QVector<int>> m_sorted;
    std::array<int, kHighestNumber + 1> m_counts{};
    QVector<int> m_ranking;
};

// The numbers drawn (counts[n] > 0, n from 1 to 99), least common first;
// equal counts by ascending number.
QVector<int> rankByCount(const std::array<int, SortedAnalysis::kHighestNumber + 1> &counts);

// Runs the analysis over prepared draws (the date order is theirs).
SortedAnalysis analyseSorted(const SortedDraws &draws, const SortedFilter &filter);
// Runs the analysis over the draws of the model, reading dates in the given
// order, with the filters as texts typed into the boxes.
SortedAnalysis analyseSorted(const DrawModel &draws, const QString &year, const QString &month, const QString &day,
                             const QString &weekday, DateOrder dateOrder);

// The ordinal suffix of a day or month filter's text by its numeric value:
// days 1, 21, 31 "st", 2, 22, 32 "nd", 3, 23, 33 "rd"; months 1 "st", 2 "nd",
// 3 "rd"; "th" for any other value ("All" included).
QString daySuffix(const QString &dayText);
QString monthSuffix(const QString &monthText);

} // namespace nm
