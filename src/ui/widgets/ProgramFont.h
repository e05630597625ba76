#pragma once

#include <QFont>

class QLabel;

namespace nm {

// The fonts every window of the program is drawn in. The windows are laid
// out at fixed positions and sizes (in twips), so their captions fit only in
// a font as small and narrow as the one they were designed for: DejaVu Sans
// (on every Debian desktop; Liberation Sans, narrower still, where it is
// missing) at 7 points, semi-condensed. Points scale with the screen's
// resolution as twips do, so the fit holds at any resolution.
QFont programFont();

// The same font condensed further, for the controls designed just as wide as
// their text: the window-bar buttons and the figures over the bars of a graph.
QFont narrowProgramFont();

// The label's text in its designed font when it fits its width, else in a
// narrower and then smaller form of that font (down to 5 points) that does:
// a count of four digits over a bar of two-digit width, for example.
void fitTextToWidth(QLabel *label);
// The font fitTextToWidth gives a text designed in `designed` for a width in pixels.
QFont fittedFont(const QFont &designed, const QString &text, int width);

// Makes programFont() the application's font. Called once at start, before
// the first window is made (and so by the window tests' fixture).
void applyProgramFont();

} // namespace nm
