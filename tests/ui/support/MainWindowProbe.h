#pragma once

#include <QStringList>

namespace nm {
class MainWindow;
}

namespace nm::test {

// The nine entry boxes of the main window: six numbers, bonus, day, date.
QStringList entryBoxTexts(const MainWindow &w);

} // namespace nm::test
