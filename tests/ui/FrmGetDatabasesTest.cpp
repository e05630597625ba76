/*
 * Qt Test cases for the window that lists database files held on an FTP server and asks for a
 * chosen one to be downloaded. Each test gets a fresh UiFixture and FtpTestServer, puts files in
 * the server's folder, and makes the server the database-list server. It then opens the window
 * through Form_Load, waits for listingEnded, and checks the list rows, the prompts recorded by
 * Prompts, and the downloadRequested signals. Cleanup destroys the window before the server, and
 * both before the fixture.
 */
#include "support/UiFixture.h"

#include "FtpTestServer.h"

#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"
#include "ui/import/FrmGetDatabases.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

using namespace nm;

namespace {

// Collects every row's text in row order; an empty list gives an empty QStringList, while a list
// holding one empty row gives a list of one empty string.
QStringList items(QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Texts of all prompts recorded so far, in the order they were shown, so a test can compare the
// whole sequence of messages at once.
QStringList shownTexts()
{
    QStringList out;
    for (const auto &s : Prompts::shown())
        out << s.text;
    return out;
}

} // namespace

class FrmGetDatabasesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::UiFixture> m_fx;
    // Null when init skipped the test because the server cannot run here; resetting a null pointer
    // in cleanup does nothing.
    std::unique_ptr<test::FtpTestServer> m_server;
    // Reset first in cleanup, so the window and its listing worker end before the server they talk
    // to goes away.
    std::unique_ptr<FrmGetDatabases> m_window;

    // The server configured as the database-list server, started.
    bool startServer()
    {
        // An empty string means the server started; any other text is the reason it did not, and
        // is printed before the caller's QVERIFY fails.
        const QString error = m_server->start();
        if (!error.isEmpty()) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        // The settings are written only after a successful start.
        m_server->configure(FtpServerChoice::DatabaseListServer);
        return true;
    }

    // Opens the window and waits until the listing has ended. The wait is a
    // watchdog, not a measure: a listing of 60,000 names from the test's
    // server takes a few seconds on a quiet machine and far longer on one
    // busy with other builds.
    FrmGetDatabases *openAndList()
    {
        m_window = std::make_unique<FrmGetDatabases>();
        // The spy exists before Form_Load, so an end signalled during Form_Load itself is still
        // caught; the isEmpty check below then skips the wait.
        QSignalSpy ended(m_window.get(), &FrmGetDatabases::listingEnded);
        m_window->Form_Load();
        // 180000 ms is three minutes; on timeout only a warning is printed, and the test's own
        // checks then fail on the partial list.
        if (ended.isEmpty() && !ended.wait(180000))
            qWarning("the listing did not end");
        return m_window.get();
    }

    // Widgets are looked up by object name, so renaming them in the window breaks these lookups.
    QListWidget *list() { return test::findNamed<QListWidget>(m_window.get(), QStringLiteral("TheDataBaseList")); }
    ClickLabel *downloadButton() { return test::findNamed<ClickLabel>(m_window.get(), QStringLiteral("lblbuttons(0)")); }

private Q_SLOTS:
    void init()
    {
        m_fx = std::make_unique<test::UiFixture>();
        // QSKIP returns from init, so m_server stays null and no test body runs.
        if (const QString why = test::FtpTestServer::unavailableReason(); !why.isEmpty())
            QSKIP(qPrintable(why));
        m_server = std::make_unique<test::FtpTestServer>();
    }

    void cleanup()
    {
        m_window.reset();
        m_server.reset();
        m_fx.reset();
    }

    void listsTheServersDatabaseFilesInOrder()
    {
        // Files are put in the order c, a, b, and readme.txt is not a .dat file; the listing is
        // expected sorted and holding only the three .dat names.
        for (const char *name : {"c.dat", "a.dat", "b.dat", "readme.txt"})
            m_server->putFileOfSize(QString::fromLatin1(name), 90);
        QVERIFY(startServer());
        FrmGetDatabases *w = openAndList();
        QCOMPARE(items(list()), (QStringList{"a.dat", "b.dat", "c.dat"}));
        // Exactly one prompt, the connection message, and no error messages.
        QCOMPARE(shownTexts(), QStringList{"You are connected on the server"});
        QVERIFY(downloadButton()->isEnabled());
        QCOMPARE(w->windowTitle(), QStringLiteral("Download new database files"));
        // Each name is passed as the failure message, so a missing widget is named in the test
        // output.
        for (const char *name : {"lblbuttonsy(0)", "lblbuttonsy(5)", "Label3", "Labe5(0)", "Picture1", "Shape3"})
            QVERIFY2(test::findNamed(w, QString::fromLatin1(name)), name);
        QCOMPARE(test::findNamed<QLabel>(w, QStringLiteral("lblbuttonsy(0)"))->text(),
                 QStringLiteral("To the right is a list of database files on our server"));
    }

    // Empty files named "Lottery-00000.dat" and up in the server folder;
    // wide names make a listing of the same count larger.
    bool putManyFiles(int count, int width = 0)
    {
        // With width 0 the filler is empty: i = 7 gives "Lottery-00007.dat". With width 200 each
        // name is 8 + 5 + 200 + 4 = 217 characters long.
        const QString filler(width, u'x');
        for (int i = 0; i < count; ++i) {
            QFile f(QDir(m_server->filesDir()).filePath(
                QStringLiteral("Lottery-%1%2.dat").arg(i, 5, 10, QLatin1Char('0')).arg(filler)));
            // Opening for writing creates the file empty; the QFile closes at the end of each loop
            // pass, so no handles pile up over 60,000 files.
            if (!f.open(QIODevice::WriteOnly))
                return false;
        }
        return true;
    }

    void sixtyThousandNamesAreAllShown()
    {
        QVERIFY(putManyFiles(60000));
        QVERIFY(startServer());
        openAndList();
        // All 60,000 names arrive, and the first and last rows show the zero-padded order is kept.
        QCOMPARE(list()->count(), 60000);
        QCOMPARE(list()->item(0)->text(), QStringLiteral("Lottery-00000.dat"));
        QCOMPARE(list()->item(59999)->text(), QStringLiteral("Lottery-59999.dat"));
        QVERIFY(downloadButton()->isEnabled());
    }

    void closingWhileItListsStopsTheListing()
    {
        QVERIFY(putManyFiles(60000));
        QVERIFY(startServer());
        m_window = std::make_unique<FrmGetDatabases>();
        QSignalSpy ended(m_window.get(), &FrmGetDatabases::listingEnded);
        m_window->Form_Load();
        // Connected; the listing runs now.
        QTRY_VERIFY_WITH_TIMEOUT(Prompts::shown().size() == 1, 20000);
        m_window->close();
        // After 300 ms the listing has neither ended nor delivered every name, so closing stopped
        // it partway.
        QTest::qWait(300);
        QVERIFY(ended.isEmpty());
        QVERIFY(list()->count() < 60000);
        m_window.reset(); // waits for the worker, which has stopped
    }

    void aListingOverTheSizeLimitNamesItsCause()
    {
        // About 10 MB of listing: more than a folder of database files holds.
        QVERIFY(putManyFiles(40000, 200));
        QVERIFY(startServer());
        openAndList();
        const QString question = Prompts::lastShown().text;
        // The message keeps its error prefix and ends with the cause; the whole text is printed
        // when either check fails.
        QVERIFY2(question.startsWith(QStringLiteral("FtpFindFirstFile Err: ")), qPrintable(question));
        QVERIFY2(question.endsWith(QStringLiteral("\nCause: the server's list of the folder /Files is larger than 8 MB, "
                                                  "more than a folder of database files holds; it was not read")),
                 qPrintable(question));
    }

    void anEmptyFolderSaysSo()
    {
        m_server->putFileOfSize(QStringLiteral("notes.txt"), 10);
        QVERIFY(startServer());
        openAndList();
        // A folder with no .dat files leaves one empty row, not zero rows;
        // theEmptyEntryIsNoSelection below depends on that row.
        QCOMPARE(items(list()), QStringList{QString()});
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("This directory is empty!"));
    }

    void aFailedConnectionIsReportedOnceAndListsNothing()
    {
        // A port where nothing listens: the server is configured but down.
        QVERIFY(startServer());
        // Stopped after configuring, so the settings point at a port where nothing listens.
        m_server->stop();
        openAndList();
        const QStringList texts = shownTexts();
        // The failure is shown once, the list stays empty and the download button stays enabled.
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith(QStringLiteral("InternetConnect Err: ")), qPrintable(texts.first()));
        QVERIFY(texts.first().contains(QStringLiteral("\nClose Connection and Session?\nThis error is due to Numerast not "
                                                      "finding the database server")));
        QCOMPARE(list()->count(), 0);
        QVERIFY(downloadButton()->isEnabled());
    }

    void aRefusedLoginShowsTheServersReplyAndNeverThePassword()
    {
        QVERIFY(startServer());
        // Written after startServer, so the configured password is replaced by a wrong one.
        writeSetting(keys::DatabaseListServerPassword, QStringLiteral("wrongpassword"));
        openAndList();
        const QStringList texts = shownTexts();
        // Two messages: the server's 530 reply first, then the connection error; neither may
        // contain the password typed.
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts[0].startsWith(QStringLiteral("InternetConnect Extd Err: 530 ")), qPrintable(texts[0]));
        QVERIFY(texts[1].startsWith(QStringLiteral("InternetConnect Err: ")));
        for (const QString &t : texts)
            QVERIFY(!t.contains(QStringLiteral("wrongpassword")));
    }

    void noServerConfiguredSaysSo()
    {
        // startServer is never called, so no host is set and the window says which setting is
        // empty.
        openAndList();
        QCOMPARE(shownTexts(), QStringList{"No server is configured for the list of database files (the setting "
                                           "DatabaseListServerHost is empty)."});
        QCOMPARE(list()->count(), 0);
    }

    void downloadNeedsASelectionAndMakesAnEmptyLocalFile()
    {
        for (const char *name : {"a.dat", "b.dat"})
            m_server->putFileOfSize(QString::fromLatin1(name), 90);
        QVERIFY(startServer());
        FrmGetDatabases *w = openAndList();
        QSignalSpy requested(w, &FrmGetDatabases::downloadRequested);
        // Cleared so lastShown below comes from the click and not from the connection message.
        Prompts::clearShown();
        QTest::mouseClick(downloadButton(), Qt::LeftButton);
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("Please select a file to download"));

        // A file already here is left as it is; a new one is made empty.
        const QString b = ProgramFolder::databasePath(QStringLiteral("b.dat"));
        {
            QFile f(b);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kept");
        }
        // Row 0 is a.dat and row 1 is b.dat, because the listing is sorted.
        list()->setCurrentRow(0);
        QTest::mouseClick(downloadButton(), Qt::LeftButton);
        list()->setCurrentRow(1);
        QTest::mouseClick(downloadButton(), Qt::LeftButton);
        QCOMPARE(requested.size(), 2);
        QCOMPARE(requested[0].first().toString(), QStringLiteral("a.dat"));
        QCOMPARE(requested[1].first().toString(), QStringLiteral("b.dat"));
        // a.dat did not exist and is created with size 0; b.dat already held "kept" and is left as
        // it was.
        QCOMPARE(QFileInfo(ProgramFolder::databasePath(QStringLiteral("a.dat"))).size(), 0);
        QFile f(b);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("kept"));
    }

    void theEmptyEntryIsNoSelection()
    {
        // No files are put on the server, so the list holds only the empty entry.
        QVERIFY(startServer());
        FrmGetDatabases *w = openAndList();
        QSignalSpy requested(w, &FrmGetDatabases::downloadRequested);
        list()->setCurrentRow(0);
        // Selecting the empty row counts as no selection: the same prompt appears and no download
        // is requested.
        QTest::mouseClick(downloadButton(), Qt::LeftButton);
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("Please select a file to download"));
        QCOMPARE(requested.size(), 0);
    }
};

// QTEST_MAIN builds the application object and runs every private slot as a test, with init and
// cleanup around each one.
QTEST_MAIN(FrmGetDatabasesTest)
#include "FrmGetDatabasesTest.moc"
