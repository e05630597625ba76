#pragma once

namespace nm {

class WindowRegistry;

// Registers every kind of child window the frame holds. A new window adds
// one line here: registry.add(ItsWindow::kind());
void registerChildWindows(WindowRegistry &registry);

} // namespace nm
