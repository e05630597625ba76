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

    // A program folder whose database holds the given draws (kDraws by
    // default), set to start straight in the frame without tips.
    struct Folder {
        test::TempProgramFolder folder;
        QString database = ProgramFolder::databasePath(kDatabase);
        int draws;
        explicit Folder(int drawCount = kDraws) : draws(drawCount)
        {
            const Settings settings(folder.settings());
            settings.write(keys::SplashScreen, QStringLiteral("1"));
            settings.writeBool(keys::Tips, false);
            settings.write(keys::DataBaseName, kDatabase);
            QVERIFY(test::writeDrawFile(database, test::syntheticDraws(draws)));
        }
    };

    // Starts the program on the folder (with the arguments given) and waits
    // until it has deleted the first draw; false when it never did.
    static bool startAndDelete(QProcess &program, const Folder &folder, const QStringList &arguments = {})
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
        program.start(QStringLiteral(NM_DELETE_THEN_WAIT), arguments);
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

    // The file holds the folder's draws but the first, every record whole.
    static void holdsAllButTheFirst(const Folder &folder)
    {
        const QByteArray bytes = test::fileBytes(folder.database);
        const DrawFile::ParseResult read = DrawFile::parse(bytes);
        QCOMPARE(read.trailingBytes, qint64(0));
        QCOMPARE(read.wholeLength, bytes.size());
        QCOMPARE(read.records, test::syntheticDraws(folder.draws).mid(1));
        QCOMPARE(bytes, DrawFile::encodeAll(test::syntheticDraws(folder.draws).mid(1)));
    }

private Q_SLOTS:
    void aRequestToEndWritesTheDelete_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("times"); // a second request while the first is handled
        // The statistics window, which will not close while it scans, scans
        // 30,000 draws, one a slice, when the request comes: the scan stops.
        QTest::addColumn<bool>("statisticsScan");
        QTest::newRow("SIGTERM") << int(SIGTERM) << 1 << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << 1 << false;
        QTest::newRow("SIGINT") << int(SIGINT) << 1 << false;
        QTest::newRow("SIGTERM twice") << int(SIGTERM) << 2 << false;
        QTest::newRow("SIGINT then SIGTERM") << int(SIGINT) << -1 << false;
        QTest::newRow("SIGTERM while the statistics window scans") << int(SIGTERM) << 1 << true;
        QTest::newRow("SIGTERM twice while the statistics window scans") << int(SIGTERM) << 2 << true;
    }

    void aRequestToEndWritesTheDelete()
    {
        QFETCH(int, signalNumber);
        QFETCH(int, times);
        QFETCH(bool, statisticsScan);
        Folder folder(statisticsScan ? 30000 : kDraws);
        QProcess program;
        QVERIFY(startAndDelete(program, folder,
                               statisticsScan ? QStringList{QStringLiteral("scan-statistics")} : QStringList{}));
        if (statisticsScan)
            QVERIFY(waitForLine(program, QStringLiteral("scanning")));
        QCOMPARE(test::fileBytes(folder.database), test::syntheticDrawBytes(folder.draws)); // not yet written
        send(program, signalNumber);
        if (times == 2)
            send(program, signalNumber);
        if (times < 0)
            send(program, SIGTERM);
        if (statisticsScan)
            QCOMPARE(waitForLine(program, QStringLiteral("scan ended: ")).value_or(QString()),
                     QStringLiteral("scan ended: stopped"));
        QVERIFY(endedNormally(program));
        holdsAllButTheFirst(folder);
        QCOMPARE(test::fileBytes(folder.database + QStringLiteral(".bak")), test::syntheticDrawBytes(folder.draws));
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
            holdsAllButTheFirst(folder);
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
        holdsAllButTheFirst(folder);
    }
};

QTEST_GUILESS_MAIN(TerminationTest)
#include "TerminationTest.moc"
