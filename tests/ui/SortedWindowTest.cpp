/*
 * Drives the sorted-draws window through the frame. Each test writes a draw database, opens it in
 * the shared drawModel(), builds a frmMain, opens the window by its menu action or window-bar
 * label, and reads the lists, text boxes and filter combos by object name. Filters are applied by
 * pick(), which chooses a combo item the way a user would, and only a pick makes the window
 * recount. The tests pin the exact texts for given draws, keep the two draw lists in step, check
 * month-first databases and real history per year, and check that closing and reopening resets the
 * filters.
 */
#include "support/DrawDatabase.h"

#include "DrawFileBuilder.h"
#include "drawdb/DrawModel.h"
#include "shell/LineBreaks.h"
#include "shell/SettingsKeys.h"
#include "ui/reporting/SortedWindow.h"
#include "ui/shell/frmMain.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Colours.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QtTest>

#include <map>

using namespace nm;

namespace {

// Three draws dated 12/03/05, 15/03/05 and 19/04/05: two in March, days 12, 15 and 19, two of them
// on a Saturday; their bonus balls are 8, 11 and 0.
QVector<DrawRecord> threeDraws()
{
    return {
        test::makeDraw({3, 11, 19, 27, 35, 47}, 8, QStringLiteral("Sat"), QStringLiteral("12/03/05")),
        test::makeDraw({5, 11, 20, 27, 36, 48}, 11, QStringLiteral("Wed"), QStringLiteral("15/03/05")),
        test::makeDraw({1, 2, 3, 4, 5, 6}, 0, QStringLiteral("Sat"), QStringLiteral("19/04/05")),
    };
}

// The sorted-draws window as the frame's "Sorted Window" command brings it up.
SortedWindow *openSorted(frmMain &frame)
{
    // The window is found through the frame's registry after the menu action, and a null result
    // fails the tests that check it.
    frame.MnuSortedWindow->trigger();
    return frame.registry().find<SortedWindow>();
}

template <class T> T *named(QWidget *w, const char *name)
{
    // A missing name is logged, so the failure that follows points to the widget's name.
    T *found = test::findNamed<T>(w, QString::fromLatin1(name));
    if (!found)
        qWarning("no widget %s", name);
    return found;
}

// Reads the display text of column 0 in every model row, in model order.
QStringList rows(QListView *list)
{
    QStringList out;
    const QAbstractItemModel *m = list->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, 0).data().toString();
    return out;
}

QStringList items(QListWidget *list)
{
    QStringList out;
    for (int r = 0; r < list->count(); ++r)
        out << list->item(r)->text();
    return out;
}

QStringList items(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Plain-text boxes are read with CRLF line breaks, so expectations use \r\n; line edits are read
// as they are; any other name gives a "<no name>" string that fails every comparison.
QString text(QWidget *w, const char *name)
{
    if (auto *box = qobject_cast<QPlainTextEdit *>(test::findNamed(w, QString::fromLatin1(name))))
        return toCrLfLines(box->toPlainText());
    if (auto *line = qobject_cast<QLineEdit *>(test::findNamed(w, QString::fromLatin1(name))))
        return line->text();
    return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// The user picks an item from a filter box's list.
void pick(QWidget *w, const char *box, const QString &item)
{
    // Looks the item up by its text and requires it to be in the list.
    auto *combo = named<QComboBox>(w, box);
    const int index = combo->findText(item);
    // QVERIFY2 in a void helper returns only from the helper, so the test goes on after a missing
    // item, and that item's checks then fail.
    QVERIFY2(index >= 0, qPrintable(item));
    combo->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which is the signal a user's choice sends, so
    // it is emitted here by hand.
    Q_EMIT combo->activated(index);
}

void clickRow(QListView *list, int row)
{
    // Clicks the centre of the row's rectangle in the viewport, which needs the view laid out and
    // shown.
    const QRect r = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

class SortedWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void threeDrawsWithEveryFilterOff()
    {
        test::DrawDatabase db(threeDraws());
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        frame.show();
        SortedWindow *w = openSorted(frame);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->parentWidget()->pos(), QPoint(0, 0));
        QCOMPARE(w->windowTitle(), QStringLiteral("Sorted Draws UK-National-Lottery.dat"));
        QVERIFY(named<QRadioButton>(w, "Option1")->isChecked());
        // QTRY because the window-bar label takes on this colour through the event loop after the
        // window comes up.
        QTRY_COMPARE(frame.Label2->backColour(), colourFromBgr(0xE0E0E0));

        // List5 keeps file order, while LstDrawResults sorts by the line text, so the 01 02 03
        // line comes first there.
        QCOMPARE(rows(named<QListView>(w, "List5")),
                 QStringList({QStringLiteral("03 11 19 27 35 47  BB=08 (12/03/05)  (Sat)"),
                              QStringLiteral("05 11 20 27 36 48  BB=11 (15/03/05)  (Wed)"),
                              QStringLiteral("01 02 03 04 05 06  BB=00 (19/04/05)  (Sat)")}));
        QCOMPARE(rows(named<QListView>(w, "LstDrawResults")),
                 QStringList({QStringLiteral("01 02 03 04 05 06  BB=00 (19/04/05)  (Sat)"),
                              QStringLiteral("03 11 19 27 35 47  BB=08 (12/03/05)  (Sat)"),
                              QStringLiteral("05 11 20 27 36 48  BB=11 (15/03/05)  (Wed)")}));
        QCOMPARE(text(w, "Text9"), QStringLiteral("There are 3 draws in the current selection"));
        // Counts include the bonus ball: 11 appears as a ball in two draws and as the bonus of the
        // second, making 3. Ties are listed higher number first (27, 05, 03 each 2), and the least
        // common are listed in ascending order.
        QCOMPARE(text(w, "Text3"),
                 QStringLiteral("The 6 most common balls to be drawn are ( 11  27  05  03  48  47)\r\n"
                                "\r\nFollowed by ( 36  35  20  19  08  06)\r\n\r\n"
                                "The 6 least common balls to be drawn are ( 01  02  04  06  08  19)"));
        QVERIFY(text(w, "Text2").startsWith(QStringLiteral("1 Has appeared 001 Times\r\n2 Has appeared 001 Times\r\n"
                                                           "3 Has appeared 002 Times\r\n")));
        QVERIFY(text(w, "Text2").contains(QStringLiteral("\r\n11 Has appeared 003 Times\r\n")));
        const QStringList mostToLeast = items(named<QListWidget>(w, "List1"));
        // 15 distinct numbers: 14 balls across the draws plus bonus 8; bonus 0 is not counted.
        QCOMPARE(mostToLeast.size(), 15);
        QCOMPARE(mostToLeast.mid(0, 4), QStringList({"11", "27", "05", "03"}));

        // The years start at the first draw's; the other boxes at their start texts.
        const QStringList years = items(named<QComboBox>(w, "Combo4"));
        // 41 = "All" plus the years 05 to 44, starting at the first draw's year.
        QCOMPARE(years.size(), 41);
        QCOMPARE(years.mid(0, 3), QStringList({"All", "05", "06"}));
        QCOMPARE(years.last(), QStringLiteral("44"));
        QCOMPARE(named<QComboBox>(w, "Combo4")->currentText(), QStringLiteral("All"));
        QCOMPARE(named<QComboBox>(w, "Combo3")->currentText(), QStringLiteral("All"));
        QCOMPARE(named<QComboBox>(w, "Combo2")->currentText(), QStringLiteral("All"));
        QCOMPARE(named<QComboBox>(w, "Combo8")->currentText(), QStringLiteral("All Days"));
        // 13 = "All" plus 12 months; Combo2 has 32 = "All" plus 31 days.
        QCOMPARE(named<QComboBox>(w, "Combo3")->count(), 13);
        QCOMPARE(named<QComboBox>(w, "Combo2")->count(), 32);
    }

    void everyNamedWidgetIsThere()
    {
        test::UiFixture fx;
        frmMain frame;
        SortedWindow *w = openSorted(frame);
        for (const char *name : {"Picture1", "Label24", "LstDrawResults", "Label25", "List5", "Label3(1)", "Text2",
                                 "List1", "Label3(0)", "Text3", "Text9", "Frame2", "Label8(0)", "Combo2", "Label8(1)",
                                 "Combo3", "Label8(2)", "Combo4", "Option2", "Option1", "Frame3", "Combo8"})
            QVERIFY2(test::findNamed(w, QString::fromLatin1(name)), name);
        // Texts and tooltips are pinned exactly as the window shows them, spelling included.
        QCOMPARE(named<QLabel>(w, "Label24")->text(), QStringLiteral("Numarically sorted results"));
        QCOMPARE(named<QWidget>(w, "List1")->toolTip(),
                 QStringLiteral("Shows numbers from most common to least common"));
        QCOMPARE(named<QWidget>(w, "Combo8")->toolTip(), QStringLiteral("Selects a day to filter from the results"));
    }

    void pickedFilters_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("summary");
        // Month 03 keeps the first two draws, day 12 only the first, and month 07 none. The
        // summaries' exact spacing and line breaks differ from row to row and are pinned as shown.
        QTest::newRow("month 03") << "03" << "All" << "There are 2 draws in the current selection"
                                  << "Highest drawn numbers for the 03rd month are ( 11  27  48  47  36  35)\r\n\r\n"
                                     "Followed by ( 20  19  08  05  03 )\r\n\r\n"
                                     "Lowest drawn numbers for the 03rd month are ( 03  05  08  19  20  35)\r\n";
        QTest::newRow("day 12")
            << "All" << "12" << "Only one draw has occurred in the current date selection"
            << "Highest drawn numbers for the 12th day of the month are ( 47  35  27  19  11  08)\r\n"
               "\r\n Followed by ( 03     )\r\n\r\n"
               "Lowest drawn numbers for the 12th day of the month are ( 03  08  11  19  27  35)\r\n";
        QTest::newRow("day 12 of month 03")
            << "03" << "12" << "Only one draw has occurred in the current date selection"
            << "Highest drawn numbers for the 12th day of the 03rd month are ( 47  35  27  19  11  08)\r\n"
               "Next 6 most common ( 03     )\r\n\r\n"
               "Lowest drawn numbers for the 12th day of the 03rd month are ( 03  08  11  19  27  35)\r\n\r\n";
        QTest::newRow("month 07, no draw") << "07" << "All" << "There are 0 draws in the current selection"
                                           << "Highest drawn numbers for the 07th month are (     )\r\n\r\n"
                                              "Followed by (     )\r\n\r\n"
                                              "Lowest drawn numbers for the 07th month are (     )\r\n";
    }
    void pickedFilters()
    {
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, count);
        QFETCH(QString, summary);
        test::DrawDatabase db(threeDraws());
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        SortedWindow *w = openSorted(frame);
        pick(w, "Combo3", month);
        pick(w, "Combo2", day);
        QCOMPARE(text(w, "Text9"), count);
        QCOMPARE(text(w, "Text3"), summary);
        // Both lists must show the same number of draws after the picks.
        const int draws = rows(named<QListView>(w, "List5")).size();
        QCOMPARE(rows(named<QListView>(w, "LstDrawResults")).size(), draws);
        if (draws == 1)
            QCOMPARE(rows(named<QListView>(w, "List5")).first(),
                     QStringLiteral("03 11 19 27 35 47  BB=08 (12/03/05)  (Sat)"));
        if (draws == 0) {
            // With no draw selected, the frequency list and Text2 are empty as well.
            QVERIFY(items(named<QListWidget>(w, "List1")).isEmpty());
            QCOMPARE(text(w, "Text2"), QString());
        }
    }

    void weekdayAndYearPicks()
    {
        QVector<DrawRecord> draws = threeDraws();
        // A fourth draw whose day name is written out in full, dated 06/05/06.
        draws << test::makeDraw({7, 8, 9, 10, 11, 12}, 13, QStringLiteral("Saturday"), QStringLiteral("06/05/06"));
        test::DrawDatabase db(draws);
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        SortedWindow *w = openSorted(frame);
        QCOMPARE(text(w, "Text9"), QStringLiteral("There are 4 draws in the current selection"));
        // The Saturday pick counts 3: both "Sat" draws and the "Saturday" one.
        pick(w, "Combo8", QStringLiteral("Saturday"));
        QCOMPARE(text(w, "Text9"), QStringLiteral("There are 3 draws in the current selection"));
        // Filters combine: year 06 with Saturday leaves the one 2006 draw, and switching to
        // Wednesday within 06 leaves none.
        pick(w, "Combo4", QStringLiteral("06"));
        QCOMPARE(text(w, "Text9"), QStringLiteral("Only one draw has occurred in the current date selection"));
        pick(w, "Combo8", QStringLiteral("Wednesday"));
        QCOMPARE(text(w, "Text9"), QStringLiteral("There are 0 draws in the current selection"));
    }

    // Typing into a box starts nothing; the typed text counts, exactly, at the
    // next pick.
    void typedTextCountsAtTheNextPick()
    {
        test::DrawDatabase db(threeDraws());
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        SortedWindow *w = openSorted(frame);
        auto *day = named<QComboBox>(w, "Combo2");
        day->lineEdit()->selectAll();
        // The typed "5" does not change the count: it is still 3.
        QTest::keyClicks(day->lineEdit(), QStringLiteral("5"));
        QCOMPARE(day->currentText(), QStringLiteral("5"));
        QCOMPARE(text(w, "Text9"), QStringLiteral("There are 3 draws in the current selection"));
        pick(w, "Combo3", QStringLiteral("03"));
        // Picking month 03 applies the typed day as an exact 5, so the 15/03/05 draw does not
        // match and the count drops to 0.
        QCOMPARE(text(w, "Text9"), QStringLiteral("There are 0 draws in the current selection"));
    }

    void theTwoListsChooseTheSameDraw()
    {
        QVector<DrawRecord> draws = threeDraws();
        // The duplicate sits at file row 3 and sorts next to the original at sorted rows 1 and 2.
        draws << draws.first(); // the same draw stored twice
        test::DrawDatabase db(draws);
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        frame.show();
        SortedWindow *w = openSorted(frame);
        // clickRow needs laid-out rows, so the test waits until the window is shown on screen.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto *inFileOrder = named<QListView>(w, "List5");
        auto *sorted = named<QListView>(w, "LstDrawResults");
        clickRow(inFileOrder, 2); // 01 02 03 ...
        // A click in one list moves the other to the first line with the same text in that list's
        // order, which is why both equal lines map to file row 0 and the copy maps to sorted row
        // 1.
        QCOMPARE(sorted->currentIndex().row(), 0);
        clickRow(inFileOrder, 3); // the copy of the first draw: the first equal line
        QCOMPARE(sorted->currentIndex().row(), 1);
        clickRow(sorted, 3); // 05 11 20 ...
        QCOMPARE(inFileOrder->currentIndex().row(), 1);
        clickRow(sorted, 2); // the second of the equal lines: the first in file order
        QCOMPARE(inFileOrder->currentIndex().row(), 0);
    }

    void emptyDatabaseShowsNoDraw()
    {
        test::DrawDatabase db({});
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        SortedWindow *w = openSorted(frame);
        QVERIFY(rows(named<QListView>(w, "List5")).isEmpty());
        QVERIFY(rows(named<QListView>(w, "LstDrawResults")).isEmpty());
        QVERIFY(items(named<QListWidget>(w, "List1")).isEmpty());
        QCOMPARE(text(w, "Text2"), QString());
        QCOMPARE(text(w, "Text9"), QStringLiteral("There are 0 draws in the current selection"));
        // With no draws the summary keeps its sentences with empty brackets, and the year box
        // offers only "All".
        QCOMPARE(text(w, "Text3"), QStringLiteral("The 6 most common balls to be drawn are (     )\r\n\r\n"
                                                  "Followed by (     )\r\n\r\n"
                                                  "The 6 least common balls to be drawn are (     )"));
        QCOMPARE(items(named<QComboBox>(w, "Combo4")), QStringList{QStringLiteral("All")});
    }

    // A database not named "UK..." stores month-first dates: activation
    // selects "US" and stores it; the first list and every later one show the
    // dates day first.
    void otherDatabasesStoreMonthFirst_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("US-Dates.dat") << QStringLiteral("US-Dates.dat");
        QTest::newRow("US-Powerball.dat") << QStringLiteral("US-Powerball.dat");
    }
    void otherDatabasesStoreMonthFirst()
    {
        QFETCH(QString, name);
        const DrawRecord newYearsEve =
            test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Fri"), QStringLiteral("12/31/04"));
        test::DrawDatabase db({newYearsEve}, name);
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        frame.show();
        SortedWindow *w = openSorted(frame);
        QCOMPARE(rows(named<QListView>(w, "List5")),
                 QStringList{QStringLiteral("01 02 03 04 05 06  BB=07 (31/12/04)  (Fri)")});
        QCOMPARE(rows(named<QListView>(w, "LstDrawResults")),
                 QStringList{QStringLiteral("01 02 03 04 05 06  BB=07 (31/12/04)  (Fri)")});
        // QTRY because Option2 is checked through the event loop once the window has read the
        // database.
        QTRY_VERIFY(named<QRadioButton>(w, "Option2")->isChecked());
        QCOMPARE(w->windowTitle(), QStringLiteral("Sorted Draws ") + name);
        // Opening such a database stores "True" under this setting key.
        QCOMPARE(readSetting(keys::UsOrUKdateChec), QStringLiteral("True"));
        // Month 12 and day 31 find the draw, so the filters read the date with its month first.
        pick(w, "Combo3", QStringLiteral("12"));
        pick(w, "Combo2", QStringLiteral("31"));
        QCOMPARE(rows(named<QListView>(w, "List5")),
                 QStringList{QStringLiteral("01 02 03 04 05 06  BB=07 (31/12/04)  (Fri)")});
    }

    void closingAndReopeningStartsAgain()
    {
        test::DrawDatabase db(threeDraws());
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        frame.show();
        // The window-bar button "Sorted" makes the window and brings it up.
        QVERIFY(frame.Label2->isEnabled());
        frame.Label2->click();
        SortedWindow *w = frame.registry().find<SortedWindow>();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->parentWidget()->pos(), QPoint(0, 0));
        // Month 04 leaves only 19/04/05, which gives the one-draw sentence.
        pick(w, "Combo3", QStringLiteral("04"));
        QCOMPARE(text(w, "Text9"), QStringLiteral("Only one draw has occurred in the current date selection"));
        QPointer<QWidget> sub = w->parentWidget();
        sub->close();
        // QTRY because the sub-window is deleted later rather than at once; once it is gone, the
        // label turns grey and disabled.
        QTRY_VERIFY(sub.isNull());
        QCOMPARE(frame.Label2->backColour(), colourFromBgr(0x808080));
        QVERIFY(!frame.Label2->isEnabled());

        w = openSorted(frame);
        QVERIFY(w);
        // A reopened window starts again with "All" and all three draws, not the April filter.
        QCOMPARE(named<QComboBox>(w, "Combo3")->currentText(), QStringLiteral("All"));
        QCOMPARE(text(w, "Text9"), QStringLiteral("There are 3 draws in the current selection"));
    }

    // A draw added after the window opened counts at the next pick.
    void followsTheDatabaseAtTheNextPick()
    {
        test::DrawDatabase db(threeDraws());
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        SortedWindow *w = openSorted(frame);
        // The new draw is dated 26/03/05. The count stays 3 until the next pick; then month 03
        // gives 3: two March draws from before plus the new one.
        QCOMPARE(drawModel().append(test::makeDraw({9, 10, 11, 12, 13, 14}, 15, QStringLiteral("Sat"),
                                                   QStringLiteral("26/03/05"))),
                 QString());
        QCOMPARE(text(w, "Text9"), QStringLiteral("There are 3 draws in the current selection"));
        pick(w, "Combo3", QStringLiteral("03"));
        QCOMPARE(text(w, "Text9"), QStringLiteral("There are 3 draws in the current selection"));
    }

    void drawListsAreSoundModels()
    {
        test::DrawDatabase db(threeDraws());
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        SortedWindow *w = openSorted(frame);
        for (const char *name : {"List5", "LstDrawResults"}) {
            // The tester watches the model for consistency while a pick narrows the list and a
            // second widens it again, and reports any fault through QtTest.
            QAbstractItemModelTester tester(named<QListView>(w, name)->model(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
            pick(w, "Combo3", QStringLiteral("03"));
            pick(w, "Combo3", QStringLiteral("All"));
        }
    }

    void realHistoryDrawsPerYear()
    {
        // A non-empty string names the shared history data that cannot be found, and the test is
        // skipped.
        if (const QString missing = test::sharedDataMissing(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        const QVector<DrawRecord> history = test::ukLottoHistory();
        std::map<QString, int> perYear;
        for (const DrawRecord &r : history)
            ++perYear[QDate::fromString(r.DrawDate, QStringLiteral("dd/MM/yy")).toString(QStringLiteral("yy"))];
        test::DrawDatabase db(history);
        QCOMPARE(drawModel().open(db.path), QString());
        frmMain frame;
        SortedWindow *w = openSorted(frame);
        QCOMPARE(text(w, "Text9"),
                 QStringLiteral("There are %1 draws in the current selection").arg(history.size()));
        const QStringList years = items(named<QComboBox>(w, "Combo4"));
        // Item 0 is "All", so item 1 is the first draw's year.
        QCOMPARE(years.at(1), QStringLiteral("94"));
        int total = 0;
        for (const QString &year : years.mid(1)) {
            pick(w, "Combo4", year);
            // A year with no draw in the history counts 0 rather than adding an entry to the map.
            const int expected = perYear.count(year) ? perYear[year] : 0;
            QCOMPARE(rows(named<QListView>(w, "List5")).size(), expected);
            // A single draw uses a different sentence, so Text9 is checked only when the count is
            // not 1.
            if (expected != 1)
                QCOMPARE(text(w, "Text9"), QStringLiteral("There are %1 draws in the current selection").arg(expected));
            total += expected;
        }
        // The per-year counts add up to the whole history, so every draw falls in a year the box
        // offers.
        QCOMPARE(total, history.size());
    }
};

QTEST_MAIN(SortedWindowTest)
#include "SortedWindowTest.moc"
