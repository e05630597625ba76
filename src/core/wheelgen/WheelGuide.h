#pragma once

#include <QString>

namespace nm {

// The step-by-step guide of the wheel window: fifteen texts (step 0 to 14),
// each with the marker of its section ("1." to "4.", or none for step 0).
class WheelGuide final {
public:
    static constexpr int kLastStep = 14;
    static constexpr int kNoMarker = -1;

    // The guide text as the window opens.
    static QString welcomeText();
    static QString stepText(int step);
    // The marker (0 to 3 for "1." to "4.") of a step, kNoMarker for step 0.
    static int stepMarker(int step);

    // "Next >": the next step; "< Previous" becomes enabled. After the last
    // step has been shown, the next "Next >" shows step 1 again.
    void next();
    // "< Previous": one step back while above 0; at step 0 "< Previous" is
    // disabled.
    void previous();
    // A click on marker 0 to 3: the heading of that section (step 1, 4, 7 or
    // 11); the enabled state of "< Previous" stays.
    void jumpTo(int marker);

    // What the window shows now.
    QString text() const { return m_text; }
    int marker() const { return m_marker; }
    bool previousEnabled() const { return m_previousEnabled; }
    int step() const { return m_step; }

private:
    void show();

    int m_step = 0;
    bool m_previousEnabled = false;
    QString m_text = welcomeText();
    int m_marker = kNoMarker;
};

} // namespace nm
