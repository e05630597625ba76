#pragma once

#include "ui/registry/WindowRegistry.h"
#include "ui/widgets/WidgetsMade.h"

class QWidget;

namespace nm {

// Registers every kind of child window the frame holds. A new window adds
// one line here: registry.add(ItsWindow::kind()). The main window makes its
// widgets as mainWindowWidgets says.
void registerChildWindows(WindowRegistry &registry, WidgetsMade mainWindowWidgets);

// What the frame hands every window: the program's open database, its
// settings and its clock.
WindowRegistry::Services programServices();

// The frame's commands that reach into a kind of window; the frame itself
// knows the windows only by name, through these.
// The main window (made when asked and not open), null when none.
QWidget *mainWindowOf(WindowRegistry &registry, bool create = true);
void showDataBaseWindow(WindowRegistry &registry);
void importDraws(WindowRegistry &registry, QWidget *frame);
void liveUpdate(WindowRegistry &registry);
// The main window writes what is pending in its list, when it is open; a
// failure is not shown (its close asks about it).
void writePendingDraws(WindowRegistry &registry);
// The main window's "Draw Statistics" box, when the main window is open.
void showStandardDeviation(WindowRegistry &registry);
// The wheel window, handed the main window's scan counts (none without a scan).
void makeWheelFromGraph(WindowRegistry &registry);

} // namespace nm
