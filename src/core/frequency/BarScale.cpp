#include "frequency/BarScale.h"

#include "shell/TextValue.h"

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
        if (m_max[bar] - kGrowMargin <= m_value[bar]) {
            GrowBarMaximum();
            grew = true;
        }
    }
    m_counts[static_cast<size_t>(number)] += 1.0f;
    if (number < kBars)
        m_value[static_cast<size_t>(number)] = m_counts[static_cast<size_t>(number)];
    return grew;
}

void BarScale::GrowBarMaximum()
{
    for (size_t i = 1; i < static_cast<size_t>(kBars); ++i)
        m_max[i] += kGrowStep;
}

void BarScale::zeroBars()
{
    for (size_t i = 0; i < static_cast<size_t>(kBars); ++i) {
        m_value[i] = 0.0f;
        m_counts[i] = 0.0f;
    }
}

} // namespace nm
