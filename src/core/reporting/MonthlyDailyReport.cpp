/*
 * Runs the monthly and daily report one analysis per step. start() snapshots the draws and clears
 * every result. The first runStep() counts all months and days in a single pass, and each step
 * then ranks one period into a period line and moves the progress texts. After the 45th step,
 * finish() builds the text and saves it. The "All" day step keeps the year's ranking and draw
 * count, and body() pairs those ranked numbers with the period lines. The free helpers build the
 * caption, the save name, a period line and the foot's date text.
 */
#include "reporting/MonthlyDailyReport.h"

#include "shell/FigureText.h"
#include "reporting/ReportFiles.h"
#include "shell/TextValue.h"

#include <QLocale>

#include <algorithm>

namespace nm {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kTabs = QStringLiteral("\t\t");

QString rule()
{
    return QString(107, u'_');
}

// A slot of the period line: the two-digit number, or two blanks.
QString slot(int number)
{
    // Zero stands for a rank the ranking does not reach, so it shows as two blanks.
    return number > 0 ? numberText2(number) : QStringLiteral("  ");
}

} // namespace

QString reportCaption(const QString &databaseName)
{
    return QStringLiteral("Reports ") + databaseName;
}

QStringList reportYearItems(const QString &lastDrawDate)
{
    return entryTexts(reportYearEntries(lastDrawDate));
}

QString reportAutoSaveName(const QString &databaseName)
{
    // Only the last part of a path, without control characters or "..", so
    // the file lands in the database folder whatever the setting holds.
    QString name = databaseName.mid(std::max(databaseName.lastIndexOf(u'/'), databaseName.lastIndexOf(u'\\')) + 1);
    name.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    // A single replace pass can leave a new pair, so it repeats: "...." becomes ".." and then ".".
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("."));
    name = reportCaption(name).trimmed();
    // If isSafeReportName() rejects the cleaned name, the plain name "Reports" is used instead.
    return isSafeReportName(name) ? name : QStringLiteral("Reports");
}

QString generalDateTimeText(const QDateTime &when)
{
    // Uses the system locale's short date followed by a 24-hour time.
    return QLocale::system().toString(when.date(), QLocale::ShortFormat) + u' '
           + when.time().toString(QStringLiteral("HH:mm:ss"));
}

QString PeriodLine(bool month, const QString &item, const SortedAnalysis &analysis)
{
    return PeriodLine(month, item, analysis.ranking());
}

QString PeriodLine(bool month, const QString &item, const QVector<int> &ranking)
{
    QStringList most;
    QStringList least;
    const auto size = static_cast<int>(ranking.size());
    for (int rank = 1; rank <= 6; ++rank) {
        // The ranking is ordered least common first, so the most common numbers are read from the
        // end. With [3, 5, 8, 19], rank 1 gives 19 as most common and 3 as least common, and ranks
        // 5 and 6 are blank.
        most << slot(rank <= size ? ranking[size - rank] : 0);
        least << slot(rank <= size ? ranking[rank - 1] : 0);
    }
    const QString kind = month ? QStringLiteral("Mth ") : QStringLiteral("Day ");
    return u' ' + kind + item + QLatin1String(" = ") + most.join(u' ') + kTabs + kind + item + QLatin1String(" = ")
           + least.join(u' ');
}

MonthDayCounts countMonthsAndDays(const SortedDraws &draws, const FilterChoice &year, const FilterChoice &weekday)
{
    const FieldMatch yearFilter(FilterField::Year, year);
    const FieldMatch weekdayFilter(FilterField::Weekday, weekday);
    // The month and day items are "01".."31": a draw's text is one of them
    // when it is two digits from 01 up; its index then, -1 otherwise.
    auto indexOf = [](const TextPair &p, int n) {
        // n is 12 or 31. Text that is not two digits, or that falls outside 1..n ("00", "13" for a
        // month), counts toward no single month or day.
        if (p.size != 2 || p.c[0] < u'0' || p.c[0] > u'9' || p.c[1] < u'0' || p.c[1] > u'9')
            return -1;
        const int value = (p.c[0] - u'0') * 10 + (p.c[1] - u'0');
        return value >= 1 && value <= n ? value - 1 : -1;
    };

    MonthDayCounts out;
    auto add = [](MonthDayCounts::Period &period, const SortedDraws::Row &row) {
        for (const quint8 number : row.counted)
            if (number != 0)
                ++period.counts[number];
        ++period.draws;
    };
    // Rows are numbered from 1.
    for (int k = 1; k <= draws.count(); ++k) {
        const SortedDraws::Row &row = draws.row(k);
        if (!yearFilter.passes(row.year) || !weekdayFilter.passes(row.weekday))
            continue;
        // Index 12 is "All": every draw that passes the filters, even one whose month text is odd.
        add(out.months[12], row);
        if (const int m = indexOf(row.month, 12); m >= 0)
            add(out.months[static_cast<size_t>(m)], row);
        if (const int d = indexOf(row.day, 31); d >= 0)
            add(out.days[static_cast<size_t>(d)], row);
    }
    // The day "All" covers the same draws as the month "All", so it is copied rather than counted
    // twice.
    out.days[31] = out.months[12];
    return out;
}

MonthlyDailyReport::MonthlyDailyReport(const DrawModel &model) : m_model(model) {}

void MonthlyDailyReport::start(const MonthlyDailyRequest &request)
{
    m_request = request;
    // Building the SortedDraws here fixes the draws the whole run uses.
    m_draws = SortedDraws(m_model, request.dateOrder);
    m_counts = {};
    m_yearDraws = 0;
    m_yearRanking.clear();
    m_done = 0;
    m_monthText = QStringLiteral("Months");
    m_dayText = QStringLiteral("Days");
    m_monthValue = 0;
    m_dayValue = 0;
    m_periodLines.clear();
    m_text.clear();
    m_savedName.clear();
    m_saveError.clear();
    m_status = Status::Running;
}

void MonthlyDailyReport::stop()
{
    // A stop only acts on a running report. It keeps stepsDone() and the bar values, and produces
    // no report or file.
    if (m_status != Status::Running)
        return;
    m_status = Status::Stopped;
    m_monthText = QStringLiteral("Months");
    m_dayText = QStringLiteral("Days");
}

MonthlyDailyReport::Status MonthlyDailyReport::step(int maxSteps)
{
    // The loop ends as soon as finish() or stop() changes the status, even if steps remain.
    for (int i = 0; i < maxSteps && m_status == Status::Running; ++i) {
        runStep();
        if (m_done == kSteps)
            finish();
    }
    return m_status;
}

MonthlyDailyReport::Status MonthlyDailyReport::step(const QDeadlineTimer &deadline)
{
    // At least one step runs, even when the deadline has already passed.
    while (step(1) == Status::Running && !deadline.hasExpired()) {
    }
    return m_status;
}

void MonthlyDailyReport::runStep()
{
    // The counting happens in the first step instead of in start(), so every later step only ranks
    // counts already made.
    if (m_done == 0)
        m_counts = countMonthsAndDays(m_draws, m_request.year, m_request.weekday);
    // Steps 0 to 12 are the months, with 12 being "All". Steps 13 to 44 are the days 1 to 31 and
    // then "All".
    if (m_done < kMonthSteps) {
        // Month pass: every day of each month.
        const int i = m_done;
        m_monthValue = i;
        const QString item = filterText(FilterField::Month, i < 12 ? FilterChoice::entry(i + 1) : FilterChoice());
        m_periodLines << PeriodLine(true, item, rankByCount(m_counts.months[static_cast<size_t>(i)].counts));
        // Step 0 reads "12 months left", step 11 reads "1 months left", and step 12 puts back
        // "Months".
        m_monthText =
            i == kMonthMaximum ? QStringLiteral("Months") : QStringLiteral("%1 months left").arg(kMonthMaximum - i);
    } else {
        // Day pass: every month for each day.
        const int j = m_done - kMonthSteps;
        m_dayValue = j;
        const QString item = filterText(FilterField::Day, j < 31 ? FilterChoice::entry(j + 1) : FilterChoice());
        const MonthDayCounts::Period &period = m_counts.days[static_cast<size_t>(j)];
        QVector<int> ranking = rankByCount(period.counts);
        m_periodLines << PeriodLine(false, item, ranking);
        // The day "All" is the last step, covering the whole year. Its ranking and draw count are
        // what body() and finish() use.
        if (j == kDayMaximum) {
            // "All": the whole year.
            m_yearDraws = period.draws;
            m_yearRanking = std::move(ranking);
            m_dayText = QStringLiteral("Days");
            m_monthValue = 0;
            m_dayValue = 0;
        } else {
            m_dayText = QStringLiteral("%1 days left").arg(kDayMaximum - j);
        }
    }
    ++m_done;
}

void MonthlyDailyReport::finish()
{
    // With no draws in the year and weekday, there is no text, no file and an empty saved name.
    if (m_yearDraws == 0) {
        m_status = Status::NoDraws;
        return;
    }
    m_text = buildText();
    const QString name = reportAutoSaveName(m_request.databaseName);
    m_savedName = name + QStringLiteral(".rpt");
    // The saved name is recorded even when saving fails, and saveError() holds whatever
    // saveReportFile() returned.
    m_saveError = saveReportFile(name, m_text);
    m_status = Status::Finished;
}

QString MonthlyDailyReport::body() const
{
    // Numbers from the least common up, each beside a period line while they
    // last; then "N/A" rows for the period lines left over, or rows without a
    // period line for the numbers left over.
    const QVector<int> &ranking = m_yearRanking;
    const auto &counts = m_counts.days[kDayMaximum].counts;
    // For example, 100 draws with a number drawn 20 times give 101 / 20 = 5.05, and left(6) cuts
    // longer figures to six characters.
    const double draws = m_yearDraws + 1; // the average gap counts one draw more than the selection
    auto ballRow = [&](int number, const QString &period) {
        const int count = counts[static_cast<size_t>(number)];
        const QString frequency = shortestNumber(draws / count).left(6);
        // The count is padded to three digits, so 7 becomes "007".
        const QString countText = QStringLiteral("%1").arg(count, 3, 10, QLatin1Char('0'));
        return QString::number(number) + kTabs + countText + kTabs + frequency + kTabs + period + kCrLf;
    };
    QString rows;
    const qsizetype periods = m_periodLines.size();
    // Period line r sits beside the r-th least common number. With 45 lines and 40 ranked numbers,
    // the last five rows are "N/A". With 49 ranked numbers, the last four rows have no period
    // line.
    for (qsizetype r = 0; r < periods; ++r) {
        if (r < ranking.size())
            rows += ballRow(ranking[r], m_periodLines[r]);
        else
            rows += QLatin1String("N/A\t\tN/A\t\tN/A\t\t") + m_periodLines[r] + kCrLf;
    }
    for (qsizetype e = periods; e < ranking.size(); ++e)
        rows += ballRow(ranking[e], QString());
    return rows;
}

QString MonthlyDailyReport::buildText() const
{
    const QStringList head{
        reportCaption(m_request.databaseName),
        QStringLiteral("Day filter = ") + filterText(FilterField::Weekday, m_request.weekday)
            + QStringLiteral(" Year filter = Year ") + filterText(FilterField::Year, m_request.year),
        QStringLiteral("Number of draws used to calculate report = ") + QString::number(m_yearDraws),
        QStringLiteral("Start date = ") + m_draws.firstDate() + QStringLiteral("  End date = ") + m_draws.lastDate(),
        rule(),
        QString(),
        QStringLiteral("Ball Number\tTimes Out\tFrequency\t\tSix most common \t\t\tSix least common "),
        QString(),
    };
    const QStringList foot{
        rule(),
        QStringLiteral("  Frequency shows the average number of draws that pass between appearances "),
        QStringLiteral("  If a field = 00 00 00 00 00 00 then there is Insufficient information to generate the most "
                       "common balls for that day or month"),
        QStringLiteral("  This happens when that day or month's draw has not occurred yet or has not been entered into "
                       "Numerast."),
        rule(),
        QString(),
        QStringLiteral("  Notes:"),
        QStringLiteral("  In the Mth field enter the figures from above for this month"),
        QStringLiteral("  In the day field enter the figures from above for the day of the next draw."),
        QStringLiteral("  In the Common field enter the last 6 Ball Numbers from the frequency results."),
        QStringLiteral("  Pick out the 6 balls you wish to use."),
        QStringLiteral("  Use results to enter the lottery draw results."),
        QString(),
        QStringLiteral(" ( ___ ___ ___ ___ ___ ___ Mth_____)  ( ___ ___ ___ ___ ___ ___ Day_____)  ( ___ ___ ___ ___ "
                       "___ ___ Common)"),
        QString(),
        QStringLiteral(" ( ___ ___ ___ ___ ___ ___ ________)  ( ___ ___ ___ ___ ___ ___ ________)  ( ___ ___ ___ ___ "
                       "___ ___ ________)"),
        QString(),
        QStringLiteral(" ( ___ ___ ___ ___ ___ ___ ________)  ( ___ ___ ___ ___ ___ ___ ________)  ( ___ ___ ___ ___ "
                       "___ ___ ________)"),
        QString(),
        QStringLiteral(" ( ___ ___ ___ ___ ___ ___ Results__)"),
        QString(),
        rule(),
        QString(),
        QStringLiteral("Print Created ") + generalDateTimeText(m_request.created) + QStringLiteral(" By Numerast"),
    };
    // Each body row already ends in CR LF, so only the head needs a CR LF before the body.
    return head.join(kCrLf) + kCrLf + body() + foot.join(kCrLf);
}

} // namespace nm
