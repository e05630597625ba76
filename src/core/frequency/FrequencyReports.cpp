/*
 * Builds the two texts the results box can show from a scan's counts: the frequency report and the
 * due-to-appear report. It also names and writes the results file and prepares what "Print" passes
 * on. The view list's texts and the ResultsView values map to each other by position, so
 * resultsViewItems fixes the order both ways.
 */
#include "frequency/FrequencyReports.h"

#include "shell/FigureText.h"
#include "frequency/Ranking.h"
#include "shell/ProgramFolder.h"
#include "shell/TextFiles.h"
#include "shell/TextValue.h"

#include <QDir>

#include <algorithm>

namespace nm {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// The gap's text cut after the given number of decimals (the whole part is
// never cut), read back as a number.
double cutDecimals(double gap, int decimals)
{
    const QString text = shortestNumber(gap);
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0)
        return gap;
    return leadingNumber(decimals > 0 ? text.left(dot + 1 + decimals) : text.left(dot));
}
} // namespace

QStringList resultsViewItems()
{
    return {QStringLiteral("List by frequencys"), QStringLiteral("View numbers due to appear!")};
}

QString resultsViewText(ResultsView view)
{
    return resultsViewItems()[view == ResultsView::ByFrequency ? 0 : 1];
}

std::optional<ResultsView> resultsViewFromText(const QString &text)
{
    // Only an exact match of a list entry is recognised; any other text gives nothing.
    const qsizetype i = resultsViewItems().indexOf(text);
    if (i < 0)
        return std::nullopt;
    return i == 0 ? ResultsView::ByFrequency : ResultsView::DueToAppear;
}

std::vector<DueItem> dueList(const ScanResult &result)
{
    std::vector<DueItem> out;
    // With no draws counted there is nothing to divide, so the list is empty.
    if (result.drawsCounted <= 0)
        return out;
    // Only numbers with a count are divided by, so the gap never divides by zero. For example, 150
    // draws and a count of 23 give a gap of about 6.52.
    for (int n = 1; n <= ScanResult::kHighestNumber; ++n)
        if (result.count(n) > 0)
            out.push_back({n, static_cast<double>(result.drawsCounted) / result.count(n)});
    // The list has always been ordered by the gap written to two decimals.
    std::stable_sort(out.begin(), out.end(), [](const DueItem &a, const DueItem &b) {
        // The stable sort keeps number order among gaps that share two decimals, so 6.521 and
        // 6.529 both sort as 6.52 and stay in number order.
        return cutDecimals(a.gap, 2) < cutDecimals(b.gap, 2);
    });
    return out;
}

QString dueLine(const DueItem &item)
{
    // A gap under 100 keeps one cut decimal (6.5217 shows 6.5); from 100 up only the whole part
    // shows.
    const double figure = cutDecimals(item.gap, item.gap < 100 ? 1 : 0);
    return QStringLiteral("Ball  ") + numberText2(item.number) + QStringLiteral(" is next due to appear in about ")
           + shortestNumber(figure) + QStringLiteral(" draws time.");
}

QString dueReportText(const ScanResult &result)
{
    // Every line of the body ends with CR LF, so the closing text follows an empty line.
    QString body = Ranking(result).sevenText() + QStringLiteral("Balls from most common to least common") + kCrLf;
    for (const DueItem &item : dueList(result))
        body += dueLine(item) + kCrLf;
    const QStringList closing{
        QStringLiteral("These results represent the amount of times each number appeared"),
        QStringLiteral("divided by the total number of draws scanned by Numerast"),
        QStringLiteral("This gives us the average appearance to date"),
        QStringLiteral("From this we can see when each number is next due to appear."),
        QStringLiteral("This is mathematical fact based on previous results not random generated numbers,"),
        QStringLiteral("however lotteries are random so use this only as guide to help you select those winning numbers"),
    };
    return QStringLiteral("Numerast due results calculated from the ") + result.firstDate + QStringLiteral(" to the ")
           + result.lastDate + kCrLf + kCrLf + body + kCrLf + closing.join(kCrLf);
}

QString frequencyLine(int number, int count, int draws)
{
    // Callers pass only counts above zero, so the division is defined.
    const QString avg = cutFigure(static_cast<double>(draws) / count, 3);
    // Numbers up to 9 get their own wording and spacing, which differs from the line for 10 and
    // above; changing one branch leaves the other group's lines as they were.
    if (number <= 9)
        return numberText2(number) + QStringLiteral(" has appeard ") + countText3(count) + QStringLiteral(" times in ")
               + QString::number(draws) + QStringLiteral(" draws, avarage appearance = ") + avg
               + QStringLiteral(" Draws.");
    return QString::number(number) + QStringLiteral(" has appeared ") + countText3(count) + QStringLiteral(" times in ")
           + QString::number(draws) + QStringLiteral(" draws, average  appearance = ") + avg + QStringLiteral(" Draws.");
}

QString frequencyReportText(const ScanResult &result)
{
    QString text = QStringLiteral("Numerast ball frequency results from the ") + result.firstDate
                   + QStringLiteral(" to the ") + result.lastDate + kCrLf + kCrLf;
    // Lines come in number order, numbers never counted are left out, and each line ends with CR
    // LF.
    for (int n = 1; n <= ScanResult::kHighestNumber; ++n)
        if (result.count(n) > 0)
            text += frequencyLine(n, result.count(n), result.drawsCounted) + kCrLf;
    return text;
}

QString resultsText(ResultsView view, const ScanResult &result)
{
    return view == ResultsView::ByFrequency ? frequencyReportText(result) : dueReportText(result);
}

QString resultsFilePath(const QString &databaseName, ResultsView view)
{
    // Keeps the text before the first '.': "UK.Lotto.db" gives "UK". reportHandOff cuts at the
    // last '.' instead.
    const QString stem = databaseName.section(u'.', 0, 0);
    return QDir(ProgramFolder::databasesDir()).filePath(stem + u' ' + resultsViewText(view) + QStringLiteral(".txt"));
}

QString saveResultsFile(const QString &databaseName, ResultsView view, const QString &text)
{
    // A name that fails isSafeDatabaseName gets a message, and nothing is written.
    if (!isSafeDatabaseName(databaseName))
        return QStringLiteral("The results could not be saved: \"%1\" is not a database name.").arg(databaseName);
    const QString path = resultsFilePath(databaseName, view);
    // SaveTextToFile returns an error text, which is empty when the write succeeded.
    const QString error = SaveTextToFile(path, text);
    if (error.isEmpty())
        return {};
    return QStringLiteral("The results could not be saved to %1: %2").arg(path, error);
}

Report reportHandOff(ResultsView view, const QString &resultsBoxText, const QString &databaseName, const QDate &today)
{
    // Cuts at the last '.', so "UK-National-Lottery.db" becomes "UK-National-Lottery"; a name
    // without a dot is kept whole.
    const qsizetype dot = databaseName.lastIndexOf(u'.');
    const QString name = dot < 0 ? databaseName : databaseName.left(dot);
    // Day, month and year are written without padding or separators: 14 March 2025 gives
    // "1432025".
    const QString date = QString::number(today.day()) + QString::number(today.month()) + QString::number(today.year());
    const bool frequencies = view == ResultsView::ByFrequency;
    const QString title = frequencies ? QStringLiteral("Numerast Frequencies Report")
                                      : QStringLiteral("Numerast Most Common Report");
    // The title, then the title followed by two line breaks and the box's text, then the suggested
    // file name.
    return {title, title + kCrLf + kCrLf + resultsBoxText,
            name + (frequencies ? QStringLiteral("-FreqReport-") : QStringLiteral("-Appear-Report-")) + date};
}

} // namespace nm
