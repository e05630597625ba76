/*
 * Tests the transfer rules by calling each function directly with in-memory values, or with a
 * temporary program folder where a path or setting is needed. They cover which server names count
 * as databases, when a server copy is downloaded and where it lands, and the progress and status
 * texts. They also cover the checks a downloaded draw or wheel file must pass, reading an FTP
 * server from the settings, and a write that keeps the former file as a backup. Each expected
 * string is matched exactly, so any change to a message must change these tests too.
 */
#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "TempProgramFolder.h"

#include "drawdb/DrawFile.h"
#include "shell/Settings.h"
#include "shell/SettingsKeys.h"
#include "shell/TextFiles.h"
#include "transfer/DatabaseList.h"
#include "transfer/DownloadChecks.h"
#include "transfer/FtpServers.h"
#include "transfer/LiveUpdate.h"
#include "transfer/TransferTexts.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace nm;

namespace {

// A plain remote file of size 10; the last field is false here, while the folder.dat entry below
// sets it to true and is left out of the list.
RemoteEntry file(const QString &name)
{
    return RemoteEntry{name, 10, {}, false};
}

} // namespace

TEST(DatabaseList, KeepsOnlyPlainDatabaseNamesSortedWithoutRegardToCase)
{
    // From the expected list: names with a path part, "..", a line break or a blank stem are
    // dropped, as are other extensions and the true entry. A leading space before a real stem is
    // kept (" x.dat"), the duplicate "a.dat" appears once, and "D.DAT" is kept, so the extension
    // is matched without regard to case.
    const QList<RemoteEntry> entries{file("c.dat"),      file("readme.txt"), file("B.dat"),
                                     file("a.dat"),      file("../up.dat"),  file("sub/x.dat"),
                                     file("sub\\y.dat"), file("bad\r\n.dat"), file(".dat"),
                                     file(" .dat"),      file("\t  .dat"),   file(" x.dat"),
                                     file("a.dat"),      RemoteEntry{"folder.dat", -1, {}, true},
                                     file("D.DAT")};
    // Sorted without regard to case, so "B.dat" falls between "a.dat" and "c.dat", and " x.dat"
    // comes first because a space sorts before letters.
    EXPECT_EQ(DatabaseListNames(entries), (QStringList{" x.dat", "a.dat", "B.dat", "c.dat", "D.DAT"}));
}

// One row of the table: the file's kind, its local and server sizes, and the decision expected for
// them.
struct Decision {
    UpdateFile kind;
    qint64 local;
    qint64 remote;
    UpdateDecision expected;
};

class DecideUpdateTest : public ::testing::TestWithParam<Decision> {};

TEST_P(DecideUpdateTest, LargerServerCopiesAreDownloaded)
{
    const Decision &d = GetParam();
    EXPECT_EQ(DecideUpdate(d.kind, d.local, d.remote), d.expected);
}

// Rows: a larger server database is downloaded and an equal or smaller one is asked about. A
// larger server wheel file is downloaded and an equal one is skipped.
INSTANTIATE_TEST_SUITE_P(Sizes, DecideUpdateTest,
                         ::testing::Values(Decision{UpdateFile::Database, 45, 90, UpdateDecision::Download},
                                           Decision{UpdateFile::Database, 0, 1, UpdateDecision::Download},
                                           Decision{UpdateFile::Database, 90, 90, UpdateDecision::Ask},
                                           Decision{UpdateFile::Database, 100, 90, UpdateDecision::Ask},
                                           Decision{UpdateFile::Wheels, 100, 300, UpdateDecision::Download},
                                           Decision{UpdateFile::Wheels, 300, 300, UpdateDecision::Skip}));

TEST(UpdateTargets, TheDatabaseThenTheWheelDefinitions)
{
    test::TempProgramFolder folder;
    const QList<UpdateTarget> targets = UpdateTargets(QStringLiteral("UK-National-Lottery.dat"));
    ASSERT_EQ(targets.size(), 2);
    EXPECT_EQ(targets[0].remotePath, QStringLiteral("Files/UK-National-Lottery.dat"));
    // Compared as absolute paths so that relative forms or separators of the same place do not
    // fail the test.
    EXPECT_EQ(QFileInfo(targets[0].localPath).absoluteFilePath(),
              QFileInfo(folder.path(QStringLiteral("DataBases/UK-National-Lottery.dat"))).absoluteFilePath());
    // The server's wheels.vkr is stored locally as wheels/wheels.ini.
    EXPECT_EQ(targets[1].remotePath, QStringLiteral("Files/wheels.vkr"));
    EXPECT_EQ(QFileInfo(targets[1].localPath).absoluteFilePath(),
              QFileInfo(folder.path(QStringLiteral("wheels/wheels.ini"))).absoluteFilePath());
    // A name with a path part, another extension or no name at all gives no targets, not even the
    // wheel file.
    for (const char *unsafe : {"../settings.dat", "a/b.dat", "notes.txt", ""})
        EXPECT_TRUE(UpdateTargets(QString::fromLatin1(unsafe)).isEmpty()) << unsafe;
}

TEST(TransferTexts, ProgressRateAndTimeLeft)
{
    // 12800 bytes a second / 1024 = 12.5.
    EXPECT_EQ(AverageText(12800), QStringLiteral("Average : 12.5 / Kbps"));
    EXPECT_EQ(AverageText(0), QStringLiteral("Average : 0.0 / Kbps"));
    // Sizes divide by 1000: 12345 gives 12.345, shown as 12.3, while 300000 gives 300.0.
    EXPECT_EQ(TransferSizeText(12345, 300000), QStringLiteral("12.3Kb / 300.0 Kb"));
    EXPECT_EQ(TransferSizeText(50, 90), QStringLiteral("0.1Kb / 0.1 Kb"));
    // The total comes first and the part done second: 150 of 300 is 50.
    EXPECT_EQ(TransferPercent(300, 150), 50);
    EXPECT_EQ(TransferPercent(200, 1), 0);  // 0.5 goes to the even 0
    EXPECT_EQ(TransferPercent(200, 3), 2);  // 1.5 goes to 2
    // A zero total counts as finished, 100, with no division by zero.
    EXPECT_EQ(TransferPercent(0, 0), 100);
    EXPECT_EQ(PercentCaption(45), QStringLiteral("45 %"));
    // The path is trimmed of its spaces and follows the word "Transfert".
    EXPECT_EQ(TransferCaption(QStringLiteral(" Files/UK.dat ")), QStringLiteral("Transfert Files/UK.dat"));
    // 1 MiB left at 10 KiB a second: 102.4 seconds, 102 whole.
    EXPECT_EQ(TimeLeftText(2 * 1048576, 1048576, 10240), QStringLiteral("Time remaining : 1 minutes 42 secondes"));
    EXPECT_EQ(UpdateFinishedText(2), QStringLiteral("Update finish 2 file(s) updated !"));
    // The size is shown as given, with no conversion, and the date follows after " : ".
    EXPECT_EQ(LocalFileLine(UpdateFile::Database, 45, QStringLiteral("2024/01/02 10:00")),
              QStringLiteral("Local database file: 45Kb : 2024/01/02 10:00"));
    // An empty date leaves the line ending in ": ".
    EXPECT_EQ(RemoteFileLine(UpdateFile::Wheels, 300, QString()), QStringLiteral("Remote wheel file: 300Kb : "));
}

TEST(TransferTexts, TheMeterMeasuresOnceASecondOnlyWhileBytesCome)
{
    // A meter for 1000000 bytes, started at time 5000 ms.
    TransferMeter meter(1000000, 5000);
    TransferMeter::Texts texts;
    // Only 500 ms have passed, so there is nothing to measure yet.
    EXPECT_FALSE(meter.tick(5000, 5500, &texts));
    // 12800 bytes in the first 1000 ms: 12.5 Kbps, and (1000000 - 12800) / 12800 = 77.1 s left,
    // shown as 1 minute 17 seconds.
    ASSERT_TRUE(meter.tick(12800, 6000, &texts));
    EXPECT_EQ(texts.average, QStringLiteral("Average : 12.5 / Kbps"));
    EXPECT_EQ(texts.timeLeft, QStringLiteral("Time remaining : 1 minutes 17 secondes"));
    EXPECT_FALSE(meter.tick(12800, 7000, &texts)); // nothing came in that second
    ASSERT_TRUE(meter.tick(12800 + 51200, 9000, &texts)); // 25 KiB a second over two seconds
    // 25.0 follows only if the idle second at 7000 started a new window: 51200 bytes over 7000 to
    // 9000 is 25600 a second. Measured from 6000, it would be about 16.7.
    EXPECT_EQ(texts.average, QStringLiteral("Average : 25.0 / Kbps"));
}

TEST(DownloadChecks, DrawFiles)
{
    const QByteArray good = DrawFile::encodeAll(test::syntheticDraws(10));
    EXPECT_EQ(CheckDrawFile(good), QString());
    // An empty file passes the check.
    EXPECT_EQ(CheckDrawFile(QByteArray()), QString());
    // Dropping the last byte leaves draw 10 short; the bytes left over are that record's encoded
    // length less one.
    EXPECT_EQ(CheckDrawFile(good.chopped(1)), QStringLiteral("draw 10 runs past the end of the file (%1 bytes left over)")
                                                  .arg(DrawFile::encodeRecord(test::syntheticDraws(10).last()).size() - 1));
    QVector<DrawRecord> draws = test::syntheticDraws(3);
    draws[2].BB = QStringLiteral("100");
    EXPECT_EQ(CheckDrawFile(DrawFile::encodeAll(draws)),
              QStringLiteral("draw 3 holds the bonus number 100, outside 0 to 99"));
    // The bonus is set back in range so that the only fault left is draw 1's number; draws are
    // counted from 1 in messages.
    draws[2].BB = QStringLiteral("00");
    draws[0].B1 = QStringLiteral("-4");
    EXPECT_EQ(CheckDrawFile(DrawFile::encodeAll(draws)), QStringLiteral("draw 1 holds the number -4, outside 0 to 99"));
    QByteArray tooMany;
    const QByteArray one = DrawFile::encodeRecord(test::syntheticDraws(1).first());
    // One record more than kMaxRecords makes the file too long.
    for (int i = 0; i < DrawFile::kMaxRecords + 1; ++i)
        tooMany += one;
    EXPECT_EQ(CheckDrawFile(tooMany), QStringLiteral("it holds more than 32767 draws"));
}

struct WheelCase {
    const char *name;
    const char *ini;
    const char *reason; // empty when the file passes
};

class WheelCheckTest : public ::testing::TestWithParam<WheelCase> {};

TEST_P(WheelCheckTest, PoolsOf1To20)
{
    // An empty reason means the file passes and the check returns an empty string.
    EXPECT_EQ(CheckWheelDefinitions(QByteArray(GetParam().ini)), QString::fromUtf8(GetParam().reason));
}

// Pools of 1 and 20 pass. A pool of 21, a missing pool or one that is not whole is refused, with
// the raw text quoted. Without the "Wheels" / "wheelcount" count, even non-INI bytes, the file
// defines no wheel.
INSTANTIATE_TEST_SUITE_P(
    Files, WheelCheckTest,
    ::testing::Values(
        WheelCase{"Good", "[Wheels]\r\nwheelcount=2\r\n[1]\r\npool=20\r\n[2]\r\npool=1\r\n", ""},
        WheelCase{"PoolAbove20", "[Wheels]\r\nwheelcount=2\r\n[1]\r\npool=9\r\n[2]\r\npool=21\r\n",
                  "wheel 2 has a pool of \"21\"; a wheel covers 1 to 20 numbers"},
        WheelCase{"PoolMissing", "[Wheels]\r\nwheelcount=1\r\n[1]\r\npick=6\r\n",
                  "wheel 1 has a pool of \"\"; a wheel covers 1 to 20 numbers"},
        WheelCase{"PoolNotWhole", "[Wheels]\r\nwheelcount=1\r\n[1]\r\npool=9.5\r\n",
                  "wheel 1 has a pool of \"9.5\"; a wheel covers 1 to 20 numbers"},
        WheelCase{"NoCount", "[1]\r\npool=9\r\n", "it defines no wheel (section \"Wheels\", key \"wheelcount\")"},
        WheelCase{"NotAnIniFile", "\x89PNG\r\n\x1a\n", "it defines no wheel (section \"Wheels\", key \"wheelcount\")"},
        // Wheels the wheel window refuses are not installed either.
        WheelCase{"PlaceOutsideThePool",
                  "[Wheels]\r\nwheelcount=1\r\n[1]\r\nWheelname=A ] 8\r\npool=8\r\ntickets=1\r\n1=1,2,3,4,5,9\r\n",
                  "wheel 1 is one the wheel window refuses (The wheel \"A ] 8\" cannot be used: line 1 names the place 9, "
                  "which is not in its pool of 8 numbers.)"},
        WheelCase{"FiveThousandTickets", "[Wheels]\r\nwheelcount=1\r\n[1]\r\nWheelname=A ] 8\r\npool=8\r\ntickets=5000\r\n",
                  "wheel 1 is one the wheel window refuses (The wheel \"A ] 8\" cannot be used: its ticket count \"5000\" "
                  "is not a number from 0 to 255.)"},
        WheelCase{"TitleBeyondTheBoxes", "[Wheels]\r\nwheelcount=1\r\n[1]\r\nWheelname=A ] 99\r\npool=8\r\n",
                  "wheel 1 is one the wheel window refuses (The wheel \"A ] 99\" cannot be used: its pool of 99 numbers is "
                  "more than the 20 number boxes.)"}),
    [](const ::testing::TestParamInfo<WheelCase> &info) { return std::string(info.param.name); });

TEST(DownloadChecks, AWheelFileBeyondFourMegabytesIsRefused)
{
    QByteArray bytes = "[Wheels]\r\nwheelcount=1\r\n[1]\r\npool=8\r\n";
    // Padded to 4 * 1024 * 1024 + 1 = 4194305 bytes, one byte over the limit; the header before
    // the padding is a valid wheel, so the size is the only fault.
    bytes += QByteArray(4 * 1024 * 1024 + 1 - bytes.size(), ';');
    EXPECT_EQ(CheckWheelDefinitions(bytes),
              QStringLiteral("it holds 4194305 bytes, and a wheel file may hold at most 4194304 bytes (4 MB)"));
}

TEST(FtpServers, EmptyUntilConfiguredAndPort21ByDefault)
{
    test::TempProgramFolder folder;
    const Settings settings(folder.settings());
    QString error;
    // With no host set, the error names the empty key.
    readFtpServer(FtpServerChoice::LiveUpdateServer, settings, &error);
    EXPECT_EQ(error, QStringLiteral("No live update server is configured (the setting LiveUpdateServerHost is empty)."));
    readFtpServer(FtpServerChoice::DatabaseListServer, settings, &error);
    EXPECT_EQ(error, QStringLiteral("No server is configured for the list of database files (the setting "
                                    "DatabaseListServerHost is empty)."));

    // The writes go where the Settings object reads, since the next read sees them.
    writeSetting(keys::DatabaseListServerHost, QStringLiteral("ftp.example.org"));
    writeSetting(keys::DatabaseListServerAccount, QStringLiteral("lists"));
    writeSetting(keys::DatabaseListServerPassword, QStringLiteral("abcdefgh"));
    FtpServer s = readFtpServer(FtpServerChoice::DatabaseListServer, settings, &error);
    EXPECT_EQ(error, QString());
    EXPECT_EQ(s.host, QStringLiteral("ftp.example.org"));
    // With no port key, the port defaults to 21.
    EXPECT_EQ(s.port, 21);
    EXPECT_EQ(s.account, QStringLiteral("lists"));
    EXPECT_EQ(s.password, QStringLiteral("abcdefgh"));

    // 70000 is above 65535, so it is refused with the setting's name and the value quoted.
    writeSetting(keys::DatabaseListServerPort, QStringLiteral("70000"));
    readFtpServer(FtpServerChoice::DatabaseListServer, settings, &error);
    EXPECT_EQ(error, QStringLiteral("The port \"70000\" of the setting DatabaseListServerPort is not a port number (1 "
                                    "to 65535)."));
    // The servers' keys live beside the support address.
    for (const SettingKey *k : {&keys::LiveUpdateServerHost, &keys::DatabaseListServerPassword})
        EXPECT_EQ(std::make_pair(k->app, k->section), std::make_pair(keys::SupportAddress.app, keys::SupportAddress.section));
}

TEST(TextFiles, WriteKeepingBackupKeepsTheFormerFile)
{
    test::TempProgramFolder folder;
    const QString path = folder.path(QStringLiteral("wheels/wheels.ini"));
    QFile::remove(path); // the library shipped at first start
    // With no file there yet, nothing is backed up.
    ASSERT_EQ(WriteFileKeepingBackup(path, "first"), QString());
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".bak")));
    ASSERT_EQ(WriteFileKeepingBackup(path, "second"), QString());
    // After three writes the backup holds only "second": each write replaces the backup with the
    // file it overwrites.
    ASSERT_EQ(WriteFileKeepingBackup(path, "third"), QString());
    EXPECT_EQ(test::fileBytes(path), QByteArray("third"));
    EXPECT_EQ(test::fileBytes(path + QStringLiteral(".bak")), QByteArray("second"));
}
