#pragma once

#include "drawdb/DrawModel.h"
#include "frequency/ScanResult.h"

#include <QDeadlineTimer>
#include <QString>

namespace nm {

// The questions a press of "Scan" may ask.
inline const QString kNewScanTitle = QStringLiteral("Last Record");
inline const QString kNewScanText = QStringLiteral("This will start a new scan, continue.");
inline const QString kRangeChangeTitle = QStringLiteral("Draw rules have changed");
inline const QString kRangeChangeText = QStringLiteral(
    "Numerast has detected a range change in the draw results, this will effect the results, do you wish to zero "
    "the current statistics at this point to correct the results");

// The main scan: counts how often each number was drawn, one slice of draws
// at a time, over a cursor of its own, so nothing else that moves through the
// draws disturbs it. A window drives it from a timer:
//
//     scanner.start(filter);
//     while (scanner.step(deadline) == Status::Running) { ...repaint... }
//
// When a later draw holds a number above the highest one of the first 198
// draws, step() pauses with Status::RangeChange; the caller asks the user and
// calls resume(). The question comes at most once per program run (the
// process-wide PromptOnRangeChange goes False once it has been asked).
class FrequencyScanner {
public:
    enum class Status {
        Idle,        // nothing counted since the last start()/reset()
        Running,     // more draws to read
        RangeChange, // paused at rangeChangeDraw(): ask, then resume()
        Stopped,     // stopped by the user; proceed() continues
        Finished,    // every draw of the range has been read
        Failed,      // a draw could not be counted; errorText() says which
    };
    // What a press of "Scan" should do with this filter.
    enum class PressAction {
        StartNew,   // begin a new scan (counts start from zero)
        Continue,   // carry on with the stopped scan
        AskNewScan, // the scan is complete: ask before starting a new one
    };

    // The draws whose highest main number the range-change check learns.
    static constexpr int kLearnedDraws = 198;

    explicit FrequencyScanner(const DrawModel &model);
    FrequencyScanner(const FrequencyScanner &) = delete;
    FrequencyScanner &operator=(const FrequencyScanner &) = delete;

    PressAction pressAction(const ScanFilter &filter) const;

    // Begins a new scan from the first draw of the filter's range.
    void start(const ScanFilter &filter);
    // Continues a stopped scan where it stopped, adding to its counts; a
    // scan the draws changed under is not continued.
    void proceed();
    // Reads up to maxDraws draws, or until the deadline passes.
    Status step(int maxDraws);
    Status step(const QDeadlineTimer &deadline);
    // Answers the range-change question: true zeroes the counts and makes the
    // range start at the draw that raised it, which is then counted.
    void resume(bool zeroCounts);
    void stop();
    // Forgets the scan (a new database was opened, the graph was reset).
    void reset();
    // The draws changed (one removed, changed or added, or all read again):
    // what was counted no longer matches the draws by their numbers, so the
    // scan is not continued. A running scan stops where it is; the next
    // press starts afresh. Its counts so far stay to be shown.
    void drawsChanged();

    Status status() const { return m_status; }
    // The filter in force; after a range change with zeroing it names the new range start.
    const ScanFilter &filter() const { return m_filter; }
    const ScanResult &result() const { return m_result; }
    // The next draw the scan will read.
    int nextDraw() const { return m_next; }
    // The draw that raised the range-change question.
    int rangeChangeDraw() const { return m_status == Status::RangeChange ? m_next : 0; }
    // The highest main number of the first 198 draws.
    int learnedMaximum() const { return m_learnedMax; }
    QString errorText() const { return m_error; }

private:
    bool endReached() const;
    bool dayPasses(int k) const;
    bool readOne();                         // false when the scan paused or failed on this draw
    void countDraw(int k, const std::array<int, 6> &main, int bonus);
    void updateLastDate();

    const DrawModel &m_model;
    Status m_status = Status::Idle;
    ScanFilter m_filter;
    ScanResult m_result;
    int m_next = 1;
    int m_learnedMax = 0;
    bool m_allDays = true;
    bool m_drawsAsCounted = true; // the draws are those the scan counted: it may go on
    int m_weekday = kNoWeekday; // the filter's weekday, compared with each draw's as the model decoded it
    QString m_error;
};

} // namespace nm
