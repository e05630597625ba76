#pragma once

#include <QString>

#include <functional>

namespace nm {

// Hands a document, folder, web address or mail link to the user's desktop
// ("Open"). Returns an error text, empty when the desktop took the request.
QString ShellOpen(const QString &target);

// Tests replace the desktop with a recorder; pass an empty function to restore it.
using ShellOpenHandler = std::function<QString(const QString &target)>;
void setShellOpenHandler(ShellOpenHandler handler);

} // namespace nm
