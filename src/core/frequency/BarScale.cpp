/*
 * Keeps per-bar values and maxima for the frequency graph, together with counts of numbers up to
 * 1500. addNumber and takeCounts both raise the maxima of bars 1 to 99 in steps of 10, so that
 * each value stays 25 under its maximum; bar 0's maximum is never grown here.
 */
#include "frequency/BarScale.h"

#include "shell/TextValue.h"

#include <algorithm>

namespace nm {

BarScale::BarScale()
{
    m_max.fill(kInitialMaximum);
}

bool BarScale::AddToBar(const QString &numberText)
{
    if (leadingNumber(numberText) == 0.0)
        return false;
    return addNumber(leadingInt(numberText));
}

bool BarScale::addNumber(int number)
{
    if (number <= 0 || number >= kCounts)
        return false;
    bool grew = false;
    if (number < kBars) {
        const auto bar = static_cast<size_t>(number);
        // The value is tested before it is raised: with maximum 100 and value 75, the scale grows
        // to 110 and then the value becomes 76.
        if (m_max[bar] - kGrowMargin <= m_value[bar]) {
            GrowBarMaximum();
            grew = true;
        }
    }
    m_counts[static_cast<size_t>(number)] += 1.0f;
    // Numbers 100 to 1500 are only counted and have no bar.
    if (number < kBars)
        m_value[static_cast<size_t>(number)] = m_counts[static_cast<size_t>(number)];
    return grew;
}

void BarScale::GrowBarMaximum()
{
    for (size_t i = 1; i < static_cast<size_t>(kBars); ++i)
        m_max[i] += kGrowStep;
}

void BarScale::takeCounts(const ScanResult &result)
{
    float highest = 0.0f;
    for (int n = 0; n < kBars; ++n) {
        const auto c = static_cast<float>(result.count(n));
        m_counts[static_cast<size_t>(n)] = c;
        m_value[static_cast<size_t>(n)] = c;
        if (n > 0 && m_max[static_cast<size_t>(n)] - kGrowMargin < c)
            highest = std::max(highest, c - (m_max[static_cast<size_t>(n)] - kGrowMargin));
    }
    // Bars 1 to 99 always grow together, so one look at the largest overshoot will do.
    while (highest > 0.0f) {
        GrowBarMaximum();
        highest -= kGrowStep;
    }
}

void BarScale::zeroBars()
{
    for (size_t i = 0; i < static_cast<size_t>(kBars); ++i) {
        m_value[i] = 0.0f;
        m_counts[i] = 0.0f;
    }
}

} // namespace nm
