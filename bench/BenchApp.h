#pragma once

class QApplication;

namespace nm::bench {

// The one application object of the benchmark run, made by the benchmark's
// main() (offscreen unless a platform is set).
QApplication &app();

} // namespace nm::bench
