#pragma once

#include "ui/registry/WindowRegistry.h"

namespace nm {

// Registers every kind of child window the frame holds. A new window adds
// one line here: registry.add(ItsWindow::kind());
void registerChildWindows(WindowRegistry &registry);

// What the frame hands every window: the program's open database, its
// settings and its clock.
WindowRegistry::Services programServices();

} // namespace nm
