#pragma once

// Checks a wheel's guarantee exhaustively: each `match` numbers of the pool
// must stand together on at least one line. Every line marks the
// match-sized sets of its places by their rank among all such sets of the
// pool; a set left unmarked is one no line holds.

#include "wheelgen/WheelDefinition.h"

#include <utility>
#include <array>
#include <vector>

namespace nm::test {

struct CoverageResult {
    long long combinations = 0; // match-sized combinations of the pool
    long long uncovered = 0;    // of those, the ones no line holds
    bool badLine = false;       // a line that is not `pick` different places of the pool
};

// binom[n][k] for n up to the largest pool.
using BinomTable = std::array<std::array<long long, kWheelBoxCount + 1>, kWheelBoxCount + 1>;

inline BinomTable binomTable()
{
    BinomTable binom{};
    for (int n = 0; n <= kWheelBoxCount; ++n) {
        binom[n][0] = 1;
        for (int k = 1; k <= n; ++k)
            binom[n][k] = binom[n - 1][k - 1] + (k <= n - 1 ? binom[n - 1][k] : 0);
    }
    return binom;
}

// Calls mark(rank) for every t of a line's places (0-based, ascending,
// `count` of them, at most kWheelLineMaxNumbers), rank being the set's colex
// rank among all t-sized sets of the pool.
template <class Places, class Mark>
inline void forEachSetRank(const Places &places, int count, int t, const BinomTable &binom, Mark mark)
{
    // The sets by index choice c[0] < ... < c[t-1].
    std::array<int, kWheelLineMaxNumbers> c{};
    for (int i = 0; i < t; ++i)
        c[static_cast<size_t>(i)] = i;
    while (true) {
        long long rank = 0;
        for (int i = 0; i < t; ++i)
            rank += binom[static_cast<size_t>(places[static_cast<size_t>(c[static_cast<size_t>(i)])])]
                         [static_cast<size_t>(i + 1)];
        mark(rank);
        int i = t - 1;
        while (i >= 0 && c[static_cast<size_t>(i)] == count - t + i)
            --i;
        if (i < 0)
            break;
        ++c[static_cast<size_t>(i)];
        for (int j = i + 1; j < t; ++j)
            c[static_cast<size_t>(j)] = c[static_cast<size_t>(j - 1)] + 1;
    }
}

inline CoverageResult checkCoverage(const WheelDefinition &wheel)
{
    CoverageResult r;
    const int v = wheel.pool;
    const int t = wheel.match;
    const BinomTable binom = binomTable();
    const bool sized = t >= 1 && v >= t && v <= kWheelBoxCount;
    if (sized)
        r.combinations = binom[v][t];
    std::vector<bool> covered(sized ? static_cast<size_t>(r.combinations) : 0, false);

    for (const WheelLine &line : wheel.lines) {
        std::array<int, kWheelLineMaxNumbers> places{};
        unsigned seen = 0;
        for (int i = 0; i < line.count; ++i) {
            const int p = line.places[static_cast<size_t>(i)];
            if (p < 1 || p > v || p > kWheelBoxCount || (seen & (1u << (p - 1)))) {
                r.badLine = true;
                continue;
            }
            seen |= 1u << (p - 1);
            places[static_cast<size_t>(i)] = p - 1;
        }
        if (line.count != wheel.pick)
            r.badLine = true;
        if (!sized || r.badLine || line.count < t)
            continue;
        // Ascending places (an insertion sort of at most six).
        for (int i = 1; i < line.count && i < kWheelLineMaxNumbers; ++i)
            for (int j = i; j > 0 && places[static_cast<size_t>(j - 1)] > places[static_cast<size_t>(j)]; --j)
                std::swap(places[static_cast<size_t>(j - 1)], places[static_cast<size_t>(j)]);
        forEachSetRank(places, line.count, t, binom,
                       [&covered](long long rank) { covered[static_cast<size_t>(rank)] = true; });
    }
    for (const bool held : covered)
        if (!held)
            ++r.uncovered;
    return r;
}

} // namespace nm::test
