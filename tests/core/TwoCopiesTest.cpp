// Two copies of the program on one program folder: each holds the database,
// the settings and the web-link list as it read them. A write never puts a
// stale copy over the other's change: each copy's changes go onto the file
// as it is now, keeping the other's.
// Each check and its write hold the file's lock, so that the other copy, a
// real second process here, cannot write in between.

#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "LeftoverCopies.h"
#include "NamedPipe.h"
#include "TempProgramFolder.h"

#include "drawdb/DatabaseFiles.h"
#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "drawdb/WebLinks.h"
#include "import/ImportDatabase.h"
#include "import/ImportRow.h"
#include "shell/SettingsKeys.h"
#include "shell/SettingsStore.h"
#include "shell/TextFiles.h"
#include "shell/WriteLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>

#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <gtest/gtest.h>

using namespace nm;

namespace {

DrawRecord drawOf(int first)
{
    return test::makeDraw({first, 11, 22, 33, 40, 45}, 7, QStringLiteral("Sat"), QStringLiteral("06/03/04"));
}

// What copy B does to the database: its change, and whether it shows in the file.
struct CopyWrite {
    const char *name;
    std::function<QString(DrawModel &)> write;
    std::function<bool(const DrawFile::ParseResult &)> shows;
};

const CopyWrite kWrites[] = {
    {"Add", [](DrawModel &b) { return b.append(drawOf(2)); },
     [](const DrawFile::ParseResult &f) { return f.records.contains(drawOf(2)); }},
    {"Edit",
     [](DrawModel &b) {
         const QString refused = b.replace(1, drawOf(3));
         return refused.isEmpty() ? b.save() : refused;
     },
     [](const DrawFile::ParseResult &f) { return f.records.value(0) == drawOf(3); }},
    {"Delete",
     [](DrawModel &b) {
         const QString refused = b.remove(2);
         return refused.isEmpty() ? b.save() : refused;
     },
     [](const DrawFile::ParseResult &f) { return f.records.size() == 3 - 1 + 1; }},
};

class TwoCopies : public ::testing::TestWithParam<CopyWrite> {
protected:
    test::TempProgramFolder folder;
    QString path = folder.path(QStringLiteral("DataBases/UK-Shared.dat"));
};

} // namespace

TEST_P(TwoCopies, NoDrawIsLostWhenBothWrite)
{
    ASSERT_TRUE(test::writeDrawFile(path, test::syntheticDraws(3)));
    DrawModel a, b;
    ASSERT_EQ(a.open(path), QString());
    ASSERT_EQ(b.open(path), QString());
    ASSERT_EQ(a.append(drawOf(1)), QString());
    const QByteArray afterA = test::fileBytes(path);

    // B still holds the file as it was: its change goes onto the file as
    // it is now, beside A's draw.
    ASSERT_EQ(GetParam().write(b), QString());
    DrawFile::ParseResult file = DrawFile::parse(test::fileBytes(path));
    EXPECT_TRUE(file.records.contains(drawOf(1)));
    EXPECT_TRUE(GetParam().shows(file));
    EXPECT_FALSE(b.fileChangedElsewhere());
    EXPECT_TRUE(b.conflicts().isEmpty());
    EXPECT_EQ(b.recordBytes(), test::fileBytes(path)) << "B holds the file as written";

    // And A, now behind B, adds its next draw to B's file in turn.
    ASSERT_EQ(a.append(drawOf(4)), QString());
    file = DrawFile::parse(test::fileBytes(path));
    EXPECT_TRUE(file.records.contains(drawOf(1)));
    EXPECT_EQ(file.records.last(), drawOf(4));
    EXPECT_EQ(a.recordBytes(), test::fileBytes(path));
}

INSTANTIATE_TEST_SUITE_P(Database, TwoCopies, ::testing::ValuesIn(kWrites),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TwoCopiesOfTheDatabase, AChangeOfTheSameSizeAndTimeIsFoundByItsContent)
{
    test::TempProgramFolder folder;
    const QString path = folder.path(QStringLiteral("DataBases/UK-Shared.dat"));
    ASSERT_TRUE(test::writeDrawFile(path, {drawOf(1), drawOf(2)}));
    DrawModel model;
    ASSERT_EQ(model.open(path), QString());
    const QDateTime modified = QFileInfo(path).lastModified();
    ASSERT_TRUE(test::writeDrawFile(path, {drawOf(1), drawOf(3)}));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(QFileInfo(path).lastModified(), modified);
    // Found changed, the file takes the draw as it is now: the other
    // program's draw stays, and the model holds it too.
    EXPECT_EQ(model.append(drawOf(4)), QString());
    EXPECT_EQ(DrawFile::parse(test::fileBytes(path)).records,
              (QVector<DrawRecord>{drawOf(1), drawOf(3), drawOf(4)}));
    EXPECT_EQ(model.draw(2), drawOf(3));
    EXPECT_EQ(model.formerDraw(2).draw, 2);
    EXPECT_TRUE(model.formerDraw(2).changed);
}

TEST(TwoCopiesOfTheDatabase, ARemovedFileIsNotWrittenAgainFromMemory)
{
    test::TempProgramFolder folder;
    const QString path = folder.path(QStringLiteral("DataBases/UK-Shared.dat"));
    ASSERT_TRUE(test::writeDrawFile(path, {drawOf(1)}));
    DrawModel model;
    ASSERT_EQ(model.open(path), QString());
    ASSERT_TRUE(QFile::remove(path));
    model.remove(1);
    EXPECT_FALSE(model.save().isEmpty());
    EXPECT_TRUE(model.fileChangedElsewhere());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(TwoCopiesOfTheSettings, EachChangeIsMergedIntoTheFile)
{
    test::TempProgramFolder folder;
    const QString file = folder.settings().filePath();
    const QString app = QStringLiteral("Quorvale"), section = QStringLiteral("Data");
    ASSERT_TRUE(folder.settings().set(app, section, QStringLiteral("Start"), QStringLiteral("1")));
    SettingsStore a(file), b(file);
    ASSERT_TRUE(a.set(app, section, QStringLiteral("FromA"), QStringLiteral("a")));
    ASSERT_TRUE(b.set(app, section, QStringLiteral("FromB"), QStringLiteral("b")));
    ASSERT_TRUE(a.set(app, section, QStringLiteral("Start"), QStringLiteral("2")));
    const SettingsStore onDisk(file);
    EXPECT_EQ(onDisk.get(app, section, QStringLiteral("FromA")), QStringLiteral("a"));
    EXPECT_EQ(onDisk.get(app, section, QStringLiteral("FromB")), QStringLiteral("b"));
    EXPECT_EQ(onDisk.get(app, section, QStringLiteral("Start")), QStringLiteral("2"));
    // Each copy holds what it wrote last: B sees A's first key, A sees B's.
    EXPECT_EQ(b.get(app, section, QStringLiteral("FromA")), QStringLiteral("a"));
    EXPECT_EQ(a.get(app, section, QStringLiteral("FromB")), QStringLiteral("b"));
}

TEST(TwoCopiesOfTheWebLinks, AnAddOrARemoveKeepsTheOtherCopysLinks)
{
    test::TempProgramFolder folder;
    const QString file = folder.path(QStringLiteral("WebSites.txt"));
    ASSERT_EQ(WebLinks::save(file, {QStringLiteral("A(http://a.example)")}), QString());
    // Both copies show the list of one link; copy A adds one.
    ASSERT_EQ(WebLinks::add(file, QStringLiteral("B(http://b.example)")).error, QString());
    // Copy B adds its own: A's stays.
    const WebLinks::LoadResult added = WebLinks::add(file, QStringLiteral("C(http://c.example)"));
    ASSERT_EQ(added.error, QString());
    const QStringList three{QStringLiteral("A(http://a.example)"), QStringLiteral("B(http://b.example)"),
                            QStringLiteral("C(http://c.example)")};
    EXPECT_EQ(added.entries, three);
    EXPECT_EQ(WebLinks::load(file).entries, three);
    // B removes the first link; A's addition stays.
    const WebLinks::LoadResult removed = WebLinks::remove(file, QStringLiteral("A(http://a.example)"));
    ASSERT_EQ(removed.error, QString());
    EXPECT_EQ(WebLinks::load(file).entries, three.mid(1));
    // A link already gone writes nothing.
    const QByteArray before = test::fileBytes(file);
    EXPECT_EQ(WebLinks::remove(file, QStringLiteral("A(http://a.example)")).entries, three.mid(1));
    EXPECT_EQ(test::fileBytes(file), before);
}

TEST(LeftoverTemporaryFiles, TheProgramsOwnThatNoProcessHoldsGoAtTheNextWrite)
{
    test::TempProgramFolder folder;
    const QString dir = folder.path(QStringLiteral("DataBases"));
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    const auto make = [&](const QString &name, const QDateTime &when) {
        QFile f(dir + u'/' + name);
        if (!f.open(QIODevice::WriteOnly) || f.write("x") != 1 || !f.flush())
            return false;
        return !when.isValid() || f.setFileTime(when, QFileDevice::FileModificationTime);
    };
    const auto age = [&](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadWrite) && f.setFileTime(hourAgo, QFileDevice::FileModificationTime);
    };
    const QString marker = TemporaryCopy::marker();
    // Left by copies of the program that ended (killed, crashed) while they
    // wrote: nobody holds them, whatever their age.
    const QStringList leftovers = test::leaveTemporaryCopies(
        {dir + QStringLiteral("/UK.dat"), dir + QStringLiteral("/UK.dat.bak"),
         dir + QStringLiteral("/Reports UK.dat.rpt"), dir + QStringLiteral("/UK.dat")});
    ASSERT_EQ(leftovers.size(), 4);
    for (const QString &path : leftovers.mid(0, 3)) // the last a moment ago
        ASSERT_TRUE(age(path)) << path.toStdString();
    // One of the program's, still being written: locked as its copy holds it,
    // an hour after its last byte.
    const QStringList heldCopy = test::leaveTemporaryCopies({dir + QStringLiteral("/UK.dat")});
    ASSERT_EQ(heldCopy.size(), 1);
    ASSERT_TRUE(age(heldCopy.front()));
    QFile holder(heldCopy.front());
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
    const QString link = QStringLiteral("UK.dat") + marker + QStringLiteral("L1nk00"); // names a file of the user's
    const QStringList kept{QStringLiteral("UK.dat") + marker + QStringLiteral("Ab3xYz"), // the user's, of the same shape
                           QStringLiteral("UK.dat.bak") + marker + QStringLiteral("q9w2e1"),
                           QStringLiteral("UK.dat.Ab3xYz"),       // names earlier versions used, the user's too
                           QStringLiteral("UK.dat.k2Lm9P.part"),
                           QStringLiteral("UK.dat.Backup"),       // names the user gave
                           QStringLiteral("notes.rpt.Draft2"),
                           QStringLiteral("UK.dat.lock"),         // the write lock's file
                           QStringLiteral("UK.dat.lock.rmlock"),  // and a file of the user's beside it
                           QStringLiteral("UK.dat") + marker + QStringLiteral("Ab3x"),
                           QStringLiteral("UK.dat") + marker + QStringLiteral("Ab3xYz.old")};
    for (const QString &name : kept)
        ASSERT_TRUE(make(name, hourAgo)) << name.toStdString();
    ASSERT_TRUE(QFile::link(QStringLiteral("notes.rpt.Draft2"), dir + u'/' + link));

    ASSERT_EQ(WriteFileBytes(dir + QStringLiteral("/UK.dat"), "draws"), QString());
    for (const QString &path : leftovers)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(test::fileBytes(heldCopy.front()), QByteArray("x"));
    for (const QString &name : kept)
        EXPECT_EQ(test::fileBytes(dir + u'/' + name), QByteArray("x")) << name.toStdString();
    EXPECT_TRUE(QFileInfo(dir + u'/' + link).isSymLink());
    EXPECT_EQ(test::fileBytes(dir + QStringLiteral("/UK.dat")), QByteArray("draws"));
}

namespace {

// Another copy of the program, a second process on the same folder.
class OtherCopy {
public:
    ~OtherCopy()
    {
        if (m_process.state() != QProcess::NotRunning)
            kill();
    }
    // Starts it holding the write lock of file; true once it holds it.
    bool hold(const QString &file) { return run({QStringLiteral("hold"), file}, "held\n"); }
    // Starts it editing the database, to stop itself at one step of its save
    // ("opened", "locked", "writing"); true once it says it stops there.
    bool editStoppingAt(const QString &database, const char *step)
    {
        return run({QStringLiteral("edit"), database, QString::fromLatin1(step)},
                   QByteArray("stopping ") + step + '\n');
    }
    // True once it is stopped (its state in the system's process table).
    bool waitUntilStopped()
    {
        const QString stat = QStringLiteral("/proc/%1/stat").arg(m_process.processId());
        for (int attempt = 0; attempt < 2000; ++attempt) {
            const QByteArray line = test::fileBytes(stat);
            const qsizetype end = line.lastIndexOf(')'); // after the program's name
            if (end >= 0 && line.mid(end + 2, 1) == "T")
                return true;
            QThread::msleep(10);
        }
        return false;
    }
    // Starts it adding a draw at the end of the database in place, to stop
    // itself just before the draw goes in; true once it says it stops there.
    bool appendStopping(const QString &database)
    {
        return run({QStringLiteral("append"), database}, "stopping appending\n");
    }
    // Starts it as the program starts on folder; true once it waits for go().
    bool startOn(const QString &folder) { return run({QStringLiteral("start"), folder}, "ready\n"); }
    void go()
    {
        m_process.write("go\n");
        m_process.waitForBytesWritten();
    }
    // Lets it go on after it stopped itself.
    void resume() { ::kill(static_cast<pid_t>(m_process.processId()), SIGCONT); }
    // Starts it adding count draws of its own to the database, editing the first after each.
    void add(const QString &database, int tag, int count)
    {
        m_process.start(QStringLiteral(NM_OTHER_COPY),
                        {QStringLiteral("add"), database, QString::number(tag), QString::number(count)});
    }
    // Tells it to let the lock go ms from now (written at once: no event loop runs here).
    void releaseAfter(int ms)
    {
        m_process.write(QByteArray::number(ms) + '\n');
        m_process.waitForBytesWritten();
    }
    // True when it ended of itself, content.
    bool endedWell()
    {
        m_process.closeWriteChannel();
        const bool ended = m_process.waitForFinished(60000);
        m_output += m_process.readAllStandardOutput();
        return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    // Ends it as a crash would: the lock it holds stays behind.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    std::string output() const { return m_output.toStdString(); }

private:
    bool run(const QStringList &arguments, const QByteArray &started)
    {
        m_process.start(QStringLiteral(NM_OTHER_COPY), arguments);
        return m_process.waitForStarted() && waitFor(started);
    }
    bool waitFor(const QByteArray &text)
    {
        while (!m_output.contains(text)) {
            if (!m_process.waitForReadyRead(20000))
                return false;
            m_output += m_process.readAllStandardOutput();
        }
        return true;
    }

    QProcess m_process;
    QByteArray m_output;
};

// A shorter wait for another copy's lock than the program's, for as long as it lives.
class ShortLockWait {
public:
    ShortLockWait() : m_previous(setWriteLockWait(std::chrono::milliseconds(100))) {}
    ~ShortLockWait() { setWriteLockWait(m_previous); }
    ShortLockWait(const ShortLockWait &) = delete;
    ShortLockWait &operator=(const ShortLockWait &) = delete;

private:
    std::chrono::milliseconds m_previous;
};

struct LockedWrite;

// This copy's side: a program folder with a database open in a model.
struct ThisCopy {
    test::TempProgramFolder folder;
    QString database = folder.path(QStringLiteral("DataBases/UK-Shared.dat"));
    QString webSites = folder.path(QStringLiteral("WebSites.txt"));
    DrawModel model;

    // The database written with three draws and opened in the model.
    ::testing::AssertionResult openThreeDraws()
    {
        if (!test::writeDrawFile(database, test::syntheticDraws(3)))
            return ::testing::AssertionFailure() << "the database could not be written";
        if (const QString error = model.open(database); !error.isEmpty())
            return ::testing::AssertionFailure() << error.toStdString();
        return ::testing::AssertionSuccess();
    }
    // The file a write of the table below writes.
    QString fileOf(const LockedWrite &write);
};

const QString kApp = QStringLiteral("Quorvale"), kSection = QStringLiteral("Data");

// A draw as the import writes it, and the row it comes from.
const ImportRow kImportedRow{QStringLiteral("03/01/04"), QStringLiteral("Sat"), QStringLiteral("01"),
                             QStringLiteral("12"), QStringLiteral("23"), QStringLiteral("34"),
                             QStringLiteral("41"), QStringLiteral("45"), QStringLiteral("07")};
const DrawRecord kImported = test::makeDraw({1, 12, 23, 34, 41, 45}, 7, QStringLiteral("Sat"), QStringLiteral("03/01/04"));

// A write of one file of this copy while the other copy may hold its lock.
struct LockedWrite {
    const char *name;
    QString ThisCopy::*file;
    std::function<QString(ThisCopy &)> write; // an error text, empty when written
    std::function<bool(ThisCopy &)> shows;    // true when the file holds the write
};

const LockedWrite kLockedWrites[] = {
    {"DatabaseAdd", &ThisCopy::database, [](ThisCopy &c) { return c.model.append(drawOf(1)); },
     [](ThisCopy &c) { return DrawFile::parse(test::fileBytes(c.database)).records.contains(drawOf(1)); }},
    {"DatabaseEdit", &ThisCopy::database,
     [](ThisCopy &c) {
         const QString refused = c.model.replace(1, drawOf(3));
         return refused.isEmpty() ? c.model.save() : refused;
     },
     [](ThisCopy &c) { return DrawFile::parse(test::fileBytes(c.database)).records.value(0) == drawOf(3); }},
    {"Settings", nullptr,
     [](ThisCopy &c) {
         return c.folder.settings().set(kApp, kSection, QStringLiteral("FromB"), QStringLiteral("b"))
                    ? QString()
                    : settingsNotSavedMessage();
     },
     [](ThisCopy &c) {
         return SettingsStore(c.folder.settings().filePath()).get(kApp, kSection, QStringLiteral("FromB"))
                == QLatin1String("b");
     }},
    {"WebLinks", &ThisCopy::webSites,
     [](ThisCopy &c) { return WebLinks::add(c.webSites, QStringLiteral("B(http://b.example)")).error; },
     [](ThisCopy &c) { return WebLinks::load(c.webSites).entries.contains(QStringLiteral("B(http://b.example)")); }},
    {"WebLinksReplaced", &ThisCopy::webSites,
     [](ThisCopy &c) { return WebLinks::save(c.webSites, {QStringLiteral("B(http://b.example)")}); },
     [](ThisCopy &c) { return WebLinks::load(c.webSites).entries == QStringList{QStringLiteral("B(http://b.example)")}; }},
    {"ImportOverTheDatabase", &ThisCopy::database,
     [](ThisCopy &c) { return ImportDatabase::write(c.database, {kImportedRow}); },
     [](ThisCopy &c) { return DrawFile::parse(test::fileBytes(c.database)).records == QVector<DrawRecord>{kImported}; }},
};

QString ThisCopy::fileOf(const LockedWrite &write)
{
    return write.file ? this->*write.file : folder.settings().filePath();
}

class AnotherCopyWriting : public ::testing::TestWithParam<LockedWrite> {};

} // namespace

TEST_P(AnotherCopyWriting, AWriteWaitsForItsLockAndIsRefusedWhileItKeepsIt)
{
    ThisCopy copy;
    ASSERT_TRUE(copy.openThreeDraws());
    ASSERT_EQ(WebLinks::save(copy.webSites, {QStringLiteral("A(http://a.example)")}), QString());
    ASSERT_TRUE(copy.folder.settings().set(kApp, kSection, QStringLiteral("Start"), QStringLiteral("1")));
    const QString file = copy.fileOf(GetParam());
    const QByteArray before = test::fileBytes(file);

    OtherCopy other;
    ASSERT_TRUE(other.hold(file)) << other.output();
    {
        const ShortLockWait wait;
        const QString refused = GetParam().write(copy);
        EXPECT_TRUE(refused.contains(QStringLiteral("Another copy of Numerast is writing ")));
        EXPECT_TRUE(refused.endsWith(QStringLiteral(" just now, so nothing was written to it; try again in a moment.")))
            << refused.toStdString();
        EXPECT_EQ(test::fileBytes(file), before);
        EXPECT_FALSE(copy.model.fileChangedElsewhere());
    }
    // The other copy lets it go within the program's wait: the write waits for it.
    other.releaseAfter(300);
    EXPECT_EQ(GetParam().write(copy).toStdString(), "");
    EXPECT_TRUE(other.endedWell()) << other.output();
    EXPECT_TRUE(GetParam().shows(copy));
    // The lock file stays, empty, for the next write.
    EXPECT_TRUE(QFileInfo(WriteLock::lockPath(file)).isFile());
    EXPECT_EQ(test::fileBytes(WriteLock::lockPath(file)), QByteArray());
}

INSTANTIATE_TEST_SUITE_P(EveryFileOfTwoCopies, AnotherCopyWriting, ::testing::ValuesIn(kLockedWrites),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {

// Five lottery numbers, one a line: a file of the user's that begins with a
// number, as a lock of other programs does.
const QByteArray kUsersNumbers = "07\n19\n23\n38\n45\n";

bool writeUsersFile(const QString &path, const QDateTime &modified)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(kUsersNumbers) == kUsersNumbers.size() && file.flush()
           && file.setFileTime(modified, QFileDevice::FileModificationTime);
}

class UsersFileAtALockPath : public ::testing::TestWithParam<LockedWrite> {};

} // namespace

TEST_P(UsersFileAtALockPath, ServesAsTheLockAndIsKeptByteForByte)
{
    const QDateTime now = QDateTime::currentDateTime();
    for (const QDateTime &modified : {now, now.addSecs(-3600)}) {
        SCOPED_TRACE(modified == now ? "fresh" : "an hour old");
        ThisCopy copy;
        ASSERT_TRUE(copy.openThreeDraws());
        const QString lockFile = WriteLock::lockPath(copy.fileOf(GetParam()));
        const QString rmlock = lockFile + QStringLiteral(".rmlock");
        ASSERT_TRUE(writeUsersFile(lockFile, modified));
        ASSERT_TRUE(writeUsersFile(rmlock, modified));

        EXPECT_EQ(GetParam().write(copy).toStdString(), "");
        EXPECT_TRUE(GetParam().shows(copy));
        for (const QString &path : {lockFile, rmlock}) {
            EXPECT_EQ(test::fileBytes(path), kUsersNumbers) << path.toStdString();
            EXPECT_EQ(QFileInfo(path).lastModified(), modified) << path.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, UsersFileAtALockPath, ::testing::ValuesIn(kLockedWrites),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {

class NamedPipeAtALockPath : public ::testing::TestWithParam<LockedWrite> {};

} // namespace

TEST_P(NamedPipeAtALockPath, HangsNothing)
{
    ThisCopy copy;
    ASSERT_TRUE(copy.openThreeDraws());
    const QString file = copy.fileOf(GetParam());
    const QString lockFile = WriteLock::lockPath(file);
    {
        // At the lock file's place: the write is refused at once, naming it.
        test::NamedPipe pipe(lockFile);
        if (!pipe.made())
            GTEST_SKIP() << "no named pipe can be made here";
        const QByteArray before = test::fileBytes(file);
        const QString refused = GetParam().write(copy);
        EXPECT_TRUE(refused.contains(QStringLiteral("its lock file %1, which keeps two copies of Numerast from "
                                                    "writing it at once, is a named pipe (FIFO)")
                                         .arg(QDir::toNativeSeparators(lockFile))))
            << refused.toStdString();
        EXPECT_EQ(test::fileBytes(file), before);
        EXPECT_FALSE(pipe.readerWaited()) << "the write opened the pipe and waited on it";
    }
    {
        // Beside it, where a lock of other programs keeps its helper: never looked at.
        test::NamedPipe pipe(lockFile + QStringLiteral(".rmlock"));
        ASSERT_TRUE(pipe.made());
        EXPECT_EQ(GetParam().write(copy).toStdString(), "");
        EXPECT_TRUE(GetParam().shows(copy));
        EXPECT_FALSE(pipe.readerWaited()) << "the write opened the pipe and waited on it";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, NamedPipeAtALockPath, ::testing::ValuesIn(kLockedWrites),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AnotherCopyWriting, ItsLockIsNotADatabaseAndAKilledCopysLockStopsNothing)
{
    ThisCopy copy;
    ASSERT_TRUE(copy.openThreeDraws());
    OtherCopy other;
    ASSERT_TRUE(other.hold(copy.database)) << other.output();
    EXPECT_EQ(DatabaseFiles::list(), QStringList{QStringLiteral("UK-Shared.dat")});
    other.kill();
    ASSERT_TRUE(QFile::exists(WriteLock::lockPath(copy.database)));

    // The system let the lock go with the process: the file left behind is
    // locked at once, whatever its age.
    const ShortLockWait wait;
    EXPECT_EQ(copy.model.append(drawOf(1)), QString());
    EXPECT_TRUE(DrawFile::parse(test::fileBytes(copy.database)).records.contains(drawOf(1)));
    EXPECT_EQ(test::fileBytes(WriteLock::lockPath(copy.database)), QByteArray());
}

TEST(AnotherCopyWriting, ANewLockFileIsEmptyWithThePermissionsOfAnyNewFile)
{
    for (const mode_t mask : {mode_t(022), mode_t(002)}) {
        ThisCopy copy;
        ASSERT_TRUE(copy.openThreeDraws());
        const mode_t previous = ::umask(mask);
        const QString said = copy.model.append(drawOf(1));
        ::umask(previous);
        ASSERT_EQ(said, QString());
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(WriteLock::lockPath(copy.database)).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << "umask " << mask;
        EXPECT_EQ(st.st_size, 0);
    }
}

namespace {

// Something at a database's lock file's place that is no plain file.
struct InTheWay {
    const char *name;
    // Makes it at lockFile; a pipe is kept in `pipe`. False when it cannot be made here.
    std::function<bool(const QString &lockFile, std::unique_ptr<test::NamedPipe> &pipe)> make;
    const char *is; // how the message names it, after "is "
};

const InTheWay kInTheWay[] = {
    {"Folder", [](const QString &lockFile, auto &) { return QDir().mkdir(lockFile); }, "a folder"},
    {"DanglingLink",
     [](const QString &lockFile, auto &) { return QFile::link(lockFile + QStringLiteral(".gone"), lockFile); },
     "a link to %1.gone, which does not exist"},
    // Never followed, even to a plain file.
    {"LinkToAFile",
     [](const QString &lockFile, auto &) {
         return writeUsersFile(lockFile + QStringLiteral(".mine"), QDateTime::currentDateTime())
                && QFile::link(lockFile + QStringLiteral(".mine"), lockFile);
     },
     "a link to %1.mine"},
    {"NamedPipe",
     [](const QString &lockFile, std::unique_ptr<test::NamedPipe> &pipe) {
         pipe = std::make_unique<test::NamedPipe>(lockFile);
         return pipe->made();
     },
     "a named pipe (FIFO)"},
    // The null device's own node, made where the system lets this user make one.
    {"Device",
     [](const QString &lockFile, auto &) {
         return ::mknod(QFile::encodeName(lockFile).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
     },
     "a device"},
};

class LockFileInTheWay : public ::testing::TestWithParam<InTheWay> {};

} // namespace

TEST_P(LockFileInTheWay, IsNamedWithWhatToRemoveAndNothingIsWritten)
{
    ThisCopy copy;
    ASSERT_TRUE(copy.openThreeDraws());
    const QByteArray before = test::fileBytes(copy.database);
    const QString lockFile = QDir::toNativeSeparators(WriteLock::lockPath(copy.database));
    std::unique_ptr<test::NamedPipe> pipe;
    if (!GetParam().make(lockFile, pipe))
        GTEST_SKIP() << "it cannot be made here";

    // Refused at once, under the program's own wait, with what is in the way.
    const QString expected = QStringLiteral("Nothing was written to the database UK-Shared.dat: its lock file %1, "
                                            "which keeps two copies of Numerast from writing it at once, is %2, not "
                                            "a plain file that copies of Numerast can lock. Remove %1, then try again.")
                                 .arg(lockFile, QString::fromUtf8(GetParam().is).replace(QStringLiteral("%1"), lockFile));
    EXPECT_EQ(copy.model.append(drawOf(1)).toStdString(), expected.toStdString());
    ASSERT_EQ(copy.model.replace(1, drawOf(3)), QString());
    EXPECT_EQ(copy.model.save().toStdString(), expected.toStdString());
    EXPECT_EQ(test::fileBytes(copy.database), before);
    EXPECT_FALSE(copy.model.fileChangedElsewhere());
    if (pipe) {
        EXPECT_FALSE(pipe->readerWaited());
    }
    // It is the user's to remove; once gone, the write goes through.
    const QFileInfo info(lockFile);
    EXPECT_TRUE(info.isSymLink() || !info.isFile());
    if (pipe)
        pipe.reset();
    else
        ASSERT_TRUE(QDir().rmdir(lockFile) || QFile::remove(lockFile));
    EXPECT_EQ(copy.model.save(), QString());
    EXPECT_EQ(DrawFile::parse(test::fileBytes(copy.database)).records.value(0), drawOf(3));
}

INSTANTIATE_TEST_SUITE_P(Database, LockFileInTheWay, ::testing::ValuesIn(kInTheWay),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {

// A step of another copy's save at which it stops, and whether it holds the lock there.
struct StopStep {
    const char *name;
    bool holdsTheLock;
};

const StopStep kStopSteps[] = {{"opened", false}, {"locked", true}, {"writing", true}};

class AStoppedCopy : public ::testing::TestWithParam<StopStep> {};

const DrawRecord kOtherCopysDraw =
    test::makeDraw({1, 2, 3, 4, 5, 6}, 8, QStringLiteral("Sat"), QStringLiteral("01/01/01"));

} // namespace

TEST_P(AStoppedCopy, KeepsItsLockAsLongAsItLivesAndBothEditsReachTheFile)
{
    ThisCopy copy;
    ASSERT_TRUE(copy.openThreeDraws());
    const QByteArray before = test::fileBytes(copy.database);
    const QString lockFile = WriteLock::lockPath(copy.database);

    OtherCopy other;
    ASSERT_TRUE(other.editStoppingAt(copy.database, GetParam().name)) << other.output();
    ASSERT_TRUE(other.waitUntilStopped());
    // Its lock file an hour old: how old it is means nothing.
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    {
        QFile lock(lockFile);
        ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
        ASSERT_TRUE(lock.setFileTime(hourAgo, QFileDevice::FileModificationTime));
    }

    // This copy adds a draw, waiting the program's whole wait.
    const QString said = copy.model.append(drawOf(1));
    if (GetParam().holdsTheLock) {
        EXPECT_TRUE(said.startsWith(QStringLiteral("Another copy of Numerast is writing "))) << said.toStdString();
        EXPECT_EQ(test::fileBytes(copy.database), before);
    } else {
        // Opened but not yet locked, the lock is nobody's.
        EXPECT_EQ(said.toStdString(), "");
    }

    // Let go on, the other copy ends its save; this copy then reads the
    // file again and adds its draw beside the other's edit.
    other.resume();
    EXPECT_TRUE(other.endedWell()) << other.output();
    if (GetParam().holdsTheLock) {
        EXPECT_EQ(copy.model.append(drawOf(1)), QString());
    }
    const QVector<DrawRecord> records = DrawFile::parse(test::fileBytes(copy.database)).records;
    EXPECT_EQ(records.size(), 4);
    EXPECT_EQ(records.value(1), kOtherCopysDraw);
    EXPECT_EQ(records.value(3), drawOf(1));
    EXPECT_EQ(test::fileBytes(lockFile), QByteArray());
}

INSTANTIATE_TEST_SUITE_P(AtEachStepOfItsSave, AStoppedCopy, ::testing::ValuesIn(kStopSteps),
                         [](const auto &info) { return std::string(info.param.name); });

// Two copies edit at once, the other a real process that edits draw 2 and
// is stopped while it holds the lock: this copy's save is refused while it
// does, then goes onto the file as the other left it. An edit of another
// draw is written beside the other's; an edit of the same draw is not
// written over the other's, and is named.
struct BothEdit {
    const char *name;
    int draw; // the draw this copy changes
};

class TwoCopiesEditing : public ::testing::TestWithParam<BothEdit> {};

TEST_P(TwoCopiesEditing, EachEditLandsOnItsDrawOrIsNamed)
{
    ThisCopy copy;
    ASSERT_TRUE(copy.openThreeDraws());
    const int k = GetParam().draw;
    DrawRecord mine = copy.model.draw(k);
    mine.BB = QStringLiteral("44");
    ASSERT_EQ(copy.model.replace(k, mine), QString());

    OtherCopy other;
    ASSERT_TRUE(other.editStoppingAt(copy.database, "writing")) << other.output();
    ASSERT_TRUE(other.waitUntilStopped());
    const QString refused = copy.model.save();
    EXPECT_TRUE(refused.startsWith(QStringLiteral("Another copy of Numerast is writing "))) << refused.toStdString();
    EXPECT_TRUE(copy.model.isChanged()) << "the edit is kept to be saved";
    other.resume();
    ASSERT_TRUE(other.endedWell()) << other.output();

    ASSERT_EQ(copy.model.save(), QString());
    const QVector<DrawRecord> file = DrawFile::parse(test::fileBytes(copy.database)).records;
    ASSERT_EQ(file.size(), 3);
    EXPECT_EQ(file[1], kOtherCopysDraw) << "the other copy's edit stays";
    EXPECT_EQ(copy.model.recordBytes(), test::fileBytes(copy.database));
    if (k != 2) {
        EXPECT_EQ(file[k - 1], mine);
        EXPECT_TRUE(copy.model.conflicts().isEmpty());
    } else {
        // The other copy put a draw that shares nothing with draw 2 in its
        // place: that is another draw, and draw 2 is gone there.
        ASSERT_EQ(copy.model.conflicts().size(), 1);
        EXPECT_EQ(copy.model.conflicts()[0].there, MergeConflict::There::Removed);
        EXPECT_EQ(copy.model.conflicts()[0].ours, mine);
        EXPECT_TRUE(copy.model.conflictReport().contains(QStringLiteral("was not saved over it")));
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, TwoCopiesEditing,
                         ::testing::Values(BothEdit{"anotherDraw", 3}, BothEdit{"theSameDraw", 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AStoppedWrite, KeepsItsTemporaryCopyHoweverOldItIsAndItsSaveSucceeds)
{
    ThisCopy copy;
    ASSERT_TRUE(copy.openThreeDraws());
    const QString dir = QFileInfo(copy.database).absolutePath();
    const QString mine = dir + QStringLiteral("/UK-Mine.dat");
    ASSERT_TRUE(test::writeDrawFile(mine, test::syntheticDraws(3)));
    DrawModel mineModel;
    ASSERT_EQ(mineModel.open(mine), QString());

    // The other copy stops half way through its database's new copy, which
    // then stays untouched for eleven minutes.
    OtherCopy other;
    ASSERT_TRUE(other.editStoppingAt(copy.database, "copying")) << other.output();
    ASSERT_TRUE(other.waitUntilStopped());
    const QStringList copies = QDir(dir).entryList({u'*' + TemporaryCopy::marker() + u'*'}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(copies.size(), 1) << copies.join(u' ').toStdString();
    const QString halfWritten = dir + u'/' + copies.front();
    ASSERT_TRUE(copies.front().startsWith(QStringLiteral("UK-Shared.dat") + TemporaryCopy::marker()));
    const QByteArray half = test::fileBytes(halfWritten);
    ASSERT_FALSE(half.isEmpty());
    const QDateTime elevenMinutesAgo = QDateTime::currentDateTime().addSecs(-11 * 60);
    {
        QFile stale(halfWritten);
        ASSERT_TRUE(stale.open(QIODevice::ReadOnly));
        ASSERT_TRUE(stale.setFileTime(elevenMinutesAgo, QFileDevice::FileModificationTime));
    }

    // This copy writes twice in the same folder, each write cleaning it up.
    ASSERT_EQ(mineModel.append(drawOf(1)), QString());
    ASSERT_EQ(mineModel.replace(1, drawOf(3)), QString());
    ASSERT_EQ(mineModel.save(), QString());
    EXPECT_EQ(test::fileBytes(halfWritten), half);

    // Let go on, the other copy ends its save as if it had never stopped.
    other.resume();
    EXPECT_TRUE(other.endedWell()) << other.output();
    EXPECT_NE(other.output().find("edited"), std::string::npos) << other.output();
    QVector<DrawRecord> records = DrawFile::parse(test::fileBytes(copy.database)).records;
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records.value(1), kOtherCopysDraw);
    EXPECT_EQ(DrawFile::parse(test::fileBytes(mine)).records.value(0), drawOf(3));
    EXPECT_EQ(DrawFile::parse(test::fileBytes(mine)).records.value(3), drawOf(1));

    // This copy's draw goes in beside the other's edit, onto the file as it is now.
    ASSERT_EQ(copy.model.append(drawOf(1)), QString());
    records = DrawFile::parse(test::fileBytes(copy.database)).records;
    EXPECT_EQ(records.value(1), kOtherCopysDraw);
    EXPECT_EQ(records.value(3), drawOf(1));
    EXPECT_EQ(QDir(dir).entryList({u'*' + TemporaryCopy::marker() + u'*'}, QDir::Files | QDir::Hidden), QStringList());
}

TEST(AnotherCopyWriting, ALockFileReplacedBeforeItIsLockedIsOpenedAgain)
{
    ThisCopy copy;
    ASSERT_TRUE(copy.openThreeDraws());
    const QByteArray before = test::fileBytes(copy.database);
    const QString lockFile = WriteLock::lockPath(copy.database);

    // One copy opens the lock file and stops; meanwhile the file is removed
    // and a third copy makes a new one and holds it.
    OtherCopy stopped, holder;
    ASSERT_TRUE(stopped.editStoppingAt(copy.database, "opened")) << stopped.output();
    ASSERT_TRUE(stopped.waitUntilStopped());
    ASSERT_TRUE(QFile::remove(lockFile));
    ASSERT_TRUE(holder.hold(copy.database)) << holder.output();

    // The stopped copy's lock of the removed file is no lock: it waits for
    // the holder of the new one and, kept waiting, writes nothing.
    stopped.resume();
    EXPECT_FALSE(stopped.endedWell());
    EXPECT_NE(stopped.output().find("failed: Another copy of Numerast is writing "), std::string::npos)
        << stopped.output();
    EXPECT_EQ(test::fileBytes(copy.database), before);
    holder.releaseAfter(0);
    EXPECT_TRUE(holder.endedWell()) << holder.output();
}

namespace {

// Another copy's write, stopped inside its write while it holds the lock:
// its new file about to take the database's name, or its draw about to go
// in at the end of the file. Meanwhile another program takes the lock file
// away, and this copy may make a new one, lock it and add a draw.
struct LockFileTakenAway {
    const char *name;
    std::function<bool(OtherCopy &, const QString &)> stop;
    bool thisCopyWrites;
};

const std::function<bool(OtherCopy &, const QString &)> kWholeFile = [](OtherCopy &other, const QString &database) {
    return other.editStoppingAt(database, "writing");
};
const std::function<bool(OtherCopy &, const QString &)> kInPlace = [](OtherCopy &other, const QString &database) {
    return other.appendStopping(database);
};

const LockFileTakenAway kTakenAway[] = {
    {"WholeFile_Removed", kWholeFile, false},
    {"WholeFile_RemovedAndAnotherCopyWrites", kWholeFile, true},
    {"AppendInPlace_Removed", kInPlace, false},
    {"AppendInPlace_RemovedAndAnotherCopyWrites", kInPlace, true},
};

class ALockFileTakenAwayDuringAWrite : public ::testing::TestWithParam<LockFileTakenAway> {};

} // namespace

TEST_P(ALockFileTakenAwayDuringAWrite, PutsNothingInPlaceAndSaysSo)
{
    ThisCopy copy;
    ASSERT_TRUE(copy.openThreeDraws());
    const QString lockFile = WriteLock::lockPath(copy.database);
    OtherCopy other;
    ASSERT_TRUE(GetParam().stop(other, copy.database)) << other.output();
    ASSERT_TRUE(other.waitUntilStopped());

    // A clean-up of "*.lock" files, or a sync tool, removes the lock file
    // the other copy holds; this copy then locks a new one at once.
    ASSERT_TRUE(QFile::remove(lockFile));
    if (GetParam().thisCopyWrites) {
        ASSERT_EQ(copy.model.append(drawOf(1)), QString());
    }
    const QByteArray file = test::fileBytes(copy.database);
    const QByteArray backup = test::fileBytes(copy.database + QStringLiteral(".bak"));

    other.resume();
    EXPECT_FALSE(other.endedWell());
    const std::string said = other.output();
    EXPECT_NE(said.find("failed: Nothing was written to "), std::string::npos) << said;
    EXPECT_NE(said.find(QStringLiteral(": its lock file %1, which keeps two copies of Numerast from writing it at "
                                       "once, was removed")
                            .arg(QDir::toNativeSeparators(lockFile))
                            .toStdString()),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("Try again."), std::string::npos) << said;
    // The file and its backup as this copy left them, this copy's draw in it.
    EXPECT_EQ(test::fileBytes(copy.database), file);
    EXPECT_EQ(test::fileBytes(copy.database + QStringLiteral(".bak")), backup);
    if (GetParam().thisCopyWrites) {
        EXPECT_EQ(DrawFile::parse(file).records.value(3), drawOf(1));
    }
    const QString dir = QFileInfo(copy.database).absolutePath();
    EXPECT_EQ(QDir(dir).entryList({u'*' + TemporaryCopy::marker() + u'*'}, QDir::Files | QDir::Hidden), QStringList());
}

INSTANTIATE_TEST_SUITE_P(AnotherCopysWrite, ALockFileTakenAwayDuringAWrite, ::testing::ValuesIn(kTakenAway),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {

// A write under a lock whose file another program took away (and another
// copy locked anew and wrote) puts nothing in place and names the lock file.
struct WriteUnderALock {
    const char *name;
    std::function<QString(const QString &, const QByteArray &, const WriteLock &)> write;
    bool anotherCopyWrites;
};

const std::function<QString(const QString &, const QByteArray &, const WriteLock &)> kBytes =
    [](const QString &path, const QByteArray &bytes, const WriteLock &lock) {
        return WriteFileBytes(path, bytes, FileAccess::Shared, &lock);
    };
const std::function<QString(const QString &, const QByteArray &, const WriteLock &)> kKeepingBackup =
    [](const QString &path, const QByteArray &bytes, const WriteLock &lock) {
        return WriteFileKeepingBackup(path, bytes, &lock);
    };

const WriteUnderALock kUnderALock[] = {
    {"Whole_Removed", kBytes, false},
    {"Whole_RemovedAndAnotherCopyWrites", kBytes, true},
    {"KeepingBackup_Removed", kKeepingBackup, false},
    {"KeepingBackup_RemovedAndAnotherCopyWrites", kKeepingBackup, true},
};

class WriteUnderALockTakenAway : public ::testing::TestWithParam<WriteUnderALock> {};

} // namespace

TEST_P(WriteUnderALockTakenAway, IsRefusedAndTheOtherWriteStays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("WebSites.txt"));
    ASSERT_EQ(WriteFileBytes(path, "first"), QString());
    const WriteLock lock(path);
    ASSERT_TRUE(lock.isHeld());
    ASSERT_EQ(lock.lost(QStringLiteral("it")), QString());

    ASSERT_TRUE(QFile::remove(WriteLock::lockPath(path)));
    QByteArray there = "first";
    if (GetParam().anotherCopyWrites) {
        const WriteLock theirs(path);
        ASSERT_TRUE(theirs.isHeld());
        there = "theirs";
        ASSERT_EQ(WriteFileKeepingBackup(path, there, &theirs), QString());
    }
    const QByteArray backup = test::fileBytes(path + QStringLiteral(".bak"));

    const QString said = GetParam().write(path, "mine", lock);
    EXPECT_EQ(said.toStdString(),
              QStringLiteral("Nothing was written to %1: its lock file %2, which keeps two copies of Numerast from "
                             "writing it at once, was %3 by another program while this copy was writing, so another "
                             "copy may have written it meanwhile. Try again.")
                  .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(WriteLock::lockPath(path)),
                       GetParam().anotherCopyWrites ? QStringLiteral("removed or replaced") : QStringLiteral("removed"))
                  .toStdString());
    EXPECT_EQ(test::fileBytes(path), there);
    EXPECT_EQ(test::fileBytes(path + QStringLiteral(".bak")), backup);
    EXPECT_EQ(QDir(dir.path()).entryList({u'*' + TemporaryCopy::marker() + u'*'}, QDir::Files | QDir::Hidden),
              QStringList());
}

INSTANTIATE_TEST_SUITE_P(EachWholeWrite, WriteUnderALockTakenAway, ::testing::ValuesIn(kUnderALock),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TwoCopiesAtOnce, FirstStartsOnANewFolderBothStartAndEveryShippedFileIsWhole)
{
    const QStringList shipped{QStringLiteral("Plugins/Plugins.txt"), QStringLiteral("wheels/wheels.ini"),
                              QStringLiteral("Numerast.html")};
    for (int attempt = 0; attempt < 20; ++attempt) {
        QTemporaryDir parent;
        ASSERT_TRUE(parent.isValid());
        const QString folder = parent.filePath(QStringLiteral("Numerast"));
        OtherCopy a, b;
        ASSERT_TRUE(a.startOn(folder)) << a.output();
        ASSERT_TRUE(b.startOn(folder)) << b.output();
        a.go();
        b.go();
        ASSERT_TRUE(a.endedWell()) << "attempt " << attempt << ": " << a.output();
        ASSERT_TRUE(b.endedWell()) << "attempt " << attempt << ": " << b.output();
        for (const QString &file : shipped)
            EXPECT_EQ(test::fileBytes(folder + u'/' + file),
                      test::fileBytes(QStringLiteral(":/shipped/") + QFileInfo(file).fileName()))
                << "attempt " << attempt << ": " << file.toStdString();
        // Nothing but the shipped files: no temporary copy is left behind.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Numerast.html")});
        EXPECT_EQ(QDir(folder + QStringLiteral("/wheels")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("wheels.ini")});
    }
}

TEST(TwoCopiesAtOnce, EveryDrawEitherAddsIsInTheFile)
{
    test::TempProgramFolder folder;
    const QString path = folder.path(QStringLiteral("DataBases/UK-Shared.dat"));
    ASSERT_TRUE(test::writeDrawFile(path, test::syntheticDraws(1)));
    // Each adds draws and writes the whole file again after each, at the same time.
    constexpr int kEach = 60;
    OtherCopy a, b;
    a.add(path, 1, kEach);
    b.add(path, 2, kEach);
    ASSERT_TRUE(a.endedWell()) << a.output();
    ASSERT_TRUE(b.endedWell()) << b.output();

    const QVector<DrawRecord> records = DrawFile::parse(test::fileBytes(path)).records;
    EXPECT_EQ(records.size(), 1 + 2 * kEach);
    for (const int tag : {1, 2}) {
        int found = 0;
        for (const DrawRecord &r : records)
            found += r.DrawDate.endsWith(QStringLiteral("/0%1").arg(tag)) ? 1 : 0;
        EXPECT_EQ(found, kEach) << "copy " << tag;
    }
}
