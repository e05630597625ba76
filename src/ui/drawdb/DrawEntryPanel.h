#pragma once

#include "drawdb/DrawEntry.h"
#include "drawdb/DrawRecord.h"
#include "frequency/MainSession.h"

#include <QObject>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QTableView;

namespace nm {

class ClickLabel;
class MainWindow;

// The draw entry of the main window: Add, Clear, Reset and Save of a new
// draw, Edit of the shown draw, Delete of a list row, the row editor
// (Picture6), and what the entry boxes do themselves (key filters, focus
// look, weekday completion, greying of absent numbers, paste of a line).
// Every change goes through the one draw model, by draw number, so the list,
// the draw lines and the file never disagree.
class DrawEntryPanel final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrawEntryPanel)
public:
    // Whether a draw is being added or edited: the session's entry mode.
    using Mode = MainSession::EntryMode;

    // The main window's widgets the entry works with, handed by the window.
    struct WindowWidgets {
        std::array<QLineEdit *, 6> balls{}; // TxtBall01..06
        QLineEdit *TxtBallBB = nullptr;
        QLineEdit *TxtBall07 = nullptr; // day
        QLineEdit *txtDate = nullptr;
        std::array<QLabel *, 15> Label7{}; // the boxes' captions
        QLabel *status = nullptr;          // lblProductName1(4)
        QFrame *tbar3 = nullptr;           // the frame of the entry boxes
        ClickLabel *cmdAdd = nullptr;
        ClickLabel *cmdClear = nullptr;
        ClickLabel *CmdReset = nullptr;
        ClickLabel *cmdSave = nullptr;
        ClickLabel *cmdedit = nullptr;
        QTableView *ListView1 = nullptr;
    };

    // Made before the window's widgets (so it goes before them), then
    // handed them by attach(), which builds its own.
    explicit DrawEntryPanel(MainWindow &window);
    void attach(const WindowWidgets &widgets);

    Mode mode() const;

    // New draws.
    void cmdAdd_Click();
    void cmdClear_Click();
    // Leaves add or edit mode without saving; public for the scan.
    void CmdReset_Click();
    void cmdSave_Click();
    // Appends a checked draw to the file, the list and the draw lines in one
    // step. On failure nothing is added and the error goes to the error
    // reporter; returns false then.
    bool SaveNewRecord(const DrawRecord &record);
    // Zero-fills the single-digit number boxes; returns the day to store.
    QString DoTextBox();

    // The shown draw: first press starts editing, second press saves it and
    // rewrites the file.
    void cmdedit_Click();
    // Rewrites the database file from the draw model and shows the last
    // draw. False (after showing why) when the file could not be written;
    // the changes are then kept for the closing save.
    bool DoDataBase();

    // Delete: removes the selected row's draw (the file follows when the
    // window closes).
    void Command18_Click();
    void SaveItToTemp();

    // The list.
    void ListView1_Click();
    void ListView1_DblClick();

    // The row editor.
    void Label18_Click();
    void CmdCancelSave_Click();
    // The draw the row editor is open on, 0 when none.
    int rowEditorDraw() const { return m_rowEditorDraw; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Widgets (names as the window has always had them).
    QFrame *Shape4 = nullptr;       // frame around the entry area while adding or editing
    ClickLabel *Command18 = nullptr; // "Delete"
    QFrame *Picture6 = nullptr;     // the row editor
    std::array<QLineEdit *, 9> TxtChange{}; // B1..B6, BB, date, day
    ClickLabel *Label18 = nullptr;  // row editor "Save"
    ClickLabel *CmdCancelSave = nullptr;
    QLabel *Label19 = nullptr;

    void setMode(Mode mode);
    void buildWidgets();
    void installBoxHandling();
    void connectModel();

    QLineEdit *entryBox(int field) const; // EntryFields index -> box
    std::array<QLineEdit *, 9> entryBoxes() const; // in EntryFields order
    EntryFields entryFields() const;
    void showNumberBoxes(const EntryFields &fields); // B1..B6 and the bonus
    void showCheckMessage(const EntryCheck &check, const std::array<QLineEdit *, 9> &boxes);
    int shownDraw() const;
    void reportFailure(const QString &procedure, const QString &error);

    void TxtBall01_MouseUp();
    void TxtBall07_GotFocus();
    void TxtBall07_Change();
    void applyGreying();
    void greyBox(QLineEdit *box, QLabel *caption, int number);
    void zeroGraphAndCountShownDraw();

    MainWindow &m_w;
    WindowWidgets m_ui;
    int m_rowEditorDraw = 0;
};

} // namespace nm
