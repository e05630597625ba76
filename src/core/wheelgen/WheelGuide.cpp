/*
 * Drives the wheel window's fifteen-step guide. next, previous and jumpTo only change m_step. Each
 * of them then calls show, which fetches the text and section marker for that step into the fields
 * the window reads. show also wraps the step back to 0 once the last step has been shown.
 */
#include "wheelgen/WheelGuide.h"

#include <array>

namespace nm {
namespace {

const QString kWelcomeHead = QStringLiteral(
    "Welcome to Numerast wheeling wizard. Using our new improved wheeling system is quick and simple.");

} // namespace

QString WheelGuide::welcomeText()
{
    // The welcome text keeps the same head as step 0 but names the blue links rather than the
    // buttons. Twenty-four blanks separate the two sentences.
    return kWelcomeHead + QString(24, u' ')
           + QStringLiteral("Use the two blue links on the right for a step by step guide to creating a wheel");
}

QString WheelGuide::stepText(int step)
{
    // Any step outside 0 to 14 gives the empty text.
    switch (step) {
    case 0:
        return kWelcomeHead + QString(24, u' ')
               + QStringLiteral("Use the two <Previous and Next > buttons for a step by step guide through creating a wheel");
    case 1:
        return QStringLiteral("Section 1. Setting up your wheel. Use both drop down boxes to select the wheel settings...");
    case 2:
        return QStringLiteral("1: Use the left combo box to select the amount of numbers you wish to guarantee a win with");
    case 3:
        return QStringLiteral("1: Use the right combo box to select the amount of numbers that are drawn each week in your draw");
    case 4:
        return QStringLiteral("Section 2. Selecting your wheel. Select a wheel from the list of wheels availible.")
               + QString(48, u' ') + QStringLiteral("Remember the number of lines is equal to the cost");
    case 5:
        return QStringLiteral("2: Depending on your settings you will see a list of between 5 to 20 wheels");
    case 6:
        return QStringLiteral("2: Select one and it will highlight blue, note the textbox count at the bottom matching the selected number wheel");
    case 7:
        return QStringLiteral("Section 3. Selecting numbers from Numerast's findings or use your own");
    case 8:
        return QStringLiteral("3: Select a set of numbers from the list to populate the wheel text boxes. If they do not populate then you need to generate some stats from the main user windows scan buton");
    case 9:
        return QStringLiteral("3: Selecting number 8: Lets you enter your own numbers");
    case 10:
        return QStringLiteral("3: Selecting number 9: Populate the text boxes from 1 to 20");
    case 11:
        return QStringLiteral("Section 4. If you choose to enter your own numbers then use the text boxes to enter them now. Double click any textbox to view the quick input window");
    case 12:
        return QStringLiteral("4: It is recommended you sort the draw numbers using the Sort Numbers button; it does not effect the wheels coverage");
    case 13:
        return QStringLiteral("4: You may now create the wheel by clicking the Generate button");
    case 14:
        return QStringLiteral("4: You may print the wheel and more information relating to the wheel by clicking the Print button");
    default:
        return {};
    }
}

int WheelGuide::stepMarker(int step)
{
    // The ranges match the section headings: steps 1 to 3 give marker 0, 4 to 6 give 1, 7 to 10
    // give 2, and 11 to 14 give 3. Step 0 and any other value give kNoMarker.
    if (step >= 1 && step <= 3)
        return 0;
    if (step >= 4 && step <= 6)
        return 1;
    if (step >= 7 && step <= 10)
        return 2;
    if (step >= 11 && step <= kLastStep)
        return 3;
    return kNoMarker;
}

void WheelGuide::next()
{
    // There is no upper check here, because show resets m_step to 0 after step 14. A step beyond
    // 14 is therefore never reached.
    ++m_step;
    m_previousEnabled = true;
    show();
}

void WheelGuide::previous()
{
    if (m_step > 0)
        --m_step;
    // Previous is only disabled on arriving at step 0. Pressing it again at 0 leaves the step at 0
    // and shows the step 0 text again.
    if (m_step == 0)
        m_previousEnabled = false;
    show();
}

void WheelGuide::jumpTo(int marker)
{
    // Each entry is the step just after a section's heading, and one is subtracted below. For
    // example, marker 2 gives 8 - 1 = 7, the heading "Section 3.".
    static constexpr std::array<int, 4> kSectionAfterHeading = {2, 5, 8, 12};
    if (marker < 0 || marker > 3)
        return;
    m_step = kSectionAfterHeading[static_cast<size_t>(marker)];
    if (m_step > 0)
        --m_step;
    show();
}

void WheelGuide::show()
{
    m_text = stepText(m_step);
    m_marker = stepMarker(m_step);
    // The wrap happens after the text has been taken, so step 14 is still shown. The next "Next >"
    // then goes from 0 to step 1.
    if (m_step == kLastStep)
        m_step = 0;
}

} // namespace nm
