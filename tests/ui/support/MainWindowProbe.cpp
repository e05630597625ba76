/*
 * Finds the main window's widgets for tests by object name, searching the window and all its
 * descendants, and returns them as one MainWidgets value. ui() keeps the lookup for the last
 * window it was asked about and repeats it only for a different window, or for a new window once
 * the old one is destroyed. entryBoxTexts() reads the nine entry boxes through that cache.
 */
#include "support/MainWindowProbe.h"

#include "ui/drawdb/MainWindow.h"
#include "ui/widgets/ClickLabel.h"

#include <QCheckBox>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>

namespace nm::test {
namespace {

// Checks w itself before its descendants, since findChild searches only children, recursively;
// null when the name is absent or the widget has another type.
template <class T> T *named(const QWidget &w, const QString &name)
{
    if (w.objectName() == name)
        return qobject_cast<T *>(const_cast<QWidget *>(&w));
    return w.findChild<T *>(name);
}

MainWidgets find(const MainWindow &w)
{
    MainWidgets u;
    // Looks each member up under the type it points to, so every field gets the exact widget type
    // it declares.
    const auto get = [&w](auto *&member, const char *name) {
        member = named<std::remove_pointer_t<std::remove_reference_t<decltype(member)>>>(w, QLatin1String(name));
    };
    get(u.OuterPict, "OuterPict");
    get(u.tbar3, "tbar3");
    get(u.TxtBall01, "TxtBall01");
    get(u.TxtBall02, "TxtBall02");
    get(u.TxtBall03, "TxtBall03");
    get(u.TxtBall04, "TxtBall04");
    get(u.TxtBall05, "TxtBall05");
    get(u.TxtBall06, "TxtBall06");
    get(u.TxtBallBB, "TxtBallBB");
    get(u.TxtBall07, "TxtBall07");
    get(u.txtDate, "txtDate");
    get(u.txtRecNum, "txtRecNum");
    // Label7 slots are named "Label7(0)" to "Label7(14)", one name per array slot.
    for (size_t i = 0; i < u.Label7.size(); ++i)
        u.Label7[i] = named<QLabel>(w, QStringLiteral("Label7(%1)").arg(i));
    // Only slot 4 of lblProductName1 is looked up; slots 0 to 3 stay null.
    u.lblProductName1[4] = named<QLabel>(w, QStringLiteral("lblProductName1(4)"));
    get(u.Label27, "Label27");
    get(u.cmdFirst, "cmdFirst");
    get(u.cmdPrev, "cmdPrev");
    get(u.cmdNext, "cmdNext");
    get(u.cmdLast, "cmdLast");
    get(u.cmdAdd, "cmdAdd");
    get(u.cmdSave, "cmdSave");
    get(u.cmdClear, "cmdClear");
    get(u.CmdReset, "CmdReset");
    get(u.cmdedit, "cmdedit");
    get(u.CmdScan, "CmdScan");
    get(u.Check1, "Check1");
    get(u.Option5, "Option5");
    get(u.Option3, "Option3");
    get(u.Label3, "Label3");
    get(u.Label4, "Label4");
    get(u.Label5, "Label5");
    get(u.Label8, "Label8");
    get(u.LabImport, "LabImport");
    get(u.Picture4, "Picture4");
    get(u.Picture3, "Picture3");
    get(u.Picture5, "Picture5");
    get(u.PicScanFilter, "PicScanFilter");
    get(u.ListView1, "ListView1");
    get(u.List7, "List7");
    return u;
}

} // namespace

QLineEdit *MainWidgets::ballBox(int i) const
{
    // i must be 0 to 5: 0 gives TxtBall01, 5 gives TxtBall06.
    const std::array<QLineEdit *, 6> boxes{TxtBall01, TxtBall02, TxtBall03, TxtBall04, TxtBall05, TxtBall06};
    return boxes[static_cast<size_t>(i)];
}

int MainWidgets::selectedRow() const
{
    // Needs ListView1 to have been found and to have a selection model.
    const QModelIndex current = ListView1->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

MainWidgets ui(const MainWindow &w)
{
    // The widgets of the last window asked about, found again for another window.
    static QPointer<const QWidget> last;
    static MainWidgets found;
    // QPointer turns null when the cached window is destroyed, so a new window created at the same
    // address is still looked up afresh.
    if (last != &w) {
        found = find(w);
        last = &w;
    }
    return found;
}

QStringList entryBoxTexts(const MainWindow &w)
{
    const MainWidgets u = ui(w);
    QStringList out;
    // Order: the six number boxes, then bonus, day and date.
    for (int i = 0; i < 6; ++i)
        out << u.ballBox(i)->text();
    out << u.bonusBox()->text() << u.dayBox()->text() << u.dateBox()->text();
    return out;
}

} // namespace nm::test
