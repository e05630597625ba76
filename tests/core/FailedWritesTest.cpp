// Every write of the user's data under a file-size limit that leaves room for
// the old file but not for the new one, as a disk filling part-way would: the
// operation says it failed and the file on disk is byte for byte what it was.

#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "TempProgramFolder.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "drawdb/WebLinks.h"
#include "frequency/FrequencyReports.h"
#include "import/ImportDatabase.h"
#include "import/ImportRows.h"
#include "import/ImportText.h"
#include "reporting/MonthlyDailyReport.h"
#include "reporting/ReportFiles.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"
#include "shell/TextFiles.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <climits>
#include <functional>

#include <gtest/gtest.h>

using namespace nm;

namespace {

const QString kDatabase = QStringLiteral("UK-Test.dat");

QString databasePath()
{
    return ProgramFolder::databasePath(kDatabase);
}

// Every write built from this draw needs more room than the old file had, which is what pushes it
// past the limit.
DrawRecord longerDraw()
{
    // Same numbers, a day spelt out: five bytes longer than a typed draw.
    return test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Saturday"), QStringLiteral("01/01/05"));
}

// Returns an empty string on success and a message naming the path otherwise; a write shorter than
// the bytes given also counts as a failure.
QString writeText(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return QStringLiteral("could not set up %1").arg(path);
    return {};
}

// before must return a non-empty path, or the parameterised test stops at its first assertion.
struct WriteCase {
    const char *name;
    // Makes the file as it was before; returns its path.
    std::function<QString(test::TempProgramFolder &)> before;
    // The write that must fail; returns its error text.
    std::function<QString(test::TempProgramFolder &)> write;
};

// A case prints as its name, in gtest's output and in ctest's test list.
void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.name;
}

// A database of 20 draws, opened.
QString openDatabase(test::TempProgramFolder &)
{
    // The draws are written and then opened through the shared drawModel(), which every database
    // case and every later write then acts on.
    test::writeDrawFile(databasePath(), test::syntheticDraws(20));
    const QString error = drawModel().open(databasePath());
    // If opening fails, an empty path is returned, which stops the test before any limit is set.
    return error.isEmpty() ? databasePath() : QString();
}

// The checked rows of an import of 30 weekly draws.
QVector<ImportRow> importedRows()
{
    QByteArray text;
    // The import starts on 3 Jan 2004 and moves a week per line. The first line, for example, is
    // "Sat 03/01/04, 1, 21, 23, 34, 41, 45, 7" followed by CR LF.
    QDate date(2004, 1, 3);
    for (int i = 0; i < 30; ++i, date = date.addDays(7))
        text += QStringLiteral("%1 %2, %3, %4, 23, 34, 41, 45, 7\r\n")
                    .arg(QLocale::c().dayName(date.dayOfWeek(), QLocale::ShortFormat), date.toString(u"dd/MM/yy"))
                    .arg(i % 20 + 1)
                    .arg(i % 2 + 21)
                    .toLatin1();
    // DayFirst matches the dd/MM/yy dates. If the rows do not check as Verified, the result is
    // empty, and the case then returns "no rows".
    QVector<ImportRow> rows = SplitThemUp(ImportTextFile(text, QChar(u',')).lines, DateOrder::DayFirst);
    if (checkImportRows(rows, DateOrder::DayFirst).code != ImportCheck::Verified)
        return {};
    return rows;
}

// The report the report window saves by itself when a run ends.
QString monthlyReportPath()
{
    // The path is built from the same helpers the report uses, so the file made beforehand is the
    // one its save replaces.
    return reportFilesDir() + u'/' + reportAutoSaveName(kDatabase) + QStringLiteral(".rpt");
}

const WriteCase kCases[] = {
    {"DatabaseRewrite", openDatabase,
     [](test::TempProgramFolder &) {
         // Positions count from 1, so this replaces the third of the 20 draws, and save writes the
         // whole file.
         drawModel().replace(3, longerDraw());
         return drawModel().save();
     }},
    {"DatabaseAppend", openDatabase, [](test::TempProgramFolder &) { return drawModel().append(longerDraw()); }},
    {"AppendAfterAnEdit", openDatabase,
     [](test::TempProgramFolder &) {
         drawModel().remove(20); // unsaved: the append writes the whole file
         drawModel().replace(1, longerDraw());
         return drawModel().append(longerDraw());
     }},
    {"EditRewrite", openDatabase,
     [](test::TempProgramFolder &) {
         // Position 20 is the last draw of the 20 in the opened database.
         drawModel().replace(20, longerDraw());
         return drawModel().rewrite();
     }},
    {"WebLinkList",
     [](test::TempProgramFolder &) {
         // The list starts with one link, and the failing save writes two.
         writeText(ProgramFolder::webSitesFile(), "A(http://a.example)\r\n");
         return ProgramFolder::webSitesFile();
     },
     [](test::TempProgramFolder &) {
         return WebLinks::save(ProgramFolder::webSitesFile(),
                               {QStringLiteral("A(http://a.example)"), QStringLiteral("B(http://b.example)")});
     }},
    {"ReportFile",
     [](test::TempProgramFolder &) {
         const QString path = reportFilesDir() + QStringLiteral("/Weekly.rpt");
         writeText(path, "old report\r\n");
         return path;
     },
     [](test::TempProgramFolder &) { return saveReportFile(QStringLiteral("Weekly"), QStringLiteral("a new, longer report")); }},
    {"ImportOverADatabase", openDatabase,
     [](test::TempProgramFolder &) {
         const QVector<ImportRow> rows = importedRows();
         return rows.isEmpty() ? QStringLiteral("no rows") : ImportDatabase::write(databasePath(), rows);
     }},
    {"MonthlyDailyReport",
     [](test::TempProgramFolder &folder) {
         if (openDatabase(folder).isEmpty())
             return QString();
         writeText(monthlyReportPath(), "old report\r\n");
         return monthlyReportPath();
     },
     [](test::TempProgramFolder &) {
         // Given an INT_MAX budget, a single step runs the report to its end. saveError then holds
         // the result of the report's own save.
         MonthlyDailyReport report(drawModel());
         MonthlyDailyRequest request;
         request.databaseName = kDatabase;
         report.start(request);
         if (report.step(INT_MAX) != MonthlyDailyReport::Status::Finished)
             return QStringLiteral("no report");
         return report.saveError();
     }},
    {"ResultsFile",
     [](test::TempProgramFolder &) {
         const QString path = resultsFilePath(kDatabase, ResultsView::ByFrequency);
         writeText(path, "old results\r\n");
         return path;
     },
     [](test::TempProgramFolder &) {
         return saveResultsFile(kDatabase, ResultsView::ByFrequency, QStringLiteral("results of a longer scan"));
     }},
    {"SettingsStore",
     [](test::TempProgramFolder &folder) {
         // The first set writes the settings file; its path becomes the file under test.
         folder.settings().set(QStringLiteral("Quorvale"), QStringLiteral("Data"), QStringLiteral("DataBaseName"), kDatabase);
         return folder.settings().filePath();
     },
     [](test::TempProgramFolder &folder) {
         const bool ok = folder.settings().set(QStringLiteral("Quorvale"), QStringLiteral("Data"),
                                               QStringLiteral("DataBaseName"), QStringLiteral("Another-Name.dat"));
         return ok ? QString() : QStringLiteral("not stored");
     }},
};

// Each case gets a fresh TempProgramFolder through this fixture.
class FailedWrite : public ::testing::TestWithParam<WriteCase> {
protected:
    test::TempProgramFolder folder;
};

TEST_P(FailedWrite, IsReportedAndLeavesTheFileAsItWas)
{
    const QString path = GetParam().before(folder);
    ASSERT_FALSE(path.isEmpty());
    // These bytes are the reference for both the size limit and the final comparison.
    const QByteArray before = test::fileBytes(path);
    ASSERT_FALSE(before.isEmpty());
    const QFileInfo info(path);
    // The folder listing is taken before the write, so any file the failed write leaves behind
    // shows up as a difference.
    QStringList expectedFiles = info.dir().entryList(QDir::Files);
    QString error;
    {
        // Room for a copy of the old file, not for anything longer.
        test::FileSizeLimit limit(before.size() + 2);
        ASSERT_TRUE(limit.active());
        error = GetParam().write(folder);
    }
    EXPECT_FALSE(error.isEmpty());
    // The cause is named, not left as the system's "Unknown error".
    EXPECT_FALSE(error.contains(QStringLiteral("Unknown error"))) << error.toStdString();
    EXPECT_EQ(test::fileBytes(path), before);
    // No temporary file is left beside it; a database may have gained its
    // backup, and a file written under a lock its lock file.
    QStringList files = info.dir().entryList(QDir::Files);
    // The .bak and .lock files are removed from both listings, since either may legitimately
    // appear next to the file.
    for (const QString &beside : {QStringLiteral(".bak"), QStringLiteral(".lock")}) {
        files.removeOne(info.fileName() + beside);
        expectedFiles.removeOne(info.fileName() + beside);
    }
    EXPECT_EQ(files, expectedFiles);
    // It was the disk: with room, the same write goes through.
    EXPECT_EQ(GetParam().write(folder), QString());
    // The retry must change the file; this shows that the earlier failure came from the limit and
    // not from the write itself.
    EXPECT_NE(test::fileBytes(path), before);
}

// Each instance is named after its case, so the test name says which file failed.
INSTANTIATE_TEST_SUITE_P(EveryUserFile, FailedWrite, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A set that did not reach the file must not be treated as stored. The second failing set also
// reports false, and once the limit is lifted the same value is written.
TEST(SettingsStoreWrite, AValueThatDidNotReachTheFileIsWrittenWhenStoredAgain)
{
    test::TempProgramFolder folder;
    SettingsStore &store = folder.settings();
    const QString app = QStringLiteral("Quorvale"), section = QStringLiteral("Data"), key = QStringLiteral("DataBaseName");
    ASSERT_TRUE(store.set(app, section, key, QStringLiteral("A.dat")));
    const QByteArray before = test::fileBytes(store.filePath());
    {
        // A limit equal to the current size leaves no room for the longer name.
        test::FileSizeLimit limit(before.size());
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(store.set(app, section, key, QStringLiteral("Longer-Name.dat")));
        EXPECT_FALSE(store.set(app, section, key, QStringLiteral("Longer-Name.dat")));
    }
    EXPECT_EQ(test::fileBytes(store.filePath()), before);
    EXPECT_TRUE(store.set(app, section, key, QStringLiteral("Longer-Name.dat")));
    // Restarting the settings reads them back from disk, which shows the value really reached the
    // file.
    folder.restartSettings();
    EXPECT_EQ(folder.settings().get(app, section, key), QStringLiteral("Longer-Name.dat"));
}

// Each test gets a fresh folder, with path pointing at its database.
class DatabaseSafety : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    QString path = databasePath();
};

// With a size plus 2 limit, the backup copy fits but the new file, 5 bytes longer, does not.
// Afterwards the file and its .bak both hold the old bytes, and the edit stays pending until a
// later save writes it.
TEST_F(DatabaseSafety, SaveWithRoomForTheBackupButNotTheNewFileKeepsBoth)
{
    ASSERT_TRUE(test::writeDrawFile(path, test::syntheticDraws(4096)));
    const QByteArray before = test::fileBytes(path);
    ASSERT_EQ(drawModel().open(path), QString());
    ASSERT_EQ(drawModel().count(), 4096);
    ASSERT_EQ(drawModel().replace(2000, longerDraw()), QString());
    QString error;
    {
        test::FileSizeLimit limit(before.size() + 2);
        ASSERT_TRUE(limit.active());
        error = drawModel().save();
    }
    EXPECT_TRUE(error.startsWith(QStringLiteral("The file %1 could not be written (").arg(path)))
        << error.toStdString();
    EXPECT_TRUE(error.endsWith(QStringLiteral("); it was not changed."))) << error.toStdString();
    EXPECT_EQ(test::fileBytes(path), before);
    EXPECT_EQ(test::fileBytes(path + QStringLiteral(".bak")), before);
    // The change is still there, and goes in once there is room.
    EXPECT_TRUE(drawModel().isChanged());
    ASSERT_EQ(drawModel().save(), QString());
    // The saved file grows by the 5 extra bytes of longerDraw, while the .bak still holds the file
    // as it was before.
    EXPECT_EQ(test::fileBytes(path).size(), before.size() + 5);
    EXPECT_EQ(test::fileBytes(path + QStringLiteral(".bak")), before);
}

TEST_F(DatabaseSafety, TheOldBackupStaysWhenTheNewOneCannotBeMade)
{
    ASSERT_TRUE(test::writeDrawFile(path, test::syntheticDraws(10)));
    ASSERT_EQ(writeText(path + QStringLiteral(".bak"), "old backup"), QString());
    const QByteArray before = test::fileBytes(path);
    ASSERT_EQ(drawModel().open(path), QString());
    drawModel().remove(1);
    QString error;
    {
        // Because the old backup text stays, the failed save must not have touched the old .bak
        // either.
        test::FileSizeLimit limit(before.size() - 1); // not even the backup fits
        ASSERT_TRUE(limit.active());
        error = drawModel().save();
    }
    EXPECT_TRUE(error.startsWith(QStringLiteral("The previous file could not be kept as %1.bak (").arg(path)))
        << error.toStdString();
    EXPECT_EQ(test::fileBytes(path), before);
    EXPECT_EQ(test::fileBytes(path + QStringLiteral(".bak")), QByteArray("old backup"));
}

// A sparse file makes the size test possible without filling the disk. The file is refused on its
// size alone, so the model is left unopened.
TEST_F(DatabaseSafety, FileTooLongForThePositionsIsRefusedBeforeReading)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 2.2 GB without taking the space: a sparse file.
    if (!f.resize(2200000000LL))
        GTEST_SKIP() << "this file system cannot hold a 2.2 GB sparse file";
    f.close();
    EXPECT_EQ(drawModel().open(path),
              path + QStringLiteral(" is 2200000000 bytes long; a database file can be at most 2147483647 bytes, "
                                    "so it was not read."));
    EXPECT_FALSE(drawModel().isOpen());
    // checkFileSize accepts exactly kMaxFileSize and refuses one byte more.
    EXPECT_EQ(DrawFile::checkFileSize(kDatabase, DrawFile::kMaxFileSize), QString());
    EXPECT_FALSE(DrawFile::checkFileSize(kDatabase, DrawFile::kMaxFileSize + 1).isEmpty());
}

// Opening a missing file only reports it is missing. createEmpty makes a zero-byte file and
// refuses a second time once the file exists.
TEST_F(DatabaseSafety, OpeningAMissingDatabaseCreatesNothing)
{
    EXPECT_EQ(drawModel().open(path), QStringLiteral("The database %1 could not be found.").arg(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(DrawModel::createEmpty(path), QString());
    EXPECT_EQ(test::fileBytes(path), QByteArray());
    EXPECT_FALSE(DrawModel::createEmpty(path).isEmpty()); // never over an existing file
}

// Every change method returns the same refusal, which names the file rather than its path. The
// count, the file bytes and the absence of a .bak show that nothing moved.
TEST_F(DatabaseSafety, ReadOnlyDatabaseShowsItsDrawsAndRefusesEveryChange)
{
    const auto draws = test::syntheticDraws(3);
    ASSERT_TRUE(test::writeDrawFile(path, draws));
    const QByteArray before = test::fileBytes(path);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_EQ(drawModel().open(path), QString());
    EXPECT_TRUE(drawModel().isReadOnly());
    ASSERT_EQ(drawModel().count(), 3);
    // draw(3) is draws[2], because positions count from 1.
    EXPECT_EQ(drawModel().draw(3), draws[2]);

    const QString refusal =
        QStringLiteral("The database UK-Test.dat is read-only. Its draws can be looked at, but not changed.");
    EXPECT_EQ(drawModel().append(draws[0]), refusal);
    EXPECT_EQ(drawModel().replace(1, draws[1]), refusal);
    EXPECT_EQ(drawModel().remove(1), refusal);
    EXPECT_EQ(drawModel().rewrite(), refusal);
    EXPECT_FALSE(drawModel().isChanged());
    EXPECT_EQ(drawModel().count(), 3);
    EXPECT_EQ(test::fileBytes(path), before);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".bak")));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace
