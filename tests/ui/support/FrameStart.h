#pragma once

class QWidget;

namespace nm {
class MainWindow;
class frmMain;
} // namespace nm

namespace nm::test {

// Shows the frame at its first-start size and loads it as the program does
// at start, then waits until its main window has made what it makes after
// its first paint (see madeAfterFirstPaint); false when the frame never came
// on screen or the main window never made them.
[[nodiscard]] bool startFrame(frmMain &frame);

// Shows a main window as the program shows it and waits until its first
// paint has made the rest of its widgets; false when it never came on screen
// or never made them. Tests reach the graph's cells and captions and the
// panels of the hidden lower pages after this, as a user can.
[[nodiscard]] bool showMainWindow(MainWindow &w);

// Waits until a main window that is shown (on its own or in the frame) has
// made, after its first paint, its graph's cells and captions and the panels
// of its hidden lower pages; false when it never did.
[[nodiscard]] bool madeAfterFirstPaint(const MainWindow &w);

// Shows a window and makes it the active one; false when it never became so.
[[nodiscard]] bool showActive(QWidget &window);

} // namespace nm::test
