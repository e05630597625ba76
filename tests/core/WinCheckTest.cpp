/*
 * Tests the win check, which asks for drawn numbers, cleans and parses them, counts the hits in
 * each row of a generated wheel and writes an HTML report. Each test runs MakeReport with a
 * temporary program folder and with scripted prompts, then checks the questions asked, the
 * messages shown, the saved last check and the report lines. Other tests call the helpers
 * directly: the cleaner, the parser, the hit counter and the line formatters.
 */
#include "TempProgramFolder.h"
#include "WheelFixtures.h"

#include "shell/Settings.h"
#include "shell/SettingsKeys.h"
#include "wheelgen/WinCheck.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace nm;

namespace {

// A fixed moment, so the report file name is known in advance; its parts appear in that name
// unpadded and in day, month, year order.
const QDateTime kCheckTime(QDate(2005, 3, 7), QTime(14, 5, 9));

// Rows of the demo wheel built from the demo boxes; each row is a list of number cells such as "03
// ".
QList<QStringList> demoRows()
{
    const WheelRead read = readWheel(WheelFile::fromBytes(test::demoWheelFile()), 1);
    return GenerateWheel(read.wheel, test::demoBoxes(), 8).wheel.rows;
}

// Answers the input boxes in turn and records every question and message.
struct ScriptedPrompts {
    QStringList answers;
    QStringList asked;     // "title|prompt|default"
    QStringList messages;

    // The callables capture this, so the struct must outlive the MakeReport call that uses them.
    WinCheckPrompts prompts()
    {
        return {[this](const QString &title, const QString &prompt, const QString &defaultAnswer) {
                    asked << title + u'|' + prompt + u'|' + defaultAnswer;
                    // Once the scripted answers run out, an empty answer is returned, which the
                    // report treats as cancelling.
                    return answers.isEmpty() ? QString() : answers.takeFirst();
                },
                [this](const QString &message) { messages << message; }};
    }
};

// The report is written with CRLF endings and ends with one, so the last piece of the split is
// empty; it is asserted and then dropped.
QStringList fileLines(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromLatin1(f.readAll());
    QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.last().isEmpty());
    lines.removeLast();
    return lines;
}

} // namespace

TEST(WinCheck, ThreeNumbersAgainstTheDemoWheel)
{
    test::TempProgramFolder folder;
    // Aggregate order: the scripted answers, then the empty asked and messages lists.
    ScriptedPrompts p{{QStringLiteral("3, 11, 40")}, {}, {}};
    const SavedReport saved = MakeReport(demoRows(), QStringLiteral("6"), {}, kCheckTime, p.prompts(), Settings(folder.settings()));
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    EXPECT_EQ(saved.path, folder.path(QStringLiteral("Reports/Numerast-Win-Report-7-3-2005-14-5-9.html")));
    // Commas are cleaned to single spaces before the answer is stored as the last check.
    EXPECT_EQ(readSetting(keys::LastWinCheck), QStringLiteral("3 11 40"));
    // The default after the last bar is empty because no last check was stored yet.
    EXPECT_EQ(p.asked, QStringList{QStringLiteral("Check for win|Please paste or type your numbers in to the text box\r\n"
                                                  "Do not exceed 6 diffrent numbers for this wheel or results will be "
                                                  "incorrect|")});
    EXPECT_TRUE(p.messages.isEmpty());

    const QStringList lines = fileLines(saved.path);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[9], QStringLiteral("<td bgcolor=\"#00FFFF\"><b>Numbers checked:</b> 3 11 40</td>"));
    // Line 1's row: lines 21 to 27.
    EXPECT_EQ(lines[20], QStringLiteral("<tr align=\"center\">"));
    // Row 001 holds 03 07 11 15 19 22; against 3, 11 and 40 it hits at places 1 and 3, giving the
    // counts below, a total of 2 and "3 11 ".
    EXPECT_EQ(lines[21], QStringLiteral("<td width=\"35\">001</td>"));
    EXPECT_EQ(lines[22], QStringLiteral("<td width=\"150\" nowrap>03  07  11  15  19  22 </td>"));
    EXPECT_EQ(lines[23], QStringLiteral("<td width=\"120\">1 0 1 0 0 0</td>"));
    EXPECT_EQ(lines[24], QStringLiteral("<td width=\"90\">2</td>"));
    EXPECT_EQ(lines[25], QStringLiteral("<td width=\"150\" align=\"left\">3 11 </td>"));
    EXPECT_EQ(lines[26], QStringLiteral("</tr>"));
    // The second row starts at lines[27], seven lines after the first, so its number cell is
    // lines[28].
    EXPECT_EQ(lines[28], QStringLiteral("<td width=\"35\">002</td>"));
    // A 20-line head, seven lines for each of the four rows, then 2 + 6 closing lines: 56 in all.
    EXPECT_EQ(lines.size(), 20 + 4 * 7 + 2 + 6);
    EXPECT_EQ(lines.last(), QStringLiteral("</html>"));
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("</html>"));
}

TEST(WinCheck, TheLastCheckIsOfferedAndThreeHitsShadeTheRow)
{
    test::TempProgramFolder folder;
    // The stored last check comes back as the default answer of the prompt.
    writeSetting(keys::LastWinCheck, QStringLiteral("1 2 3"));
    ScriptedPrompts p{{QStringLiteral("3 7 11 40")}, {}, {}};
    const SavedReport saved = MakeReport(demoRows(), QStringLiteral("6"), {}, kCheckTime, p.prompts(), Settings(folder.settings()));
    ASSERT_TRUE(saved.ok());
    EXPECT_TRUE(p.asked.first().endsWith(QStringLiteral("|1 2 3")));
    const QStringList lines = fileLines(saved.path);
    // Row 001 holds 3, 7 and 11, so it has three hits, and its row tag gains the grey background.
    EXPECT_EQ(lines[20], QStringLiteral("<tr align=\"center\" bgcolor = \"#F5F5F5\">"));
    EXPECT_EQ(lines[23], QStringLiteral("<td width=\"120\">1 1 1 0 0 0</td>"));
}

TEST(WinCheck, ShortAnswerGetsAMessageAndOneMoreChance)
{
    test::TempProgramFolder folder;
    // "x7" cleans to the single number 7, which is refused as too short; "22 33" is then accepted.
    ScriptedPrompts p{{QStringLiteral("x7"), QStringLiteral("22 33")}, {}, {}};
    const SavedReport saved = MakeReport(demoRows(), QStringLiteral("6"), {}, kCheckTime, p.prompts(), Settings(folder.settings()));
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(p.messages, QStringList{kWinCheckTooShortMessage});
    ASSERT_EQ(p.asked.size(), 2);
    // The second question has its own wording and offers the cleaned first answer as its default.
    EXPECT_EQ(p.asked[1], QStringLiteral("Check for win|please paste or type your numbers in to the text box below|7"));
    EXPECT_EQ(readSetting(keys::LastWinCheck), QStringLiteral("22 33"));
}

TEST(WinCheck, EmptySecondAnswerEndsWithoutAFileOrSetting)
{
    test::TempProgramFolder folder;
    writeSetting(keys::LastWinCheck, QStringLiteral("1 2 3"));
    // Two empty answers: the first gets the retry, and the second ends the check.
    ScriptedPrompts p{{QString(), QString()}, {}, {}};
    const SavedReport saved = MakeReport(demoRows(), QStringLiteral("6"), {}, kCheckTime, p.prompts(), Settings(folder.settings()));
    // Cancelling is not an error: ok() holds with an empty path.
    EXPECT_TRUE(saved.ok());
    EXPECT_TRUE(saved.path.isEmpty());
    EXPECT_EQ(readSetting(keys::LastWinCheck), QStringLiteral("1 2 3"));
    EXPECT_TRUE(QDir(folder.path(QStringLiteral("Reports"))).isEmpty());
}

TEST(WinCheck, MoreThanTwentyNumbersAreRefused)
{
    test::TempProgramFolder folder;
    writeSetting(keys::LastWinCheck, QStringLiteral("1 2 3"));
    QStringList typed;
    // Twenty-one different numbers, one over the limit of twenty.
    for (int n = 1; n <= 21; ++n)
        typed << QString::number(n);
    ScriptedPrompts p{{typed.join(u',')}, {}, {}};
    const SavedReport saved = MakeReport(demoRows(), QStringLiteral("6"), {}, kCheckTime, p.prompts(), Settings(folder.settings()));
    EXPECT_TRUE(saved.path.isEmpty());
    EXPECT_EQ(p.messages, QStringList{kWinCheckTooManyMessage});
    EXPECT_TRUE(QDir(folder.path(QStringLiteral("Reports"))).isEmpty());
    // A refused answer is not offered next time; the last accepted one is.
    EXPECT_EQ(readSetting(keys::LastWinCheck), QStringLiteral("1 2 3"));
}

TEST(WinCheck, ANumberTypedTwiceCountsOnce)
{
    // Repeats are dropped, and the first-seen order is kept.
    const WinNumbers w = parseWinNumbers(QStringLiteral("3 3 11"));
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w.numbers, (QList<int>{3, 11}));
    const LineHits hits = GetHits({"03 ", "07 ", "11 "}, w.numbers);
    EXPECT_EQ(hits.totalHits, 2);
    EXPECT_EQ(hits.hitPositionText, QStringLiteral("1 0 1 0 0 0"));
    // Twenty different numbers with repeats are still twenty.
    QStringList typed;
    // Forty entries but only twenty different values, so the limit counts different numbers.
    for (int n = 1; n <= 20; ++n)
        typed << QString::number(n) << QString::number(n);
    EXPECT_TRUE(parseWinNumbers(typed.join(u' ')).ok());
}

TEST(WinCheck, PartsThatAreNotNumbersAreRefused)
{
    // The accented letter is neither a digit nor a separator, so the whole answer is refused; a
    // lone carriage return does separate.
    EXPECT_EQ(parseWinNumbers(QStringLiteral("3 \u00e9 11")).message, kWinCheckNotNumbersMessage);
    EXPECT_EQ(parseWinNumbers(QStringLiteral("3\r11")).numbers, (QList<int>{3, 11}));
}

TEST(WinCheck, CleaningTheAnswer)
{
    EXPECT_EQ(cleanWinCheck(QStringLiteral("5, 12, 23, 34, 41, 45")), QStringLiteral("5 12 23 34 41 45"));
    // Letters and the colon are dropped; the dash, the tab and the newline each become a single
    // space.
    EXPECT_EQ(cleanWinCheck(QStringLiteral("Draw: 1-2-3\t44\n55")), QStringLiteral("1 2 3 44 55"));
    // The two symbols are dropped, while the quotes are kept.
    EXPECT_EQ(cleanWinCheck(QStringLiteral("\u00a37 \u00ac8 \"9\"")), QStringLiteral("7 8 \"9\""));
    QString s = QStringLiteral("A,B");
    // ReplCrap changes its argument in place and returns it: the letters go and the comma becomes
    // a space.
    EXPECT_EQ(ReplCrap(s), QStringLiteral(" "));
    EXPECT_EQ(s, QStringLiteral(" "));
}

TEST(WinCheck, HitsOfOneLine)
{
    // Hits at places 1 and 4.
    LineHits h = GetHits({"03 ", "11 ", "19 ", "28 ", "40 ", "45 "}, {28, 3});
    // The hit text follows the line's order, 3 then 28, not the order the numbers were given in.
    EXPECT_EQ(h, (LineHits{2, QStringLiteral("1 0 0 1 0 0"), QStringLiteral("3 28 ")}));
    // Seven numbers against a six-number line: the seventh takes no part.
    h = GetHits({"01 ", "02 ", "03 ", "04 ", "05 ", "06 "}, {10, 11, 12, 13, 14, 15, 1});
    // Number 1 matches cell "01 " but is the seventh given, so the total stays 0.
    EXPECT_EQ(h.totalHits, 0);
    // A five-number line never hits at place 6 and still shows six counts.
    h = GetHits({"01 ", "02 ", "03 ", "04 ", "05 "}, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(h.hitPositionText, QStringLiteral("1 1 1 1 1 0"));
    // An empty cell holds no number.
    h = GetHits({"01 ", " ", "03 "}, {0, 1, 3});
    // Zero does not match the blank cell, so only places 1 and 3 count.
    EXPECT_EQ(h.hitPositionText, QStringLiteral("1 0 1 0 0 0"));
}

TEST(WinCheck, LineNumbersAndTexts)
{
    // Line numbers are zero-padded to three digits.
    EXPECT_EQ(dolenth(1), QStringLiteral("001"));
    EXPECT_EQ(dolenth(42), QStringLiteral("042"));
    EXPECT_EQ(dolenth(137), QStringLiteral("137"));
    // An empty text stays empty; any other text gets one trailing space.
    EXPECT_EQ(doSl(QString()), QString());
    EXPECT_EQ(doSl(QStringLiteral("3")), QStringLiteral("3 "));
    // Cells are joined with a space, and each cell already ends in one, so two spaces lie between
    // them.
    EXPECT_EQ(GetCurrentLine({"03 ", "11 "}), QStringLiteral("03  11 "));
}

TEST(WinCheck, NoRowsAsksNothing)
{
    test::TempProgramFolder folder;
    ScriptedPrompts p{{QStringLiteral("1 2 3")}, {}, {}};
    // With no rows there is nothing to check: no question is asked and no file is written.
    const SavedReport saved = MakeReport({}, QStringLiteral("6"), {}, kCheckTime, p.prompts(), Settings(folder.settings()));
    EXPECT_TRUE(saved.path.isEmpty());
    EXPECT_TRUE(p.asked.isEmpty());
}

TEST(WinCheck, TypedTextIsEscaped)
{
    // Builds the report lines without a file; quotes and angle brackets in the typed text are
    // HTML-escaped.
    const QStringList lines = winReportLines(QStringLiteral("1 \"2\" <3>"), {1}, demoRows(), {});
    EXPECT_EQ(lines[9], QStringLiteral("<td bgcolor=\"#00FFFF\"><b>Numbers checked:</b> 1 &quot;2&quot; &lt;3&gt;</td>"));
}
