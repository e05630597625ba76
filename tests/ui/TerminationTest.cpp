#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "TempProgramFolder.h"

#include "drawdb/DrawFile.h"
#include "shell/ProgramFolder.h"
#include "shell/Settings.h"
#include "shell/SettingsKeys.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QtTest>

#include <csignal>

using namespace nm;

// The program ended from outside (a shutdown, a closed terminal, Ctrl+C) ends
// as File > Exit ends it: a draw deleted a moment before reaches the file.
// Each case runs the program in a process of its own.
class TerminationTest : public QObject {
    Q_OBJECT

    static constexpr int kDraws = 5;
    static inline const QString kDatabase = QStringLiteral("UK-Ended.dat");

    // A program folder whose database holds kDraws draws, set to start
    // straight in the frame without tips.
    struct Folder {
        test::TempProgramFolder folder;
        QString database = ProgramFolder::databasePath(kDatabase);
        Folder()
        {
            const Settings settings(folder.settings());
            settings.write(keys::SplashScreen, QStringLiteral("1"));
            settings.writeBool(keys::Tips, false);
            settings.write(keys::DataBaseName, kDatabase);
            QVERIFY(test::writeDrawFile(database, test::syntheticDraws(kDraws)));
        }
    };

    // Starts the program on the folder and waits until it has deleted the
    // first draw; false when it never did.
    static bool startAndDelete(QProcess &program, const Folder &folder)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("NUMERAST_HOME"), folder.folder.root());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // As from a terminal: a test run in the background of a shell would
        // hand down SIGINT ignored, and an ignored signal stays ignored.
        program.setChildProcessModifier([] {
            for (const int s : {SIGTERM, SIGHUP, SIGINT})
                std::signal(s, SIG_DFL);
        });
        program.start(QStringLiteral(NM_DELETE_THEN_WAIT), {});
        return program.waitForStarted() && waitForLine(program, QStringLiteral("deleted")).has_value();
    }

    // The next line the program prints that starts with start, or none when
    // it ended first.
    static std::optional<QString> waitForLine(QProcess &program, const QString &start)
    {
        for (;;) {
            while (program.canReadLine()) {
                const QString line = QString::fromUtf8(program.readLine()).trimmed();
                if (line.startsWith(start))
                    return line;
            }
            if (program.state() != QProcess::Running || !program.waitForReadyRead(60000))
                return std::nullopt;
        }
    }

    static void send(const QProcess &program, int signalNumber)
    {
        QVERIFY(::kill(static_cast<pid_t>(program.processId()), signalNumber) == 0);
    }

    // The process ended by itself with exit code 0.
    static bool endedNormally(QProcess &program)
    {
        return program.waitForFinished(60000) && program.exitStatus() == QProcess::NormalExit
               && program.exitCode() == 0;
    }

    // The file holds the draws but the first, every record whole.
    static void holdsAllButTheFirst(const QString &database)
    {
        const QByteArray bytes = test::fileBytes(database);
        const DrawFile::ParseResult read = DrawFile::parse(bytes);
        QCOMPARE(read.trailingBytes, qint64(0));
        QCOMPARE(read.wholeLength, bytes.size());
        QCOMPARE(read.records, test::syntheticDraws(kDraws).mid(1));
        QCOMPARE(bytes, DrawFile::encodeAll(test::syntheticDraws(kDraws).mid(1)));
    }

private Q_SLOTS:
    void aRequestToEndWritesTheDelete_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("times"); // a second request while the first is handled
        QTest::newRow("SIGTERM") << int(SIGTERM) << 1;
        QTest::newRow("SIGHUP") << int(SIGHUP) << 1;
        QTest::newRow("SIGINT") << int(SIGINT) << 1;
        QTest::newRow("SIGTERM twice") << int(SIGTERM) << 2;
        QTest::newRow("SIGINT then SIGTERM") << int(SIGINT) << -1;
    }

    void aRequestToEndWritesTheDelete()
    {
        QFETCH(int, signalNumber);
        QFETCH(int, times);
        Folder folder;
        QProcess program;
        QVERIFY(startAndDelete(program, folder));
        QCOMPARE(test::fileBytes(folder.database), test::syntheticDrawBytes(kDraws)); // not yet written
        send(program, signalNumber);
        if (times == 2)
            send(program, signalNumber);
        if (times < 0)
            send(program, SIGTERM);
        QVERIFY(endedNormally(program));
        holdsAllButTheFirst(folder.database);
        QCOMPARE(test::fileBytes(folder.database + QStringLiteral(".bak")), test::syntheticDrawBytes(kDraws));
    }

    // A service manager that repeats its request until the process is gone:
    // every request after the first, while the program closes and while it
    // tears down after its event loop, is absorbed. The program ends by
    // itself, with the delete written, every time.
    void aStreamOfRequestsEndsTheProgramNormally()
    {
        for (int run = 1; run <= 10; ++run) {
            Folder folder;
            QProcess program;
            QVERIFY(startAndDelete(program, folder));
            QDeadlineTimer deadline(60000);
            do {
                send(program, SIGTERM);
                QVERIFY2(!deadline.hasExpired(), qPrintable(QStringLiteral("run %1").arg(run)));
            } while (!program.waitForFinished(10));
            QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                     qPrintable(QStringLiteral("run %1: status %2, code %3")
                                    .arg(run)
                                    .arg(program.exitStatus())
                                    .arg(program.exitCode())));
            holdsAllButTheFirst(folder.database);
        }
    }

    // Where the close would ask (the save failed: here the backup's place is
    // a folder), the question is asked and the program stays with the
    // delete kept; nothing is written. Once the cause is gone, the next
    // request writes it.
    void aCloseThatWouldAskKeepsTheChange()
    {
        Folder folder;
        const QString backup = folder.database + QStringLiteral(".bak");
        QVERIFY(QDir().mkdir(backup));
        QProcess program;
        QVERIFY(startAndDelete(program, folder));
        send(program, SIGTERM);
        const std::optional<QString> asked = waitForLine(program, QStringLiteral("shown: "));
        QVERIFY(asked);
        QVERIFY2(asked->contains(QStringLiteral("The previous file could not be kept as %1")
                                     .arg(QDir::toNativeSeparators(backup))),
                 qPrintable(*asked));
        // Answered as a user who keeps the change: the program goes on.
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(test::fileBytes(folder.database), test::syntheticDrawBytes(kDraws));
        QVERIFY(QFileInfo(backup).isDir());

        QVERIFY(QDir().rmdir(backup));
        send(program, SIGTERM);
        QVERIFY(endedNormally(program));
        holdsAllButTheFirst(folder.database);
    }
};

QTEST_GUILESS_MAIN(TerminationTest)
#include "TerminationTest.moc"
