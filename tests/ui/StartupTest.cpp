#include "support/UiFixture.h"

#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "NamedPipe.h"

#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"
#include "shell/SettingsStore.h"
#include "ui/drawdb/DataBaseWindow.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/shell/ProgramStart.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/frmSplash.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

#include <memory>

using namespace nm;

class StartupTest : public QObject {
    Q_OBJECT
private:
    // The frame the splash made, found among the top-level windows.
    static frmMain *theFrame()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<frmMain *>(w))
                return f;
        return nullptr;
    }

    // The splash the program's start shows, found among the top-level windows.
    static frmSplash *shownSplash()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *s = qobject_cast<frmSplash *>(w); s && s->isVisible())
                return s;
        return nullptr;
    }

    static void closeFrame()
    {
        if (frmMain *f = theFrame()) {
            f->close();
            delete f;
        }
    }

    // The splash as the program shows it, and "Enter": true once the splash
    // has gone and the frame is there.
    [[nodiscard]] static bool enterThroughTheSplash(test::UiFixture &fx)
    {
        auto *splash = new frmSplash(Settings(fx.folder().settings()));
        splash->Form_Load();
        QPointer<frmSplash> guard(splash);
        QTest::mouseClick(splash->Command2, Qt::LeftButton);
        return QTest::qWaitFor([&guard] { return guard.isNull(); }) && theFrame();
    }

private Q_SLOTS:
    void freshFolderOpensTheDefaultDatabase()
    {
        test::UiFixture fx;
        auto *splash = new frmSplash(Settings(fx.folder().settings()));
        splash->Form_Load();
        QCOMPARE(splash->lblVersion->text(), QStringLiteral("Version 3.9.0"));
        QVERIFY(splash->isVisible());
        QVERIFY(!theFrame());

        QPointer<frmSplash> guard(splash);
        QTest::mouseClick(splash->Command2, Qt::LeftButton);
        QTRY_VERIFY(guard.isNull());
        QVERIFY(theFrame());
        QCOMPARE(theFrame()->windowTitle(), QStringLiteral("Numerast UK-National-Lottery.dat"));
        const auto shown = Prompts::shown();
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.first().text,
                 QStringLiteral("Database could not be found\nPlease load a database from the database window"));
        frmMain *frame = theFrame();
        // The database window is in front and active, and lists the database just created.
        QTRY_VERIFY(frame->childWindow<DataBaseWindow>(false));
        auto *dbWindow = frame->childWindow<DataBaseWindow>(false);
        QTRY_VERIFY(frame->mdiArea()->activeSubWindow());
        QTRY_COMPARE(frame->mdiArea()->activeSubWindow()->widget(), static_cast<QWidget *>(dbWindow));
        QCOMPARE(frame->mdiArea()->subWindowList(QMdiArea::StackingOrder).last()->widget(),
                 static_cast<QWidget *>(dbWindow));
        auto *files = test::findNamed<QListWidget>(dbWindow, QStringLiteral("File1"));
        QVERIFY(files);
        const auto listed = files->findItems(QStringLiteral("UK-National-Lottery.dat"), Qt::MatchExactly);
        QCOMPARE(listed.size(), 1);
        files->setCurrentItem(listed.first());
        Prompts::clearShown();
        QTest::mouseClick(test::findNamed<ClickLabel>(dbWindow, QStringLiteral("Command4")), Qt::LeftButton);
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("This is the active database, you must change to another "
                                                           "before you can delete UK-National-Lottery.dat"));

        // Its menus are on the frame's menu bar while it is active, and only then.
        const auto menuTitles = [frame] {
            QStringList titles;
            for (QAction *a : frame->menuBar()->actions())
                titles << a->text();
            return titles;
        };
        QVERIFY(menuTitles().contains(QStringLiteral("Files")));
        QVERIFY(menuTitles().contains(QStringLiteral("Web Links")));
        frame->registry().bringToFront(frame->mainWindow(false));
        QTRY_VERIFY(!menuTitles().contains(QStringLiteral("Files")));
        QVERIFY(!menuTitles().contains(QStringLiteral("Web Links")));
        QVERIFY(menuTitles().contains(QStringLiteral("&Tool Windows")));
        frame->registry().bringToFront(dbWindow);
        QTRY_VERIFY(menuTitles().contains(QStringLiteral("Files")));

        const QString db = fx.folder().path(QStringLiteral("DataBases/UK-National-Lottery.dat"));
        QVERIFY(QFile::exists(db));
        QCOMPARE(QFile(db).size(), 0);
        QCOMPARE(readSetting(keys::DataBaseName), QStringLiteral("UK-National-Lottery.dat"));
        QCOMPARE(readSetting(keys::AppPath), fx.folder().root());
        closeFrame();
        QVERIFY(!QFile::exists(db + QStringLiteral(".bak")));
    }

    // "Enter" with a named pipe as the database: a message, and the frame
    // opens without waiting on the pipe.
    void aDatabaseThatIsANamedPipeIsRefusedWithoutWaiting()
    {
        test::UiFixture fx;
        test::NamedPipe pipe(ProgramFolder::databasePath(QStringLiteral("UK-National-Lottery.dat")));
        if (!pipe.made())
            QSKIP("no named pipe can be made here");
        QVERIFY(enterThroughTheSplash(fx));
        QCOMPARE(Prompts::shown().size(), 1);
        QCOMPARE(Prompts::lastShown().text,
                 QStringLiteral("The database %1 could not be opened: it is a named pipe (FIFO), not a regular file.\n"
                                "The database was not changed.")
                     .arg(pipe.path()));
        QVERIFY(!pipe.readerWaited());
        closeFrame();
    }

    // The database a link to a file that is gone: the start says so, naming
    // the link's target, and leaves the link as it is.
    void aDatabaseThatIsADanglingLinkIsNamedSo()
    {
        test::UiFixture fx;
        const QString path = ProgramFolder::databasePath(QStringLiteral("UK-National-Lottery.dat"));
        const QString target = fx.folder().path(QStringLiteral("elsewhere/gone.dat"));
        QVERIFY(QFile::link(target, path));
        QVERIFY(enterThroughTheSplash(fx));
        QCOMPARE(Prompts::lastShown().text,
                 QStringLiteral("The database %1 could not be created: it is a link to %2, a file that does not "
                                "exist.\nThe database was not changed.")
                     .arg(path, QDir::toNativeSeparators(target)));
        QCOMPARE(QFileInfo(path).symLinkTarget(), target);
        QVERIFY(!QFileInfo::exists(target));
        closeFrame();
    }

    // A settings file the program cannot take (longer than a settings file
    // can be, or a named pipe): said once at the start, which goes on the
    // defaults without waiting; the later changes of settings (the program
    // folder, the database name, the frame's place at its close) are kept
    // for the run and never written over the file.
    void aSettingsFileNotReadStartsOnTheDefaultsAndStaysAsItIs_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("longer than a settings file") << false;
        QTest::newRow("a named pipe") << true;
    }

    void aSettingsFileNotReadStartsOnTheDefaultsAndStaysAsItIs()
    {
        QFETCH(bool, pipe);
        test::UiFixture fx;
        const QString path = ProgramFolder::settingsFilePath();
        std::unique_ptr<test::NamedPipe> fifo;
        QByteArray bytes;
        if (pipe) {
            QFile::remove(path);
            fifo = std::make_unique<test::NamedPipe>(path);
            if (!fifo->made())
                QSKIP("no named pipe can be made here");
        } else {
            // Read, it would skip the splash and name another database.
            bytes = "[Quorvale\\390]\nSplashScreen=1\n[Quorvale\\Data]\nDataBaseName=Other.dat\nFiller=";
            bytes += QByteArray(SettingsStore::kMaxFileBytes - bytes.size(), 'x') + '\n';
            QCOMPARE(bytes.size(), SettingsStore::kMaxFileBytes + 1);
            test::writeAll(path, bytes);
            // Open to others as an older version left it: not read, it keeps its rights.
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        SettingsStore store(path); // as the program makes it at its start
        startProgram(store);
        frmSplash *splash = shownSplash();
        QVERIFY(splash); // the default: the splash shows
        QTest::mouseClick(splash->Command2, Qt::LeftButton);
        QVERIFY(theFrame());
        QCOMPARE(theFrame()->windowTitle(), QStringLiteral("Numerast UK-National-Lottery.dat"));
        closeFrame();

        QStringList aboutSettings;
        for (const Prompts::Shown &shown : Prompts::shown())
            if (shown.text.contains(QStringLiteral("settings")))
                aboutSettings << shown.text;
        QCOMPARE(aboutSettings.size(), 1);
        QVERIFY2(aboutSettings.first().startsWith(QStringLiteral("The settings file %1 ")
                                                      .arg(QDir::toNativeSeparators(path))),
                 qPrintable(aboutSettings.first()));
        QVERIFY(aboutSettings.first().endsWith(QStringLiteral("so the file stays as it is.")));
        QCOMPARE(Prompts::shown().first().text, aboutSettings.first());
        if (pipe) {
            QVERIFY(!fifo->readerWaited());
            QVERIFY(!QFileInfo(path).isFile());
        } else {
            QCOMPARE(aboutSettings.first(),
                     QStringLiteral("The settings file %1 is 262145 bytes long; a settings file may be at most 262144 "
                                    "bytes (256 KB), so it was not read. Numerast starts on its default settings; "
                                    "changes of settings are kept until it closes and are not saved, so the file "
                                    "stays as it is.")
                         .arg(QDir::toNativeSeparators(path)));
            QCOMPARE(test::fileBytes(path), bytes);
            QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                         | QFileDevice::ReadOther);
        }
        QCOMPARE(readSetting(keys::AppPath), fx.folder().root()); // kept for the run
    }

    // A program folder that is a link (NUMERAST_HOME naming one), or whose
    // DataBases is: the start makes the shipped files and writes the
    // settings there without a word, and so does the close.
    void aLinkedFolderStartsAndClosesWithoutAWord_data()
    {
        QTest::addColumn<test::Linked>("linked");
        QTest::newRow("DataBases a link") << test::Linked::DataBases;
        QTest::newRow("the program folder a link") << test::Linked::ProgramFolder;
    }

    void aLinkedFolderStartsAndClosesWithoutAWord()
    {
        QFETCH(test::Linked, linked);
        test::UiFixture fx(linked);
        const QString database = ProgramFolder::databasePath(QStringLiteral("UK-National-Lottery.dat"));
        QVERIFY(test::writeDrawFile(database, test::syntheticDraws(3)));
        const QString settings = ProgramFolder::settingsFilePath();
        QFile::remove(settings);
        SettingsStore store(settings); // as the program makes it at its start
        startProgram(store);
        frmSplash *splash = shownSplash();
        QVERIFY(splash);
        QTest::mouseClick(splash->Command2, Qt::LeftButton);
        QVERIFY(theFrame());
        QCOMPARE(theFrame()->windowTitle(), QStringLiteral("Numerast UK-National-Lottery.dat"));
        QVERIFY(test::fileBytes(settings).contains("AppPath=" + QFile::encodeName(fx.folder().root())));
        closeFrame();
        QVERIFY(test::fileBytes(settings).contains("MainLeft="));
        QCOMPARE(test::fileBytes(database), test::syntheticDrawBytes(3));
        const auto shown = Prompts::shown();
        for (const Prompts::Shown &said : shown)
            qWarning("said: %s", qPrintable(said.text));
        QVERIFY(shown.isEmpty());
        QVERIFY(QFileInfo(linked == test::Linked::DataBases ? fx.folder().path(QStringLiteral("DataBases"))
                                                            : fx.folder().root())
                    .isSymLink());
    }

    void splashSwitchedOffGoesStraightToTheFrame()
    {
        test::UiFixture fx;
        auto *splash = new frmSplash(Settings(fx.folder().settings()));
        splash->Form_Load();
        splash->Check2->setChecked(true);
        splash->Command2_Click();
        QCOMPARE(readSetting(keys::SplashScreen), QStringLiteral("1"));
        closeFrame();

        fx.folder().restartSettings();
        QPointer<frmSplash> next(new frmSplash(Settings(fx.folder().settings())));
        next->Form_Load();
        QVERIFY(theFrame());
        QTRY_VERIFY(next.isNull() || !next->isVisible());
        closeFrame();
    }

    void geometryIsStoredInTwipsUnlessMinimised()
    {
        test::UiFixture fx;
        auto *frame = new frmMain;
        frame->show();
        frame->MDIForm_Load();
        frame->resize(twipsToPixels(frame, 9000), twipsToPixels(frame, 6000));
        frame->close();
        QCOMPARE(readSetting(keys::MainWidth), QString::number(pixelsToTwips(frame, frame->width())));
        delete frame;

        writeSetting(keys::MainWidth, QStringLiteral("4321"));
        frame = new frmMain;
        frame->show();
        frame->MDIForm_Load();
        frame->showMinimized();
        frame->setWindowState(Qt::WindowMinimized);
        frame->close();
        QCOMPARE(readSetting(keys::MainWidth), QStringLiteral("4321"));
        delete frame;
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
