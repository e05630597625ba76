#include "support/MainWindowProbe.h"

#include "ui/drawdb/MainWindow.h"

#include <QLineEdit>

namespace nm::test {

QStringList entryBoxTexts(const MainWindow &w)
{
    QStringList out;
    for (int i = 0; i < 6; ++i)
        out << w.ballBox(i)->text();
    out << w.bonusBox()->text() << w.dayBox()->text() << w.dateBox()->text();
    return out;
}

} // namespace nm::test
