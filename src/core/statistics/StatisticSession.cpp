/*
 * Holds the statistics window's state apart from its widgets and drives the position scan. The day
 * filter builds the draw list. startScan and repeated stepScan calls run the scanner, and
 * finishScan moves its result into m_stats, the High/Low and grid summary, the graph view and the
 * selection. Browsing, pointing and clicking read m_list, m_stats and m_selected. A Next or Back
 * press made before the first scan starts one, and the press waits in m_stepAfterScan until
 * finishScan takes it.
 */
#include "statistics/StatisticSession.h"

#include "frequency/GraphAppearance.h"
#include "frequency/GraphColours.h"

#include <utility>

namespace nm {

PositionSummary::PositionSummary()
{
    // These are the captions shown before any scan; of() writes "" for a position that has no
    // rows.
    high.fill(QStringLiteral("0"));
    low.fill(QStringLiteral("0"));
    for (auto &strip : grid)
        strip.fill(QStringLiteral("00"));
}

PositionSummary PositionSummary::of(const PositionStats &stats)
{
    PositionSummary s;
    for (int p = 0; p < kPositions; ++p) {
        const auto i = static_cast<size_t>(p);
        const std::optional<int> h = stats.high(p);
        const std::optional<int> l = stats.low(p);
        s.high[i] = h ? QString::number(*h) : QString();
        s.low[i] = l ? QString::number(*l) : QString();
        s.grid[i] = stats.gridStrip(p);
    }
    return s;
}

StatisticSession::StatisticSession(const DrawModel &model, GraphAppearance *appearance)
    : m_model(model), m_appearance(appearance), m_scanner(model)
{
}

void StatisticSession::installScheme(const GraphColours &scheme)
{
    if (m_appearance)
        m_appearance->setScheme(scheme);
    else
        SetGraphColours(scheme);
}

void StatisticSession::load()
{
    // The scan stops first, so no step can land after the list changes. The view and m_summary are
    // left as they are.
    m_scanner.stop();
    m_stepAfterScan.reset();
    m_everScanned = false;
    m_filter = QStringLiteral("All Days");
    m_list = StatsDrawList::build(m_model, m_filter);
    m_stats = PositionStats{};
    m_selected.reset();
}

void StatisticSession::chooseDayFilter(const QString &entry)
{
    m_scanner.stop();
    m_stepAfterScan.reset();
    // Unlike load, this clears the graphs' counts, while m_summary keeps the last finished scan.
    m_view.clearCounts();
    m_stats = PositionStats{};
    m_selected.reset();
    m_filter = entry;
    m_list = StatsDrawList::build(m_model, m_filter);
}

void StatisticSession::chooseDayFilter(int entryRow)
{
    // QStringList::value gives an empty string for a row outside the list. That entry is not "All
    // Days" and compares against an empty two-character prefix, so only draws whose day prefix is
    // empty pass.
    chooseDayFilter(dayFilterItems().value(entryRow));
}

void StatisticSession::drawsChanged()
{
    chooseDayFilter(m_filter);
}

bool StatisticSession::startScan()
{
    if (scanning() || m_list.size() < PositionScanner::kMinimumDraws)
        return false;
    m_view.enableProgBars(true);
    // The blue scheme is installed only when band colours are off, so the three-colour choice
    // survives a rescan.
    if (!m_bandColours)
        installScheme(kBlueScheme);
    // Because the pending step is reset here, browse must set it after startScan returns, not
    // before.
    m_stepAfterScan.reset();
    m_stats = PositionStats{};
    m_view.clearCounts();
    // Going through setOnlyCurrentDraw updates the view as well as the flag.
    if (m_onlyCurrent)
        setOnlyCurrentDraw(false);
    m_scanner.start(m_filter);
    return true;
}

PositionScanner::Status StatisticSession::stepScan(const QDeadlineTimer &deadline)
{
    if (!scanning())
        return m_scanner.status();
    const PositionScanner::Status status = m_scanner.step(deadline);
    if (status == PositionScanner::Status::Finished)
        finishScan();
    return status;
}

PositionScanner::Status StatisticSession::stepScan(int maxDraws)
{
    if (!scanning())
        return m_scanner.status();
    const PositionScanner::Status status = m_scanner.step(maxDraws);
    if (status == PositionScanner::Status::Finished)
        finishScan();
    return status;
}

void StatisticSession::abandonScan()
{
    m_scanner.stop();
    // m_stats keeps the unscanned value startScan left in it, so nothing half-counted is shown.
    m_stepAfterScan.reset();
}

void StatisticSession::finishScan()
{
    m_stats = m_scanner.result();
    // The scan walked the same draws as the list; its own list of them is the
    // one every line number of its figures refers to.
    m_list = m_stats.draws();
    m_view.showScan(m_stats);
    // Without a 1st-position list there are no High/Low figures: the labels
    // keep what they showed; so does the 6th Low when that list is empty.
    // The grid always shows the new scan.
    PositionSummary summary = PositionSummary::of(m_stats);
    if (m_stats.insufficient()) {
        summary.high = m_summary.high;
        summary.low = m_summary.low;
    } else if (m_stats.rows(PositionStats::kPositions - 1).empty()) {
        summary.low.back() = m_summary.low.back();
    }
    m_summary = summary;
    m_everScanned = true;
    // Selecting size() - 1 picks the last draw. With an empty list this is -1, which selectLine
    // turns into no selection.
    selectLine(m_list.size() - 1);
    if (const std::optional<Step> step = std::exchange(m_stepAfterScan, std::nullopt))
        takeStep(*step);
}

void StatisticSession::activate()
{
    m_view.enableProgBars(false);
    installScheme(kThreeColourScheme);
    m_view.paintBackgrounds(graphColours().BarBackColour);
    m_view.enableProgBars(true);
}

void StatisticSession::tablesShown()
{
    m_view.enablePositionBars(true);
}

void StatisticSession::selectLine(std::optional<int> line)
{
    // A line outside the list becomes no selection: with 5 lines, both 5 and -1 give none.
    if (line && (*line < 0 || *line >= m_list.size()))
        line.reset();
    m_selected = line;
}

QString StatisticSession::selectedLineText() const
{
    return m_selected ? m_list.line(*m_selected) : QString();
}

void StatisticSession::setBandColours(bool ticked)
{
    m_bandColours = ticked;
    installScheme(ticked ? kThreeColourScheme : kBlueScheme);
    // The bands are repainted at once from the current stats with the scheme just installed.
    m_view.paintBands(m_stats, graphColours());
}

void StatisticSession::setOnlyCurrentDraw(bool ticked)
{
    m_onlyCurrent = ticked;
    std::optional<SixNumbers> shown;
    if (m_selected)
        shown = m_list.numbers(*m_selected);
    m_view.showOnlyCurrentDraw(ticked, shown);
}

void StatisticSession::setRemoveMarkers(bool ticked)
{
    // Exactly one of the two marker options is ticked.
    m_removeMarkers = ticked;
}

void StatisticSession::setKeepMarkers(bool ticked)
{
    // One flag serves both options, so ticking Keep clears Remove and unticking it sets Remove.
    m_removeMarkers = !ticked;
}

void StatisticSession::clearMarkers()
{
    m_view.clearMarkers();
}

void StatisticSession::toggleMarker(int position, int number)
{
    m_view.toggleMarker(position, number);
}

void StatisticSession::leaveShownDraw()
{
    // The view is handed the draw being left along with both options; with nothing selected there
    // is nothing to leave.
    if (m_selected)
        m_view.leaveDraw(m_list.numbers(*m_selected), m_onlyCurrent, m_removeMarkers);
}

void StatisticSession::showDraw(int line)
{
    selectLine(line);
    // Callers pass lines from nextDrawLine or previousDrawLine, which stay inside the list, so
    // numbers(line) is in range.
    m_view.enterDraw(m_list.numbers(line), m_onlyCurrent);
    m_detail = drawNumberText(line, m_list.size(), m_list.line(line));
}

StatisticSession::Browse StatisticSession::next()
{
    return browse(Step::Next);
}

StatisticSession::Browse StatisticSession::back()
{
    return browse(Step::Back);
}

StatisticSession::Browse StatisticSession::browse(Step step)
{
    leaveShownDraw();
    // Only a window that has never finished a scan starts one here. If startScan refuses, for
    // example because too few draws are listed, or if a scan is already running, the step is taken
    // at once.
    if (!scanning() && !m_everScanned && startScan()) {
        m_stepAfterScan = step;
        return Browse::ScanStarted;
    }
    return takeStep(step);
}

StatisticSession::Browse StatisticSession::takeStep(Step step)
{
    const std::optional<int> line = step == Step::Next ? nextDrawLine(m_selected, m_list.size())
                                                       : previousDrawLine(m_selected, m_list.size());
    if (!line)
        return Browse::Stayed;
    showDraw(*line);
    return Browse::Moved;
}

bool StatisticSession::pointAtPositionBar(int position, int number)
{
    // startScan reset m_stats, so while a scan runs there are no figures to point at.
    if (m_list.isEmpty() || scanning())
        return false;
    const std::optional<PositionDetail> detail = positionDetail(m_stats, position, number, m_selected);
    if (!detail)
        return false;
    selectLine(detail->line);
    m_detail = detail->text;
    m_pointed = QString::number(number);
    return true;
}

void StatisticSession::pointAtMainBallBar(int number)
{
    m_detail = mainBallHoverText(number, m_stats.mainCount(number), m_list.size());
    m_pointed = QString::number(number);
}

std::optional<QString> StatisticSession::clickMainBallBar(int number)
{
    if (scanning())
        return std::nullopt;
    m_detail = mainBallClickText(number, m_stats.mainCount(number), m_stats.drawsScanned());
    const QString report = numberStatisticReport(m_stats, number, m_list.size());
    m_pointed = QString::number(number);
    // The first listed draw becomes the selection; an empty list leaves none.
    selectLine(m_list.isEmpty() ? std::nullopt : std::optional<int>(0));
    m_view.enableProgBars(true);
    return report;
}

GridColours StatisticSession::gridColours() const
{
    // -1 is never a drawn number, so these six stand for no selected draw.
    const SixNumbers none{-1, -1, -1, -1, -1, -1};
    return gridHighlightColours(m_summary.grid, m_selected ? m_list.numbers(*m_selected) : none);
}

PositionWheelHandOff StatisticSession::wheelHandOff() const
{
    PositionWheelHandOff h;
    h.strongestCounts = strongestPositionCounts(m_stats);
    h.mainBallCounts = mainBallCounts(m_stats);
    // These are ranks 1 to 6 of the 1st and 2nd positions and 1 to 3 of the 3rd. They are read
    // from m_summary, so after a day-filter change the boxes still show the last finished scan,
    // while both count lists come from m_stats.
    const int take[] = {6, 6, 3};
    for (size_t p = 0; p < 3; ++p)
        for (size_t i = 0; i < static_cast<size_t>(take[p]); ++i)
            h.numberBoxes << m_summary.grid[p][i];
    return h;
}

} // namespace nm
