#pragma once

#include "statistics/StatisticSession.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/widgets/SliceDriver.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QScrollBar;

namespace nm {

class BarGraph;
class ClickLabel;
class StatsDrawLineModel;

inline const QString kWaitForScanMessage = QStringLiteral("Please wait for scan to complete");

// The ball-position statistics window: how often every number was the lowest
// number of a draw, the second lowest and so on, and how often it was drawn
// at all, as seven bar graphs over the draws of one weekday or all; the
// details of a number under the pointer, the High/Low labels, the number
// grid, the text tables with their Ball Placement Report, and draw-by-draw
// browsing. Everything it shows is the state of its StatisticSession; the
// scan runs a slice at a time, and the window will not close while it runs.
class StatisticWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatisticWindow)
public:
    explicit StatisticWindow(WindowRegistry *registry = nullptr, QWidget *parent = nullptr);
    ~StatisticWindow() override;

    // Its window-bar button "Statistics" (Label1) and the command "Statistic Window".
    static WindowRegistry::Kind kind();

    // The window became the active one: the three-colour scheme for every
    // graph of the program, white bar backgrounds, the database in the caption.
    void Form_Activate();
    // True while the position scan runs.
    bool scanning() const;
    // At most this many draws a slice (0, the default: as many as the
    // slice's time allows), so that a test sees a scan in many slices.
    void setDrawsPerSlice(int draws) { m_drawsPerSlice = draws; }
    // What "Perm" gives the wheel window: each number's strongest position,
    // the number-set modes, the main-ball counts and the grid's top numbers.
    PositionWheelHandOff wheelHandOff() const;

Q_SIGNALS:
    // A scan has ended and the window shows its outcome.
    void scanEnded();

protected:
    bool event(QEvent *event) override;

private:
    // Building.
    void buildWidgets();
    void buildGraphPanel();
    void buildHighLow();
    void buildTextPanel();
    void buildTabs();
    void buildScanPanel();
    void buildGraphOptionsPanel();
    void buildDataPanel();
    void buildReportPanel();

    // The window's life and layout.
    void Form_Load();
    void DoTextBoxExpandshion();
    void SizeScrollBar();
    void HBar_Change(int value);
    void DoPic(QFrame *panel);
    void docolor(ClickLabel *tab);
    void showTab(ClickLabel *tab, QFrame *panel, int viewOption);
    void LabGraph_Click();
    void LabData_Click();
    void LabScan_Click();
    void LabReport_Click();
    void lblbutto_Click(int index);

    // Scan, draw list and day filter.
    void CmdScan_Click();
    void runScan();
    void scanFinished(SliceDriver::End end);
    void Combo10_Click(int index);
    void Combo10_Change();
    void rebuildDrawList();
    void LstB1_Click(const QModelIndex &index);

    // Text tables and reports.
    void Option4_Click(int index);
    void List4_MouseDown(const QString &pressedRow);
    void List6_MouseDown(const QString &pressedRow);
    void CmdPrint_Click();
    void ProgressBar9_MouseMove(int number);
    void ProgressBar9_Click(int number);

    // Colours, markers and browsing.
    void ChkDoGraphColors_Click();
    void ChkShowbydraw_Click();
    void Check1_Click();
    void Check2_Click();
    void Label3_Click();
    void CommandNext_Click();
    void CommandBack_Click();
    void browsed(StatisticSession::Browse outcome);
    void positionBarHovered(int position, int number);
    void positionBarClicked(int position, int number);
    void HighLightLabels();

    // The wheel hand-off button.
    void lblbuttons_MouseDown(int index);
    void lblbuttons_MouseUp(int index);

    // Showing the session.
    void showGraph(int graph);
    void showGraphs();
    void showSummary();
    void showDrawList();
    void showSelection();
    void showDetails();
    void showOptions();
    void showMode();

    WindowRegistry *m_registry;
    StatisticSession m_session;
    SliceDriver m_driver;
    int m_drawsPerSlice = 0;
    StatsDrawLineModel *m_lines = nullptr;
    QFrame *m_shownPanel = nullptr;
    bool m_selecting = false; // the draw list's selection is being set from the session

    // Graph panel.
    QFrame *OuterPict = nullptr;
    QWidget *InnerPict = nullptr;
    QScrollBar *HBar = nullptr;
    std::array<BarGraph *, StatsGraphView::kGraphs> m_graphs{}; // ProgressBar8, 7, 3, 4, 5, 6, 9

    // High/Low panel: Label18(3p) High, Label18(3p + 1) Low, Label18(3p + 2) the block's title.
    QFrame *Picture2 = nullptr;
    std::array<QLabel *, 18> Label18{};
    std::array<QLabel *, 12> Label8{};

    // Text panel.
    QFrame *Pictur5 = nullptr;
    QListWidget *List1 = nullptr;
    QListWidget *List4 = nullptr;
    QListWidget *List6 = nullptr;

    // Tabs.
    ClickLabel *LabGraph = nullptr;
    ClickLabel *LabData = nullptr;
    ClickLabel *LabScan = nullptr;
    ClickLabel *LabReport = nullptr;
    QFrame *Shape6_8 = nullptr;
    QFrame *PicGraph = nullptr;
    QFrame *PicData = nullptr;
    QFrame *PicScan = nullptr;
    QFrame *PicReport = nullptr;

    // "Scan + ball information".
    QLabel *LblScanFilter = nullptr;
    QComboBox *Combo10 = nullptr;
    ClickLabel *CmdScan = nullptr;
    QLineEdit *txtRecNum = nullptr;
    QLabel *LblLastAppeared = nullptr;
    QLineEdit *TxtBallLastAppeared = nullptr;
    QLabel *Label17 = nullptr;
    QPlainTextEdit *Text6 = nullptr;
    QListView *LstB1_6 = nullptr;

    // "Graph".
    QCheckBox *ChkDoGraphColors = nullptr;
    QCheckBox *ChkShowbydraw = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    ClickLabel *Label3 = nullptr;
    QFrame *Shape6_0 = nullptr;
    QFrame *Shape6_1 = nullptr;
    ClickLabel *CommandNext = nullptr;
    ClickLabel *CommandBack = nullptr;

    // "Data Report View".
    QGroupBox *Frame1 = nullptr;
    std::array<ClickLabel *, 3> lblbutto{};
    QGroupBox *Frame2 = nullptr;
    ClickLabel *CmdPrint = nullptr;
    std::array<QRadioButton *, 2> Option4{};
    QButtonGroup *m_viewOptions = nullptr;

    // "Statistics + Perm".
    std::array<std::array<QLabel *, PositionStats::kGridCells>, PositionStats::kPositions> m_grid{}; // LabBallOne..Six
    ClickLabel *lblbuttons0 = nullptr;
};

} // namespace nm
