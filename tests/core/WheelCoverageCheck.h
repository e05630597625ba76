#pragma once

// Checks a wheel's guarantee by trying every combination: each `match`
// numbers of the pool must stand together on at least one line.

#include "wheelgen/WheelDefinition.h"

#include <QList>

#include <cstdint>

namespace nm::test {

struct CoverageResult {
    long long combinations = 0; // match-sized combinations of the pool tried
    long long uncovered = 0;    // of those, the ones no line holds
    bool badLine = false;       // a line that is not `pick` different places of the pool
};

inline CoverageResult checkCoverage(const WheelDefinition &wheel)
{
    CoverageResult r;
    QList<std::uint32_t> lines;
    for (const QString &line : wheel.lines) {
        std::uint32_t mask = 0;
        int count = 0;
        for (const QString &place : QString(line).replace(u',', u' ').split(u' ', Qt::SkipEmptyParts)) {
            const int p = place.toInt();
            if (p < 1 || p > wheel.pool || (mask & (1u << (p - 1))))
                r.badLine = true;
            else
                mask |= 1u << (p - 1);
            ++count;
        }
        if (count != wheel.pick)
            r.badLine = true;
        lines << mask;
    }
    const int v = wheel.pool;
    const int t = wheel.match;
    if (t < 1 || t > v)
        return r;
    // Every t-subset of the pool, in colex order.
    const std::uint64_t last = ((1ull << t) - 1) << (v - t);
    for (std::uint64_t x = (1ull << t) - 1;; ) {
        const auto s = static_cast<std::uint32_t>(x);
        ++r.combinations;
        bool held = false;
        for (const std::uint32_t l : lines)
            if ((l & s) == s) {
                held = true;
                break;
            }
        if (!held)
            ++r.uncovered;
        if (x == last)
            break;
        const std::uint64_t c = x & (~x + 1);
        const std::uint64_t n = x + c;
        x = (((n ^ x) >> 2) / c) | n;
    }
    return r;
}

} // namespace nm::test
