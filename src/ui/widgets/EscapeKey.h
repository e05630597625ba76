#pragma once

#include <functional>

class QWidget;

namespace nm {

// Escape anywhere in the window does what its Cancel does; without a cancel
// of its own the window closes as through its close box.
void cancelOnEscape(QWidget *window, std::function<void()> cancel = {});

} // namespace nm
