/*
 * Tests of MainWindow against a draw database made for each test (World), checking how its table
 * and line lists, entry boxes, navigation buttons, tabs and bar graph show the draws held by the
 * shared drawModel(), and what is written to the file when the window closes. Each test makes its
 * World before the window, since the window has read the database by the time it is shown, as the
 * damaged-file test sees. Most tests then show the window and call Form_Activate, which fills both
 * lists and shows draw 1. Prompts keeps every message it is asked to show and answers with what
 * setNextAnswer chose, so tests read shownTexts or lastShown. The cleanup slot closes drawModel
 * after each test.
 */
#include "support/DrawDatabase.h"
#include "support/FrameStart.h"
#include "support/MainWindowProbe.h"
#include "support/UiFixture.h"

#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "frequency/GraphView.h"
#include "shell/SettingsKeys.h"
#include "ui/drawdb/DatabaseReload.h"
#include "ui/drawdb/DrawRowsModel.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/frequency/MainScanController.h"
#include "ui/shell/frmMain.h"
#include "ui/widgets/BarCell.h"
#include "ui/widgets/BarGraph.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace nm;

namespace {

// The one draw most tests start from. Its six balls, bonus 9, day and date are what
// exampleRecordShowsAsRowAndLine expects in the table row, the List7 line and the entry boxes.
DrawRecord exampleDraw()
{
    return test::makeDraw({5, 12, 23, 34, 41, 47}, 9, QStringLiteral("Sat"), QStringLiteral("05/03/05"));
}

// Three draws in date order with the example first. Tests that navigate or remove draws count on
// this order: removing draw 2 leaves the first and third, and removing draw 1 leaves
// threeDraws().mid(1).
QVector<DrawRecord> threeDraws()
{
    return {exampleDraw(),
            test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Wed"), QStringLiteral("09/03/05")),
            test::makeDraw({10, 20, 30, 40, 44, 49}, 11, QStringLiteral("Sat"), QStringLiteral("12/03/05"))};
}

// A program folder holding one database that is the current one.
using World = test::DrawDatabase;

// The texts of every prompt shown since the last Prompts::clearShown, in order, so a whole run of
// messages can be compared at once and an empty list proves nothing was said.
QStringList shownTexts()
{
    QStringList out;
    for (const auto &s : Prompts::shown())
        out << s.text;
    return out;
}

// Reads one cell through the table view's own model, so the text checked is the formatted one the
// view shows (ball 5 reads "05"), not the stored record.
QString cell(const MainWindow &w, int row, int column)
{
    return test::ui(w).ListView1->model()->index(row, column).data().toString();
}

} // namespace

// QtTest runs each private slot as one test, and each _data slot feeds its rows to the slot of the
// same name.
class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // drawModel() is one model shared by every test; closing it here keeps one test's open
    // database and unsaved changes out of the next.
    void cleanup() { drawModel().close(); }

    // At the program's start the graph's widgets and the hidden lower pages
    // are made once the window has been painted: then every control is
    // there, and Tab goes through them in the order it does otherwise.
    void widgetsMadeAfterTheFirstPaintKeepTheTabOrder()
    {
        World world(threeDraws());
        // Walks the focus chain once round, from the window back to itself, keeping the names of
        // the window's own widgets that take focus by Tab. The result lets two windows built in
        // different ways be compared name by name.
        const auto tabChain = [](QWidget *window) {
            QStringList names;
            for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
                if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
                    names << w->objectName();
            return names;
        };
        // The order when every widget is made in the constructor. That window is destroyed at the
        // end of the block, so only its names are kept.
        QStringList together;
        {
            MainWindow w(nullptr, nullptr, WidgetsMade::AtOnce);
            together = tabChain(&w);
        }
        MainWindow w(nullptr, nullptr, WidgetsMade::AfterFirstPaint);
        // Before the first paint neither the graph options' combo nor any of the graph's bars
        // exists.
        QVERIFY(!w.findChild<QWidget *>(QStringLiteral("Combo7")));
        QVERIFY(!w.findChild<QWidget *>(QStringLiteral("ProgressBar1(5)")));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The graph is built some time after the window is exposed, so this waits for it instead
        // of checking once.
        QTRY_VERIFY(w.graph()->isBuilt());
        for (const char *name : {"Combo7", "LstGraphStyles", "txtpermcheck", "Txtb1(0)", "ProgressBar1(5)", "Label11(5)"})
            QVERIFY2(w.findChild<QWidget *>(QString::fromLatin1(name)), name);
        // The bars and captions made after the paint show on the window.
        for (const char *name : {"ProgressBar1(5)", "Label1(5)", "Label2(5)", "Label11(5)"})
            QVERIFY2(w.findChild<QWidget *>(QString::fromLatin1(name))->isVisible(), name);
        // The same names in the same order as the window whose widgets were all made at once.
        QCOMPARE(tabChain(&w), together);

        // A lower page shown before that paint has its panel at once, and
        // the graph's widgets are there to be found once they are asked for.
        MainWindow early(nullptr, nullptr, WidgetsMade::AfterFirstPaint);
        QVERIFY(!early.findChild<QWidget *>(QStringLiteral("Combo7")));
        // Opening the scan filter tab makes the lower pages, Combo7 among them, but not the graph;
        // its bars appear only once ensureBuilt is called.
        early.Label8_Click();
        QVERIFY(early.findChild<QWidget *>(QStringLiteral("Combo7")));
        QVERIFY(!early.findChild<QWidget *>(QStringLiteral("ProgressBar1(5)")));
        early.graph()->ensureBuilt();
        QVERIFY(early.findChild<QWidget *>(QStringLiteral("ProgressBar1(5)")));

        // Scan pressed before that paint reads its filter page, made then.
        MainWindow pressed(nullptr, nullptr, WidgetsMade::AfterFirstPaint);
        // The scan must make the filter page it reads. It is still running when the call returns,
        // so the test waits for scanning() to clear, after which all three draws are counted.
        pressed.scanController()->CmdScan_Click();
        QVERIFY(pressed.findChild<QWidget *>(QStringLiteral("Combo7")));
        QTRY_VERIFY(!pressed.scanController()->scanning());
        QCOMPARE(pressed.scanController()->result().drawsCounted, 3);
    }

    void exampleRecordShowsAsRowAndLine()
    {
        World world({exampleDraw()});
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        QCOMPARE(test::ui(w).ListView1->model()->rowCount(), 1);
        QStringList row;
        // The first nine columns: the six balls and the bonus as two-digit text, then the date and
        // the day.
        for (int c = 0; c < 9; ++c)
            row << cell(w, 0, c);
        QCOMPARE(row, (QStringList{"05", "12", "23", "34", "41", "47", "09", "05/03/05", "Sat"}));
        // List7's line has the same fields, with a 0 between the date and the day.
        QCOMPARE(test::ui(w).List7->model()->index(0, 0).data().toString(), QStringLiteral("05 12 23 34 41 47 09 05/03/05 0 Sat"));
        QCOMPARE(test::ui(w).ListView1->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("BB"));
        // The entry boxes hold the numbers without the leading zero and put the day before the
        // date, the reverse of the table's last two columns.
        QCOMPARE(test::entryBoxTexts(w), (QStringList{"5", "12", "23", "34", "41", "47", "9", "Sat", "05/03/05"}));
    }

    void activationShowsDrawOneAndNavigationStopsAtTheEnds()
    {
        World world(threeDraws());
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        QCOMPARE(test::ui(w).ListView1->model()->rowCount(), 3);
        QCOMPARE(test::ui(w).List7->model()->rowCount(), 3);
        QCOMPARE(cell(w, 1, 7), QStringLiteral("09/03/05"));
        QCOMPARE(cell(w, 2, 0), QStringLiteral("10"));
        QCOMPARE(test::ui(w).selectedRow(), 0);
        QCOMPARE(test::ui(w).txtRecNum->text(), QStringLiteral("1"));
        // Draws are numbered from 1 while view rows count from 0, so draw 1 is row 0.
        QCOMPARE(w.session().currentDraw(), 1);
        // "Draw Number" shows the session's number: typing there changes nothing.
        QTest::keyClicks(test::ui(w).txtRecNum, QStringLiteral("7"));
        QCOMPARE(test::ui(w).txtRecNum->text(), QStringLiteral("1"));
        QCOMPARE(test::entryBoxTexts(w), (QStringList{"5", "12", "23", "34", "41", "47", "9", "Sat", "05/03/05"}));
        QVERIFY(Prompts::shown().isEmpty());

        // Going back from the first draw stays on row 0 and says why; the prompt's text and title
        // are both checked.
        QTest::mouseClick(test::ui(w).cmdPrev, Qt::LeftButton);
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("This is the first record"));
        QCOMPARE(Prompts::lastShown().title, QStringLiteral("RUVe3.9"));
        QCOMPARE(test::ui(w).selectedRow(), 0);

        Prompts::clearShown();
        QTest::mouseClick(test::ui(w).cmdNext, Qt::LeftButton);
        QCOMPARE(test::ui(w).selectedRow(), 1);
        QCOMPARE(test::ui(w).txtRecNum->text(), QStringLiteral("2"));
        QCOMPARE(test::entryBoxTexts(w), (QStringList{"1", "2", "3", "4", "5", "6", "7", "Wed", "09/03/05"}));
        QTest::mouseClick(test::ui(w).cmdNext, Qt::LeftButton);
        QCOMPARE(test::ui(w).selectedRow(), 2);
        QVERIFY(Prompts::shown().isEmpty());
        // Going past the last draw keeps row 2 selected and shows another text under a title of
        // its own.
        QTest::mouseClick(test::ui(w).cmdNext, Qt::LeftButton);
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("This is the last record"));
        QCOMPARE(Prompts::lastShown().title, QStringLiteral("End of File"));
        QCOMPARE(test::ui(w).selectedRow(), 2);

        QTest::mouseClick(test::ui(w).cmdFirst, Qt::LeftButton);
        QCOMPARE(test::ui(w).selectedRow(), 0);
        QCOMPARE(w.session().currentDraw(), 1);
        QTest::mouseClick(test::ui(w).cmdLast, Qt::LeftButton);
        QCOMPARE(test::ui(w).selectedRow(), 2);
        QCOMPARE(test::ui(w).Label27->text(), QStringLiteral("The last draw entered was Sat : 12/03/05"));
        // After navigation alone, Save stays disabled while Add is enabled.
        QVERIFY(!test::ui(w).cmdSave->isEnabled());
        QVERIFY(test::ui(w).cmdAdd->isEnabled());
        w.close();
    }

    void selectingRowTenMakesItTheCurrentDraw()
    {
        World world(test::syntheticDraws(40));
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        // showDraw takes a draw number, so draw 10 lands on row 9. The date and the first ball box
        // are compared with drawModel().draw(10), the record the session shows.
        w.showDraw(10);
        QCOMPARE(test::ui(w).selectedRow(), 9);
        QCOMPARE(w.session().currentDraw(), 10);
        QCOMPARE(test::ui(w).txtRecNum->text(), QStringLiteral("10"));
        const DrawRecord ten = drawModel().draw(10);
        QCOMPARE(w.session().shownRecord().DrawDate, ten.DrawDate);
        // B1 goes through toInt, so the box's text is compared without any leading zero.
        QCOMPARE(test::ui(w).ballBox(0)->text(), QString::number(ten.B1.toInt()));
    }

    void activationInsideTheFrame()
    {
        World world(threeDraws());
        auto frame = std::make_unique<frmMain>();
        frame->show();
        // No Form_Activate is called here: showing the child inside frmMain must lead to it. That
        // may happen after showChild returns, so the first check waits.
        MainWindow *w = frame->mainWindow();
        frame->showChild(w);
        QTRY_COMPARE(test::ui(w).txtRecNum->text(), QStringLiteral("1"));
        QCOMPARE(test::ui(w).ballBox(0)->text(), QStringLiteral("5"));
        // The World's default name is the UK one, so Option5 is checked, as in
        // dateOrderOptionFollowsTheName.
        QVERIFY(test::ui(w).Option5->isChecked());
        QVERIFY(frame->close());
    }

    void dateOrderOptionFollowsTheName_data()
    {
        // Only the UK name checks Option5; the US name and any other name check Option3.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("uk");
        QTest::newRow("uk") << QStringLiteral("UK-National-Lottery.dat") << true;
        QTest::newRow("us") << QStringLiteral("US-Powerball.dat") << false;
        QTest::newRow("other") << QStringLiteral("IE-Lotto.dat") << false;
    }
    void dateOrderOptionFollowsTheName()
    {
        QFETCH(QString, name);
        QFETCH(bool, uk);
        World world(threeDraws(), name);
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        QCOMPARE(test::ui(w).Option5->isChecked(), uk);
        QCOMPARE(test::ui(w).Option3->isChecked(), !uk);
        // The title is "Numerast " followed by the database's file name.
        QCOMPARE(w.windowTitle(), QStringLiteral("Numerast ") + name);
    }

    void closingWithoutChangesLeavesTheFileAlone()
    {
        World world(threeDraws());
        const QByteArray before = test::fileBytes(world.path);
        const QDateTime stamp = QFileInfo(world.path).lastModified();
        {
            MainWindow w;
            QVERIFY(test::showMainWindow(w));
            w.Form_Activate();
            // A second activation must not count as a change either.
            w.Form_Activate();
            QVERIFY(w.close());
        }
        // Neither the bytes nor the modification time change and no .bak appears, so an unchanged
        // database is not written at all.
        QCOMPARE(test::fileBytes(world.path), before);
        QCOMPARE(QFileInfo(world.path).lastModified(), stamp);
        QVERIFY(!QFile::exists(world.path + QStringLiteral(".bak")));
    }

    void activationKeepsUnsavedChangesForTheClose()
    {
        World world(threeDraws());
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        // remove(2) deletes the second draw, and both views lose the row at once, without another
        // activation.
        drawModel().remove(2);
        QCOMPARE(test::ui(w).ListView1->model()->rowCount(), 2);
        QCOMPARE(test::ui(w).List7->model()->rowCount(), 2);
        w.Form_Activate(); // fewer than 30 draws: the old window rebuilt its lists here
        QCOMPARE(test::ui(w).ListView1->model()->rowCount(), 2);
        QVERIFY(drawModel().isChanged());
        QVERIFY(w.close());
        QVector<DrawRecord> expected = threeDraws();
        expected.removeAt(1);
        // Closing writes the draws left, and the .bak holds the file as it was before that write.
        QCOMPARE(test::fileBytes(world.path), DrawFile::encodeAll(expected));
        QCOMPARE(test::fileBytes(world.path + QStringLiteral(".bak")), DrawFile::encodeAll(threeDraws()));
    }

    void closingWritesTheOpenDatabaseWhateverTheSettingSays()
    {
        World world(threeDraws());
        const QString other = world.fx.folder().path(QStringLiteral("DataBases/US-Other.dat"));
        test::writeDrawFile(other, {exampleDraw()});
        const QByteArray otherBefore = test::fileBytes(other);
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        drawModel().remove(1);
        writeSetting(keys::DataBaseName, QStringLiteral("US-Other.dat")); // as the new-database dialog does
        QVERIFY(w.close());
        QCOMPARE(test::fileBytes(other), otherBefore);
        // The open file, not the one the setting now names, gets the draws without the first one
        // removed by remove(1).
        QCOMPARE(test::fileBytes(world.path), DrawFile::encodeAll(threeDraws().mid(1)));
    }

    // A save refused at close shows why and asks whether to close without
    // saving: No (the default) keeps the window open with the change, Yes
    // closes it and leaves the file as it was.
    void aFailedSaveAsksWhetherToCloseWithoutSaving_data()
    {
        QTest::addColumn<bool>("closeAnyway");
        QTest::newRow("No keeps the window open") << false;
        QTest::newRow("Yes closes it") << true;
    }

    void aFailedSaveAsksWhetherToCloseWithoutSaving()
    {
        QFETCH(bool, closeAnyway);
        World world(threeDraws());
        const QByteArray before = test::fileBytes(world.path);
        QVERIFY(QDir().mkpath(world.path + QStringLiteral(".bak/blocker"))); // the backup cannot be made
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        drawModel().remove(3);
        Prompts::clearShown();
        Prompts::setNextAnswer(closeAnyway ? Prompts::Answer::Yes : Prompts::Answer::No);
        // close() returns whether the window closed: false with No, leaving it visible, and true
        // with Yes.
        QCOMPARE(w.close(), closeAnyway);
        QCOMPARE(w.isVisible(), !closeAnyway);
        QCOMPARE(Prompts::shown().size(), 1);
        const Prompts::Shown question = Prompts::lastShown();
        // The single prompt names the backup as the cause, ends with the shared question after a
        // blank line, and defaults to No.
        QVERIFY(question.text.contains(QStringLiteral(".bak")));
        QVERIFY(question.text.endsWith(QStringLiteral("\n\n") + kCloseWithoutSavingQuestion));
        QVERIFY(question.noByDefault);
        QCOMPARE(test::fileBytes(world.path), before);
        // What the user let go is gone from the program too: no later write brings it back.
        QCOMPARE(drawModel().isChanged(), !closeAnyway);
        // With Yes the removal is dropped and 3 draws remain; with No it is kept, leaving 2.
        QCOMPARE(drawModel().count(), closeAnyway ? 3 : 2);
    }

    // A database damaged before it is read (draw 3's length broken: it and
    // draw 4 are not read) is said once, at the start or when it is read
    // again; the first write keeps the file as read beside it, so that the
    // second, which replaces the backup, loses none of it.
    void aDamagedDatabaseReadIsSaidAndKeptBesideIt_data()
    {
        QTest::addColumn<bool>("readAgain");
        QTest::newRow("opened at the start") << false;
        QTest::newRow("read again") << true;
    }
    void aDamagedDatabaseReadIsSaidAndKeptBesideIt()
    {
        QFETCH(bool, readAgain);
        const QVector<DrawRecord> draws = test::syntheticDraws(4);
        // The file starts with the first two draws only; in the read-again case it is damaged
        // after the window has read it whole.
        World world(draws.mid(0, 2));
        // The last two records are appended with one byte of draw 3's record overwritten. The
        // comment above says this breaks its length, so neither draw is read.
        QByteArray broken = DrawFile::encodeRecord(draws[2]) + DrawFile::encodeRecord(draws[3]);
        broken[2] = '\xff';
        const QByteArray damaged = DrawFile::encodeAll(draws.mid(0, 2)) + broken;
        if (!readAgain)
            test::writeAll(world.path, damaged);
        Prompts::clearShown();
        auto w = std::make_unique<MainWindow>();
        QVERIFY(test::showMainWindow(*w));
        // The expected message counts the trailing bytes from broken.size(), so it follows
        // whatever record size DrawFile writes.
        const QString said = QStringLiteral("The database UK-National-Lottery.dat is damaged: its last %1 bytes are no "
                                            "whole draw record, so they were not read; the 2 draws before them were. "
                                            "The file as it is will be kept whole as UK-National-Lottery.dat.damaged "
                                            "when the database is next written.")
                                 .arg(broken.size());
        if (readAgain) {
            // Nothing is said while the file is whole. Once it is damaged and the reload is
            // accepted, two prompts have been shown, the last being the damage message.
            QCOMPARE(shownTexts(), QStringList{});
            test::writeAll(world.path, damaged);
            Prompts::setNextAnswer(Prompts::Answer::Yes);
            QVERIFY(offerDatabaseReload(w.get(), drawModel(), drawModel().checkFileAsRead()));
            QCOMPARE(shownTexts().size(), 2);
            QCOMPARE(shownTexts().last(), said);
        } else {
            QCOMPARE(shownTexts(), QStringList{said});
        }
        // Either way only the two whole draws are in the model.
        QCOMPARE(drawModel().count(), 2);

        // Two writes, each as the window closes.
        const QString kept = world.path + QStringLiteral(".damaged");
        // Each pass removes the first draw and closes the window, which writes. The first write
        // keeps the damaged file whole as .damaged; the second must leave that copy as it was, say
        // nothing, and make no "-2" copy.
        for (int write = 1; write <= 2; ++write) {
            if (write == 2) {
                w = std::make_unique<MainWindow>();
                QVERIFY(test::showMainWindow(*w));
            }
            QCOMPARE(drawModel().remove(1), QString());
            Prompts::clearShown();
            QVERIFY(w->close());
            QCOMPARE(shownTexts(), QStringList{});
            QCOMPARE(test::fileBytes(kept), damaged);
        }
        // After two removals the file is empty. The .bak holds the file as it was before the
        // second write, which is draws[1] alone, so the damaged bytes survive only in .damaged.
        QCOMPARE(test::fileBytes(world.path), QByteArray());
        QCOMPARE(test::fileBytes(world.path + QStringLiteral(".bak")), DrawFile::encodeRecord(draws[1]));
        QVERIFY(!QFile::exists(kept + QStringLiteral("-2")));
    }

    void realHistoryListsEveryDraw()
    {
        // Skipped when the shared data folder is missing or holds no history, so the test runs
        // only where the real draws are present.
        if (const QString missing = test::sharedDataMissing(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        const QVector<DrawRecord> history = test::ukLottoHistory();
        if (history.isEmpty())
            QSKIP("the real draw histories of ../shared/data are not here");
        // The row counts and the last row checked below assume exactly this many draws.
        QCOMPARE(history.size(), 3038);
        World world(history);
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        QCOMPARE(test::ui(w).ListView1->model()->rowCount(), 3038);
        QCOMPARE(test::ui(w).List7->model()->rowCount(), 3038);
        QCOMPARE(cell(w, 3037, 7), history.last().DrawDate);
        // Activation shows the first draw, so the date box holds its date.
        QCOMPARE(test::ui(w).txtDate->text(), history.first().DrawDate);
        QVERIFY(Prompts::shown().isEmpty());
    }

    void modelsFollowTheDrawModel()
    {
        World world(threeDraws());
        // Both models are built on drawModel directly, with no window. The testers check every
        // signal they send against the item model rules while the database changes under them.
        DrawTableModel table(drawModel());
        DrawLineModel lines(drawModel());
        QAbstractItemModelTester t1(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t2(&lines, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Each DrawModel call returns an error text, which is empty on success.
        QCOMPARE(drawModel().open(world.path), QString());
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(drawModel().append(test::makeDraw({7, 8, 9, 10, 11, 12}, 1, "Sat", "19/03/05")), QString());
        QCOMPARE(table.rowCount(), 4);
        // The appended draw becomes row 3 and is shown in line form with its numbers zero-padded.
        QCOMPARE(lines.index(3, 0).data().toString(), QStringLiteral("07 08 09 10 11 12 01 19/03/05 0 Sat"));
        // Each change is made to the row read last, whose cells the table
        // keeps: it shows the change, never the text it kept.
        QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
        // Reading row 0 first makes it the row whose cells the table keeps.
        QCOMPARE(table.index(0, 0).data().toString(), QStringLiteral("05"));
        DrawRecord edited = exampleDraw();
        edited.B1 = QStringLiteral("6");
        // replace(1, …) edits draw 1, which is row 0. It gives one dataChanged, after which the
        // cell reads "06" and the date is unchanged.
        QCOMPARE(drawModel().replace(1, edited), QString());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(table.index(0, 0).data().toString(), QStringLiteral("06"));
        QCOMPARE(table.index(0, 7).data().toString(), QStringLiteral("05/03/05"));
        QCOMPARE(table.index(1, 0).data().toString(), QStringLiteral("01"));
        // remove(2) drops row 1, so the third draw moves up: row 1 now starts with "10" and the
        // appended draw becomes row 2.
        drawModel().remove(2);
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(lines.rowCount(), 3);
        QCOMPARE(table.index(1, 0).data().toString(), QStringLiteral("10"));
        QCOMPARE(table.index(2, 7).data().toString(), QStringLiteral("19/03/05"));
        // Removing the last draw and appending another keeps row 2, and its cells must show the
        // new date, not the one kept for the old draw.
        QCOMPARE(drawModel().remove(3), QString());
        QCOMPARE(drawModel().append(test::makeDraw({2, 4, 6, 8, 10, 12}, 3, "Wed", "23/03/05")), QString());
        QCOMPARE(table.index(2, 7).data().toString(), QStringLiteral("23/03/05"));
        // Another database read in its place: the same rows, other draws.
        const QString other = world.fx.folder().path(QStringLiteral("DataBases/Other.dat"));
        QVERIFY(test::writeDrawFile(other, {test::makeDraw({30, 31, 32, 33, 34, 35}, 36, "Sat", "26/03/05")}));
        // Writing another file changes nothing shown until that file is opened.
        QCOMPARE(table.index(0, 0).data().toString(), QStringLiteral("06"));
        QCOMPARE(drawModel().open(other), QString());
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(table.index(0, 0).data().toString(), QStringLiteral("30"));
        // After close() the table has no rows.
        drawModel().close();
        QCOMPARE(table.rowCount(), 0);
    }

    void emptyDatabaseKeepsTheWindowOpen()
    {
        World world({});
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        QCOMPARE(test::ui(w).ListView1->model()->rowCount(), 0);
        QVERIFY(w.isVisible());
        // First and Last with no draws neither move nor prompt.
        QTest::mouseClick(test::ui(w).cmdLast, Qt::LeftButton);
        QTest::mouseClick(test::ui(w).cmdFirst, Qt::LeftButton);
        QVERIFY(Prompts::shown().isEmpty());
        QVERIFY(test::ui(w).Option5->isChecked()); // the name still sets the date order
        QVERIFY(w.close());
        // The file is still empty after the close.
        QCOMPARE(QFileInfo(world.path).size(), 0);
    }

    void tabsShowExactlyOnePage_data()
    {
        // Each tab label and the one page it shows.
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("page");
        QTest::newRow("results") << "Label3" << "Picture4";
        QTest::newRow("combinations") << "Label4" << "Picture3";
        QTest::newRow("graph options") << "Label5" << "Picture5";
        QTest::newRow("scan filter") << "Label8" << "PicScanFilter";
    }
    void tabsShowExactlyOnePage()
    {
        QFETCH(QString, tab);
        QFETCH(QString, page);
        World world(threeDraws());
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        // Picture4 is the page shown before any tab is clicked.
        QVERIFY(test::ui(w).Picture4->isVisible());
        // The second pass clicks the chosen tab again and expects the same page and colours.
        for (int twice = 0; twice < 2; ++twice) {
            QTest::mouseClick(test::findNamed(&w, tab), Qt::LeftButton);
            for (const char *p : {"Picture4", "Picture3", "Picture5", "PicScanFilter"})
                QCOMPARE(test::findNamed(&w, QLatin1String(p))->isVisible(), page == QLatin1String(p));
            for (const char *t : {"Label3", "Label4", "Label5", "Label8"}) {
                auto *label = test::findNamed<ClickLabel>(&w, QLatin1String(t));
                const bool chosen = tab == QLatin1String(t);
                // bgrFromColour packs a colour as blue, green, red. The chosen tab has a white
                // back with blue text (0xFF0000 in this order); the others have a grey back with
                // black text.
                QCOMPARE(bgrFromColour(label->backColour()), chosen ? 0xFFFFFFu : 0xE0E0E0u);
                QCOMPARE(bgrFromColour(label->palette().color(QPalette::WindowText)), chosen ? 0xFF0000u : 0u);
            }
        }
        // Every page sits in the same place, given in twips and turned into pixels by twipsRect.
        QCOMPARE(test::findNamed(&w, page)->geometry(),
                 twipsRect(&w, 120, 3450, 4665, 2115));
    }

    void importSaysItIsNotAvailable()
    {
        World world(threeDraws());
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        QTest::mouseClick(test::ui(w).LabImport, Qt::LeftButton);
        QCOMPARE(Prompts::lastShown().text,
                 QStringLiteral("The import wizard is not available in this version of Numerast."));
    }

    void graphCellsAreNamedAndSignalTheirNumber()
    {
        World world(threeDraws());
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        // Made after the window's first paint, they show on it.
        for (int n : {0, 17, 99}) {
            auto *bar = test::findNamed<BarCell>(&w, QStringLiteral("ProgressBar1(%1)").arg(n));
            QVERIFY(bar && bar->isVisible());
            auto *number = test::findNamed<QLabel>(&w, QStringLiteral("Label1(%1)").arg(n));
            QVERIFY(number && number->isVisible());
            QCOMPARE(number->text(), QString::number(n));
            auto *count = test::findNamed<QLabel>(&w, QStringLiteral("Label2(%1)").arg(n));
            QVERIFY(count && count->isVisible());
        }
        BarGraph *g = w.graph();
        QSignalSpy clicks(g, &BarGraph::barClicked);
        QSignalSpy hovers(g, &BarGraph::barHovered);
        // A click on bar 17 sends barClicked with 17. Moving over bar 23 sends barHovered, perhaps
        // more than once, and the last one carries 23.
        QTest::mouseClick(g->cell(17), Qt::LeftButton);
        QTest::mouseMove(g->cell(23), QPoint(2, 2));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first().first().toInt(), 17);
        QVERIFY(!hovers.isEmpty());
        QCOMPARE(hovers.last().first().toInt(), 23);
        // A disabled cell sends no click, so the count stays 1.
        g->cell(17)->setEnabled(false);
        QTest::mouseClick(g->cell(17), Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);

        // setBarColour takes a blue-green-red value, so 0x0000FF comes back as red.
        g->setBarColour(5, 0x0000FF);
        QCOMPARE(g->cell(5)->barColour(), QColor(255, 0, 0));
        g->setBorder(5, 1);
        QCOMPARE(g->border(5), 1);
        // clearBorders sets bar 5's border back to 0.
        g->clearBorders();
        QCOMPARE(g->border(5), 0);
    }

    void rewindZeroesTheGraphAndShowsDrawOne()
    {
        World world(threeDraws());
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        // 5 is drawn in the first two draws.
        w.scanController()->CmdScan_Click();
        QTRY_VERIFY(!w.scanController()->scanning());
        // After all three draws are scanned, bar 5 holds 2, both in its value and in its count
        // label.
        QCOMPARE(w.graph()->value(5), 2.0f);
        QCOMPARE(w.graph()->countLabel(5)->text(), QStringLiteral("2"));
        // This zeroes every bar and every count the session holds, and goes back to draw 1.
        w.GotoDataBasePosition1MainWindow();
        for (int n = 0; n < BarGraph::kBars; ++n) {
            QCOMPARE(w.graph()->value(n), 0.0f);
            QCOMPARE(w.session().view().count(n), 0.0f);
        }
        QCOMPARE(w.session().currentDraw(), 1);
        QCOMPARE(test::ui(w).ballBox(0)->text(), QStringLiteral("5"));
    }

    void highlightMarksTheCurrentDrawsBars()
    {
        World world(threeDraws());
        // The highlight setting is turned on before the window is made.
        writeBool(keys::MnuHgight, true);
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        w.showDraw(2); // "Draw Number" still reads 1: no highlight yet
        QCOMPARE(w.graph()->border(1), 0);
        // At draw 3 each of its six main balls has border 1 and the grey back.
        w.showDraw(3);
        for (int n : {10, 20, 30, 40, 44, 49}) {
            QCOMPARE(w.graph()->border(n), 1);
            QCOMPARE(w.graph()->cell(n)->backColour(), QColor(0xE0, 0xE0, 0xE0));
        }
        QCOMPARE(w.graph()->border(11), 0); // the bonus is not marked
        QCOMPARE(w.graph()->border(1), 0);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
