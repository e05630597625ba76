#pragma once

#include "drawdb/DrawRecord.h"
#include "frequency/MainSession.h"
#include "ui/frequency/ScanWindow.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/widgets/WidgetsMade.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QListView;
class QRadioButton;
class QTableView;

namespace nm {

class BarGraph;
class ClickLabel;
class DrawEntryPanel;
class DrawLineModel;
class DrawTableModel;
class MainScanController;

// Asked, after the reason, when the database cannot be written as the main
// window closes; No is the default.
inline const QString kCloseWithoutSavingQuestion =
    QStringLiteral("Close without saving? The changes made since the database was last saved are then lost. Answer "
                   "No to keep the window open and try again.");

// Asked after what is typed and not saved (a new draw, an edit in the entry
// boxes or in the row editor) when the main window is to close: Yes saves
// it, No lets it go, Cancel keeps the window open.
inline const QString kTypingAtCloseQuestion =
    QStringLiteral("has not been saved. Save it before the window closes? Yes saves it, No closes the window without "
                   "it, Cancel keeps the window open.");

// The main draw window: the open database's draws in a list, the current
// draw in the entry boxes, navigation, the bar graph and the lower panel.
// Widgets carry their traditional names as object and member names and stay
// private: the scan's panels reach the window through ScanWindow, tests
// find the widgets by name. The current draw lives in the session only: the
// list's highlighted row, the entry boxes (while browsing) and "Draw Number"
// are drawn from it after every change, and the list's one input is its
// current row, whatever moved it. The draw entry panel owns the entry boxes
// and their buttons; the window has it show the current draw, its number
// and the mode, follow a reading of the file again, and, as the window
// closes, say whether it holds typing not yet saved and save that typing
// when the user answers Yes.
class MainWindow final : public QWidget, public ScanWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)
public:
    // With WidgetsMade::AfterFirstPaint (the program's way, and the default)
    // the graph's cells and captions and the panels of the hidden lower pages
    // (scan filter, graph options and combination checker) are made right
    // after the window's first paint, so that the list of draws and the graph
    // show as soon as a bare window would.
    explicit MainWindow(WindowRegistry *registry = nullptr, QWidget *parent = nullptr,
                        WidgetsMade made = WidgetsMade::AfterFirstPaint);
    ~MainWindow() override;

    // Its window-bar button "Main" (Command17) and the command "Main Window";
    // the windows it makes make their widgets as `made` says.
    static WindowRegistry::Kind kind(WidgetsMade made = WidgetsMade::AfterFirstPaint);
    WindowRegistry &registry() const override { return *m_registry; }

    // Opens the current database as the open database.
    void LoadFirstDatabase();
    // Writes what is pending in the list (a draw deleted, a change saved in
    // the row editor) through the model's checked write, as the window's
    // close does first, and names the draws another copy's changes kept.
    // Returns the write's error text, empty when it wrote or had nothing to
    // write (or its close is asking whether to let the changes go); a
    // failure is not shown here.
    QString writePending();
    // Why the window's last close was refused by the window itself (changes
    // it could not save and the user kept, typing kept): words that finish
    // "The window was kept open: ..."; empty when it closed or was not asked to.
    const QString &closeRefusal() const { return m_closeRefusal; }

    void Form_Load();
    // Runs each time the window becomes the active child window: the graph
    // menus and colours, and the window shows the session's current draw as
    // it stands, with whatever is typed; only the first activation (before
    // a scan has counted the number 1, with "Enable auto scan" ticked) goes
    // to draw 1.
    void Form_Activate();

    // ListView1's current row moved (a click of any button, a press on one
    // row released on another, a drag, a key, the wheel and a click): its
    // draw becomes the current draw and is shown. While a draw is typed or
    // edited (in the boxes, or with a change not saved in the row editor),
    // or a scan runs, the current draw stays and the list goes back to it;
    // whatever moved it, exactly the current draw's row is selected
    // afterwards (none while a new draw is typed).
    void FillFromListView();
    // Draw k (1-based) becomes the current draw and is shown: its row is
    // selected and scrolled to, the list has the focus when it is visible,
    // and the graph shows its highlight. While a draw is typed or edited
    // (MainSession::canMove) the current draw stays and is shown again.
    void showDraw(int k) override;
    // The window shows the session's current draw: the entry boxes (only
    // while browsing: adding or editing they hold what is typed), "Draw
    // Number", the draw's row selected in ListView1 (no row while a new draw
    // is typed) and the row editor on it.
    void showCurrentDraw() override;
    // The entry boxes (only while browsing) and "Draw Number" only.
    void showDrawInBoxes() override;

    // Navigation.
    void cmdFirst_Click() override;
    void cmdPrev_Click();
    void cmdNext_Click();
    void cmdLast_Click() override;
    void MoveFirst();
    void MoveLast();
    // Every bar and BallCounts(0..99) back to 0, and draw 1 the current
    // draw (unless a draw is typed or edited).
    void GotoDataBasePosition1MainWindow();
    // Every button of the window enabled or not, from its mode: browsing,
    // adding or editing a draw (the session's entry mode), the row editor
    // open, whether a scan runs and whether there is a stored draw; the Edit
    // button's caption shows whether a draw is being edited. Moving to
    // another draw and scanning wait while a draw is typed or edited.
    void EnableTheButtons() override;
    void NumerastLabels();
    // The status line at the top of the window.
    void showStatus(const QString &text);

    // Lower panel.
    void ChangeColour(ClickLabel *tab);
    void MoveThePictureBox(QWidget *page, ClickLabel *tab);
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label8_Click();
    void LabImport_Click();

    // The window's session: the current draw, the entry mode and the scan.
    MainSession &session() override { return m_session; }
    const MainSession &session() const { return m_session; }
    BarGraph *graph() const override { return m_graph; }
    // Shows the session's graph model on the graph.
    void showGraph();
    // The scan, its graph and results panels.
    MainScanController *scanController() const { return m_scan; }
    // The "Draw Statistics" box of the scan.
    void StandardDeviation();
    DrawLineModel *drawLines() const { return m_lines; }
    // Add, Clear, Reset, Save, Edit, Delete and the row editor.
    DrawEntryPanel *entry() const { return m_entry; }
    // A line of the draw list picked (a click, or its current line moved):
    // that draw becomes the scan's start draw and, while browsing, the
    // current draw.
    void List7_Click(int row);

    // ScanWindow.
    QWidget *asWidget() override { return this; }
    QWidget *page(Page page) const override;
    QSize graphFrameSize() const override;
    int graphVisibleWidth() const override;
    bool hasDraws() const override;
    // Selects a line (0-based; -1: none) without picking it.
    void selectDrawLine(int row) override;
    void scanPressed() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildWidgets(WidgetsMade made);
    void buildNavigation();
    void buildLowerPanel();
    ClickLabel *labelButton(const char *name, const QString &text, const QString &tip, const QRect &geometry);
    // Shows the draw a move gives, or its message.
    void browse(const MainSession::BrowseStep &step);
    // ListView1's selected row follows the current draw.
    void followInList();
    // Hands each change of the database's draws to the scan, the session and
    // the entry panel, in that order, then shows it.
    void connectModel();
    void followModel();
    // Before the window closes: typing not yet saved is saved, let go, or
    // keeps the window open (false), as the user answers.
    bool settleTyping();

    WindowRegistry *m_registry;
    MainSession m_session;
    // Widgets (names as the window has always had them).
    QFrame *OuterPict = nullptr;
    BarGraph *m_graph = nullptr; // "InnerPict": ProgressBar1(0..99), Label1(0..99), Label2(0..99)
    std::array<QLabel *, 5> lblProductName1{}; // element 4: the status line
    QLabel *Label27 = nullptr;
    ClickLabel *cmdFirst = nullptr;
    ClickLabel *cmdPrev = nullptr;
    ClickLabel *cmdNext = nullptr;
    ClickLabel *cmdLast = nullptr;
    QCheckBox *Check1 = nullptr;     // "Enable auto scan"
    QRadioButton *Option5 = nullptr; // "UK"
    QRadioButton *Option3 = nullptr; // "US"
    ClickLabel *Label3 = nullptr;    // tab "Draw results"
    ClickLabel *Label4 = nullptr;    // tab "Combinations"
    ClickLabel *Label5 = nullptr;    // tab "Graph options"
    ClickLabel *Label8 = nullptr;    // tab "Scan Filter"
    ClickLabel *LabImport = nullptr;
    QFrame *Picture4 = nullptr;      // page: the list of draws
    QFrame *Picture3 = nullptr;      // page: combination checker
    QFrame *Picture5 = nullptr;      // page: graph options
    QFrame *PicScanFilter = nullptr; // page: scan filter
    QTableView *ListView1 = nullptr;
    QListView *List7 = nullptr;

    DrawTableModel *m_table = nullptr;
    DrawLineModel *m_lines = nullptr;
    DrawEntryPanel *m_entry = nullptr;
    bool m_activationHooked = false;
    bool m_activatedBefore = false; // the first activation shows draw 1
    bool m_askingAtClose = false; // a question of the close is open
    QString m_closeRefusal;       // see closeRefusal()
    bool m_modelChanging = false; // the lists follow a change of the draws not yet shown
    bool m_followingList = false; // the window itself moves a list's row
    MainScanController *m_scan = nullptr;
};

} // namespace nm
