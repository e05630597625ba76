#pragma once

#include <QString>

#include "frequency/ScanResult.h"

#include <array>

namespace nm {

// The main graph's numbers without the widgets: the value and the maximum of
// each of the 100 bars (bar n shows number n) and the appearance count of
// every number 0 to 1500 (BallCounts). A scan counts here; the graph shows it.
class BarScale {
public:
    static constexpr int kBars = 100;
    static constexpr int kCounts = 1501;
    static constexpr float kInitialMaximum = 100.0f;
    static constexpr float kGrowStep = 10.0f;
    static constexpr float kGrowMargin = 25.0f;

    BarScale();

    float value(int bar) const { return m_value[static_cast<size_t>(bar)]; }
    float maximum(int bar) const { return m_max[static_cast<size_t>(bar)]; }
    void setValue(int bar, float value) { m_value[static_cast<size_t>(bar)] = value; }
    void setMaximum(int bar, float maximum) { m_max[static_cast<size_t>(bar)] = maximum; }
    // BallCounts(n).
    float count(int number) const { return m_counts[static_cast<size_t>(number)]; }
    void setCount(int number, float count) { m_counts[static_cast<size_t>(number)] = count; }

    // AddToBar: one appearance of the number in a number text ("00" and ""
    // are no number and change nothing). When the number's bar has come
    // within 25 of its maximum, every counted bar's maximum first grows by
    // 10. Returns true when the scale grew.
    bool AddToBar(const QString &numberText);
    bool addNumber(int number);
    // GrowBarMaximum: the maximum of bars 1 to 99 grows by 10; bar 0 keeps its own.
    void GrowBarMaximum();
    // Shows a scan's counts on bars 0 to 99 at once (BallCounts too). The
    // maxima of bars 1 to 99 grow by 10 until every value lies at least 25
    // below its maximum, which is where counting one by one from an empty
    // scale leaves them.
    void takeCounts(const ScanResult &result);
    // Every bar's value and BallCounts(0..99) back to 0; higher counts keep theirs.
    void zeroBars();

private:
    std::array<float, kBars> m_value{};
    std::array<float, kBars> m_max{};
    std::array<float, kCounts> m_counts{};
};

} // namespace nm
