#pragma once

#include <QStringList>

namespace nm::test {

// Temporary copies of these files as a write of the program leaves them when
// it is cut short (the process ends while writing): made by the program's own
// code in a child process that then ends at once. Returns their paths, empty
// when they could not be made.
QStringList leaveTemporaryCopies(const QStringList &targets);

} // namespace nm::test
