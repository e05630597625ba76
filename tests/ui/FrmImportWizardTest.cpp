/*
 * Qt Test cases that drive the import wizard from a source file to a written draw database.
 * openFile reads the file into lines (currentStep 1), Command1 splits them into rows (step 2), an
 * Option1 radio button picks the bonus column and Command4 validates, Command6 moves to naming
 * (step 3), and Command2 writes the file. The wizard shares m_session, which it reads and fills
 * in, and the date order in startupValues(), which init sets to day first and cleanup resets.
 * Prompts records every message, and answers and typed inputs must be queued before the action
 * that asks for them.
 */
#include "support/UiFixture.h"

#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "NamedPipe.h"
#include "TestPaths.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "import/ImportSession.h"
#include "import/ImportText.h"
#include "shell/ProgramFolder.h"
#include "shell/StartupValues.h"
#include "ui/import/DirectorySort1.h"
#include "ui/import/FrmImportWizard.h"
#include "ui/import/ImportRowsModel.h"
#include "ui/shell/FrmOptions.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include <optional>

using namespace nm;

namespace {

// Texts of every recorded prompt in the order shown, for comparing whole message sequences.
QStringList shownTexts()
{
    QStringList out;
    for (const auto &s : Prompts::shown())
        out << s.text;
    return out;
}

// Compared character for character against what the wizard shows, so these texts must match it
// exactly.
const QString kOrderQuestion = QStringLiteral("Failed, Numerast requires draws in accending order, You need to invert "
                                              "the list!, do you wish to Numerast to invert the list for you?");
const QString kVerified = QStringLiteral("Database verified, you may now move to the next step");
const QString kComplete = QStringLiteral("Import complete! please open the database window to load your draw");
const QString kCouldNotFilter = QStringLiteral("Numerast could not filter the results from your file, please ensure "
                                               "the file is prepared before import and preferably in txt format");

// Three draws, newest first, under a header line, as exported by other programs.
const QByteArray kNewestFirst = "Date,V2,V3,V4,V5,V6,V7,V8\n"
                                "17/1/2004,45,12,5,34,23,41,7\n"
                                "10/1/2004,1,2,3,4,5,6,8\n"
                                "3/1/2004,10,20,30,40,41,42,9\n";

} // namespace

class FrmImportWizardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::UiFixture> m_fx;
    // Passed to each new wizard; tests read ImportDbNameHint and ImportRegion back from it after
    // wizard actions.
    ImportSession m_session;
    // A QPointer, so it becomes null once the wizard deletes itself after cancel, a refusal or a
    // finished import; tests check isNull for that.
    QPointer<FrmImportWizard> m_wizard;

    // A short or failed write only prints a warning; the path is still returned, and the test then
    // fails on its own checks.
    QString writeSource(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_fx->folder().path(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qWarning("could not write %s", qPrintable(path));
        return path;
    }

    // Made and shown on first use; once a wizard has closed and been deleted, the next call makes
    // a fresh one.
    FrmImportWizard *wizard()
    {
        if (!m_wizard) {
            m_wizard = new FrmImportWizard(m_session, nullptr);
            m_wizard->show();
        }
        return m_wizard;
    }

    // Searches inside the wizard, creating it first if none exists.
    template <class T> T *named(const QString &name) { return test::findNamed<T>(wizard(), name); }
    QPushButton *buttonNamed(const char *name) { return named<QPushButton>(QString::fromLatin1(name)); }

    // Reads the file and takes the wizard to step 3 with its lines cut into rows.
    void readAndSplit(const QString &path, int removeFirstLines = 0)
    {
        wizard()->openFile(path, QFileInfo(path).fileName());
        auto *list = named<QListView>(QStringLiteral("List2"));
        // Each pass selects the current first line and deletes it; removeFirstLines = 1 drops a
        // heading line.
        for (int i = 0; i < removeFirstLines; ++i) {
            list->setCurrentIndex(list->model()->index(0, 0));
            wizard()->CmdDelete_Click();
        }
        // Next on step 2 splits the loaded lines into rows and moves to step 3.
        QTest::mouseClick(buttonNamed("Command1"), Qt::LeftButton);
    }

    // Steps 3 and 4 for a file whose draws are newest first: the bonus is
    // already in "BB", the order question is answered Yes.
    void validateNewestFirst()
    {
        // Option1(6) keeps the "BB" column as it is; Command4 stays disabled until one bonus
        // option is chosen.
        QTest::mouseClick(named<QRadioButton>(QStringLiteral("Option1(6)")), Qt::LeftButton);
        // Queued before Validate, which asks the order question for newest-first draws; Yes lets
        // the wizard invert the list.
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        QTest::mouseClick(buttonNamed("Command4"), Qt::LeftButton);
        QTest::mouseClick(buttonNamed("Command6"), Qt::LeftButton);
    }

    // The whole import of a newest-first file under the name typed, the
    // last question (a file there already, the database in use) answered
    // as given; the messages shown are from the write on.
    void importNewestFirstAs(const QString &name, std::optional<Prompts::Answer> answer)
    {
        readAndSplit(writeSource(QStringLiteral("h.csv"), kNewestFirst), 1);
        validateNewestFirst();
        named<QLineEdit>(QStringLiteral("Text1"))->setText(name);
        // Cleared so the recorded messages start at the write.
        Prompts::clearShown();
        // With no answer queued, the tests expect no question to be asked before the name is
        // refused.
        if (answer)
            Prompts::setNextAnswer(*answer);
        wizard()->Command2_Click();
    }

private Q_SLOTS:
    void init()
    {
        m_fx = std::make_unique<test::UiFixture>();
        // A fresh session for each test, so hints and regions from an earlier test do not carry
        // over.
        m_session = ImportSession{};
        // kNewestFirst holds dates such as 17/1/2004, which are valid only when read day first.
        startupValues().RegionDateFormat = DateOrder::DayFirst;
    }

    void cleanup()
    {
        // Deleting a null QPointer does nothing, so a wizard that has already closed is skipped.
        delete m_wizard;
        // Resets the date order and any other startup values a test changed, so they do not leak
        // into the next test.
        startupValues() = StartupValues{};
        m_fx.reset();
    }

    void startsAtStepOne()
    {
        FrmImportWizard *w = wizard();
        QCOMPARE(w->windowTitle(), QStringLiteral("Import Wizard"));
        // currentStep counts from 0, while the page labels count from 1.
        QCOMPARE(w->currentStep(), 0);
        QVERIFY(named<QFrame>(QStringLiteral("PicWiz(0)"))->isVisible());
        // Each of the four pages holds its own Label2, which is why the lookup is made inside the
        // page and not in the whole wizard.
        for (int i = 0; i < 4; ++i) {
            auto *page = named<QFrame>(QStringLiteral("PicWiz(%1)").arg(i));
            QCOMPARE(test::findNamed<QLabel>(page, QStringLiteral("Label2"))->text(), QStringLiteral("Step: %1").arg(i + 1));
        }
        QCOMPARE(named<QLabel>(QStringLiteral("lblCaption(0)"))->text(),
                 QStringLiteral("Use this wizard to Import draw results in to Numerast"));
        QCOMPARE(named<QLabel>(QStringLiteral("lblCaption(3)"))->text(), QStringLiteral("Comma (*.csv), TAB , Space, Pipe"));
        QCOMPARE(named<QLabel>(QStringLiteral("Label1(3)"))->text(), QStringLiteral("00/00/2004 01 02 03 04 05 06"));
        QCOMPARE(named<QLabel>(QStringLiteral("Label1(5)"))->text(), QStringLiteral("No Bonus or BB is already correct"));
        QCOMPARE(named<QLabel>(QStringLiteral("Label1(7)"))->text(), QStringLiteral("Please name your database file"));
        const std::pair<const char *, const char *> buttons[] = {
            {"cmdpbd", "Open Database"}, {"Command5", "Cancel"}, {"CmdDelete", "Remove Selected Line"},
            {"Command8", "Back"},       {"Command1", "Next"},   {"Command4", "Validate Results"},
            {"Command7", "Back"},       {"Command6", "Next"},   {"Command2", "Make Database"}};
        for (const auto &[name, caption] : buttons)
            QCOMPARE(buttonNamed(name)->text(), QString::fromLatin1(caption));
        // These buttons stay disabled until there are lines to delete or rows to validate.
        for (const char *name : {"CmdDelete", "Command4", "Command7", "Command6"})
            QVERIFY2(!buttonNamed(name)->isEnabled(), name);
        auto *names = named<QComboBox>(QStringLiteral("Combo14"));
        QCOMPARE(names->count(), 89);
        QCOMPARE(names->itemText(21), QStringLiteral("UK-Thunderball"));
        for (int i = 0; i < 7; ++i)
            QVERIFY(named<QRadioButton>(QStringLiteral("Option1(%1)").arg(i))->text().isEmpty());
        QVERIFY(named<QTableView>(QStringLiteral("ListViewpdb")));
        QVERIFY(named<QLabel>(QStringLiteral("Image1")));
    }

    void cancelClosesTheWizard()
    {
        QTest::mouseClick(buttonNamed("Command5"), Qt::LeftButton);
        // QTRY_VERIFY runs the event loop until the wizard is gone, so a deletion deferred to the
        // event loop still passes.
        QTRY_VERIFY(m_wizard.isNull());
    }

    void csvInCapitalsIsReadWithoutQuestion()
    {
        const QString path = writeSource(QStringLiteral("HISTORY.CSV"), kNewestFirst);
        // The extension is matched without regard to case, so no delimiter question is asked.
        wizard()->openFile(path, QStringLiteral("HISTORY.CSV"));
        QCOMPARE(shownTexts(), QStringList());
        QCOMPARE(wizard()->currentStep(), 1);
        QCOMPARE(wizard()->windowTitle(), QStringLiteral("Import Wizard [HISTORY.CSV]"));
        // Fields are joined by spaces, numbers padded to two digits and a space is added at the
        // end: "17/1/2004,45,12,5,34,23,41,7" becomes "17/1/2004 45 12 05 34 23 41 07 ". In the
        // heading, "Date" is dropped and "V2" becomes "02".
        QCOMPARE(wizard()->loadedLines(),
                 (QStringList{QStringLiteral("02 03 04 05 06 07 08 "), QStringLiteral("17/1/2004 45 12 05 34 23 41 07 "),
                              QStringLiteral("10/1/2004 01 02 03 04 05 06 08 "),
                              QStringLiteral("3/1/2004 10 20 30 40 41 42 09 ")}));
        // The hint holds the first draw line as it stands in the file, commas and all.
        QCOMPARE(m_session.ImportDbNameHint, QStringLiteral("17/1/2004,45,12,5,34,23,41,7"));
    }

    void otherFilesAskForTheDelimiter_data()
    {
        QTest::addColumn<QStringList>("answers");   // typed answers, "" for an empty one
        QTest::addColumn<QStringList>("boxes");     // Retry or Cancel for each refusal
        QTest::addColumn<QStringList>("messages");  // what was shown after the first question
        QTest::addColumn<bool>("read");
        const QString prompt = QStringLiteral("Please enter a single charactor delimiter to split this file up with\r\n"
                                              "For example if the files content is separated with pipes | then enter a "
                                              "pipe if it has no delimiter charactors then enter a single space");
        const QString empty = QStringLiteral("You need to select a delimiter in order to continue\r\nor you may also "
                                             "select cancel to quit");
        const QString single = QStringLiteral("Numerast only supports single delimiters, select retry and enter a single "
                                              "character delimiter\r\nor you may also select cancel to quit");
        // Each row gives the typed answers, the Retry or Cancel choices for the refusal boxes,
        // every message expected after the first question, and whether the lines end up read.
        QTest::newRow("pipe") << QStringList{QStringLiteral("|")} << QStringList{} << QStringList{prompt} << true;
        QTest::newRow("two characters, retry, pipe")
            << QStringList{QStringLiteral("||"), QStringLiteral("|")} << QStringList{QStringLiteral("Retry")}
            << QStringList{prompt, single, prompt} << true;
        QTest::newRow("two characters, cancel")
            << QStringList{QStringLiteral("ab")} << QStringList{QStringLiteral("Cancel")} << QStringList{prompt, single}
            << false;
        QTest::newRow("empty, cancel") << QStringList{QString()} << QStringList{QStringLiteral("Cancel")}
                                       << QStringList{prompt, empty} << false;
        // Digits and the date characters would cut draws apart: refused, nothing read.
        for (const char *refused : {"1", "0", "/", ".", "-"})
            QTest::addRow("\"%s\" refused, cancel", refused)
                << QStringList{QString::fromLatin1(refused)} << QStringList{QStringLiteral("Cancel")}
                << QStringList{prompt, refusedDelimiterMessage(QLatin1Char(refused[0]))} << false;
        QTest::newRow("\"1\" refused, retry, pipe")
            << QStringList{QStringLiteral("1"), QStringLiteral("|")} << QStringList{QStringLiteral("Retry")}
            << QStringList{prompt, refusedDelimiterMessage(u'1'), prompt} << true;
    }

    void otherFilesAskForTheDelimiter()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, messages);
        QFETCH(bool, read);
        const QString path = writeSource(QStringLiteral("draws.txt"), "01/02/2004|5|12|23|34|41|45|7\r\n"
                                                                      "08/02/2004|6|13|24|35|42|46|8\r\n");
        // Empty answers are not queued; the "empty, cancel" row uses that to stand for an empty
        // reply.
        for (const QString &a : answers)
            if (!a.isEmpty())
                Prompts::setNextInput(a);
        // Answers are taken by the refusal boxes in the order they are queued.
        for (const QString &b : boxes)
            Prompts::setNextAnswer(b == QLatin1String("Retry") ? Prompts::Answer::Retry : Prompts::Answer::Cancel);
        wizard()->openFile(path, QStringLiteral("draws.txt"));
        QCOMPARE(shownTexts(), messages);
        // Only the first prompt's title is checked: the delimiter question.
        QCOMPARE(Prompts::shown().first().title, QStringLiteral("Select delimiter"));
        if (read) {
            // With "|" as the delimiter, "01/02/2004|5|12|23|34|41|45|7\r\n" becomes "01/02/2004
            // 05 12 23 34 41 45 07 ", and the CR LF is removed.
            QCOMPARE(wizard()->loadedLines(), (QStringList{QStringLiteral("01/02/2004 05 12 23 34 41 45 07 "),
                                                           QStringLiteral("08/02/2004 06 13 24 35 42 46 08 ")}));
            QCOMPARE(wizard()->currentStep(), 1);
        } else {
            // A refused delimiter that is then cancelled closes the wizard, and no .dat file is
            // written.
            QTRY_VERIFY(m_wizard.isNull());
            QVERIFY(QDir(ProgramFolder::databasesDir()).entryList({QStringLiteral("*.dat")}).isEmpty());
        }
    }

    void aByteOrderMarkIsDropped()
    {
        // A spreadsheet's "CSV UTF-8" export without a heading.
        const QString path = writeSource(QStringLiteral("bom.csv"), "\xEF\xBB\xBF" "3/1/2004,10,20,30,40,41,42,9\r\n"
                                                                    "10/1/2004,1,2,3,4,5,6,8\r\n");
        wizard()->openFile(path, QStringLiteral("bom.csv"));
        QCOMPARE(wizard()->loadedLines(), (QStringList{QStringLiteral("3/1/2004 10 20 30 40 41 42 09 "),
                                                       QStringLiteral("10/1/2004 01 02 03 04 05 06 08 ")}));
        QTest::mouseClick(buttonNamed("Command1"), Qt::LeftButton);
        QTest::mouseClick(named<QRadioButton>(QStringLiteral("Option1(6)")), Qt::LeftButton);
        // These dates already ascend, so Validate asks no order question and goes straight to the
        // verified message.
        QTest::mouseClick(buttonNamed("Command4"), Qt::LeftButton);
        QCOMPARE(Prompts::lastShown().text, kVerified);
        QCOMPARE(wizard()->rows().size(), 2);
    }

    void filesBeyondTheLimitsAreRefusedBeforeAnyListGetsThem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        // An empty byte array marks the case built by resizing the file instead of writing it.
        QTest::newRow("one line of 100 MB") << QByteArray() << QStringLiteral("longer than 500 characters");
        QByteArray many;
        // 32,769 lines is one more than the 32768 named in the expected message.
        for (int i = 0; i < 32769; ++i)
            many += "01/02/2004 05 12 23 34 41 45 07\r\n";
        QTest::newRow("32,769 lines") << many << QStringLiteral("more than 32768 lines");
    }

    void filesBeyondTheLimitsAreRefusedBeforeAnyListGetsThem()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        const QString path = m_fx->folder().path(QStringLiteral("big.csv"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (bytes.isEmpty())
            QVERIFY(f.resize(100 * 1000 * 1000)); // one line of 100 MB, taking no disk
        else
            QCOMPARE(f.write(bytes), bytes.size());
        f.close();
        wizard()->openFile(path, QStringLiteral("big.csv"));
        // A single message, nothing loaded and still step 0: unlike an empty file, a file over the
        // limits leaves the wizard open.
        QCOMPARE(Prompts::shown().size(), 1);
        QVERIFY2(Prompts::lastShown().text.contains(says), qPrintable(Prompts::lastShown().text));
        QVERIFY(wizard()->loadedLines().isEmpty());
        QCOMPARE(wizard()->currentStep(), 0);
    }

    void aFileWithoutLinesClosesTheWizard()
    {
        const QString path = writeSource(QStringLiteral("empty.csv"), QByteArray());
        wizard()->openFile(path, QStringLiteral("empty.csv"));
        // A file with no lines gives two messages in turn, and then the wizard closes.
        QCOMPARE(shownTexts(), (QStringList{QStringLiteral("Can not split data from in this file for importing in to "
                                                           "Numerast\r\nPlease alter the file contents to contain only "
                                                           "dates and numbers seperated by spaces"),
                                            kCouldNotFilter}));
        QTRY_VERIFY(m_wizard.isNull());
    }

    // A file whose lines end in CR alone is read line by line (long enough
    // to have been taken as one line of more than 500 characters).
    void aFileWithCrOnlyLineEndsIsRead()
    {
        QByteArray bytes;
        // Each line, such as "1/1/2004,10,20,30,40,41,42,9\r", is about 29 characters long, so the
        // 30 lines together run to well over 500.
        for (int day = 1; day <= 30; ++day)
            bytes += QByteArray::number(day) + "/1/2004,10,20,30,40,41,42,9\r";
        wizard()->openFile(writeSource(QStringLiteral("mac.csv"), bytes), QStringLiteral("mac.csv"));
        QCOMPARE(shownTexts(), QStringList{});
        const QStringList lines = wizard()->loadedLines();
        QCOMPARE(lines.size(), 30);
        QCOMPARE(lines.first(), QStringLiteral("1/1/2004 10 20 30 40 41 42 09 "));
        QCOMPARE(lines.last(), QStringLiteral("30/1/2004 10 20 30 40 41 42 09 "));
    }

    // A named pipe is refused unopened: opened, it would wait for a writer.
    void aNamedPipeIsRefusedWithoutWaiting()
    {
        // Makes a FIFO at that path; on a system where none can be made, the test is skipped.
        test::NamedPipe pipe(m_fx->folder().path(QStringLiteral("draws.csv")));
        if (!pipe.made())
            QSKIP("no named pipe can be made here");
        wizard()->openFile(pipe.path(), QStringLiteral("draws.csv"));
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("The file %1 could not be read: it is a named pipe (FIFO), "
                                                          "not a regular file")
                                               .arg(QDir::toNativeSeparators(pipe.path()))});
        // readerWaited stays false when the wizard never opened the pipe for reading, so it never
        // blocked waiting for a writer.
        QVERIFY(!pipe.readerWaited());
        QVERIFY(wizard()->loadedLines().isEmpty());
        QCOMPARE(wizard()->currentStep(), 0);
    }

    void aMissingFileReadsNothing()
    {
        wizard()->openFile(m_fx->folder().path(QStringLiteral("gone.csv")), QStringLiteral("gone.csv"));
        QCOMPARE(shownTexts(), QStringList{kCouldNotFilter});
        QTRY_VERIFY(m_wizard.isNull());
    }

    void deleteAndBackspaceRemoveTheSelectedLine()
    {
        wizard()->openFile(writeSource(QStringLiteral("h.csv"), kNewestFirst), QStringLiteral("h.csv"));
        auto *list = named<QListView>(QStringLiteral("List2"));
        // Delete with no line selected removes nothing, and all 4 lines remain.
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(wizard()->loadedLines().size(), 4);
        // The first line is selected by clicking it in the view, the way a user would, and that
        // selection enables CmdDelete.
        list->scrollTo(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        QVERIFY(buttonNamed("CmdDelete")->isEnabled());
        // Removes the heading, so 17/1/2004 becomes the first line.
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(wizard()->loadedLines().size(), 3);
        QVERIFY(wizard()->loadedLines().first().startsWith(QStringLiteral("17/1/2004")));
        // Backspace right after the delete removes nothing, with still 3 lines; only after row 1
        // is clicked does it remove 10/1/2004.
        QTest::keyClick(list, Qt::Key_Backspace);
        QCOMPARE(wizard()->loadedLines().size(), 3);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
        QTest::keyClick(list, Qt::Key_Backspace);
        QCOMPARE(wizard()->loadedLines().size(), 2);
        QVERIFY(wizard()->loadedLines().last().startsWith(QStringLiteral("3/1/2004")));
        QVERIFY(buttonNamed("CmdDelete")->isEnabled());
    }

    void aLineWithoutDateFailsTheCheckAndOpensTheWayBack()
    {
        readAndSplit(writeSource(QStringLiteral("h.csv"), kNewestFirst));
        // The heading was not removed, so it is split into a row too, and the check below fails on
        // it.
        QCOMPARE(wizard()->currentStep(), 2);
        QCOMPARE(wizard()->rows().size(), 4);
        // Validate is enabled only once a bonus option is chosen.
        QVERIFY(!buttonNamed("Command4")->isEnabled());
        QTest::mouseClick(named<QRadioButton>(QStringLiteral("Option1(6)")), Qt::LeftButton);
        QVERIFY(buttonNamed("Command4")->isEnabled());
        QTest::mouseClick(buttonNamed("Command4"), Qt::LeftButton);
        // The check's own message, then what failed: the heading line holds no date in the order in use.
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("Failed, Field 2 contains records with empty data or "
                                                          "contains an invalid number!\r\nDates are read as DD/MM/YYYY "
                                                          "(Options); the first line that failed: 02 03 04 05 06 07 08")});
        // After a failed check, Back (Command7) is the way on, and Next (Command6) stays disabled.
        QVERIFY(buttonNamed("Command7")->isEnabled());
        QVERIFY(!buttonNamed("Command6")->isEnabled());
        QTest::mouseClick(buttonNamed("Command7"), Qt::LeftButton);
        QCOMPARE(wizard()->currentStep(), 1);
    }

    void aBonusColumnThatWouldOverwriteANumberIsAskedFirst()
    {
        // Date, bonus, then the six numbers: "BB" holds the sixth number.
        readAndSplit(writeSource(QStringLiteral("b.csv"), "3/1/2004,9,10,20,30,40,41,42\n10/1/2004,8,1,2,3,4,5,6\n"));
        // A copy taken to show that a refused bonus move leaves every cell as it was.
        const QVector<ImportRow> before = wizard()->rows();
        QTest::mouseClick(named<QRadioButton>(QStringLiteral("Option1(0)")), Qt::LeftButton);
        // Row 1's sixth number, 42, sits in "BB", so choosing column "1" asks first; no answer is
        // queued, and the refused question leaves the rows unchanged.
        QCOMPARE(shownTexts(), QStringList{QStringLiteral(
                                   "The column \"BB\" already holds numbers (row 1: 42). Making the column \"1\" the "
                                   "bonus column would overwrite them.\r\nDo you want to overwrite the numbers in "
                                   "\"BB\"? Answer No to choose again.")});
        QVERIFY(Prompts::lastShown().noByDefault);
        QCOMPARE(wizard()->rows(), before); // every number in place
        // The radio button is unchecked again, so Validate stays disabled until a choice is made.
        QVERIFY(!named<QRadioButton>(QStringLiteral("Option1(0)"))->isChecked());
        QVERIFY(!buttonNamed("Command4")->isEnabled());
        // Choosing again: "BB" is already right.
        QTest::mouseClick(named<QRadioButton>(QStringLiteral("Option1(6)")), Qt::LeftButton);
        QVERIFY(buttonNamed("Command4")->isEnabled());
        QCOMPARE(wizard()->rows(), before);
    }

    void failedChecksNameTheirCause_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("order"); // 0 month first, 1 day first
        QTest::addColumn<QString>("cause");
        // Read month first, 25/1/2004 has month 25, so the date field fails, and the message names
        // the order from Options.
        QTest::newRow("day-first dates read month first")
            << QStringLiteral("d.csv") << QByteArray("25/1/2004,1,2,3,4,5,6,7\n") << 0
            << QStringLiteral("Failed, Field 2 contains records with empty data or contains an invalid number!\r\n"
                              "Dates are read as MM/DD/YYYY (Options); the first line that failed: 25/1/2004 01 02 03 "
                              "04 05 06 07");
        // A .csv is split only at commas, so the whole line stays one field, and the message
        // quotes the raw line with its semicolons.
        QTest::newRow("semicolons in a csv")
            << QStringLiteral("s.csv") << QByteArray("3/1/2004;1;2;3;4;5;6;7\n") << 1
            << QStringLiteral("Failed, Field 3 contains records with empty data or contains an invalid number\r\n"
                              ".csv files are split at commas, and this one separates its fields with \";\" (the "
                              "first line that failed: 3/1/2004;1;2;3;4;5;6;7)");
        // Control characters of the line are shown as escapes, never raw.
        QTest::newRow("a NUL in a number")
            << QStringLiteral("n.csv") << QByteArrayLiteral("3/1/2004,1,2,3\0,4,5,6,7\n") << 1
            << QStringLiteral("Failed, Field 3 contains records with empty data or contains an invalid number\r\n"
                              "The first line that failed: 3/1/2004 01 02 3\\0 04 05 06 07");
        QTest::newRow("other control characters")
            << QStringLiteral("c.csv") << QByteArray("3/1/2004,1,\x01" "2,3\r4,5,6\x7f,7\n") << 1
            << QStringLiteral("Failed, Field 3 contains records with empty data or contains an invalid number\r\n"
                              "The first line that failed: 3/1/2004 01 \\x012 3\\x0D4 05 6\\x7F 07");
    }

    void failedChecksNameTheirCause()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(int, order);
        QFETCH(QString, cause);
        // The data column's 1 means day first; any other value means month first.
        startupValues().RegionDateFormat = order == 1 ? DateOrder::DayFirst : DateOrder::MonthFirst;
        readAndSplit(writeSource(file, bytes));
        QTest::mouseClick(named<QRadioButton>(QStringLiteral("Option1(6)")), Qt::LeftButton);
        QTest::mouseClick(buttonNamed("Command4"), Qt::LeftButton);
        QCOMPARE(shownTexts(), QStringList{cause});
    }

    // Refused for its dates, then the date order changed in Options with the
    // wizard open: Validate reads the lines under the order in force now.
    void validateReadsTheDatesInTheOrderInForce()
    {
        // Month first, 1/1/2025 reads as a valid date, but 29/01/2025 would be month 29 and fails.
        startupValues().RegionDateFormat = DateOrder::MonthFirst;
        readAndSplit(writeSource(QStringLiteral("o.csv"), "1/1/2025,45,12,5,34,23,41,7\n"
                                                          "29/01/2025,1,2,3,4,5,6,8\n"));
        QTest::mouseClick(named<QRadioButton>(QStringLiteral("Option1(6)")), Qt::LeftButton);
        QTest::mouseClick(buttonNamed("Command4"), Qt::LeftButton);
        QCOMPARE(Prompts::shown().size(), 1);
        QVERIFY2(Prompts::lastShown().text.endsWith(QStringLiteral("Dates are read as MM/DD/YYYY (Options); the first "
                                                                   "line that failed: 29/01/2025 01 02 03 04 05 06 08")),
                 qPrintable(Prompts::lastShown().text));
        QVERIFY(!buttonNamed("Command6")->isEnabled());

        // Options is opened alongside the wizard; checking OptDateFormat[0] and clicking Label3
        // makes the date order day first.
        auto *options = new FrmOptions;
        options->show();
        options->OptDateFormat[0]->setChecked(true);
        QTest::mouseClick(options->Label3, Qt::LeftButton);
        QCOMPARE(startupValues().RegionDateFormat, DateOrder::DayFirst);
        delete options;

        Prompts::clearShown();
        // Validate is pressed again without reloading the file, and the lines are now read under
        // the new order.
        QTest::mouseClick(buttonNamed("Command4"), Qt::LeftButton);
        QCOMPARE(shownTexts(), QStringList{kVerified});
        QVERIFY(buttonNamed("Command6")->isEnabled());
        QCOMPARE(wizard()->rows().size(), 2);
        // The cells of the second row: the date with a two-digit year, its weekday, the six
        // numbers and then the bonus 08 in "BB".
        QCOMPARE(wizard()->rows().at(1).cells(0, 8),
                 (QStringList{QStringLiteral("29/01/25"), QStringLiteral("Wed"), QStringLiteral("01"),
                              QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
                              QStringLiteral("06"), QStringLiteral("08")}));
    }

    void aListEmptiedByHandIsRefused()
    {
        wizard()->openFile(writeSource(QStringLiteral("h.csv"), kNewestFirst), QStringLiteral("h.csv"));
        auto *list = named<QListView>(QStringLiteral("List2"));
        // Deletes the first line until none are left, the heading included.
        while (list->model()->rowCount() > 0) {
            list->setCurrentIndex(list->model()->index(0, 0));
            wizard()->CmdDelete_Click();
        }
        QTest::mouseClick(buttonNamed("Command1"), Qt::LeftButton);
        QTest::mouseClick(named<QRadioButton>(QStringLiteral("Option1(6)")), Qt::LeftButton);
        QTest::mouseClick(buttonNamed("Command4"), Qt::LeftButton);
        // An emptied list is refused at validation, and Back stays open.
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("Failed, there are no draws in the list to import!")});
        QVERIFY(!buttonNamed("Command6")->isEnabled());
        QVERIFY(buttonNamed("Command7")->isEnabled());
    }

    void aChosenBonusColumnMovesIntoBB()
    {
        // The heading is removed, so the first row is 17/1/2004 with bonus 07 in "BB".
        readAndSplit(writeSource(QStringLiteral("h.csv"), kNewestFirst), 1);
        // "BB" holds the bonus 07 already: overwriting it is asked first.
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        QTest::mouseClick(named<QRadioButton>(QStringLiteral("Option1(2)")), Qt::LeftButton);
        QVERIFY(Prompts::lastShown().text.startsWith(QStringLiteral("The column \"BB\" already holds numbers (row 1: 07)")));
        const ImportRow &row = wizard()->rows().first();
        // Column "2" held 05; it moves into "BB" over 07, and its old place shows 00, giving 45 12
        // 00 34 23 41 with bonus 05.
        QCOMPARE(row.cells(0, 8), (QStringList{QStringLiteral("17/01/04"), QStringLiteral("Sat"), QStringLiteral("45"),
                                               QStringLiteral("12"), QStringLiteral("00"), QStringLiteral("34"),
                                               QStringLiteral("23"), QStringLiteral("41"), QStringLiteral("05")}));
        auto *view = named<QTableView>(QStringLiteral("ListViewpdb"));
        // The view shows the moved bonus at column 8, headed "BB"; the next column is headed "10".
        QCOMPARE(view->model()->index(0, 8).data().toString(), QStringLiteral("05"));
        QCOMPARE(view->model()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("BB"));
        QCOMPARE(view->model()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("10"));
    }

    void newestFirstDrawsBecomeADatabaseInDateOrder()
    {
        // A different database is opened first, to show that the import leaves the one in use open
        // and its bytes unchanged.
        const QString other = ProgramFolder::databasePath(QStringLiteral("UK-Open.dat"));
        QVERIFY(test::writeDrawFile(other, test::syntheticDraws(4)));
        QCOMPARE(drawModel().open(other), QString());
        const QByteArray before = test::fileBytes(other);

        readAndSplit(writeSource(QStringLiteral("h.csv"), kNewestFirst), 1);
        validateNewestFirst();
        QCOMPARE(shownTexts(), (QStringList{kOrderQuestion, kVerified}));
        QCOMPARE(wizard()->currentStep(), 3);
        // The region found for these draws is "UK", and the offered name starts with it.
        QCOMPARE(m_session.ImportRegion, QStringLiteral("UK"));
        auto *name = named<QLineEdit>(QStringLiteral("Text1"));
        QVERIFY(name->text().startsWith(QStringLiteral("UK-")));
        // The "!" is dropped from the name, so the file written is "UK Test.dat".
        name->setText(QStringLiteral("UK Test!"));
        Prompts::clearShown();
        QTest::mouseClick(buttonNamed("Command2"), Qt::LeftButton);
        QCOMPARE(shownTexts(), QStringList{kComplete});

        const QString written = ProgramFolder::databasePath(QStringLiteral("UK Test.dat"));
        const DrawFile::ParseResult parsed = DrawFile::parse(test::fileBytes(written));
        // Three records in ascending date order with their numbers sorted: the newest draw 45 12 5
        // 34 23 41 is stored as 5 12 23 34 41 45 with bonus 7.
        QCOMPARE(parsed.records.size(), 3);
        QCOMPARE(parsed.trailingBytes, 0);
        QCOMPARE(parsed.records[0], test::makeDraw({10, 20, 30, 40, 41, 42}, 9, QStringLiteral("Sat"), QStringLiteral("03/01/04")));
        QCOMPARE(parsed.records[1], test::makeDraw({1, 2, 3, 4, 5, 6}, 8, QStringLiteral("Sat"), QStringLiteral("10/01/04")));
        QCOMPARE(parsed.records[2], test::makeDraw({5, 12, 23, 34, 41, 45}, 7, QStringLiteral("Sat"), QStringLiteral("17/01/04")));
        // A successful import closes the wizard.
        QTRY_VERIFY(m_wizard.isNull());
        // The database in use is still open, untouched.
        QVERIFY(drawModel().isOpen());
        QCOMPARE(drawModel().path(), other);
        QCOMPARE(drawModel().count(), 4);
        QCOMPARE(test::fileBytes(other), before);
    }

    void anExistingFileIsReplacedOnlyOnYes()
    {
        const QString old = ProgramFolder::databasePath(QStringLiteral("UK-Kept.dat"));
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old bytes");
        f.close();
        // Answering No leaves the old file untouched and keeps the wizard open at the naming step.
        importNewestFirstAs(QStringLiteral("UK-Kept"), Prompts::Answer::No);
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("The database file UK-Kept.dat already exists, do you wish to "
                                                          "replace it with the imported draws?")});
        QCOMPARE(test::fileBytes(old), QByteArray("old bytes"));
        QVERIFY(!m_wizard.isNull());
        QCOMPARE(wizard()->currentStep(), 3);

        // On Yes the file is replaced with the three draws, and the old bytes are kept in a ".bak"
        // file beside it.
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        wizard()->Command2_Click();
        QCOMPARE(DrawFile::parse(test::fileBytes(old)).records.size(), 3);
        QCOMPARE(test::fileBytes(old + QStringLiteral(".bak")), QByteArray("old bytes"));
    }

    void aDiskThatFillsKeepsTheOldFileAndTheWizard()
    {
        const QString old = ProgramFolder::databasePath(QStringLiteral("UK-Kept.dat"));
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old bytes");
        f.close();
        readAndSplit(writeSource(QStringLiteral("h.csv"), kNewestFirst), 1);
        validateNewestFirst();
        named<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("UK-Kept"));
        Prompts::clearShown();
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        {
            // While limit is in scope, written files may hold at most 20 bytes: the 9 old bytes
            // fit in the backup, but three draws do not.
            test::FileSizeLimit limit(20); // room for the backup, not for three draws
            QVERIFY(limit.active());
            wizard()->Command2_Click();
        }
        const QStringList shown = shownTexts();
        // Two messages: the replace question, then the failed write naming the file.
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown[1].startsWith(QStringLiteral("The file %1 could not be written (").arg(QDir::toNativeSeparators(old))),
                 qPrintable(shown[1]));
        // After the failed write the old file still holds its bytes, and the wizard stays at step
        // 3 to try again.
        QCOMPARE(test::fileBytes(old), QByteArray("old bytes"));
        QVERIFY(!m_wizard.isNull());
        QCOMPARE(wizard()->currentStep(), 3);
    }

    void replacingTheDatabaseInUseReloadsIt()
    {
        const QString open = ProgramFolder::databasePath(QStringLiteral("UK-InUse.dat"));
        QVERIFY(test::writeDrawFile(open, test::syntheticDraws(5)));
        QCOMPARE(drawModel().open(open), QString());
        // Replacing the open database reloads it from the new file, so the model drops from 5
        // draws to 3.
        importNewestFirstAs(QStringLiteral("UK-InUse"), Prompts::Answer::Yes);
        QCOMPARE(shownTexts(), (QStringList{QStringLiteral("The database file UK-InUse.dat is the database in use, do you "
                                                           "wish to replace it with the imported draws?"),
                                            kComplete}));
        QVERIFY(drawModel().isOpen());
        QCOMPARE(drawModel().path(), open);
        QCOMPARE(drawModel().count(), 3);
        // Draws are numbered from 1, so draw 1 is the oldest imported draw.
        QCOMPARE(drawModel().draw(1).DrawDate, QStringLiteral("03/01/04"));
    }

    // The import over the database in use while a Delete is held there:
    // the Delete goes onto the imported draws and stays to be saved, unless
    // the import changed the draw deleted; then the import's draw stays and
    // the user is told which draw and that the import changed it.
    void aDeleteHeldOverTheImportIsKeptOrNamed_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QStringList>("said");
        const QString replace = QStringLiteral("The database file UK-InUse.dat is the database in use, do you wish to "
                                               "replace it with the imported draws?");
        QTest::newRow("a draw the import kept") << 1 << QStringList{replace, kComplete};
        QTest::newRow("a draw the import changed")
            << 2
            << QStringList{replace,
                           QStringLiteral("The draw 10/01/04 (01 02 03 04 05 07, bonus 08) was changed by the import "
                                          "to 10/01/04 (01 02 03 04 05 06, bonus 08); it was not deleted here."),
                           kComplete};
    }
    // Draw 1 is the same in the file and in the model, so its held delete is kept and the model
    // reports changes; draw 2 differs in B6 (07 against 06), so the import's draw stays, the user
    // is told, and nothing is left changed.
    void aDeleteHeldOverTheImportIsKeptOrNamed()
    {
        QFETCH(int, deleted);
        QFETCH(QStringList, said);
        // What the import writes, and the database in use as it differs: B6 of its second draw.
        const QVector<DrawRecord> imported{
            test::makeDraw({10, 20, 30, 40, 41, 42}, 9, QStringLiteral("Sat"), QStringLiteral("03/01/04")),
            test::makeDraw({1, 2, 3, 4, 5, 6}, 8, QStringLiteral("Sat"), QStringLiteral("10/01/04")),
            test::makeDraw({5, 12, 23, 34, 41, 45}, 7, QStringLiteral("Sat"), QStringLiteral("17/01/04"))};
        QVector<DrawRecord> inUse = imported;
        inUse[1].B6 = QStringLiteral("07");
        const QString open = ProgramFolder::databasePath(QStringLiteral("UK-InUse.dat"));
        QVERIFY(test::writeDrawFile(open, inUse));
        QCOMPARE(drawModel().open(open), QString());
        QCOMPARE(drawModel().remove(deleted), QString());
        importNewestFirstAs(QStringLiteral("UK-InUse"), Prompts::Answer::Yes);
        QCOMPARE(shownTexts(), said);
        // The file on disk always holds exactly the imported draws; a kept delete lives only in
        // the model until it is saved.
        QCOMPARE(DrawFile::parse(test::fileBytes(open)).records, imported);
        QVector<DrawRecord> held = imported;
        if (deleted == 1)
            held.removeFirst();
        QCOMPARE(drawModel().isChanged(), deleted == 1);
        QCOMPARE(drawModel().count(), held.size());
        // The model's draws are numbered from 1, while held counts from 0.
        for (int k = 1; k <= drawModel().count(); ++k)
            QCOMPARE(drawModel().draw(k), held[k - 1]);
    }

    void namesAreCheckedBeforeAnythingIsWritten_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << QStringLiteral("Please enter a file name");
        QTest::newRow("only symbols") << QStringLiteral("!!!")
                                      << QStringLiteral("The name holds no letter or digit to name a file by; please enter "
                                                        "another name");
        // 101 characters, one over the limit of 100.
        QTest::newRow("too long") << QString(101, u'a')
                                  << QStringLiteral("The name is longer than 100 characters; please enter a shorter name");
        QTest::newRow("a line break") << QStringLiteral("UK-1/2/2025\r\n1,2")
                                      << QStringLiteral("The name may hold only letters, digits, blanks, \"_\" and \"-\"; "
                                                        "please enter another name");
    }

    void namesAreCheckedBeforeAnythingIsWritten()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // No answer is queued, because a refused name must stop before any question about an
        // existing file.
        importNewestFirstAs(typed, std::nullopt);
        QCOMPARE(shownTexts(), QStringList{message});
        // Nothing is written to the databases folder, and the wizard stays on the naming step.
        QCOMPARE(QDir(ProgramFolder::databasesDir()).entryList(QDir::Files), QStringList());
        QCOMPARE(wizard()->currentStep(), 3);
    }

    void theNameBoxTakesLettersDigitsAndHyphens()
    {
        auto *name = named<QLineEdit>(QStringLiteral("Text1"));
        name->setFocus();
        // Typed keystrokes "Uk 6.4_9-x" leave "Uk649-x": the blank, "." and "_" are not taken.
        QTest::keyClicks(name, QStringLiteral("Uk 6.4_9-x"));
        QCOMPARE(name->text(), QStringLiteral("Uk649-x"));
        auto *names = named<QComboBox>(QStringLiteral("Combo14"));
        names->setCurrentIndex(20);
        // The activated signal is emitted by hand, as a user's pick would emit it, and the chosen
        // name fills the name box.
        Q_EMIT names->activated(20);
        QCOMPARE(name->text(), QStringLiteral("UK-National-Lottery"));
    }

    void theNameOffersRegionAndHint_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("offered");
        QTest::newRow("UK") << QStringLiteral("UK") << QStringLiteral("UK-National-Lottery");
        // With no region the name still starts with its hyphen: "" + "-" + "National-Lottery".
        QTest::newRow("none") << QString() << QStringLiteral("-National-Lottery");
    }

    void theNameOffersRegionAndHint()
    {
        QFETCH(QString, region);
        QFETCH(QString, offered);
        m_session.ImportDbNameHint = QStringLiteral("National Lottery");
        m_session.ImportRegion = region;
        // Next is called directly, with no file loaded, to reach the naming step with only the
        // session values set.
        wizard()->Command6_Click();
        QCOMPARE(wizard()->currentStep(), 3);
        QCOMPARE(named<QLineEdit>(QStringLiteral("Text1"))->text(), offered);
    }

    void aResultsFileOffersItsSponsorAndGame()
    {
        // The two bracketed header lines are not draw rows; only the two dated lines become rows.
        const QString path = writeSource(QStringLiteral("lotto.pdb"), "[GameSponser=United Kingdom]\r\n"
                                                                      "[GameName=Lotto_Draw]\r\n"
                                                                      "17/01/2004 45 12 5 34 23 41 7\r\n"
                                                                      "10/01/2004 1 2 3 4 5 6 8\r\n");
        readAndSplit(path);
        QCOMPARE(shownTexts(), QStringList());
        QCOMPARE(wizard()->rows().size(), 2);
        validateNewestFirst();
        QCOMPARE(shownTexts(), (QStringList{kOrderQuestion, kVerified}));
        // Region "UK", sponsor "United Kingdom" with its blank removed, and "Lotto_Draw" with "_"
        // turned to "-", joined by hyphens.
        QCOMPARE(named<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("UK-UnitedKingdom-Lotto-Draw"));
    }

    void theChooserHandsItsPathToTheWizard()
    {
        const QString path = writeSource(QStringLiteral("h.csv"), kNewestFirst);
        QTest::mouseClick(buttonNamed("cmdpbd"), Qt::LeftButton);
        // Clicking the wizard's cmdpbd makes a DirectorySort1 as a child of the wizard and shows
        // it.
        auto *chooser = wizard()->findChild<DirectorySort1 *>();
        QVERIFY(chooser);
        QVERIFY(chooser->isVisible());
        auto *location = test::findNamed<QLineEdit>(chooser, QStringLiteral("FileLocation"));
        location->setText(QDir::toNativeSeparators(path));
        // The chooser's own cmdpbd hands the typed path to the wizard, which loads the file at
        // once.
        QTest::mouseClick(test::findNamed<QPushButton>(chooser, QStringLiteral("cmdpbd")), Qt::LeftButton);
        QCOMPARE(wizard()->currentStep(), 1);
        // The file name in the title is empty when the file comes through the chooser.
        QCOMPARE(wizard()->windowTitle(), QStringLiteral("Import Wizard []"));
        QCOMPARE(wizard()->loadedLines().size(), 4);
    }

    void theUkHistoryImportsThroughTheWindow()
    {
        // Skipped when the shared data folder or its file is absent.
        if (const QString missing = test::sharedDataMissing(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        readAndSplit(QStringLiteral(NM_SHARED_DATA_DIR "/uk-lotto-history.csv"), 1);
        validateNewestFirst();
        QCOMPARE(shownTexts(), (QStringList{kOrderQuestion, kVerified}));
        named<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("UK-Lotto"));
        wizard()->Command2_Click();
        const DrawFile::ParseResult parsed =
            DrawFile::parse(test::fileBytes(ProgramFolder::databasePath(QStringLiteral("UK-Lotto.dat"))));
        // 3038 draws, oldest first after the inversion, from 19/11/94 to 01/02/25.
        QCOMPARE(parsed.records.size(), 3038);
        QCOMPARE(parsed.records.first().DrawDate, QStringLiteral("19/11/94"));
        QCOMPARE(parsed.records.last().DrawDate, QStringLiteral("01/02/25"));
    }

    void theRowsModelIsAProperModel()
    {
        ImportRowsModel model;
        // The tester checks the model's rules on every change and reports a broken one as a test
        // failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The second line has no valid date; both lines still become rows.
        model.setRows(SplitThemUp({QStringLiteral("03/01/04 01 02 03 04 05 06 07 08 "), QStringLiteral("x 05 ")},
                                  DateOrder::DayFirst));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 30);
        // Columns 2 to 7 hold 01 to 06 and column 8 ("BB") holds 07, so the eighth number, 08, is
        // at column 9.
        QCOMPARE(model.index(0, 9).data().toString(), QStringLiteral("08"));
        // Option 0 moves the first number column into "BB"; row 1's lone 05 lands in column 8.
        moveBonusColumn(model.rows(), 0);
        // The rows were edited in place, so the model must be told before views or the tester see
        // the change.
        model.rowsChanged();
        QCOMPARE(model.index(1, 8).data().toString(), QStringLiteral("05"));
    }
};

// Runs every private slot as a test, with init and cleanup around each one.
QTEST_MAIN(FrmImportWizardTest)
#include "FrmImportWizardTest.moc"
