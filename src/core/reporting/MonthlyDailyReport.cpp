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
    return number > 0 ? numberText2(number) : QStringLiteral("  ");
}

} // namespace

QString reportCaption(const QString &databaseName)
{
    return QStringLiteral("Reports ") + databaseName;
}

QString reportAutoSaveName(const QString &databaseName)
{
    // Only the last part of a path, without control characters or "..", so
    // the file lands in the database folder whatever the setting holds.
    QString name = databaseName.mid(std::max(databaseName.lastIndexOf(u'/'), databaseName.lastIndexOf(u'\\')) + 1);
    name.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("."));
    name = reportCaption(name).trimmed();
    return isSafeReportName(name) ? name : QStringLiteral("Reports");
}

QString generalDateTimeText(const QDateTime &when)
{
    return QLocale::system().toString(when.date(), QLocale::ShortFormat) + u' '
           + when.time().toString(QStringLiteral("HH:mm:ss"));
}

QString PeriodLine(bool month, const QString &item, const SortedAnalysis &analysis)
{
    QStringList most;
    QStringList least;
    for (int rank = 1; rank <= 6; ++rank) {
        most << slot(analysis.mostCommonNumber(rank));
        least << slot(analysis.leastCommonNumber(rank));
    }
    const QString kind = month ? QStringLiteral("Mth ") : QStringLiteral("Day ");
    return u' ' + kind + item + QLatin1String(" = ") + most.join(u' ') + kTabs + kind + item + QLatin1String(" = ")
           + least.join(u' ');
}

MonthlyDailyReport::MonthlyDailyReport(const DrawModel &model) : m_model(model) {}

void MonthlyDailyReport::start(const MonthlyDailyRequest &request)
{
    m_request = request;
    m_draws = SortedDraws(m_model, request.dateOrder);
    m_year = SortedAnalysis();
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
    if (m_status != Status::Running)
        return;
    m_status = Status::Stopped;
    m_monthText = QStringLiteral("Months");
    m_dayText = QStringLiteral("Days");
}

MonthlyDailyReport::Status MonthlyDailyReport::step(int maxSteps)
{
    for (int i = 0; i < maxSteps && m_status == Status::Running; ++i) {
        runStep();
        if (m_done == kSteps)
            finish();
    }
    return m_status;
}

MonthlyDailyReport::Status MonthlyDailyReport::step(const QDeadlineTimer &deadline)
{
    while (step(1) == Status::Running && !deadline.hasExpired()) {
    }
    return m_status;
}

void MonthlyDailyReport::runStep()
{
    SortedFilter filter;
    filter.year = m_request.year;
    filter.weekday = m_request.weekday;
    if (m_done < kMonthSteps) {
        // Month pass: every day of each month.
        const int i = m_done;
        m_monthValue = i;
        const QString item = sortedMonthItems().at(i);
        filter.month = item;
        m_periodLines << PeriodLine(true, item, analyseSorted(m_draws, filter));
        m_monthText =
            i == kMonthMaximum ? QStringLiteral("Months") : QStringLiteral("%1 months left").arg(kMonthMaximum - i);
    } else {
        // Day pass: every month for each day.
        const int j = m_done - kMonthSteps;
        m_dayValue = j;
        const QString item = sortedDayItems().at(j);
        filter.day = item;
        SortedAnalysis analysis = analyseSorted(m_draws, filter);
        m_periodLines << PeriodLine(false, item, analysis);
        if (j == kDayMaximum) {
            m_year = std::move(analysis); // "All": the whole year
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
    if (m_year.drawCount() == 0) {
        m_status = Status::NoDraws;
        return;
    }
    m_text = buildText();
    const QString name = reportAutoSaveName(m_request.databaseName);
    m_savedName = name + QStringLiteral(".rpt");
    m_saveError = saveReportFile(name, m_text);
    m_status = Status::Finished;
}

QString MonthlyDailyReport::body() const
{
    // Numbers from the least common up, each beside a period line while they
    // last; then "N/A" rows for the period lines left over, or rows without a
    // period line for the numbers left over.
    const QVector<int> &ranking = m_year.ranking();
    const double draws = m_year.drawCount() + 1; // the average gap counts one draw more than the selection
    auto ballRow = [&](int number, const QString &period) {
        const QString frequency = shortestNumber(draws / m_year.count(number)).left(6);
        return QString::number(number) + kTabs + m_year.countText(number) + kTabs + frequency + kTabs + period + kCrLf;
    };
    QString rows;
    const qsizetype periods = m_periodLines.size();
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
        QStringLiteral("Day filter = ") + m_request.weekday + QStringLiteral(" Year filter = Year ") + m_request.year,
        QStringLiteral("Number of draws used to calculate report = ") + QString::number(m_year.drawCount()),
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
    return head.join(kCrLf) + kCrLf + body() + foot.join(kCrLf);
}

} // namespace nm
