#pragma once

#include "frequency/ScanResult.h"
#include "shell/Report.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nm {

// The two views of the results box, in the order of the view list.
enum class ResultsView { ByFrequency, DueToAppear };
QStringList resultsViewItems(); // "List by frequencys", "View numbers due to appear!"
QString resultsViewText(ResultsView view);
std::optional<ResultsView> resultsViewFromText(const QString &text);

// The results box before any report: "All fields Are Empty" and a line break.
inline const QString kResultsBoxEmpty = QStringLiteral("All fields Are Empty\r\n");

// A number due to appear: its average gap in draws between appearances.
struct DueItem {
    int number = 0;
    double gap = 0;
};
// Every counted number 1 to 99, the smallest gap (most common) first; equal
// gaps (to two decimals) in number order.
std::vector<DueItem> dueList(const ScanResult &result);
// "Ball  05 is next due to appear in about 7.1 draws time." (no line break).
QString dueLine(const DueItem &item);
// The due report the results box shows: its heading with the dates of the
// first and last counted draws, the seven most and least common numbers, a
// line per number and the closing explanation.
QString dueReportText(const ScanResult &result);

// One line of the frequency report (no line break):
// "05 has appeard 023 times in 150 draws, avarage appearance = 6.5 Draws."
// "12 has appeared 007 times in 150 draws, average  appearance = 21. Draws."
QString frequencyLine(int number, int count, int draws);
// The frequency report the results box shows.
QString frequencyReportText(const ScanResult &result);
// The report of a view.
QString resultsText(ResultsView view, const ScanResult &result);

// The results file of a view: "<database name up to its first '.'> <view>.txt"
// in the database folder.
QString resultsFilePath(const QString &databaseName, ResultsView view);
// Writes the results box's text (and a closing line break) to the view's
// results file, replacing it. Returns an error text, empty on success.
QString saveResultsFile(const QString &databaseName, ResultsView view, const QString &text);

// What the "Print" button hands to the report window: titled "Numerast
// Frequencies Report" (or "Numerast Most Common Report"), the title, an empty
// line and the report as text, and a suggested name such as
// "UK-National-Lottery-FreqReport-1432025".
Report reportHandOff(ResultsView view, const QString &resultsBoxText, const QString &databaseName,
                            const QDate &today);

// Shown by "Print" and "Make Wheel" before any scan has been ranked.
inline const QString kNoScanTitle = QStringLiteral("Not enough data to make wheel");
inline const QString kNoScanText = QStringLiteral("Please click scan before creating a wheel");

} // namespace nm
