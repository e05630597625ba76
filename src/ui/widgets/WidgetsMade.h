#pragma once

namespace nm {

// When a window makes the widgets its first paint can do without. The main
// window's first paint must not wait for the several hundred widgets of its
// graph and hidden lower pages: every main window (the frame's, and one a
// test builds) makes them after that paint unless asked otherwise. Everything
// else (the statistics window's graphs, a test comparing the two ways, a
// benchmark of the whole window) makes them at once.
enum class WidgetsMade {
    AtOnce,
    AfterFirstPaint,
};

} // namespace nm
