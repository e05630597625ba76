/*
 * Checks a stepwise report over a draw database, filtered by year and weekday. It builds 45 period
 * lines: each month 01–12 and All, then each day 01–31 and All. Each line shows the six most and
 * six least common numbers. It also builds a text report that puts a frequency row per number
 * beside those lines, and saves it to a file. Tests call start() with a request, then step(n)
 * until the status is Finished, Stopped or NoDraws, and check progress, stopping, failed saves and
 * that draws are read as they stood at start. Free helpers for save names, the caption and the
 * year list are checked too. The last suite compares every period line with the sorted-draws
 * analysis of its period.
 */
#include "FileBytes.h"
#include "FrequencyFixtures.h"
#include "TempProgramFolder.h"

#include "reporting/MonthlyDailyReport.h"
#include "reporting/ReportFiles.h"
#include "shell/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <climits>
#include <map>

using namespace nm;
using Status = MonthlyDailyReport::Status;

namespace {

// Every literal passed here is plain ASCII, so the Latin-1 conversion gives the same text.
QString qs(const char *text)
{
    return QString::fromLatin1(text);
}

// Two March 2005 draws and one April draw, with day-first dates. Bonus balls count: 11 is out
// three times (twice as a main ball, once as a bonus); 3, 5 and 27 twice each; eleven other
// numbers once each. The bonus 0 of the third draw adds to no number.
QVector<DrawRecord> threeDraws()
{
    return {
        test::makeDraw({3, 11, 19, 27, 35, 47}, 8, QStringLiteral("Sat"), QStringLiteral("12/03/05")),
        test::makeDraw({5, 11, 20, 27, 36, 48}, 11, QStringLiteral("Wed"), QStringLiteral("15/03/05")),
        test::makeDraw({1, 2, 3, 4, 5, 6}, 0, QStringLiteral("Sat"), QStringLiteral("19/04/05")),
    };
}

// The creation time is fixed, so the "Print Created" footer can be predicted exactly.
MonthlyDailyRequest request(const QString &year = qs("All"), const QString &weekday = qs("All Days"))
{
    MonthlyDailyRequest r;
    r.databaseName = qs("UK-Test.dat");
    r.year = typedFilter(FilterField::Year, year);
    r.weekday = typedFilter(FilterField::Weekday, weekday);
    r.dateOrder = DateOrder::DayFirst;
    r.created = QDateTime(QDate(2005, 3, 20), QTime(14, 5, 33));
    return r;
}

QString savedPath()
{
    // The saved file is named by the database name with a "Reports " prefix and an ".rpt"
    // extension, inside reportFilesDir().
    return reportFilesDir() + qs("/Reports UK-Test.dat.rpt");
}

// A period line of a step without draws.
QString emptyLine(const char *kind, const QString &item)
{
    // 17 blanks are as wide as six two-digit numbers with five spaces between them, so an empty
    // half lines up with a filled one.
    const QString blanks(17, u' ');
    const QString half = qs(kind) + u' ' + item + qs(" = ") + blanks;
    return u' ' + half + qs("\t\t") + half;
}

// The period lines of the three draws.
QStringList threeDrawPeriods()
{
    // Over all three draws, 11 comes first; 27, 05 and 03 follow as the twice-drawn numbers,
    // higher first; then 48 and 47 lead the once-drawn ones. The least-common half lists
    // once-drawn numbers from the lowest. %1 is filled with "Mth" or "Day".
    const QString all = qs("11 27 05 03 48 47\t\t%1 All = 01 02 04 06 08 19");
    const QString april = qs("06 05 04 03 02 01\t\t%1 %2 = 01 02 03 04 05 06");
    QStringList lines;
    // Months 01–12 and then "All" give 13 lines, and days add 32 more, 45 in all. This is why
    // index 2 is March and index 13 + 11 is day 12.
    for (int m = 1; m <= 12; ++m) {
        const QString item = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        // March holds the first two draws: 11 is out 3 times, 27 twice, and the rest once. Ties
        // run from the highest number in the most-common half and from the lowest in the
        // least-common half.
        if (m == 3)
            lines << qs(" Mth 03 = 11 27 48 47 36 35\t\tMth 03 = 03 05 08 19 20 35");
        else if (m == 4)
            lines << qs(" Mth 04 = ") + april.arg(qs("Mth"), item);
        else
            lines << emptyLine("Mth", item);
    }
    lines << qs(" Mth All = ") + all.arg(qs("Mth"));
    for (int d = 1; d <= 31; ++d) {
        const QString item = QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
        if (d == 12)
            lines << qs(" Day 12 = 47 35 27 19 11 08\t\tDay 12 = 03 08 11 19 27 35");
        else if (d == 15)
            lines << qs(" Day 15 = 11 48 36 27 20 05\t\tDay 15 = 05 20 27 36 48 11");
        else if (d == 19)
            lines << qs(" Day 19 = ") + april.arg(qs("Day"), item);
        else
            lines << emptyLine("Day", item);
    }
    lines << qs(" Day All = ") + all.arg(qs("Day"));
    return lines;
}

// Each test owns its own TempProgramFolder for its whole run, so report files from one test are
// not seen by another.
class MonthlyDailyReportTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
};

} // namespace

TEST_F(MonthlyDailyReportTest, ThreeDrawsPeriodLinesReportAndFile)
{
    test::ModelOnDisk db(threeDraws());
    MonthlyDailyReport report(db.model);
    report.start(request());
    // INT_MAX steps run every remaining step at once. The call also saves the file, as the last
    // assertions show.
    EXPECT_EQ(report.step(INT_MAX), Status::Finished);

    const QStringList periods = threeDrawPeriods();
    EXPECT_EQ(report.periodLines(), periods);
    EXPECT_EQ(report.periodLines().at(2), qs(" Mth 03 = 11 27 48 47 36 35\t\tMth 03 = 03 05 08 19 20 35"));
    EXPECT_EQ(report.drawCount(), 3);

    const QString rule(107, u'_');
    QString expected = qs("Reports UK-Test.dat\r\n"
                          "Day filter = All Days Year filter = Year All\r\n"
                          "Number of draws used to calculate report = 3\r\n"
                          "Start date = 12/03/05  End date = 19/04/05\r\n")
                       + rule
                       + qs("\r\n\r\nBall Number\tTimes Out\tFrequency\t\tSix most common \t\t\tSix least common "
                            "\r\n\r\n");
    // Rows run from the least to the most common number, with ties ascending. Times Out is padded
    // to three digits. Frequency is (draws + 1) / times out: 4/1 = 4, 4/2 = 2, 4/3 = 1.3333.
    const char *const balls[] = {"1\t\t001\t\t4",  "2\t\t001\t\t4",  "4\t\t001\t\t4",  "6\t\t001\t\t4",
                                 "8\t\t001\t\t4",  "19\t\t001\t\t4", "20\t\t001\t\t4", "35\t\t001\t\t4",
                                 "36\t\t001\t\t4", "47\t\t001\t\t4", "48\t\t001\t\t4", "3\t\t002\t\t2",
                                 "5\t\t002\t\t2",  "27\t\t002\t\t2", "11\t\t003\t\t1.3333"};
    // Each of the 45 period lines gets a row. Here only 15 numbers were drawn, so rows 15–44 read
    // N/A in all three number columns.
    for (int r = 0; r < 45; ++r)
        expected += (r < 15 ? qs(balls[r]) : qs("N/A\t\tN/A\t\tN/A")) + qs("\t\t") + periods[r] + qs("\r\n");
    expected += rule
                + qs("\r\n  Frequency shows the average number of draws that pass between appearances \r\n"
                     "  If a field = 00 00 00 00 00 00 then there is Insufficient information to generate the most "
                     "common balls for that day or month\r\n"
                     "  This happens when that day or month's draw has not occurred yet or has not been entered into "
                     "Numerast.\r\n")
                + rule
                + qs("\r\n\r\n  Notes:\r\n"
                     "  In the Mth field enter the figures from above for this month\r\n"
                     "  In the day field enter the figures from above for the day of the next draw.\r\n"
                     "  In the Common field enter the last 6 Ball Numbers from the frequency results.\r\n"
                     "  Pick out the 6 balls you wish to use.\r\n"
                     "  Use results to enter the lottery draw results.\r\n\r\n"
                     " ( ___ ___ ___ ___ ___ ___ Mth_____)  ( ___ ___ ___ ___ ___ ___ Day_____)  ( ___ ___ ___ ___ "
                     "___ ___ Common)\r\n\r\n"
                     " ( ___ ___ ___ ___ ___ ___ ________)  ( ___ ___ ___ ___ ___ ___ ________)  ( ___ ___ ___ ___ "
                     "___ ___ ________)\r\n\r\n"
                     " ( ___ ___ ___ ___ ___ ___ ________)  ( ___ ___ ___ ___ ___ ___ ________)  ( ___ ___ ___ ___ "
                     "___ ___ ________)\r\n\r\n"
                     " ( ___ ___ ___ ___ ___ ___ Results__)\r\n\r\n")
                + rule + qs("\r\n\r\nPrint Created ") + generalDateTimeText(request().created) + qs(" By Numerast");
    EXPECT_EQ(report.reportText(), expected);
    // Only the time part of the footer is pinned. The date part is left to generalDateTimeText.
    EXPECT_TRUE(generalDateTimeText(request().created).endsWith(qs(" 14:05:33")));

    EXPECT_EQ(report.saveError(), QString());
    EXPECT_EQ(report.savedFileName(), qs("Reports UK-Test.dat.rpt"));
    // The file on disk is the report text plus a final CRLF, encoded as Windows-1252.
    EXPECT_EQ(test::fileBytes(savedPath()), toWin1252(expected + qs("\r\n")));
}

TEST_F(MonthlyDailyReportTest, ProgressCountsDownBothPasses)
{
    test::ModelOnDisk db(threeDraws());
    MonthlyDailyReport report(db.model);
    report.start(request());
    EXPECT_EQ(report.monthText(), qs("Months"));
    // After n month steps the value is n − 1 and the text shows 13 − n months left. Step 13, the
    // "All" month line, resets the text to "Months" with the value at 12. The day pass then counts
    // the same way from step 14.
    const std::map<int, std::tuple<const char *, int, const char *, int>> seen{
        {1, {"12 months left", 0, "Days", 0}},  {2, {"11 months left", 1, "Days", 0}},
        {12, {"1 months left", 11, "Days", 0}}, {13, {"Months", 12, "Days", 0}},
        {14, {"Months", 12, "31 days left", 0}}, {44, {"Months", 12, "1 days left", 30}},
    };
    // Each single step adds exactly one period line, so the line count tracks stepsDone().
    for (int done = 1; done < MonthlyDailyReport::kSteps; ++done) {
        ASSERT_EQ(report.step(1), Status::Running);
        EXPECT_EQ(report.stepsDone(), done);
        EXPECT_EQ(report.periodLines().size(), done);
        if (auto it = seen.find(done); it != seen.end()) {
            const auto &[month, monthValue, day, dayValue] = it->second;
            EXPECT_EQ(report.monthText(), qs(month)) << done;
            EXPECT_EQ(report.monthValue(), monthValue) << done;
            EXPECT_EQ(report.dayText(), qs(day)) << done;
            EXPECT_EQ(report.dayValue(), dayValue) << done;
        }
    }
    // No file exists until the final step, which also resets both texts and values.
    EXPECT_FALSE(QFileInfo::exists(savedPath()));
    EXPECT_EQ(report.step(1), Status::Finished);
    EXPECT_EQ(report.monthText(), qs("Months"));
    EXPECT_EQ(report.dayText(), qs("Days"));
    EXPECT_EQ(report.monthValue(), 0);
    EXPECT_EQ(report.dayValue(), 0);
    EXPECT_TRUE(QFileInfo::exists(savedPath()));
}

TEST_F(MonthlyDailyReportTest, StopLeavesNoFile)
{
    test::ModelOnDisk db(threeDraws());
    MonthlyDailyReport report(db.model);
    report.start(request());
    // Twenty steps cover all 13 month lines and 7 day lines, so dayValue stands at 20 − 14 = 6
    // when stopped.
    ASSERT_EQ(report.step(20), Status::Running);
    report.stop();
    EXPECT_EQ(report.status(), Status::Stopped);
    // Once stopped, further steps do no work and keep reporting Stopped.
    EXPECT_EQ(report.step(INT_MAX), Status::Stopped);
    EXPECT_EQ(report.stepsDone(), 20);
    EXPECT_EQ(report.monthText(), qs("Months"));
    EXPECT_EQ(report.dayText(), qs("Days"));
    EXPECT_EQ(report.monthValue(), 12); // the bars keep where they got to
    EXPECT_EQ(report.dayValue(), 6);
    EXPECT_TRUE(report.reportText().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(savedPath()));
    EXPECT_TRUE(QDir(reportFilesDir()).entryList(QDir::Files).isEmpty());
}

TEST_F(MonthlyDailyReportTest, EmptySelectionKeepsTheSavedReport)
{
    test::ModelOnDisk db(threeDraws());
    MonthlyDailyReport report(db.model);
    report.start(request());
    ASSERT_EQ(report.step(INT_MAX), Status::Finished);
    const QByteArray good = test::fileBytes(savedPath());
    ASSERT_FALSE(good.isEmpty());

    // Years 10 and 06 match none of the 2005 draws. The run ends with NoDraws and still gives 45
    // blank period lines, but the report text stays empty and the file from the earlier run is
    // left untouched.
    for (const QString &year : {qs("10"), qs("06")}) {
        report.start(request(year));
        EXPECT_EQ(report.step(INT_MAX), Status::NoDraws) << year.toStdString();
        EXPECT_EQ(report.drawCount(), 0);
        EXPECT_TRUE(report.reportText().isEmpty());
        EXPECT_EQ(report.periodLines().size(), 45);
        EXPECT_EQ(report.periodLines().at(2), emptyLine("Mth", qs("03")));
        EXPECT_EQ(test::fileBytes(savedPath()), good);
    }

    // An empty database also ends in NoDraws and leaves the earlier file as it was.
    test::ModelOnDisk empty({});
    MonthlyDailyReport none(empty.model);
    none.start(request());
    EXPECT_EQ(none.step(INT_MAX), Status::NoDraws);
    EXPECT_EQ(test::fileBytes(savedPath()), good);
}

TEST_F(MonthlyDailyReportTest, WeekdayAppliesToEveryStep)
{
    test::ModelOnDisk db(threeDraws());
    MonthlyDailyReport report(db.model);
    // Only the Wednesday draw of 15/03/05 passes. Its bonus 11 makes 11 the only number out twice,
    // so it is the last row.
    report.start(request(qs("05"), qs("Wednesday")));
    ASSERT_EQ(report.step(INT_MAX), Status::Finished);
    EXPECT_EQ(report.drawCount(), 1);
    EXPECT_EQ(report.periodLines().at(2), qs(" Mth 03 = 11 48 36 27 20 05\t\tMth 03 = 05 20 27 36 48 11"));
    // Day 12 stays blank although a draw fell on that day: the weekday filter also applies to the
    // day and month steps.
    EXPECT_EQ(report.periodLines().at(13 + 11), emptyLine("Day", qs("12")));
    const QStringList lines = report.reportText().split(qs("\r\n"));
    EXPECT_EQ(lines.at(1), qs("Day filter = Wednesday Year filter = Year 05"));
    EXPECT_EQ(lines.at(2), qs("Number of draws used to calculate report = 1"));
    // With one draw, frequency is (1 + 1) / 1 = 2 for the once-drawn numbers, and (1 + 1) / 2 = 1
    // for 11.
    EXPECT_EQ(lines.at(8), qs("5\t\t001\t\t2\t\t") + report.periodLines().at(0));
    EXPECT_EQ(lines.at(13), qs("11\t\t002\t\t1\t\t") + report.periodLines().at(5));
    EXPECT_EQ(lines.at(14), qs("N/A\t\tN/A\t\tN/A\t\t") + report.periodLines().at(6));
}

TEST_F(MonthlyDailyReportTest, FrequencyIsCutToSixCharacters)
{
    // 103 draws of 2005: 9 drawn 3 times, 8 drawn 8 times, 7 drawn 15 times.
    QVector<DrawRecord> draws;
    // Draws every three days from 1 January stay inside 2005: the 103rd falls 306 days later. Ball
    // 0 fills the unused places and counts for no number.
    QDate date(2005, 1, 1);
    for (int k = 1; k <= 103; ++k) {
        draws << test::makeDraw({k <= 15 ? 7 : 0, k <= 8 ? 8 : 0, k <= 3 ? 9 : 0, 0, 0, 0}, 0, QStringLiteral("Sat"),
                                date.toString(QStringLiteral("dd/MM/yy")));
        date = date.addDays(3);
    }
    test::ModelOnDisk db(draws);
    MonthlyDailyReport report(db.model);
    report.start(request(qs("05")));
    ASSERT_EQ(report.step(INT_MAX), Status::Finished);
    const QStringList lines = report.reportText().split(qs("\r\n"));
    EXPECT_EQ(lines.at(2), qs("Number of draws used to calculate report = 103"));
    // 104 / 3 = 34.666… and 104 / 15 = 6.9333… are cut, not rounded, to six characters. 104 / 8 =
    // 13 is short enough to show whole.
    EXPECT_EQ(lines.at(8), qs("9\t\t003\t\t34.666\t\t") + report.periodLines().at(0));
    EXPECT_EQ(lines.at(9), qs("8\t\t008\t\t13\t\t") + report.periodLines().at(1));
    EXPECT_EQ(lines.at(10), qs("7\t\t015\t\t6.9333\t\t") + report.periodLines().at(2));
}

TEST_F(MonthlyDailyReportTest, NumbersBeyondThePeriodLinesGetRowsOfTheirOwn)
{
    test::ModelOnDisk db(test::syntheticDraws(400));
    MonthlyDailyReport report(db.model);
    report.start(request());
    ASSERT_EQ(report.step(INT_MAX), Status::Finished);
    // With 400 synthetic draws all 49 numbers appear, which is more than the 45 period lines.
    const QStringList lines = report.reportText().split(qs("\r\n"));
    // 49 numbers: 45 rows beside a period line, then 4 without one, the most common last.
    for (int r = 0; r < 45; ++r)
        EXPECT_TRUE(lines.at(8 + r).endsWith(qs("\t\t") + report.periodLines().at(r))) << r;
    for (int r = 45; r < 49; ++r) {
        EXPECT_TRUE(lines.at(8 + r).endsWith(qs("\t\t"))) << r;
        // Rows past the period lines keep the trailing tab pair with nothing after it, so every
        // row has six tabs.
        EXPECT_EQ(lines.at(8 + r).count(u'\t'), 6) << r;
    }
    EXPECT_EQ(lines.at(57), QString(107, u'_'));
    // The most common number is taken from a separate model built from the same draws, with all
    // filters open.
    test::ModelOnDisk same(test::syntheticDraws(400));
    const SortedAnalysis all = analyseSorted(same.model, qs("All"), qs("All"), qs("All"), qs("All Days"),
                                             DateOrder::DayFirst);
    EXPECT_TRUE(lines.at(56).startsWith(QString::number(all.mostCommonNumber(1)) + qs("\t\t")));
}

TEST_F(MonthlyDailyReportTest, FailedSaveIsReportedAndKeepsNothingHalfWritten)
{
    test::ModelOnDisk db(threeDraws());
    // A directory in place of the report file makes the save fail.
    ASSERT_TRUE(QDir().mkpath(savedPath())); // a folder where the file should go
    MonthlyDailyReport report(db.model);
    report.start(request());
    // A failed save still finishes. The error is kept in saveError(), the text is kept, and the
    // directory is not replaced.
    EXPECT_EQ(report.step(INT_MAX), Status::Finished);
    EXPECT_FALSE(report.saveError().isEmpty());
    EXPECT_FALSE(report.reportText().isEmpty());
    EXPECT_TRUE(QFileInfo(savedPath()).isDir());
}

TEST_F(MonthlyDailyReportTest, ReadsTheDrawsAsTheyStoodAtStart)
{
    test::ModelOnDisk db(threeDraws());
    MonthlyDailyReport report(db.model);
    report.start(request());
    report.step(5);
    // The model is changed part way through the run. The results must still match the unchanged
    // three draws, so the report works from what it read at start.
    db.model.remove(3);
    EXPECT_EQ(report.step(INT_MAX), Status::Finished);
    EXPECT_EQ(report.drawCount(), 3);
    EXPECT_EQ(report.periodLines(), threeDrawPeriods());
}

struct SaveNameCase {
    const char *databaseName;
    const char *saveName;
};

class ReportSaveName : public ::testing::TestWithParam<SaveNameCase> {};

// Directory parts are dropped, a run of dots becomes one and tabs are removed. An empty or
// directory-only name gives plain "Reports". Every result must also pass isSafeReportName.
TEST_P(ReportSaveName, IsAPlainFileName)
{
    EXPECT_EQ(reportAutoSaveName(qs(GetParam().databaseName)), qs(GetParam().saveName));
    EXPECT_TRUE(isSafeReportName(reportAutoSaveName(qs(GetParam().databaseName))));
}

INSTANTIATE_TEST_SUITE_P(Names, ReportSaveName,
                         ::testing::Values(SaveNameCase{"UK-National-Lottery.dat", "Reports UK-National-Lottery.dat"},
                                           SaveNameCase{"US-Powerball.dat", "Reports US-Powerball.dat"},
                                           SaveNameCase{"../../etc/passwd", "Reports passwd"},
                                           SaveNameCase{"C:\\Lotto\\UK-Lotto.dat", "Reports UK-Lotto.dat"},
                                           SaveNameCase{"UK..dat", "Reports UK.dat"},
                                           SaveNameCase{"UK\t-Lotto.dat", "Reports UK-Lotto.dat"},
                                           SaveNameCase{"", "Reports"}, SaveNameCase{"..", "Reports ."},
                                           SaveNameCase{"dir/", "Reports"}));

TEST(ReportCaption, NamesTheDatabase)
{
    EXPECT_EQ(reportCaption(qs("UK-National-Lottery.dat")), qs("Reports UK-National-Lottery.dat"));
}

struct YearListCase {
    const char *name;
    const char *lastDrawDate;
    const char *lastYear; // the last item of the list
};

class ReportYears : public ::testing::TestWithParam<YearListCase> {};

TEST_P(ReportYears, RunFrom94ToTheLastDrawsYear)
{
    // The list is "All", then 94–99, then 00 up to the last draw's two-digit year, and never
    // shorter than up to 10. That makes at least 1 + 6 + 11 = 18 items. Missing, short or
    // non-digit dates also end at 10.
    const QStringList years = reportYearItems(qs(GetParam().lastDrawDate));
    ASSERT_GE(years.size(), 18);
    EXPECT_EQ(years.mid(0, 8), (QStringList{"All", "94", "95", "96", "97", "98", "99", "00"}));
    EXPECT_EQ(years.last(), qs(GetParam().lastYear));
    // From index 7 on, item i is year i − 7 written with two digits.
    for (int i = 7; i < years.size(); ++i)
        EXPECT_EQ(years.at(i), QStringLiteral("%1").arg(i - 7, 2, 10, QLatin1Char('0')));
}

INSTANTIATE_TEST_SUITE_P(LastDraws, ReportYears,
                         ::testing::Values(YearListCase{"DayFirst2025", "14/06/25", "25"},
                                           YearListCase{"MonthFirst2025", "06/14/25", "25"},
                                           YearListCase{"In1997", "08/02/97", "10"},
                                           YearListCase{"In2005", "01/01/05", "10"},
                                           YearListCase{"In2011", "31/12/11", "11"},
                                           YearListCase{"NoDate", "", "10"},
                                           YearListCase{"ShortDate", "1/1/5", "10"},
                                           YearListCase{"YearNotDigits", "01/01/2a", "10"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(MonthlyDailyReportTest, RealHistoryDrawsPerYear)
{
    // The test is skipped, not failed, when the shared history data is missing.
    if (const QString missing = test::sharedDataMissing(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    const QVector<DrawRecord> history = test::ukLottoHistory();
    ASSERT_EQ(history.size(), 3038);
    int in2005 = 0;
    for (const DrawRecord &r : history)
        in2005 += QDate::fromString(r.DrawDate, QStringLiteral("dd/MM/yy")).year() % 100 == 5 ? 1 : 0;
    test::ModelOnDisk db(history);
    MonthlyDailyReport report(db.model);
    report.start(request(qs("05")));
    ASSERT_EQ(report.step(INT_MAX), Status::Finished);
    EXPECT_EQ(report.drawCount(), in2005);
    EXPECT_TRUE(
        report.reportText().contains(QStringLiteral("Number of draws used to calculate report = %1\r\n").arg(in2005)));
    // The start date is the history's first draw, 19/11/94, even though the year filter is 05.
    EXPECT_TRUE(report.reportText().contains(qs("Start date = 19/11/94  End date = ")));
    EXPECT_EQ(reportYearItems(history.last().DrawDate).last(), qs("25"));
}

// The one pass that counts every month and day gives each period line the
// ranking the sorted-draws analysis of that month or day gives.
struct PeriodCase {
    const char *year;
    const char *weekday;
    DateOrder order;
};

class MonthlyDailyPeriods : public MonthlyDailyReportTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(MonthlyDailyPeriods, EveryLineAsTheSortedAnalysisOfItsPeriod)
{
    // Each case builds the expected lines one at a time, with one sorted-draws analysis per month
    // entry and then per day entry. The report must give the same lines.
    const PeriodCase c = GetParam();
    QVector<DrawRecord> draws = test::syntheticDraws(2000);
    // Texts the filters meet in real files: one-digit and missing numbers, a
    // short date, a weekday written out.
    draws << test::makeDraw({7, 12, 0, 33, 41, 49}, 0, qs("Saturday"), qs("03/07/05"));
    // A one-digit ball text and a short date test how the year, weekday and date order read such
    // entries.
    draws[5].B3 = qs("7");
    draws[9].DrawDate = qs("1/2/05");
    test::ModelOnDisk db(draws);
    MonthlyDailyRequest r = request(qs(c.year), qs(c.weekday));
    r.dateOrder = c.order;
    MonthlyDailyReport report(db.model);
    report.start(r);
    report.step(INT_MAX);

    const SortedDraws sorted(db.model, c.order);
    SortedFilter filter;
    filter.year = r.year;
    filter.weekday = r.weekday;
    QStringList expected;
    for (const FilterEntry &month : sortedMonthEntries()) {
        filter.month = month.choice;
        expected << PeriodLine(true, month.text, analyseSorted(sorted, filter));
    }
    // The month filter is cleared before the day pass, as each day line covers all months.
    filter.month = FilterChoice();
    for (const FilterEntry &day : sortedDayEntries()) {
        filter.day = day.choice;
        expected << PeriodLine(false, day.text, analyseSorted(sorted, filter));
    }
    EXPECT_EQ(report.periodLines(), expected);
    // The filter left by the last day entry gives the draw count that the report must match.
    EXPECT_EQ(report.drawCount(), analyseSorted(sorted, filter).drawCount());
}

INSTANTIATE_TEST_SUITE_P(YearsAndWeekdays, MonthlyDailyPeriods,
                         ::testing::Values(PeriodCase{"All", "All Days", DateOrder::DayFirst},
                                           PeriodCase{"05", "All Days", DateOrder::DayFirst},
                                           PeriodCase{"All", "Saturday", DateOrder::DayFirst},
                                           PeriodCase{"05", "Wednesday", DateOrder::MonthFirst},
                                           PeriodCase{"All", "All Days", DateOrder::MonthFirst},
                                           PeriodCase{"2005", "All Days", DateOrder::DayFirst}));
