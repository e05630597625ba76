/*
 * Qt Test cases for the DirectorySort1 import chooser, driven through its child widgets, which are
 * found by object name. Each test gets a fresh UiFixture in init, which also fills a "sources"
 * folder with six empty files of mixed extension and case. The chooser is built lazily by
 * chooser() and held in a QPointer, so tests that expect it to close itself can wait for the
 * pointer to go null. A later chooser() call then builds a new one, which shows the folders saved
 * by the last use. Clicks go through QTest, so the chooser's own signal handlers run.
 */
#include "support/UiFixture.h"

#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"
#include "ui/import/DirectorySort1.h"
#include "ui/widgets/Prompts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace nm;

namespace {

// Keeps the rows in display order, so comparisons check the sort as well as the contents.
QStringList items(QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

class DirectorySort1Test : public QObject {
    Q_OBJECT

    std::unique_ptr<test::UiFixture> m_fx;
    // Becomes null once the chooser deletes itself, so the delete in cleanup does nothing then.
    QPointer<DirectorySort1> m_chooser;
    QString m_folder; // a folder of source files

    // The widget is shown so its list rows have real geometry for the mouse clicks in clickFile.
    DirectorySort1 *chooser()
    {
        if (!m_chooser) {
            m_chooser = new DirectorySort1;
            m_chooser->show();
        }
        return m_chooser;
    }
    // Any lookup builds the chooser if none exists yet, so a test may read a widget before calling
    // setFolder.
    template <class T> T *named(const char *name) { return test::findNamed<T>(chooser(), QString::fromLatin1(name)); }

    void touch(const QString &name)
    {
        QFile f(QDir(m_folder).filePath(name));
        // A failed create only warns; the missing name then shows up later as a list mismatch.
        if (!f.open(QIODevice::WriteOnly))
            qWarning("could not make %s", qPrintable(name));
    }

    void clickFile(const QString &name)
    {
        auto *files = named<QListWidget>("File1");
        const auto found = files->findItems(name, Qt::MatchExactly);
        // A failure returns only from this helper, but the test is already marked failed.
        QVERIFY(!found.isEmpty());
        // Scrolling first keeps the row's rectangle inside the viewport, so the click lands on
        // that row.
        files->scrollToItem(found.first());
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found.first()).center());
    }

private Q_SLOTS:
    void init()
    {
        m_fx = std::make_unique<test::UiFixture>();
        m_folder = m_fx->folder().path(QStringLiteral("sources"));
        QDir().mkpath(m_folder);
        // "E.PDB" checks that filters and sorting ignore case, and "noextension" should appear
        // only under All Formats.
        for (const char *name : {"a.csv", "b.txt", "c.prn", "d.pdb", "E.PDB", "noextension"})
            touch(QString::fromLatin1(name));
    }

    void cleanup()
    {
        // Deleting a null pointer is harmless when a test has already closed the chooser.
        delete m_chooser;
        m_fx.reset();
    }

    void firstUseStartsAtTheProgramFolder()
    {
        DirectorySort1 *w = chooser();
        QCOMPARE(w->windowTitle(), QStringLiteral("Select a file to import"));
        // With nothing saved, both the folder list and the file list start at the program folder,
        // compared in clean form.
        QCOMPARE(w->folder(), QDir::cleanPath(ProgramFolder::root()));
        QCOMPARE(w->fileFolder(), QDir::cleanPath(ProgramFolder::root()));
        QVERIFY(named<QComboBox>("Drive1")->count() >= 1);
        auto *types = named<QComboBox>("Combo1");
        QCOMPARE(types->currentText(), QStringLiteral("All Formats"));
        // Index 3 is the pdb filter that the data rows below rely on.
        QCOMPARE(types->itemText(3), QStringLiteral("Lotto Buster Download Databases (*.pdb)"));
        // Both actions start disabled because the location box is empty.
        QVERIFY(!named<QPushButton>("cmdpbd")->isEnabled());
        QVERIFY(!named<QPushButton>("CmdDel")->isEnabled());
        QCOMPARE(named<QPushButton>("Command1")->text(), QStringLiteral("Close"));
        QCOMPARE(named<QListWidget>("Dir1")->toolTip(), QStringLiteral("Your computers directory."));
        // The fixture's folder must already be listed on first use; the match only needs the item
        // text to end with its name.
        QVERIFY(!named<QListWidget>("Dir1")->findItems(QStringLiteral("sources"), Qt::MatchEndsWith).isEmpty());
        QVERIFY(named<QWidget>("Picture1"));
    }

    void choosingAFileFillsTheLocation()
    {
        chooser()->setFolder(m_folder);
        clickFile(QStringLiteral("b.txt"));
        auto *location = named<QLineEdit>("FileLocation");
        // The box may show native separators, so it is converted before comparing.
        QCOMPARE(QDir::fromNativeSeparators(location->text()), QDir(m_folder).filePath(QStringLiteral("b.txt")));
        QVERIFY(named<QPushButton>("cmdpbd")->isEnabled());
        QVERIFY(named<QPushButton>("CmdDel")->isEnabled());
        // Clearing the box alone disables both buttons, so their state follows the box text rather
        // than the list selection.
        location->clear();
        QVERIFY(!named<QPushButton>("cmdpbd")->isEnabled());
        QVERIFY(!named<QPushButton>("CmdDel")->isEnabled());
    }

    void theFileTypeFiltersTheList_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("csv") << 0 << QStringList{QStringLiteral("a.csv")};
        QTest::newRow("prn") << 1 << QStringList{QStringLiteral("c.prn")};
        QTest::newRow("txt") << 2 << QStringList{QStringLiteral("b.txt")};
        // Both the lower-case and upper-case pdb files pass the "*.pdb" filter.
        QTest::newRow("pdb") << 3 << QStringList{QStringLiteral("d.pdb"), QStringLiteral("E.PDB")};
        // The order a.csv, b.txt, c.prn, d.pdb, E.PDB, noextension puts "E.PDB" after "d.pdb", so
        // the sort ignores case.
        QTest::newRow("all") << 4
                             << QStringList{QStringLiteral("a.csv"), QStringLiteral("b.txt"), QStringLiteral("c.prn"),
                                            QStringLiteral("d.pdb"), QStringLiteral("E.PDB"), QStringLiteral("noextension")};
    }

    void theFileTypeFiltersTheList()
    {
        QFETCH(int, type);
        QFETCH(QStringList, listed);
        chooser()->setFolder(m_folder);
        auto *types = named<QComboBox>("Combo1");
        types->setCurrentIndex(type);
        // setCurrentIndex does not emit activated, which fires only on user interaction, so the
        // test emits it to run the filter handler.
        Q_EMIT types->activated(type);
        QCOMPARE(items(named<QListWidget>("File1")), listed);
    }

    // The list selects a.csv while the box names b.txt; deletion must follow the box.
    void deleteAsksAboutTheFileInTheLocationBox()
    {
        chooser()->setFolder(m_folder);
        clickFile(QStringLiteral("a.csv"));
        // The location box names another file than the list's selection.
        const QString typed = QDir(m_folder).filePath(QStringLiteral("b.txt"));
        named<QLineEdit>("FileLocation")->setText(QDir::toNativeSeparators(typed));
        const QString question = QStringLiteral("Are you sure you wish to delete ") + QDir::toNativeSeparators(typed)
                                 + QStringLiteral(" from your computer?");

        // With no answer queued the prompt does not confirm, so the file survives this first
        // click.
        QTest::mouseClick(named<QPushButton>("CmdDel"), Qt::LeftButton);
        QCOMPARE(Prompts::lastShown().text, question);
        QCOMPARE(Prompts::lastShown().title, QStringLiteral("Delete"));
        QVERIFY(QFile::exists(typed));

        Prompts::setNextAnswer(Prompts::Answer::Yes);
        QTest::mouseClick(named<QPushButton>("CmdDel"), Qt::LeftButton);
        QVERIFY(!QFile::exists(typed));
        // The list's selected file is untouched.
        QVERIFY(QFile::exists(QDir(m_folder).filePath(QStringLiteral("a.csv"))));
        // After a deletion the box is cleared, the list reloaded and Delete disabled.
        QVERIFY(named<QLineEdit>("FileLocation")->text().isEmpty());
        QVERIFY(!items(named<QListWidget>("File1")).contains(QStringLiteral("b.txt")));
        QVERIFY(!named<QPushButton>("CmdDel")->isEnabled());
    }

    void deletingAFileThatIsNotThereAsksNothing()
    {
        // No folder is set; the box alone names a file that does not exist.
        named<QLineEdit>("FileLocation")->setText(QDir(m_folder).filePath(QStringLiteral("gone.txt")));
        chooser()->CmdDel_Click();
        // A missing file raises no prompt, and Delete stays enabled because the box still has
        // text.
        QCOMPARE(Prompts::shown().size(), 0);
        QVERIFY(named<QPushButton>("CmdDel")->isEnabled());
    }

    void openHandsOverTheTypedPathAndTheSelectedName()
    {
        chooser()->setFolder(m_folder);
        clickFile(QStringLiteral("a.csv"));
        const QString typed = QDir(m_folder).filePath(QStringLiteral("c.prn"));
        named<QLineEdit>("FileLocation")->setText(QDir::toNativeSeparators(typed));
        QSignalSpy chosen(chooser(), &DirectorySort1::fileChosen);
        QTest::mouseClick(named<QPushButton>("cmdpbd"), Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        // The path comes in internal separators although the box held native ones, and the second
        // argument is the list selection, not the typed name.
        QCOMPARE(chosen.first().at(0).toString(), typed);
        QCOMPARE(chosen.first().at(1).toString(), QStringLiteral("a.csv"));
        // QTRY waits for the deferred deletion after the chooser closes itself on Open.
        QTRY_VERIFY(m_chooser.isNull());
        // Open stores the shown folder under keys::Dir.
        QCOMPARE(QDir::fromNativeSeparators(readSetting(keys::Dir)), QDir::cleanPath(m_folder));
    }

    void reopeningShowsTheFoldersOfTheLastUse()
    {
        chooser()->setFolder(m_folder);
        QTest::mouseClick(named<QPushButton>("Command1"), Qt::LeftButton);
        QTRY_VERIFY(m_chooser.isNull());
        // Close stores the file folder under keys::File, and the next chooser() builds a new
        // widget that restores both folders.
        QCOMPARE(QDir::fromNativeSeparators(readSetting(keys::File)), QDir::cleanPath(m_folder));
        QCOMPARE(chooser()->folder(), QDir::cleanPath(m_folder));
        QCOMPARE(chooser()->fileFolder(), QDir::cleanPath(m_folder));
        QVERIFY(items(named<QListWidget>("File1")).contains(QStringLiteral("a.csv")));
    }

    void theFileListMayShowAnotherFolder()
    {
        // The settings are written before any chooser exists, because the new one reads them when
        // it is built.
        writeSetting(keys::Dir, QDir::toNativeSeparators(m_fx->folder().root()));
        writeSetting(keys::File, QDir::toNativeSeparators(m_folder));
        QCOMPARE(chooser()->folder(), QDir::cleanPath(m_fx->folder().root()));
        // The folder list and the file list can point at different folders.
        QCOMPARE(chooser()->fileFolder(), QDir::cleanPath(m_folder));
        QVERIFY(items(named<QListWidget>("File1")).contains(QStringLiteral("E.PDB")));
    }

    void aFolderIsOpenedFromTheFolderList()
    {
        auto *folders = named<QListWidget>("Dir1");
        const auto found = folders->findItems(QStringLiteral("sources"), Qt::MatchEndsWith);
        QVERIFY(!found.isEmpty());
        // Emitting itemActivated stands in for a double-click or Enter on the row.
        Q_EMIT folders->itemActivated(found.first());
        QCOMPARE(chooser()->folder(), QDir::cleanPath(m_folder));
        QVERIFY(items(named<QListWidget>("File1")).contains(QStringLiteral("d.pdb")));
        // The folders above stay in the list, so the user can climb back.
        const auto up = folders->findItems(QFileInfo(m_fx->folder().root()).fileName(), Qt::MatchEndsWith);
        QVERIFY(!up.isEmpty());
        Q_EMIT folders->itemActivated(up.first());
        QCOMPARE(chooser()->folder(), QDir::cleanPath(m_fx->folder().root()));
    }
};

QTEST_MAIN(DirectorySort1Test)
#include "DirectorySort1Test.moc"
