#pragma once

#include <QStringList>

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QRadioButton;
class QTableView;

namespace nm {
class ClickLabel;
class MainWindow;
} // namespace nm

namespace nm::test {

// The main window's widgets, found by their object names as a user's tool
// would find them (the window keeps them private).
struct MainWidgets {
    QFrame *OuterPict = nullptr;
    QFrame *tbar3 = nullptr;
    QLineEdit *TxtBall01 = nullptr;
    QLineEdit *TxtBall02 = nullptr;
    QLineEdit *TxtBall03 = nullptr;
    QLineEdit *TxtBall04 = nullptr;
    QLineEdit *TxtBall05 = nullptr;
    QLineEdit *TxtBall06 = nullptr;
    QLineEdit *TxtBallBB = nullptr;
    QLineEdit *TxtBall07 = nullptr;
    QLineEdit *txtDate = nullptr;
    QLineEdit *txtRecNum = nullptr;
    std::array<QLabel *, 15> Label7{};
    std::array<QLabel *, 5> lblProductName1{};
    QLabel *Label27 = nullptr;
    ClickLabel *cmdFirst = nullptr;
    ClickLabel *cmdPrev = nullptr;
    ClickLabel *cmdNext = nullptr;
    ClickLabel *cmdLast = nullptr;
    ClickLabel *cmdAdd = nullptr;
    ClickLabel *cmdSave = nullptr;
    ClickLabel *cmdClear = nullptr;
    ClickLabel *CmdReset = nullptr;
    ClickLabel *cmdedit = nullptr;
    ClickLabel *CmdScan = nullptr;
    QCheckBox *Check1 = nullptr;
    QRadioButton *Option5 = nullptr;
    QRadioButton *Option3 = nullptr;
    ClickLabel *Label3 = nullptr;
    ClickLabel *Label4 = nullptr;
    ClickLabel *Label5 = nullptr;
    ClickLabel *Label8 = nullptr;
    ClickLabel *LabImport = nullptr;
    QFrame *Picture4 = nullptr;
    QFrame *Picture3 = nullptr;
    QFrame *Picture5 = nullptr;
    QFrame *PicScanFilter = nullptr;
    QTableView *ListView1 = nullptr;
    QListView *List7 = nullptr;

    // The entry boxes: TxtBall01..06 (i = 0..5), the bonus, the day, the date.
    QLineEdit *ballBox(int i) const;
    QLineEdit *bonusBox() const { return TxtBallBB; }
    QLineEdit *dayBox() const { return TxtBall07; }
    QLineEdit *dateBox() const { return txtDate; }
    // The 0-based row current in ListView1's selection model, -1 when none:
    // the current draw's row.
    int selectedRow() const;
};

MainWidgets ui(const MainWindow &w);
template <class P> MainWidgets ui(const P &window) // a pointer to the window
{
    return ui(*window);
}

// The nine entry boxes of the main window: six numbers, bonus, day, date.
QStringList entryBoxTexts(const MainWindow &w);

} // namespace nm::test
