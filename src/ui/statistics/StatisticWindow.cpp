/*
 * Builds and drives the statistics window: a horizontally scrolled stack of bar graphs (the
 * main-ball graph and one per position), a high/low column, a per-position number grid, four tab
 * panels and two text tables. All state lives in m_session, built on the registry's draw model and
 * appearance; each user action is forwarded to the session, and the show* methods then copy the
 * session's state back into the widgets. A scan runs in slices through m_driver, each slice
 * calling the session's stepScan, and scanFinished refreshes the views when it ends; while it
 * runs, showMode disables the controls that would start or change another scan. Any change to the
 * draw model stops a running scan and rebuilds the draw list.
 */
#include "ui/statistics/StatisticWindow.h"
#include "ui/widgets/Named.h"

#include "shell/Report.h"
#include "shell/LineBreaks.h"
#include "shell/SettingsKeys.h"
#include "statistics/PositionDetails.h"
#include "statistics/PositionTables.h"
#include "ui/reporting/PrintWindow.h"
#include "ui/statistics/StatsDrawLineModel.h"
#include "ui/statistics/TabbedRowDelegate.h"
#include "ui/widgets/BarGraph.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"
#include "ui/wheelgen/FrmTxt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace nm {
namespace {

using Status = PositionScanner::Status;

constexpr int kPositions = PositionStats::kPositions;
constexpr int kMainBall = StatsGraphView::kMainBall;

// The graph panel, in twips: bars 1 to 99 side by side, 150 apart, bar 0 just
// left of the panel; the seven graphs one below the other.
constexpr double kInnerWidth = 15015;
// The inner panel's height holds the stacked graphs. Its width is 15015 twips, about 100 bar
// pitches of 150 twips.
constexpr double kInnerHeight = 5025;
constexpr double kOuterLeft = 1020;
constexpr double kOuterWidth = 9240;
constexpr double kBarPitch = 150;
// Graphs start 715 twips apart but are 690 tall, leaving a 25-twip gap. Graph g's top is g × 715,
// so graph 3 starts at 2145.
constexpr double kGraphPitch = 715;
constexpr double kGraphHeight = 690;
// The scroll bar's right end shows the panel's right end and 45 twips more.
constexpr double kScrollReach = 15060;

// The tab panels' place (the left edge and width of Shape6(8)).
constexpr double kPanelLeft = 60;
// The tabs sit 285 twips above this, at 5370.
constexpr double kPanelTop = 5655;
constexpr double kPanelWidth = 10200;
constexpr double kPanelHeight = 1080;
constexpr double kTextPanelHeight = 5055;
// The width of one tab stop in the text tables; each field of a row starts at the next multiple of
// 570 twips.
constexpr double kTableColumn = 570;

// The colour of a pressed Next/Back button's shape: the system button face.
const QColor kButtonFace = QColor(240, 240, 240);

// One array name per position, used to name that position's row of report-grid cells.
const char *const kGridArrays[kPositions] = {"LabBallOne", "LabBallTwo", "LabBallThree",
                                             "LabBallFour", "LabBallFive", "LabBallSix"};

QLabel *label(QWidget *parent, const QString &name, const QString &caption)
{
    return named(new QLabel(caption, parent), name);
}

QFrame *panel(QWidget *parent, const QString &name)
{
    return named(new QFrame(parent), name);
}

QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption)
{
    return named(new QCheckBox(caption, parent), name);
}

// The row texts in order, so that matchingTableRow can look up the pressed row's number in the
// other table.
QStringList rowsOf(const QListWidget *list)
{
    QStringList rows;
    rows.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

void smallFont(QWidget *w)
{
    QFont f = w->font();
    f.setPointSize(7);
    w->setFont(f);
}

} // namespace

// When no registry is handed in, the window makes one of its own and parents it to itself.
// m_session's initializer uses m_registry, so m_registry must stay declared before m_session.
StatisticWindow::StatisticWindow(WindowRegistry *registry, QWidget *parent)
    : QWidget(parent),
      m_registry(registry ? registry : new WindowRegistry(this)),
      m_session(m_registry->model(), &m_registry->appearance())
{
    setObjectName(QStringLiteral("StatisticWindow"));
    setWindowTitle(QStringLiteral("Statistics Window "));
    buildWidgets();

    // Found by name, so that tests can hear how its scan ends.
    m_driver.setObjectName(QStringLiteral("ScanDriver"));
    m_driver.setParent(this);
    // While the scan runs, closing is refused with kWaitForScanMessage.
    m_driver.refuseCloseWhileRunning(this, kWaitForScanMessage);
    // scanFinished runs on every end of a scan, whether it finished, failed or was stopped.
    connect(&m_driver, &SliceDriver::ended, this, &StatisticWindow::scanFinished);
    // The program is to end: the scan stops, and the window closes without
    // the message.
    connect(m_registry, &WindowRegistry::endAnnounced, this, [this] { m_driver.stop(); });
    // The registry reports each child it activates; only this window's activation runs
    // Form_Activate.
    connect(m_registry, &WindowRegistry::activated, this, [this](QWidget *window) {
        if (window == this)
            Form_Activate();
    });
    // Any change of the draws (one taken out, changed or added, or another
    // database): the listed draws are no longer those in the database, so
    // the list is built again, and a scan that runs stops.
    const DrawModel &model = m_registry->model();
    // All four model signals go to one handler, because each of them leaves the listed draws out
    // of step with the database.
    connect(&model, &DrawModel::drawRemoved, this, &StatisticWindow::rebuildDrawList);
    connect(&model, &DrawModel::drawChanged, this, &StatisticWindow::rebuildDrawList);
    connect(&model, &DrawModel::drawAppended, this, &StatisticWindow::rebuildDrawList);
    connect(&model, &DrawModel::modelReset, this, &StatisticWindow::rebuildDrawList);
    // Form_Load runs last, once every widget and connection exists.
    Form_Load();
}

StatisticWindow::~StatisticWindow()
{
    // Closing is refused while the scan runs; a window torn down all the
    // same (the program ends) leaves its scan where it is.
    m_driver.stop();
    // The driver is stopped first so that no further slice steps the session after it abandons the
    // scan.
    m_session.abandonScan();
}

WindowRegistry::Kind StatisticWindow::kind()
{
    // The kind: its name, a factory that builds the window on the registry, the window-bar label
    // and the menu action, both named by their object names in the frame.
    return {QStringLiteral("StatisticWindow"), [](WindowRegistry &r) { return new StatisticWindow(&r); },
            QStringLiteral("Label1"), {QStringLiteral("MnuStatsWin")}};
}

bool StatisticWindow::scanning() const
{
    return m_driver.isRunning();
}

PositionWheelHandOff StatisticWindow::wheelHandOff() const
{
    return m_session.wheelHandOff();
}

bool StatisticWindow::event(QEvent *event)
{
    // A window of its own (not inside the frame) is activated by the window system.
    if (event->type() == QEvent::WindowActivate && isWindow())
        Form_Activate();
    return QWidget::event(event);
}

// ---------------------------------------------------------------------------
// Widgets

void StatisticWindow::buildWidgets()
{
    // The height is 5655 + 1080 + 90 = 6825 twips: the tab panel's bottom plus a margin.
    resize(twipsToPixels(this, 10380), twipsToPixels(this, kPanelTop + kPanelHeight + 90));
    // The order matters: buildTabs makes the four tab panels that the next builders fill, and
    // buildTextPanel calls lblbutto_Click, so it comes after buildDataPanel has made those
    // buttons.
    buildGraphPanel();
    buildHighLow();
    buildTabs();
    buildScanPanel();
    buildGraphOptionsPanel();
    buildDataPanel();
    buildReportPanel();
    buildTextPanel();
}

void StatisticWindow::buildGraphPanel()
{
    OuterPict = panel(this, QStringLiteral("OuterPict"));
    OuterPict->setFrameShape(QFrame::Box);
    InnerPict = new QWidget(OuterPict);
    InnerPict->setObjectName(QStringLiteral("InnerPict"));
    const int pitch = twipsToPixels(this, kBarPitch);
    for (int g = 0; g < StatsGraphView::kGraphs; ++g) {
        BarGraph::Arrays arrays;
        arrays.bars = StatsGraphView::barArrayName(g);
        arrays.numberLabels.clear();
        arrays.countLabels.clear();
        arrays.first = 0;
        arrays.last = StatsGraphView::kBars - 1;
        auto *graph = new BarGraph(arrays, InnerPict);
        graph->setBarWidth(pitch + 1);
        // Bar 0 (absent numbers) lies just left of the panel; bar 1 opens it.
        graph->setGeometry(-pitch, twipsToPixels(this, g * kGraphPitch), graph->contentWidth(),
                           twipsToPixels(this, kGraphHeight));
        // Graph g is the g-th row of the stack.
        m_graphs[static_cast<size_t>(g)] = graph;
        // The main-ball graph feeds its own handlers. Every other graph passes its index as the
        // position, so the session reads each graph other than kMainBall as a position.
        if (g == kMainBall) {
            connect(graph, &BarGraph::barHovered, this, [this](int n, QPoint) { ProgressBar9_MouseMove(n); });
            connect(graph, &BarGraph::barClicked, this, &StatisticWindow::ProgressBar9_Click);
        } else {
            connect(graph, &BarGraph::barHovered, this, [this, g](int n, QPoint) { positionBarHovered(g, n); });
            connect(graph, &BarGraph::barClicked, this, [this, g](int n) { positionBarClicked(g, n); });
        }
    }

    HBar = new QScrollBar(Qt::Horizontal, this);
    HBar->setObjectName(QStringLiteral("HBar"));
    // The value falls as the thumb moves right: the panel slides left.
    HBar->setInvertedAppearance(true);
    HBar->setInvertedControls(true);
    connect(HBar, &QScrollBar::valueChanged, this, &StatisticWindow::HBar_Change);
}

void StatisticWindow::buildHighLow()
{
    Picture2 = panel(this, QStringLiteral("Picture2"));
    // The high/low column fills the space left of the graph frame: 1020 − 30 = 990 twips wide.
    placeTwips(Picture2, 0, 60, kOuterLeft - 30, 5010);
    for (int p = 0; p < kPositions; ++p) {
        // Rows use the graph pitch, so each ball's high/low labels line up with its graph. Ball 3
        // (p = 2) starts at 20 + 1430 = 1450.
        const double top = 20 + p * kGraphPitch;
        // Label18 holds three labels per position: 3p is the high value, 3p+1 the low value and
        // 3p+2 the "Ball n" title. Label8 holds the "High =" and "Low =" captions at 2p and 2p+1.
        // showSummary writes only 3p and 3p+1.
        const auto i = static_cast<size_t>(3 * p);
        Label18[i + 2] = label(Picture2, elementName("Label18", 3 * p + 2), QStringLiteral("Ball %1").arg(p + 1));
        placeTwips(Label18[i + 2], 45, top, 900, 210);
        Label8[static_cast<size_t>(2 * p)] = label(Picture2, elementName("Label8", 2 * p), QStringLiteral("High = "));
        placeTwips(Label8[static_cast<size_t>(2 * p)], 45, top + 220, 560, 210);
        Label18[i] = label(Picture2, elementName("Label18", 3 * p), QStringLiteral("0"));
        placeTwips(Label18[i], 605, top + 220, 360, 210);
        Label8[static_cast<size_t>(2 * p + 1)] = label(Picture2, elementName("Label8", 2 * p + 1), QStringLiteral("Low ="));
        placeTwips(Label8[static_cast<size_t>(2 * p + 1)], 45, top + 440, 560, 210);
        Label18[i + 1] = label(Picture2, elementName("Label18", 3 * p + 1), QStringLiteral("0"));
        placeTwips(Label18[i + 1], 605, top + 440, 360, 210);
    }
    for (QLabel *l : Label18)
        smallFont(l);
    for (QLabel *l : Label8)
        smallFont(l);
}

void StatisticWindow::buildTextPanel()
{
    // The text panel covers the graph area when the text view is chosen and stays hidden until
    // then.
    Pictur5 = panel(this, QStringLiteral("Pictur(5)"));
    Pictur5->setFrameShape(QFrame::Box);
    setBack(Pictur5, kBgrWhite);
    placeTwips(Pictur5, 0, 60, 5250, kTextPanelHeight);
    Pictur5->hide();
    // The tables' columns: each field at a tab stop of its own.
    auto *columns = new TabbedRowDelegate(twipsToPixels(this, kTableColumn), this);
    const auto list = [this, columns](const QString &name) {
        auto *l = new QListWidget(Pictur5);
        l->setObjectName(name);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setItemDelegate(columns);
        smallFont(l);
        return l;
    };
    List1 = list(QStringLiteral("List1"));
    placeTwips(List1, 270, 60, 4710, 300);
    List1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List4 = list(QStringLiteral("List4"));
    List6 = list(QStringLiteral("List6"));
    // Pressing a row of one table selects the same number's row in the other.
    connect(List4, &QListWidget::itemPressed, this,
            [this](const QListWidgetItem *item) { List4_MouseDown(item->text()); });
    connect(List6, &QListWidget::itemPressed, this,
            [this](const QListWidgetItem *item) { List6_MouseDown(item->text()); });
    // Lays out both tables. The loop below then repaints all three buttons in the normal colour,
    // undoing the pressed colour lblbutto_Click gives button 0, so none looks pressed at start.
    lblbutto_Click(0);
    for (ClickLabel *b : lblbutto)
        b->setBackColour(colourFromBgr(kLabelButtonBack));
}

void StatisticWindow::buildTabs()
{
    // Each tab is 285 twips tall, sitting just above the panel, at an offset from kPanelLeft;
    // Graph, for example, starts at 60 + 2430 = 2490.
    const auto tab = [this](const char *name, const QString &caption, double left, double width) {
        ClickLabel *t = labelButton(this, QString::fromLatin1(name), caption, kTabOtherBack);
        placeTwips(t, left, kPanelTop - 285, width, 285);
        return t;
    };
    LabScan = tab("LabScan", QStringLiteral("Scan + ball information"), kPanelLeft, 2400);
    LabGraph = tab("LabGraph", QStringLiteral("Graph"), kPanelLeft + 2430, 1500);
    LabData = tab("LabData", QStringLiteral("Data Report View"), kPanelLeft + 3960, 2100);
    LabReport = tab("LabReport", QStringLiteral("Statistics + Perm"), kPanelLeft + 6090, 2100);
    connect(LabScan, &ClickLabel::clicked, this, &StatisticWindow::LabScan_Click);
    connect(LabGraph, &ClickLabel::clicked, this, &StatisticWindow::LabGraph_Click);
    connect(LabData, &ClickLabel::clicked, this, &StatisticWindow::LabData_Click);
    connect(LabReport, &ClickLabel::clicked, this, &StatisticWindow::LabReport_Click);

    Shape6_8 = panel(this, QStringLiteral("Shape6(8)"));
    Shape6_8->setFrameShape(QFrame::Box);
    placeTwips(Shape6_8, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    PicScan = panel(this, QStringLiteral("PicScan"));
    PicGraph = panel(this, QStringLiteral("PicGraph"));
    PicData = panel(this, QStringLiteral("PicData"));
    PicReport = panel(this, QStringLiteral("PicReport"));
    // All four panels share Shape6_8's rectangle and start hidden; DoPic shows one at a time.
    for (QFrame *p : {PicScan, PicGraph, PicData, PicReport}) {
        placeTwips(p, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
        p->hide();
    }
}

void StatisticWindow::buildScanPanel()
{
    LblScanFilter = label(PicScan, QStringLiteral("LblScanFilter"), QStringLiteral("Scan Filter ="));
    placeTwips(LblScanFilter, 90, 90, 1140, 255);
    Combo10 = new QComboBox(PicScan);
    Combo10->setObjectName(QStringLiteral("Combo10"));
    // Typing never adds an entry (NoInsert). Choosing an entry sets the filter; typing only runs
    // Combo10_Change.
    Combo10->setEditable(true);
    Combo10->setInsertPolicy(QComboBox::NoInsert);
    Combo10->addItems(dayFilterItems());
    Combo10->setCurrentIndex(0);
    placeTwips(Combo10, 1260, 60, 1500, 315);
    connect(Combo10, &QComboBox::activated, this, &StatisticWindow::Combo10_Click);
    connect(Combo10->lineEdit(), &QLineEdit::textEdited, this, &StatisticWindow::Combo10_Change);

    CmdScan = labelButton(PicScan, QStringLiteral("CmdScan"), QStringLiteral("Scan"));
    CmdScan->setToolTip(QStringLiteral("Scan to fill the graph"));
    placeTwips(CmdScan, 2850, 60, 1020, 315);
    connect(CmdScan, &ClickLabel::clicked, this, &StatisticWindow::CmdScan_Click);
    txtRecNum = new QLineEdit(PicScan);
    txtRecNum->setObjectName(QStringLiteral("txtRecNum"));
    txtRecNum->setToolTip(QStringLiteral("Draw Number"));
    txtRecNum->setReadOnly(true);
    // The box shows the model's draw count, "0" during a scan and "00" while a filter is typed.
    placeTwips(txtRecNum, 2850, 420, 1020, 285);

    LblLastAppeared = label(PicScan, QStringLiteral("LblLastAppeared"), QStringLiteral("Last apperance ="));
    placeTwips(LblLastAppeared, 90, 450, 1440, 255);
    TxtBallLastAppeared = new QLineEdit(PicScan);
    TxtBallLastAppeared->setObjectName(QStringLiteral("TxtBallLastAppeared"));
    TxtBallLastAppeared->setReadOnly(true);
    placeTwips(TxtBallLastAppeared, 90, 735, 3180, 315);
    Label17 = label(PicScan, QStringLiteral("Label17"), QStringLiteral("00"));
    Label17->setFrameShape(QFrame::Box);
    Label17->setAlignment(Qt::AlignCenter);
    placeTwips(Label17, 3330, 735, 540, 315);

    Text6 = new QPlainTextEdit(PicScan);
    Text6->setObjectName(QStringLiteral("Text6"));
    Text6->setReadOnly(true);
    // A long detail line (its date last) wraps instead of running out of sight.
    Text6->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    placeTwips(Text6, 3960, 30, 3600, 1020);
    smallFont(Text6);

    LstB1_6 = new QListView(PicScan);
    LstB1_6->setObjectName(QStringLiteral("LstB1(6)"));
    LstB1_6->setUniformItemSizes(true);
    LstB1_6->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LstB1_6->setSelectionMode(QAbstractItemView::SingleSelection);
    // A fixed-width font keeps the draw lines' fields aligned in columns.
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSize(7);
    LstB1_6->setFont(fixed);
    m_lines = new StatsDrawLineModel(this);
    LstB1_6->setModel(m_lines);
    placeTwips(LstB1_6, 7620, 30, 2550, 1020);
    // The window's own selection changes come through here too; LstB1_Click ignores them while
    // m_selecting is set.
    connect(LstB1_6->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { LstB1_Click(current); });
}

void StatisticWindow::buildGraphOptionsPanel()
{
    ChkDoGraphColors = checkBox(PicGraph, QStringLiteral("ChkDoGraphColors"), QStringLiteral("Shown Hot Warm Cold"));
    placeTwips(ChkDoGraphColors, 90, 60, 3000, 270);
    ChkShowbydraw =
        checkBox(PicGraph, QStringLiteral("ChkShowbydraw"), QStringLiteral("Show only current draw results"));
    placeTwips(ChkShowbydraw, 90, 390, 3000, 270);
    Check1 = checkBox(PicGraph, QStringLiteral("Check1"),
                      QStringLiteral("Remove markers from graph when new draw is shown"));
    placeTwips(Check1, 3180, 60, 4800, 270);
    Check2 = checkBox(PicGraph, QStringLiteral("Check2"), QStringLiteral("Keep all markers on the graph"));
    placeTwips(Check2, 3180, 390, 4800, 270);
    Label3 = labelButton(PicGraph, QStringLiteral("Label3"), QStringLiteral("Clear all markers"));
    placeTwips(Label3, 3180, 720, 1800, 285);
    connect(ChkDoGraphColors, &QCheckBox::clicked, this, &StatisticWindow::ChkDoGraphColors_Click);
    connect(ChkShowbydraw, &QCheckBox::clicked, this, &StatisticWindow::ChkShowbydraw_Click);
    connect(Check1, &QCheckBox::clicked, this, &StatisticWindow::Check1_Click);
    connect(Check2, &QCheckBox::clicked, this, &StatisticWindow::Check2_Click);
    connect(Label3, &ClickLabel::clicked, this, &StatisticWindow::Label3_Click);

    // Next and Back are captions on shapes; the shape shows the pressed look.
    const auto button = [this](const QString &shape, const QString &name, const QString &caption, double left,
                               QFrame *&shapeOut) {
        shapeOut = panel(PicGraph, shape);
        shapeOut->setFrameShape(QFrame::Box);
        setBack(shapeOut, kBgrWhite);
        placeTwips(shapeOut, left, 300, 930, 375);
        auto *b = new ClickLabel(caption, shapeOut);
        b->setObjectName(name);
        b->setAlignment(Qt::AlignCenter);
        b->setGeometry(shapeOut->rect());
        QFrame *s = shapeOut;
        connect(b, &ClickLabel::mouseDown, s, [s] {
            s->setAutoFillBackground(true);
            QPalette p = s->palette();
            p.setColor(QPalette::Window, kButtonFace);
            s->setPalette(p);
        });
        connect(b, &ClickLabel::mouseUp, s, [s] { setBack(s, kBgrWhite); });
        return b;
    };
    CommandBack = button(QStringLiteral("Shape6(1)"), QStringLiteral("CommandBack"), QStringLiteral("< Back"), 8040,
                         Shape6_1);
    CommandNext = button(QStringLiteral("Shape6(0)"), QStringLiteral("CommandNext"), QStringLiteral("Next >"), 9120,
                         Shape6_0);
    connect(CommandNext, &ClickLabel::clicked, this, &StatisticWindow::CommandNext_Click);
    connect(CommandBack, &ClickLabel::clicked, this, &StatisticWindow::CommandBack_Click);
}

void StatisticWindow::buildDataPanel()
{
    Frame1 = new QGroupBox(PicData);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(Frame1, 90, 30, 4200, 1000);
    const QString captions[3] = {QStringLiteral("Both"), QStringLiteral("Freqancys"), QStringLiteral("Apperances")};
    for (int i = 0; i < 3; ++i) {
        ClickLabel *b = labelButton(Frame1, elementName("lblbutto", i), captions[i]);
        placeTwips(b, 120 + i * 1350, 330, 1260, 375);
        connect(b, &ClickLabel::clicked, this, [this, i] { lblbutto_Click(i); });
        lblbutto[static_cast<size_t>(i)] = b;
    }
    // Frame1 stays disabled until Option4_Click shows the text tables of a finished scan.
    Frame1->setEnabled(false);

    Frame2 = new QGroupBox(PicData);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    placeTwips(Frame2, 4410, 30, 1800, 1000);
    CmdPrint = labelButton(Frame2, QStringLiteral("CmdPrint"), QStringLiteral("Make Report"));
    CmdPrint->setToolTip(QStringLiteral("Send the graph information to the print window"));
    placeTwips(CmdPrint, 150, 330, 1500, 375);
    connect(CmdPrint, &ClickLabel::clicked, this, &StatisticWindow::CmdPrint_Click);

    m_viewOptions = new QButtonGroup(this);
    const QString views[2] = {QStringLiteral("View information as Graph"), QStringLiteral("View information as Text")};
    for (int i = 0; i < 2; ++i) {
        auto *o = new QRadioButton(views[i], PicData);
        o->setObjectName(elementName("Option4", i));
        placeTwips(o, 6360, 180 + i * 390, 3600, 300);
        // The group keeps the two views exclusive: id 0 is the graph, id 1 the text tables.
        m_viewOptions->addButton(o, i);
        connect(o, &QRadioButton::clicked, this, [this, i] { Option4_Click(i); });
        Option4[static_cast<size_t>(i)] = o;
    }
    Option4[0]->setChecked(true);
}

void StatisticWindow::buildReportPanel()
{
    for (int p = 0; p < kPositions; ++p) {
        for (int i = 0; i < PositionStats::kGridCells; ++i) {
            QLabel *cell = label(PicReport, elementName(kGridArrays[p], i), QStringLiteral("00"));
            cell->setAlignment(Qt::AlignCenter);
            smallFont(cell);
            setBack(cell, gridDesignColour(i));
            // Rows are 165 twips apart and cells 240 apart: position 5, cell 10 sits at (2685,
            // 855). Each cell starts in its design colour until HighLightLabels recolours it.
            placeTwips(cell, 285 + 240 * i, 30 + 165 * p, 255, 180);
            m_grid[static_cast<size_t>(p)][static_cast<size_t>(i)] = cell;
        }
    }
    lblbuttons0 = labelButton(PicReport, QStringLiteral("lblbuttons(0)"), QStringLiteral("Perm"));
    lblbuttons0->setToolTip(QStringLiteral("Send the information on the left to the perm window"));
    placeTwips(lblbuttons0, 9120, 330, 960, 375);
    // The Perm button acts on press and on release separately: the press fills and shows the wheel
    // window, the release sends the grid's top numbers to it.
    connect(lblbuttons0, &ClickLabel::mouseDown, this, [this] { lblbuttons_MouseDown(0); });
    connect(lblbuttons0, &ClickLabel::mouseUp, this, [this] { lblbuttons_MouseUp(0); });
}

// ---------------------------------------------------------------------------
// Life, layout and tabs

void StatisticWindow::Form_Load()
{
    // The layout and the table heading come first. The session then loads, the draw list and count
    // are shown, the scan tab is chosen, and every view is filled from the session.
    DoTextBoxExpandshion();
    List1->addItem(positionTableHeader());
    m_session.load();
    showDrawList();
    txtRecNum->setText(QString::number(m_registry->model().count()));
    DoPic(PicScan);
    docolor(LabScan);
    showOptions();
    showGraphs();
    showSummary();
    showDetails();
    showMode();
}

void StatisticWindow::Form_Activate()
{
    m_session.activate();
    // The database name is read again on each activation, so the title follows a change of
    // database.
    setWindowTitle(QStringLiteral("Statistics Window ") + m_registry->settings().read(keys::DataBaseName, QString()));
    showGraphs();
}

void StatisticWindow::DoTextBoxExpandshion()
{
    // While minimized, the layout is left as it is.
    if (isMinimized())
        return;
    placeTwips(InnerPict, 0, 20, kInnerWidth, kInnerHeight);
    placeTwips(OuterPict, kOuterLeft, 60, kOuterWidth, 5010);
    // The panel is wider than its frame: the scroll bar is always wanted.
    placeTwips(HBar, 10, 5085, 10230, 255);
    HBar->show();
    SizeScrollBar();
}

void StatisticWindow::SizeScrollBar()
{
    const int inner = pixelsToTwips(this, OuterPict->contentsRect().width());
    const QSignalBlocker quiet(HBar);
    // The range runs from the visible width minus 15060 up to 1. With a visible width of 9210
    // twips, the range is −5850 to 1. At the low end the panel has moved left 5850 twips, so 9210
    // + 5850 = 15060 shows the inner panel's 15015 twips plus 45. The blocker keeps the new range
    // and value from moving the panel, which DoTextBoxExpandshion has just placed at its left
    // edge.
    HBar->setRange(inner - static_cast<int>(kScrollReach), 1);
    HBar->setSingleStep(qRound(inner / 5.0));
    HBar->setPageStep(inner);
    HBar->setValue(1);
}

void StatisticWindow::HBar_Change(int value)
{
    // The value is in twips. A negative value slides the panel left by that many twips, converted
    // to pixels.
    InnerPict->move(twipsToPixels(this, value), InnerPict->y());
}

void StatisticWindow::DoPic(QFrame *panelToShow)
{
    for (QFrame *p : {PicGraph, PicData, PicReport, PicScan})
        p->hide();
    // The chosen panel takes Shape6_8's rectangle; m_shownPanel records it for HighLightLabels.
    panelToShow->setGeometry(Shape6_8->geometry());
    panelToShow->show();
    panelToShow->raise();
    m_shownPanel = panelToShow;
}

void StatisticWindow::docolor(ClickLabel *tab)
{
    for (ClickLabel *t : {LabGraph, LabData, LabReport, LabScan})
        t->setBackColour(colourFromBgr(kTabOtherBack));
    tab->setBackColour(colourFromBgr(kTabChosenBack));
}

void StatisticWindow::showTab(ClickLabel *tab, QFrame *panelToShow, int viewOption)
{
    DoPic(panelToShow);
    docolor(tab);
    // The data tab moves the text panel to the high/low column's corner.
    if (tab == LabData)
        Pictur5->move(Picture2->pos());
    // The data tab picks the text view and the other tabs pick the graph view. Before any scan,
    // Option4_Click falls back to the graph view with a "scan first" message, so choosing the data
    // tab then shows that message.
    Option4[static_cast<size_t>(viewOption)]->setChecked(true);
    Option4_Click(viewOption);
}

void StatisticWindow::LabGraph_Click()
{
    showTab(LabGraph, PicGraph, 0);
}

void StatisticWindow::LabData_Click()
{
    showTab(LabData, PicData, 1);
}

void StatisticWindow::LabScan_Click()
{
    showTab(LabScan, PicScan, 0);
}

void StatisticWindow::LabReport_Click()
{
    showTab(LabReport, PicReport, 0);
}

void StatisticWindow::lblbutto_Click(int index)
{
    // Both tables one above the other, or one of them alone; always at the
    // full width, so that the heading row's columns stand over theirs.
    switch (index) {
    case 0:
        placeTwips(List4, 270, 420, 4710, 2220);
        placeTwips(List6, 270, 2700, 4710, 2220);
        List4->show();
        List6->show();
        break;
    case 1:
        List4->hide();
        placeTwips(List6, 270, 420, 4710, 4500);
        List6->show();
        break;
    default:
        placeTwips(List4, 270, 420, 4710, 4500);
        List4->show();
        List6->hide();
        break;
    }
    // The null check lets this run before buildDataPanel has made the buttons.
    for (int i = 0; i < 3; ++i) {
        if (ClickLabel *b = lblbutto[static_cast<size_t>(i)])
            b->setBackColour(colourFromBgr(i == index ? kPressedBack : kLabelButtonBack));
    }
}

// ---------------------------------------------------------------------------
// Scan, draw list and day filter

void StatisticWindow::CmdScan_Click()
{
    // Ignored while a scan runs or when the session declines to start one.
    if (scanning() || !m_session.startScan())
        return;
    runScan();
}

void StatisticWindow::runScan()
{
    txtRecNum->setText(QStringLiteral("0"));
    showOptions();
    showGraphs();
    m_driver.start([this](const QDeadlineTimer &deadline) {
        // When m_drawsPerSlice is positive, each slice steps that many draws; otherwise it steps
        // until the deadline. Running asks for another slice, Finished ends the scan, and any
        // other status ends it as failed.
        switch (m_drawsPerSlice > 0 ? m_session.stepScan(m_drawsPerSlice) : m_session.stepScan(deadline)) {
        case Status::Running:
            return SliceDriver::Step::More;
        case Status::Finished:
            return SliceDriver::Step::Done;
        default:
            return SliceDriver::Step::Failed;
        }
    });
    // Called after start so that the scanning state disables the controls.
    showMode();
}

void StatisticWindow::scanFinished(SliceDriver::End end)
{
    showMode();
    // Only a finished scan refreshes the list, summary and details. Any other end abandons the
    // session's scan, shows its error if there is one, and redraws the graphs. scanEnded is
    // emitted either way.
    if (end == SliceDriver::End::Finished) {
        showDrawList();
        showGraphs();
        if (m_session.stats().insufficient())
            Prompts::info(this, kInsufficientDataMessage);
        showSummary();
        showDetails();
    } else {
        m_session.abandonScan();
        if (!m_session.scanError().isEmpty())
            Prompts::warning(this, m_session.scanError());
        showGraphs();
    }
    Q_EMIT scanEnded();
}

void StatisticWindow::Combo10_Click(int index)
{
    m_session.chooseDayFilter(index);
    showDrawList();
    // The count box is reset to the model's whole draw count.
    txtRecNum->setText(QString::number(m_registry->model().count()));
    showGraphs();
}

void StatisticWindow::rebuildDrawList()
{
    m_driver.stop();
    m_session.drawsChanged();
    showDrawList();
    showGraphs();
}

void StatisticWindow::Combo10_Change()
{
    // Typing into the filter changes nothing until an entry is chosen.
    txtRecNum->setText(QStringLiteral("00"));
}

void StatisticWindow::LstB1_Click(const QModelIndex &index)
{
    // Set while the window itself moves the selection, so that change is not sent back to the
    // session.
    if (m_selecting)
        return;
    // An invalid index, meaning no current row, clears the session's line.
    m_session.selectLine(index.isValid() ? std::optional<int>(index.row()) : std::nullopt);
    TxtBallLastAppeared->setText(m_session.selectedLineText());
}

// ---------------------------------------------------------------------------
// Text tables and reports

void StatisticWindow::Option4_Click(int)
{
    Frame1->setEnabled(false);
    // Without a scan, the graph view is forced back on and the tables are left untouched; Frame1
    // stays disabled.
    if (!m_session.stats().scanned()) {
        Option4[0]->setChecked(true);
        Prompts::info(this, kScanFirstMessage);
        return;
    }
    // Restores the panel's full height on each call.
    Pictur5->resize(Pictur5->width(), twipsToPixels(this, kTextPanelHeight));
    List4->clear();
    List6->clear();
    if (Option4[1]->isChecked()) {
        Pictur5->show();
        Pictur5->raise();
        Frame1->setEnabled(true);
        List4->addItems(positionCountsTable(m_session.stats()));
        List6->addItems(positionGapsTable(m_session.stats()));
    } else {
        Pictur5->hide();
    }
    m_session.tablesShown();
    showGraphs();
}

void StatisticWindow::List4_MouseDown(const QString &pressedRow)
{
    // When no row of the other table matches, its selection stays as it was.
    if (const std::optional<int> row = matchingTableRow(pressedRow, rowsOf(List6)))
        List6->setCurrentRow(*row);
}

void StatisticWindow::List6_MouseDown(const QString &pressedRow)
{
    if (const std::optional<int> row = matchingTableRow(pressedRow, rowsOf(List4)))
        List4->setCurrentRow(*row);
}

void StatisticWindow::CmdPrint_Click()
{
    // Switching to the text view fills the tables first. If they stay empty because no scan has
    // run, nothing is sent.
    if (!Option4[1]->isChecked()) {
        Option4[1]->setChecked(true);
        Option4_Click(1);
    }
    if (List4->count() == 0)
        return;
    PrintWindow::send(*m_registry, {QStringLiteral("Ball Placement Report"),
                                    ballPlacementReport(m_session.stats(), m_registry->now().date()), {}});
}

void StatisticWindow::ProgressBar9_MouseMove(int number)
{
    m_session.pointAtMainBallBar(number);
    showDetails();
}

void StatisticWindow::ProgressBar9_Click(int number)
{
    const std::optional<QString> report = m_session.clickMainBallBar(number);
    // No report for this bar: nothing is redrawn or sent.
    if (!report)
        return;
    showGraphs();
    showDetails();
    PrintWindow::send(*m_registry, {QStringLiteral("Statistic report for number %1").arg(number), *report, {}});
}

// ---------------------------------------------------------------------------
// Colours, markers and browsing

void StatisticWindow::ChkDoGraphColors_Click()
{
    m_session.setBandColours(ChkDoGraphColors->isChecked());
    showGraphs();
}

void StatisticWindow::ChkShowbydraw_Click()
{
    m_session.setOnlyCurrentDraw(ChkShowbydraw->isChecked());
    showGraphs();
}

void StatisticWindow::Check1_Click()
{
    m_session.setRemoveMarkers(Check1->isChecked());
    // showOptions reads all four boxes back from the session, so any option the session changes in
    // response shows too.
    showOptions();
}

void StatisticWindow::Check2_Click()
{
    m_session.setKeepMarkers(Check2->isChecked());
    showOptions();
}

void StatisticWindow::Label3_Click()
{
    m_session.clearMarkers();
    showGraphs();
}

void StatisticWindow::CommandNext_Click()
{
    browsed(m_session.next());
}

void StatisticWindow::CommandBack_Click()
{
    browsed(m_session.back());
}

void StatisticWindow::browsed(StatisticSession::Browse outcome)
{
    // Browsing past the scanned draws can start a new scan, which runs like one started from Scan.
    if (outcome == StatisticSession::Browse::ScanStarted) {
        runScan();
        return;
    }
    showGraphs();
    showDetails();
}

void StatisticWindow::positionBarHovered(int position, int number)
{
    // Hovering is ignored during a scan and when the session reports nothing to show for the bar.
    if (scanning() || !m_session.pointAtPositionBar(position, number))
        return;
    showDetails();
    HighLightLabels();
}

void StatisticWindow::positionBarClicked(int position, int number)
{
    m_session.toggleMarker(position, number);
    // Only the clicked position's graph is redrawn.
    showGraph(position);
}

void StatisticWindow::HighLightLabels()
{
    // The grid is recoloured only while the report tab is showing.
    if (m_shownPanel != PicReport)
        return;
    const GridColours colours = m_session.gridColours();
    for (size_t p = 0; p < m_grid.size(); ++p)
        for (size_t i = 0; i < m_grid[p].size(); ++i)
            setBack(m_grid[p][i], colours[p][i]);
}

void StatisticWindow::lblbuttons_MouseDown(int)
{
    // open makes the wheel window when needed. A null result means none is available, and a
    // message is shown instead.
    auto *wheels = m_registry->open<FrmTxt>();
    if (!wheels) {
        Prompts::info(this, QStringLiteral("Making a wheel is not available in this version."));
        return;
    }
    const PositionWheelHandOff handOff = wheelHandOff();
    // The boxes are filled before the warning, the window is shown after it.
    const QPointer<FrmTxt> filled = wheels;
    filled->fillFromPositionHandOff(handOff);
    if (handOff.tooFewNumbers()) {
        Prompts::info(this, kTooFewForWheelMessage);
        // If this window itself was closed during the message, nothing more is done.
        if (Prompts::closedDuringQuestion(this))
            return;
    }
    if (filled)
        filled->showPositionHandOff(handOff);
    // The message box takes the button's release, so the grid's numbers go
    // over now, as the release would send them.
    if (handOff.tooFewNumbers())
        lblbuttons_MouseUp(0);
}

void StatisticWindow::lblbuttons_MouseUp(int)
{
    // The grid's top numbers go into the boxes of the wheel window handed to.
    if (auto *wheels = m_registry->find<FrmTxt>())
        wheels->takeTopNumbers(wheelHandOff().numberBoxes);
}

// ---------------------------------------------------------------------------
// Showing the session

void StatisticWindow::showGraph(int graph)
{
    m_graphs[static_cast<size_t>(graph)]->showLook(m_session.view().look(graph));
}

void StatisticWindow::showGraphs()
{
    for (int g = 0; g < StatsGraphView::kGraphs; ++g)
        showGraph(g);
}

void StatisticWindow::showSummary()
{
    // Only the high and low values and the grid text are written; the "Ball n" titles are left as
    // built.
    const PositionSummary &s = m_session.summary();
    for (size_t p = 0; p < static_cast<size_t>(kPositions); ++p) {
        Label18[3 * p]->setText(s.high[p]);
        Label18[3 * p + 1]->setText(s.low[p]);
        for (size_t i = 0; i < m_grid[p].size(); ++i)
            m_grid[p][i]->setText(s.grid[p][i]);
    }
}

void StatisticWindow::showDrawList()
{
    // The model is reset with the guard set, so the view's selection changes during the reset do
    // not reach the session.
    m_selecting = true;
    m_lines->showList(&m_session.drawList());
    m_selecting = false;
    showSelection();
}

void StatisticWindow::showSelection()
{
    const std::optional<int> line = m_session.selectedLine();
    m_selecting = true;
    // A selected line is made current and scrolled into view. With none, the view's selection and
    // current index are both cleared.
    if (line) {
        const QModelIndex index = m_lines->index(*line);
        LstB1_6->setCurrentIndex(index);
        LstB1_6->scrollTo(index);
    } else {
        LstB1_6->clearSelection();
        LstB1_6->setCurrentIndex({});
    }
    m_selecting = false;
    TxtBallLastAppeared->setText(m_session.selectedLineText());
}

void StatisticWindow::showDetails()
{
    // The session's detail text goes through toDisplayLines before it is shown.
    Text6->setPlainText(toDisplayLines(m_session.detailText()));
    Label17->setText(m_session.pointedNumber());
    showSelection();
}

void StatisticWindow::showOptions()
{
    // The boxes' signals are blocked while the session's values are copied in.
    const QSignalBlocker a(ChkDoGraphColors), b(ChkShowbydraw), c(Check1), d(Check2);
    ChkDoGraphColors->setChecked(m_session.bandColours());
    ChkShowbydraw->setChecked(m_session.onlyCurrentDraw());
    Check1->setChecked(m_session.removeMarkers());
    Check2->setChecked(m_session.keepMarkers());
}

void StatisticWindow::showMode()
{
    // These controls are enabled only while no scan runs; the view options and the text tables
    // stay usable during a scan.
    const bool idle = !scanning();
    for (QWidget *w : std::initializer_list<QWidget *>{CmdScan, CmdPrint, LabGraph, LabData, LabReport, Combo10,
                                                       CommandNext, CommandBack})
        w->setEnabled(idle);
}

} // namespace nm
