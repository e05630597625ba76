#pragma once

#include "frequency/ScanResult.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nm {

// A ranked number and its count.
struct RankedNumber {
    int number = 0;
    int count = 0;
    bool operator==(const RankedNumber &) const = default;
};

// The numbers 1 to the highest counted one, least common first. Equal counts
// stand in the text order of their numbers (1, 10, 11, 2, ...), as the
// program has always listed them.
class Ranking {
public:
    Ranking() = default;
    explicit Ranking(const ScanResult &result);

    bool empty() const { return m_rows.empty(); }
    int size() const { return static_cast<int>(m_rows.size()); }
    // Rank k (1 = least common) is row k - 1.
    const std::vector<RankedNumber> &rows() const { return m_rows; }
    // The same numbers in number order (row 0 = number 1).
    std::vector<RankedNumber> inNumberOrder() const;

    // The rows as the program writes them: "007 3", "045 12", "131 8".
    QStringList keyRows() const;
    // Up to n numbers from the most common down / from the least common up.
    std::vector<int> mostCommon(int n) const;
    std::vector<int> leastCommon(int n) const;
    // "The seven most common to date are  = 08 23 ..." and its least-common
    // line, each ending in CR LF, with one more CR LF at the end.
    QString sevenText() const;
    // The count every bar is scaled to at the end of a scan: the highest
    // count, when more than two numbers are ranked and it is above 0.
    std::optional<int> scaleMaximum() const;

private:
    std::vector<RankedNumber> m_rows;
};

// A FrequencyKey row as the main window's ranking writes it: the count
// zero-filled to three digits, a blank, the number unfilled.
QString frequencyKey(int count, int number);

enum class Band { Cold, Warm, Hot };

struct NumberBand {
    int number = 0;
    Band band = Band::Cold;
    bool operator==(const NumberBand &) const = default;
};

// The graph style list's entries, in its order: "Standard (Blue)",
// "Cold, Warm & Hot", "Cold and Hot".
QStringList graphStyleItems();

// The colour band of every ranked number by its rank. Three bands: with
// t = n / 3 rounded, ranks below t are cold, t to 2t warm, above 2t hot. Two
// bands ("Cold and Hot"): with h = n / 2 rounded (halves to even), ranks
// below h cold, the rest hot. Fewer than five ranked numbers get no bands:
// the bars keep the colours they had.
std::vector<NumberBand> rankBands(const Ranking &ranking, bool twoBands);

} // namespace nm
