#include "ui/widgets/Colours.h"
#include "ui/frequency/MainScanController.h"

#include "drawdb/DrawModel.h"
#include "frequency/DrawStatistics.h"
#include "frequency/GraphColours.h"
#include "shell/GraphMenuState.h"
#include "shell/StartupValues.h"
#include "shell/TextValue.h"
#include "ui/drawdb/DrawRowsModel.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/widgets/BarCell.h"
#include "ui/widgets/BarGraph.h"
#include "ui/frequency/CombinationCheckerPanel.h"
#include "ui/frequency/GraphLayoutPanel.h"
#include "ui/frequency/GraphOptionsPanel.h"
#include "ui/frequency/ResultsPanel.h"
#include "ui/frequency/ScanFilterPanel.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/NumerastFunctions.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"
#include "ui/shell/frmMain.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

namespace nm {
namespace {
const QString kScan = QStringLiteral("Scan");
const QString kStop = QStringLiteral("Stop");

quint32 bandColour(Band band)
{
    const GraphColours &c = graphColours();
    switch (band) {
    case Band::Cold: return c.ColdColour;
    case Band::Warm: return c.WarmColour;
    case Band::Hot: return c.HotColour;
    }
    return c.ColdColour;
}
} // namespace

MainScanController::MainScanController(MainWindow *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("MainScanController"));
    CmdScan = new ClickLabel(kScan, window);
    CmdScan->setObjectName(QStringLiteral("CmdScan"));
    CmdScan->setToolTip(QStringLiteral("Run a complete scan of the database"));
    CmdScan->setAlignment(Qt::AlignCenter);
    CmdScan->setBackColour(colourFromBgr(kLabelButtonBack));
    CmdScan->setGeometry(twipsRect(window, 10050, 4250, 700, 330));
    window->CmdScan = CmdScan;
    connect(CmdScan, &ClickLabel::clicked, this, &MainScanController::CmdScan_Click);

    m_filter = new ScanFilterPanel(this);
    m_options = new GraphOptionsPanel(this);
    m_layout = new GraphLayoutPanel(this);
    m_results = new ResultsPanel(this);
    m_checker = new CombinationCheckerPanel(this);

    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &MainScanController::runSlice);
    connect(&drawModel(), &DrawModel::modelReset, this, &MainScanController::resetScan);
    connect(window->Label5, &ClickLabel::clicked, m_options, &GraphOptionsPanel::PopulateTheGraphLists);
    connect(window, &MainWindow::activated, this, &MainScanController::windowActivated);
    connectFrame();
}

void MainScanController::connectFrame()
{
    frmMain *frame = frmMain::instance();
    if (!frame)
        return;
    connect(frame, &frmMain::graphSchemeChanged, m_options, &GraphOptionsPanel::chooseStyle);
    connect(frame, &frmMain::standardDeviationRequested, this, &MainScanController::StandardDeviation);
    connect(frame, &frmMain::highlightCurrentDrawChanged, m_window, [this] {
        if (!scanning() && m_window->drawTable()->rowCount() > 0)
            m_window->FillFromListView();
    });
    QPointer<GraphOptionsPanel> options(m_options);
    frmMain::setGraphStylesReady([options] { return options && options->LstGraphStyles->count() > 0; });
}

bool MainScanController::twoBands() const
{
    return m_options->selectedStyle() == graphStyleItems()[2] || graphMenuState().MnuHCChecked;
}

// ---------------------------------------------------------------------------
// The walk

void MainScanController::CmdScan_Click()
{
    m_window->Check1->setChecked(false);
    m_filter->setFilterCount(0);
    MakeTheGraphVisible();
    MostCommonMainWindow();
    m_results->setMakeWheelEnabled(false);
    m_window->EnableTheButtons(false);

    if (scanning()) {
        stopWalk();
        return;
    }
    const ScanFilter filter = m_filter->filter();
    switch (m_scanner.pressAction(filter)) {
    case FrequencyScanner::PressAction::AskNewScan:
        if (!Prompts::ask(m_window, kNewScanText, kNewScanTitle)) {
            CmdScan->setText(kScan);
            m_results->setMakeWheelEnabled(true);
            m_window->EnableTheButtons(true);
            return;
        }
        m_scanner.start(filter);
        m_window->barScale().zeroBars();
        break;
    case FrequencyScanner::PressAction::StartNew:
        m_scanner.start(filter);
        m_window->barScale().zeroBars();
        break;
    case FrequencyScanner::PressAction::Continue:
        m_scanner.proceed();
        break;
    }
    startWalk();
}

void MainScanController::startWalk()
{
    // Every bar back on its own number while the scan counts.
    m_view.showCounts(result());
    showView();
    CmdScan->setText(kStop);
    m_timer.start();
}

void MainScanController::runSlice()
{
    // Anything that puts "Scan" back on the button asks the walk to stop.
    if (CmdScan->text() == kScan)
        m_scanner.stop();
    const FrequencyScanner::Status status = m_scanner.step(QDeadlineTimer(kSliceMilliseconds));
    showProgress();
    switch (status) {
    case FrequencyScanner::Status::Running:
        return;
    case FrequencyScanner::Status::RangeChange:
        askRangeChange();
        return;
    case FrequencyScanner::Status::Failed:
        failWalk();
        return;
    case FrequencyScanner::Status::Finished:
    case FrequencyScanner::Status::Stopped:
    case FrequencyScanner::Status::Idle:
        m_timer.stop();
        endSequence();
        return;
    }
}

void MainScanController::showProgress()
{
    const ScanResult &r = result();
    MainWindow *w = m_window;
    w->barScale().takeCounts(r);
    w->showBarScale();
    if (r.lastDraw > 0 && r.lastDraw <= drawModel().count())
        w->FillTextMainWindow(drawModel().draw(r.lastDraw));
    const int read = m_scanner.nextDraw() - 1;
    w->txtRecNum->setText(QString::number(std::max(read, 0)));
    if (!r.weekday.isEmpty() && !m_scanner.filter().allDays())
        m_filter->setFilterCount(r.drawsCounted);
}

void MainScanController::askRangeChange()
{
    m_timer.stop();
    const int draw = m_scanner.rangeChangeDraw();
    const bool zero = Prompts::ask(m_window, kRangeChangeText, kRangeChangeTitle);
    m_scanner.resume(zero);
    if (zero) {
        ZeroItMainWindow();
        for (int i = 0; i < BarGraph::kBars; ++i)
            m_window->graph()->cell(i)->setToolTip(QStringLiteral("0"));
        m_filter->setRangeStart(draw);
    }
    showProgress();
    if (m_scanner.status() == FrequencyScanner::Status::Running)
        m_timer.start();
    else
        runSlice();
}

void MainScanController::stopWalk()
{
    m_scanner.stop();
    m_timer.stop();
    endSequence();
}

void MainScanController::failWalk()
{
    m_timer.stop();
    CmdScan->setText(kScan);
    m_results->setMakeWheelEnabled(true);
    m_window->EnableTheButtons(true);
    Prompts::warning(m_window, m_scanner.errorText());
    Q_EMIT scanEnded();
}

void MainScanController::endSequence()
{
    MainWindow *w = m_window;
    const ScanResult &r = result();
    showProgress();
    if (r.lastDraw > 0) {
        w->current().CurrentRecordNo = static_cast<float>(r.lastDraw);
        w->selectRow(r.lastDraw - 1);
    }
    m_view.showCounts(r);
    showView();
    m_layout->FillTheDetailsMainWindow();
    m_results->BallFrequancysMainWindow();
    CmdScan->setText(kScan);
    for (int i = 0; i < BarGraph::kBars; ++i)
        w->graph()->cell(i)->setToolTip(QString::number(r.count(i)));
    MostCommonMainWindow();
    m_results->setMakeWheelEnabled(true);
    w->EnableTheButtons(true);
    rescaleBars();
    m_filter->setFilterCount(r.drawsCounted < drawModel().count() - 1 ? r.drawsCounted : 0);
    if (startupValues().ShowTips)
        NumerastFunctions::ShowTip(w, 6);
    Q_EMIT scanEnded();
}

void MainScanController::rescaleBars()
{
    const std::optional<int> top = m_ranking.scaleMaximum();
    if (!top)
        return;
    for (int i = 0; i < BarGraph::kBars; ++i)
        m_window->barScale().setMaximum(i, static_cast<float>(*top));
    m_window->graph()->setMaximum(0, BarGraph::kBars - 1, static_cast<float>(*top));
}

void MainScanController::ZeroItMainWindow()
{
    for (int i = 1; i < BarGraph::kBars; ++i) {
        m_window->graph()->setValue(i, 0.0f);
        m_window->graph()->setCountText(i, QStringLiteral("0"));
    }
}

void MainScanController::resetScan()
{
    m_timer.stop();
    m_scanner.reset();
    m_ranking = Ranking();
    m_view = GraphView();
    m_window->barScale().zeroBars();
    if (CmdScan)
        CmdScan->setText(kScan);
}

// ---------------------------------------------------------------------------
// Ranking and colours

void MainScanController::MostCommonMainWindow()
{
    m_ranking = Ranking(result());
    m_results->setSevenText(m_ranking.empty() ? QString() : m_ranking.sevenText());
    DoBarColors();
}

void MainScanController::DoBarColors()
{
    DoBarBackColur(graphColours().BarBackColour);
    m_view.applyBands(rankBands(m_ranking, twoBands()));
    for (int i = 1; i < BarGraph::kBars; ++i)
        if (const std::optional<Band> band = m_view.bar(i).band)
            m_window->graph()->setBarColour(i, bandColour(*band));
}

void MainScanController::DoBarBackColur(quint32 colour)
{
    for (int i = 1; i < BarGraph::kBars; ++i)
        m_window->graph()->setBackColour(i, colour);
}

void MainScanController::MakeTheGraphVisible()
{
    m_view.setAllVisible(true);
    for (int i = 0; i < BarGraph::kBars; ++i)
        m_window->graph()->cell(i)->setVisible(true);
}

void MainScanController::MakeTheGraphInVisible()
{
    m_view.setAllVisible(false);
    for (int i = 0; i < BarGraph::kBars; ++i)
        m_window->graph()->cell(i)->setVisible(false);
}

void MainScanController::showView()
{
    BarGraph *g = m_window->graph();
    g->setUpdatesEnabled(false);
    for (int i = 0; i < BarGraph::kBars; ++i) {
        const GraphBar &b = m_view.bar(i);
        g->setValue(i, static_cast<float>(b.count));
        g->setCountText(i, QString::number(b.count));
        g->numberLabel(i)->setText(QString::number(b.number));
        g->cell(i)->setVisible(b.visible);
        if (i > 0 && b.band)
            g->setBarColour(i, bandColour(*b.band));
    }
    g->setUpdatesEnabled(true);
    m_layout->refreshNumberTips();
}

// ---------------------------------------------------------------------------
// Statistics box and activation

void MainScanController::StandardDeviation()
{
    const std::optional<DrawStatistics> stats = drawStatistics(result());
    if (!stats) {
        Prompts::info(m_window, kNoGraphDataMessage, kDrawStatisticsTitle);
        return;
    }
    const int draw = leadingInt(m_window->txtRecNum->text());
    Prompts::info(m_window, drawStatisticsText(draw, *stats), kDrawStatisticsTitle);
}

void MainScanController::windowActivated()
{
    if (frmMain *frame = frmMain::instance())
        frame->restoreGraphMenus();
    else
        loadGraphMenuState();
    m_layout->DoTextBoxExpandshion();
    DoBarColors();
}

} // namespace nm
