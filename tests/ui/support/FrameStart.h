#pragma once

class QWidget;

namespace nm {
class frmMain;
}

namespace nm::test {

// Shows the frame at its first-start size and loads it as the program does
// at start; false when it never came on screen.
[[nodiscard]] bool startFrame(frmMain &frame);

// Shows a window and makes it the active one; false when it never became so.
[[nodiscard]] bool showActive(QWidget &window);

} // namespace nm::test
