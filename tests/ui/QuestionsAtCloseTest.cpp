// Every window that asks while it may be closed: the frame's windows are all
// closed (as at logout or by Close All) while the question is open. No window
// may be deleted under its own question, and the close still happens once the
// question has gone. The sanitizer round runs this test.
#include "support/LiveUpdateSteps.h"
#include "support/UiFixture.h"

#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "FtpTestServer.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "import/ImportSession.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"
#include "shell/StartupValues.h"
#include "ui/drawdb/DataBaseWindow.h"
#include "ui/drawdb/DatabaseReload.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/import/FrmGetDatabases.h"
#include "ui/import/FrmImportWizard.h"
#include "ui/import/LiveUpdateWindows.h"
#include "transfer/LiveUpdate.h"
#include "ui/import/frmLiveUpdate.h"
#include "ui/shell/frmMain.h"
#include "ui/wheelgen/FrmTxt.h"
#include "ui/widgets/Prompts.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace nm;

namespace {

enum class Scenario {
    DatabaseListRefusedLogin,
    UpdateForcedDownloadQuestion,
    UpdateCancelQuestion,
    UpdateSaveQuestion,
    ImportDelimiterQuestion,
    ImportOrderQuestion,
    ImportReplaceQuestion,
    DatabaseWindowDeleteQuestion,
    WheelWindowMessage,
    MainWindowSaveAtClose,
    MainWindowTypingAtClose,
};

bool needsServer(Scenario s)
{
    return s == Scenario::DatabaseListRefusedLogin || s == Scenario::UpdateForcedDownloadQuestion
           || s == Scenario::UpdateCancelQuestion || s == Scenario::UpdateSaveQuestion;
}

} // namespace

Q_DECLARE_METATYPE(Scenario)

class QuestionsAtCloseTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::UiFixture> m_fx;
    std::unique_ptr<test::FtpTestServer> m_server;
    QPointer<frmMain> m_frame;
    int m_closings = 0;

    // From the next question on: every window of the frame is closed while
    // it is open, and what was closed is deleted at once, as a nested event
    // loop would.
    void closeAllDuringNextQuestion()
    {
        // The hook is armed for one question only, so each scenario calls this just before the one
        // action whose question is to be interrupted; anything asked earlier in the scenario must
        // get its answer from setNextAnswer instead.
        Prompts::setWhileNextShown([this] {
            // The count goes up before anything is closed, so the final check of exactly one also
            // proves the hook ran when the close itself does nothing.
            ++m_closings;
            m_frame->UnloadAllForms();
            // Flushing deferred deletes inside the question destroys every window whose deletion
            // the close posted while that window's question is still on the stack; a window that
            // touched itself after its question returned would then be used after deletion.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    }

    // Looks a widget up by its object name under root; the scenarios dereference the result at
    // once, so each name must exist in the window being driven.
    template <class T> T *child(QWidget *root, const char *name)
    {
        return test::findNamed<T>(root, QString::fromLatin1(name));
    }

private Q_SLOTS:
    // Each data row gets a fresh fixture, an empty import session, day-first region dates and a
    // new shown frame, so no row sees windows or answers left by another.
    void init()
    {
        m_fx = std::make_unique<test::UiFixture>();
        importSession() = ImportSession{};
        // Day first matches the import rows' dates such as 17/1/2004, where 17 can only be the
        // day.
        startupValues().RegionDateFormat = DateOrder::DayFirst;
        m_closings = 0;
        m_frame = new frmMain;
        m_frame->show();
    }

    // Teardown order matters: the frame and its windows go first, then the queued deletions are
    // flushed, and only then are the server and fixture released, so no window outlives what it
    // was using.
    void cleanup()
    {
        // The frame may still exist here because no scenario is expected to delete it, and the
        // QPointer is null if one did.
        if (m_frame) {
            m_frame->close();
            delete m_frame;
        }
        // Flushing even when the frame is already gone removes windows queued for deletion by the
        // test itself before the server they may talk to is stopped.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_server.reset();
        // Restores the defaults so the day-first order set in init does not reach the next test.
        startupValues() = StartupValues{};
        m_fx.reset();
    }

    // Only the cancel-a-transfer row has closes false, because its window may keep running the
    // transfer and refuse to close.
    void closingEveryWindowDuringAQuestion_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<bool>("closes"); // false: the window may refuse (a transfer runs)
        QTest::newRow("database list, refused login") << Scenario::DatabaseListRefusedLogin << true;
        QTest::newRow("update wizard, forced download") << Scenario::UpdateForcedDownloadQuestion << true;
        QTest::newRow("update wizard, cancel a transfer") << Scenario::UpdateCancelQuestion << false;
        QTest::newRow("update wizard, save the changes first") << Scenario::UpdateSaveQuestion << true;
        QTest::newRow("import wizard, delimiter") << Scenario::ImportDelimiterQuestion << true;
        QTest::newRow("import wizard, date order") << Scenario::ImportOrderQuestion << true;
        QTest::newRow("import wizard, replace a database") << Scenario::ImportReplaceQuestion << true;
        QTest::newRow("database window, delete a database") << Scenario::DatabaseWindowDeleteQuestion << true;
        QTest::newRow("wheel window, a message") << Scenario::WheelWindowMessage << true;
        QTest::newRow("main window, close without saving") << Scenario::MainWindowSaveAtClose << true;
        QTest::newRow("main window, a new draw typed") << Scenario::MainWindowTypingAtClose << true;
    }

    // Each row builds its windows, arms the close hook right before the action that asks, then
    // checks that the hook ran once, flushes the posted deletions and, where closes is true, waits
    // until the asking window and every registered window are gone; the frame must survive in
    // every row.
    void closingEveryWindowDuringAQuestion()
    {
        QFETCH(Scenario, scenario);
        QFETCH(bool, closes);
        WindowRegistry &registry = m_frame->registry();
        if (needsServer(scenario)) {
            // A non-empty reason means the FTP test server cannot run here, and only the four
            // server rows skip on it.
            if (const QString why = test::FtpTestServer::unavailableReason(); !why.isEmpty())
                QSKIP(qPrintable(why));
            m_server = std::make_unique<test::FtpTestServer>();
        }
        // QPointer so that, after the close, the asking window's deletion can be checked without
        // touching freed memory.
        QPointer<QWidget> asking;
        switch (scenario) {
        case Scenario::DatabaseListRefusedLogin: {
            // start() returns an empty string on success, which is the form every server start in
            // this test checks.
            QVERIFY(m_server->start().isEmpty());
            m_server->configure(FtpServerChoice::DatabaseListServer);
            // The wrong stored password makes the server refuse the login, so the database list
            // asks its refused-login question; the wait allows 20 seconds because the login answer
            // only arrives through the event loop.
            writeSetting(keys::DatabaseListServerPassword, QStringLiteral("wrongpassword"));
            closeAllDuringNextQuestion();
            asking = ShowDatabaseList(registry);
            QTRY_VERIFY_WITH_TIMEOUT(m_closings == 1, 20000);
            break;
        }
        case Scenario::UpdateForcedDownloadQuestion:
        case Scenario::UpdateCancelQuestion: {
            // The cancel row needs a transfer still in progress when Cancel is clicked, so the
            // server holds a 20,000,000-byte file; the other row serves the same three draws as
            // the local copy.
            const bool slow = scenario == Scenario::UpdateCancelQuestion;
            test::writeAll(ProgramFolder::databasePath(QStringLiteral("UK.dat")), test::syntheticDrawBytes(3));
            if (slow)
                m_server->putFileOfSize(QStringLiteral("UK.dat"), 20 * 1000 * 1000);
            else
                m_server->putFile(QStringLiteral("UK.dat"), test::syntheticDrawBytes(3));
            QVERIFY(m_server->start(slow ? 2 * 1000 * 1000 : 0).isEmpty());
            m_server->configure(FtpServerChoice::LiveUpdateServer);
            frmLiveUpdate *w = ShowLiveUpdate(registry, QStringLiteral("UK.dat"));
            asking = w;
            QVERIFY(test::connectLiveUpdate(*w));
            if (slow) {
                QTest::mouseClick(child<QPushButton>(w, "cmdNext"), Qt::LeftButton);
                // A file size shown on the label is taken as the sign that the download has begun,
                // so Cancel really interrupts a running transfer.
                QTRY_VERIFY_WITH_TIMEOUT(!child<QLabel>(w, "Lbl_FileSize")->text().isEmpty(), 10000);
                // Yes answers the cancel question; the close hook then fires inside it. The
                // question is asked within the click, so no wait follows.
                Prompts::setNextAnswer(Prompts::Answer::Yes);
                closeAllDuringNextQuestion();
                QTest::mouseClick(child<QPushButton>(w, "cmdCancel"), Qt::LeftButton);
            } else {
                closeAllDuringNextQuestion();
                QTest::mouseClick(child<QPushButton>(w, "cmdNext"), Qt::LeftButton);
                QTRY_VERIFY_WITH_TIMEOUT(m_closings == 1, 20000);
            }
            break;
        }
        case Scenario::UpdateSaveQuestion: {
            // An edit held here, a draw added by another copy: the windows
            // close during the question whether to save the edit before the
            // download.
            const QString path = ProgramFolder::databasePath(QStringLiteral("UK.dat"));
            // The file starts with one draw. The shared model replaces draw 1 and keeps that edit
            // unsaved, while a second DrawModel appends a draw to the same file, so clicking Next
            // must ask whether to save before downloading.
            test::writeAll(path, test::syntheticDrawBytes(1));
            QCOMPARE(drawModel().open(path), QString());
            QCOMPARE(drawModel().replace(1, test::syntheticDraws(2).at(1)), QString());
            DrawModel otherCopy;
            QCOMPARE(otherCopy.open(path), QString());
            QCOMPARE(otherCopy.append(test::syntheticDraws(2).at(1)), QString());
            m_server->putFile(QStringLiteral("UK.dat"), test::syntheticDrawBytes(3));
            QVERIFY(m_server->start().isEmpty());
            m_server->configure(FtpServerChoice::LiveUpdateServer);
            frmLiveUpdate *w = ShowLiveUpdate(registry, QStringLiteral("UK.dat"));
            asking = w;
            QVERIFY(test::connectLiveUpdate(*w));
            Prompts::setNextAnswer(Prompts::Answer::Yes);
            closeAllDuringNextQuestion();
            QTest::mouseClick(child<QPushButton>(w, "cmdNext"), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(m_closings == 1, 20000);
            // Pins which question was interrupted: the save-before-download question for UK.dat,
            // not some other prompt.
            QCOMPARE(Prompts::lastShown().text, SaveBeforeDownloadQuestion(QStringLiteral("UK.dat")));
            break;
        }
        case Scenario::ImportDelimiterQuestion:
        case Scenario::ImportOrderQuestion:
        case Scenario::ImportReplaceQuestion: {
            auto *w = registry.show<FrmImportWizard>();
            asking = w;
            // Only the delimiter row uses a .txt file; opening it asks for the delimiter inside
            // openFile, so that row needs no further steps.
            const bool csv = scenario != Scenario::ImportDelimiterQuestion;
            const QString path = m_fx->folder().path(csv ? QStringLiteral("draws.csv") : QStringLiteral("draws.txt"));
            // Two draws, each with a day-first date followed by seven numbers.
            test::writeAll(path, "17/1/2004,45,12,5,34,23,41,7\n10/1/2004,1,2,3,4,5,6,8\n");
            if (!csv) {
                closeAllDuringNextQuestion();
                w->openFile(path, QStringLiteral("draws.txt"));
                break;
            }
            w->openFile(path, QStringLiteral("draws.csv"));
            // These clicks move the CSV through the wizard up to the date-order step; the order
            // row interrupts the question asked by Command4.
            QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
            QTest::mouseClick(child<QRadioButton>(w, "Option1(6)"), Qt::LeftButton);
            if (scenario == Scenario::ImportOrderQuestion) {
                Prompts::setNextAnswer(Prompts::Answer::Yes);
                closeAllDuringNextQuestion();
                QTest::mouseClick(child<QPushButton>(w, "Command4"), Qt::LeftButton);
                break;
            }
            Prompts::setNextAnswer(Prompts::Answer::Yes); // invert
            QTest::mouseClick(child<QPushButton>(w, "Command4"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(w, "Command6"), Qt::LeftButton);
            // A database called Mine.dat already exists, so naming the import "Mine" and pressing
            // Command2 asks whether to replace it.
            test::writeAll(ProgramFolder::databasePath(QStringLiteral("Mine.dat")), test::syntheticDrawBytes(1));
            child<QLineEdit>(w, "Text1")->setText(QStringLiteral("Mine"));
            Prompts::setNextAnswer(Prompts::Answer::Yes);
            closeAllDuringNextQuestion();
            QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
            break;
        }
        case Scenario::DatabaseWindowDeleteQuestion: {
            test::writeAll(ProgramFolder::databasePath(QStringLiteral("Other.dat")), test::syntheticDrawBytes(2));
            auto *w = registry.show<DataBaseWindow>();
            asking = w;
            // The list is refreshed so that Other.dat, written just above, appears in File1;
            // exactly one exact match is required.
            w->RefreshFileList();
            auto *files = child<QListWidget>(w, "File1");
            const auto found = files->findItems(QStringLiteral("Other.dat"), Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            // The item is both made current and selected, so the delete command finds Other.dat
            // whichever of the two it reads.
            files->setCurrentItem(found.first());
            found.first()->setSelected(true);
            closeAllDuringNextQuestion();
            w->Command4_Click();
            break;
        }
        case Scenario::WheelWindowMessage: {
            // A wheel file beyond its size limit: the window says why.
            auto *w = registry.show<FrmTxt>();
            asking = w;
            QFile ini(m_fx->folder().path(QStringLiteral("wheels/wheels.ini")));
            QVERIFY(ini.open(QIODevice::ReadWrite));
            // The ini is grown to 5 MiB, past the size the wheel window accepts, so loading the
            // wheels shows a message rather than a question with choices.
            QVERIFY(ini.resize(5 * 1024 * 1024));
            ini.close();
            closeAllDuringNextQuestion();
            w->LoadWheels(6);
            break;
        }
        case Scenario::MainWindowSaveAtClose: {
            // A deleted draw whose save is refused (its backup cannot be
            // made): closing the program asks whether to close without
            // saving, and Yes closes it.
            const QString path = ProgramFolder::databasePath(QStringLiteral("UK-National-Lottery.dat"));
            test::writeAll(path, test::syntheticDrawBytes(3));
            const QByteArray before = test::fileBytes(path);
            // A directory at path.bak/blocker makes path.bak a non-empty directory, so the backup
            // cannot be written and the save is refused.
            QVERIFY(QDir().mkpath(path + QStringLiteral(".bak/blocker")));
            // The frame's load step is called directly to open the main window on the database;
            // mainWindow(false) must then return it.
            m_frame->MDIForm_Load();
            asking = m_frame->mainWindow(false);
            QVERIFY(asking);
            // Removing draw 2 leaves an unsaved change, so closing the frame asks whether to close
            // without saving.
            drawModel().remove(2);
            Prompts::setNextAnswer(Prompts::Answer::Yes);
            closeAllDuringNextQuestion();
            // With Yes the frame's close must still be accepted even though all windows were
            // unloaded inside the question.
            QVERIFY(m_frame->close());
            QVERIFY(Prompts::lastShown().text.endsWith(kCloseWithoutSavingQuestion));
            // The file bytes are unchanged: neither the refused save nor the close wrote anything.
            QCOMPARE(test::fileBytes(path), before);
            break;
        }
        case Scenario::MainWindowTypingAtClose: {
            // A new draw typed and not saved: closing the program asks first.
            const QString path = ProgramFolder::databasePath(QStringLiteral("UK-National-Lottery.dat"));
            test::writeAll(path, test::syntheticDrawBytes(3));
            m_frame->MDIForm_Load();
            MainWindow *main = m_frame->mainWindow(false);
            QVERIFY(main);
            asking = main;
            // Pressing cmdAdd and typing a ball leaves a new draw typed but not saved.
            QTest::mouseClick(child<QWidget>(main, "cmdAdd"), Qt::LeftButton);
            child<QLineEdit>(main, "TxtBall01")->setText(QStringLiteral("12"));
            // No is the answer to the typing question, and this row still expects every window to
            // close.
            Prompts::setNextAnswer(Prompts::Answer::No);
            closeAllDuringNextQuestion();
            m_frame->close();
            QVERIFY(Prompts::lastShown().text.endsWith(kTypingAtCloseQuestion));
            break;
        }
        }
        // Each row must have interrupted exactly one question.
        QCOMPARE(m_closings, 1);
        // The close asked for during the question happens once it has gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (closes) {
            // QTRY because deletions can be posted after the flush above; every window the
            // registry knows must be gone too.
            QTRY_VERIFY(asking.isNull());
            QTRY_VERIFY(registry.openWindows().isEmpty());
        }
        // Closing all of the frame's windows during a question never deletes the frame itself.
        QVERIFY(m_frame);
    }

    // When the wizard is closed during its first question, it must not go on to ask anything more
    // once that question returns.
    void aWindowClosedDuringAQuestionAsksNothingMore()
    {
        auto *w = m_frame->registry().show<FrmImportWizard>();
        const QString path = m_fx->folder().path(QStringLiteral("draws.txt"));
        test::writeAll(path, "17/1/2004 45 12 5 34 23 41 7\n");
        // The input "1" is refused as a delimiter, so without the close a retry question would
        // follow.
        Prompts::setNextInput(QStringLiteral("1")); // refused, so a retry question would follow
        closeAllDuringNextQuestion();
        // Taken before StartWizard, because the wizard may be deleted while StartWizard is still
        // running.
        QPointer<FrmImportWizard> gone(w);
        w->setImportFilePath(path);
        // StartWizard returns false: the interrupted wizard does not start.
        QVERIFY(!w->StartWizard());
        QCOMPARE(Prompts::shown().size(), 1); // the delimiter question only
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(gone.isNull());
    }
};

QTEST_MAIN(QuestionsAtCloseTest)
#include "QuestionsAtCloseTest.moc"
