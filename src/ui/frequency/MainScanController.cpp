#include "ui/frequency/MainScanController.h"

#include "drawdb/DrawModel.h"
#include "frequency/DrawStatistics.h"
#include "frequency/GraphAppearance.h"
#include "frequency/GraphColours.h"
#include "shell/StartupValues.h"
#include "ui/frequency/CombinationCheckerPanel.h"
#include "ui/frequency/GraphLayoutPanel.h"
#include "ui/frequency/GraphOptionsPanel.h"
#include "ui/frequency/ResultsPanel.h"
#include "ui/frequency/ScanFilterPanel.h"
#include "ui/frequency/ScanWindow.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/widgets/BarGraph.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"
#include "ui/widgets/UsageTips.h"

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
} // namespace

MainScanController::MainScanController(ScanWindow *window) : QObject(window->asWidget()), m_window(window), m_session(window->session())
{
    setObjectName(QStringLiteral("MainScanController"));
    // Found by name, so that tests and benchmarks can set its slice length.
    m_driver.setObjectName(QStringLiteral("ScanDriver"));
    m_driver.setParent(this);
}

void MainScanController::attach(WidgetsMade made)
{
    ScanWindow *window = m_window;
    CmdScan = new ClickLabel(kScan, window->asWidget());
    CmdScan->setObjectName(QStringLiteral("CmdScan"));
    CmdScan->setToolTip(QStringLiteral("Run a complete scan of the database"));
    CmdScan->setAlignment(Qt::AlignCenter);
    CmdScan->setBackColour(colourFromBgr(kLabelButtonBack));
    placeTwips(CmdScan, 10050, 4250, 700, 330);
    connect(CmdScan, &ClickLabel::clicked, this, &MainScanController::CmdScan_Click);
    showScanState();
    connect(&m_driver, &SliceDriver::progress, this, &MainScanController::showProgress);
    connect(&m_driver, &SliceDriver::ended, this, &MainScanController::walkEnded);

    // The panels in the order of the window's tab chain; those on the hidden
    // pages wait for the graph while it waits for its first paint.
    const bool atOnce = made == WidgetsMade::AtOnce;
    if (atOnce) {
        m_filter = new ScanFilterPanel(this);
        m_options = new GraphOptionsPanel(this);
    }
    m_layout = new GraphLayoutPanel(this);
    m_results = new ResultsPanel(this);
    if (atOnce)
        m_checker = new CombinationCheckerPanel(this);
    else
        connect(m_window->graph(), &BarGraph::built, this, &MainScanController::ensureHiddenPages,
                Qt::SingleShotConnection);
    connectAppearance();
}

void MainScanController::ensureHiddenPages()
{
    if (m_checker)
        return;
    m_filter = new ScanFilterPanel(this);
    m_options = new GraphOptionsPanel(this);
    m_checker = new CombinationCheckerPanel(this);
    // Tab moves through their controls where it would have, had they been
    // made with the rest: the filter's and the options' after the Scan
    // button, the checker's after the results panel's.
    const auto focusable = [](QWidget *panel) {
        QList<QWidget *> controls;
        for (QWidget *w = panel->nextInFocusChain(); w != panel && panel->isAncestorOf(w); w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                controls << w;
        return controls;
    };
    const auto lastFocusable = [&focusable](QWidget *after, QWidget *panel) {
        const QList<QWidget *> controls = focusable(panel);
        return controls.isEmpty() ? after : controls.last();
    };
    const auto chainAfter = [&focusable](QWidget *after, QWidget *panel) {
        for (QWidget *w : focusable(panel)) {
            QWidget::setTabOrder(after, w);
            after = w;
        }
        return after;
    };
    QWidget *after = chainAfter(CmdScan, m_filter);
    after = chainAfter(after, m_options);
    chainAfter(lastFocusable(lastFocusable(after, m_layout), m_results), m_checker);
}

void MainScanController::connectAppearance()
{
    GraphAppearance &look = appearance();
    connect(&look, &GraphAppearance::styleRequested, this,
            [this](GraphStyle style) {
                ensureHiddenPages();
                graphOptions()->chooseStyle(static_cast<int>(style));
            });
    connect(&look, &GraphAppearance::highlightChanged, this, [this] {
        if (!scanning() && m_window->hasDraws())
            m_window->showDraw(m_session.currentDraw());
    });
}

GraphAppearance &MainScanController::appearance() const
{
    return m_window->registry().appearance();
}

// ---------------------------------------------------------------------------
// The walk

void MainScanController::CmdScan_Click()
{
    // A running scan stops; none starts while the session refuses it (a draw
    // typed or edited, or the row editor holding typing: the button is greyed
    // then too).
    if (!scanning() && !m_session.mayStartScan())
        return;
    // The scan reads and shows its filter on the scan filter page.
    ensureHiddenPages();
    m_window->scanPressed();
    scanFilter()->setFilterCount(0);
    MakeTheGraphVisible();
    MostCommonMainWindow();
    m_results->setMakeWheelEnabled(false);

    if (scanning()) {
        // "Stop": the walk follows the session's scan, stopped.
        m_session.stopScan();
        followSession();
        return;
    }
    const ScanFilter filter = scanFilter()->filter();
    bool started = false;
    switch (m_session.scanPressAction(filter)) {
    case FrequencyScanner::PressAction::AskNewScan:
        if (Prompts::ask(m_window->asWidget(), kNewScanText, kNewScanTitle))
            started = m_session.startScan(filter);
        break;
    case FrequencyScanner::PressAction::StartNew:
        started = m_session.startScan(filter);
        break;
    case FrequencyScanner::PressAction::Continue:
        started = m_session.continueScan();
        break;
    }
    if (!started) {
        m_results->setMakeWheelEnabled(true);
        m_window->EnableTheButtons();
        return;
    }
    startWalk();
}

void MainScanController::startWalk()
{
    showView();
    m_stopAtNextSlice = false;
    followSession();
    m_window->EnableTheButtons();
}

void MainScanController::followSession()
{
    m_driver.follow(scanning(), [this](const QDeadlineTimer &deadline) { return scanSlice(deadline); });
    showScanState();
}

void MainScanController::showScanState()
{
    if (CmdScan)
        CmdScan->setText(scanning() ? kStop : kScan);
}

void MainScanController::stopAtNextSlice()
{
    if (scanning())
        m_stopAtNextSlice = true;
}

SliceDriver::Step MainScanController::scanSlice(const QDeadlineTimer &deadline)
{
    if (std::exchange(m_stopAtNextSlice, false))
        m_session.stopScan();
    const FrequencyScanner::Status status =
        m_drawsPerSlice > 0 ? m_session.stepScan(m_drawsPerSlice) : m_session.stepScan(deadline);
    if (status == FrequencyScanner::Status::RangeChange) {
        showProgress();
        askRangeChange();
    }
    m_driver.setProgress(std::max(0, scanner().nextDraw() - 1), result().rangeEnd);
    switch (scanner().status()) {
    case FrequencyScanner::Status::Running:
    case FrequencyScanner::Status::RangeChange:
        return SliceDriver::Step::More;
    case FrequencyScanner::Status::Failed:
        return SliceDriver::Step::Failed;
    case FrequencyScanner::Status::Finished:
    case FrequencyScanner::Status::Stopped:
    case FrequencyScanner::Status::Idle:
        break;
    }
    return SliceDriver::Step::Done;
}

void MainScanController::walkEnded(SliceDriver::End end)
{
    showScanState();
    if (scanner().status() == FrequencyScanner::Status::Idle) {
        // A reset forgot the scan: the walk ends without its end sequence,
        // and what it greyed follows the window's mode again.
        m_results->setMakeWheelEnabled(true);
        m_window->EnableTheButtons();
        return;
    }
    switch (end) {
    case SliceDriver::End::Stopped:
        // Stopped (the Stop button, the draws changed): the next press
        // carries on from here, or starts afresh when the draws changed.
        m_session.stopScan();
        endSequence();
        return;
    case SliceDriver::End::Finished:
        endSequence();
        return;
    case SliceDriver::End::Failed:
        failWalk();
        return;
    }
}

void MainScanController::showProgress()
{
    m_session.followScan();
    showScanState();
    showView();
    // The draw reached shows in the boxes and "Draw Number" only: the list
    // of draws follows once, when the walk ends, for a selection moved every
    // slice would repaint the whole table every slice.
    m_window->showDrawInBoxes();
    if (!scanner().filter().allDays())
        scanFilter()->setFilterCount(result().drawsCounted);
}

void MainScanController::askRangeChange()
{
    const int draw = scanner().rangeChangeDraw();
    const bool zero = Prompts::ask(m_window->asWidget(), kRangeChangeText, kRangeChangeTitle);
    m_session.answerRangeChange(zero);
    if (zero)
        scanFilter()->setRangeStart(draw);
    // The zeroed bars show with the progress.
    showProgress();
}

void MainScanController::failWalk()
{
    m_window->showCurrentDraw();
    m_results->setMakeWheelEnabled(true);
    m_window->EnableTheButtons();
    Prompts::warning(m_window->asWidget(), scanner().errorText());
    Q_EMIT scanEnded();
}

void MainScanController::endSequence()
{
    ScanWindow *w = m_window;
    const ScanResult &r = result();
    // The last draw counted is the current draw: shown and selected.
    m_session.endScan();
    showView();
    m_window->showCurrentDraw();
    m_results->FillTheDetailsMainWindow();
    m_results->BallFrequancysMainWindow();
    m_results->setSevenText(sevenText());
    m_results->setMakeWheelEnabled(true);
    w->EnableTheButtons();
    scanFilter()->setFilterCount(r.drawsCounted < m_window->registry().model().count() - 1 ? r.drawsCounted : 0);
    if (startupValues().ShowTips)
        NumerastFunctions::ShowTip(w->asWidget(), 6);
    Q_EMIT scanEnded();
}

void MainScanController::rescaleBars()
{
    if (m_session.rescaleBars())
        showView();
}

void MainScanController::ZeroItMainWindow()
{
    m_session.zeroBars();
    showView();
}

void MainScanController::resetScan()
{
    // The walk is dropped without its end sequence: what it counted is
    // forgotten. Whatever reset it shows the current draw next, in the list
    // of draws too (Reset and the range boxes move to a draw, a database
    // read again is followed by the window). A walk running ends with the
    // session's scan (walkEnded).
    m_session.resetScan();
    followSession();
}

// ---------------------------------------------------------------------------
// Ranking and colours

QString MainScanController::sevenText() const
{
    return ranking().empty() ? QString() : ranking().sevenText();
}

void MainScanController::MostCommonMainWindow()
{
    m_session.rankNumbers();
    m_results->setSevenText(sevenText());
    showView();
}

void MainScanController::DoBarColors()
{
    // The backs and the bands go into the graph's model and show once.
    m_session.colourBars();
    showView();
}

void MainScanController::MakeTheGraphVisible()
{
    m_session.setAllVisible(true);
    showView();
}

void MainScanController::showView()
{
    m_window->graph()->showLook(m_session.look());
}

// ---------------------------------------------------------------------------
// Statistics box and activation

void MainScanController::StandardDeviation()
{
    const std::optional<DrawStatistics> stats = drawStatistics(result());
    if (!stats) {
        Prompts::info(m_window->asWidget(), kNoGraphDataMessage, kDrawStatisticsTitle);
        return;
    }
    Prompts::info(m_window->asWidget(), drawStatisticsText(m_session.drawNumber(), *stats), kDrawStatisticsTitle);
}

void MainScanController::windowActivated()
{
    appearance().loadMarks();
    m_layout->DoTextBoxExpandshion();
    DoBarColors();
}

} // namespace nm
