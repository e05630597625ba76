/*
 * A Qt Test suite for the report window held by the main frame. Each slot starts a fresh
 * test::UiFixture, may write a draw file and open it through drawModel(), then builds frmMain and
 * takes its PrintWindow child. Prompts records every message shown and replays queued answers and
 * file names, so a test queues these before the click that asks and checks Prompts::shown() after
 * it. Printing goes to a PDF through setPrintToFile or setNoPrinterForTests. The PDF is read back
 * with pdftotext when that program is found; otherwise the slot is skipped. Report runs are
 * asynchronous, so the slots poll isGenerating() with QTRY before checking results.
 */
#include "support/DrawDatabase.h"

#include "DrawFileBuilder.h"
#include "FileSizeLimit.h"
#include "drawdb/DrawModel.h"
#include "platform/Printer.h"
#include "reporting/MonthlyDailyReport.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"
#include "ui/reporting/DirectorySort.h"
#include "ui/reporting/PrintWindow.h"
#include "ui/shell/frmMain.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/SliceDriver.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using namespace nm;

// Each private slot is one test case. QTEST_MAIN runs them in declaration order, and each slot
// builds its own fixture and frame.
class PrintWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // No draw file is opened here, so the window shows its fixed caption and its instruction text,
    // and the period list List1 stays hidden until a report run.
    void startsWithTheInstructions()
    {
        test::UiFixture fx;
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        QCOMPARE(w->windowTitle(), QStringLiteral("DERe3 Reports Window"));
        QCOMPARE(w->reportText(),
                 QStringLiteral("Click generate report to produce a detailed list of draw information. You can also "
                                "choose the year for the report and even the day.\r\nBy choosing a day or year "
                                "Numerast will filter out all but the selected and then run the calculations based "
                                "upon the filtered selections.\r\n"));
        // findNamed finds the widget by object name; a null result fails the QVERIFY.
        QVERIFY(test::findNamed<QPlainTextEdit>(w, QStringLiteral("Text1(1)")));
        QCOMPARE(test::findNamed<QLabel>(w, QStringLiteral("Command14"))->text(), QStringLiteral("Generate Report"));
        QCOMPARE(test::findNamed<QLabel>(w, QStringLiteral("Label4(0)"))->text(), QStringLiteral("Months"));
        QCOMPARE(test::findNamed<QLabel>(w, QStringLiteral("Label4(1)"))->text(), QStringLiteral("Days"));
        QVERIFY(!test::findNamed<QListWidget>(w, QStringLiteral("List1"))->isVisible());
    }

    // Three day-first draws: Label21 and Label22 show the first and last dates as stored. The year
    // combo's count is pinned at 18 for this data.
    void firstAndLastDrawDates()
    {
        test::UiFixture fx;
        const QString path = ProgramFolder::databasePath(QStringLiteral("UK-National-Lottery.dat"));
        // The file goes under the name the program folder gives to this database, so the frame
        // finds it when built.
        QVERIFY(test::writeDrawFile(path, {test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Sat"), QStringLiteral("19/11/94")),
                                           test::makeDraw({8, 9, 10, 11, 12, 13}, 14, QStringLiteral("Wed"), QStringLiteral("05/02/97")),
                                           test::makeDraw({15, 16, 17, 18, 19, 20}, 21, QStringLiteral("Sat"), QStringLiteral("08/02/97"))}));
        QCOMPARE(drawModel().open(path), QString());
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        QCOMPARE(w->Label21->text(), QStringLiteral("19/11/94"));
        QCOMPARE(w->Label22->text(), QStringLiteral("08/02/97"));
        QCOMPARE(w->txtRecNum->text(), QStringLiteral("1"));
        QCOMPARE(test::findNamed<QComboBox>(w, QStringLiteral("Combo6"))->count(), 18);
    }

    // The year list runs to the last draw's year.
    void yearsRunToTheLastDraw()
    {
        // sharedDataMissing() returns an empty string when the real history is on hand. Otherwise
        // two draws stand in, with the last one in year 25, so the same year-list checks apply
        // either way.
        test::UiFixture fx;
        QVector<DrawRecord> draws;
        if (test::sharedDataMissing().isEmpty())
            draws = test::ukLottoHistory();
        else
            draws = {test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Sat"), QStringLiteral("19/11/94")),
                     test::makeDraw({8, 9, 10, 11, 12, 13}, 14, QStringLiteral("Wed"), QStringLiteral("14/06/25"))};
        const QString path = ProgramFolder::databasePath(QStringLiteral("UK-National-Lottery.dat"));
        QVERIFY(test::writeDrawFile(path, draws));
        QCOMPARE(drawModel().open(path), QString());
        frmMain frame;
        const QComboBox *years = test::findNamed<QComboBox>(frame.childWindow<PrintWindow>(), QStringLiteral("Combo6"));
        QCOMPARE(years->itemText(0), QStringLiteral("All"));
        QCOMPARE(years->itemText(1), QStringLiteral("94"));
        QCOMPARE(years->itemText(years->count() - 1), QStringLiteral("25"));
        // "All", then 94 to 99 (six entries), then 00 to 25 (twenty-six entries): 1 + 6 + 26 = 33.
        QCOMPARE(years->count(), 1 + 6 + 26);
        QCOMPARE(years->currentText(), QStringLiteral("All"));
    }

    // With no draws the date labels are empty and the record number reads "0", where three draws
    // gave "1".
    void emptyDatabaseLoadsWithoutDates()
    {
        test::UiFixture fx;
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        QCOMPARE(w->Label21->text(), QString());
        QCOMPARE(w->txtRecNum->text(), QStringLiteral("0"));
    }

    // Until a date order is stored, activation leaves the options and the
    // design caption as they are; once one is, a database whose name begins
    // with "UK" reads day-first and any other month-first, and the caption
    // names the database. A change of option stores it as a click does.
    void activationFollowsTheDateOrderSetting_data()
    {
        QTest::addColumn<QString>("stored");
        // Clicking Option3 before activation stores "True" in the setting; this column asks for
        // that click.
        QTest::addColumn<bool>("usBefore"); // "US" chosen before activation (which stores "True")
        QTest::addColumn<QString>("database");
        QTest::addColumn<bool>("us");
        QTest::addColumn<QString>("caption");
        // "after" is the stored setting once activation is done. Empty means it was never written.
        QTest::addColumn<QString>("after");
        // In the never-saved rows, activation leaves Option3 unchecked, the design caption in
        // place and the key unwritten, whatever the database name.
        QTest::newRow("never saved, US") << "" << false << "US-Powerball.dat" << false << "DERe3 Reports Window" << "";
        QTest::newRow("never saved, UK") << "" << false << "UK-National-Lottery.dat" << false << "DERe3 Reports Window"
                                         << "";
        QTest::newRow("UK database") << "True" << false << "UK-National-Lottery.dat" << false
                                     << "Reports UK-National-Lottery.dat" << "True";
        // The click on Option3 before activation does not hold: activation still checks Option5
        // for a "UK" name, and the stored value ends as "False".
        QTest::newRow("UK database, US chosen") << "True" << true << "UK-National-Lottery.dat" << false
                                                << "Reports UK-National-Lottery.dat" << "False";
        QTest::newRow("US database") << "False" << false << "US-Powerball.dat" << true << "Reports US-Powerball.dat"
                                     << "True";
        QTest::newRow("other database") << "False" << false << "Euro-Millions.dat" << true
                                        << "Reports Euro-Millions.dat" << "True";
        // The name test is case-sensitive: "uk-lotto.dat" is read month-first like any other
        // non-"UK" name.
        QTest::newRow("lower-case uk") << "False" << false << "uk-lotto.dat" << true << "Reports uk-lotto.dat" << "True";
    }
    void activationFollowsTheDateOrderSetting()
    {
        QFETCH(QString, stored);
        QFETCH(bool, usBefore);
        QFETCH(QString, database);
        QFETCH(bool, us);
        QFETCH(QString, caption);
        QFETCH(QString, after);
        test::UiFixture fx;
        // An empty stored value leaves the key unwritten, which gives the never-saved rows.
        if (!stored.isEmpty())
            writeSetting(keys::UsOrUKdateChec, stored);
        writeSetting(keys::DataBaseName, database);
        frmMain frame;
        // The frame is shown before showChild so that showing the report window activates it.
        frame.show();
        PrintWindow *w = frame.childWindow<PrintWindow>();
        if (usBefore)
            w->Option3->click();
        frame.showChild(w);
        // QTRY_COMPARE keeps processing events until the frame's Label3 has this colour, and only
        // then are the options and caption read.
        QTRY_COMPARE(frame.Label3->backColour(), colourFromBgr(0xE0E0E0));
        QCOMPARE(w->Option3->isChecked(), us);
        QCOMPARE(w->Option5->isChecked(), !us);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(readSetting(keys::UsOrUKdateChec), after);
    }

    // Each click stores the setting at once, with no activation: Option3 stores "True" and Option5
    // stores "False".
    void optionClicksStoreTheSetting()
    {
        test::UiFixture fx;
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        w->Option3->click();
        QCOMPARE(readSetting(keys::UsOrUKdateChec), QStringLiteral("True"));
        w->Option5->click();
        QCOMPARE(readSetting(keys::UsOrUKdateChec), QStringLiteral("False"));
    }

    // Text of ten characters or fewer is refused with a note. CR LF counts: "0123\r\n4567" is 4 +
    // 2 + 4 = 10 characters, so it is refused.
    void printRefusesTenCharactersOrFewer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("prompted");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("ten") << "0123456789" << false;
        QTest::newRow("eleven") << "0123456789A" << true;
        QTest::newRow("two lines of ten") << "0123\r\n4567" << false;
    }
    void printRefusesTenCharactersOrFewer()
    {
        QFETCH(QString, text);
        QFETCH(bool, prompted);
        test::UiFixture fx;
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        w->setReportText(text);
        // Command2 is the print button; a real mouse click goes through its click handling.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        const auto shown = Prompts::shown();
        if (!prompted) {
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown[0].text, QStringLiteral("Nothing to print, please press generate report button first"));
            QCOMPARE(shown[0].title, QStringLiteral("!Note"));
            // A refused print leaves the report text untouched.
            QCOMPARE(w->reportText(), text);
            return;
        }
        // No answer is queued, so the printer prompt is taken as Cancel and a cancel message
        // follows it.
        QCOMPARE(shown.size(), 2); // the printer prompt answered Cancel
        QCOMPARE(shown[0].text,
                 QStringLiteral("Please ensure your printer is turned on, click Ok to continue or Cancel to quit "));
        QCOMPARE(shown[0].title, QStringLiteral("RUVe3.9"));
        QCOMPARE(shown[1].text, QStringLiteral("Print cancelled"));
    }

    // 150 report lines are expected to fill more than one page of the PDF that stands in for the
    // printer.
    void printOkWritesThePages()
    {
        test::UiFixture fx;
        const QString pdf = fx.folder().path(QStringLiteral("report.pdf"));
        // setPrintToFile sends the next print job into this PDF. It is reset straight after the
        // print so later slots print normally.
        setPrintToFile(pdf);
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        QString longReport;
        for (int i = 1; i <= 150; ++i)
            longReport += QStringLiteral("Line %1\tof the report\r\n").arg(i);
        w->setReportText(longReport);
        Prompts::setNextAnswer(Prompts::Answer::Ok);
        w->MnuPrint->trigger();
        setPrintToFile({});
        // Only the printer prompt was shown, so no error message came after it.
        QCOMPARE(Prompts::shown().size(), 1);
        QVERIFY(!w->Picture2->isVisible());
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // Each page object carries "/Type /Page"; the [^s] keeps the "/Pages" tree node out of the
        // count.
        const auto pages = QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    }

    // Without a printer the report can go to a PDF file; every other
    // answer prints nothing.
    void withoutAPrinterAPdfFileIsOffered_data()
    {
        // toPdf answers the no-printer question Yes or No. "written" is the file expected in
        // "out", and empty means none.
        QTest::addColumn<bool>("toPdf");
        QTest::addColumn<QString>("file"); // the chooser's answer, empty = cancelled
        QTest::addColumn<QString>("written");
        QTest::newRow("printed to a file") << true << "out/first report.pdf" << "out/first report.pdf";
        // The chooser returns "out/plain", and the window adds ".pdf", so "plain.pdf" must be the
        // only file in "out".
        QTest::newRow("the extension is added") << true << "out/plain" << "out/plain.pdf";
        QTest::newRow("no PDF wanted") << false << "" << "";
        QTest::newRow("choice cancelled") << true << "" << "";
    }
    void withoutAPrinterAPdfFileIsOffered()
    {
        QFETCH(bool, toPdf);
        QFETCH(QString, file);
        QFETCH(QString, written);
        test::UiFixture fx;
        // The "out" folder is made first so a chosen path can be written, and its listing then
        // shows just what the print produced.
        QDir().mkpath(fx.folder().path(QStringLiteral("out")));
        // The no-printer branch is forced here and turned off again after the click so later slots
        // see a printer.
        setNoPrinterForTests(true);
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        const QString firstLine = QStringLiteral("Most common numbers of the UK draws");
        w->setReportText(firstLine + QStringLiteral("\r\n07 12 23 31 40 44\r\n"));
        // Answers are used in order: Ok for the printer prompt (shown[0]), then Yes or No for the
        // PDF question (shown[1]).
        Prompts::setNextAnswer(Prompts::Answer::Ok);
        Prompts::setNextAnswer(toPdf ? Prompts::Answer::Yes : Prompts::Answer::No);
        // No file name is queued in the cancelled rows, and the chooser then returns nothing.
        if (!file.isEmpty())
            Prompts::setNextFileName(fx.folder().path(file));
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        setNoPrinterForTests(false);

        const auto shown = Prompts::shown();
        QVERIFY(shown.size() >= 2);
        QCOMPARE(shown[1].text,
                 QStringLiteral("No printer is installed. Do you want to print the report to a PDF file instead?"));
        const QStringList pdfs = QDir(fx.folder().path(QStringLiteral("out"))).entryList(QDir::Files);
        if (written.isEmpty()) {
            // Both "No" and a cancelled chooser end with the same cancel message and an empty
            // "out" folder.
            QCOMPARE(Prompts::lastShown().text, QStringLiteral("Print cancelled"));
            QVERIFY(pdfs.isEmpty());
            return;
        }
        // The chooser offered a name in the reports folder.
        QVERIFY(shown[2].text.startsWith(ProgramFolder::reportsDir() + u'/'));
        QVERIFY(shown[2].text.endsWith(QLatin1String(".pdf")));
        const QString path = fx.folder().path(written);
        QCOMPARE(pdfs, QStringList{QFileInfo(path).fileName()});
        QCOMPARE(Prompts::lastShown().text,
                 QStringLiteral("The report has been printed to the file ") + QDir::toNativeSeparators(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF"));
        // The file checks above still count when pdftotext is missing; only the text check is
        // skipped.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text was not read");
        QProcess reader;
        // An output name of "-" makes pdftotext write the text to standard output.
        reader.start(pdftotext, {path, QStringLiteral("-")});
        QVERIFY(reader.waitForFinished(30000));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        // The first text line of the PDF must be the report's first line, so the report itself was
        // printed.
        QCOMPARE(text.section(u'\n', 0, 0).trimmed(), firstLine);
    }

    // The pages go into the system's temporary folder first: when that
    // fails, the message names the folder and the system's reason, and
    // nothing is written where the PDF was to go.
    void aTemporaryFolderThatFailsIsNamedWithItsCause_data()
    {
        // "said" is a regular expression: %1 and %2 are filled with escaped native paths, and
        // \w{6} matches the random part of the temporary file name.
        QTest::addColumn<bool>("sizeLimit"); // a file-size limit as "ulimit -f" sets
        QTest::addColumn<QString>("folder"); // the temporary folder, in the program folder
        QTest::addColumn<QString>("said");   // a pattern: %1 the PDF, %2 the temporary folder
        QTest::newRow("the pages do not fit") << true << "tmp"
            << "The PDF file %1 was not written: its pages could not be written into the temporary file "
               "%2/numerast-print-\\w{6}\\.pdf in the system's temporary folder %2 \\(File too large\\)\\.";
        QTest::newRow("no such folder") << false << "no/such/tmp"
            << "The PDF file %1 was not written: no temporary file could be made in the system's temporary "
               "folder %2 \\(it does not exist\\)\\.";
    }
    void aTemporaryFolderThatFailsIsNamedWithItsCause()
    {
        QFETCH(bool, sizeLimit);
        QFETCH(QString, folder);
        QFETCH(QString, said);
        test::UiFixture fx;
        // The temporary folder lies inside the fixture's folder. Only the size-limit row creates
        // it, so "no/such/tmp" stays absent.
        const QString temporary = fx.folder().path(folder);
        if (sizeLimit)
            QVERIFY(QDir().mkpath(temporary));
        // The destructor puts TMPDIR back as it was, or unsets it, even when a QVERIFY returns
        // early from the slot.
        struct TemporaryFolder {
            QByteArray before = qgetenv("TMPDIR");
            bool wasSet = qEnvironmentVariableIsSet("TMPDIR");
            ~TemporaryFolder() { wasSet ? qputenv("TMPDIR", before) : qunsetenv("TMPDIR"); }
        } restore;
        // Qt takes the system temporary folder from TMPDIR on Unix, so the window's temporary
        // pages go here.
        qputenv("TMPDIR", QFile::encodeName(temporary));
        setNoPrinterForTests(true);
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        w->setReportText(QStringLiteral("Most common numbers of the UK draws\r\n07 12 23 31 40 44\r\n"));
        const QString pdf = fx.folder().path(QStringLiteral("report.pdf"));
        Prompts::setNextAnswer(Prompts::Answer::Ok);
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        Prompts::setNextFileName(pdf);
        {
            // The limit exists only for the click, inside this block, so the test's own file
            // checks after it are not cut short.
            std::unique_ptr<test::FileSizeLimit> limit;
            if (sizeLimit) {
                limit = std::make_unique<test::FileSizeLimit>(1024);
                // active() fails the test if the 1024-byte limit could not be set, rather than
                // passing without a limit.
                QVERIFY(limit->active());
            }
            QTest::mouseClick(w->Command2, Qt::LeftButton);
        }
        setNoPrinterForTests(false);

        // anchoredPattern makes the whole message match, and escaping keeps the dots and
        // separators in the paths literal.
        const QRegularExpression expected(QRegularExpression::anchoredPattern(
            said.arg(QRegularExpression::escape(QDir::toNativeSeparators(pdf)),
                     QRegularExpression::escape(QDir::toNativeSeparators(temporary)))));
        QVERIFY2(expected.match(Prompts::lastShown().text).hasMatch(), qPrintable(Prompts::lastShown().text));
        // The PDF is not created at the chosen path when the temporary stage fails.
        QVERIFY(!QFile::exists(pdf));
        // The temporary file went with the failure.
        if (sizeLimit)
            QCOMPARE(QDir(temporary).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The monthly and daily report of the real history on paper: each line
    // of the report is one line of the page, its columns as in the window,
    // never wrapped into the next line's figures.
    void printedReportKeepsEachLineWhole()
    {
        // This slot uses the real draw history and is skipped when that shared data is absent.
        if (const QString missing = test::sharedDataMissing(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text cannot be read");
        test::DrawDatabase db(test::ukLottoHistory());
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        QTest::mouseClick(named<QLabel>(w, "Command14"), Qt::LeftButton);
        // The full history report can take up to 30 seconds, and the window's state is polled for
        // that long.
        QTRY_VERIFY_WITH_TIMEOUT(!w->isGenerating(), 30000);
        const QString report = w->reportText();
        // The least-common section is present, so the report ran to its end before it is printed.
        QVERIFY(report.contains(QStringLiteral("\tSix least common ")));

        const QString pdf = db.fx.folder().path(QStringLiteral("report.pdf"));
        printToFile(w, pdf);
        // Both sides go through nonBlankLines. A wrapped line would split into two printed lines
        // and the lists would differ.
        QCOMPARE(printedLines(pdftotext, pdf), nonBlankLines(report.split(QStringLiteral("\r\n"))));
    }

    // A line too wide even for the smallest type across the page is cut at
    // the margin; it takes no second line.
    void aLineTooWideForAnyPageIsCut()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text cannot be read");
        test::UiFixture fx;
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        QString wide;
        // 200 zero-padded numbers "000 " to "199 " make 800 characters, and 799 after trimming,
        // which is wider than any page line.
        for (int i = 0; i < 200; ++i)
            wide += QStringLiteral("%1 ").arg(i, 3, 10, QLatin1Char('0'));
        wide = wide.trimmed();
        w->setReportText(QStringLiteral("First line\r\n") + wide + QStringLiteral("\r\nLast line\r\n"));

        const QString pdf = fx.folder().path(QStringLiteral("report.pdf"));
        printToFile(w, pdf);
        const QStringList lines = printedLines(pdftotext, pdf);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("First line"));
        // The printed middle line is a prefix longer than 100 characters and shorter than the
        // whole, and the total is exactly three lines, so the line was cut and not wrapped.
        QVERIFY2(lines[1].size() > 100 && lines[1].size() < wide.size() && wide.startsWith(lines[1]),
                 qPrintable(lines[1]));
        QCOMPARE(lines[2], QStringLiteral("Last line"));
    }

    // The print file lies under folders that do not exist, so starting the printer fails.
    void printFailureIsReported()
    {
        test::UiFixture fx;
        setPrintToFile(fx.folder().path(QStringLiteral("no/such/folder/report.pdf")));
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        Prompts::setNextAnswer(Prompts::Answer::Ok);
        // The window still holds its instruction text, which is longer than ten characters, so the
        // print passes the nothing-to-print check and reaches the printer.
        w->Command2_Click();
        setPrintToFile({});
        // Two messages appear: the printer prompt answered Ok, then the failure message.
        QCOMPARE(Prompts::shown().size(), 2);
        QCOMPARE(Prompts::lastShown().text,
                 QStringLiteral("The printer could not be started, so the report was not printed."));
    }

    void showReportCreatesTheWindowAndSuggestsAName()
    {
        test::UiFixture fx;
        frmMain frame;
        frame.show();
        // childWindow(false) returns null here, so the false argument looks up the window without
        // creating it.
        QVERIFY(!frame.childWindow<PrintWindow>(false));
        // The three fields are the title, the report text and the suggested file name, as the
        // checks below read them back.
        PrintWindow *w = PrintWindow::send(frame.registry(), {QStringLiteral("Most common"),
                                                              QStringLiteral("Most common\r\n01 02"),
                                                              QStringLiteral("UK-FreqReport-1122024")});
        QCOMPARE(frame.childWindow<PrintWindow>(false), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->reportText(), QStringLiteral("Most common\r\n01 02"));
        QCOMPARE(w->suggestedName(), QStringLiteral("UK-FreqReport-1122024"));
        QCOMPARE(w->reportTitle(), QStringLiteral("Most common"));
        // Sending a report opens no file dialog: either none exists yet or it is hidden.
        QVERIFY(!w->fileDialog(false) || !w->fileDialog(false)->isVisible());
    }

    // The monthly and daily report of the three draws: the period lines in
    // the report, the real draw count, the report shown and saved at once.
    void generateReportShowsAndSavesTheReport()
    {
        test::DrawDatabase db(threeDraws());
        // With a stored date order, activation sets the caption to name the database, and the
        // report header repeats that caption.
        writeSetting(keys::UsOrUKdateChec, QStringLiteral("False")); // the caption names the database
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        frame.show();
        PrintWindow *w = frame.childWindow<PrintWindow>();
        frame.showChild(w);
        QTRY_COMPARE(w->windowTitle(), QStringLiteral("Reports UK-National-Lottery.dat"));
        QTest::mouseClick(named<QLabel>(w, "Command14"), Qt::LeftButton);
        // While a run is going, the same label reads "Stop Report", and the old text is cleared at
        // once.
        QCOMPARE(named<QLabel>(w, "Command14")->text(), QStringLiteral("Stop Report"));
        QVERIFY(w->isGenerating());
        QCOMPARE(w->reportText(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!w->isGenerating(), 10000);

        QCOMPARE(named<QLabel>(w, "Command14")->text(), QStringLiteral("Generate Report"));
        QVERIFY(Prompts::shown().isEmpty());
        QVERIFY(!named<QListWidget>(w, "List1")->isVisible());
        // List1 keeps one line per report step after the run, though it is hidden again.
        QCOMPARE(named<QListWidget>(w, "List1")->count(), MonthlyDailyReport::kSteps);
        QCOMPARE(named<QLabel>(w, "Label4(0)")->text(), QStringLiteral("Months"));
        QCOMPARE(named<QLabel>(w, "Label4(1)")->text(), QStringLiteral("Days"));
        QCOMPARE(named<QProgressBar>(w, "ProgressBar")->value(), 0);
        QCOMPARE(named<QProgressBar>(w, "ProgressBar2")->value(), 0);
        // Label20 shows the number of draws used: all three.
        QCOMPARE(named<QLabel>(w, "Label20")->text(), QStringLiteral("3"));
        QCOMPARE(w->suggestedName(), QStringLiteral("FreqReport"));
        QCOMPARE(w->reportTitle(), QStringLiteral("Reports UK-National-Lottery.dat"));

        const QString report = w->reportText();
        QVERIFY2(report.startsWith(QStringLiteral("Reports UK-National-Lottery.dat\r\n"
                                                  "Day filter = All Days Year filter = Year All\r\n"
                                                  "Number of draws used to calculate report = 3\r\n"
                                                  "Start date = 12/03/05  End date = 19/04/05\r\n")),
                 qPrintable(report.left(300)));
        // In March, 11 is drawn twice and is also a bonus, so it is counted three times; 27 is
        // drawn twice. Numbers seen once follow in descending order, and the second column lists
        // once-seen numbers in ascending order.
        QVERIFY(report.contains(QStringLiteral("\t\t Mth 03 = 11 27 48 47 36 35\t\tMth 03 = 03 05 08 19 20 35\r\n")));
        // Day 12 has a single draw, so every count ties. The columns are that draw's numbers with
        // its bonus 08, sorted descending then ascending, six of the seven each time.
        QVERIFY(report.contains(QStringLiteral("\t\t Day 12 = 47 35 27 19 11 08\t\tDay 12 = 03 08 11 19 27 35\r\n")));
        QVERIFY(report.contains(QStringLiteral("\r\nPrint Created ")));
        QVERIFY(report.endsWith(QStringLiteral(" By Numerast")));

        // Saved at once, under the caption, as the report followed by CR LF.
        QFile saved(ProgramFolder::databasesDir() + QStringLiteral("/Reports UK-National-Lottery.dat.rpt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The saved bytes are the Latin-1 report with one more CR LF.
        QCOMPARE(saved.readAll(), report.toLatin1() + "\r\n");
    }

    // A disk with room for the old report only: the new one is still shown,
    // the user is told it was not saved, and the old file is as it was.
    void aReportTheDiskCannotTakeIsShownAndTheOldFileStays()
    {
        // The old report is 12 bytes. A 14-byte limit leaves room for that much but not for the
        // new report.
        test::DrawDatabase db(threeDraws());
        QCOMPARE(drawModel().open(db.path), QString());
        const QString path = ProgramFolder::databasesDir() + QStringLiteral("/Reports UK-National-Lottery.dat.rpt");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old report\r\n");
        }
        frmMain frame;
        frame.show();
        PrintWindow *w = frame.childWindow<PrintWindow>();
        frame.showChild(w);
        {
            test::FileSizeLimit limit(14);
            QVERIFY(limit.active());
            // The limit lasts through the whole run, because the save happens before
            // isGenerating() turns false.
            QTest::mouseClick(named<QLabel>(w, "Command14"), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!w->isGenerating(), 10000);
        }
        QVERIFY(w->reportText().startsWith(QStringLiteral("Reports UK-National-Lottery.dat\r\n")));
        QCOMPARE(Prompts::shown().size(), 1);
        QVERIFY2(Prompts::shown().at(0).text.startsWith(
                     QStringLiteral("The file %1 could not be written: ").arg(QDir::toNativeSeparators(path))),
                 qPrintable(Prompts::shown().at(0).text));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("old report\r\n"));
    }

    // The weekday chosen in the report window applies to every step and is
    // the one the header names.
    void theChosenWeekdayIsAppliedAndPrinted()
    {
        test::DrawDatabase db(threeDraws());
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        choose(w, "Combo9", QStringLiteral("Saturday"));
        QTest::mouseClick(named<QLabel>(w, "Command14"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w->isGenerating(), 10000);
        // Only the two Saturday draws remain, 12/03/05 and 19/04/05.
        QCOMPARE(named<QLabel>(w, "Label20")->text(), QStringLiteral("2"));
        QVERIFY(w->reportText().contains(QStringLiteral("Day filter = Saturday Year filter = Year All\r\n"
                                                        "Number of draws used to calculate report = 2\r\n")));
        // March now holds only the 12/03/05 draw, so its line matches the single-draw day-12 line
        // of the unfiltered report.
        QVERIFY(w->reportText().contains(QStringLiteral(" Mth 03 = 47 35 27 19 11 08\t\tMth 03 = 03 08 11 19 27 35")));
    }

    // Stop during a run: nothing is shown, no file is written, the window is
    // idle again.
    void stopLeavesNoFile()
    {
        // 1000 draws make the run last for many slices, so Stop can land partway through.
        test::DrawDatabase db(test::syntheticDraws(1000));
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        frame.show();
        PrintWindow *w = frame.childWindow<PrintWindow>();
        frame.showChild(w);

        // One step per slice; Stop as soon as the first has shown its progress.
        auto *driver = w->findChild<SliceDriver *>(QStringLiteral("ReportDriver"));
        QVERIFY(driver);
        // A zero-length slice lets the driver run one step and then return to the event loop.
        driver->setSliceMilliseconds(0);
        QString runningCaption;
        QString monthsLeft;
        int lines = 0;
        bool listShown = false;
        auto *periods = named<QListWidget>(w, "List1");
        // The first row added to List1 marks the first step's progress. The handler records the
        // window's state then and clicks the label again, which now acts as Stop.
        connect(periods->model(), &QAbstractItemModel::rowsInserted, w, [&] {
            // runningCaption is filled on the first call only, so later rows neither overwrite the
            // snapshot nor click again.
            if (!runningCaption.isEmpty())
                return;
            runningCaption = named<QLabel>(w, "Command14")->text();
            monthsLeft = named<QLabel>(w, "Label4(0)")->text();
            lines = periods->count();
            listShown = periods->isVisible();
            QTest::mouseClick(named<QLabel>(w, "Command14"), Qt::LeftButton);
        });
        QTest::mouseClick(named<QLabel>(w, "Command14"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w->isGenerating(), 10000);

        QCOMPARE(runningCaption, QStringLiteral("Stop Report"));
        // After the first step the months label counts down, and "12 months left" is its text at
        // that point.
        QCOMPARE(monthsLeft, QStringLiteral("12 months left"));
        QCOMPARE(lines, 1);
        QVERIFY(listShown);
        QCOMPARE(named<QProgressBar>(w, "ProgressBar")->value(), 0);
        QCOMPARE(named<QLabel>(w, "Command14")->text(), QStringLiteral("Generate Report"));
        QCOMPARE(w->reportText(), QString());
        QVERIFY(!named<QListWidget>(w, "List1")->isVisible());
        QCOMPARE(named<QLabel>(w, "Label4(0)")->text(), QStringLiteral("Months"));
        QCOMPARE(named<QLabel>(w, "Label4(1)")->text(), QStringLiteral("Days"));
        // A short wait lets any pending event run before the check that no report file appeared.
        QTest::qWait(50);
        QVERIFY(QDir(ProgramFolder::databasesDir()).entryList({QStringLiteral("*.rpt")}).isEmpty());
        QVERIFY(Prompts::shown().isEmpty());
    }

    // A selection without any draw makes no report: it says so and leaves a
    // good report file alone.
    void emptySelectionSavesNothing()
    {
        test::DrawDatabase db(threeDraws());
        QCOMPARE(drawModel().open(db.path), QString());
        const QString file = ProgramFolder::databasesDir() + QStringLiteral("/Reports UK-National-Lottery.dat.rpt");
        QFile good(file);
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write("an earlier report\r\n");
        good.close();
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        // The three draws are all from year 05, so year "99" selects none.
        choose(w, "Combo6", QStringLiteral("99"));
        QTest::mouseClick(named<QLabel>(w, "Command14"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w->isGenerating(), 10000);
        QCOMPARE(Prompts::shown().size(), 1);
        QCOMPARE(Prompts::lastShown().text, MonthlyDailyReport::kNoDrawsMessage);
        QCOMPARE(w->reportText(), QString());
        // The draw count reads "0", and the earlier file keeps its bytes.
        QCOMPARE(named<QLabel>(w, "Label20")->text(), QStringLiteral("0"));
        QVERIFY(good.open(QIODevice::ReadOnly));
        QCOMPARE(good.readAll(), QByteArray("an earlier report\r\n"));
    }

    void emptyDatabaseMakesNoReport()
    {
        // A database with no records gives the same no-draws message, and no .rpt file is made.
        test::DrawDatabase db({});
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        QTest::mouseClick(named<QLabel>(w, "Command14"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w->isGenerating(), 10000);
        QCOMPARE(Prompts::lastShown().text, MonthlyDailyReport::kNoDrawsMessage);
        QVERIFY(QDir(ProgramFolder::databasesDir()).entryList({QStringLiteral("*.rpt")}).isEmpty());
    }

    // Every press takes the date order from the database name: "US..." reads
    // month-first dates.
    void usDatabaseReadsMonthFirstDates()
    {
        // 12/31/04 is only valid month-first: month 12, day 31.
        const DrawRecord newYearsEve =
            test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Fri"), QStringLiteral("12/31/04"));
        test::DrawDatabase db({newYearsEve}, QStringLiteral("US-Powerball.dat"));
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        PrintWindow *w = frame.childWindow<PrintWindow>();
        // Option5 is checked first so that the press must switch it: a "US" name moves the choice
        // to Option3 and stores "True".
        named<QRadioButton>(w, "Option5")->setChecked(true);
        QTest::mouseClick(named<QLabel>(w, "Command14"), Qt::LeftButton);
        QVERIFY(named<QRadioButton>(w, "Option3")->isChecked());
        QCOMPARE(readSetting(keys::UsOrUKdateChec), QStringLiteral("True"));
        QTRY_VERIFY_WITH_TIMEOUT(!w->isGenerating(), 10000);
        // One draw per period: numbers 1 to 6 and bonus 7 give 07 down to 02 in the first column
        // and 01 to 06 in the second.
        QVERIFY(w->reportText().contains(QStringLiteral(" Mth 12 = 07 06 05 04 03 02\t\tMth 12 = 01 02 03 04 05 06")));
        QVERIFY(w->reportText().contains(QStringLiteral(" Day 31 = 07 06 05 04 03 02\t\tDay 31 = 01 02 03 04 05 06")));
        QVERIFY(QFile::exists(ProgramFolder::databasesDir() + QStringLiteral("/Reports US-Powerball.dat.rpt")));
    }

private:
    template <class T> static T *named(QWidget *w, const char *name)
    {
        // Converts the Latin-1 object name for findNamed; the result is null when no child of type
        // T has that name.
        return test::findNamed<T>(w, QString::fromLatin1(name));
    }
    static void choose(QWidget *w, const char *box, const QString &item)
    {
        auto *combo = named<QComboBox>(w, box);
        // findText returns -1 for a missing item, and setCurrentIndex(-1) then clears the combo's
        // selection.
        combo->setCurrentIndex(combo->findText(item));
    }
    // Prints the report through "Print Report" into a PDF file standing in
    // for the printer.
    static void printToFile(PrintWindow *w, const QString &pdf)
    {
        // The redirect lasts for this one print job only. The single Ok answer goes to the printer
        // prompt.
        setPrintToFile(pdf);
        Prompts::setNextAnswer(Prompts::Answer::Ok);
        w->MnuPrint->trigger();
        setPrintToFile({});
        QCOMPARE(Prompts::shown().size(), 1); // the printer prompt, no error
    }
    // The lines with their runs of blanks and tabs made one blank, blank
    // lines left out: how text laid out in columns compares with the same
    // text on the page.
    static QStringList nonBlankLines(const QStringList &lines)
    {
        // simplified() turns runs of blanks and tabs into one space and trims the ends, so
        // tab-aligned columns compare with the same text on a page.
        QStringList out;
        for (const QString &line : lines)
            if (const QString simple = line.simplified(); !simple.isEmpty())
                out << simple;
        return out;
    }
    // The lines of a PDF file as pdftotext lays them out on its pages, with
    // the typeface's ligatures ("fi") read as their letters.
    static QStringList printedLines(const QString &pdftotext, const QString &pdf)
    {
        QProcess reader;
        reader.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // On timeout or a non-zero exit, one line holding the error text is returned, so the
        // comparison fails and shows the reason.
        if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
            return {QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(reader.readAllStandardError())};
        // NFKC normalisation turns ligature characters such as "ﬁ" into their separate letters.
        const QString text = QString::fromUtf8(reader.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
        return nonBlankLines(text.split(u'\n'));
    }
    // Day-first dates: two Saturdays (12/03/05 and 19/04/05) and a Wednesday in March, with bonus
    // 0 on the April draw.
    static QVector<DrawRecord> threeDraws()
    {
        return {test::makeDraw({3, 11, 19, 27, 35, 47}, 8, QStringLiteral("Sat"), QStringLiteral("12/03/05")),
                test::makeDraw({5, 11, 20, 27, 36, 48}, 11, QStringLiteral("Wed"), QStringLiteral("15/03/05")),
                test::makeDraw({1, 2, 3, 4, 5, 6}, 0, QStringLiteral("Sat"), QStringLiteral("19/04/05"))};
    }
};

// QTEST_MAIN builds the application object and runs every private slot, including each _data row.
QTEST_MAIN(PrintWindowTest)
#include "PrintWindowTest.moc"
