// Two copies of the program on one program folder: each holds the database,
// the settings and the web-link list as it read them. A write never puts a
// stale copy over the other's change: the database refuses and is read
// again, the settings and the link list merge the one change into the file.
// Each check and its write hold the file's lock, so that the other copy, a
// real second process here, cannot write in between.

#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "TempProgramFolder.h"

#include "drawdb/DatabaseFiles.h"
#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "drawdb/WebLinks.h"
#include "shell/SettingsKeys.h"
#include "shell/SettingsStore.h"
#include "shell/TextFiles.h"
#include "shell/WriteLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

#include <signal.h>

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

    // B still holds the file as it was: its write is refused, nothing written.
    const QString refused = GetParam().write(b);
    EXPECT_TRUE(refused.startsWith(QStringLiteral("The database UK-Shared.dat was changed by another program")))
        << refused.toStdString();
    EXPECT_TRUE(b.fileChangedElsewhere());
    EXPECT_EQ(test::fileBytes(path), afterA);

    // Read again, B's change goes in beside A's draw.
    ASSERT_EQ(b.reload(), QString());
    EXPECT_EQ(b.count(), 4);
    ASSERT_EQ(GetParam().write(b), QString());
    const DrawFile::ParseResult file = DrawFile::parse(test::fileBytes(path));
    EXPECT_TRUE(file.records.contains(drawOf(1)));
    EXPECT_TRUE(GetParam().shows(file));

    // And A, now behind B, is refused in turn.
    EXPECT_FALSE(a.append(drawOf(4)).isEmpty());
    EXPECT_TRUE(a.fileChangedElsewhere());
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
    EXPECT_FALSE(model.append(drawOf(4)).isEmpty());
    EXPECT_TRUE(model.fileChangedElsewhere());
    EXPECT_EQ(DrawFile::parse(test::fileBytes(path)).records, (QVector<DrawRecord>{drawOf(1), drawOf(3)}));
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

TEST(LeftoverTemporaryFiles, StaleOnesWithTheProgramsMarkerGoAtTheNextWrite)
{
    test::TempProgramFolder folder;
    const QString dir = folder.path(QStringLiteral("DataBases"));
    const QDateTime old = QDateTime::currentDateTime().addSecs(-kStaleTemporarySeconds - 60);
    const auto make = [&](const QString &name, const QDateTime &when) {
        QFile f(dir + u'/' + name);
        if (!f.open(QIODevice::WriteOnly) || f.write("x") != 1 || !f.flush())
            return false;
        return !when.isValid() || f.setFileTime(when, QFileDevice::FileModificationTime);
    };
    const QString marker = TemporaryCopy::marker();
    const QStringList stale{QStringLiteral("UK.dat") + marker + QStringLiteral("Ab3xYz"),
                            QStringLiteral("UK.dat.bak") + marker + QStringLiteral("q9w2e1"),
                            QStringLiteral("Reports UK.dat.rpt") + marker + QStringLiteral("XYZ123")};
    const QStringList kept{QStringLiteral("UK.dat") + marker + QStringLiteral("Fr3sh1"), // written to a moment ago
                           QStringLiteral("UK.dat.Ab3xYz"),       // names earlier versions used, the user's too
                           QStringLiteral("UK.dat.k2Lm9P.part"),
                           QStringLiteral("UK.dat.Backup"),       // names the user gave
                           QStringLiteral("notes.rpt.Draft2"),
                           QStringLiteral("UK.dat.lock"),         // another copy's write lock
                           QStringLiteral("UK.dat.lock.rmlock"),  // and the one taken to remove a stale lock
                           QStringLiteral("UK.dat") + marker + QStringLiteral("Ab3x"),
                           QStringLiteral("UK.dat") + marker + QStringLiteral("Ab3xYz.old")};
    for (const QString &name : stale)
        ASSERT_TRUE(make(name, old)) << name.toStdString();
    for (const QString &name : kept)
        ASSERT_TRUE(make(name, name == kept.front() ? QDateTime() : old)) << name.toStdString();

    ASSERT_EQ(WriteFileBytes(dir + QStringLiteral("/UK.dat"), "draws"), QString());
    QStringList left = QDir(dir).entryList(QDir::Files);
    for (const QString &name : stale)
        EXPECT_FALSE(left.contains(name)) << name.toStdString();
    for (const QString &name : kept)
        EXPECT_TRUE(left.contains(name)) << name.toStdString();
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
    // The same with a lock file it made and locked but never filled in.
    bool holdUnfilled(const QString &file) { return run({QStringLiteral("hold-unfilled"), file}, "held\n"); }
    // Starts it as the program starts on folder; true once it waits for go().
    bool startOn(const QString &folder) { return run({QStringLiteral("start"), folder}, "ready\n"); }
    void go()
    {
        m_process.write("go\n");
        m_process.waitForBytesWritten();
    }
    // Stops it as a debugger or a suspended session would, and lets it go on.
    void pause() { ::kill(static_cast<pid_t>(m_process.processId()), SIGSTOP); }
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
};

const QString kApp = QStringLiteral("Quorvale"), kSection = QStringLiteral("Data");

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
};

class AnotherCopyWriting : public ::testing::TestWithParam<LockedWrite> {};

} // namespace

TEST_P(AnotherCopyWriting, AWriteWaitsForItsLockAndIsRefusedWhileItKeepsIt)
{
    ThisCopy copy;
    ASSERT_TRUE(copy.openThreeDraws());
    ASSERT_EQ(WebLinks::save(copy.webSites, {QStringLiteral("A(http://a.example)")}), QString());
    ASSERT_TRUE(copy.folder.settings().set(kApp, kSection, QStringLiteral("Start"), QStringLiteral("1")));
    const QString file = GetParam().file ? copy.*GetParam().file : copy.folder.settings().filePath();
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
    EXPECT_FALSE(QFile::exists(WriteLock::lockPath(file)));
}

INSTANTIATE_TEST_SUITE_P(EveryFileOfTwoCopies, AnotherCopyWriting, ::testing::ValuesIn(kLockedWrites),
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

    // The process named in the lock is gone: the lock is taken over at once,
    // long before its age would free it.
    const ShortLockWait wait;
    EXPECT_EQ(copy.model.append(drawOf(1)), QString());
    EXPECT_TRUE(DrawFile::parse(test::fileBytes(copy.database)).records.contains(drawOf(1)));
    EXPECT_FALSE(QFile::exists(WriteLock::lockPath(copy.database)));
}

namespace {

// Something at a database's lock file's place that no copy of the program makes.
struct InTheWay {
    const char *name;
    std::function<bool(const QString &lockFile)> make;
    const char *is;     // how the message names it, after "is "
    QByteArray content; // a file's bytes, which it keeps; empty for a folder or a link
};

// A file of the user's that only has the lock's name, written an hour ago:
// past the age at which a lock is taken over whoever made it.
std::function<bool(const QString &)> usersFile(const QByteArray &content)
{
    return [content](const QString &lockFile) {
        QFile file(lockFile);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush()
               && file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    };
}

const InTheWay kInTheWay[] = {
    {"Folder", [](const QString &lockFile) { return QDir().mkdir(lockFile); }, "a folder", {}},
    {"DanglingLink",
     [](const QString &lockFile) { return QFile::link(lockFile + QStringLiteral(".gone"), lockFile); },
     "a link to %1.gone, which does not exist", {}},
    // Not waited for, and never removed as a lock left behind, even when it
    // starts with a number as a lock starts with its process's.
    {"UsersNotes", usersFile("notes on the draw lock\r\n"), "a file that holds something else",
     "notes on the draw lock\r\n"},
    {"UsersYear", usersFile("2024"), "a file that holds something else", "2024"},
    {"UsersYearOnALine", usersFile("2024\n"), "a file that holds something else", "2024\n"},
    {"UsersWord", usersFile("hello"), "a file that holds something else", "hello"},
};

class LockFileInTheWay : public ::testing::TestWithParam<InTheWay> {};

} // namespace

TEST_P(LockFileInTheWay, IsNamedWithWhatToRemoveAndNothingIsWritten)
{
    ThisCopy copy;
    ASSERT_TRUE(copy.openThreeDraws());
    const QByteArray before = test::fileBytes(copy.database);
    const QString lockFile = QDir::toNativeSeparators(WriteLock::lockPath(copy.database));
    ASSERT_TRUE(GetParam().make(lockFile));

    // Refused at once, under the program's own wait, with what is in the way.
    const QString expected = QStringLiteral("Nothing was written to the database UK-Shared.dat: its lock file %1, "
                                            "which keeps two copies of Numerast from writing it at once, is %2, not "
                                            "the lock of a running copy of Numerast. Remove %1, then try again.")
                                 .arg(lockFile, QString::fromUtf8(GetParam().is).replace(QStringLiteral("%1"), lockFile));
    EXPECT_EQ(copy.model.append(drawOf(1)).toStdString(), expected.toStdString());
    ASSERT_EQ(copy.model.replace(1, drawOf(3)), QString());
    EXPECT_EQ(copy.model.save().toStdString(), expected.toStdString());
    EXPECT_EQ(test::fileBytes(copy.database), before);
    EXPECT_FALSE(copy.model.fileChangedElsewhere());
    // It is the user's to remove; once gone, the write goes through.
    if (GetParam().content.isEmpty())
        EXPECT_TRUE(QFileInfo(lockFile).isDir() || QFileInfo(lockFile).isSymLink());
    else
        EXPECT_EQ(test::fileBytes(lockFile), GetParam().content);
    ASSERT_TRUE(QDir().rmdir(lockFile) || QFile::remove(lockFile));
    EXPECT_EQ(copy.model.save(), QString());
    EXPECT_EQ(DrawFile::parse(test::fileBytes(copy.database)).records.value(0), drawOf(3));
}

INSTANTIATE_TEST_SUITE_P(Database, LockFileInTheWay, ::testing::ValuesIn(kInTheWay),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AnotherCopyWriting, AnUnfilledLockIsTakenOverOnlyOnceItsMakerIsGone)
{
    ThisCopy copy;
    ASSERT_TRUE(copy.openThreeDraws());
    const QString lockFile = WriteLock::lockPath(copy.database);
    const ShortLockWait wait;

    // A copy between making its lock and filling it in still holds it.
    OtherCopy other;
    ASSERT_TRUE(other.holdUnfilled(copy.database)) << other.output();
    ASSERT_EQ(test::fileBytes(lockFile), QByteArray());
    EXPECT_TRUE(copy.model.append(drawOf(1)).startsWith(QStringLiteral("Another copy of Numerast is writing ")));

    // Killed there, it leaves the empty lock behind: the next write takes it
    // over at once, not once it is old.
    other.kill();
    ASSERT_TRUE(QFileInfo(lockFile).isFile());
    EXPECT_EQ(copy.model.append(drawOf(1)), QString());
    EXPECT_TRUE(DrawFile::parse(test::fileBytes(copy.database)).records.contains(drawOf(1)));
    EXPECT_FALSE(QFile::exists(lockFile));
}

namespace {

// Runs a call once, the first time a write has seen a file at a lock's place
// and is about to read it, for as long as it lives.
class WhenALockIsSeen {
public:
    explicit WhenALockIsSeen(std::function<void()> call)
        : m_previous(setLockSeenCall([this, call = std::move(call)](const QString &) {
              if (m_done)
                  return;
              m_done = true;
              call();
          }))
    {
    }
    ~WhenALockIsSeen() { setLockSeenCall(m_previous); }
    WhenALockIsSeen(const WhenALockIsSeen &) = delete;
    WhenALockIsSeen &operator=(const WhenALockIsSeen &) = delete;
    bool done() const { return m_done; }

private:
    bool m_done = false;
    std::function<void(const QString &)> m_previous;
};

// How a lock goes while this copy looks at it, and what this copy's add then says.
struct GoingLock {
    const char *name;
    bool killed; // the other copy was killed holding it a minute ago, instead of holding it now
    // Done at that moment to the lock and the other copies (a second one, `next`, may take it).
    std::function<bool(OtherCopy &other, OtherCopy &next, const QString &database)> go;
    bool written; // the add goes through at once; else another copy holds the lock then
};

const GoingLock kGoingLocks[] = {
    // Another copy ends its write: its lock goes.
    {"HolderEndsItsWrite", false,
     [](OtherCopy &other, OtherCopy &, const QString &) {
         other.releaseAfter(0);
         return other.endedWell();
     },
     true},
    // A third copy takes over the lock a killed one left long ago.
    {"LeftLockTakenOverElsewhere", true,
     [](OtherCopy &, OtherCopy &, const QString &database) { return QFile::remove(WriteLock::lockPath(database)); },
     true},
    // ... and holds it for its own write: this one waits for it as for any.
    {"LeftLockTakenOverAndHeldElsewhere", true,
     [](OtherCopy &, OtherCopy &next, const QString &database) {
         return QFile::remove(WriteLock::lockPath(database)) && next.hold(database);
     },
     false},
};

class LockGoingWhileLookedAt : public ::testing::TestWithParam<GoingLock> {};

} // namespace

TEST_P(LockGoingWhileLookedAt, IsNoFileInTheWay)
{
    ThisCopy copy;
    ASSERT_TRUE(copy.openThreeDraws());
    const QString lockFile = WriteLock::lockPath(copy.database);
    OtherCopy other, next;
    ASSERT_TRUE(other.hold(copy.database)) << other.output();
    if (GetParam().killed) {
        other.kill();
        QFile left(lockFile);
        ASSERT_TRUE(left.open(QIODevice::ReadWrite));
        ASSERT_TRUE(left.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }

    const ShortLockWait wait;
    const WhenALockIsSeen seen([&] { ASSERT_TRUE(GetParam().go(other, next, copy.database)) << other.output(); });
    const QString said = copy.model.append(drawOf(1));
    EXPECT_TRUE(seen.done());
    if (GetParam().written) {
        EXPECT_EQ(said.toStdString(), "");
        EXPECT_TRUE(DrawFile::parse(test::fileBytes(copy.database)).records.contains(drawOf(1)));
        EXPECT_FALSE(QFile::exists(lockFile));
    } else {
        EXPECT_TRUE(said.startsWith(QStringLiteral("Another copy of Numerast is writing "))) << said.toStdString();
        next.releaseAfter(0);
        EXPECT_TRUE(next.endedWell()) << next.output();
        EXPECT_EQ(copy.model.append(drawOf(1)), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Database, LockGoingWhileLookedAt, ::testing::ValuesIn(kGoingLocks),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AnotherCopyWriting, AStoppedCopyStillHoldsItsLock)
{
    ThisCopy copy;
    ASSERT_TRUE(copy.openThreeDraws());
    const QByteArray before = test::fileBytes(copy.database);
    OtherCopy other;
    ASSERT_TRUE(other.hold(copy.database)) << other.output();
    other.pause();
    {
        const ShortLockWait wait;
        EXPECT_TRUE(copy.model.append(drawOf(1)).startsWith(QStringLiteral("Another copy of Numerast is writing ")));
        EXPECT_EQ(test::fileBytes(copy.database), before);
    }
    other.resume();
    other.releaseAfter(0);
    EXPECT_TRUE(other.endedWell()) << other.output();
    EXPECT_EQ(copy.model.append(drawOf(1)), QString());
}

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
