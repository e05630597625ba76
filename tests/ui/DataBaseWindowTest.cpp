/*
 * Exercises the database window of the program's frame through its buttons, menus and lists:
 * loading, reloading and deleting database files, and keeping the list of web links. Each test
 * gets a fresh UiFixture in init, then openOnA writes A.dat and B.dat into its DataBases folder,
 * starts a frmMain on A.dat and shows the DataBaseWindow through the frame's registry. Prompts
 * replaces the message boxes: a test queues answers with setNextAnswer before the click that asks,
 * then reads back what was shown with shownTexts or lastShown. The shell-open handler set in init
 * records each target in m_opened and returns an empty string, so nothing reports an error.
 * cleanup closes and deletes the frame before the fixture is dropped.
 */
#include "support/MainWindowProbe.h"
#include "support/UiFixture.h"

#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "platform/ShellOpen.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"
#include "shell/SettingsStore.h"
#include "ui/drawdb/DataBaseWindow.h"
#include "ui/drawdb/FrmNewDB.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/import/FrmGetDatabases.h"
#include "ui/import/FrmImportWizard.h"
#include "ui/shell/frmMain.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QtTest>

using namespace nm;

namespace {

// A window that will not close, as a window busy with a scan does.
class BusyWindow final : public QWidget {
public:
    // This title is the name the refusal message quotes when the load cannot close this window.
    BusyWindow() { setWindowTitle(QStringLiteral("Busy")); }

protected:
    // Ignoring every close request keeps the window open, so the frame's attempt to close its
    // child windows before a Load fails.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

// The text of each prompt Prompts has recorded, in the order shown, so a test can compare the
// whole sequence in one check.
QStringList shownTexts()
{
    QStringList out;
    for (const auto &s : Prompts::shown())
        out << s.text;
    return out;
}

// Lists the combo box's entries in order without its edit text. pickAndRemove relies on this to
// tell the stored links from the default shown as the current text.
QStringList comboItems(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

// Each test starts its own frame through openOnA. The fields hold that frame and what the shell
// was asked to open.
class DataBaseWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::UiFixture> m_fx;
    // Guarded, so cleanup skips a frame that was never created (a test that does not call openOnA)
    // or that is already destroyed.
    QPointer<frmMain> m_frame;
    // Each target passed to the shell-open handler since init, in call order; empty means nothing
    // was opened.
    QStringList m_opened;

    // A frame on A.dat (3 draws, or those given) with B.dat (5 draws) beside
    // it, and the database window shown.
    DataBaseWindow *openOnA(const QVector<DrawRecord> &a = test::syntheticDraws(3))
    {
        // Both files are written before the frame starts, so its database list and the model
        // opened on load both see them. A.dat gets the given draws, 3 by default; B.dat always
        // gets 5.
        test::writeDrawFile(m_fx->folder().path(QStringLiteral("DataBases/A.dat")), a);
        test::writeDrawFile(m_fx->folder().path(QStringLiteral("DataBases/B.dat")), test::syntheticDraws(5));
        // The frame opens the database this setting names, so after the load drawModel holds A's
        // draws (count 3 by default).
        writeSetting(keys::DataBaseName, QStringLiteral("A.dat"));
        m_frame = new frmMain;
        m_frame->show();
        m_frame->MDIForm_Load();
        DataBaseWindow *w = m_frame->registry().show<DataBaseWindow>();
        // The frame activates it, which fills its caption.
        if (!QTest::qWaitFor([w] { return w->windowTitle() == QStringLiteral("Current database = A.dat"); }))
            qWarning("the database window was not activated");
        // Prompts raised while the frame starts are discarded, so each test's shownTexts begins
        // empty.
        Prompts::clearShown();
        return w;
    }

    // Makes the named file the list's current item. A failing QVERIFY here returns only from this
    // helper: the test is marked failed, but the caller goes on.
    static void select(DataBaseWindow *w, const QString &name)
    {
        const auto items = w->File1->findItems(name, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        w->File1->setCurrentItem(items.first());
    }

private Q_SLOTS:
    void init()
    {
        // Each test gets a new fixture, so files and settings written by one test are gone before
        // the next.
        m_fx = std::make_unique<test::UiFixture>();
        m_opened.clear();
        // Opens are recorded rather than performed. The empty return string means success to the
        // code under test.
        setShellOpenHandler([this](const QString &target) {
            m_opened << target;
            return QString();
        });
    }

    void cleanup()
    {
        // The QPointer is null when openOnA was never called or the frame is already gone.
        if (m_frame) {
            m_frame->close();
            delete m_frame;
        }
        m_fx.reset();
    }

    void loadSwitchesTheMainWindowToTheNewDatabase()
    {
        QPointer<DataBaseWindow> w = openOnA();
        QCOMPARE(w->windowTitle(), QStringLiteral("Current database = A.dat"));
        QCOMPARE(w->parentWidget()->windowTitle(), QStringLiteral("Current database = A.dat"));
        // The database window's sub-window is expected at the frame's top-left corner.
        QCOMPARE(w->parentWidget()->pos(), QPoint(0, 0));
        QCOMPARE(drawModel().count(), 3);
        select(w, QStringLiteral("B.dat"));
        // Yes answers the DataBase Change question that Command15 asks before switching.
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        QTest::mouseClick(w->Command15, Qt::LeftButton);

        QCOMPARE(Prompts::lastShown().title, QStringLiteral("DataBase Change"));
        QCOMPARE(Prompts::lastShown().text,
                 QStringLiteral("This will change Numerast's database file to B.dat, are you sure!."));
        QCOMPARE(readSetting(keys::DataBaseName), QStringLiteral("B.dat"));
        QCOMPARE(m_frame->windowTitle(), QStringLiteral("Numerast B.dat"));
        QVERIFY(drawModel().path().endsWith(QStringLiteral("/B.dat")));
        QCOMPARE(drawModel().count(), 5);
        QVERIFY(m_frame->mainWindow(false));
        // The database window closes itself after the switch, but not within the click, so the
        // check waits.
        QTRY_VERIFY(w.isNull());
        QCOMPARE(readSetting(keys::columnCaption(QStringLiteral("B.dat"), 7)), QStringLiteral("BB"));
    }

    // The window bar follows the windows whatever order the old main
    // window's close and the new one's activation come in.
    void windowBarFollowsALoad()
    {
        QPointer<DataBaseWindow> w = openOnA();
        // Waits until the database window's bar button shows the same colour it gets back when the
        // window returns at the end.
        QTRY_COMPARE(m_frame->Label4->backColour(), colourFromBgr(0xE0E0E0));
        select(w, QStringLiteral("B.dat"));
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        QTest::mouseClick(w->Command15, Qt::LeftButton);
        QTRY_VERIFY(w.isNull());
        // Every event in hand delivered, closes and activations alike.
        QTest::qWait(50);
        // Deferred deletes are delivered first, so closed windows are destroyed before the
        // remaining posted events run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents();
        QPointer<MainWindow> main = m_frame->mainWindow(false);
        QVERIFY(main && main->isVisible());
        QCOMPARE(m_frame->Command17->backColour(), colourFromBgr(0xE0E0E0));
        QVERIFY(m_frame->Command17->isEnabled());
        // The database window's button keeps working after its window closed.
        QCOMPARE(m_frame->Label4->backColour(), colourFromBgr(0x808080));
        QVERIFY(m_frame->Label4->isEnabled());

        // Closing the main window greys and disables its button.
        QPointer<QWidget> sub = main->parentWidget();
        // Closing the sub-window, not the MainWindow inside it, is the path a user's close takes.
        sub->close();
        QTRY_VERIFY(sub.isNull());
        QCOMPARE(m_frame->Command17->backColour(), colourFromBgr(0xC0C0C0));
        QVERIFY(!m_frame->Command17->isEnabled());

        // The database window's button brings its window back.
        m_frame->Label4->click();
        QVERIFY(m_frame->childWindow<DataBaseWindow>(false));
        QTRY_COMPARE(m_frame->Label4->backColour(), colourFromBgr(0xE0E0E0));
    }

    void answeringNoToTheChangeChangesNothing()
    {
        QPointer<DataBaseWindow> w = openOnA();
        select(w, QStringLiteral("B.dat"));
        Prompts::setNextAnswer(Prompts::Answer::No);
        // The click handler is called directly, with No queued for its question.
        w->Command15_Click();
        QCOMPARE(readSetting(keys::DataBaseName), QStringLiteral("A.dat"));
        QCOMPARE(m_frame->windowTitle(), QStringLiteral("Numerast A.dat"));
        QVERIFY(!w.isNull());
        // The database in use is still open, its draws there for every window.
        QVERIFY(drawModel().isOpen());
        QVERIFY(drawModel().path().endsWith(QStringLiteral("/A.dat")));
        QCOMPARE(drawModel().count(), 3);
        // Closing the database window brings the main window back on A.
        w->parentWidget()->close();
        QTRY_VERIFY(m_frame->mainWindow(false) && drawModel().isOpen());
        QVERIFY(drawModel().path().endsWith(QStringLiteral("/A.dat")));
        QCOMPARE(drawModel().count(), 3);
    }

    void aWindowThatRefusesToCloseStopsTheLoad()
    {
        QPointer<DataBaseWindow> w = openOnA();
        // The frame owns the busy window once it is added. It stays open through the load and is
        // removed by hand at the end.
        auto *busy = new BusyWindow;
        m_frame->addChildWindow(busy);
        m_frame->showChild(busy);
        select(w, QStringLiteral("B.dat"));
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        // The frame cannot close the busy window, so the switch stops: the setting and the model
        // stay on A.dat, and the main window is kept.
        w->Command15_Click();
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("The window \"Busy\" could not be closed, so the database was "
                                                          "not changed. Finish or stop what it is doing and try again.")});
        QCOMPARE(readSetting(keys::DataBaseName), QStringLiteral("A.dat"));
        QVERIFY(drawModel().path().endsWith(QStringLiteral("/A.dat")));
        QVERIFY(m_frame->mainWindow(false));
        // Takes the widget that holds the busy window out of the frame and deletes it. The window
        // ignores every close, so closing the frame cannot remove it.
        busy->parentWidget()->setParent(nullptr);
        delete busy->parentWidget();
    }

    // A Delete pending in the main window that cannot be written (another
    // program damaged the file since it was read), the close answered No:
    // the Load says why the main window stayed open, not that it is busy.
    void aLoadAfterARefusedSaveGivesTheRealReason()
    {
        QPointer<DataBaseWindow> w = openOnA();
        QPointer<MainWindow> main = m_frame->mainWindow(false);
        QVERIFY(main);
        QTableView *list = test::ui(*main).ListView1;
        // Selects the second row (index 1), then clicks Command18, which leaves a deletion pending
        // in the model.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
        QTest::mouseClick(test::findNamed<ClickLabel>(main.data(), QStringLiteral("Command18")), Qt::LeftButton);
        QVERIFY(drawModel().isChanged());
        const QString path = m_fx->folder().path(QStringLiteral("DataBases/A.dat"));
        // Appends three bytes to the file on disk after the model read it, so writing the pending
        // deletion fails.
        test::writeAll(path, test::fileBytes(path) + QByteArray("\x02\x00\x30", 3));
        select(w, QStringLiteral("B.dat"));
        Prompts::clearShown();
        Prompts::setNextAnswer(Prompts::Answer::No); // the close without saving
        w->Command15_Click();
        const QStringList said = shownTexts();
        // Two prompts are expected: the close-without-saving question, answered No, then the
        // reason the load stopped.
        QCOMPARE(said.size(), 2);
        QVERIFY(said[0].endsWith(kCloseWithoutSavingQuestion));
        QCOMPARE(said[1], QStringLiteral("The window \"Numerast A.dat\" was kept open, so the database was not "
                                         "changed: the draws changed in it could not be saved, and they were kept. "
                                         "Save them once the database can be written, or close the window and answer "
                                         "Yes to let them go, then try again."));
        QCOMPARE(readSetting(keys::DataBaseName), QStringLiteral("A.dat"));
        QVERIFY(main);
        // The deletion is still held in memory: 3 draws less the one deleted leaves 2.
        QCOMPARE(drawModel().count(), 2);
    }

    // A database damaged before the Load reads it says what could not be read.
    void aLoadOfADamagedDatabaseSaysWhatWasNotRead()
    {
        QPointer<DataBaseWindow> w = openOnA();
        const QString path = m_fx->folder().path(QStringLiteral("DataBases/B.dat"));
        // The three appended bytes make no whole record. The expected message says the 5 records
        // before them are still read, and the count check confirms it.
        test::writeAll(path, test::fileBytes(path) + QByteArray("\x02\x00\x30", 3));
        select(w, QStringLiteral("B.dat"));
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        w->Command15_Click();
        QCOMPARE(shownTexts(),
                 (QStringList{QStringLiteral("This will change Numerast's database file to B.dat, are you sure!."),
                              QStringLiteral("The database B.dat is damaged: its last 3 bytes are no whole draw "
                                             "record, so they were not read; the 5 draws before them were. The file "
                                             "as it is will be kept whole as B.dat.damaged when the database is next "
                                             "written.")}));
        QCOMPARE(drawModel().count(), 5);
    }

    void reloadingTheActiveDatabaseAsksFirst()
    {
        QPointer<DataBaseWindow> w = openOnA();
        select(w, QStringLiteral("A.dat"));
        // No answer is queued for the reload question. The model stays open, and the main window
        // is then expected to go.
        w->Command15_Click();
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("This is the active database, it is already loaded, do you "
                                                          "want Numerast to re-load it?")});
        QVERIFY(drawModel().isOpen());

        QTRY_VERIFY(m_frame->mainWindow(false) == nullptr);
        // The database window is shown again through the registry for a second attempt.
        w = m_frame->registry().show<DataBaseWindow>();
        select(w, QStringLiteral("A.dat"));
        Prompts::clearShown();
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        // Two answers are queued, one for the reload question and one for the prompt after it,
        // matching the two prompts counted next.
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        w->Command15_Click();
        QCOMPARE(Prompts::shown().size(), 2);
        QVERIFY(drawModel().path().endsWith(QStringLiteral("/A.dat")));
        QCOMPARE(drawModel().count(), 3);
    }

    // A Load of the database in use writes the changes held first, onto
    // the file as another copy of the program left it: a Delete pending in
    // the main window (written as that window closes for the Load), or one
    // still held once that window has gone (written by the Load itself). The
    // other copy had changed the draw deleted: its draw stays, and the user
    // is told which draw and why it is still there.
    void aLoadOfTheDatabaseInUseNamesADeleteItDidNotWrite_data()
    {
        // true puts the deletion in the main window; false closes that window first, so the
        // deletion is held only in drawModel.
        QTest::addColumn<bool>("mainWindow"); // the Delete pending in the main window
        QTest::addColumn<QStringList>("said");
        const QString conflict = QStringLiteral(
            "The draw 08/01/05 (08 09 10 11 12 13, bonus 14) was changed by another program (another copy of "
            "Numerast, perhaps) to 08/01/05 (07 09 10 11 12 13, bonus 14); it was not deleted here.");
        const QString reload =
            QStringLiteral("This is the active database, it is already loaded, do you want Numerast to re-load it?");
        const QString change = QStringLiteral("This will change Numerast's database file to A.dat, are you sure!.");
        // The order of the prompts tells the two rows apart. With the main window open, the
        // conflict is reported as that window closes, before the reload question. Without it, the
        // Load writes the deletion itself, after that question.
        QTest::newRow("in the main window") << true << QStringList{conflict, reload, change};
        QTest::newRow("held with no main window") << false << QStringList{reload, conflict, change};
    }
    void aLoadOfTheDatabaseInUseNamesADeleteItDidNotWrite()
    {
        QFETCH(bool, mainWindow);
        QFETCH(QStringList, said);
        const QVector<DrawRecord> draws{
            test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Sa"), QStringLiteral("01/01/05")),
            test::makeDraw({8, 9, 10, 11, 12, 13}, 14, QStringLiteral("Sa"), QStringLiteral("08/01/05")),
            test::makeDraw({15, 16, 17, 18, 19, 20}, 21, QStringLiteral("Sa"), QStringLiteral("15/01/05"))};
        QPointer<DataBaseWindow> w = openOnA(draws);
        QPointer<MainWindow> main = m_frame->mainWindow(false);
        QVERIFY(main);
        if (mainWindow) {
            QTableView *list = test::ui(*main).ListView1;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
            QTest::mouseClick(test::findNamed<ClickLabel>(main.data(), QStringLiteral("Command18")), Qt::LeftButton);
        } else {
            // registry().close returns true once the main window accepts the close; the pointer
            // then clears when it is destroyed.
            QVERIFY(m_frame->registry().close(main));
            QTRY_VERIFY(main.isNull());
            // remove counts from 1 here: position 2 is draws[1], the 08/01/05 draw, the same row
            // as index 1 in the list. An empty string means the removal succeeded.
            QCOMPARE(drawModel().remove(2), QString());
        }
        QVERIFY(drawModel().isChanged());
        QCOMPARE(drawModel().count(), 2);
        const QString path = m_fx->folder().path(QStringLiteral("DataBases/A.dat"));
        QVector<DrawRecord> theirs = draws;
        // The other copy changes this draw's B1 from 08 to 07, which the conflict message shows as
        // 08 09 … becoming 07 09 ….
        theirs[1].B1 = QStringLiteral("07");
        {
            // A second model on the same file acts as another copy of the program. It saves the
            // edit to draw 2 and is destroyed at the end of this block, before the load.
            DrawModel otherCopy;
            QCOMPARE(otherCopy.open(path), QString());
            QCOMPARE(otherCopy.replace(2, theirs[1]), QString());
            QCOMPARE(otherCopy.save(), QString());
        }
        select(w, QStringLiteral("A.dat"));
        Prompts::clearShown();
        // One Yes is queued for each expected prompt, three in either row.
        for (qsizetype box = 0; box < said.size(); ++box) // each box in turn: the questions answered Yes
            Prompts::setNextAnswer(Prompts::Answer::Yes);
        QTest::mouseClick(w->Command15, Qt::LeftButton);
        QCOMPARE(shownTexts(), said);
        // The file on disk still holds the other copy's records exactly: the deletion was not
        // written over their edit.
        QCOMPARE(DrawFile::parse(test::fileBytes(path)).records, theirs);
        QTRY_VERIFY(w.isNull());
        QVERIFY(m_frame->mainWindow(false));
        QCOMPARE(drawModel().path(), path);
        // All 3 draws are back, including the one that was deleted, with no change pending; draw 2
        // is the other copy's version.
        QCOMPARE(drawModel().count(), 3);
        QVERIFY(!drawModel().isChanged());
        QCOMPARE(drawModel().draw(2), theirs[1]);
    }

    void loadWithoutSelectionSaysSo()
    {
        DataBaseWindow *w = openOnA();
        // With nothing selected, the click only warns and leaves the setting on A.dat.
        w->File1->clearSelection();
        w->Command15_Click();
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("Please select a database from the database list.")});
        QCOMPARE(readSetting(keys::DataBaseName), QStringLiteral("A.dat"));
    }

    void deletingTheActiveDatabaseIsRefused()
    {
        DataBaseWindow *w = openOnA();
        select(w, QStringLiteral("A.dat"));
        w->Command4_Click();
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("This is the active database, you must change to another "
                                                          "before you can delete A.dat")});
        QVERIFY(QFile::exists(m_fx->folder().path(QStringLiteral("DataBases/A.dat"))));
    }

    void deletingAnotherDatabaseAsksAndRemovesIt_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void deletingAnotherDatabaseAsksAndRemovesIt()
    {
        QFETCH(bool, yes);
        DataBaseWindow *w = openOnA();
        // This caption for B.dat must outlive the deletion: the check after the answer expects X1
        // whether the file was deleted or not.
        writeSetting(keys::columnCaption(QStringLiteral("B.dat"), 1), QStringLiteral("X1"));
        select(w, QStringLiteral("B.dat"));
        Prompts::setNextAnswer(yes ? Prompts::Answer::Yes : Prompts::Answer::No);
        w->Command4_Click();
        QCOMPARE(Prompts::lastShown().title, QStringLiteral("DataBase Delete"));
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("This will delete the database file! B.dat, are you sure!."));
        QCOMPARE(QFile::exists(m_fx->folder().path(QStringLiteral("DataBases/B.dat"))), !yes);
        // With Yes the list drops B.dat and keeps only A.dat (1 entry); with No both stay (2).
        QCOMPARE(w->File1->count(), yes ? 1 : 2);
        QCOMPARE(readSetting(keys::columnCaption(QStringLiteral("B.dat"), 1)), QStringLiteral("X1"));
    }

    void menusAndHoverHelp()
    {
        DataBaseWindow *w = openOnA();
        QCOMPARE(w->MnuFiles->title(), QStringLiteral("Files"));
        QCOMPARE(w->MnuCombo->title(), QStringLiteral("Web Links"));
        const char *names[] = {"MnuLoad", "MnuDelete", "mnuimport", "MnuNewDB", "mnudownloaddbfiles",
                               "MnuAdd",  "MnuRemove", "MnuMakeDefault"};
        for (const char *name : names)
            QVERIFY2(w->findChild<QAction *>(QString::fromLatin1(name)), name);
        QVERIFY(!w->MnuLoad->isEnabled());
        // Releasing the mouse in the file list enables Load, and Form_Activate disables it again.
        QTest::mouseRelease(w->File1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(w->MnuLoad->isEnabled());
        w->Form_Activate();
        QVERIFY(!w->MnuLoad->isEnabled());

        // One enter event is reused for both buttons; the help label and help text change to match
        // the control entered.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(w->Command4, &enter);
        QCOMPARE(w->Label5[0]->text(), QStringLiteral("Deleting database files"));
        QVERIFY(w->Text5[0]->toPlainText().startsWith(QStringLiteral("Simply deletes the highlighted database.")));
        QApplication::sendEvent(w->Command7, &enter);
        QCOMPARE(w->Label5[0]->text(), QStringLiteral("Launch Lottery Website"));
        for (const char *name : {"File1", "Command15", "Command4", "Command11", "Command13", "Command3", "Shape6(0)",
                                 "Shape6(3)", "Labe3", "Label5(0)", "Text5(0)", "Combo14", "Command7", "Picture2",
                                 "TxtLottoName", "TxtLottoAddress", "Label4", "Label7", "Label6", "Label8", "Label9",
                                 "Label1"})
            QVERIFY2(test::findNamed(w, QString::fromLatin1(name)), name);
    }

    void connectOpensTheServerList()
    {
        DataBaseWindow *w = openOnA();
        // With no answer queued, the question counts as declined, and the window reports the
        // cancellation.
        w->Command3_Click();
        QCOMPARE(Prompts::shown().first().title, QStringLiteral("Database updates"));
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("The operation has been cancelled"));
        QVERIFY(!m_frame->childWindow<FrmGetDatabases>(false));
        Prompts::clearShown();
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        // With Yes, the empty DatabaseListServerHost setting stops the server list from opening,
        // and the window says why.
        w->Command3_Click();
        // Without a server the list would stand there empty: nothing opens.
        QVERIFY(!m_frame->childWindow<FrmGetDatabases>(false));
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("No server is configured for the list of database files (the "
                                                           "setting DatabaseListServerHost is empty)."));
    }

    void importOpensTheWizardInTheFrame()
    {
        DataBaseWindow *w = openOnA();
        QTest::mouseClick(w->Command13, Qt::LeftButton);
        FrmImportWizard *wizard = m_frame->registry().find<FrmImportWizard>();
        QVERIFY(wizard);
        QVERIFY(wizard->isVisible());
        QCOMPARE(wizard->currentStep(), 0);
        // The menu command and the frame's command bring the same wizard to the front.
        w->mnuimport->trigger();
        m_frame->MnuImportDraw->trigger();
        int wizards = 0;
        for (QWidget *open : m_frame->registry().openWindows())
            wizards += qobject_cast<FrmImportWizard *>(open) != nullptr;
        QCOMPARE(wizards, 1);
        // The main window's Import button opens it again once closed.
        QPointer<FrmImportWizard> closed(wizard);
        // After the close, LabImport in the main window must open a new wizard without any prompt.
        m_frame->registry().close(wizard);
        QTRY_VERIFY(closed.isNull());
        auto *main = m_frame->registry().find<MainWindow>();
        QVERIFY(main);
        QTest::mouseClick(test::findNamed<ClickLabel>(main, QStringLiteral("LabImport")), Qt::LeftButton);
        QVERIFY(m_frame->registry().find<FrmImportWizard>());
        QCOMPARE(Prompts::shown().size(), 0);
        // The import leaves A.dat as the open database, at the program folder's path for it.
        QCOMPARE(drawModel().path(), ProgramFolder::databasePath(QStringLiteral("A.dat")));
    }

    void createNewOpensTheDialog()
    {
        DataBaseWindow *w = openOnA();
        w->MnuNewDB->trigger();
        FrmNewDB *dialog = m_frame->childWindow<FrmNewDB>(false);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
    }

    void addWritesTheEntryToWebSites()
    {
        DataBaseWindow *w = openOnA();
        const QString file = m_fx->folder().path(QStringLiteral("WebSites.txt"));
        // Removing the file first means the Add creates it, so its bytes are exactly the one
        // entry.
        QFile::remove(file);
        w->Form_Activate();
        w->MnuAdd->trigger();
        QVERIFY(w->Picture2->isVisible());
        w->TxtLottoName->setText(QStringLiteral("Name"));
        w->TxtLottoAddress->setText(QStringLiteral("http://x"));
        QTest::mouseClick(w->Label4, Qt::LeftButton);
        // Each entry is written as name(address), followed by CR LF.
        QCOMPARE(test::fileBytes(file), QByteArray("Name(http://x)\r\n"));
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("Name was added to your links list"));
        QVERIFY(w->Picture2->isVisible());

        // An entry with a comma comes back as it was added.
        w->TxtLottoName->setText(QStringLiteral("Lotto, UK"));
        w->TxtLottoAddress->setText(QStringLiteral("http://y"));
        // Label4_Click is called directly, for a name that contains a comma.
        w->Label4_Click();
        // After two activations in a row, each entry is listed once, and the comma has not split
        // the second entry.
        w->Form_Activate();
        w->Form_Activate();
        QCOMPARE(comboItems(w->Combo14), (QStringList{QStringLiteral("Name(http://x)"), QStringLiteral("Lotto, UK(http://y)")}));
    }

    void launchOpensOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("opened");
        QTest::newRow("last parenthesis") << QStringLiteral("A(B(http://x.y)") << QStringLiteral("http://x.y");
        QTest::newRow("https") << QStringLiteral("Lotto(https://lotto.example/results)")
                               << QStringLiteral("https://lotto.example/results");
        QTest::newRow("local program") << QStringLiteral("Sh(file:///bin/sh)") << QString();
        QTest::newRow("bare path") << QStringLiteral("/usr/bin/xterm ") << QString();
    }
    void launchOpensOnlyWebAddresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, opened);
        DataBaseWindow *w = openOnA();
        // A stored link, so the test can show a refused address leaves it unchanged, while an
        // opened one replaces it with the whole entry text.
        writeSetting(keys::LotteryInternetLink, QStringLiteral("Old(http://old)"));
        w->Combo14->setEditText(text);
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        if (opened.isEmpty()) {
            QVERIFY(m_opened.isEmpty());
            QVERIFY(Prompts::lastShown().text.contains(QStringLiteral("Only addresses that begin with http:// or https:// "
                                                                      "are opened.")));
            QCOMPARE(readSetting(keys::LotteryInternetLink), QStringLiteral("Old(http://old)"));
        } else {
            QCOMPARE(m_opened, QStringList{opened});
            QVERIFY(Prompts::shown().isEmpty());
            QCOMPARE(readSetting(keys::LotteryInternetLink), text);
        }
    }

    void aLinkNoBrowserOpensIsReportedAndNotStored()
    {
        DataBaseWindow *w = openOnA();
        writeSetting(keys::LotteryInternetLink, QStringLiteral("Old(http://old)"));
        // The handler returns an error text. The window shows that text and does not store the new
        // link.
        setShellOpenHandler([](const QString &target) {
            return QStringLiteral("No program could be found to open \"%1\".").arg(target);
        });
        w->Combo14->setEditText(QStringLiteral("New(http://new.example)"));
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("No program could be found to open \"http://new.example\".")});
        QCOMPARE(readSetting(keys::LotteryInternetLink), QStringLiteral("Old(http://old)"));
    }

    void aDefaultLinkTheSettingsCannotTakeIsReported()
    {
        const QString file = m_fx->folder().path(QStringLiteral("WebSites.txt"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Only(http://only.example/a/long/address)\r\n");
        f.close();
        DataBaseWindow *w = openOnA();
        const QString settings = m_fx->folder().settings().filePath();
        const QByteArray before = test::fileBytes(settings);
        w->Combo14->setCurrentIndex(0);
        {
            // Within this block, a limit at the settings file's present size is active. The
            // click's attempt to store the link is expected to fail, leaving the file byte for
            // byte as before.
            test::FileSizeLimit limit(before.size());
            QVERIFY(limit.active());
            w->Combo14_Click();
        }
        QCOMPARE(shownTexts(), QStringList{kDefaultLinkNotStored});
        QCOMPARE(test::fileBytes(settings), before);
    }

    // A settings file refused at the start is never written: the link is the
    // default until the program closes, and the window says so, not that it
    // was made the default for good.
    void aDefaultLinkKeptForThisRunOnlyIsSaidSo()
    {
        test::writeAll(m_fx->folder().path(QStringLiteral("WebSites.txt")), "Only(http://only)\r\n");
        const QString settings = m_fx->folder().settings().filePath();
        const QByteArray head = "[Quorvale\\Data]\nFiller=";
        // The head, the padding and the final newline add up to kMaxFileBytes + 1 bytes, one over
        // the limit; the expected message gives 262145 against 262144.
        const QByteArray bytes = head + QByteArray(SettingsStore::kMaxFileBytes - head.size(), 'x') + '\n';
        test::writeAll(settings, bytes);
        // Settings are read again from the oversized file, which is refused, so they are kept for
        // this run only.
        m_fx->folder().restartSettings();
        QVERIFY(m_fx->folder().settings().keptForThisRunOnly());
        DataBaseWindow *w = openOnA();
        w->Combo14->setCurrentIndex(0);
        w->Combo14_Click();
        QCOMPARE(shownTexts(),
                 QStringList{QStringLiteral("Your settings are kept until Numerast closes and are not saved: the "
                                            "settings file %1 was not read when Numerast started, so it is left as it "
                                            "is. The settings file %1 is 262145 bytes long; a settings file may be at "
                                            "most 262144 bytes (256 KB), so it was not read.")
                                 .arg(QDir::toNativeSeparators(settings))});
        // readSetting returns the link held for this run, while the file on disk keeps its
        // original bytes.
        QCOMPARE(readSetting(keys::LotteryInternetLink), QStringLiteral("Only(http://only)"));
        QCOMPARE(test::fileBytes(settings), bytes);
    }

    void testLinkRefusesLocalFiles()
    {
        DataBaseWindow *w = openOnA();
        w->TxtLottoAddress->setText(QStringLiteral("file:///bin/sh"));
        w->Label7_Click();
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("\"file:///bin/sh\" is not a web address. Only addresses that "
                                                           "begin with http:// or https:// are opened."));
        w->TxtLottoAddress->setText(QStringLiteral("http://x.y"));
        w->Label7_Click();
        QCOMPARE(m_opened, QStringList{QStringLiteral("http://x.y")});
    }

    void pickAndRemove()
    {
        const QString file = m_fx->folder().path(QStringLiteral("WebSites.txt"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Only(http://only)\r\n");
        f.close();
        // This default is not in WebSites.txt. The combo shows it as its current text without
        // listing it as an entry.
        writeSetting(keys::LotteryInternetLink, QStringLiteral("Gone(http://gone)"));
        DataBaseWindow *w = openOnA();
        QCOMPARE(w->Combo14->currentText(), QStringLiteral("Gone(http://gone)"));
        QCOMPARE(comboItems(w->Combo14), QStringList{QStringLiteral("Only(http://only)")});

        // Removing with no entry chosen is refused.
        w->MnuRemove_Click();
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("You have to select a link for it to be removed")});

        Prompts::clearShown();
        w->Combo14->setCurrentIndex(0);
        w->Combo14_Click();
        // Choosing the only entry stores it as the default link.
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("The link was made the default link")});
        QCOMPARE(readSetting(keys::LotteryInternetLink), QStringLiteral("Only(http://only)"));

        Prompts::clearShown();
        // A different default is set before the remove, to show that removing an entry leaves the
        // default setting alone.
        writeSetting(keys::LotteryInternetLink, QStringLiteral("Kept(http://kept)"));
        w->MnuRemove_Click();
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("The link was removed")});
        QCOMPARE(w->Combo14->count(), 0);
        // Removing the only entry leaves WebSites.txt empty and the combo with no entries.
        QCOMPARE(test::fileBytes(file), QByteArray());
        QCOMPARE(readSetting(keys::LotteryInternetLink), QStringLiteral("Kept(http://kept)"));
    }
};

// Generates the main function, which creates the application and runs every test slot, with init
// before and cleanup after each one.
QTEST_MAIN(DataBaseWindowTest)
#include "DataBaseWindowTest.moc"
