/*
 * These tests run the program's FTP download path against a local test server. CurlFtpClient
 * connects, lists and looks up remote entries. DownloadChecked then fetches a file and runs its
 * content check, leaving the local file untouched. InstallDownload puts the fetched bytes in its
 * place, keeping the former file as .bak beside a .lock file. The fixture gives each test a fresh
 * temporary program folder, server and client, and skips the test when no server can run here.
 * Parameterised suites cover backup permissions, files that fail their check and a disk that
 * fills. A last test parses a machine listing with no server at all.
 */
#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "FtpTestServer.h"
#include "NamedPipe.h"
#include "TempProgramFolder.h"

#include "drawdb/DrawFile.h"
#include "platform/CurlFtpClient.h"
#include "transfer/DatabaseList.h"
#include "transfer/DownloadChecks.h"
#include "transfer/SafeDownload.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTimeZone>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <ios>
#include <string>

#include <sys/stat.h>

using namespace nm;

namespace {

// True only when the file opened and every byte went in. A failed write returns -1, which never
// equals the size. WriteOnly truncates any earlier content.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Hidden files are included so a dot-named leftover would still show. Sorting by name lets results
// be compared with literal lists.
QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class FtpTransferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping here keeps every test body from running where the test server cannot start, and
        // prints the reason.
        if (const QString why = test::FtpTestServer::unavailableReason(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
    }

    // Starts the server and logs the client in.
    void startAndConnect(int bytesPerSecond = 0)
    {
        // The default bytesPerSecond is 0. The cut-off and cancel tests pass 256 * 1024 so a
        // transfer lasts long enough to be stopped midway.
        const QString error = server.start(bytesPerSecond);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const FtpResult r = client.connectTo(server.server(), noCancel);
        // A failed ASSERT in this helper returns only from the helper. The calling test goes on
        // and fails at its own later checks.
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
    }

    // Builds a job for a file under Files/ from its looked-up remote size. The local file name
    // used in messages is taken from localPath. An empty check is the default.
    DownloadJob job(const QString &name, const QString &localPath, DownloadCheck check = {})
    {
        RemoteEntry entry;
        // A failed lookup is only reported, since the helper must still return a job. The size
        // then stays as the RemoteEntry was constructed.
        const FtpResult r = client.lookUp(QStringLiteral("Files/") + name, &entry, noCancel);
        EXPECT_TRUE(r.ok()) << r.message.toStdString();
        return DownloadJob{QStringLiteral("Files/") + name, entry.size, localPath, QFileInfo(localPath).fileName(),
                           std::move(check), {}};
    }

    // A file brought down as the program does it: DownloadChecked (on the
    // transfers' worker) leaves the local file as it is; InstallDownload (on
    // the wizard's thread) puts what came in its place.
    DownloadOutcome downloadThenInstall(const DownloadJob &j)
    {
        // No progress callback is given here.
        const DownloadOutcome got = DownloadChecked(client, j, {}, noCancel);
        EXPECT_TRUE(got.downloaded()) << got.message.toStdString();
        // The download's outcome is handed to InstallDownload whatever it was. The tests look only
        // at the outcome it returns.
        return InstallDownload(j, got);
    }

    test::TempProgramFolder folder;
    test::FtpTestServer server;
    CurlFtpClient client;
    // Stays false throughout; it is passed wherever a cancel flag is required.
    std::atomic_bool noCancel{false};
};

TEST_F(FtpTransferTest, ListsOnlyTheDatabaseFilesInNameOrder)
{
    // The files are put in out of name order so that the sorted result shows sorting took place.
    server.putFileOfSize(QStringLiteral("c.dat"), 10);
    server.putFileOfSize(QStringLiteral("a.dat"), 10);
    server.putFileOfSize(QStringLiteral("b.dat"), 10);
    server.putFileOfSize(QStringLiteral("readme.txt"), 10);
    QDir(server.filesDir()).mkdir(QStringLiteral("folder.dat"));
    startAndConnect();
    QList<RemoteEntry> entries;
    const FtpResult r = client.list(kDatabaseListFolder, &entries, noCancel);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    // Five entries are listed: three .dat files, readme.txt and the folder named folder.dat. The
    // listing itself filters nothing.
    EXPECT_EQ(entries.size(), 5);
    // DatabaseListNames keeps only the .dat files that are not folders, in name order.
    EXPECT_EQ(DatabaseListNames(entries), (QStringList{"a.dat", "b.dat", "c.dat"}));
}

TEST_F(FtpTransferTest, AWrongPasswordIsRefusedWithTheServersReply)
{
    ASSERT_TRUE(server.start().isEmpty());
    FtpServer wrong = server.server();
    wrong.password = QStringLiteral("not-the-password");
    const FtpResult r = client.connectTo(wrong, noCancel);
    EXPECT_EQ(r.status, FtpResult::Status::Failed);
    // 530 is the FTP reply for a login refused.
    EXPECT_EQ(r.serverCode, 530);
    // The refused password must not appear in the message shown to the user.
    EXPECT_FALSE(r.message.contains(wrong.password));
}

TEST_F(FtpTransferTest, NoServerListeningFailsAtConnect)
{
    // Loopback port 1, where no server is expected to listen.
    FtpServer nowhere{QStringLiteral("127.0.0.1"), 1, QStringLiteral("a"), QStringLiteral("b")};
    const FtpResult r = client.connectTo(nowhere, noCancel);
    EXPECT_EQ(r.status, FtpResult::Status::Failed);
    EXPECT_FALSE(r.message.isEmpty());
}

TEST_F(FtpTransferTest, LooksUpSizeAndTimeAndMissingFiles)
{
    server.putFileOfSize(QStringLiteral("UK Lotto.dat"), 300);
    startAndConnect();
    RemoteEntry entry;
    FtpResult r = client.lookUp(QStringLiteral("Files/UK Lotto.dat"), &entry, noCancel);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(entry.size, 300);
    EXPECT_TRUE(entry.modified.isValid());
    // The same entry object is reused for the missing file; only the status is checked.
    r = client.lookUp(QStringLiteral("Files/missing.dat"), &entry, noCancel);
    EXPECT_EQ(r.status, FtpResult::Status::NotFound);
}

TEST_F(FtpTransferTest, ANameWithALineBreakNeverReachesTheServer)
{
    startAndConnect();
    RemoteEntry entry;
    // Sent as it stands, the CR LF would end the lookup command and start a second one, DELE. The
    // client must fail the lookup instead.
    const FtpResult r = client.lookUp(QStringLiteral("Files/a.dat\r\nDELE b.dat"), &entry, noCancel);
    EXPECT_EQ(r.status, FtpResult::Status::Failed);
}

TEST_F(FtpTransferTest, InstallsTheServersBytesAndKeepsTheFormerFileAsBak)
{
    const QByteArray remote = DrawFile::encodeAll(test::syntheticDraws(4));
    const QByteArray before = DrawFile::encodeAll(test::syntheticDraws(2));
    server.putFile(QStringLiteral("UK.dat"), remote);
    startAndConnect();
    const QString local = folder.path(QStringLiteral("DataBases/UK.dat"));
    ASSERT_TRUE(writeAll(local, before));
    qint64 lastProgress = 0;
    const DownloadJob j = job(QStringLiteral("UK.dat"), local, CheckDrawFile);
    // The progress callback keeps only the latest value it is given.
    const DownloadOutcome got = DownloadChecked(client, j, [&](qint64 done) { lastProgress = done; }, noCancel);
    ASSERT_TRUE(got.downloaded()) << got.message.toStdString();
    // The last progress value equals the whole size, so progress is reported as bytes received so
    // far, not per chunk.
    EXPECT_EQ(lastProgress, remote.size());
    EXPECT_EQ(got.bytes, remote);
    EXPECT_EQ(test::fileBytes(local), before); // not yet installed
    // After DownloadChecked the folder holds only the original file: no temporary copy, backup or
    // lock yet.
    EXPECT_EQ(filesIn(folder.path(QStringLiteral("DataBases"))), QStringList{"UK.dat"});
    const DownloadOutcome out = InstallDownload(j, got);
    ASSERT_TRUE(out.installed()) << out.message.toStdString();
    EXPECT_EQ(test::fileBytes(local), remote);
    EXPECT_EQ(test::fileBytes(local + QStringLiteral(".bak")), before);
    EXPECT_EQ(filesIn(folder.path(QStringLiteral("DataBases"))), (QStringList{"UK.dat", "UK.dat.bak", "UK.dat.lock"}));
    // The lock file stays after installation and is empty.
    EXPECT_EQ(test::fileBytes(local + QStringLiteral(".lock")), QByteArray());
}

// A draw saved to the database while its copy came down: the copy is not
// installed over it, even when the change kept the file's size and
// modification time; the file back as it was noted takes the copy.
TEST_F(FtpTransferTest, AFileChangedSinceTheDownloadBeganIsNotReplaced)
{
    const QByteArray remote = DrawFile::encodeAll(test::syntheticDraws(4));
    const QByteArray before = DrawFile::encodeAll(test::syntheticDraws(2));
    server.putFile(QStringLiteral("UK.dat"), remote);
    startAndConnect();
    const QString local = folder.path(QStringLiteral("DataBases/UK.dat"));
    ASSERT_TRUE(writeAll(local, before));
    // The modification time is noted before the download so it can be put back after each rewrite.
    const QDateTime modified = QFileInfo(local).lastModified();
    DownloadJob j = job(QStringLiteral("UK.dat"), local, CheckDrawFile);
    // asAtStart records the file's state before the transfer. InstallDownload compares the file
    // with it before replacing anything.
    j.asAtStart = FileNote::take(local);
    const DownloadOutcome got = DownloadChecked(client, j, {}, noCancel);
    ASSERT_TRUE(got.downloaded()) << got.message.toStdString();
    EXPECT_EQ(test::fileBytes(local), before);

    const auto rewrite = [&](const QByteArray &bytes) {
        QFile f(local);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush()
               && f.setFileTime(modified, QFileDevice::FileModificationTime);
    };
    QByteArray changed = before;
    changed[0] = 1; // a Reserved value: the same size
    ASSERT_TRUE(rewrite(changed));
    // Confirms the time really was restored. Without this, a refusal could come from the time
    // alone and prove nothing about content.
    ASSERT_EQ(QFileInfo(local).lastModified(), modified);
    DownloadOutcome out = InstallDownload(j, got);
    EXPECT_EQ(out.status, DownloadOutcome::Status::Failed);
    EXPECT_EQ(out.message, QStringLiteral("Your file UK.dat was changed while Files/UK.dat was downloading (a draw "
                                          "saved to it, by this copy of Numerast or another). The downloaded copy was "
                                          "not installed, so that those changes are kept."));
    EXPECT_EQ(test::fileBytes(local), changed);
    // No .bak is made, since nothing was replaced.
    EXPECT_FALSE(QFile::exists(local + QStringLiteral(".bak")));

    // Putting the noted bytes back lets the same downloaded outcome be installed. One refused
    // install does not use the download up.
    ASSERT_TRUE(rewrite(before));
    out = InstallDownload(j, got);
    ASSERT_TRUE(out.installed()) << out.message.toStdString();
    EXPECT_EQ(test::fileBytes(local), remote);
}

// A file of the user's at the database's lock path, or beside it at
// ".lock.rmlock", fresh or an hour old: the download takes it as its lock and
// leaves both as they are, byte for byte.
TEST_F(FtpTransferTest, AUsersFileAtTheLockPathServesAsTheLockAndIsKept)
{
    const QByteArray remote = DrawFile::encodeAll(test::syntheticDraws(4));
    server.putFile(QStringLiteral("UK.dat"), remote);
    startAndConnect();
    const QString local = folder.path(QStringLiteral("DataBases/UK.dat"));
    // Plain text that is no draw file, standing for any file of the user's.
    const QByteArray numbers = "07\n19\n23\n38\n45\n";
    const QDateTime now = QDateTime::currentDateTime();
    // The loop runs twice, once with files just written and once with files an hour old. Neither
    // age makes the download remove or rewrite them.
    for (const QDateTime &modified : {now, now.addSecs(-3600)}) {
        // The database is rewritten each round, since the previous round installed the remote copy
        // over it.
        ASSERT_TRUE(writeAll(local, DrawFile::encodeAll(test::syntheticDraws(2))));
        const QStringList usersFiles{local + QStringLiteral(".lock"), local + QStringLiteral(".lock.rmlock")};
        for (const QString &path : usersFiles) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(numbers) == numbers.size() && file.flush());
            ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
        }
        const DownloadOutcome out = downloadThenInstall(job(QStringLiteral("UK.dat"), local, CheckDrawFile));
        ASSERT_TRUE(out.installed()) << out.message.toStdString();
        EXPECT_EQ(test::fileBytes(local), remote);
        for (const QString &path : usersFiles) {
            EXPECT_EQ(test::fileBytes(path), numbers) << path.toStdString();
            // An unchanged modification time shows the files were not even rewritten with the same
            // bytes.
            EXPECT_EQ(QFileInfo(path).lastModified(), modified) << path.toStdString();
        }
    }
}

// A named pipe at the lock path refuses the download at once, naming it; one
// at ".lock.rmlock" is never looked at. Neither is waited on.
TEST_F(FtpTransferTest, ANamedPipeAtEitherLockPathHangsNothing)
{
    const QByteArray remote = DrawFile::encodeAll(test::syntheticDraws(4));
    server.putFile(QStringLiteral("UK.dat"), remote);
    startAndConnect();
    const QString local = folder.path(QStringLiteral("DataBases/UK.dat"));
    const QByteArray before = DrawFile::encodeAll(test::syntheticDraws(2));
    ASSERT_TRUE(writeAll(local, before));
    {
        test::NamedPipe pipe(local + QStringLiteral(".lock"));
        // Skips where the file system cannot make a FIFO.
        if (!pipe.made())
            GTEST_SKIP() << "no named pipe can be made here";
        const DownloadOutcome out = downloadThenInstall(job(QStringLiteral("UK.dat"), local, CheckDrawFile));
        EXPECT_EQ(out.status, DownloadOutcome::Status::Failed);
        EXPECT_TRUE(out.message.contains(QStringLiteral("is a named pipe (FIFO)"))) << out.message.toStdString();
        EXPECT_TRUE(out.message.endsWith(QStringLiteral("Your file UK.dat was not changed."))) << out.message.toStdString();
        EXPECT_EQ(test::fileBytes(local), before);
        // Nothing opened the pipe and blocked waiting for a writer.
        EXPECT_FALSE(pipe.readerWaited());
    }
    // ASSERT rather than a skip, since a pipe was made successfully just before.
    test::NamedPipe pipe(local + QStringLiteral(".lock.rmlock"));
    ASSERT_TRUE(pipe.made());
    const DownloadOutcome out = downloadThenInstall(job(QStringLiteral("UK.dat"), local, CheckDrawFile));
    ASSERT_TRUE(out.installed()) << out.message.toStdString();
    EXPECT_EQ(test::fileBytes(local), remote);
    EXPECT_FALSE(pipe.readerWaited());
}

// The file a download replaces is kept as its .bak with the permissions it
// had: a database the user made private stays private in its backup.
class FtpBackupAccessTest : public FtpTransferTest, public ::testing::WithParamInterface<int> {};

TEST_P(FtpBackupAccessTest, TheBakHasThePermissionsOfTheFileItKeeps)
{
    server.putFile(QStringLiteral("UK.dat"), DrawFile::encodeAll(test::syntheticDraws(4)));
    startAndConnect();
    const QString local = folder.path(QStringLiteral("DataBases/UK.dat"));
    ASSERT_TRUE(writeAll(local, DrawFile::encodeAll(test::syntheticDraws(2))));
    // The parameter is an octal permission mode, set on the database before the download.
    const mode_t mode = static_cast<mode_t>(GetParam());
    ASSERT_EQ(::chmod(QFile::encodeName(local).constData(), mode), 0);
    const DownloadOutcome out = downloadThenInstall(job(QStringLiteral("UK.dat"), local, CheckDrawFile));
    ASSERT_TRUE(out.installed()) << out.message.toStdString();
    // Both the backup and the newly installed file must carry the mode the user set.
    for (const QString &file : {local + QStringLiteral(".bak"), local}) {
        struct stat st{};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        // Masking with 07777 drops the file-type bits from st_mode, leaving the permission,
        // setuid, setgid and sticky bits.
        EXPECT_EQ(st.st_mode & 07777, mode) << file.toStdString() << " has mode " << std::oct << (st.st_mode & 07777);
    }
}

INSTANTIATE_TEST_SUITE_P(DownloadOverADatabase, FtpBackupAccessTest, ::testing::Values(0600, 0640),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // 0600 gets the name Private; the other value gets GroupReads.
                             return std::string(info.param == 0600 ? "Private" : "GroupReads");
                         });

// One served file that must fail its check. name is its name on the server, bytes its content, and
// reason a text the failure message must contain.
struct BadFile {
    const char *name;
    QByteArray bytes;
    const char *reason;
};

class FtpBadFileTest : public FtpTransferTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(FtpBadFileTest, AFileThatFailsItsCheckReplacesNothing)
{
    const BadFile &bad = GetParam();
    const QString name = QString::fromLatin1(bad.name);
    server.putFile(name, bad.bytes);
    startAndConnect();
    // A .vkr name selects the wheel definitions check and the local wheels.ini. Any other name
    // selects the draw file check and UK.dat.
    const bool wheels = name.endsWith(QStringLiteral(".vkr"));
    const QString local = wheels ? folder.path(QStringLiteral("wheels/wheels.ini")) : folder.path(QStringLiteral("DataBases/UK.dat"));
    // This content is valid as neither kind of file. The check looks only at the downloaded bytes,
    // so what is local does not matter.
    const QByteArray before("old content");
    ASSERT_TRUE(writeAll(local, before));
    const DownloadOutcome out = DownloadChecked(
        client, job(name, local, wheels ? DownloadCheck(CheckWheelDefinitions) : DownloadCheck(CheckDrawFile)), {},
        noCancel);
    EXPECT_EQ(out.status, DownloadOutcome::Status::Failed);
    EXPECT_TRUE(out.message.contains(QString::fromLatin1(bad.reason))) << out.message.toStdString();
    EXPECT_TRUE(out.message.endsWith(QStringLiteral("Your file %1 was not changed.").arg(QFileInfo(local).fileName())));
    EXPECT_EQ(test::fileBytes(local), before);
    // Only the original file is left in its folder: no temporary copy, no .bak and no lock.
    EXPECT_EQ(filesIn(QFileInfo(local).absolutePath()), QStringList{QFileInfo(local).fileName()});
}

// Cutting 5 bytes off the end of three encoded draws leaves the third record short, hence "draw 3
// runs past the end".
QByteArray drawRecordCutShort()
{
    QByteArray bytes = DrawFile::encodeAll(test::syntheticDraws(3));
    bytes.chop(5);
    return bytes;
}

QByteArray drawWithNumber150()
{
    QVector<DrawRecord> draws = test::syntheticDraws(3);
    // Index 1 is the second draw, hence "draw 2" in the expected message.
    draws[1].B4 = QStringLiteral("150");
    return DrawFile::encodeAll(draws);
}

// In the wheel case, wheel 1 has a pool of 9 and passes; wheel 2 has 21, one more than the 20 a
// wheel allows.
INSTANTIATE_TEST_SUITE_P(
    Checks, FtpBadFileTest,
    ::testing::Values(BadFile{"UK.dat", drawRecordCutShort(), "draw 3 runs past the end of the file"},
                      BadFile{"UK.dat", drawWithNumber150(), "draw 2 holds the number 150, outside 0 to 99"},
                      BadFile{"wheels.vkr",
                              "[Wheels]\r\nwheelcount=2\r\n[1]\r\nWheelname=A ] 9\r\npool=9\r\n[2]\r\nWheelname=B ] 21\r\n"
                              "pool=21\r\n",
                              "wheel 2 has a pool of \"21\"; a wheel covers 1 to 20 numbers"}),
    [](const ::testing::TestParamInfo<BadFile> &info) {
        // Names are chosen by index, so they must stay in step with the order of the Values above.
        return std::string(info.index == 0 ? "RecordOutOfBounds" : info.index == 1 ? "NumberAbove99" : "PoolAbove20");
    });

TEST_F(FtpTransferTest, ATransferCutOffMidwayLeavesTheOldFile)
{
    // At 256 KiB/s, 2 MiB takes about eight seconds. The server is stopped once more than 100 KiB
    // have arrived, well before the end.
    server.putFileOfSize(QStringLiteral("UK.dat"), 2 * 1024 * 1024);
    startAndConnect(256 * 1024);
    const QString local = folder.path(QStringLiteral("DataBases/UK.dat"));
    const QByteArray before = DrawFile::encodeAll(test::syntheticDraws(5));
    ASSERT_TRUE(writeAll(local, before));
    // No content check is given, so the failure can come only from the transfer.
    DownloadJob j = job(QStringLiteral("UK.dat"), local);
    const DownloadOutcome out = DownloadChecked(client, j, [&](qint64 done) {
        // The running() test makes stop() happen once, though the callback keeps firing as bytes
        // come in.
        if (done > 100 * 1024 && server.running())
            server.stop();
    }, noCancel);
    EXPECT_EQ(out.status, DownloadOutcome::Status::Failed);
    EXPECT_GT(out.received, 0);
    // A received count between 0 and the remote size shows the transfer broke off midway.
    EXPECT_LT(out.received, j.remoteSize);
    EXPECT_TRUE(out.message.startsWith(QStringLiteral("The transfer of Files/UK.dat failed after"))) << out.message.toStdString();
    EXPECT_TRUE(out.message.endsWith(QStringLiteral("Your file UK.dat was not changed.")));
    EXPECT_EQ(test::fileBytes(local), before);
    // The existing comment refers to the partial download, which must not survive the failure.
    EXPECT_EQ(filesIn(folder.path(QStringLiteral("DataBases"))), QStringList{"UK.dat"}); // no temporary file left
}

TEST_F(FtpTransferTest, CancelStopsWithinASecondAndLeavesTheOldFile)
{
    // At 256 KiB/s, 4 MiB takes about sixteen seconds. A cancel that is not honoured would run far
    // past one second.
    server.putFileOfSize(QStringLiteral("UK.dat"), 4 * 1024 * 1024);
    startAndConnect(256 * 1024);
    const QString local = folder.path(QStringLiteral("DataBases/UK.dat"));
    ASSERT_TRUE(writeAll(local, "old"));
    std::atomic_bool cancel{false};
    QElapsedTimer sinceCancel;
    const DownloadOutcome out = DownloadChecked(client, job(QStringLiteral("UK.dat"), local), [&](qint64 done) {
        // This is the same flag DownloadChecked watches. It is set once, and the timer starts at
        // that moment.
        if (done > 64 * 1024 && !cancel) {
            cancel = true;
            sinceCancel.start();
        }
    }, cancel);
    // Measured after DownloadChecked returns: the time from the cancel to the end of the call.
    EXPECT_LT(sinceCancel.elapsed(), 1000);
    EXPECT_EQ(out.status, DownloadOutcome::Status::Cancelled);
    EXPECT_EQ(out.message, QStringLiteral("The transfer of Files/UK.dat was cancelled. Your file UK.dat was not changed."));
    EXPECT_EQ(test::fileBytes(local), QByteArray("old"));
    EXPECT_EQ(filesIn(folder.path(QStringLiteral("DataBases"))), QStringList{"UK.dat"});
    // The session goes on after a cancel.
    RemoteEntry entry;
    // The same logged-in client answers a new lookup, so the cancel did not end the session.
    EXPECT_TRUE(client.lookUp(QStringLiteral("Files/UK.dat"), &entry, noCancel).ok());
}

// A disk that fills part-way through an update: with room for the smaller of
// the two files only, either the download itself or the backup of the file it
// replaces is cut short. Either way the update says so and the file is as it was.
struct FullDiskCase {
    const char *name;
    // Draws in the local file. With remoteDraws, the smaller of the two sizes sets the disk limit.
    int localDraws;
    int remoteDraws;
    bool cameWhole; // the download came whole, and its installation was cut short
};

class FtpFullDiskTest : public FtpTransferTest, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(FtpFullDiskTest, TheUpdateFailsAndTheFileStaysAsItWas)
{
    const QByteArray remote = DrawFile::encodeAll(test::syntheticDraws(GetParam().remoteDraws));
    const QByteArray before = DrawFile::encodeAll(test::syntheticDraws(GetParam().localDraws));
    server.putFile(QStringLiteral("UK.dat"), remote);
    startAndConnect();
    const QString local = folder.path(QStringLiteral("DataBases/UK.dat"));
    ASSERT_TRUE(writeAll(local, before));
    const DownloadJob j = job(QStringLiteral("UK.dat"), local, CheckDrawFile);
    DownloadOutcome out;
    {
        // The limit is the smaller file's size plus 2 bytes. DownloadCutShort (20 local, 40
        // remote) cannot write the 40-draw download. BackupCutShort (40 local, 20 remote) fits the
        // download but not a backup of the 40-draw file. The limit ends with this scope, before
        // the checks below.
        test::FileSizeLimit limit(std::min(before.size(), remote.size()) + 2);
        ASSERT_TRUE(limit.active());
        out = DownloadChecked(client, j, {}, noCancel);
        EXPECT_EQ(out.downloaded(), GetParam().cameWhole) << out.message.toStdString();
        // InstallDownload runs only when the download came whole.
        if (out.downloaded())
            out = InstallDownload(j, out);
    }
    EXPECT_EQ(out.status, DownloadOutcome::Status::Failed);
    EXPECT_TRUE(out.message.endsWith(QStringLiteral("Your file UK.dat was not changed."))) << out.message.toStdString();
    EXPECT_EQ(test::fileBytes(local), before);
    // No temporary file is left; the installation took the lock, whose file stays.
    QStringList expected{"UK.dat"};
    // The lock file exists only in the case where installation ran.
    if (GetParam().cameWhole)
        expected << QStringLiteral("UK.dat.lock");
    EXPECT_EQ(filesIn(folder.path(QStringLiteral("DataBases"))), expected);
}

INSTANTIATE_TEST_SUITE_P(UpdateOnAFullDisk, FtpFullDiskTest,
                         ::testing::Values(FullDiskCase{"DownloadCutShort", 20, 40, false},
                                           FullDiskCase{"BackupCutShort", 40, 20, true}),
                         [](const ::testing::TestParamInfo<FullDiskCase> &info) { return std::string(info.param.name); });

TEST(MachineListing, ReadsTypeSizeAndTime)
{
    // The cdir line for "." is dropped. The dir entry is kept and marked as a folder.
    const QList<RemoteEntry> entries = CurlFtpClient::parseMachineListing(
        "type=cdir;modify=20240101000000; .\r\n"
        "modify=20240102030405;perm=r;size=300;type=file;unique=1; UK Lotto.dat\r\n"
        "modify=20240101000000;perm=el;size=4096;type=dir; old.dat\r\n");
    // Two entries remain: the file and the folder.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].name, QStringLiteral("UK Lotto.dat"));
    EXPECT_EQ(entries[0].size, 300);
    EXPECT_FALSE(entries[0].isFolder);
    // The modify fact is read as UTC.
    EXPECT_EQ(entries[0].modified, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), QTimeZone::utc()));
    EXPECT_TRUE(entries[1].isFolder);
}

} // namespace
