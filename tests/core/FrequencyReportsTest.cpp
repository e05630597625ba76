/*
 * Checks the frequency and due reports as whole texts built from a full scan of five fixed draws,
 * and as single lines built from given numbers. It also checks the results-view names, the saving
 * of results files and the titles and names used when a report is handed off. scanAll runs a scan
 * to its end. resultWith builds a ScanResult directly, so the order of the due list can be tested
 * without any draws.
 */
#include "FrequencyFixtures.h"
#include "TempProgramFolder.h"

#include "frequency/FrequencyReports.h"
#include "shell/ProgramFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace nm;

TEST(FrequencyReport, FiveDrawsWholeText)
{
    // The five draws are written to a temporary file and a model is opened on it.
    test::ModelOnDisk db(test::fiveDraws());
    const QString text = frequencyReportText(test::scanAll(db.model));
    // Only numbers that appeared are listed, in ascending order. Numbers below 10 use one wording
    // and those from 10 up use the other. The average is the draw count over the count, cut and
    // not rounded: 5/3 gives 1.6 and 5/2 gives 2.5.
    const QString expected = QStringLiteral(
        "Numerast ball frequency results from the 01/01/05 to the 15/01/05\r\n\r\n"
        "01 has appeard 003 times in 5 draws, avarage appearance = 1.6 Draws.\r\n"
        "02 has appeard 003 times in 5 draws, avarage appearance = 1.6 Draws.\r\n"
        "03 has appeard 003 times in 5 draws, avarage appearance = 1.6 Draws.\r\n"
        "04 has appeard 002 times in 5 draws, avarage appearance = 2.5 Draws.\r\n"
        "05 has appeard 002 times in 5 draws, avarage appearance = 2.5 Draws.\r\n"
        "06 has appeard 003 times in 5 draws, avarage appearance = 1.6 Draws.\r\n"
        "07 has appeard 001 times in 5 draws, avarage appearance = 5 Draws.\r\n"
        "08 has appeard 001 times in 5 draws, avarage appearance = 5 Draws.\r\n"
        "09 has appeard 001 times in 5 draws, avarage appearance = 5 Draws.\r\n"
        "10 has appeared 003 times in 5 draws, average  appearance = 1.6 Draws.\r\n"
        "11 has appeared 001 times in 5 draws, average  appearance = 5 Draws.\r\n"
        "12 has appeared 003 times in 5 draws, average  appearance = 1.6 Draws.\r\n"
        "13 has appeared 001 times in 5 draws, average  appearance = 5 Draws.\r\n"
        "14 has appeared 001 times in 5 draws, average  appearance = 5 Draws.\r\n"
        "15 has appeared 001 times in 5 draws, average  appearance = 5 Draws.\r\n"
        "18 has appeared 001 times in 5 draws, average  appearance = 5 Draws.\r\n"
        "20 has appeared 001 times in 5 draws, average  appearance = 5 Draws.\r\n"
        "21 has appeared 001 times in 5 draws, average  appearance = 5 Draws.\r\n"
        "30 has appeared 001 times in 5 draws, average  appearance = 5 Draws.\r\n"
        "40 has appeared 001 times in 5 draws, average  appearance = 5 Draws.\r\n"
        "49 has appeared 001 times in 5 draws, average  appearance = 5 Draws.\r\n");
    EXPECT_EQ(text, expected);
}

struct LineCase {
    int number, count, draws;
    const char *text;
};

// Each row is the number, its count, the draw count and the exact expected line.
class FrequencyLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(FrequencyLine, Wording)
{
    const LineCase c = GetParam();
    EXPECT_EQ(frequencyLine(c.number, c.count, c.draws), QString::fromLatin1(c.text));
}

// The number is padded to two digits and the count to three, so 1004 keeps all four of its digits.
// The average is cut to three characters but keeps its whole part: 150/23 gives "6.5", 150/7 gives
// "21.", 1500/7 gives "214" and 1500/1 gives "1500".
INSTANTIATE_TEST_SUITE_P(
    Table, FrequencyLine,
    ::testing::Values(
        LineCase{5, 23, 150, "05 has appeard 023 times in 150 draws, avarage appearance = 6.5 Draws."},
        LineCase{12, 7, 150, "12 has appeared 007 times in 150 draws, average  appearance = 21. Draws."},
        LineCase{15, 15, 150, "15 has appeared 015 times in 150 draws, average  appearance = 10 Draws."},
        LineCase{40, 7, 1500, "40 has appeared 007 times in 1500 draws, average  appearance = 214 Draws."},
        LineCase{3, 1, 1500, "03 has appeard 001 times in 1500 draws, avarage appearance = 1500 Draws."},
        LineCase{8, 1004, 2008, "08 has appeard 1004 times in 2008 draws, avarage appearance = 2 Draws."}));

struct DueCase {
    double gap;
    const char *line;
};

class DueLine : public ::testing::TestWithParam<DueCase> {};

TEST_P(DueLine, GapIsCutNeverItsWholePart)
{
    const DueCase c = GetParam();
    EXPECT_EQ(dueLine({5, c.gap}), QString::fromLatin1(c.line));
}

// The gap is cut, not rounded: 150/21 (about 7.14) gives "7.1" and 12.5 stays "12.5", while
// 12345.6 keeps only its whole part, "12345".
INSTANTIATE_TEST_SUITE_P(Table, DueLine,
                         ::testing::Values(DueCase{150.0 / 21, "Ball  05 is next due to appear in about 7.1 draws time."},
                                           DueCase{10, "Ball  05 is next due to appear in about 10 draws time."},
                                           DueCase{12.5, "Ball  05 is next due to appear in about 12.5 draws time."},
                                           DueCase{3, "Ball  05 is next due to appear in about 3 draws time."},
                                           DueCase{150, "Ball  05 is next due to appear in about 150 draws time."},
                                           DueCase{1500, "Ball  05 is next due to appear in about 1500 draws time."},
                                           DueCase{12345.6, "Ball  05 is next due to appear in about 12345 draws time."}));

// Gaps are taken over the five real draws, so a ball seen 3 times is due in 5/3, which is cut to
// 1.6. The least-common line starts with numbers that never appeared.
TEST(DueReport, FiveDrawsUseTheTrueDrawCount)
{
    test::ModelOnDisk db(test::fiveDraws());
    const QString text = dueReportText(test::scanAll(db.model));
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "Numerast due results calculated from the 01/01/05 to the 15/01/05\r\n\r\n"
        "The seven most common to date are  = 06 03 02 12 10 01 05\r\n"
        "The seven least common to date are  = 16 17 19 22 23 24 25\r\n\r\n"
        "Balls from most common to least common\r\n"
        "Ball  01 is next due to appear in about 1.6 draws time.\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ball  49 is next due to appear in about 5 draws time.\r\n\r\n"
                                             "These results represent")))
        << "numbers above 61 are listed too; 49 is the last";
    EXPECT_TRUE(text.endsWith(QStringLiteral(
        "This is mathematical fact based on previous results not random generated numbers,\r\n"
        "however lotteries are random so use this only as guide to help you select those winning numbers")));
}

TEST(DueReport, EveryNumberAndOrderedByGap)
{
    // Numbers up to 99 are counted. Only the five numbers given a count appear in the due list,
    // and they are ordered by gap, draws over count.
    const ScanResult r = test::resultWith({{1, 15}, {2, 16}, {62, 1}, {99, 30}, {7, 30}}, 1500);
    std::vector<int> order;
    for (const DueItem &item : dueList(r))
        order.push_back(item.number);
    // Gaps 50, 50, 93.75, 100, 1500: 100 and above come after 93.75.
    EXPECT_EQ(order, (std::vector<int>{7, 99, 2, 1, 62}));
}

TEST(ResultsView, Items)
{
    // An unknown view text gives an empty optional, not a default view.
    EXPECT_EQ(resultsViewItems(), (QStringList{"List by frequencys", "View numbers due to appear!"}));
    EXPECT_EQ(resultsViewFromText(QStringLiteral("View numbers due to appear!")), ResultsView::DueToAppear);
    EXPECT_FALSE(resultsViewFromText(QStringLiteral("other")).has_value());
}

// The file is named after the database without ".dat", followed by the view's item text, in the
// databases folder. The second save replaces the first, and the text is written with CR LF after
// it.
TEST(ResultsFile, SavedAfterTheViewAndReplaced)
{
    test::TempProgramFolder folder;
    const QString db = QStringLiteral("UK-National-Lottery.dat");
    EXPECT_EQ(saveResultsFile(db, ResultsView::ByFrequency, QStringLiteral("first\r\nreport")), QString());
    EXPECT_EQ(saveResultsFile(db, ResultsView::ByFrequency, QStringLiteral("second")), QString());
    const QString path = QDir(ProgramFolder::databasesDir()).filePath(QStringLiteral("UK-National-Lottery List by frequencys.txt"));
    EXPECT_EQ(resultsFilePath(db, ResultsView::ByFrequency), path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("second\r\n"));
    EXPECT_TRUE(resultsFilePath(db, ResultsView::DueToAppear)
                    .endsWith(QStringLiteral("/UK-National-Lottery View numbers due to appear!.txt")));
}

// A database name holding path parts is refused, and no file appears in the databases folder.
TEST(ResultsFile, UnsafeNameIsRefusedAndWritesNothing)
{
    test::TempProgramFolder folder;
    EXPECT_FALSE(saveResultsFile(QStringLiteral("../../evil.dat"), ResultsView::ByFrequency, QStringLiteral("x")).isEmpty());
    EXPECT_TRUE(QDir(ProgramFolder::databasesDir()).entryList(QDir::Files).isEmpty());
}

// The suggested name is the database name without its last ".dat", then a view tag, then day,
// month and year with no padding: 14/3/2025 gives "1432025" and 2/11/2024 gives "2112024". The
// text is the title, a blank line, then the report.
TEST(ReportHandOff, TextsAndSuggestedNames)
{
    const QDate today(2025, 3, 14);
    const Report freq = reportHandOff(ResultsView::ByFrequency, QStringLiteral("report"),
                                             QStringLiteral("UK-National-Lottery.dat"), today);
    EXPECT_EQ(freq.title, QStringLiteral("Numerast Frequencies Report"));
    EXPECT_EQ(freq.text, QStringLiteral("Numerast Frequencies Report\r\n\r\nreport"));
    EXPECT_EQ(freq.suggestedName, QStringLiteral("UK-National-Lottery-FreqReport-1432025"));
    const Report due =
        reportHandOff(ResultsView::DueToAppear, QStringLiteral("due"), QStringLiteral("US.Mega.dat"), QDate(2024, 11, 2));
    EXPECT_EQ(due.title, QStringLiteral("Numerast Most Common Report"));
    EXPECT_EQ(due.text, QStringLiteral("Numerast Most Common Report\r\n\r\ndue"));
    EXPECT_EQ(due.suggestedName, QStringLiteral("US.Mega-Appear-Report-2112024"));
}
