/*
 * Drives the Live Update wizard step by step against a local FTP test server. Files put on the
 * server are compared with the local database and wheel files, larger ones are downloaded and
 * installed with a .bak of the old file, and the labels, buttons and Prompts record show the
 * outcome. init makes a UiFixture and then the server, skipping the test when the server cannot
 * run; wizard() makes the wizard lazily on the shared draw model. Several tests throttle the
 * server so that edits, cancels, a stopped server and close requests land while a transfer still
 * runs. They check that held or saved draws are never overwritten unasked.
 */
#include "support/LiveUpdateSteps.h"
#include "support/UiFixture.h"

#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "FtpTestServer.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"
#include "transfer/FtpTransfers.h"
#include "transfer/LiveUpdate.h"
#include "ui/drawdb/DataBaseWindow.h"
#include "ui/drawdb/DatabaseReload.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/import/FrmGetDatabases.h"
#include "ui/import/LiveUpdateWindows.h"
#include "ui/import/frmLiveUpdate.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"
#include "ui/shell/frmMain.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace nm;

namespace {

// Wheel definitions of exactly size bytes: one wheel of the given pool,
// padded with a comment.
QByteArray wheels(int size, int pool = 9)
{
    // The header alone is 74 bytes with a one-digit pool and 76 with two. The pad makes ';', the
    // run of x and the closing CRLF bring the total to size: size 100 gives pad 23, and 74 + 1 +
    // 23 + 2 = 100.
    QByteArray ini = "[Wheels]\r\nwheelcount=1\r\n[1]\r\nWheelname=Test ] " + QByteArray::number(pool)
                     + "\r\npick=6\r\nmatch=3\r\npool=" + QByteArray::number(pool) + "\r\n";
    const qsizetype pad = size - ini.size() - 3;
    // A size below the header plus those three bytes gives a negative pad, and the unpadded header
    // is returned, longer than asked; every size used in these tests is 100 or more.
    return pad < 0 ? ini : ini + ';' + QByteArray(pad, 'x') + "\r\n";
}

QStringList shownTexts()
{
    QStringList out;
    // Texts of the prompts in the Prompts record, in the order they were shown, so a whole
    // sequence can be compared at once.
    for (const auto &s : Prompts::shown())
        out << s.text;
    return out;
}

QStringList filesIn(const QString &dir)
{
    // Hidden files count too, so any leftover file in the folder shows in the comparisons; sorting
    // by name keeps the expected lists fixed.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class frmLiveUpdateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::UiFixture> m_fx;
    // Made in init only when the FTP test server can run, and reset in cleanup.
    std::unique_ptr<test::FtpTestServer> m_server;
    // Made by the first call of wizard(); a test that needs a fresh wizard resets it, and the next
    // call makes a new one.
    std::unique_ptr<frmLiveUpdate> m_wizard;
    // Set only by the tests that run the whole frame; a QPointer, so cleanup skips a frame that is
    // already gone.
    QPointer<frmMain> m_frame;

    // UK.dat in the program folder's database location, the same name the lazily made wizard is
    // given.
    QString dbPath() const { return ProgramFolder::databasePath(QStringLiteral("UK.dat")); }
    // The wheel file inside the fixture's folder, compared with the server's wheels.vkr.
    QString wheelsPath() const { return m_fx->folder().path(QStringLiteral("wheels/wheels.ini")); }

    // A rate of 0, the default, is what the quick tests use; a given rate slows the server so a
    // transfer is still running when the test acts. On failure the reason is printed and false is
    // returned, so the caller's QVERIFY fails.
    bool startServer(int bytesPerSecond = 0)
    {
        const QString error = m_server->start(bytesPerSecond);
        if (!error.isEmpty()) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        // Until configure runs, no live update server is set, which is the state
        // noServerConfiguredEndsAtStepThree relies on by never calling this.
        m_server->configure(FtpServerChoice::LiveUpdateServer);
        return true;
    }

    frmLiveUpdate *wizard()
    {
        // One wizard per test, reused by every helper, so text() and named() read the same wizard
        // the test is driving.
        if (!m_wizard) {
            m_wizard = std::make_unique<frmLiveUpdate>(drawModel());
            m_wizard->setDatabaseName(QStringLiteral("UK.dat"));
            m_wizard->show();
        }
        return m_wizard.get();
    }

    template <class T = QLabel> T *named(const char *name)
    {
        return test::findNamed<T>(wizard(), QString::fromLatin1(name));
    }
    QString text(const char *name)
    {
        // Buttons are tried first, because captions such as cmdNext's are also read through
        // text(). A missing widget gives a placeholder naming it, so a comparison fails with a
        // readable message instead of dereferencing null.
        if (auto *button = named<QAbstractButton>(name))
            return button->text();
        QLabel *label = named(name);
        return label ? label->text() : QStringLiteral("<no widget %1>").arg(QString::fromLatin1(name));
    }

    // Clicks the wizard's Next button, which also serves as Finish once a run has ended.
    void next() { QTest::mouseClick(named<QPushButton>("cmdNext"), Qt::LeftButton); }

    // Steps 2 and 3: true when connected.
    bool connect() { return test::connectLiveUpdate(*wizard()); }

    // Step 4, to its end.
    void runUpdate()
    {
        next();
        // Fails the test when the wizard does not report the end of the run.
        QVERIFY(test::waitForLiveUpdateEnd(*wizard()));
    }

private Q_SLOTS:
    void init()
    {
        // The fixture comes first, before the server check, so cleanup always has a fixture to
        // reset.
        m_fx = std::make_unique<test::UiFixture>();
        if (const QString why = test::FtpTestServer::unavailableReason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        m_server = std::make_unique<test::FtpTestServer>();
    }

    void cleanup()
    {
        // Torn down in the reverse of setup: wizard and frame first, then the server they were
        // pointed at, and last the fixture made first in init.
        m_wizard.reset();
        if (m_frame) {
            m_frame->close();
            // The frame is closed before it is deleted, so its closing steps run.
            delete m_frame;
        }
        m_server.reset();
        m_fx.reset();
    }

    void opensAtStepOne()
    {
        frmLiveUpdate *w = wizard();
        // A new wizard stands at step 1 with Back disabled, the first server chosen and the
        // transfer box hidden.
        QCOMPARE(w->step(), 1);
        QCOMPARE(w->windowTitle(), QStringLiteral("LiveUpdate RUVe3.9"));
        QCOMPARE(text("lblCaption"), QStringLiteral("Welcome to the LiveUpdate of DERe3"));
        QCOMPARE(text("lblInfo"), QStringLiteral("Live Update will check for the following updates\n\t1: Current "
                                                 "database\n\t2: New wheels"));
        QCOMPARE(text("lblEnd"), QStringLiteral("Click Next to continue LiveUpdate"));
        QCOMPARE(text("Lblyourfile"), QStringLiteral("Step: 1"));
        QCOMPARE(text("lbltherfile"), QStringLiteral("LiveUpdate Initialization"));
        QCOMPARE(text("LabServer"), QStringLiteral("UK.dat"));
        QVERIFY(!named<QPushButton>("cmdBack")->isEnabled());
        QVERIFY(named<QRadioButton>("OptUK")->isChecked());
        QVERIFY(!named<QGroupBox>("frmTransfert")->isVisible());
        // Every control must exist under its object name, since the tests and the helpers find
        // them that way.
        for (const char *name : {"cmdNext", "cmdBack", "cmdCancel", "OptUK", "OptUS", "frmTransfert", "Percent", "lbl_Time",
                                 "Lbl_Averages", "Lbl_FileSize", "lblCaption", "lblInfo", "lblEnd", "Lblyourfile",
                                 "lbltherfile", "LabServer", "Label3", "Image1", "Frame1", "LabComputer"})
            QVERIFY2(test::findNamed(w, QString::fromLatin1(name)), name);
    }

    void backAndTheOtherServer()
    {
        frmLiveUpdate *w = wizard();
        // Next moves to step 2, where the database name is hidden and Back becomes usable; Back
        // returns to step 1 and disables itself again.
        next();
        QCOMPARE(text("lblCaption"), QStringLiteral("Internet Connection"));
        QCOMPARE(text("lbltherfile"), QStringLiteral("Varify Internet Connection"));
        QVERIFY(!named("LabServer")->isVisible());
        QVERIFY(named<QPushButton>("cmdBack")->isEnabled());
        QTest::mouseClick(named<QPushButton>("cmdBack"), Qt::LeftButton);
        QCOMPARE(w->step(), 1);
        QVERIFY(!named<QPushButton>("cmdBack")->isEnabled());

        QSignalSpy outOfRange(w, &frmLiveUpdate::stepOutOfRange);
        // Choosing the other server keeps step 1 but resets the texts and enables Back. Back from
        // there steps to 0, out of range, which the wizard reports once through stepOutOfRange
        // before disabling Back.
        QTest::mouseClick(named<QRadioButton>("OptUS"), Qt::LeftButton);
        QCOMPARE(w->step(), 1);
        QVERIFY(named<QPushButton>("cmdBack")->isEnabled());
        QCOMPARE(text("cmdNext"), QStringLiteral("Next >"));
        QCOMPARE(text("Lblyourfile"), QStringLiteral("Please click Next"));
        QCOMPARE(text("lbltherfile"), QString());
        QTest::mouseClick(named<QPushButton>("cmdBack"), Qt::LeftButton);
        QCOMPARE(w->step(), 0);
        QCOMPARE(outOfRange.size(), 1);
        QVERIFY(!named<QPushButton>("cmdBack")->isEnabled());
    }

    void noServerConfiguredEndsAtStepThree()
    {
        // No server was started, so no live update host is configured. Connecting fails at step 3
        // with the reason shown once, and only Finish stays enabled.
        QVERIFY(!connect());
        QCOMPARE(shownTexts(), QStringList{"No live update server is configured (the setting LiveUpdateServerHost is "
                                           "empty)."});
        QCOMPARE(text("lblCaption"), QStringLiteral("Connection error!"));
        QCOMPARE(text("lblInfo"), QStringLiteral("Server not responding, please try again later"));
        QCOMPARE(text("lblEnd"), QStringLiteral("Error while connecting, update aborted!"));
        QCOMPARE(text("lbltherfile"), QStringLiteral("Connection Failed please try other server"));
        QCOMPARE(text("cmdNext"), QStringLiteral("Finish"));
        QVERIFY(named<QPushButton>("cmdNext")->isEnabled());
        QVERIFY(!named<QPushButton>("cmdBack")->isEnabled());
        QVERIFY(!named<QPushButton>("cmdCancel")->isEnabled());
    }

    void aRefusedLoginSaysSo()
    {
        QVERIFY(startServer());
        // The server runs but the stored password is wrong, so the login is refused. The
        // explanation in lblInfo must not echo the password.
        writeSetting(keys::LiveUpdateServerPassword, QStringLiteral("wrongpassword"));
        QVERIFY(!connect());
        QCOMPARE(text("lblCaption"), QStringLiteral("Connection error!"));
        const QString info = text("lblInfo");
        QVERIFY2(info.startsWith(QStringLiteral("Server not responding, please try again later\nThe server refused the "
                                                "login (")),
                 qPrintable(info));
        QVERIFY(info.endsWith(QStringLiteral("): check the account and the password of the server in the settings.")));
        QVERIFY(!info.contains(QStringLiteral("wrongpassword")));
    }

    void twoLargerServerFilesAreBothDownloaded()
    {
        // Local files of one draw (45 bytes) and 100 bytes face server files of two draws (90
        // bytes) and 300 bytes. Both server copies are larger, so both are downloaded.
        test::writeAll(dbPath(), test::syntheticDrawBytes(1));
        test::writeAll(wheelsPath(), wheels(100));
        QCOMPARE(QFileInfo(dbPath()).size(), 45);
        QCOMPARE(QFileInfo(wheelsPath()).size(), 100);
        const QByteArray serverDb = test::syntheticDrawBytes(2);
        const QByteArray serverWheels = wheels(300, 12);
        QCOMPARE(serverDb.size(), 90);
        QCOMPARE(serverWheels.size(), 300);
        m_server->putFile(QStringLiteral("UK.dat"), serverDb);
        m_server->putFile(QStringLiteral("wheels.vkr"), serverWheels);
        QVERIFY(startServer());

        QVERIFY(connect());
        QCOMPARE(text("lblCaption"), QStringLiteral("You are conected to the DERe3 Server"));
        QCOMPARE(text("lblEnd"), QStringLiteral("Click Next to verify update"));
        QVERIFY(named<QPushButton>("cmdBack")->isEnabled());
        QSignalSpy updated(wizard(), &frmLiveUpdate::filesUpdated);
        runUpdate();

        QCOMPARE(test::fileBytes(dbPath()), serverDb);
        QCOMPARE(test::fileBytes(wheelsPath()), serverWheels);
        // Each replaced local file is kept beside the new one as .bak with its earlier bytes.
        QCOMPARE(test::fileBytes(dbPath() + QStringLiteral(".bak")), test::syntheticDrawBytes(1));
        QCOMPARE(test::fileBytes(wheelsPath() + QStringLiteral(".bak")), wheels(100));
        QCOMPARE(text("lblEnd"), QStringLiteral("Update finish 2 file(s) updated !"));
        QCOMPARE(text("lblCaption"), QStringLiteral("LiveUpdate successfully !"));
        // The size labels carry the byte counts with a Kb suffix: 45 and 100 locally, 90 and 300
        // remote.
        QVERIFY(text("Lblyourfile").startsWith(QStringLiteral("Local database file: 45Kb : ")));
        QVERIFY(text("Lblyourfile").contains(QStringLiteral("\nLocal wheel file: 100Kb : ")));
        QVERIFY(text("lbltherfile").startsWith(QStringLiteral("Remote database file: 90Kb : ")));
        QVERIFY(text("lbltherfile").contains(QStringLiteral("\nRemote wheel file: 300Kb : ")));
        QCOMPARE(text("cmdNext"), QStringLiteral("Finish"));
        QVERIFY(!named<QPushButton>("cmdBack")->isEnabled());
        QVERIFY(!named<QPushButton>("cmdCancel")->isEnabled());
        QVERIFY(!named<QGroupBox>("frmTransfert")->isVisible());
        QCOMPARE(updated.size(), 1);
        QCOMPARE(shownTexts(), QStringList());
        // After the install the database folder holds only the file, its backup and a lock file;
        // no partial download is left behind.
        QCOMPARE(filesIn(QFileInfo(dbPath()).absolutePath()), (QStringList{"UK.dat", "UK.dat.bak", "UK.dat.lock"}));
    }

    void aDatabaseOfTheSameSizeIsDownloadedOnlyWhenAsked()
    {
        // The server's copy differs only in a Reserved value: the same size.
        QByteArray server = test::syntheticDrawBytes(2);
        // Only the first byte differs, so both copies are 90 bytes. With the server's wheels at
        // 200 bytes against the local 300, nothing is offered, and the single prompt says there
        // are no updates.
        server[0] = 1;
        test::writeAll(dbPath(), test::syntheticDrawBytes(2));
        test::writeAll(wheelsPath(), wheels(300));
        m_server->putFile(QStringLiteral("UK.dat"), server);
        m_server->putFile(QStringLiteral("wheels.vkr"), wheels(200));
        QVERIFY(startServer());
        QVERIFY(connect());
        runUpdate();
        QCOMPARE(Prompts::shown().size(), 1);
        QVERIFY(Prompts::lastShown().text.startsWith(QStringLiteral("There are no updates availible!\n\nYou can still "
                                                                    "download the file if your database is currupt")));
        QCOMPARE(text("lblCaption"), QStringLiteral("Sorry there are no updates available"));
        QCOMPARE(text("lblEnd"), QStringLiteral("Press Finish to quit or try the other server"));
        QCOMPARE(text("cmdNext"), QStringLiteral("Finish"));
        QVERIFY(named<ClickLabel>("Label3")->isVisible());
        QCOMPARE(test::fileBytes(dbPath()), test::syntheticDrawBytes(2));

        // Asked again and answered Yes: the server's copy replaces it.
        m_wizard.reset();
        // A fresh wizard runs again, this time with Yes answered to the no-updates question, so
        // the same-size copy is taken and only the database counts as updated.
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        QVERIFY(connect());
        runUpdate();
        QCOMPARE(test::fileBytes(dbPath()), server);
        QCOMPARE(text("lblEnd"), QStringLiteral("Update finish 1 file(s) updated !"));
    }

    void filesThatFailTheirChecksReplaceNothingAndSayWhy()
    {
        test::writeAll(dbPath(), test::syntheticDrawBytes(1));
        test::writeAll(wheelsPath(), wheels(100));
        // Three draws less four bytes is 131 bytes, which is two whole 45-byte draws and 41 bytes
        // left over, and the draw file check refuses it. The wheel file names a pool of 21,
        // outside 1 to 20.
        m_server->putFile(QStringLiteral("UK.dat"), test::syntheticDrawBytes(3).chopped(4));
        m_server->putFile(QStringLiteral("wheels.vkr"), wheels(300, 21));
        QVERIFY(startServer());
        QVERIFY(connect());
        runUpdate();
        // Neither local file changes and no .bak is written, as the folder listing at the end
        // confirms.
        QCOMPARE(test::fileBytes(dbPath()), test::syntheticDrawBytes(1));
        QCOMPARE(test::fileBytes(wheelsPath()), wheels(100));
        QCOMPARE(text("lblCaption"), QStringLiteral("LiveUpdate failed !"));
        const QString why = text("lblInfo");
        QVERIFY2(why.contains(QStringLiteral("The file Files/UK.dat from the server was not installed: draw 3 runs past "
                                             "the end of the file (41 bytes left over). Your file UK.dat was not changed.")),
                 qPrintable(why));
        QVERIFY2(why.contains(QStringLiteral("The file Files/wheels.vkr from the server was not installed: wheel 1 has a "
                                             "pool of \"21\"; a wheel covers 1 to 20 numbers. Your file wheels.ini was not "
                                             "changed.")),
                 qPrintable(why));
        // Along with lblInfo, the failure also reaches the user as a LiveUpdate prompt naming the
        // untouched wheel file.
        QCOMPARE(Prompts::lastShown().title, QStringLiteral("LiveUpdate"));
        QVERIFY(Prompts::lastShown().text.contains(QStringLiteral("Your file wheels.ini was not changed.")));
        QCOMPARE(text("cmdNext"), QStringLiteral("Finish"));
        QCOMPARE(filesIn(QFileInfo(dbPath()).absolutePath()), QStringList{"UK.dat"});
    }

    void anEditHeldWhenAnotherCopyAddedADrawIsSavedBeforeTheFileIsReplaced_data()
    {
        QTest::addColumn<bool>("saveFirst");
        QTest::newRow("saved first") << true;
        QTest::newRow("kept as held") << false;
    }

    // The open database holds an edit not yet written when another copy adds
    // a draw: on the user's word the edit is saved first, onto the file as
    // the other copy left it, which the server's copy then replaces (the
    // backup keeping both changes); kept as held, nothing is downloaded.
    void anEditHeldWhenAnotherCopyAddedADrawIsSavedBeforeTheFileIsReplaced()
    {
        QFETCH(bool, saveFirst);
        test::writeAll(dbPath(), test::syntheticDrawBytes(1));
        // The open model now holds an edit to draw 1 that is not yet written to disk.
        QCOMPARE(drawModel().open(dbPath()), QString());
        QCOMPARE(drawModel().replace(1, test::syntheticDraws(2).at(1)), QString());
        {
            // A second model on the same file appends draw 3, written before the scope ends, so
            // the file no longer matches what the first model read.
            DrawModel otherCopy;
            QCOMPARE(otherCopy.open(dbPath()), QString());
            QCOMPARE(otherCopy.append(test::syntheticDraws(3).at(2)), QString());
        }
        const QByteArray afterOtherCopy = test::fileBytes(dbPath());
        const QByteArray server = test::syntheticDrawBytes(3);
        m_server->putFile(QStringLiteral("UK.dat"), server);
        QVERIFY(startServer());
        QVERIFY(connect());
        Prompts::clearShown();
        // The first question asks whether to save the held edit before downloading, and this
        // answer decides which branch below holds.
        Prompts::setNextAnswer(saveFirst ? Prompts::Answer::Yes : Prompts::Answer::No);
        runUpdate();

        QVERIFY(!Prompts::shown().isEmpty());
        QCOMPARE(Prompts::shown().at(0).text, SaveBeforeDownloadQuestion(QStringLiteral("UK.dat")));
        if (saveFirst) {
            // Saved first, the edit went onto the file as the other copy left it, so the backup
            // holds the edited draw and the appended draw 3. The server's three draws replace the
            // file and are reloaded with nothing held.
            QCOMPARE(test::fileBytes(dbPath()), server);
            const QVector<DrawRecord> kept =
                DrawFile::parse(test::fileBytes(dbPath() + QStringLiteral(".bak"))).records;
            QCOMPARE(kept, (QVector<DrawRecord>{test::syntheticDraws(2).at(1), test::syntheticDraws(3).at(2)}));
            QCOMPARE(drawModel().count(), 3);
            QVERIFY(!drawModel().isChanged());
            QCOMPARE(text("lblCaption"), QStringLiteral("LiveUpdate successfully !"));
            QCOMPARE(Prompts::shown().size(), 1);
        } else {
            // The edit stays in memory and the other copy's draw in the file.
            QCOMPARE(test::fileBytes(dbPath()), afterOtherCopy);
            // Kept as held, the download does not happen, and the wizard reports the failure with
            // the kept-unsaved text.
            QVERIFY(drawModel().isChanged());
            QCOMPARE(drawModel().draw(1), test::syntheticDraws(2).at(1));
            QCOMPARE(text("lblCaption"), QStringLiteral("LiveUpdate failed !"));
            QVERIFY2(text("lblInfo").contains(KeptUnsavedNotDownloadedText(QStringLiteral("UK.dat"))),
                     qPrintable(text("lblInfo")));
        }
    }

    // A Delete held in the open database when another copy changed the
    // draw deleted: saved on the user's word before the download, or before
    // the install once the draws changed during it, it goes onto the file
    // as the other copy left it; the other copy's draw stays, and the user
    // is told which draw and why it is still there.
    void aDeleteSavedOverAnotherCopysChangeIsNamed_data()
    {
        QTest::addColumn<bool>("duringTheDownload"); // the Delete and the other copy's change
        QTest::addColumn<QStringList>("said");
        const QString conflict = QStringLiteral(
            "The draw 08/01/05 (08 09 10 11 12 13, bonus 14) was changed by another program (another copy of "
            "Numerast, perhaps) to 08/01/05 (07 09 10 11 12 13, bonus 14); it was not deleted here.");
        QTest::newRow("saved before the download")
            << false << QStringList{SaveBeforeDownloadQuestion(QStringLiteral("UK.dat")), conflict};
        QTest::newRow("saved before the install")
            << true
            << QStringList{SaveBeforeInstallQuestion(QStringLiteral("UK.dat")), conflict,
                           QStringLiteral("Your file UK.dat was changed while Files/UK.dat was downloading (a draw "
                                          "saved to it, by this copy of Numerast or another). The downloaded copy was "
                                          "not installed, so that those changes are kept.")};
    }
    void aDeleteSavedOverAnotherCopysChangeIsNamed()
    {
        QFETCH(bool, duringTheDownload);
        QFETCH(QStringList, said);
        const QVector<DrawRecord> draws{
            test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Sa"), QStringLiteral("01/01/05")),
            test::makeDraw({8, 9, 10, 11, 12, 13}, 14, QStringLiteral("Sa"), QStringLiteral("08/01/05")),
            test::makeDraw({15, 16, 17, 18, 19, 20}, 21, QStringLiteral("Sa"), QStringLiteral("15/01/05"))};
        QVector<DrawRecord> theirs = draws;
        // The other copy's version of the second draw, with its first ball changed.
        theirs[1].B1 = QStringLiteral("07");
        // Draw 2 deleted here, and changed by another copy on the file.
        const auto deleteMeetsAnotherCopy = [&] {
            // Removing draw 2 only marks this model changed. The other copy then replaces draw 2
            // on disk and saves, so the held Delete meets a draw the file no longer holds as it
            // was. The first error met is returned, or an empty string when every step succeeds.
            if (const QString error = drawModel().remove(2); !error.isEmpty())
                return error;
            DrawModel otherCopy;
            QString error = otherCopy.open(dbPath());
            if (error.isEmpty())
                error = otherCopy.replace(2, theirs[1]);
            return error.isEmpty() ? otherCopy.save() : error;
        };
        test::writeAll(dbPath(), DrawFile::encodeAll(draws));
        QCOMPARE(drawModel().open(dbPath()), QString());
        // 6000 draws of 45 bytes come to 270,000 bytes. Throttled to 65,536 bytes a second, that
        // takes about four seconds, enough for the conflict to be made mid-transfer.
        const QByteArray server = test::syntheticDrawBytes(6000);
        m_server->putFile(QStringLiteral("UK.dat"), server);
        QVERIFY(startServer(duringTheDownload ? 64 * 1024 : 0));
        // Before the download the conflict is set up at once; during it, the conflict is made only
        // once the size label shows bytes arriving.
        if (!duringTheDownload)
            QCOMPARE(deleteMeetsAnotherCopy(), QString());
        QVERIFY(connect());
        Prompts::clearShown();
        Prompts::setNextAnswer(Prompts::Answer::Yes); // save
        next();
        if (duringTheDownload) {
            QVERIFY(QTest::qWaitFor([this] { return !text("Lbl_FileSize").isEmpty(); }, 10000));
            QCOMPARE(deleteMeetsAnotherCopy(), QString());
            // The run must still be going after the conflict, or this case would not test a change
            // made during the download.
            QVERIFY(!test::liveUpdateEnded(*wizard())); // while the copy came down
        }
        QVERIFY(test::waitForLiveUpdateEnd(*wizard()));

        // In both cases the save question comes first, then the message naming the conflicting
        // draw. During the download a third message says the downloaded copy was not installed.
        QCOMPARE(shownTexts(), said);
        QVERIFY(!drawModel().isChanged());
        const QByteArray saved = DrawFile::encodeAll(theirs);
        if (duringTheDownload) {
            // The Delete was not applied over the changed draw, so the file is the other copy's
            // three draws and the model holds them.
            QCOMPARE(test::fileBytes(dbPath()), saved);
            QCOMPARE(drawModel().count(), 3);
            QCOMPARE(drawModel().draw(2), theirs[1]);
            QCOMPARE(text("lblCaption"), QStringLiteral("LiveUpdate failed !"));
        } else {
            // The server's copy is put in place of the file as saved.
            QCOMPARE(test::fileBytes(dbPath()), server);
            // The save left the other copy's draws on disk, and they become the backup once the
            // server's 6000 draws are installed.
            QCOMPARE(test::fileBytes(dbPath() + QStringLiteral(".bak")), saved);
            QCOMPARE(drawModel().count(), 6000);
            QCOMPARE(text("lblCaption"), QStringLiteral("LiveUpdate successfully !"));
        }
    }

    void aTransferCutOffMidwayLeavesTheDatabaseAsItWas()
    {
        const QByteArray before = test::syntheticDrawBytes(3);
        test::writeAll(dbPath(), before);
        // 2 MiB at 256 KiB a second takes about eight seconds; the server is stopped as soon as
        // bytes are seen arriving.
        m_server->putFileOfSize(QStringLiteral("UK.dat"), 2 * 1024 * 1024);
        QVERIFY(startServer(256 * 1024));
        QVERIFY(connect());
        next();
        QVERIFY(QTest::qWaitFor([this] { return !text("Lbl_FileSize").isEmpty(); }, 10000));
        m_server->stop();
        QVERIFY(test::waitForLiveUpdateEnd(*wizard()));
        // The cut-off transfer leaves the file untouched, with no temporary or backup file in the
        // folder.
        QCOMPARE(test::fileBytes(dbPath()), before);
        QCOMPARE(text("lblCaption"), QStringLiteral("LiveUpdate failed !"));
        QVERIFY2(text("lblInfo").startsWith(QStringLiteral("The transfer of Files/UK.dat failed after ")),
                 qPrintable(text("lblInfo")));
        QVERIFY(text("lblInfo").contains(QStringLiteral("Your file UK.dat was not changed.")));
        QVERIFY(Prompts::lastShown().text.contains(QStringLiteral("Your file UK.dat was not changed.")));
        QCOMPARE(filesIn(QFileInfo(dbPath()).absolutePath()), QStringList{"UK.dat"});
    }

    void progressMovesAndCancelStopsWithinASecond()
    {
        test::writeAll(dbPath(), test::syntheticDrawBytes(3));
        test::writeAll(wheelsPath(), wheels(200));
        // 20,000,000 bytes at 3,000,000 a second take nearly seven seconds. The size label counts
        // 1000 bytes to a Kb, hence 20000.0 Kb.
        m_server->putFileOfSize(QStringLiteral("UK.dat"), 20 * 1000 * 1000);
        m_server->putFile(QStringLiteral("wheels.vkr"), wheels(400)); // newer, but the run ends at the cancel
        QVERIFY(startServer(3 * 1000 * 1000));
        QVERIFY(connect());
        next();
        QVERIFY(QTest::qWaitFor([this] { return !text("lbl_Time").isEmpty(); }, 10000));
        QVERIFY(named<QGroupBox>("frmTransfert")->isVisible());
        QCOMPARE(named<QGroupBox>("frmTransfert")->title(), QStringLiteral("Transfert Files/UK.dat"));
        const QString size = text("Lbl_FileSize"), percent = text("Percent"), rate = text("Lbl_Averages"),
                      left = text("lbl_Time");
        const int width = named("Percent")->width();
        QVERIFY2(rate.startsWith(QStringLiteral("Average : ")) && rate.endsWith(QStringLiteral(" / Kbps")), qPrintable(rate));
        QVERIFY2(left.startsWith(QStringLiteral("Time remaining : ")), qPrintable(left));
        QVERIFY2(size.endsWith(QStringLiteral("Kb / 20000.0 Kb")), qPrintable(size));
        // Progress must move: time left, received size and percent all change, and the percent bar
        // grows wider.
        QVERIFY(QTest::qWaitFor([&] { return text("lbl_Time") != left && text("Lbl_FileSize") != size; }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return text("Percent") != percent; }, 5000));
        QVERIFY(named("Percent")->width() > width);
        QVERIFY(!test::liveUpdateEnded(*wizard()));

        // Yes confirms the cancel question, which is checked below to default to No.
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(named<QPushButton>("cmdCancel"), Qt::LeftButton);
        QCOMPARE(Prompts::lastShown().title, QStringLiteral("LiveUpdate"));
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("Do you really want cancel the update ?"));
        QVERIFY(Prompts::lastShown().noByDefault);
        // The run ends within the 1000 ms checked below. The wheel file, though larger on the
        // server, is never asked about.
        QVERIFY(test::waitForLiveUpdateEnd(*wizard(), 5000));
        // After a cancel the server is not asked about the wheel file.
        QVERIFY2(!text("lbltherfile").contains(QStringLiteral("wheel")), qPrintable(text("lbltherfile")));
        QCOMPARE(test::fileBytes(wheelsPath()), wheels(200));
        QVERIFY(named<QPushButton>("cmdNext")->isEnabled());
        QCOMPARE(text("cmdNext"), QStringLiteral("Finish"));
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(test::fileBytes(dbPath()), test::syntheticDrawBytes(3));
        QCOMPARE(filesIn(QFileInfo(dbPath()).absolutePath()), QStringList{"UK.dat"});
        QCOMPARE(text("lblCaption"), QStringLiteral("LiveUpdate failed !"));
        QCOMPARE(text("lblInfo"),
                 QStringLiteral("The transfer of Files/UK.dat was cancelled. Your file UK.dat was not changed."));
        // The size label is cleared once the cancel has ended the run.
        QCOMPARE(text("Lbl_FileSize"), QString());
    }

    void aDownloadEndedWhileTheCancelQuestionIsOpenWaitsForTheAnswer_data()
    {
        QTest::addColumn<bool>("byClose"); // the question comes from a close request, or from Cancel
        QTest::addColumn<bool>("cancel");  // the answer: Yes cancels
        QTest::newRow("close, Yes") << true << true;
        QTest::newRow("close, No") << true << false;
        QTest::newRow("Cancel, Yes") << false << true;
        QTest::newRow("Cancel, No") << false << false;
    }

    // "Do you really want cancel the update ?" left open past the end of the
    // transfer: nothing is installed while it is open; Yes then cancels,
    // with nothing installed, and No lets the install go on.
    void aDownloadEndedWhileTheCancelQuestionIsOpenWaitsForTheAnswer()
    {
        QFETCH(bool, byClose);
        QFETCH(bool, cancel);
        const QByteArray before = test::syntheticDrawBytes(3);
        test::writeAll(dbPath(), before);
        const QByteArray server = test::syntheticDrawBytes(6000);
        m_server->putFile(QStringLiteral("UK.dat"), server);
        QVERIFY(startServer(64 * 1024));
        QVERIFY(connect());
        auto *transfers = wizard()->findChild<FtpTransfers *>();
        QVERIFY(transfers);
        // The spy on the transfers' downloaded signal lets the hook tell whether the download was
        // still running when the question came up.
        QSignalSpy downloaded(transfers, &FtpTransfers::downloaded);
        next();
        QVERIFY(QTest::qWaitFor([this] { return !text("Lbl_FileSize").isEmpty(); }, 10000));

        bool askedDuringTheTransfer = false;
        bool transferEndedWhileAsked = false;
        QByteArray fileWhileAsked;
        Prompts::clearShown();
        Prompts::setNextAnswer(cancel ? Prompts::Answer::Yes : Prompts::Answer::No);
        // The hook runs while the question is open. It records that the download had not finished,
        // waits up to 30 s for it to finish, and then reads the file to prove nothing was
        // installed meanwhile.
        Prompts::setWhileNextShown([&] {
            // A user who leaves the question open: the transfer ends meanwhile.
            askedDuringTheTransfer = downloaded.isEmpty();
            transferEndedWhileAsked = downloaded.wait(30000);
            QTest::qWait(100);
            fileWhileAsked = test::fileBytes(dbPath());
        });
        // A close request returns whether the wizard may close, which follows the answer: Yes
        // cancels and lets it close.
        if (byClose)
            QCOMPARE(wizard()->close(), cancel);
        else
            QTest::mouseClick(named<QPushButton>("cmdCancel"), Qt::LeftButton);
        QVERIFY(!Prompts::shown().isEmpty());
        QCOMPARE(Prompts::shown().first().text, QStringLiteral("Do you really want cancel the update ?"));
        QVERIFY(askedDuringTheTransfer);
        QVERIFY(transferEndedWhileAsked);
        QCOMPARE(fileWhileAsked, before);

        // Closed with Yes, the wizard never reports an end; in the other cases the run ends on its
        // own, cancelled or installed.
        if (byClose && cancel) {
            QTest::qWait(200); // the wizard is gone: nothing comes after the answer either
            QVERIFY(!test::liveUpdateEnded(*m_wizard));
        } else {
            QVERIFY(test::waitForLiveUpdateEnd(*wizard(), 10000));
        }
        const QString folder = QFileInfo(dbPath()).absolutePath();
        if (cancel) {
            QCOMPARE(test::fileBytes(dbPath()), before);
            QCOMPARE(filesIn(folder), QStringList{"UK.dat"});
            if (!byClose)
                QCOMPARE(text("lblInfo"),
                         QStringLiteral("The transfer of Files/UK.dat was cancelled. Your file UK.dat was not changed."));
        } else {
            // Answered No, the install goes ahead once the question closes, with the server copy
            // in place and the previous file as backup.
            QCOMPARE(test::fileBytes(dbPath()), server);
            QCOMPARE(test::fileBytes(dbPath() + QStringLiteral(".bak")), before);
            QCOMPARE(text("lblEnd"), QStringLiteral("Update finish 1 file(s) updated !"));
            QVERIFY(wizard()->isVisible());
        }
    }

    // A request to end the program while a download runs beside the main
    // window: the Delete pending there is written before the update asks
    // whether to cancel, though the update then keeps the program open.
    void aRequestToEndWritesThePendingDeleteBeforeTheUpdateAsks()
    {
        const QVector<DrawRecord> draws = test::syntheticDraws(3);
        test::writeAll(dbPath(), DrawFile::encodeAll(draws));
        const QByteArray server = test::syntheticDrawBytes(6000);
        m_server->putFile(QStringLiteral("New.dat"), server);
        QVERIFY(startServer(64 * 1024));
        // The list server is configured too, so the frame's database list is filled from the same
        // test server.
        m_server->configure(FtpServerChoice::DatabaseListServer);
        writeSetting(keys::DataBaseName, QStringLiteral("UK.dat"));
        m_frame = new frmMain;
        m_frame->show();
        m_frame->MDIForm_Load();
        FrmGetDatabases *list = ShowDatabaseList(m_frame->registry());
        QSignalSpy listed(list, &FrmGetDatabases::listingEnded);
        QVERIFY(listed.wait(20000));
        // Choosing the first listed file and pressing the first button opens the wizard inside the
        // frame for New.dat.
        test::findNamed<QListWidget>(list, QStringLiteral("TheDataBaseList"))->setCurrentRow(0);
        QTest::mouseClick(test::findNamed<ClickLabel>(list, QStringLiteral("lblbuttons(0)")), Qt::LeftButton);
        frmLiveUpdate *w = m_frame->childWindow<frmLiveUpdate>(false);
        QVERIFY(w);
        auto *next = test::findNamed<QPushButton>(w, QStringLiteral("cmdNext"));
        QVERIFY(test::connectLiveUpdate(*w));
        QTest::mouseClick(next, Qt::LeftButton);
        auto *received = test::findNamed<QLabel>(w, QStringLiteral("Lbl_FileSize"));
        QVERIFY(QTest::qWaitFor([received] { return !received->text().isEmpty(); }, 10000));

        QVERIFY(m_frame->mainWindow(false));
        // A Delete is held in the main window's model while the download runs.
        QCOMPARE(drawModel().remove(1), QString());
        Prompts::clearShown();
        QByteArray fileWhenAsked;
        // The hook reads the database at the moment the cancel question shows, so the check below
        // proves the Delete was written before the question.
        Prompts::setWhileNextShown([&] { fileWhenAsked = test::fileBytes(dbPath()); });
        m_frame->endAsRequested(); // the question answered No
        QVERIFY(m_frame->isVisible());
        QVERIFY(!Prompts::shown().isEmpty());
        QCOMPARE(Prompts::shown().first().text, QStringLiteral("Do you really want cancel the update ?"));
        // The file already lacks the first draw and the model holds nothing unsaved; the update
        // then runs on to install New.dat.
        QCOMPARE(fileWhenAsked, DrawFile::encodeAll(draws.mid(1)));
        QVERIFY(!drawModel().isChanged());
        QVERIFY(test::waitForLiveUpdateEnd(*w, 30000));
        QCOMPARE(test::fileBytes(ProgramFolder::databasePath(QStringLiteral("New.dat"))), server);
    }

    void afterATransferCancelClosesTheRestartedWizardAtOnce()
    {
        test::writeAll(dbPath(), test::syntheticDrawBytes(1));
        m_server->putFile(QStringLiteral("UK.dat"), test::syntheticDrawBytes(2));
        QVERIFY(startServer());
        m_server->configure(FtpServerChoice::DatabaseListServer);
        QVERIFY(connect());
        runUpdate();
        QCOMPARE(text("lblEnd"), QStringLiteral("Update finish 1 file(s) updated !"));
        // After a finished run, choosing the other server restarts the wizard. Cancel then closes
        // it at once with no question recorded.
        QTest::mouseClick(named<QRadioButton>("OptUS"), Qt::LeftButton);
        Prompts::clearShown();
        QTest::mouseClick(named<QPushButton>("cmdCancel"), Qt::LeftButton);
        QCOMPARE(Prompts::shown().size(), 0);
        QVERIFY(!wizard()->isVisible());
    }

    void liveUpdateFromTheFrameReloadsTheOpenDatabase()
    {
        test::writeAll(dbPath(), test::syntheticDrawBytes(1));
        m_server->putFile(QStringLiteral("UK.dat"), test::syntheticDrawBytes(2));
        QVERIFY(startServer());
        writeSetting(keys::DataBaseName, QStringLiteral("UK.dat"));
        m_frame = new frmMain;
        m_frame->show();
        m_frame->MDIForm_Load();
        QVERIFY(m_frame->mainWindow(false));
        QCOMPARE(drawModel().count(), 1);
        QVERIFY(m_frame->MnuLiveUpdate->isVisible());
        // Opening Live Update from the frame closes the main window, which the next checks
        // confirm.
        m_frame->MnuLiveUpdate->trigger();
        frmLiveUpdate *w = m_frame->childWindow<frmLiveUpdate>(false);
        QVERIFY(w);
        QCOMPARE(w->databaseName(), QStringLiteral("UK.dat"));
        QTRY_VERIFY(!m_frame->mainWindow(false));

        auto *next = test::findNamed<QPushButton>(w, QStringLiteral("cmdNext"));
        QVERIFY(test::connectLiveUpdate(*w));
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(test::waitForLiveUpdateEnd(*w, 20000));
        // The installed two-draw file is loaded into the model, and the frame's title names the
        // database.
        QCOMPARE(drawModel().count(), 2);
        QCOMPARE(m_frame->windowTitle(), QStringLiteral("Numerast UK.dat"));
        QPointer<frmLiveUpdate> gone(w);
        // Next, now Finish, closes the wizard, and the main window opens again on the reloaded
        // draws.
        QTest::mouseClick(next, Qt::LeftButton);
        QTRY_VERIFY(gone.isNull());
        QVERIFY(m_frame->mainWindow(false));
        QCOMPARE(drawModel().count(), 2);
    }

    void aDrawAddedAndOneDeletedDuringTheDownloadAreNeverLostWithoutAWord_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("saved when asked") << true;
        QTest::newRow("kept unsaved") << false;
    }

    // The main window opened again while a slow server sends the database:
    // a draw added (written at once) and one deleted (held until saved). The
    // server's copy is not put over them, and the user is told.
    void aDrawAddedAndOneDeletedDuringTheDownloadAreNeverLostWithoutAWord()
    {
        QFETCH(bool, save);
        const QVector<DrawRecord> local = test::syntheticDraws(3);
        // The added draw is the fourth synthetic draw, one past the three in the local file.
        const DrawRecord added = test::syntheticDraws(4).at(3);
        test::writeAll(dbPath(), DrawFile::encodeAll(local));
        const QByteArray server = test::syntheticDrawBytes(6000);
        m_server->putFile(QStringLiteral("UK.dat"), server);
        QVERIFY(startServer(64 * 1024));
        writeSetting(keys::DataBaseName, QStringLiteral("UK.dat"));
        m_frame = new frmMain;
        m_frame->show();
        m_frame->MDIForm_Load();
        m_frame->MnuLiveUpdate->trigger();
        frmLiveUpdate *w = m_frame->childWindow<frmLiveUpdate>(false);
        QVERIFY(w);
        QTRY_VERIFY(!m_frame->mainWindow(false));
        auto *next = test::findNamed<QPushButton>(w, QStringLiteral("cmdNext"));
        QVERIFY(test::connectLiveUpdate(*w));
        QTest::mouseClick(next, Qt::LeftButton);
        auto *received = test::findNamed<QLabel>(w, QStringLiteral("Lbl_FileSize"));
        QVERIFY(QTest::qWaitFor([received] { return !received->text().isEmpty(); }, 10000));

        // The main window is reopened mid-download. The append goes to disk at once, while the
        // removal of draw 1 is held in the model.
        m_frame->MnuMainWindow->trigger();
        QTRY_VERIFY(m_frame->mainWindow(false));
        QCOMPARE(drawModel().append(added), QString());
        QCOMPARE(drawModel().remove(1), QString());
        Prompts::clearShown();
        // The answer goes to the save-before-install question raised when the download ends.
        Prompts::setNextAnswer(save ? Prompts::Answer::Yes : Prompts::Answer::No);
        QVERIFY(!test::liveUpdateEnded(*w)); // all of it while the copy came down
        QVERIFY(test::waitForLiveUpdateEnd(*w));

        // Two prompts are expected: the save question, then a LiveUpdate message that lblInfo
        // repeats word for word.
        QCOMPARE(Prompts::shown().size(), 2);
        QCOMPARE(Prompts::shown().first().text, SaveBeforeInstallQuestion(QStringLiteral("UK.dat")));
        QCOMPARE(Prompts::lastShown().title, QStringLiteral("LiveUpdate"));
        const QVector<DrawRecord> kept = local.mid(1) << added;
        if (save) {
            // Saved, the file holds draws 2 and 3 and the added one.
            QCOMPARE(test::fileBytes(dbPath()), DrawFile::encodeAll(kept));
            QCOMPARE(Prompts::lastShown().text,
                     QStringLiteral("Your file UK.dat was changed while Files/UK.dat was downloading (a draw saved to "
                                    "it, by this copy of Numerast or another). The downloaded copy was not installed, "
                                    "so that those changes are kept."));
            QVERIFY(!drawModel().isChanged());
        } else {
            // Kept unsaved, the file holds all three local draws plus the added one, and the
            // deletion stays in memory only.
            QCOMPARE(test::fileBytes(dbPath()), DrawFile::encodeAll(QVector<DrawRecord>(local) << added));
            QCOMPARE(Prompts::lastShown().text, KeptUnsavedNotInstalledText(QStringLiteral("UK.dat")));
            QVERIFY(drawModel().isChanged());
        }
        // In both cases the model shows the same three draws, and the server's 6000 draws are not
        // installed.
        QCOMPARE(drawModel().count(), 3);
        QCOMPARE(drawModel().draw(1), kept.at(0));
        QCOMPARE(drawModel().draw(3), added);
        QCOMPARE(test::findNamed<QLabel>(w, QStringLiteral("lblCaption"))->text(), QStringLiteral("LiveUpdate failed !"));
        QCOMPARE(test::findNamed<QLabel>(w, QStringLiteral("lblInfo"))->text(), Prompts::lastShown().text);
    }

    // Changes the user let go at the main window's close but the model still
    // holds are not written unasked; kept, the database is not downloaded.
    void changesHeldBeforeTheDownloadAreWrittenOnlyWhenAsked()
    {
        // The model holds an unwritten edit to draw 1 before the wizard starts.
        test::writeAll(dbPath(), test::syntheticDrawBytes(1));
        QCOMPARE(drawModel().open(dbPath()), QString());
        QCOMPARE(drawModel().replace(1, test::syntheticDraws(2).at(1)), QString());
        m_server->putFile(QStringLiteral("UK.dat"), test::syntheticDrawBytes(3));
        QVERIFY(startServer());
        QVERIFY(connect());
        Prompts::clearShown();
        // No answer is set before this run. The test expects the edit kept, the file unchanged and
        // nothing downloaded.
        runUpdate();
        QCOMPARE(Prompts::shown().first().text, SaveBeforeDownloadQuestion(QStringLiteral("UK.dat")));
        QCOMPARE(test::fileBytes(dbPath()), test::syntheticDrawBytes(1));
        QVERIFY(drawModel().isChanged());
        QCOMPARE(text("lblCaption"), QStringLiteral("LiveUpdate failed !"));
        QCOMPARE(text("lblInfo"), KeptUnsavedNotDownloadedText(QStringLiteral("UK.dat")));
    }

    void liveUpdateWithoutADatabaseNameUsesTheDefault()
    {
        // A server to offer (the wizard opens only with one); nothing is sent to it here.
        writeSetting(keys::LiveUpdateServerHost, QStringLiteral("127.0.0.1"));
        // The frame is never shown and no database name is set, so the wizard falls back to the
        // default file name and opens at step 1.
        m_frame = new frmMain;
        m_frame->MnuLiveUpdate->trigger();
        frmLiveUpdate *w = m_frame->childWindow<frmLiveUpdate>(false);
        QVERIFY(w);
        QCOMPARE(w->databaseName(), QStringLiteral("UK-National-Lottery.dat"));
        QCOMPARE(w->step(), 1);
    }

    void theListsDownloadOpensTheWizardForTheChosenFile()
    {
        // Only New.dat is on the server, reached through the database list.
        m_server->putFile(QStringLiteral("New.dat"), test::syntheticDrawBytes(4));
        QVERIFY(startServer());
        m_server->configure(FtpServerChoice::DatabaseListServer);
        m_frame = new frmMain;
        m_frame->show();
        FrmGetDatabases *list = ShowDatabaseList(m_frame->registry());
        QSignalSpy listed(list, &FrmGetDatabases::listingEnded);
        QVERIFY(listed.wait(20000));
        auto *names = test::findNamed<QListWidget>(list, QStringLiteral("TheDataBaseList"));
        names->setCurrentRow(0);
        QTest::mouseClick(test::findNamed<ClickLabel>(list, QStringLiteral("lblbuttons(0)")), Qt::LeftButton);
        frmLiveUpdate *w = m_frame->childWindow<frmLiveUpdate>(false);
        QVERIFY(w);
        QCOMPARE(w->databaseName(), QStringLiteral("New.dat"));
        const QString local = ProgramFolder::databasePath(QStringLiteral("New.dat"));
        // Choosing the file creates it locally, but empty, before any transfer runs.
        QCOMPARE(QFileInfo(local).size(), 0);

        auto *next = test::findNamed<QPushButton>(w, QStringLiteral("cmdNext"));
        QVERIFY(test::connectLiveUpdate(*w));
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(test::waitForLiveUpdateEnd(*w, 20000));
        // After the run the local file holds the server's four draws.
        QCOMPARE(test::fileBytes(local), test::syntheticDrawBytes(4));
    }
};

QTEST_MAIN(frmLiveUpdateTest)
#include "frmLiveUpdateTest.moc"
