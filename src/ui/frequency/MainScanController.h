#pragma once

#include "frequency/MainSession.h"
#include "ui/widgets/SliceDriver.h"
#include "ui/widgets/WidgetsMade.h"

#include <QObject>

namespace nm {

class ClickLabel;
class CombinationCheckerPanel;
class GraphAppearance;
class GraphLayoutPanel;
class GraphOptionsPanel;
class ScanWindow;
class ResultsPanel;
class ScanFilterPanel;

// The main window's scan and everything that shows its result: the Scan
// button, the ranking and colour bands on the bars, and the panels of the
// scan filter, graph options, graph layout, results and combination checker.
// The scan runs in slices from a slice driver and repaints once per slice;
// the counts live in the scan's result, never in the bars. Whether the scan
// runs is the session's alone: the driver is started and stopped from it
// (followSession), and the button's caption shows it.
class MainScanController final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainScanController)
public:
    // Made before the window's widgets (so it goes before them); attach()
    // then builds the Scan button and the panels on the window's pages, those
    // of the hidden pages once the graph has made its widgets when `made`
    // says they wait for the first paint.
    explicit MainScanController(ScanWindow *window);
    void attach(WidgetsMade made);
    bool attached() const { return CmdScan != nullptr; }

    ScanWindow *window() const { return m_window; }
    MainSession &session() const { return m_session; }
    const ScanResult &result() const { return m_session.result(); }
    const FrequencyScanner &scanner() const { return m_session.scanner(); }
    // The ranking of the last refresh (List3 / LstMainWindowSorted); empty
    // until a scan has counted something.
    const Ranking &ranking() const { return m_session.ranking(); }
    // True while the scan runs ("Stop" on the button), as the session says.
    bool scanning() const { return m_session.scanRunning(); }
    // The walk follows the session's scan: it starts when the scan runs and
    // no walk does; a walk ends when the scan has stopped (the Stop button,
    // the draws changed under it: with its end sequence; the next press
    // starts afresh after a change), or was forgotten (without one). The
    // button's caption shows the session's state.
    void followSession();
    // Ends a running walk at its next slice, as moving to another draw does.
    void stopAtNextSlice();
    // At most this many draws a slice (0, the default: as many as the
    // slice's time allows), so that a test sees a short scan in many slices.
    void setDrawsPerSlice(int draws) { m_drawsPerSlice = draws; }
    // The graphs' look, shared through the window's registry.
    GraphAppearance &appearance() const;

    // The panels of the hidden lower pages (scan filter, graph options and
    // combination checker) are made with the rest, or, when the window makes
    // its widgets after its first paint, once the graph has made its own:
    // null until then. Whoever needs one earlier calls ensureHiddenPages()
    // first, which makes them now when they are still to be made.
    ScanFilterPanel *scanFilter() const { return m_filter; }
    GraphOptionsPanel *graphOptions() const { return m_options; }
    GraphLayoutPanel *graphLayout() const { return m_layout; }
    ResultsPanel *results() const { return m_results; }
    CombinationCheckerPanel *checker() const { return m_checker; }
    void ensureHiddenPages();

    // The button: starts, continues or stops the scan.
    void CmdScan_Click();
    // Bars 1 to 99 and their count labels to 0 (the counts are not touched).
    void ZeroItMainWindow();
    // Forgets the scan: counts, ranking and the bars (the window's draws read
    // again, the range boxes or the Reset button). A walk running ends, and
    // the buttons it greyed follow the window's mode again.
    void resetScan();
    // Re-ranks from the scan's counts, writes the seven most and least common
    // numbers and colours the bars.
    void MostCommonMainWindow();
    void DoBarColors();
    void MakeTheGraphVisible();
    // Shows the view on the graph: values, labels, visibility and bands.
    void showView();
    // Every bar scaled to the highest count, when more than two numbers are ranked.
    void rescaleBars();
    // The "Draw Statistics" box.
    void StandardDeviation();
    // The window became the active one: graph menu marks, layout and colours.
    void windowActivated();

    ClickLabel *CmdScan = nullptr;

Q_SIGNALS:
    // The walk has ended: finished, stopped or failed.
    void scanEnded();

private:
    void startWalk();
    // "Stop" while the session's scan runs, "Scan" otherwise.
    void showScanState();
    SliceDriver::Step scanSlice(const QDeadlineTimer &deadline);
    void walkEnded(SliceDriver::End end);
    // The graph, the draw reached and the filter's count after a slice.
    void showProgress();
    QString sevenText() const;
    void askRangeChange();
    void endSequence();
    void failWalk();
    void connectAppearance();

    ScanWindow *m_window;
    MainSession &m_session; // the window's: the scan, its ranking and the graph's model
    SliceDriver m_driver;
    bool m_stopAtNextSlice = false;
    int m_drawsPerSlice = 0;
    ScanFilterPanel *m_filter = nullptr;
    GraphOptionsPanel *m_options = nullptr;
    GraphLayoutPanel *m_layout = nullptr;
    ResultsPanel *m_results = nullptr;
    CombinationCheckerPanel *m_checker = nullptr;
};

} // namespace nm
