#pragma once

#include <QString>

namespace nm {

// Starts a program on its own, with its folder as working folder, or opens a
// document or web address (isWebAddress) through ShellOpen. The path is taken
// whole: no shell, no splitting at blanks; one that is not absolute is
// refused, never looked for in the working folder. Returns an error text,
// empty on success.
QString StartProgramOrDocument(const QString &location);

} // namespace nm
