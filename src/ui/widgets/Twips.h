#pragma once

#include <QRect>

class QWidget;

namespace nm {

// Window positions and sizes are kept in twips, 1440 to the logical inch of
// the screen the widget is on (the primary screen before it has one).
int twipsToPixels(const QWidget *widget, double twips);
int pixelsToTwips(const QWidget *widget, int pixels);
// A rectangle given in twips, in pixels of the widget's screen.
QRect twipsRect(const QWidget *widget, double left, double top, double width, double height);
// Places the widget at a position and size given in twips (within its parent).
void placeTwips(QWidget *widget, double left, double top, double width, double height);

} // namespace nm
