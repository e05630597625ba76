#pragma once

#include "drawdb/DrawModel.h"
#include "drawdb/DrawRecord.h"
#include "drawdb/HeldDraw.h"
#include "frequency/FrequencyScanner.h"
#include "frequency/GraphView.h"
#include "frequency/Ranking.h"

#include <QDeadlineTimer>
#include <QString>

#include <array>
#include <optional>

namespace nm {

class GraphAppearance;

// Everything the main window shows, without the widgets: the draw it stands
// on, whether a draw is being added or edited, the scan's start draw, the
// row editor's draw, the scan with its ranking, and the graph's model. This
// is the one home of the current draw, the start draw and the row editor's
// draw: the window and its panels turn each user action into one of the
// operations below and show what it leaves: the list's highlight, "Draw
// Number" and (while browsing) the entry boxes are drawn from here, and the
// boxes otherwise hold only what the user types. The window passes every
// change of the database's draws on (drawRemoved, drawChanged, drawAppended,
// drawsReloaded), so that the copy of the current draw kept here is always
// the draw as stored and a scan is never continued over draws that changed.
class MainSession {
public:
    enum class EntryMode { Browse, Adding, Editing };

    explicit MainSession(DrawModel &model, GraphAppearance *appearance = nullptr);
    MainSession(const MainSession &) = delete;
    MainSession &operator=(const MainSession &) = delete;

    // -- The current draw --------------------------------------------------
    //
    // The one draw the window stands on: the entry boxes show it (unless
    // they hold what is typed for it), the list of draws has its row
    // selected, and Edit, the row editor and Delete act on it. Every route
    // that moves it is an operation below.

    // Its 1-based number (one past the last while a new draw is typed; 0 in
    // an empty database).
    int currentDraw() const { return m_currentDraw; }
    // Whether it is one of the database's draws (not a new one being typed).
    bool onStoredDraw() const;
    // Its numbers B1..B6 and BB (0 = none) and its day as stored.
    int currentBall(int i) const { return m_balls[static_cast<size_t>(i)]; }
    QString currentDay() const { return m_shown.DrawDay; }
    // The day and date as the entry boxes show them: the day completed to
    // its name ("Sa" shows as "Sat"), the date cut to what the box holds.
    QString dayAsShown() const;
    QString dateAsShown() const;
    // What the entry boxes show of it: the numbers as decimal text (a field
    // that is no number as stored), the day and the date.
    const DrawRecord &shownRecord() const { return m_shown; }
    // What the "Draw Number" box shows: the current draw's number (the new
    // draw's while one is typed), or while a scan runs the number of draws
    // it has read.
    int drawNumber() const;

    // The window becomes the active one. It stays on the draw it shows (draw
    // 1 when it shows none yet), whatever is being typed.
    void activate();
    // Shows draw k of the list: the numbers of the draw shown before lose
    // their marks on the graph, and with "Highlight Current Draw" those of
    // draw k are marked (not while the draw number shown before was 1 or
    // less). Draw k becomes the current draw. Nothing changes when there is
    // no draw k, nor while a new draw is typed or another draw is edited
    // (the draw being edited may be shown again).
    void showDraw(int k);
    // Whether the current draw may move to another one: only while
    // browsing, with no change held in the row editor (not while a new draw
    // is typed, the current one is edited, or the row editor holds changes
    // not saved).
    bool canMove() const { return m_mode == EntryMode::Browse && !m_rowEditorChanged; }
    // The row editor, open on the current draw, holds changes not saved
    // (true) or none (false). A change begins to hold its draw: refused
    // (false, nothing changes) while a scan runs.
    bool setRowEditorChanged(bool changed);
    bool rowEditorChanged() const { return m_rowEditorChanged; }
    // Rewinds to draw 1: every bar and the counts of the numbers 0 to 99 to
    // 0 (higher counts stay), draw 1 shown when there is one and no draw is
    // typed or edited; true when it is.
    bool rewind();

    // -- The scan's start draw -----------------------------------------------
    //
    // The draw "Scan Selected Range" starts at: the start-draw box and the
    // highlighted line of the draw lines show it, the scan reads it. It is
    // held as a draw, so it follows the database's changes as the current
    // draw does. 0: none (the range starts at the first draw).
    int startDraw() const { return m_start.draw(); }
    // A line of the draw lines picked: draw k becomes the start draw and,
    // while browsing, the current draw, shown; false, changing nothing, when
    // there is no draw k.
    bool chooseStartDraw(int k);
    // A number typed in the start-draw box, or a range change accepted: draw
    // k is the start draw (none for 0 or a number past the last).
    void setStartDraw(int k);

    // Moving through the draws, from the current draw. Each says which draw
    // to show, or the message to show instead; an empty step does nothing.
    struct BrowseStep {
        int draw = 0;    // 0: none
        QString message; // empty: no message
        QString title;   // empty: the program's title
    };
    // Draw 1, unless it is the current draw already.
    BrowseStep first() const;
    // Refused with "This is the first record" on draw 1.
    BrowseStep previous() const;
    // Refused with "This is the last record" on the last draw.
    BrowseStep next() const;
    BrowseStep last() const;

    // The database changed under the current draw, the start draw and the
    // row editor's draw. A draw removed before them moves them down one;
    // the removal of the current draw itself makes its neighbour (the draw
    // that followed it, or else the new last one) the current draw. A change
    // of the current draw is taken in every mode (the boxes may hold typing;
    // what is kept here is the draw as stored). Every change of the draws
    // (these and a reading below) also tells the scan: what it counted is no
    // longer the draws by their numbers, so the next Scan starts afresh, and
    // a running one stops.
    void drawRemoved(int k);
    void drawChanged(int k);
    void drawAppended(int k);
    // After a reading of the file (another writer's change taken in): each
    // draw held is the draw holding the same stored record, or that record
    // as the other writer changed it, wherever it now stands. Where the
    // current draw is gone, its neighbour is shown, with a notice that says
    // so (none when the database was closed); a draw being edited that is
    // gone leaves what was typed for it in the boxes as a new draw.
    struct Reload {
        bool sameDraw = true;       // the current draw is the one shown before
        bool changed = false;       // ... and another writer changed it
        bool editingGone = false;   // the draw being edited is gone: its typing is a new draw now
        HeldDraw::Reading editor = HeldDraw::Reading::Same; // the row editor's draw
        QString notice;             // empty when there is nothing to say
    };
    Reload drawsReloaded();

    // -- The row editor --------------------------------------------------------
    //
    // The draw the row editor is open on, held as the current draw is: it
    // is the current draw when it opens and while browsing, and follows its
    // own stored record through every change of the draws. 0: closed.
    int rowEditorDraw() const { return m_editor.draw(); }
    // Opens it on the current draw; false when it may not open (no stored
    // draw shown, a draw typed or edited, a scan running).
    bool openRowEditor();
    // Keeps it on the current draw while browsing (no change held in it).
    void followRowEditor();
    void closeRowEditor();

    // Whether the user may begin to hold a draw (Add, Edit, the row editor
    // opening or taking typing): not while a scan runs, since the scan moves
    // the current draw at every slice. The operations that begin to hold one
    // refuse while it runs. A running scan never moves a draw the user held
    // before it began: followScan() leaves the current draw where it is then.
    bool mayHoldDraw() const { return !scanRunning(); }

    // -- Adding and editing a draw -------------------------------------------

    EntryMode entryMode() const { return m_mode; }
    // Whether a new draw may be begun: not while a scan runs, nor while a
    // stored draw is edited or the row editor holds changes not saved (the
    // current draw would move past the end, away from the draw they are for).
    bool mayBeginAdding() const
    {
        return mayHoldDraw() && m_mode != EntryMode::Editing && !m_rowEditorChanged;
    }
    // "Add" (and "Clear" while adding): a new draw is being typed; it is
    // numbered one past the last draw and has no row in the list yet. False,
    // changing nothing, when mayBeginAdding() says no.
    bool beginAdding();
    // "Edit": the shown draw is being edited. False, changing nothing, when
    // no stored draw is shown or a scan runs.
    bool beginEditing();
    // Saved, or left with "Reset": back to browsing, on the last draw when
    // the new draw was not saved.
    void endEntry();

    // -- The scan ------------------------------------------------------------

    const FrequencyScanner &scanner() const { return m_scanner; }
    const ScanResult &result() const { return m_scanner.result(); }
    // The ranking of the last refresh; empty until a scan has counted something.
    const Ranking &ranking() const { return m_ranking; }
    // Whether a scan runs (it reads draws, or waits for the answer to the
    // range-change question): the one answer the window's buttons and the
    // rules above go by.
    bool scanRunning() const;

    // Whether a scan may start or carry on: only while the current draw may
    // move (the scan moves it), not while a new draw is typed, a draw is
    // edited or the row editor holds changes not saved.
    bool mayStartScan() const { return canMove(); }
    // What a press of "Scan" does with this filter.
    FrequencyScanner::PressAction scanPressAction(const ScanFilter &filter) const
    {
        return m_scanner.pressAction(filter);
    }
    // A new scan from the first draw of the filter's range, every bar at 0
    // and back on its own number. False, changing nothing, when
    // mayStartScan() says no.
    bool startScan(const ScanFilter &filter);
    // Carries on with a stopped scan, every bar back on its own number; false,
    // changing nothing, when mayStartScan() says no.
    bool continueScan();
    // Reads a slice of draws; a range change pauses the scan until
    // answerRangeChange().
    FrequencyScanner::Status stepScan(const QDeadlineTimer &deadline);
    FrequencyScanner::Status stepScan(int maxDraws);
    void stopScan();
    // The answer to the range-change question: yes zeroes the counts, the
    // bars 1 to 99 and their tips, and the range starts at the draw that
    // raised it.
    void answerRangeChange(bool zeroCounts);
    // The counts so far on the bars, the last draw counted shown (unless
    // the user holds the current draw: it then stays), and the number of
    // draws read in the draw number box.
    void followScan();
    // The scan has ended (finished or stopped): the last draw counted is the
    // current draw, every bar back on its own number with its count and its
    // count as its tip, the gaps of the shown draw's numbers on their bars,
    // the ranking and its colour bands, and every bar scaled to the highest
    // count.
    void endScan();
    // Forgets the scan: counts, ranking and the bars.
    void resetScan();
    // Re-ranks from the scan's counts and colours the bars by the ranking.
    void rankNumbers();
    // The bars' backs in the scheme's colour and their bands by the ranking.
    void colourBars();
    // Every bar scaled to the highest count, when more than two numbers are
    // ranked; false when nothing changed.
    bool rescaleBars();

    // -- The graph -----------------------------------------------------------

    const GraphView &view() const { return m_view; }
    // The look the graph shows, in the graphs' colour scheme.
    BarLook look() const;
    // Bars 1 to 99 to 0 (their counts behind stay).
    void zeroBars();
    // Bars 1 to 99 to 0, then the shown draw's numbers counted in.
    void zeroBarsAndCountShownDraw();
    void setAllVisible(bool visible);
    void setLayout(const BarLook::Layout &layout);
    // A bar's own tip; false when it had that tip already.
    bool setBarTip(int bar, const QString &tip);
    // A left click on a bar marks it, or takes its mark away.
    void toggleMark(int bar);
    // The gap of each of the shown draw's numbers on its bar (of the bonus
    // too while the bars stand on their own numbers), once a scan has counted.
    void showGaps();
    // A "Graph Data" option, on the shown draw.
    DisplayOutcome applyDisplayOption(const DisplayChoice &choice);

private:
    bool twoBands() const;
    const GraphColours &scheme() const;
    // Draw k's numbers, day and date become the shown ones and k the current
    // draw; a field that is no number counts as no number and shows as stored.
    void takeDraw(int k);
    // showDraw() without its refusals: the marks move to draw k's numbers.
    void moveTo(int k);
    // After a change of the database: a new draw being typed stays one past
    // the last; otherwise the held draw is the current one, shown again when
    // it is another draw or its record changed; none in an empty database.
    void standOnHeld(bool retake);
    // A draw of a reading's notice ("the draw of 13/01/05 that was shown").
    QString goneNotice(const QString &formerDate) const;

    DrawModel &m_model;
    GraphAppearance *m_appearance;
    int m_currentDraw = 0;
    HeldDraw m_held;  // the current draw while it is a stored one
    HeldDraw m_start; // the scan's start draw
    HeldDraw m_editor; // the row editor's draw
    int m_drawsRead = 0; // while a scan runs: the draws it has read
    std::array<int, 7> m_balls{};
    DrawRecord m_shown;
    EntryMode m_mode = EntryMode::Browse;
    bool m_rowEditorChanged = false;
    FrequencyScanner m_scanner;
    Ranking m_ranking;
    GraphView m_view;
};

} // namespace nm
