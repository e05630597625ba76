/*
 * Ties a draw database to the frequency graph: it tracks the current draw and its seven balls, the
 * entry mode (browsing, adding, editing), held draws that follow database changes, and a frequency
 * scan whose counts feed the GraphView. Navigation goes through moveTo, which clears the previous
 * draw's marks, takes the new draw and may highlight its main numbers. Database notifications
 * first tell the scanner its draws changed, then bring the held draws and the current draw back in
 * line. A scan runs as startScan or continueScan, repeated stepScan with followScan, then endScan,
 * which ranks the numbers, colours the bars and rescales them.
 */
#include "frequency/MainSession.h"

#include "drawdb/DrawEntry.h"
#include "drawdb/DrawListLine.h"
#include "frequency/GraphAppearance.h"
#include "frequency/NumberDetails.h"
#include "shell/BgrColours.h"

#include <algorithm>

namespace nm {

MainSession::MainSession(DrawModel &model, GraphAppearance *appearance)
    : m_model(model), m_appearance(appearance), m_scanner(model)
{
}

bool MainSession::twoBands() const
{
    return m_appearance && m_appearance->twoBands();
}

const GraphColours &MainSession::scheme() const
{
    // Without a GraphAppearance the process-wide scheme is used and twoBands is false.
    return m_appearance ? m_appearance->scheme() : graphColours();
}

// ---------------------------------------------------------------------------
// The current draw

void MainSession::takeDraw(int k)
{
    // m_balls holds the six main numbers then the bonus at index 6 and never a negative value,
    // which moveTo and showGaps rely on when indexing bars.
    const DrawRecord draw = m_model.draw(k);
    const DrawModel::Numbers numbers = m_model.numbers(k);
    // A field that is not a number counts as no number and shows as stored.
    DrawRecord shown;
    for (int i = 0; i < 6; ++i) {
        const int n = numbers.main[static_cast<size_t>(i)];
        m_balls[static_cast<size_t>(i)] = std::max(0, n);
        // A parsed number is shown as QString::number writes it, not as stored.
        shown.ball(i) = n < 0 ? draw.ball(i) : QString::number(n);
    }
    m_balls[6] = std::max(0, numbers.bonus);
    shown.BB = numbers.bonus < 0 ? draw.BB : QString::number(numbers.bonus);
    shown.DrawDay = draw.DrawDay;
    shown.DrawDate = draw.DrawDate;
    m_shown = shown;
    m_currentDraw = k;
    // m_held follows draw k through later database changes; standOnHeld reads it back.
    m_held.hold(m_model, k);
}

QString MainSession::dayAsShown() const
{
    return CompleteWeekday(m_shown.DrawDay);
}

QString MainSession::dateAsShown() const
{
    // Only the first kDrawDateLength characters of the stored date are shown.
    return m_shown.DrawDate.left(kDrawDateLength);
}

bool MainSession::onStoredDraw() const
{
    // While adding, m_currentDraw is count + 1, so an unsaved draw never counts as stored; 0 means
    // no draw.
    return m_mode != EntryMode::Adding && m_currentDraw >= 1 && m_currentDraw <= m_model.count();
}

bool MainSession::scanRunning() const
{
    const FrequencyScanner::Status status = m_scanner.status();
    // A scan paused on a range change still counts as running.
    return status == FrequencyScanner::Status::Running || status == FrequencyScanner::Status::RangeChange;
}

int MainSession::drawNumber() const
{
    // While a scan is under way the box counts the draws it has read.
    return scanRunning() ? m_drawsRead : m_currentDraw;
}

void MainSession::activate()
{
    // A new draw being typed is left alone; otherwise the session lands on draw 1 when the current
    // draw is not a stored one.
    if (m_mode == EntryMode::Adding)
        return;
    if (!onStoredDraw() && m_model.count() > 0)
        takeDraw(1);
}

void MainSession::showDraw(int k)
{
    // A new draw being typed stays the current draw until it is saved or
    // left, and so does a draw being edited.
    if (k < 1 || k > m_model.count() || (!canMove() && k != m_currentDraw) || m_mode == EntryMode::Adding)
        return;
    moveTo(k);
}

void MainSession::moveTo(int k)
{
    // The marks of the draw shown before go.
    m_view.clearBorders();
    // Back colours of all bars go to white, including those colourBars set from the scheme.
    m_view.setBackColours(0, GraphView::kBars - 1, kBgrWhite);
    // m_balls still holds the previous draw here, so its first ball's label goes back to black
    // before takeDraw overwrites it.
    const int first = m_balls[0];
    if (first >= 0 && first < GraphView::kBars)
        m_view.bar(first).labelColour = kBgrBlack;

    // Read before the move: while scanning this is the draws read, so nothing is marked until more
    // than one draw has been read.
    const bool marked = drawNumber() > 1;
    takeDraw(k);
    if (m_appearance && m_appearance->highlightCurrentDraw() && marked) {
        for (int i = 0; i < 6; ++i) {
            const int n = m_balls[static_cast<size_t>(i)];
            // Balls are never negative, so only the upper bound is checked; the bonus at index 6
            // is not marked.
            if (n < GraphView::kBars) {
                m_view.bar(n).border = 1;
                m_view.bar(n).backColour = kBgrLightGrey; // the highlight of the current draw
            }
        }
    }
}

bool MainSession::rewind()
{
    // Bar values and BallCounts 0..99 are zeroed even when the move is refused.
    m_view.zeroBars();
    // A draw being typed or edited stays the current draw.
    if (m_model.count() == 0 || !canMove())
        return false;
    takeDraw(1);
    return true;
}

bool MainSession::chooseStartDraw(int k)
{
    if (k < 1 || k > m_model.count())
        return false;
    // The start draw is held even when a typed or edited draw keeps the view from moving.
    m_start.hold(m_model, k);
    // A draw being typed or edited stays the current draw.
    if (canMove())
        takeDraw(k);
    return true;
}

void MainSession::setStartDraw(int k)
{
    m_start.hold(m_model, k);
}

MainSession::BrowseStep MainSession::first() const
{
    // A step of draw 0 with empty texts means no move: already on draw 1, or no draws at all.
    if (m_model.count() > 0 && m_currentDraw != 1)
        return {1, {}, {}};
    return {};
}

MainSession::BrowseStep MainSession::previous() const
{
    if (m_currentDraw == 1)
        return {0, QStringLiteral("This is the first record"), {}};
    if (m_currentDraw > 1 && m_currentDraw <= m_model.count())
        return {m_currentDraw - 1, {}, {}};
    return {};
}

MainSession::BrowseStep MainSession::next() const
{
    // While adding, m_currentDraw is count + 1, so next always answers with the last-record
    // message.
    if (m_currentDraw + 1 > m_model.count())
        return {0, QStringLiteral("This is the last record"), QStringLiteral("End of File")};
    return {m_currentDraw + 1, {}, {}};
}

MainSession::BrowseStep MainSession::last() const
{
    if (m_model.count() == 0)
        return {};
    return {m_model.count(), {}, {}};
}

void MainSession::drawRemoved(int k)
{
    m_scanner.drawsChanged();
    m_start.removed(m_model, k);
    // Whether the removed draw was current is read before the held draws shift; standOnHeld then
    // retakes the held draw even if its number is unchanged.
    const bool own = m_currentDraw == k;
    if (own && m_mode == EntryMode::Editing)
        m_mode = EntryMode::Browse; // the draw being edited is gone
    m_editor.removed(m_model, k);
    m_held.removed(m_model, k);
    standOnHeld(own);
}

void MainSession::drawChanged(int k)
{
    m_scanner.drawsChanged();
    // A change to the current draw retakes it so the boxes and marks show the stored draw again.
    standOnHeld(k == m_currentDraw);
}

void MainSession::drawAppended(int)
{
    m_scanner.drawsChanged();
    // An appended draw moves no held position; in Adding mode standOnHeld moves m_currentDraw past
    // the new last draw.
    standOnHeld(false);
}

QString MainSession::goneNotice(const QString &formerDate) const
{
    // Called after standOnHeld, so m_currentDraw and m_shown already describe the draw that
    // replaced the gone one.
    return m_currentDraw == 0
        ? QStringLiteral("The draw of %1 that was shown is no longer in the database, which now holds no draws.")
              .arg(formerDate)
        : QStringLiteral("The draw of %1 that was shown is no longer in the database. Draw %2, of %3, is shown "
                         "now.")
              .arg(formerDate)
              .arg(m_currentDraw)
              .arg(m_shown.DrawDate);
}

MainSession::Reload MainSession::drawsReloaded()
{
    m_scanner.drawsChanged();
    m_start.reloaded(m_model);
    Reload outcome;
    outcome.editor = m_editor.reloaded(m_model);
    // An editor whose draw is gone or cannot be told apart lets it go; either way the reading is
    // reported in outcome.editor.
    if (outcome.editor == HeldDraw::Reading::Gone || outcome.editor == HeldDraw::Reading::Unknown)
        m_editor.release();
    // With a new draw being typed or no current draw there is nothing to report; a session with no
    // draw lands on draw 1 if draws now exist.
    if (m_mode == EntryMode::Adding || m_currentDraw == 0) {
        standOnHeld(false);
        if (m_mode != EntryMode::Adding && m_model.count() > 0)
            moveTo(1);
        return outcome;
    }
    // The former date must be read before standOnHeld replaces m_shown.
    const QString formerDate = m_shown.DrawDate;
    const HeldDraw::Reading reading = m_held.reloaded(m_model);
    const bool unknown = reading == HeldDraw::Reading::Unknown;
    outcome.sameDraw = reading != HeldDraw::Reading::Gone && !unknown;
    outcome.changed = reading == HeldDraw::Reading::Changed;
    if (!outcome.sameDraw && m_mode == EntryMode::Editing) {
        // What was typed for a draw that is gone stays, as a new draw.
        outcome.editingGone = true;
        m_mode = EntryMode::Adding;
    }
    // In Adding mode, including an edit just turned into a new draw, this only sets m_currentDraw
    // to count + 1; otherwise the held draw is retaken even if its number is unchanged.
    standOnHeld(true);
    // A database closed has nothing to show: there is nothing to say.
    if (outcome.sameDraw || !m_model.isOpen())
        return outcome;
    if (unknown) {
        // Not to be told gone: another writer changed too much around it.
        const QString which = outcome.editingGone ? QStringLiteral("being edited") : QStringLiteral("shown");
        outcome.notice = QStringLiteral("The draw of %1 that was %2 could not be told apart in the database as %3 "
                                        "changed it, which changed too many draws around it.")
                             .arg(formerDate, which, m_model.otherWriter());
        outcome.notice += outcome.editingGone
            ? QStringLiteral(" What was typed for it stays in the boxes as a new draw: Save adds it, Reset lets it "
                             "go.")
            : (m_currentDraw == 0 ? QStringLiteral(" The database now holds no draws.")
                                  : QStringLiteral(" Draw %1, of %2, is shown now.")
                                        .arg(m_currentDraw)
                                        .arg(m_shown.DrawDate));
        return outcome;
    }
    // Gone while only browsing: the notice names the draw now shown, or says the database is
    // empty.
    outcome.notice = outcome.editingGone
        ? QStringLiteral("The draw of %1 that was being edited is no longer in the database: %2 removed it. What "
                         "was typed for it stays in the boxes as a new draw: Save adds it, Reset lets it go.")
              .arg(formerDate, m_model.otherWriter())
        : goneNotice(formerDate);
    return outcome;
}

bool MainSession::openRowEditor()
{
    // Success is read back from whether the editor now holds a draw.
    if (!canMove() || !onStoredDraw() || !mayHoldDraw())
        return false;
    m_editor.hold(m_model, m_currentDraw);
    return m_editor.draw() > 0;
}

void MainSession::followRowEditor()
{
    // Only an editor already holding a draw follows the current draw.
    if (m_editor.draw() > 0 && canMove() && onStoredDraw())
        m_editor.hold(m_model, m_currentDraw);
}

bool MainSession::setRowEditorChanged(bool changed)
{
    // Clearing the flag always succeeds; setting it needs mayHoldDraw.
    if (changed && !mayHoldDraw())
        return false;
    m_rowEditorChanged = changed;
    return true;
}

void MainSession::closeRowEditor()
{
    m_editor.release();
    m_rowEditorChanged = false;
}

void MainSession::standOnHeld(bool retake)
{
    if (m_mode == EntryMode::Adding) {
        // A draw being typed sits one past the last stored draw, whatever is held.
        m_currentDraw = m_model.count() + 1;
        return;
    }
    const int k = m_held.draw();
    if (k == 0) {
        // No draw left to stand on: nothing is being edited either.
        m_mode = EntryMode::Browse;
        m_currentDraw = 0;
        m_balls = {};
        m_shown = DrawRecord();
        return;
    }
    // Without retake a draw already current is not re-read, so its boxes and marks stay as they
    // are.
    if (retake || k != m_currentDraw)
        moveTo(k);
}

// ---------------------------------------------------------------------------
// Adding and editing a draw

bool MainSession::beginAdding()
{
    if (!mayBeginAdding())
        return false;
    m_mode = EntryMode::Adding;
    // count + 1 is what onStoredDraw and next() treat as no stored draw.
    m_currentDraw = m_model.count() + 1;
    return true;
}

bool MainSession::beginEditing()
{
    if (!mayHoldDraw() || !onStoredDraw())
        return false;
    m_mode = EntryMode::Editing;
    return true;
}

void MainSession::endEntry()
{
    m_mode = EntryMode::Browse;
    // A new draw left unsaved leaves the last draw current (a saved one is
    // the last draw); in an empty database there is none.
    if (!onStoredDraw())
        m_held.release();
    standOnHeld(false);
    if (!onStoredDraw() && m_model.count() > 0)
        takeDraw(m_model.count());
}

// ---------------------------------------------------------------------------
// The scan

bool MainSession::startScan(const ScanFilter &filter)
{
    if (!mayStartScan())
        return false;
    m_scanner.start(filter);
    // Draws read is the scanner's next draw less one, kept at 0 or more.
    m_drawsRead = std::max(m_scanner.nextDraw() - 1, 0);
    // The bars are cleared before the fresh result is shown; continueScan does not zero them
    // first.
    m_view.zeroBars();
    m_view.showCounts(result());
    return true;
}

bool MainSession::continueScan()
{
    if (!mayStartScan())
        return false;
    m_scanner.proceed();
    m_drawsRead = std::max(m_scanner.nextDraw() - 1, 0);
    m_view.showCounts(result());
    return true;
}

FrequencyScanner::Status MainSession::stepScan(const QDeadlineTimer &deadline)
{
    // Both stepScan overloads only advance the scanner; followScan brings the result onto the
    // graph.
    return m_scanner.step(deadline);
}

FrequencyScanner::Status MainSession::stepScan(int maxDraws)
{
    return m_scanner.step(maxDraws);
}

void MainSession::stopScan()
{
    m_scanner.stop();
}

void MainSession::answerRangeChange(bool zeroCounts)
{
    m_scanner.resume(zeroCounts);
    if (!zeroCounts)
        return;
    // Every bar's tip is 0 until the scan ends.
    m_view.clearTips();
    m_view.setTipFigures({});
    // This zeroes only the shown values of bars 1 to 99; BallCounts and bar 0 keep theirs.
    zeroBars();
}

void MainSession::followScan()
{
    const ScanResult &r = result();
    // takeCounts sets all 100 bars and BallCounts 0..99 from the result and grows the scale to
    // fit.
    m_view.takeCounts(r);
    // The draw last counted is the current draw, shown in the boxes and
    // selected in the list as the scan goes; a draw the user holds stays.
    if (r.lastDraw > 0 && r.lastDraw <= m_model.count() && canMove())
        takeDraw(r.lastDraw);
    m_drawsRead = std::max(m_scanner.nextDraw() - 1, 0);
}

void MainSession::endScan()
{
    const ScanResult &r = result();
    followScan();
    // showCounts puts every bar back on its own number and visible, which showGaps needs before it
    // may label the bonus.
    m_view.showCounts(r);
    showGaps();
    // Each bar's tip is its count at the end of this scan, made when shown.
    m_view.clearTips();
    // The tips are the first 100 counts copied now, so they stay as this scan left them.
    m_view.setTipFigures(std::vector<int>(r.counts.begin(), r.counts.begin() + GraphView::kBars));
    // Ranking must come before rescaling because the new scale is the ranking's scaleMaximum.
    rankNumbers();
    rescaleBars();
}

void MainSession::resetScan()
{
    m_scanner.reset();
    m_ranking = Ranking();
    m_view.resetBars();
}

void MainSession::rankNumbers()
{
    m_ranking = Ranking(result());
    colourBars();
}

void MainSession::colourBars()
{
    // Bar 0 keeps its back colour; bars 1 to 99 take the scheme's, then their bands from the
    // ranking.
    m_view.setBackColours(1, GraphView::kBars - 1, scheme().BarBackColour);
    m_view.applyBands(rankBands(m_ranking, twoBands()));
}

bool MainSession::rescaleBars()
{
    // Every bar, bar 0 included, gets the same maximum; without one from the ranking the scale
    // stays.
    const std::optional<int> top = m_ranking.scaleMaximum();
    if (!top)
        return false;
    m_view.setAllMaxima(static_cast<float>(*top));
    return true;
}

// ---------------------------------------------------------------------------
// The graph

BarLook MainSession::look() const
{
    return m_view.look(scheme());
}

void MainSession::zeroBars()
{
    // Unlike GraphView::zeroBars this leaves bar 0 and every BallCounts entry alone.
    for (int i = 1; i < GraphView::kBars; ++i)
        m_view.bar(i).count = 0;
}

void MainSession::zeroBarsAndCountShownDraw()
{
    for (int n = 1; n < GraphView::kBars; ++n)
        m_view.setValue(n, 0.0f);
    // Each ball of the shown draw, bonus included, goes through addNumber, which adds to its
    // BallCounts, shows that running count and may grow the scale; a ball repeated in the draw is
    // counted twice.
    for (int n : m_balls)
        if (n > 0 && n < GraphView::kBars)
            m_view.addNumber(n);
}

void MainSession::setAllVisible(bool visible)
{
    m_view.setAllVisible(visible);
}

void MainSession::setLayout(const BarLook::Layout &layout)
{
    m_view.setLayout(layout);
}

bool MainSession::setBarTip(int bar, const QString &tip)
{
    // Returns whether the tip changed.
    if (m_view.bar(bar).tip == tip)
        return false;
    m_view.bar(bar).tip = tip;
    return true;
}

void MainSession::toggleMark(int bar)
{
    GraphBar &b = m_view.bar(bar);
    // Any border value other than 1 becomes 1.
    b.border = b.border == 1 ? 0 : 1;
}

void MainSession::showGaps()
{
    const ScanResult &r = result();
    // With nothing counted there is no gap to show and the labels stay.
    if (r.drawsCounted <= 0)
        return;
    // A number never drawn keeps its label; its count above the bar is 0 already.
    for (int k = 0; k < 6; ++k) {
        const int n = m_balls[static_cast<size_t>(k)];
        // Ball 0, which stands for a non-number, and balls past 99 have no bar to label.
        if (n <= 0 || n >= GraphView::kBars)
            continue;
        if (const QString gap = gapLabelText(n, r); !gap.isEmpty())
            m_view.bar(n).gapText = gap;
    }
    const int bonus = m_balls[6];
    // The bonus gap goes on bar bonus only while each bar stands on its own number, since
    // otherwise that bar shows another number.
    if (bonus > 0 && bonus < GraphView::kBars && m_view.inNumberOrder()) {
        if (const QString gap = bonusGapLabelText(bonus, r); !gap.isEmpty())
            m_view.bar(bonus).gapText = gap;
    }
}

DisplayOutcome MainSession::applyDisplayOption(const DisplayChoice &choice)
{
    DisplayContext context;
    context.result = &result();
    context.ranking = &m_ranking;
    context.twoBands = twoBands();
    context.model = &m_model;
    // This may be count + 1 while adding; showPastDraws cuts it to the last draw.
    context.shownDraw = m_currentDraw;
    const DisplayOutcome outcome = nm::applyDisplayOption(m_view, choice, context);
    // A successful refresh also drops the current draw's marks; a refused one leaves them.
    if (outcome.message.isEmpty() && choice.option == DisplayOption::RefreshGraph)
        m_view.clearBorders();
    return outcome;
}

} // namespace nm
