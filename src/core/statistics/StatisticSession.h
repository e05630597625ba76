#pragma once

#include "drawdb/DrawModel.h"
#include "frequency/GraphColours.h"
#include "statistics/PositionDetails.h"
#include "statistics/PositionScanner.h"
#include "statistics/PositionStats.h"
#include "statistics/StatsDrawList.h"
#include "statistics/StatsGraphView.h"

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace nm {

class GraphAppearance;

// What the High/Low labels and the number grid show: the figures of the
// last scan that reached its end. A change of day filter leaves them.
struct PositionSummary {
    static constexpr int kPositions = PositionStats::kPositions;
    std::array<QString, kPositions> high; // "" when the position had no rows
    std::array<QString, kPositions> low;
    std::array<std::array<QString, PositionStats::kGridCells>, kPositions> grid;

    PositionSummary(); // as the window is designed: "0" and "00"
    static PositionSummary of(const PositionStats &stats);
    bool operator==(const PositionSummary &) const = default;
};

// What the "Perm" button hands the wheel window from the last scan: numbers
// with their counts, and the grid's captions.
struct PositionWheelHandOff {
    static constexpr int kFewestNumbers = 18;
    QList<RankedNumber> strongestCounts; // each number's count in its strongest position, least first
    QList<RankedNumber> mainBallCounts;  // every drawn number's main-ball count, least first
    QStringList numberBoxes;             // the grid's six 1st, six 2nd and three 3rd numbers, as shown
    // Too few numbers for the wheel to choose from: the user is warned.
    bool tooFewNumbers() const { return strongestCounts.size() < kFewestNumbers; }
};

inline const QString kTooFewForWheelMessage = QStringLiteral(
    "The perm wizard may not function correctly with this amount of numbers, You need at least 18 diffrent "
    "numbers, Numerast will still open the perm wizard but you will have to choose your own numbers.");

// Everything the statistics window shows, without the widgets: the draw list
// and its day filter, the scan and its figures, the seven graphs, the
// selected draw, the detail pane and the number last pointed at, and the
// options of the "Graph" panel. The window calls the operations below from
// its handlers and shows what they leave.
class StatisticSession {
public:
    // The colour schemes it installs go through the appearance the graphs
    // share; without one (a session on its own) into the process-wide scheme.
    explicit StatisticSession(const DrawModel &model, GraphAppearance *appearance = nullptr);
    StatisticSession(const StatisticSession &) = delete;
    StatisticSession &operator=(const StatisticSession &) = delete;

    // The window opens: every draw is listed, nothing is scanned.
    void load();
    // A day-filter entry was chosen: every bar back to 0, the draws of that
    // day listed, no draw selected. The figures of the previous scan are no
    // longer those of the listed draws and are dropped, except for the
    // High/Low labels and the grid, which keep showing the last scan.
    void chooseDayFilter(const QString &entry);
    // The same for an entry given by its row in dayFilterItems() (a row
    // outside the list reads as an empty entry).
    void chooseDayFilter(int entryRow);
    // The draws changed (one removed, changed or added, or all read again):
    // the same as choosing the day filter again. A running scan stops, for
    // it would count some draws as they were and others as they are; the
    // next scan starts afresh, as every scan does.
    void drawsChanged();
    const QString &dayFilter() const { return m_filter; }
    const StatsDrawList &drawList() const { return m_list; }

    // The scan. start returns false, changing nothing, when fewer than two
    // draws are listed. step reads a slice of draws; at the end the figures,
    // graphs, summary and the selection of the last draw are in place.
    bool startScan();
    PositionScanner::Status stepScan(const QDeadlineTimer &deadline);
    PositionScanner::Status stepScan(int maxDraws);
    bool scanning() const { return m_scanner.running(); }
    // The window is closing: the scan stops where it is.
    void abandonScan();
    QString scanError() const { return m_scanner.errorText(); }

    const PositionStats &stats() const { return m_stats; }
    const PositionSummary &summary() const { return m_summary; }
    const StatsGraphView &view() const { return m_view; }
    // The Form_Activate repaint: the three-colour scheme, white bar
    // backgrounds, bars 1 to 98 answer the pointer.
    void activate();
    // The text tables were (re)built: bars 1 to 99 of the position graphs answer the pointer.
    void tablesShown();

    // The selected draw line.
    std::optional<int> selectedLine() const { return m_selected; }
    void selectLine(std::optional<int> line);
    // The text of the selected draw line ("" when none): the "Last apperance" box.
    QString selectedLineText() const;

    // The detail pane and the number last pointed at or clicked.
    const QString &detailText() const { return m_detail; }
    const QString &pointedNumber() const { return m_pointed; }

    // "Graph" panel options.
    bool bandColours() const { return m_bandColours; }
    void setBandColours(bool ticked);          // "Shown Hot Warm Cold"
    bool onlyCurrentDraw() const { return m_onlyCurrent; }
    void setOnlyCurrentDraw(bool ticked);      // "Show only current draw results"
    bool removeMarkers() const { return m_removeMarkers; }
    void setRemoveMarkers(bool ticked);        // "Remove markers from graph when new draw is shown"
    bool keepMarkers() const { return !m_removeMarkers; }
    void setKeepMarkers(bool ticked);          // "Keep all markers on the graph"
    void clearMarkers();                       // "Clear all markers"
    void toggleMarker(int position, int number);

    // "Next >" and "< Back". Before the window's first scan a press starts
    // the scan; the step is taken when the scan reaches its end (from the
    // last draw, which the scan selects). After a day-filter change the
    // press moves through the new list without scanning it.
    enum class Browse {
        Moved,       // another draw is shown
        Stayed,      // no draw beyond the end, or none selected for "< Back"
        ScanStarted, // nothing was scanned yet: the scan runs first, then the step
    };
    Browse next();
    Browse back();

    // The pointer rests on a position bar: the details of that number, or
    // false when there are none to show (no draws, no scan, a scan running,
    // a number without a count there).
    bool pointAtPositionBar(int position, int number);
    // The pointer rests on a main-ball bar.
    void pointAtMainBallBar(int number);
    // A main-ball bar was clicked: the number's report for the report window;
    // nothing at all while a scan runs.
    std::optional<QString> clickMainBallBar(int number);

    // The grid's colours while the pointer shows the selected draw.
    GridColours gridColours() const;

    // The wheel window's input from the last scan and the grid as shown.
    PositionWheelHandOff wheelHandOff() const;

private:
    void installScheme(const GraphColours &scheme);
    void finishScan();
    void leaveShownDraw();
    void showDraw(int line);
    enum class Step { Next, Back };
    Browse browse(Step step);
    Browse takeStep(Step step);

    const DrawModel &m_model;
    GraphAppearance *m_appearance;
    PositionScanner m_scanner;
    QString m_filter = QStringLiteral("All Days");
    StatsDrawList m_list;
    PositionStats m_stats;
    PositionSummary m_summary;
    StatsGraphView m_view;
    std::optional<int> m_selected;
    bool m_everScanned = false;            // a scan of this window has reached its end
    std::optional<Step> m_stepAfterScan;   // the press that started the running scan
    QString m_detail;
    QString m_pointed = QStringLiteral("00");
    bool m_bandColours = false;
    bool m_onlyCurrent = false;
    bool m_removeMarkers = true;
};

} // namespace nm
