/*
 * Tests for turning checked import rows into a database file. `ImportDatabase::target` turns a
 * typed name into a cleaned name, a file name and a path in the databases folder. It also flags
 * whether that file already exists or is the open database, and words the question to ask before
 * replacing it. `ImportDatabase::write` encodes the rows into 45-byte records that
 * `DrawFile::parse` reads back. When it replaces a file it keeps a `.bak` copy, and when it fails
 * it leaves the old file untouched. Each test runs in a `TempProgramFolder`, so the databases
 * folder starts fresh and nothing leaks between tests.
 */
#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "TempProgramFolder.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "import/ImportDatabase.h"
#include "import/ImportRows.h"
#include "import/ImportText.h"
#include "shell/ProgramFolder.h"
#include "shell/Settings.h"
#include "shell/SettingsKeys.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace nm;

namespace {

QString q(const char *s)
{
    return QString::fromLatin1(s);
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The rows the wizard holds after a successful check of this text.
QVector<ImportRow> checkedRows(const QByteArray &text)
{
    // Runs the same steps as the wizard: read with a comma separator, split with day-first dates,
    // then check. `EXPECT_EQ` is used rather than `ASSERT_EQ` because gtest's `ASSERT` macros need
    // a void function. A failed check is still reported, and the rows come back anyway.
    const ImportTextResult read = ImportTextFile(text, QChar(u','));
    QVector<ImportRow> rows = SplitThemUp(read.lines, DateOrder::DayFirst);
    EXPECT_EQ(checkImportRows(rows, DateOrder::DayFirst).code, ImportCheck::Verified);
    return rows;
}

// The target of a typed name while no database is open.
ImportDatabase::Target targetOf(const QString &typed)
{
    // A default-built `DrawModel` has no file open, so no typed name can be flagged as in use.
    const DrawModel none;
    return ImportDatabase::target(typed, none, Settings());
}

// The second line gives its six main numbers out of order (45, 2, 13, 24, 35, 9) with bonus 11.
// The written record must hold them as 2, 9, 13, 24, 35, 45.
const QByteArray kTwoDraws = "Sat 03/01/04, 1, 12, 23, 34, 41, 45, 7\r\nSat 10/01/04, 45, 2, 13, 24, 35, 9, 11\r\n";

TEST(ImportDatabase, TwoLinesGiveTwoRecordsOfFortyFiveBytes)
{
    test::TempProgramFolder folder;
    const auto target = targetOf(q("UK-National-Lottery"));
    ASSERT_TRUE(target.error.isEmpty());
    EXPECT_FALSE(target.exists);
    EXPECT_EQ(target.path, QDir(ProgramFolder::databasesDir()).filePath(q("UK-National-Lottery.dat")));
    EXPECT_EQ(target.question(), QString());

    const auto rows = checkedRows(kTwoDraws);
    ASSERT_EQ(ImportDatabase::write(target.path, rows), QString());

    const QByteArray bytes = test::fileBytes(target.path);
    // 90 bytes is two records of 45 bytes each, with nothing before or after them.
    EXPECT_EQ(bytes.size(), 90);
    const DrawFile::ParseResult parsed = DrawFile::parse(bytes);
    // Positions start at 1, so the second record begins at 1 + 45 = 46.
    EXPECT_EQ(parsed.positions, (QVector<qint32>{1, 46}));
    ASSERT_EQ(parsed.records.size(), 2);
    EXPECT_EQ(parsed.records[0], test::makeDraw({1, 12, 23, 34, 41, 45}, 7, q("Sat"), q("03/01/04")));
    EXPECT_EQ(parsed.records[1], test::makeDraw({2, 9, 13, 24, 35, 45}, 11, q("Sat"), q("10/01/04")));
    // No file stood at the target before, so there was nothing to back up.
    EXPECT_FALSE(QFile::exists(target.path + q(".bak")));
}

TEST(ImportDatabase, EmptyCellsAreWrittenAsAbsent)
{
    // The cells are date, day, six main numbers and bonus. The day and the fourth number are
    // empty, while the third number and the bonus hold "0". An empty day or ball is stored as
    // "00", but a "0" stays "0".
    ImportRow row{q("03/01/04"), QString(), q("05"), q("12"), q("0"), QString(), QString(), QString(), q("0")};
    const DrawRecord r = ImportDatabase::recordOf(row);
    EXPECT_EQ(r.DrawDay, q("00"));
    EXPECT_EQ(r.B3, q("0"));
    EXPECT_EQ(r.B4, q("00"));
    EXPECT_EQ(r.BB, q("0"));
    EXPECT_EQ(r.DrawDate, q("03/01/04"));
    EXPECT_EQ(r.Reserved, 0);
}

struct NameCase {
    const char *typed;
    const char *cleaned;
    bool usable;
};

// Each case gives the name as typed, the cleaned name `target` must report, and whether that name
// is accepted.
class ImportDatabaseNames : public testing::TestWithParam<NameCase> {};

TEST_P(ImportDatabaseNames, CleanedAndChecked)
{
    test::TempProgramFolder folder;
    const NameCase &c = GetParam();
    const auto target = targetOf(QString::fromUtf8(c.typed));
    EXPECT_EQ(target.name, QString::fromUtf8(c.cleaned));
    // On a mismatch the error text is printed, so the refusal reason shows in the log.
    EXPECT_EQ(target.error.isEmpty(), c.usable) << target.error.toStdString();
    if (c.usable) {
        EXPECT_EQ(target.fileName, QString::fromUtf8(c.cleaned) + q(".dat"));
    }
}

// Cleaning drops punctuation and path separators, trims the ends and collapses inner runs of
// spaces. For example, "  Euro_Millions   6/49  " becomes "Euro_Millions 649", and "../../etc/x"
// becomes "etcx". The cleaned name is still reported for refused names. "-_-" and "it's" keep
// their text unchanged yet are not accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportDatabaseNames,
    testing::Values(NameCase{"UK-National-Lottery", "UK-National-Lottery", true},
                    NameCase{"My! Lotto", "My Lotto", true},
                    NameCase{"a|b\\c\xc2\xac" "d", "a bc d", true},
                    NameCase{"  Euro_Millions   6/49  ", "Euro_Millions 649", true},
                    NameCase{"../../etc/x", "etcx", true},
                    NameCase{"!!!", "", false},
                    NameCase{"   ", "", false},
                    NameCase{"-_-", "-_-", false},
                    NameCase{"Caf\xc3\xa9", "Caf\xc3\xa9", false},
                    NameCase{"UK-1/2/2025\r\n1,2", "UK-122025\r\n12", false},
                    NameCase{"it's", "it's", false}));

TEST(ImportDatabase, EmptyAndLongNames)
{
    test::TempProgramFolder folder;
    EXPECT_EQ(targetOf(QString()).error, q("Please enter a file name"));
    // Exactly 100 characters is accepted; one more gives the length message.
    EXPECT_TRUE(targetOf(QString(100, u'a')).error.isEmpty());
    EXPECT_EQ(targetOf(QString(101, u'a')).error,
              q("The name is longer than 100 characters; please enter a shorter name"));
}

TEST(ImportDatabase, ReplacingAnExistingFileAsksAndKeepsABackup)
{
    test::TempProgramFolder folder;
    // The existing file is lower case, while the typed name is mixed case.
    const QString old = ProgramFolder::databasePath(q("uk-lotto.dat"));
    ASSERT_TRUE(writeBytes(old, "old bytes"));
    const auto target = targetOf(q("UK-Lotto"));
    EXPECT_TRUE(target.exists);
    EXPECT_FALSE(target.inUse);
    EXPECT_EQ(target.path, old); // found without regard to case
    // The question names the file as it exists on disk, not as typed.
    EXPECT_EQ(target.question(),
              q("The database file uk-lotto.dat already exists, do you wish to replace it with the imported draws?"));

    // Replacing the file writes the two new records and moves the previous bytes to the `.bak`
    // copy.
    ASSERT_EQ(ImportDatabase::write(target.path, checkedRows(kTwoDraws)), QString());
    EXPECT_EQ(test::fileBytes(old).size(), 90);
    EXPECT_EQ(test::fileBytes(old + q(".bak")), QByteArray("old bytes"));
}

TEST(ImportDatabase, TheOpenDatabaseStaysOpenAndUnchanged)
{
    test::TempProgramFolder folder;
    const QString open = ProgramFolder::databasePath(q("UK-Open.dat"));
    const QVector<DrawRecord> draws = test::syntheticDraws(3);
    ASSERT_TRUE(test::writeDrawFile(open, draws));
    DrawModel model;
    ASSERT_EQ(model.open(open), QString());

    const auto inUse = ImportDatabase::target(q("UK-Open"), model, Settings());
    EXPECT_TRUE(inUse.inUse);
    EXPECT_EQ(inUse.question(), q("The database file UK-Open.dat is the database in use, do you wish to replace it "
                                  "with the imported draws?"));

    const auto other = ImportDatabase::target(q("UK-Other"), model, Settings());
    // Writing to a different target must not close, reload or alter the open model.
    ASSERT_EQ(ImportDatabase::write(other.path, checkedRows(kTwoDraws)), QString());
    EXPECT_TRUE(model.isOpen());
    EXPECT_EQ(model.path(), open);
    EXPECT_EQ(model.count(), 3);
    // The model's second record position still equals the one parsed from the encoded draws, so
    // its index was not rebuilt from other bytes.
    EXPECT_EQ(model.recordPositions()[1], DrawFile::parse(DrawFile::encodeAll(draws)).positions[1]);
    EXPECT_EQ(test::fileBytes(open), DrawFile::encodeAll(draws));
}

TEST(ImportDatabase, AFailedWriteLeavesTheFileAsItWas)
{
    test::TempProgramFolder folder;
    const QString path = ProgramFolder::databasePath(q("UK-Kept.dat"));
    ASSERT_TRUE(writeBytes(path, "old bytes"));
    // A folder where the backup must go: the previous file cannot be kept.
    ASSERT_TRUE(QDir().mkpath(path + q(".bak/inside")));
    const QString error = ImportDatabase::write(path, checkedRows(kTwoDraws));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(test::fileBytes(path), QByteArray("old bytes"));

    // A draw the file cannot hold.
    QVector<ImportRow> bad = checkedRows(kTwoDraws);
    // A day text that the record cannot hold makes encoding fail.
    bad[1][ImportColumn::Day] = QString::fromUtf8("\xe2\x98\x85");
    // `rmpath` removes the empty `inside` and `.bak` directories, so only the bad draw can cause
    // the second failure.
    QDir().rmpath(path + q(".bak/inside"));
    EXPECT_FALSE(ImportDatabase::write(path, bad).isEmpty());
    EXPECT_EQ(test::fileBytes(path), QByteArray("old bytes"));
    // An empty row list is refused as well, and the file keeps its old bytes.
    EXPECT_FALSE(ImportDatabase::write(path, {}).isEmpty());
    EXPECT_EQ(test::fileBytes(path), QByteArray("old bytes"));
}

TEST(ImportDatabase, MissingDatabaseFolderIsMade)
{
    test::TempProgramFolder folder;
    // With the databases folder gone, `write` must create it before writing.
    ASSERT_TRUE(QDir(ProgramFolder::databasesDir()).removeRecursively());
    const auto target = targetOf(q("UK-New"));
    ASSERT_EQ(ImportDatabase::write(target.path, checkedRows(kTwoDraws)), QString());
    EXPECT_EQ(test::fileBytes(target.path).size(), 90);
}

} // namespace
