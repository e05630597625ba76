#pragma once

#include "drawdb/DrawModel.h"
#include "reporting/FilterChoice.h"
#include "reporting/SortedAnalysis.h"
#include "reporting/SortedDraws.h"
#include "shell/DateText.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace nm {

// What a run of the monthly and daily report is asked for.
struct MonthlyDailyRequest {
    QString databaseName;                         // names the report and its file
    FilterChoice year;                         // every year, or a two-digit year
    FilterChoice weekday;                      // applied to every step and printed in the header
    DateOrder dateOrder = DateOrder::DayFirst; // how the database stores its dates
    QDateTime created;                         // printed at the foot
};

// The report window's caption and the report's first line: "Reports " and the
// database name.
QString reportCaption(const QString &databaseName);
// The texts of the report's year list (see reportYearEntries()).
QStringList reportYearItems(const QString &lastDrawDate);
// The name the finished report is saved under in the database folder:
// the caption reduced to a plain file name ("Reports UK-National-Lottery.dat",
// saved as "Reports UK-National-Lottery.dat.rpt").
QString reportAutoSaveName(const QString &databaseName);
// The date and time as the report's foot prints them.
QString generalDateTimeText(const QDateTime &when);

// One line of the period list: the six most common numbers of a month (or a
// day) and, after two tabs, its six least common; a missing number is two
// blanks. " Mth 03 = 11 27 48 47 36 35\t\tMth 03 = 03 05 08 19 20 35".
QString PeriodLine(bool month, const QString &item, const SortedAnalysis &analysis);
// The same from a period's ranking (least common first, as SortedAnalysis::ranking()).
QString PeriodLine(bool month, const QString &item, const QVector<int> &ranking);

// How often each number was drawn in each month ("01".."12", then "All") and
// each day of the month ("01".."31", then "All") among the draws of a year
// and weekday (filters as the sorted-draws window compares them): what the 45
// analyses of the monthly and daily report count, in one pass over the draws.
struct MonthDayCounts {
    struct Period {
        std::array<int, SortedAnalysis::kHighestNumber + 1> counts{};
        int draws = 0;
    };
    std::array<Period, 13> months;
    std::array<Period, 32> days;
};
MonthDayCounts countMonthsAndDays(const SortedDraws &draws, const FilterChoice &year, const FilterChoice &weekday);

// The monthly and daily report: the sorted-draws analysis of the chosen year
// and weekday run for every month ("01".."12", "All") and then every day of
// the month ("01".."31", "All"), 45 analyses, one slice at a time; then the
// report text with a row per number drawn in the year, saved at once as a
// report file. A window drives it from a timer:
//
//     report.start(request);
//     while (report.step(deadline) == Status::Running) { ...show progress... }
//
// The draws are read as they stand at start(); later changes to the database
// do not reach the run.
class MonthlyDailyReport {
public:
    enum class Status {
        Idle,     // nothing run yet
        Running,  // more steps to run
        Stopped,  // stopped by the user: no report, no file
        Finished, // report made; saved unless saveError() says otherwise
        NoDraws,  // no draw matches the year and weekday: no report, no file
    };

    static constexpr int kMonthSteps = 13;
    static constexpr int kDaySteps = 32;
    static constexpr int kSteps = kMonthSteps + kDaySteps;
    // The progress bars run from 0 to these.
    static constexpr int kMonthMaximum = kMonthSteps - 1;
    static constexpr int kDayMaximum = kDaySteps - 1;
    // The name "Save Report" offers after a completed report.
    static inline const QString kSuggestedName = QStringLiteral("FreqReport");
    static inline const QString kNoDrawsMessage = QStringLiteral(
        "No draws match the year and day chosen, so no report was made and no report file was saved.");

    explicit MonthlyDailyReport(const DrawModel &model);
    MonthlyDailyReport(const MonthlyDailyReport &) = delete;
    MonthlyDailyReport &operator=(const MonthlyDailyReport &) = delete;

    void start(const MonthlyDailyRequest &request);
    // Runs up to maxSteps analyses (finishing the report after the last).
    Status step(int maxSteps);
    Status step(const QDeadlineTimer &deadline);
    void stop();

    Status status() const { return m_status; }
    bool isRunning() const { return m_status == Status::Running; }
    int stepsDone() const { return m_done; }
    const MonthlyDailyRequest &request() const { return m_request; }

    // Progress as the report window shows it: the month pass counts down
    // "12 months left" to "0 months left", then reads "Months"; the day pass
    // "31 days left" to "0 days left", then "Days" with both bars back at 0.
    // A stop puts back "Months" and "Days" and leaves the bars.
    const QString &monthText() const { return m_monthText; }
    const QString &dayText() const { return m_dayText; }
    int monthValue() const { return m_monthValue; }
    int dayValue() const { return m_dayValue; }

    // One line per step run so far: 13 month lines, then 32 day lines.
    const QStringList &periodLines() const { return m_periodLines; }
    // The draws of the chosen year and weekday (every month, every day).
    int drawCount() const { return m_yearDraws; }

    // After Finished: the report, and where it was saved.
    const QString &reportText() const { return m_text; }
    QString savedFileName() const { return m_savedName; } // "<name>.rpt"
    QString saveError() const { return m_saveError; }

private:
    void runStep();
    void finish();
    QString buildText() const;
    QString body() const;

    const DrawModel &m_model;
    MonthlyDailyRequest m_request;
    SortedDraws m_draws;
    MonthDayCounts m_counts; // counted at the first step
    // The last step: every month and day of the year.
    int m_yearDraws = 0;
    QVector<int> m_yearRanking;
    Status m_status = Status::Idle;
    int m_done = 0;
    QString m_monthText = QStringLiteral("Months");
    QString m_dayText = QStringLiteral("Days");
    int m_monthValue = 0;
    int m_dayValue = 0;
    QStringList m_periodLines;
    QString m_text;
    QString m_savedName;
    QString m_saveError;
};

} // namespace nm
