#pragma once

#include "drawdb/DrawEntry.h"
#include "drawdb/DrawRecord.h"
#include "frequency/MainSession.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;

namespace nm {

class ClickLabel;
class MainWindow;
class PanelRegion;

// A panel of its own on the main window: it owns its widgets, each inside a
// region of the window that no other widget overlaps. The panel itself is
// the entry boxes' region (the boxes with their captions and the frame shown
// around them while a draw is added or edited); the draw number and the
// entry buttons, the "Delete" button and the row editor (Picture6, shown
// over the graph) are regions of their own.
// The draw entry of the main window: Add, Clear, Reset and Save of a new
// draw, Edit of the current draw, Delete of the current draw, the row
// editor, and what the entry boxes do themselves (key filters, focus look,
// weekday completion, greying of absent numbers, paste of a line). Every
// change goes through the one draw model, by the session's current draw, so
// the list, the draw lines and the file never disagree. The entry boxes are
// the edit buffer of Add and Edit, the row editor's boxes the other one, and
// only one of them is in use at a time: while Add or Edit is on the row
// editor does not open, while it is open Add and Edit are greyed. While the
// row editor holds changes not saved, the current draw stays (the session
// is told so) and moving, Delete and Scan wait, as for Edit. The window has
// it show a draw, and asks whether an edit buffer holds typing not yet
// saved; it never touches the panel's widgets.
class DrawEntryPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrawEntryPanel)
public:
    // Whether a draw is being added or edited: the session's entry mode.
    using Mode = MainSession::EntryMode;

    // Built at the window's entry area; its buttons go on the window's
    // public operations.
    explicit DrawEntryPanel(MainWindow &window);
    // The tools of the window's list of draws, "Delete" and the row editor:
    // added once the window has made its own widgets, so that Tab reaches
    // "Delete" after them.
    void addListTools();

    Mode mode() const;

    // Shows a draw's texts in the boxes as they are given.
    void showRecord(const DrawRecord &shown);
    // Empties every box.
    void clearBoxes();
    // The captions of the number boxes: B1..B6 and the bonus.
    void setNumberCaptions(const QStringList &captions);
    // "Draw Number": the draw the window stands on.
    void setRecordNumber(int draw);
    // The boxes and buttons enabled from the mode, the row editor, whether
    // a scan runs and whether a stored draw is shown; the Edit button's
    // caption shows whether a draw is being edited.
    void followMode(bool scanning);

    // What is typed and not saved, said as the start of a sentence ("The new
    // draw being typed"), empty when nothing is: a new draw, an edit in the
    // boxes, or a change in the row editor.
    QString unsavedTyping() const;
    // Saves it as its own Save would; false when that was refused (the
    // refusal has been shown, the typing is still there).
    bool saveTyping();
    // The file was read again (the session has followed it): a draw being
    // edited that another writer changed shows its new values in the boxes
    // not typed in; one that is gone leaves its typing as a new draw. The row
    // editor stays on its own draw (the session's), likewise; its draw gone,
    // it closes, its typing a new draw in the boxes while nothing else is
    // typed there. Returns what to add to the notice of the change, empty
    // when there is nothing to add.
    QString followReload(const MainSession::Reload &reload);

    // New draws.
    void cmdAdd_Click();
    void cmdClear_Click();
    // Leaves add or edit mode without saving.
    void CmdReset_Click();
    void cmdSave_Click();
    // Appends a checked draw to the file, the list and the draw lines in one
    // step. On failure nothing is added and the error goes to the error
    // reporter; returns false then.
    bool SaveNewRecord(const DrawRecord &record);
    // Zero-fills the single-digit number boxes; returns the day to store.
    QString DoTextBox();

    // The shown draw: first press starts editing, second press saves it
    // with the file in one step, then shows the last draw. A save refused
    // (by its checks, a lock held elsewhere, a full disk, another writer's
    // change of the same draw) stays in editing, with what was typed.
    void cmdedit_Click();

    // Delete: removes the draw shown (the file follows when the window
    // closes); its neighbour is shown then.
    void Command18_Click();
    void SaveItToTemp();

    // A double click on the list of draws (the window's) opens the row
    // editor on the current draw, while browsing.
    void ListView1_DblClick();
    // The row editor, when open, stays on the session's draw for it (the
    // current draw while browsing) and shows it as stored unless it holds
    // typing; it closes once the session holds no draw for it.
    void followCurrentDraw();

    // The row editor.
    void Label18_Click();
    void CmdCancelSave_Click();
    bool rowEditorOpen() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Widgets (names as the window has always had them).
    QFrame *Shape4 = nullptr; // frame around the entry boxes while adding or editing
    QFrame *tbar3 = nullptr;  // the entry boxes with their captions
    std::array<QLineEdit *, 6> balls{}; // TxtBall01..06
    QLineEdit *TxtBallBB = nullptr;
    QLineEdit *TxtBall07 = nullptr; // day
    QLineEdit *txtDate = nullptr;   // at most eight characters
    std::array<QLabel *, 15> Label7{}; // captions: 12..7 B1..B6, 5 bonus, 13 day, 14 date
    PanelRegion *m_buttonRow = nullptr;
    QLineEdit *txtRecNum = nullptr; // "Draw Number"
    ClickLabel *cmdAdd = nullptr;
    ClickLabel *cmdedit = nullptr;
    ClickLabel *cmdSave = nullptr;
    ClickLabel *cmdClear = nullptr;
    ClickLabel *CmdReset = nullptr;
    ClickLabel *Command18 = nullptr; // "Delete"
    QFrame *Picture6 = nullptr;      // the row editor
    std::array<QLineEdit *, 9> TxtChange{}; // B1..B6, BB, date, day
    ClickLabel *Label18 = nullptr;  // row editor "Save"
    ClickLabel *CmdCancelSave = nullptr;
    QLabel *Label19 = nullptr;

    void buildBoxes();
    void buildButtons();
    void buildRowEditor();
    void installBoxHandling();

    QLineEdit *entryBox(int field) const; // EntryFields index -> box
    std::array<QLineEdit *, 9> entryBoxes() const; // in EntryFields order
    EntryFields entryFields() const;
    void showNumberBoxes(const EntryFields &fields); // B1..B6 and the bonus
    void showCheckMessage(const EntryCheck &check, const std::array<QLineEdit *, 9> &boxes);
    // The current draw when it is a stored one, else 0.
    int shownDraw() const;
    void fillRowEditor(int k);
    std::array<QString, 9> rowEditorTexts() const;
    bool rowEditorHoldsTyping() const;
    // True when a value in the row editor's boxes differs from the one shown.
    bool rowEditorTyped() const;
    // The session and the buttons follow whether the row editor holds changes not saved.
    void followRowEditorTyping();
    // What the boxes held when a draw was last shown in them, or they were
    // emptied: typing is a value that differs from it.
    void noteBoxesShown();
    void reportFailure(const QString &procedure, const QString &error);

    void TxtBall01_MouseUp();
    void TxtBall07_GotFocus();
    void TxtBall07_Change();
    void applyGreying();
    // Every number box and its caption open to typing, as for a new draw.
    void ungreyEveryBox();
    void greyBox(QLineEdit *box, QLabel *caption, int number);
    void zeroGraphAndCountShownDraw();

    MainWindow &m_w;
    EntryFields m_boxesShown;
    std::array<QString, 9> m_rowEditorShown;
    DrawRecord m_rowEditorRecord; // the draw as stored when the row editor last showed it
    bool m_fillingRowEditor = false;
};

} // namespace nm
