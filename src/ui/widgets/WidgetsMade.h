#pragma once

namespace nm {

// When a window makes the widgets its first paint can do without. At the
// program's start the main window's first paint must not wait for the
// several hundred widgets of its graph and hidden lower pages: the start-up
// code asks for them after that paint. Everything else (a window built in a
// test, the statistics window's graphs) makes them at once.
enum class WidgetsMade {
    AtOnce,
    AfterFirstPaint,
};

} // namespace nm
