/*
 * Checks the HTML wheel reports: escaping, file names, the exact lines of the demo wheel's report
 * printed at a fixed time, footer links read from settings, the code page of the written bytes,
 * and how the Reports folder is found, made or refused. demoGenerated reads the demo wheel file
 * and generates it over the given boxes, and wheelReportLines builds the report lines. MakeWheel
 * writes them under the program folder's Reports folder, and crlfLines splits the saved bytes back
 * into lines. Each test's TempProgramFolder gives it its own folder and settings, so reports and
 * settings do not pass between tests.
 */
#include "FileBytes.h"
#include "TempProgramFolder.h"
#include "WheelFixtures.h"

#include "shell/ProgramFolder.h"
#include "shell/Settings.h"
#include "shell/SettingsKeys.h"
#include "wheelgen/HtmlReports.h"
#include "wheelgen/WinCheck.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace nm;

namespace {

// A fixed clock makes the report file name known in advance.
const QDateTime kPrintTime(QDate(2005, 3, 7), QTime(14, 5, 9));

// Boxes are passed as text, so a test can put markup into them. The default is the demo's own
// boxes.
GeneratedWheel demoGenerated(const QStringList &boxes = test::demoBoxes())
{
    const WheelRead read = readWheel(WheelFile::fromBytes(test::demoWheelFile()), 1);
    return GenerateWheel(read.wheel, boxes, 8).wheel;
}

// The file's lines, each having ended in CR LF.
QList<QByteArray> crlfLines(const QByteArray &bytes)
{
    // Splitting on LF leaves an empty last piece when the file ends in a line break. Each other
    // piece must then end in CR and hold no other CR.
    QList<QByteArray> lines = bytes.split('\n');
    EXPECT_TRUE(lines.last().isEmpty()) << "the last line ends in CR LF";
    lines.removeLast();
    for (QByteArray &l : lines) {
        EXPECT_TRUE(l.endsWith('\r')) << l.constData();
        l.chop(1);
        EXPECT_FALSE(l.contains('\r'));
    }
    return lines;
}

} // namespace

TEST(HtmlReports, EscapingHelper)
{
    EXPECT_EQ(htmlEscape(QStringLiteral("A<b> & \"c\"")), QStringLiteral("A&lt;b&gt; &amp; &quot;c&quot;"));
    EXPECT_EQ(htmlEscape(QStringLiteral("Demo ] 8 pool")), QStringLiteral("Demo ] 8 pool"));
}

TEST(HtmlReports, FileNamesWithoutLeadingZeros)
{
    // Day, month, year, hour, minute and second follow the prefix, each without padding.
    EXPECT_EQ(reportFileName(kWheelReportPrefix, kPrintTime), QStringLiteral("Numerast-Wheel-7-3-2005-14-5-9.html"));
    EXPECT_EQ(reportFileName(kWinReportPrefix, QDateTime(QDate(2024, 12, 31), QTime(0, 0, 0))),
              QStringLiteral("Numerast-Win-Report-31-12-2024-0-0-0.html"));
}

TEST(WheelReport, DemoWheelPrintedAtAFixedClock)
{
    test::TempProgramFolder folder;
    const SavedReport saved = MakeWheel(demoGenerated(), ReportLinks::fromSettings(Settings(folder.settings())), kPrintTime);
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    EXPECT_EQ(saved.path, folder.path(QStringLiteral("Reports/Numerast-Wheel-7-3-2005-14-5-9.html")));
    const QList<QByteArray> lines = crlfLines(test::fileBytes(saved.path));
    ASSERT_GT(lines.size(), 60);
    EXPECT_EQ(lines[0], "<html>");
    // Lines are checked by their index in the file, so a line added above any of them shifts every
    // later expectation.
    EXPECT_EQ(lines[12], "<td bgcolor=\"#FFFFFF\">Demo ] 8 pool 4 lines</td>");
    EXPECT_EQ(lines[23], "<td width=\"110\">Pick: 6</td>");
    EXPECT_EQ(lines[27], "<td width=\"110\">Pool: 8</td>");
    EXPECT_EQ(lines[31], "<td width=\"110\">Match: 3</td>");
    EXPECT_EQ(lines[35], "<td width=\"110\">Combos: 56</td>");
    EXPECT_EQ(lines[39], "<td width=\"110\">Tickets: 4</td>");
    EXPECT_EQ(lines[44], "<td width=\"380\"> 03  07  11  15  19  22  28  33 </td>");
    EXPECT_EQ(lines[54], "<td bgcolor=\"#F5F5F5\">");
    // Each ticket is one row of six two-digit numbers, each after a tab and with a trailing br.
    // The four tickets give four rows between the opening and closing cell.
    EXPECT_EQ(lines[55], "\t03 \t07 \t11 \t15 \t19 \t22  <br>");
    EXPECT_EQ(lines[56], "\t03 \t07 \t11 \t22 \t28 \t33  <br>");
    EXPECT_EQ(lines[57], "\t03 \t15 \t19 \t22 \t28 \t33  <br>");
    EXPECT_EQ(lines[58], "\t07 \t11 \t15 \t19 \t28 \t33  <br>");
    EXPECT_EQ(lines[59], "</td>");
    EXPECT_EQ(lines[lines.size() - 2], "</html>");
    EXPECT_EQ(lines.last(), "</html>");
    EXPECT_EQ(lines[lines.size() - 3], "</body>");
}

TEST(WheelReport, LinksComeFromTheSettingsAndAreLeftOutWhenEmpty)
{
    test::TempProgramFolder folder;
    // With empty link settings the footer paragraph opens and closes with no anchors between.
    QStringList lines = wheelReportLines(demoGenerated(), ReportLinks::fromSettings(Settings(folder.settings())));
    EXPECT_EQ(lines[lines.size() - 6], QStringLiteral("<font size=\"1\"><p align=\"center\">"));
    EXPECT_EQ(lines[lines.size() - 5], QStringLiteral("</p></font>"));

    writeSetting(keys::HomePageAddress, QStringLiteral("http://numerast.example"));
    // The forum address holds an ampersand and quotes, which must appear escaped inside the href.
    writeSetting(keys::ForumAddress, QStringLiteral("http://numerast.example/forum/?a=1&b=\"2\""));
    lines = wheelReportLines(demoGenerated(), ReportLinks::fromSettings(Settings(folder.settings())));
    EXPECT_EQ(lines[lines.size() - 6],
              QStringLiteral("<font size=\"1\"><p align=\"center\"><a href=\"http://numerast.example\">Numerast Home Page</a>&nbsp;"));
    EXPECT_EQ(lines[lines.size() - 5],
              QStringLiteral("<a href=\"http://numerast.example/forum/?a=1&amp;b=&quot;2&quot;\">Numerast Forums</a></p></font>"));
    EXPECT_EQ(lines[lines.size() - 4], QStringLiteral("<p align=\"center\"><font size=\"1\">Created by Numerast</font></p>"));
}

class FooterLinkAddress : public ::testing::TestWithParam<std::pair<const char *, bool>> {};

TEST_P(FooterLinkAddress, OnlyHttpAndHttpsAddressesAreLinked)
{
    // The same address feeds both footer links. Only http and https in any case, with something
    // after the scheme, become anchors, and the second line keeps its closing tags either way.
    const auto [address, linked] = GetParam();
    const QStringList lines = reportFootLines({QString::fromUtf8(address), QString::fromUtf8(address)});
    EXPECT_EQ(lines[0].contains(QStringLiteral("<a href=")), linked) << address;
    EXPECT_EQ(lines[1].contains(QStringLiteral("<a href=")), linked) << address;
    EXPECT_EQ(lines[1].endsWith(QStringLiteral("</p></font>")), true);
}

INSTANTIATE_TEST_SUITE_P(
    WheelReport, FooterLinkAddress,
    ::testing::Values(std::pair{"http://numerast.example", true}, std::pair{"HTTPS://numerast.example/forum", true},
                      std::pair{"javascript:alert(document.cookie)", false},
                      std::pair{" JavaScript:alert(1)", false}, std::pair{"file:///etc/passwd", false},
                      std::pair{"data:text/html,<script>alert(1)</script>", false},
                      std::pair{"vbscript:msgbox", false}, std::pair{"http://", false},
                      std::pair{"numerast.example", false}, std::pair{"", false}));

TEST(WheelReport, DownloadedTitlesAndTypedNumbersAreEscaped)
{
    // Markup and ampersands in the boxes and the wheel name must reach every line escaped. No line
    // may contain a raw script tag.
    GeneratedWheel w = demoGenerated({"<b", "&", "11", "15", "19", "22", "28", "33"});
    w.name = QStringLiteral("<script>alert(1)</script> & co ] 8");
    const QStringList lines = wheelReportLines(w, {});
    EXPECT_EQ(lines[12], QStringLiteral("<td bgcolor=\"#FFFFFF\">&lt;script&gt;alert(1)&lt;/script&gt; &amp; co ] 8</td>"));
    EXPECT_TRUE(lines[44].startsWith(QStringLiteral("<td width=\"380\"> &lt;b  &amp;  11 ")));
    for (const QString &l : lines)
        EXPECT_FALSE(l.contains(QStringLiteral("<script"))) << l.toStdString();
}

TEST(WheelReport, WindowsCodePageAndNoLinesNoFile)
{
    GeneratedWheel w = demoGenerated();
    // The é must be written as the single byte E9 of the Windows code page, not as UTF-8.
    w.name = QStringLiteral("Café ] 8");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(writeWheelReport(buffer, w, {}).isEmpty());
    EXPECT_TRUE(buffer.data().contains("Caf\xE9 ] 8"));

    test::TempProgramFolder folder;
    GeneratedWheel none = demoGenerated();
    // A wheel with no sorted lines writes nothing. MakeWheel still succeeds, with an empty path
    // and an empty Reports folder.
    none.sortedLines.clear();
    const SavedReport saved = MakeWheel(none, {}, kPrintTime);
    EXPECT_TRUE(saved.ok());
    EXPECT_TRUE(saved.path.isEmpty());
    EXPECT_TRUE(QDir(folder.path(QStringLiteral("Reports"))).isEmpty());
}

TEST(WheelReport, ADeviceThatRefusesTheBytesIsAnError)
{
    QByteArray bytes;
    QBuffer readOnly(&bytes);
    readOnly.open(QIODevice::ReadOnly);
    // A read-only buffer refuses the bytes, so writeWheelReport returns a non-empty error text.
    EXPECT_FALSE(writeWheelReport(readOnly, demoGenerated(), {}).isEmpty());
}

TEST(ReportsFolder, CreatedWhenMissingAndFoundWithoutRegardToCase)
{
    test::TempProgramFolder folder;
    ASSERT_TRUE(QDir(folder.path(QStringLiteral("Reports"))).removeRecursively());
    SavedReport saved = MakeWheel(demoGenerated(), {}, kPrintTime);
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    EXPECT_TRUE(QFile::exists(folder.path(QStringLiteral("Reports/Numerast-Wheel-7-3-2005-14-5-9.html"))));

    // After the folder is renamed to lower case, MakeWheel finds it, writes there and makes no
    // second Reports folder. One second later on the clock gives a new file name.
    ASSERT_TRUE(QDir(folder.root()).rename(QStringLiteral("Reports"), QStringLiteral("reports")));
    saved = MakeWheel(demoGenerated(), {}, kPrintTime.addSecs(1));
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.path, folder.path(QStringLiteral("reports/Numerast-Wheel-7-3-2005-14-5-10.html")));
    EXPECT_FALSE(QDir(folder.path(QStringLiteral("Reports"))).exists());
}

TEST(ReportsFolder, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten)
{
    test::TempProgramFolder folder;
    ASSERT_TRUE(QDir(folder.path(QStringLiteral("Reports"))).removeRecursively());
    // A plain file named Reports stops the folder from being made. MakeWheel fails with no path
    // and leaves that file's bytes as they were.
    QFile blocker(folder.path(QStringLiteral("Reports")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("not a folder");
    blocker.close();
    const SavedReport saved = MakeWheel(demoGenerated(), {}, kPrintTime);
    EXPECT_FALSE(saved.ok());
    EXPECT_TRUE(saved.path.isEmpty());
    EXPECT_EQ(test::fileBytes(folder.path(QStringLiteral("Reports"))), QByteArray("not a folder"));
}

TEST(ReportsFolder, AFileThatCannotBeReplacedIsReportedAndKeptAsItWas)
{
    test::TempProgramFolder folder;
    // A folder where the report file should go: the write cannot replace it.
    const QString target = folder.path(QStringLiteral("Reports/Numerast-Wheel-7-3-2005-14-5-9.html"));
    ASSERT_TRUE(QDir().mkpath(target));
    const SavedReport saved = MakeWheel(demoGenerated(), {}, kPrintTime);
    EXPECT_FALSE(saved.ok());
    // The failed save leaves the folder standing where the report would have gone.
    EXPECT_TRUE(QFileInfo(target).isDir());
}
