#pragma once

class QWidget;

namespace nm {

// Window positions and sizes are kept in twips, 1440 to the logical inch of
// the screen the widget is on (the primary screen before it has one).
int twipsToPixels(const QWidget *widget, double twips);
int pixelsToTwips(const QWidget *widget, int pixels);

} // namespace nm
