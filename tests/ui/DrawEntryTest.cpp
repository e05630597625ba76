#include "support/DrawDatabase.h"
#include "support/FrameStart.h"
#include "support/MainWindowProbe.h"
#include "support/UiFixture.h"

#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "import/ImportDatabase.h"
#include "shell/ProgramFolder.h"
#include "shell/WriteLock.h"
#include "frequency/GraphAppearance.h"
#include "shell/SettingsKeys.h"
#include "shell/StartupValues.h"
#include "ui/drawdb/DatabaseReload.h"
#include "ui/drawdb/DrawEntryPanel.h"
#include "ui/drawdb/DrawRowsModel.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/frequency/MainScanController.h"
#include "ui/shell/frmMain.h"
#include "ui/widgets/BarGraph.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

#include <sys/syscall.h>
#include <unistd.h>

using namespace nm;

namespace {

// Done once at the next fsync() of this process: the moment a write holds
// its lock and its new copy is whole, just before the copy takes its name.
std::function<void()> g_atNextSync;

} // namespace

extern "C" int fsync(int fd)
{
    if (const std::function<void()> act = std::exchange(g_atNextSync, nullptr))
        act();
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

QVector<DrawRecord> threeDraws()
{
    DrawRecord second = test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Wed"), QStringLiteral("09/03/05"));
    second.Reserved = 7; // a value of another writer's, which every rewrite keeps
    return {test::makeDraw({5, 12, 23, 34, 41, 47}, 9, QStringLiteral("Sat"), QStringLiteral("05/03/05")), second,
            test::makeDraw({10, 20, 30, 40, 44, 49}, 11, QStringLiteral("Sat"), QStringLiteral("12/03/05"))};
}

// Ten draws alike but for the first number and the date: draw k is
// "k/01/05 (k 14 20 30 40 46, bonus 7)", on a Saturday.
QVector<DrawRecord> tenDraws()
{
    QVector<DrawRecord> ten;
    for (int k = 1; k <= 10; ++k)
        ten << test::makeDraw({k, 14, 20, 30, 40, 46}, 7, QStringLiteral("Sa"),
                              QStringLiteral("%1/01/05").arg(k, 2, 10, QChar(u'0')));
    return ten;
}

// The draw that both copies add to the ten draws in the tests of another copy.
DrawRecord eleventhDraw()
{
    return test::makeDraw({11, 14, 20, 30, 40, 46}, 7, QStringLiteral("Sa"), QStringLiteral("11/01/05"));
}

// What another copy of the program does to the database, reading it and
// writing it under the program's own lock as that copy would.
enum class OtherCopy { ChangesDraw5, RemovesDraw5, AddsTheEleventh };

QString otherCopyWrites(const QString &path, OtherCopy change)
{
    DrawModel other;
    if (const QString error = other.open(path); !error.isEmpty())
        return error;
    switch (change) {
    case OtherCopy::ChangesDraw5: {
        DrawRecord draw = other.draw(5);
        draw.B1 = QStringLiteral("06");
        const QString error = other.replace(5, draw);
        return error.isEmpty() ? other.save() : error;
    }
    case OtherCopy::RemovesDraw5: {
        const QString error = other.remove(5);
        return error.isEmpty() ? other.save() : error;
    }
    case OtherCopy::AddsTheEleventh: return other.append(eleventhDraw());
    }
    return {};
}

QStringList shownTexts()
{
    QStringList out;
    for (const Prompts::Shown &s : Prompts::shown())
        out << s.text;
    return out;
}

// The entry boxes filled as typed: B1..B6, the bonus, the day and the date.
void fillBoxes(const test::MainWidgets &ui, const QStringList &numbers, const QString &bonus, const QString &day,
               const QString &date)
{
    for (int i = 0; i < 6; ++i)
        ui.ballBox(i)->setText(numbers.value(i));
    ui.bonusBox()->setText(bonus);
    ui.dayBox()->setText(day);
    ui.dateBox()->setText(date);
}

// A program folder whose current database holds the draws, and the main
// window on it, shown and activated.
struct Entry : test::DrawDatabase {
    std::unique_ptr<MainWindow> w;

    explicit Entry(const QVector<DrawRecord> &draws, test::Linked linked = test::Linked::Nothing)
        : DrawDatabase(draws, QStringLiteral("UK-National-Lottery.dat"), linked)
    {
        w = std::make_unique<MainWindow>();
        // Shown as the program shows it: its graph and hidden pages made after the first paint.
        if (!test::showMainWindow(*w))
            qWarning("the main window's first paint did not come");
        w->Form_Activate();
    }
    DrawEntryPanel &panel() const { return *w->entry(); }
    QString cell(int row, int column) const { return test::ui(w).ListView1->model()->index(row, column).data().toString(); }
    int rows() const { return test::ui(w).ListView1->model()->rowCount(); }
    void clickRow(int row) const
    {
        const QRect r = test::ui(w).ListView1->visualRect(test::ui(w).ListView1->model()->index(row, 0));
        QTest::mouseClick(test::ui(w).ListView1->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Draw line `row` of List7 clicked, scrolled to first.
    void clickLine(int row) const
    {
        QListView *lines = test::ui(w).List7;
        lines->scrollTo(lines->model()->index(row, 0));
        const QRect r = lines->visualRect(lines->model()->index(row, 0));
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The window's one draw: its row the only one selected, its number in
    // "Draw Number" and its numbers and date in the boxes.
    void verifyOneDraw(int k) const
    {
        QTableView *list = test::ui(w).ListView1;
        QCOMPARE(w->session().currentDraw(), k);
        QCOMPARE(list->selectionModel()->selectedRows(), QModelIndexList{list->model()->index(k - 1, 0)});
        QCOMPARE(list->selectionModel()->selectedIndexes().size(), list->model()->columnCount());
        QCOMPARE(list->currentIndex().row(), k - 1);
        QCOMPARE(test::ui(w).txtRecNum->text(), QString::number(k));
        const DrawModel::Numbers numbers = drawModel().numbers(k);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(test::ui(w).ballBox(i)->text(), QString::number(numbers.main[static_cast<size_t>(i)]));
        QCOMPARE(test::ui(w).dateBox()->text(), drawModel().draw(k).DrawDate);
    }
    // The file holds exactly these draws, compared one by one.
    void verifyFile(const QVector<DrawRecord> &expected) const
    {
        const QVector<DrawRecord> file = DrawFile::parse(test::fileBytes(path)).records;
        QCOMPARE(file.size(), expected.size());
        for (int i = 0; i < file.size(); ++i)
            QVERIFY2(file[i] == expected[i], qPrintable(QStringLiteral("record %1: %2 %3, expected %4 %5")
                                                            .arg(i + 1)
                                                            .arg(file[i].DrawDate, file[i].B1)
                                                            .arg(expected[i].DrawDate, expected[i].B1)));
    }
    void click(const char *name) const { QTest::mouseClick(named<QWidget>(name), Qt::LeftButton); }
    void doubleClickRow(int row) const
    {
        const QRect r = test::ui(w).ListView1->visualRect(test::ui(w).ListView1->model()->index(row, 0));
        QTest::mouseClick(test::ui(w).ListView1->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(test::ui(w).ListView1->viewport(), Qt::LeftButton, {}, r.center());
    }
    // A widget of the window, found by its name.
    template <class T = QWidget> T *named(const char *name) const
    {
        return test::findNamed<T>(w.get(), QLatin1String(name));
    }
    QLineEdit *change(int i) const { return test::findNamed<QLineEdit>(w.get(), QStringLiteral("TxtChange(%1)").arg(i)); }
    // Types into whatever box has the focus, one key at a time, letting the
    // queued Tab of each key move the focus on as it would for the user.
    void typeKeys(const QString &keys) const
    {
        for (QChar c : keys) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            QCoreApplication::sendPostedEvents();
        }
    }
    void fillNewDraw(const QStringList &numbers, const QString &bonus, const QString &day, const QString &date) const
    {
        fillBoxes(test::ui(w), numbers, bonus, day, date);
    }
};

// The routes that move the main window's current draw, each as a user takes it.
enum class Route {
    RowClick, RowKey, DrawLineClick, StartDrawBox, First, Back, Forward, Last,
    ScanEnd, DayFilter, Delete, SaveNewDraw, Reset, Reload,
};
enum class Action { Edit, Delete };

void drive(const Entry &e, Route route)
{
    const auto click = [&e](const char *name) { QTest::mouseClick(e.named<ClickLabel>(name), Qt::LeftButton); };
    switch (route) {
    case Route::RowClick: e.clickRow(7); break;
    case Route::RowKey: QTest::keyClick(test::ui(e.w).ListView1, Qt::Key_Down); break;
    case Route::DrawLineClick: {
        QListView *lines = test::ui(e.w).List7;
        lines->scrollTo(lines->model()->index(5, 0));
        const QRect r = lines->visualRect(lines->model()->index(5, 0));
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, r.center());
        break;
    }
    case Route::StartDrawBox: {
        e.w->Label8_Click();
        QLineEdit *start = e.named<QLineEdit>("TxtStartDrawAt(0)");
        start->setText(QString());
        QTest::keyClick(start, Qt::Key_7);
        break;
    }
    case Route::First: click("cmdFirst"); break;
    case Route::Back: click("cmdPrev"); break;
    case Route::Forward: click("cmdNext"); break;
    case Route::Last: click("cmdLast"); break;
    case Route::ScanEnd:
        click("CmdScan");
        QTRY_VERIFY(!e.w->scanController()->scanning());
        break;
    case Route::DayFilter: {
        // The draws fall on Saturdays and Tuesdays: the first Tuesday is draw 2.
        e.w->Label8_Click();
        auto *days = e.named<QComboBox>("Combo7");
        const int tuesday = days->findText(QStringLiteral("Tuesday"));
        days->setCurrentIndex(tuesday);
        Q_EMIT days->activated(tuesday);
        break;
    }
    case Route::Delete: click("Command18"); break;
    case Route::SaveNewDraw:
        click("cmdAdd");
        e.fillNewDraw({"3", "14", "25", "36", "41", "42"}, "7", "Sat", "01/01/95");
        click("cmdSave");
        break;
    case Route::Reset:
        click("cmdAdd");
        click("CmdReset");
        break;
    case Route::Reload: {
        // Another copy changed draw 5 on disk: the file is read again, on the same draw.
        QVector<DrawRecord> draws = test::syntheticDraws(10);
        draws[4].B1 = QStringLiteral("00");
        test::writeDrawFile(e.path, draws);
        QVERIFY(drawModel().reload().isEmpty());
        QCOMPARE(test::ui(e.w).ballBox(0)->text(), QStringLiteral("0"));
        break;
    }
    }
}

} // namespace

class DrawEntryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { startupValues().ShowTips = false; }
    void cleanup()
    {
        drawModel().close();
        startupValues() = StartupValues{};
    }

    void typedDrawIsSavedSortedAsOneRecord_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("stored");
        QTest::newRow("sat") << "sat" << "Sa";
        QTest::newRow("Saturday") << "Saturday" << "Sa";
        QTest::newRow("SATURDAY") << "SATURDAY" << "Sa";
        QTest::newRow("sA as typed") << "sA" << "sA";
    }
    void typedDrawIsSavedSortedAsOneRecord()
    {
        QFETCH(QString, day);
        QFETCH(QString, stored);
        Entry e(threeDraws());
        QVERIFY(QTest::qWaitForWindowActive(e.w.get()));
        const QByteArray before = test::fileBytes(e.path);

        QTest::mouseClick(test::ui(e.w).cmdAdd, Qt::LeftButton);
        QCOMPARE(test::ui(e.w).lblProductName1[4]->text(), QStringLiteral("The last entry was on Sat the 12/03/05"));
        QVERIFY(e.named("Shape4")->isVisible());
        QTRY_VERIFY(test::ui(e.w).TxtBall01->hasFocus());
        e.typeKeys(QStringLiteral("230541120933"));
        QVERIFY(test::ui(e.w).TxtBallBB->hasFocus()); // each second digit moved the focus on
        // The day box moves on after two characters: the rest of a long day
        // name comes in through the box's text.
        test::ui(e.w).TxtBall07->setText(day);
        test::ui(e.w).txtDate->setText(QStringLiteral("12/05/04"));
        QTest::mouseClick(test::ui(e.w).cmdSave, Qt::LeftButton);

        QVERIFY(Prompts::shown().isEmpty());
        DrawRecord expected = test::makeDraw({5, 9, 12, 23, 33, 41}, 0, stored, QStringLiteral("12/05/04"));
        const QByteArray record = DrawFile::encodeRecord(expected);
        QCOMPARE(record.size(), 44);
        QCOMPARE(test::fileBytes(e.path).mid(before.size()), record);
        QCOMPARE(drawModel().count(), 4);
        QCOMPARE(e.rows(), 4);
        QCOMPARE(e.w->drawLines()->rowCount(), 4);
        QCOMPARE(e.w->drawLines()->index(3, 0).data().toString(),
                 QStringLiteral("05 09 12 23 33 41 00 12/05/04 0 ") + stored);
        // Back to browsing, on the new draw.
        QCOMPARE(test::ui(e.w).selectedRow(), 3);
        QCOMPARE(test::ui(e.w).txtRecNum->text(), QStringLiteral("4"));
        QCOMPARE(test::ui(e.w).List7->currentIndex().row(), 3);
        // The line list's click handling ran: the new draw is the scan's start draw.
        QCOMPARE(test::findNamed<QLineEdit>(e.w.get(), QStringLiteral("TxtStartDrawAt(0)"))->text(),
                 QStringLiteral("4"));
        QCOMPARE(e.w->session().currentDraw(), 4);
        QVERIFY(!e.named("Shape4")->isVisible());
        QVERIFY(!test::ui(e.w).tbar3->isEnabled());
        QVERIFY(!test::ui(e.w).cmdSave->isEnabled());
        QCOMPARE(test::ui(e.w).lblProductName1[4]->text(), QStringLiteral("Numerast"));
        QVERIFY(!drawModel().isChanged());
    }

    void checksStopTheSave_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("bonus");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("after"); // the number boxes after the checks
        const QStringList six{"23", "5", "41", "12", "09", "33"};
        QTest::newRow("B4 over 99") << QStringList{"23", "5", "41", "100", "09", "33"} << "" << "Sat" << "12/05/04"
                                    << "Value to high do not exceed 99" << "RUVe3.9"
                                    << QStringList{"23", "05", "41", "100", "09", "33"};
        QTest::newRow("six-character date") << six << "3" << "Sat" << "1/2/05"
                                            << "Date field is incorrect please enter in this format 00/00/00" << "Note!"
                                            << QStringList{"05", "09", "12", "23", "33", "41"};
        QTest::newRow("B2 empty") << QStringList{"23", "", "41", "12", "09", "33"} << "" << "Sat" << "12/05/04"
                                  << "Please type a number into textbox B2" << "RUVe3.9"
                                  << QStringList{"23", "", "41", "12", "09", "33"};
        QTest::newRow("no day") << six << "" << "" << "12/05/04" << "Please type the day of the draw" << "RUVe3.9"
                                << QStringList{"23", "05", "41", "12", "09", "33"};
        QTest::newRow("no date") << six << "" << "Sat" << "" << "Please type the draw date into the date field."
                                 << "RUVe3.9" << QStringList{"23", "05", "41", "12", "09", "33"};
        QTest::newRow("fraction") << QStringList{"23", "5", "12.5", "12", "09", "33"} << "" << "Sat" << "12/05/04"
                                  << "Please type a whole number from 0 to 99 into textbox B3" << "RUVe3.9"
                                  << QStringList{"23", "05", "12.5", "12", "09", "33"};
        QTest::newRow("bonus of three digits") << six << "123" << "Sat" << "12/05/04" << "Value to high do not exceed 99"
                                               << "RUVe3.9" << QStringList{"23", "05", "41", "12", "09", "33"};
    }
    void checksStopTheSave()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QString, bonus);
        QFETCH(QString, day);
        QFETCH(QString, date);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QStringList, after);
        Entry e(threeDraws());
        const QByteArray before = test::fileBytes(e.path);
        QTest::mouseClick(test::ui(e.w).cmdAdd, Qt::LeftButton);
        e.fillNewDraw(numbers, bonus, day, date);
        QTest::mouseClick(test::ui(e.w).cmdSave, Qt::LeftButton);

        QCOMPARE(Prompts::shown().size(), 1);
        QCOMPARE(Prompts::lastShown().text, message);
        QCOMPARE(Prompts::lastShown().title, title);
        QStringList boxes;
        for (int i = 0; i < 6; ++i)
            boxes << test::ui(e.w).ballBox(i)->text();
        QCOMPARE(boxes, after);
        QCOMPARE(test::fileBytes(e.path), before);
        QCOMPARE(e.rows(), 3);
        QCOMPARE(e.w->drawLines()->rowCount(), 3);
        // Still adding: the user corrects the boxes and saves again.
        QVERIFY(test::ui(e.w).tbar3->isEnabled());
        QVERIFY(test::ui(e.w).cmdSave->isEnabled());
    }

    void aFailedWriteAddsNothingAndSaysWhy()
    {
        Entry e(threeDraws());
        const QByteArray before = test::fileBytes(e.path);
        QTest::mouseClick(test::ui(e.w).cmdAdd, Qt::LeftButton);
        e.fillNewDraw({"1", "2", "3", "4", "5", "6"}, "7", "Sat", "12/05/04");
        {
            test::FileSizeLimit limit(before.size()); // as a full disk: no room for one more draw
            QVERIFY(limit.active());
            QTest::mouseClick(test::ui(e.w).cmdSave, Qt::LeftButton);
        }
        QCOMPARE(Prompts::shown().size(), 1);
        // Not a fault of the program: a plain message, no error report.
        QVERIFY2(Prompts::lastShown().text.startsWith(
                     QStringLiteral("The draw could not be added to %1: the file would be ").arg(e.path)),
                 qPrintable(Prompts::lastShown().text));
        QVERIFY(Prompts::lastShown().text.endsWith(QStringLiteral(". Nothing was changed.")));
        QCOMPARE(test::fileBytes(e.path), before);
        QCOMPARE(drawModel().count(), 3);
        QCOMPARE(e.rows(), 3);
        QCOMPARE(e.w->drawLines()->rowCount(), 3);
        QVERIFY(test::ui(e.w).cmdSave->isEnabled());
        QCOMPARE(test::ui(e.w).ballBox(5)->text(), QStringLiteral("06"));
    }

    // The list of lines of a long database shows the new draw's line, chosen
    // and scrolled to, as soon as the draw is saved.
    void theNewDrawsLineIsShownInALongList()
    {
        Entry e(test::syntheticDraws(1000));
        QVERIFY(QTest::qWaitForWindowExposed(e.w.get()));
        QListView *lines = test::ui(e.w).List7;
        QTest::mouseClick(test::ui(e.w).cmdAdd, Qt::LeftButton);
        e.fillNewDraw({"1", "2", "3", "4", "5", "6"}, "7", "Sat", "12/05/04");
        QTest::mouseClick(test::ui(e.w).cmdSave, Qt::LeftButton);
        QVERIFY(Prompts::shown().isEmpty());
        QCOMPARE(lines->currentIndex().row(), 1000);
        QVERIFY(lines->viewport()->rect().intersects(lines->visualRect(lines->currentIndex())));
    }

    void aFullDatabaseSaysSoAndAddsNothing()
    {
        Entry e(test::syntheticDraws(DrawFile::kMaxRecords));
        const QByteArray before = test::fileBytes(e.path);
        QTest::mouseClick(test::ui(e.w).cmdAdd, Qt::LeftButton);
        e.fillNewDraw({"1", "2", "3", "4", "5", "6"}, "7", "Sat", "12/05/04");
        QTest::mouseClick(test::ui(e.w).cmdSave, Qt::LeftButton);
        QCOMPARE(Prompts::shown().size(), 1);
        QCOMPARE(Prompts::lastShown().text,
                 QStringLiteral("The database UK-National-Lottery.dat is full: it holds 32767 draws, the most a "
                                "database can hold. The draw was not added."));
        QCOMPARE(drawModel().count(), DrawFile::kMaxRecords);
        QCOMPARE(e.rows(), DrawFile::kMaxRecords);
        QCOMPARE(test::fileBytes(e.path), before);
        // The typed draw is still there.
        QCOMPARE(test::ui(e.w).ballBox(5)->text(), QStringLiteral("06"));
    }

    void resetLeavesAddModeWithoutWriting()
    {
        Entry e(threeDraws());
        const QByteArray before = test::fileBytes(e.path);
        startupValues().ShowTips = true;
        QTest::mouseClick(test::ui(e.w).cmdAdd, Qt::LeftButton);
        QCOMPARE(Prompts::lastShown().title,
                 QStringLiteral("Numerast Tips are on, use the menu Settings/options to turn these Tips off"));
        QVERIFY(Prompts::lastShown().text.startsWith(
            QStringLiteral("Tip: You may paste one line of numbers including the date into field B1\r\n")));
        QVERIFY(!test::ui(e.w).cmdedit->isEnabled());
        e.fillNewDraw({"1", "2"}, "", "", "");
        QTest::mouseClick(test::ui(e.w).CmdReset, Qt::LeftButton);
        QVERIFY(!test::ui(e.w).tbar3->isEnabled());
        QVERIFY(!test::ui(e.w).CmdReset->isEnabled());
        QVERIFY(test::ui(e.w).cmdedit->isEnabled());
        QVERIFY(!e.named("Shape4")->isVisible());
        QCOMPARE(e.panel().mode(), DrawEntryPanel::Mode::Browse);
        QCOMPARE(test::ui(e.w).selectedRow(), 0);
        QCOMPARE(test::ui(e.w).ballBox(0)->text(), QStringLiteral("5"));
        QVERIFY(e.w->close());
        QCOMPARE(test::fileBytes(e.path), before);
    }

    void editingTheSecondNumberRewritesOnlyThatDraw()
    {
        Entry e(threeDraws());
        const QByteArray before = test::fileBytes(e.path);
        e.clickRow(1);
        QCOMPARE(test::ui(e.w).ballBox(1)->text(), QStringLiteral("2"));
        QTest::mouseClick(test::ui(e.w).cmdedit, Qt::LeftButton);
        QCOMPARE(test::ui(e.w).cmdedit->text(), QStringLiteral("Save"));
        QVERIFY(test::ui(e.w).tbar3->isEnabled());
        test::ui(e.w).ballBox(1)->setText(QStringLiteral("13"));
        QTest::mouseClick(test::ui(e.w).cmdedit, Qt::LeftButton);
        QCOMPARE(test::ui(e.w).cmdedit->text(), QStringLiteral("Edit"));
        QVERIFY(Prompts::shown().isEmpty());

        QVector<DrawRecord> expected = threeDraws();
        expected[1].B2 = QStringLiteral("13");
        expected[1].DrawDay = QStringLiteral("We"); // the stored day is the first two letters
        QCOMPARE(drawModel().count(), 3);
        QCOMPARE(test::fileBytes(e.path), DrawFile::encodeAll(expected));
        QCOMPARE(drawModel().draw(2).Reserved, qint16(7));
        QCOMPARE(test::fileBytes(e.path + QStringLiteral(".bak")), before);
        QVERIFY(!QFile::exists(e.fx.folder().path(QStringLiteral("Temp.dat"))));
        QCOMPARE(QDir(QFileInfo(e.path).path()).entryList(QDir::Files).size(), 3); // the database, its .bak and .lock
        QCOMPARE(e.cell(1, 1), QStringLiteral("13"));
        QVERIFY(!drawModel().isChanged());
        QCOMPARE(test::ui(e.w).selectedRow(), 2); // the rewrite ends on the last draw
    }

    // DataBases a link to a folder elsewhere, or the program folder itself a
    // link: an edit, a deletion written at the close and the settings all go
    // to the folder the link names, without a word, and the links stay links.
    void wholeWritesGoThroughALinkedFolder_data()
    {
        QTest::addColumn<test::Linked>("linked");
        QTest::newRow("DataBases a link") << test::Linked::DataBases;
        QTest::newRow("the program folder a link") << test::Linked::ProgramFolder;
    }

    void wholeWritesGoThroughALinkedFolder()
    {
        QFETCH(test::Linked, linked);
        Entry e(threeDraws(), linked);
        const QString link = linked == test::Linked::DataBases ? e.fx.folder().path(QStringLiteral("DataBases"))
                                                                : e.fx.folder().root();
        QVERIFY(QFileInfo(link).isSymLink());
        const QByteArray before = test::fileBytes(e.path);
        e.clickRow(1);
        QTest::mouseClick(test::ui(e.w).cmdedit, Qt::LeftButton);
        test::ui(e.w).ballBox(1)->setText(QStringLiteral("13"));
        QTest::mouseClick(test::ui(e.w).cmdedit, Qt::LeftButton);
        QVector<DrawRecord> expected = threeDraws();
        expected[1].B2 = QStringLiteral("13");
        expected[1].DrawDay = QStringLiteral("We");
        QCOMPARE(test::fileBytes(e.path), DrawFile::encodeAll(expected));
        QCOMPARE(test::fileBytes(e.path + QStringLiteral(".bak")), before);

        const QByteArray edited = test::fileBytes(e.path);
        e.clickRow(0);
        QTest::mouseClick(e.named<ClickLabel>("Command18"), Qt::LeftButton);
        QVERIFY(e.w->close());
        expected.removeFirst();
        QCOMPARE(test::fileBytes(e.path), DrawFile::encodeAll(expected));
        QCOMPARE(test::fileBytes(e.path + QStringLiteral(".bak")), edited);
        QCOMPARE(QDir(QFileInfo(e.path).path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{e.name, e.name + QStringLiteral(".bak"), e.name + QStringLiteral(".lock")}));
        // The fixture named the database in the settings: in the file.
        QVERIFY(test::fileBytes(ProgramFolder::settingsFilePath()).contains("DataBaseName=UK-National-Lottery.dat"));
        QVERIFY(QFileInfo(link).isSymLink());
        const auto shown = Prompts::shown();
        for (const Prompts::Shown &said : shown)
            qWarning("said: %s", qPrintable(said.text));
        QVERIFY(shown.isEmpty());
    }

    void editAfterADeletionActsOnTheDrawShown()
    {
        Entry e(threeDraws());
        e.clickRow(0);
        QTest::mouseClick(e.named<ClickLabel>("Command18"), Qt::LeftButton);
        QCOMPARE(e.rows(), 2);
        e.clickRow(1); // the draw that was third
        QCOMPARE(test::ui(e.w).ballBox(0)->text(), QStringLiteral("10"));
        QTest::mouseClick(test::ui(e.w).cmdedit, Qt::LeftButton);
        test::ui(e.w).ballBox(1)->setText(QStringLiteral("21"));
        QTest::mouseClick(test::ui(e.w).cmdedit, Qt::LeftButton);

        QVector<DrawRecord> expected = threeDraws().mid(1);
        expected[1].B2 = QStringLiteral("21");
        expected[1].DrawDay = QStringLiteral("Sa");
        QCOMPARE(test::fileBytes(e.path), DrawFile::encodeAll(expected));
        QVERIFY(e.w->close());
        QCOMPARE(test::fileBytes(e.path), DrawFile::encodeAll(expected));
    }

    void editSaveWithABadDateWritesNothing()
    {
        Entry e(threeDraws());
        const QByteArray before = test::fileBytes(e.path);
        QTest::mouseClick(test::ui(e.w).cmdedit, Qt::LeftButton);
        test::ui(e.w).dateBox()->setText(QStringLiteral("5/3/200"));
        QTest::mouseClick(test::ui(e.w).cmdedit, Qt::LeftButton);
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("Please check the date is in this format 00/00/00"));
        QCOMPARE(test::fileBytes(e.path), before);
        QVERIFY(!drawModel().isChanged());
        // Still editing, with what was typed, to be put right.
        QCOMPARE(test::ui(e.w).cmdedit->text(), QStringLiteral("Save"));
        QCOMPARE(test::ui(e.w).dateBox()->text(), QStringLiteral("5/3/200"));
        test::ui(e.w).dateBox()->setText(QStringLiteral("05/03/05"));
        QTest::mouseClick(test::ui(e.w).cmdedit, Qt::LeftButton);
        QCOMPARE(test::ui(e.w).cmdedit->text(), QStringLiteral("Edit"));
    }

    void deletingARowAndClosingRemovesExactlyThatDraw()
    {
        Entry e(threeDraws());
        const QByteArray before = test::fileBytes(e.path);
        e.clickRow(1);
        QTest::mouseClick(e.named<ClickLabel>("Command18"), Qt::LeftButton);
        QVERIFY(Prompts::shown().isEmpty());
        QCOMPARE(e.rows(), 2);
        QCOMPARE(e.w->drawLines()->rowCount(), 2);
        QCOMPARE(test::ui(e.w).selectedRow(), 1);
        QCOMPARE(test::ui(e.w).ballBox(0)->text(), QStringLiteral("10")); // the neighbour is shown
        QCOMPARE(test::fileBytes(e.path), before);                     // the file follows at the close
        QVERIFY(e.w->close());
        QVector<DrawRecord> expected = threeDraws();
        expected.removeAt(1);
        QCOMPARE(test::fileBytes(e.path), DrawFile::encodeAll(expected));
        QCOMPARE(test::fileBytes(e.path + QStringLiteral(".bak")), before);
    }

    void rowEditorChangesItsRow()
    {
        Entry e(threeDraws());
        e.doubleClickRow(1);
        QVERIFY(e.named("Picture6")->isVisible());
        QStringList shown;
        for (int i = 0; i < 9; ++i)
            shown << e.change(i)->text();
        QCOMPARE(shown, (QStringList{"01", "02", "03", "04", "05", "06", "07", "09/03/05", "Wed"}));

        const auto save = [&e] { QTest::mouseClick(test::findNamed(e.w.get(), QStringLiteral("Label18")), Qt::LeftButton); };
        e.change(7)->setText(QStringLiteral("09/03/2005"));
        save();
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("Please check the date is in this format 00/00/00"));
        QCOMPARE(e.cell(1, 7), QStringLiteral("09/03/05"));
        e.change(7)->setText(QStringLiteral("09/03/05"));
        e.change(1)->setText(QStringLiteral("300"));
        save();
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("Value to high do not exceed 99"));
        QCOMPARE(e.cell(1, 1), QStringLiteral("02"));
        QVERIFY(!drawModel().isChanged());

        e.change(1)->setText(QStringLiteral("2"));
        e.change(0)->setText(QStringLiteral("5"));
        Prompts::clearShown();
        save();
        QVERIFY(Prompts::shown().isEmpty());
        QCOMPARE(e.change(0)->text(), QStringLiteral("05"));
        QCOMPARE(e.cell(1, 0), QStringLiteral("05"));
        QVERIFY(e.named("Picture6")->isVisible());
        QTest::mouseClick(e.named<ClickLabel>("CmdCancelSave"), Qt::LeftButton);
        QVERIFY(!e.named("Picture6")->isVisible());

        QVERIFY(e.w->close());
        QVector<DrawRecord> expected = threeDraws();
        expected[1].B1 = QStringLiteral("05");
        expected[1].DrawDay = QStringLiteral("We");
        QCOMPARE(test::fileBytes(e.path), DrawFile::encodeAll(expected));
    }

    void rowEditorPassesAFailedWriteToTheReporter()
    {
        Entry e(threeDraws());
        e.doubleClickRow(0);
        e.change(8)->setText(QString::fromUtf8("\xe5\x9c\x9f")); // a day the database file cannot hold
        QTest::mouseClick(e.named<ClickLabel>("Label18"), Qt::LeftButton);
        QVERIFY(Prompts::lastShown().text.startsWith(
            QStringLiteral("MainWindow has preformed an illigal operation at Label18_Click\r\n")));
        QCOMPARE(e.cell(0, 8), QStringLiteral("Sat"));
        QVERIFY(!drawModel().isChanged());
    }

    void listKeysAndClicksShowTheRow()
    {
        Entry e(threeDraws());
        e.clickRow(2);
        QCOMPARE(test::ui(e.w).txtRecNum->text(), QStringLiteral("3"));
        QTest::keyClick(test::ui(e.w).ListView1, Qt::Key_Up);
        QCOMPARE(test::ui(e.w).txtRecNum->text(), QStringLiteral("2"));
        QCOMPARE(test::ui(e.w).ballBox(0)->text(), QStringLiteral("1"));
    }

    void rowEditorIsOnTheDrawShown()
    {
        Entry e(threeDraws());
        e.doubleClickRow(2);
        // A change not saved holds the draw, as an Edit does: the list goes
        // back to it, moving, Delete and Scan wait, the typing stays.
        e.change(0)->setText(QStringLiteral("11"));
        e.clickRow(0);
        e.verifyOneDraw(3);
        QCOMPARE(e.w->session().rowEditorDraw(), 3);
        QCOMPARE(e.change(0)->text(), QStringLiteral("11"));
        e.doubleClickRow(2);
        QCOMPARE(e.change(0)->text(), QStringLiteral("11"));
        for (const char *name : {"cmdFirst", "cmdPrev", "cmdNext", "cmdLast", "Command18", "CmdScan", "cmdedit", "cmdAdd"})
            QVERIFY2(!e.named(name)->isEnabled(), name);
        // Saved: it follows the draw shown again.
        e.click("Label18");
        QCOMPARE(e.cell(2, 0), QStringLiteral("11"));
        e.clickRow(0);
        QCOMPARE(e.w->session().rowEditorDraw(), 1);
        QCOMPARE(e.change(0)->text(), QStringLiteral("05"));
        // The draw shown deleted: the editor is on its neighbour, shown in its place.
        e.click("Command18");
        QCOMPARE(e.w->session().rowEditorDraw(), 1);
        QCOMPARE(e.change(0)->text(), QStringLiteral("01"));
        e.change(0)->setText(QStringLiteral("12"));
        e.click("Label18");
        QCOMPARE(e.cell(0, 0), QStringLiteral("12"));
        QCOMPARE(e.cell(1, 0), QStringLiteral("11"));
        QCOMPARE(test::ui(e.w).ballBox(0)->text(), QStringLiteral("12")); // the boxes show the change
        // One edit at a time: no new draw while the editor is open.
        QVERIFY(!test::ui(e.w).cmdAdd->isEnabled());
    }

    // Every route that moves the draw shown moves the list's selected row
    // with it, and Edit and Delete then act on exactly that draw.
    void everyRouteKeepsTheSelectedRowOnTheDrawShown_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<int>("shown"); // the draw shown after the route, from draw 5
        QTest::addColumn<Action>("action");
        const struct {
            const char *name;
            Route route;
            int shown;
        } routes[] = {
            {"row click", Route::RowClick, 8},        {"row key", Route::RowKey, 6},
            {"draw line click", Route::DrawLineClick, 6}, {"start draw box", Route::StartDrawBox, 7},
            {"first", Route::First, 1},               {"back", Route::Back, 4},
            {"forward", Route::Forward, 6},           {"last", Route::Last, 10},
            {"end of a scan", Route::ScanEnd, 10},    {"day filter", Route::DayFilter, 2},
            {"after a delete", Route::Delete, 5},     {"save of a new draw", Route::SaveNewDraw, 11},
            {"reset", Route::Reset, 1},               {"database read again", Route::Reload, 5},
        };
        for (const auto &r : routes) {
            QTest::addRow("%s, edit", r.name) << r.route << r.shown << Action::Edit;
            QTest::addRow("%s, delete", r.name) << r.route << r.shown << Action::Delete;
        }
    }
    void everyRouteKeepsTheSelectedRowOnTheDrawShown()
    {
        QFETCH(Route, route);
        QFETCH(int, shown);
        QFETCH(Action, action);
        Entry e(test::syntheticDraws(10));
        QTableView *list = test::ui(e.w).ListView1;
        e.clickRow(0);
        e.clickRow(4);
        QCOMPARE(e.w->session().currentDraw(), 5);
        drive(e, route);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(Prompts::shown().isEmpty());

        // One draw: the current one, its row the only one selected, its numbers in the boxes.
        QCOMPARE(e.w->session().currentDraw(), shown);
        QCOMPARE(test::ui(e.w).selectedRow(), shown - 1);
        QCOMPARE(list->selectionModel()->selectedRows(), QModelIndexList{list->model()->index(shown - 1, 0)});
        const DrawModel::Numbers numbers = drawModel().numbers(shown);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(test::ui(e.w).ballBox(i)->text(), QString::number(numbers.main[static_cast<size_t>(i)]));
        QCOMPARE(test::ui(e.w).dateBox()->text(), drawModel().draw(shown).DrawDate);

        QVector<DrawRecord> expected;
        for (int k = 1; k <= drawModel().count(); ++k)
            expected << drawModel().draw(k);
        if (action == Action::Edit) {
            QTest::mouseClick(test::ui(e.w).cmdedit, Qt::LeftButton);
            test::ui(e.w).ballBox(1)->setText(QStringLiteral("19"));
            QTest::mouseClick(test::ui(e.w).cmdedit, Qt::LeftButton);
            DrawRecord &edited = expected[shown - 1];
            edited.B2 = QStringLiteral("19");
            edited.DrawDay = edited.DrawDay.left(2); // the stored day is the first two letters
        } else {
            QTest::mouseClick(e.named<ClickLabel>("Command18"), Qt::LeftButton);
            expected.removeAt(shown - 1);
        }
        QVERIFY(Prompts::shown().isEmpty());
        QVERIFY(e.w->close());
        QCOMPARE(test::fileBytes(e.path), DrawFile::encodeAll(expected));
    }

    void pasteOfALineFillsTheBoxes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("boxes"); // B1..B6, bonus, day, date
        QTest::newRow("date first") << "12/05/04 05 12 23 34 41 48 09"
                                    << QStringList{"05", "12", "23", "34", "41", "48", "09", "Wed", "12/05/04"};
        QTest::newRow("date last") << "05 12 23 34 41 48 12/05/2004"
                                   << QStringList{"05", "12", "23", "34", "41", "48", "00", "Wed", "12/05/04"};
        QTest::newRow("no date") << "05-12-23 34 41 48"
                                 << QStringList{"12", "23", "34", "41", "48", "00", "00", "", "05"};
    }
    void pasteOfALineFillsTheBoxes()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, boxes);
        Entry e(threeDraws());
        startupValues().RegionDateFormat = DateOrder::DayFirst;
        QTest::mouseClick(test::ui(e.w).cmdAdd, Qt::LeftButton);
        test::ui(e.w).TxtBall01->setText(line);
        QTest::mouseClick(test::ui(e.w).TxtBall01, Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
        QStringList got;
        for (int i = 0; i < 6; ++i)
            got << test::ui(e.w).ballBox(i)->text();
        got << test::ui(e.w).bonusBox()->text() << test::ui(e.w).dayBox()->text() << test::ui(e.w).dateBox()->text();
        QCOMPARE(got, boxes);
    }

    void pasteByKeyboardFillsTheBoxesToo()
    {
        Entry e(threeDraws());
        startupValues().RegionDateFormat = DateOrder::DayFirst;
        QTest::mouseClick(test::ui(e.w).cmdAdd, Qt::LeftButton);
        QGuiApplication::clipboard()->setText(QStringLiteral("12/05/04 05 12 23 34 41 48 09"));
        QTest::keyClick(test::ui(e.w).TxtBall01, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(test::ui(e.w).ballBox(5)->text(), QStringLiteral("48"));
        QCOMPARE(test::ui(e.w).dateBox()->text(), QStringLiteral("12/05/04"));
        QTest::mouseClick(test::ui(e.w).cmdSave, Qt::LeftButton);
        QVERIFY(Prompts::shown().isEmpty());
        QCOMPARE(drawModel().draw(4),
                 test::makeDraw({5, 12, 23, 34, 41, 48}, 9, QStringLiteral("We"), QStringLiteral("12/05/04")));
    }

    void weekdayCompletionInTheDayBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("m") << "m" << "Mon";
        QTest::newRow("th") << "th" << "Thu";
        QTest::newRow("fr") << "fr" << "Fri";
        QTest::newRow("Su") << "Su" << "Sun";
        QTest::newRow("TU stays") << "TU" << "TU";
    }
    void weekdayCompletionInTheDayBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Entry e(threeDraws());
        QTest::mouseClick(test::ui(e.w).cmdAdd, Qt::LeftButton);
        QTest::keyClicks(test::ui(e.w).TxtBall07, typed);
        QCOMPARE(test::ui(e.w).TxtBall07->text(), shown);
    }

    void dayBoxTakesTheWeekdayOfTheDate()
    {
        Entry e(threeDraws());
        QVERIFY(QTest::qWaitForWindowActive(e.w.get()));
        startupValues().RegionDateFormat = DateOrder::DayFirst;
        QTest::mouseClick(test::ui(e.w).cmdAdd, Qt::LeftButton);
        test::ui(e.w).txtDate->setText(QStringLiteral("1/2/05"));
        test::ui(e.w).TxtBall07->setFocus();
        QTRY_VERIFY(test::ui(e.w).TxtBall07->hasFocus());
        QCOMPARE(test::ui(e.w).txtDate->text(), QStringLiteral("01/02/05"));
        QCOMPARE(test::ui(e.w).TxtBall07->text(), QStringLiteral("Tue"));
        // No date: the day stays as typed.
        test::ui(e.w).txtDate->clear();
        test::ui(e.w).TxtBall07->setText(QStringLiteral("Sat"));
        test::ui(e.w).TxtBall01->setFocus();
        QTRY_VERIFY(test::ui(e.w).TxtBall01->hasFocus());
        test::ui(e.w).TxtBall07->setFocus();
        QTRY_VERIFY(test::ui(e.w).TxtBall07->hasFocus());
        QCOMPARE(test::ui(e.w).TxtBall07->text(), QStringLiteral("Sat"));
    }

    void absentNumbersGreyTheirBoxesWhileBrowsing()
    {
        Entry e({test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Sat"), QStringLiteral("05/03/05")),
                 test::makeDraw({8, 9, 10, 11, 12}, 0, QStringLiteral("Wed"), QStringLiteral("09/03/05"))});
        // Enabled for themselves: the whole entry panel is disabled while browsing.
        const auto on = [](QWidget *box) { return box->isEnabledTo(box->parentWidget()); };
        const auto label = [&e](int i) { return test::ui(e.w).Label7[static_cast<size_t>(i)]; };
        QVERIFY(on(test::ui(e.w).TxtBall06));
        QTest::mouseClick(test::ui(e.w).cmdNext, Qt::LeftButton);
        QVERIFY(on(test::ui(e.w).TxtBall05));
        QVERIFY(!on(test::ui(e.w).TxtBall06));
        QVERIFY(!on(label(7)));
        QVERIFY(!on(test::ui(e.w).TxtBallBB));
        QVERIFY(!on(label(5)));
        QTest::mouseClick(test::ui(e.w).cmdAdd, Qt::LeftButton); // the last draw lacks B6: adding still takes one
        QVERIFY(on(test::ui(e.w).TxtBall06));
        QVERIFY(on(test::ui(e.w).TxtBallBB));
        QTest::mouseClick(test::ui(e.w).CmdReset, Qt::LeftButton); // back on draw 1
        QVERIFY(on(test::ui(e.w).TxtBall06));
        QVERIFY(on(label(7)));
    }

    void readOnlyDatabaseListsItsDrawsAndRefusesChanges()
    {
        test::DrawDatabase db(threeDraws());
        const QByteArray before = test::fileBytes(db.path);
        QVERIFY(QFile::setPermissions(db.path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        const test::MainWidgets ui = test::ui(w);
        QVERIFY(Prompts::shown().isEmpty());
        QCOMPARE(ui.ListView1->model()->rowCount(), 3);
        QCOMPARE(ui.ballBox(0)->text(), QStringLiteral("5"));

        const QString refusal = QStringLiteral(
            "The database UK-National-Lottery.dat is read-only. Its draws can be looked at, but not changed.");
        QTest::mouseClick(ui.cmdAdd, Qt::LeftButton);
        fillBoxes(ui, {"1", "2", "3", "4", "5", "6"}, "7", "Sat", "12/05/04");
        QTest::mouseClick(ui.cmdSave, Qt::LeftButton);
        QCOMPARE(Prompts::shown().size(), 1);
        QCOMPARE(Prompts::lastShown().text, refusal);
        QCOMPARE(ui.ListView1->model()->rowCount(), 3);

        QTest::mouseClick(ui.CmdReset, Qt::LeftButton);
        QTest::mouseClick(test::findNamed<ClickLabel>(&w, QStringLiteral("Command18")), Qt::LeftButton);
        QCOMPARE(Prompts::lastShown().text, refusal);
        QCOMPARE(ui.ListView1->model()->rowCount(), 3);
        QVERIFY(w.close());
        QCOMPARE(test::fileBytes(db.path), before);
        QFile::setPermissions(db.path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void anEditThatFindsNoRoomKeepsTheDatabaseAndItsBackup()
    {
        // 4,096 draws; the one edited holds a one-digit number that the edit
        // zero-fills, so the database grows by one byte.
        QVector<DrawRecord> draws = test::syntheticDraws(4096);
        for (DrawRecord &d : draws)
            d.DrawDay = d.DrawDay.left(2);
        draws[4095].B1 = QString::number(draws[4095].B1.toInt());
        QVERIFY(draws[4095].B1.size() == 1);
        Entry e(draws);
        const QByteArray before = test::fileBytes(e.path);
        QTest::mouseClick(test::ui(e.w).cmdLast, Qt::LeftButton);
        QTest::mouseClick(test::ui(e.w).cmdedit, Qt::LeftButton);
        // A bonus typed of the same width as the one stored.
        const QString bonus = draws[4095].BB == QStringLiteral("01") ? QStringLiteral("02") : QStringLiteral("01");
        test::ui(e.w).bonusBox()->setText(bonus);
        {
            test::FileSizeLimit limit(before.size()); // the backup fits, the edited database does not
            QVERIFY(limit.active());
            QTest::mouseClick(test::ui(e.w).cmdedit, Qt::LeftButton);
        }
        QCOMPARE(Prompts::shown().size(), 1);
        QVERIFY2(Prompts::lastShown().text.contains(QStringLiteral("); it was not changed.")),
                 qPrintable(Prompts::lastShown().text));
        QVERIFY(Prompts::lastShown().text.endsWith(kTypingKeptNote));
        QCOMPARE(test::fileBytes(e.path), before);
        QCOMPARE(test::fileBytes(e.path + QStringLiteral(".bak")), before);
        // Still editing, with what was typed; nothing changed in memory either.
        QCOMPARE(e.panel().mode(), DrawEntryPanel::Mode::Editing);
        QVERIFY(!drawModel().isChanged());
        // With room again the close saves the edit, on the user's word.
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        QVERIFY(e.w->close());
        QCOMPARE(test::fileBytes(e.path).size(), before.size() + 1);
        QCOMPARE(DrawFile::parse(test::fileBytes(e.path)).records.value(4095).BB, bonus);
    }

    void aDatabaseThatCannotBeOpenedSaysWhy()
    {
        test::UiFixture fx;
        writeSetting(keys::DataBaseName, QStringLiteral("UK-National-Lottery.dat"));
        const QString path = fx.folder().path(QStringLiteral("DataBases/UK-National-Lottery.dat"));
        QVERIFY(QDir().mkpath(path));
        MainWindow w;
        QCOMPARE(Prompts::shown().size(), 1);
        QVERIFY2(Prompts::lastShown().text.startsWith(QStringLiteral("The database %1 could not be ").arg(path)),
                 qPrintable(Prompts::lastShown().text));
        QVERIFY(Prompts::lastShown().text.endsWith(QStringLiteral("\nThe database was not changed.")));
        QVERIFY(!drawModel().isOpen());
    }

    // Another copy of the program adds a draw to the same database: this
    // copy's draw goes onto the file as it is now, beside the other's.
    void aDrawAddedByAnotherCopyIsKeptBesideThisCopysDraw()
    {
        Entry e(threeDraws());
        DrawModel other;
        QCOMPARE(other.open(e.path), QString());
        const DrawRecord theirs = test::makeDraw({8, 9, 10, 11, 12, 13}, 14, QStringLiteral("Wed"),
                                                 QStringLiteral("19/05/04"));
        QCOMPARE(other.append(theirs), QString());

        QTest::mouseClick(test::ui(e.w).cmdAdd, Qt::LeftButton);
        e.fillNewDraw({"1", "2", "3", "4", "5", "6"}, "7", "Sat", "22/05/04");
        QTest::mouseClick(test::ui(e.w).cmdSave, Qt::LeftButton);
        QVERIFY2(Prompts::shown().isEmpty(), qPrintable(Prompts::lastShown().text));
        const QVector<DrawRecord> file = DrawFile::parse(test::fileBytes(e.path)).records;
        QCOMPARE(file.size(), 5);
        QCOMPARE(file.at(3), theirs);
        QCOMPARE(file.last().DrawDate, QStringLiteral("22/05/04"));
        // The list shows the file as written, on the new draw.
        QCOMPARE(drawModel().count(), 5);
        QCOMPARE(e.w->drawLines()->rowCount(), 5);
        e.verifyOneDraw(5);
    }

    // Each way this window writes the database meets another copy's change
    // of the same draw: the other copy's draw stays in the file, and the
    // user is told which draw, what the other copy did and what became of
    // the change made here, in these words and no others.
    void aConflictOnEveryWriteIsNamed_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("other"); // OtherCopy
        QTest::addColumn<QStringList>("said");
        const QString removed = QStringLiteral(
            "The draw 05/01/05 (05 14 20 30 40 46, bonus 07) was removed by another program (another copy of Numerast, "
            "perhaps); the change made here, to 05/01/05 (05 14 20 33 40 46, bonus 07), was not saved over it.");
        const QString changedNotDeleted = QStringLiteral(
            "The draw 05/01/05 (05 14 20 30 40 46, bonus 07) was changed by another program (another copy of "
            "Numerast, perhaps) to 05/01/05 (06 14 20 30 40 46, bonus 07); it was not deleted here.");
        QTest::newRow("Edit's Save, the draw removed there")
            << "edit" << int(OtherCopy::RemovesDraw5)
            << QStringList{QStringLiteral("The draw of 05/01/05 that was being edited is no longer in the database: "
                                          "another program (another copy of Numerast, perhaps) removed it. What was "
                                          "typed for it stays in the boxes as a new draw: Save adds it, Reset lets it "
                                          "go."),
                           removed + QStringLiteral("\n") + kTypingKeptNote};
        QTest::newRow("Add's Save, the same draw added there")
            << "add" << int(OtherCopy::AddsTheEleventh)
            << QStringList{QStringLiteral("The draw 11/01/05 (11 14 20 30 40 46, bonus 07) was added by another "
                                          "program (another copy of Numerast, perhaps) too; it is in the database "
                                          "once.")};
        QTest::newRow("Add's Save, a Delete pending on the draw changed there")
            << "delete, add" << int(OtherCopy::ChangesDraw5) << QStringList{changedNotDeleted};
        QTest::newRow("the close, a Delete pending on the draw changed there")
            << "delete, close" << int(OtherCopy::ChangesDraw5) << QStringList{changedNotDeleted};
        QTest::newRow("the close, the row editor's change of the draw removed there")
            << "row editor, close" << int(OtherCopy::RemovesDraw5)
            << QStringList{QStringLiteral("The draw of 05/01/05 that was shown is no longer in the database. Draw 5, "
                                          "of 06/01/05, is shown now. The Draw Editor that was open on it is closed."),
                           removed};
        QTest::newRow("the row editor's Save at the close, the draw changed there")
            << "row editor typing, close" << int(OtherCopy::ChangesDraw5)
            << QStringList{QStringLiteral("The change to draw 5 (05/01/05) in the Draw Editor ") + kTypingAtCloseQuestion,
                           QStringLiteral("The draw 05/01/05 (05 14 20 30 40 46, bonus 07) was changed by another "
                                          "program (another copy of Numerast, perhaps) to 05/01/05 (06 14 20 30 40 46, "
                                          "bonus 07); the change made here, to 05/01/05 (05 14 20 33 40 46, bonus 07), "
                                          "was not saved over it.")};
    }
    void aConflictOnEveryWriteIsNamed()
    {
        QFETCH(QString, path);
        QFETCH(int, other);
        QFETCH(QStringList, said);
        Entry e(tenDraws());
        const bool adds = path.endsWith(QLatin1String("add"));
        const bool closes = path.endsWith(QLatin1String("close"));
        if (path.startsWith(QLatin1String("delete"))) {
            e.clickRow(4);
            e.click("Command18");
        } else if (path.startsWith(QLatin1String("row editor"))) {
            e.doubleClickRow(4);
            QVERIFY(e.named("Picture6")->isVisible());
            e.change(3)->setText(QStringLiteral("33"));
            if (path == QLatin1String("row editor, close"))
                e.click("Label18");
        } else if (path == QLatin1String("edit")) {
            e.clickRow(4);
            e.click("cmdedit");
            test::ui(e.w).ballBox(3)->setText(QStringLiteral("33"));
        }
        if (adds) {
            e.click("cmdAdd");
            e.fillNewDraw({"11", "14", "20", "30", "40", "46"}, "7", "Sat", "11/01/05");
        }
        QCOMPARE(otherCopyWrites(e.path, static_cast<OtherCopy>(other)), QString());
        QVector<DrawRecord> expected = DrawFile::parse(test::fileBytes(e.path)).records;
        if (adds && other != int(OtherCopy::AddsTheEleventh))
            expected << eleventhDraw();
        Prompts::clearShown();
        if (closes) {
            if (path == QLatin1String("row editor typing, close"))
                Prompts::setNextAnswer(Prompts::Answer::Yes); // save the typing
            QVERIFY(e.w->close());
        } else {
            e.click(adds ? "cmdSave" : "cmdedit");
        }
        QCOMPARE(shownTexts(), said);
        e.verifyFile(expected);
        QVERIFY(!drawModel().isChanged());
    }

    // While Edit's Save writes, a clean-up of "*.lock" files removes the lock
    // file it holds, and another copy locks a new one and adds a draw: the
    // edit is not put over that draw; the Save says why and keeps the typing.
    void aLockFileTakenAwayWhileSavingPutsNothingOverTheOtherCopysDraw()
    {
        Entry e(tenDraws());
        e.clickRow(4);
        e.click("cmdedit");
        test::ui(e.w).ballBox(3)->setText(QStringLiteral("33"));
        QString otherSaid = QStringLiteral("the save wrote nothing");
        g_atNextSync = [&] {
            QFile::remove(WriteLock::lockPath(e.path));
            otherSaid = otherCopyWrites(e.path, OtherCopy::AddsTheEleventh);
        };
        Prompts::clearShown();
        e.click("cmdedit");
        g_atNextSync = nullptr;
        QCOMPARE(otherSaid, QString());
        QCOMPARE(Prompts::shown().size(), 1);
        const QString said = Prompts::lastShown().text;
        QVERIFY2(said.contains(QStringLiteral("its lock file %1, which keeps two copies of Numerast from writing it at "
                                              "once, was removed")
                                   .arg(QDir::toNativeSeparators(WriteLock::lockPath(e.path)))),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Try again.")), qPrintable(said));
        e.verifyFile(tenDraws() << eleventhDraw());
        QCOMPARE(test::ui(e.w).ballBox(3)->text(), QStringLiteral("33"));
    }

    // Another copy deletes the last draw, edited here, and adds next week's
    // draw in its place: the same weekday, three of its numbers, another
    // bonus. That is another draw, not the one edited changed: the Save says
    // the draw edited was removed, the other copy's draw stays as it is, and
    // the typing, kept in the boxes, is saved as a new draw.
    void theDrawEditedRemovedThereIsNotNextWeeksDrawAddedThere()
    {
        const QVector<DrawRecord> five{
            test::makeDraw({3, 9, 17, 25, 33, 41}, 5, QStringLiteral("Sa"), QStringLiteral("01/01/05")),
            test::makeDraw({2, 8, 16, 24, 32, 44}, 6, QStringLiteral("We"), QStringLiteral("05/01/05")),
            test::makeDraw({1, 11, 19, 27, 35, 43}, 7, QStringLiteral("Sa"), QStringLiteral("08/01/05")),
            test::makeDraw({4, 10, 18, 26, 34, 42}, 12, QStringLiteral("We"), QStringLiteral("12/01/05")),
            test::makeDraw({5, 13, 21, 29, 37, 45}, 9, QStringLiteral("Sa"), QStringLiteral("15/01/05"))};
        const DrawRecord nextWeek =
            test::makeDraw({5, 13, 21, 30, 38, 46}, 10, QStringLiteral("Sa"), QStringLiteral("22/01/05"));
        Entry e(five);
        e.clickRow(4);
        e.click("cmdedit");
        test::ui(e.w).ballBox(5)->setText(QStringLiteral("47"));
        {
            DrawModel other;
            QCOMPARE(other.open(e.path), QString());
            QCOMPARE(other.remove(5), QString());
            QCOMPARE(other.save(), QString());
            QCOMPARE(other.append(nextWeek), QString());
        }
        QVector<DrawRecord> theirs = five.first(4);
        theirs << nextWeek;

        e.click("cmdedit");
        const QString said = shownTexts().join(u'\n');
        QVERIFY2(said.contains(QStringLiteral("was removed by another program")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("was changed by another program")), qPrintable(said));
        e.verifyFile(theirs);
        QCOMPARE(e.panel().mode(), DrawEntryPanel::Mode::Adding);
        QCOMPARE(test::ui(e.w).ballBox(5)->text(), QStringLiteral("47"));
        // Saved, the typing is a new draw; next week's draw is as the other copy left it.
        Prompts::clearShown();
        e.click("cmdSave");
        QVERIFY2(Prompts::shown().isEmpty(), qPrintable(Prompts::lastShown().text));
        const QVector<DrawRecord> file = DrawFile::parse(test::fileBytes(e.path)).records;
        QCOMPARE(file.size(), 6);
        QCOMPARE(file.first(5), theirs);
        QCOMPARE(file.last().DrawDate, five[4].DrawDate);
        QCOMPARE(file.last().B6, QStringLiteral("47"));
    }

    // A draw without a bonus is edited (its bonus box greyed) and another
    // copy removes it: the typing is a new draw, and a new draw takes a
    // bonus, so the box opens.
    void aDrawRemovedThereWhileEditedTakesEveryNumberAsANewDraw()
    {
        QVector<DrawRecord> draws = tenDraws();
        draws[4].BB = QStringLiteral("00");
        Entry e(draws);
        e.clickRow(4);
        e.click("cmdedit");
        QVERIFY(!test::ui(e.w).bonusBox()->isEnabled());
        test::ui(e.w).ballBox(3)->setText(QStringLiteral("33"));
        QCOMPARE(otherCopyWrites(e.path, OtherCopy::RemovesDraw5), QString());
        e.click("cmdedit");
        QCOMPARE(e.panel().mode(), DrawEntryPanel::Mode::Adding);
        QCOMPARE(test::ui(e.w).ballBox(3)->text(), QStringLiteral("33"));
        QVERIFY(test::ui(e.w).bonusBox()->isEnabled());
    }

    // After a conflict, a box the user did not type in takes the other
    // copy's value: draw 5's first number is stored as "3" (one digit, as
    // another program may write it); B4 is typed, the other copy makes B1 5.
    // Save names the conflict and keeps the typing over the other copy's
    // draw; a second Save writes both.
    void afterAConflictTheBoxesNotTypedInTakeTheOtherCopysValues()
    {
        QVector<DrawRecord> draws = tenDraws();
        draws[4].B1 = QStringLiteral("3");
        Entry e(draws);
        e.clickRow(4);
        e.click("cmdedit");
        QCOMPARE(test::ui(e.w).ballBox(0)->text(), QStringLiteral("3"));
        test::ui(e.w).ballBox(3)->setText(QStringLiteral("33"));
        {
            DrawModel other;
            QCOMPARE(other.open(e.path), QString());
            DrawRecord theirs = other.draw(5);
            theirs.B1 = QStringLiteral("5");
            QCOMPARE(other.replace(5, theirs), QString());
            QCOMPARE(other.save(), QString());
        }
        e.click("cmdedit");
        QCOMPARE(shownTexts(),
                 QStringList{QStringLiteral("The draw 05/01/05 (3 14 20 30 40 46, bonus 07) was changed by another "
                                            "program (another copy of Numerast, perhaps) to 05/01/05 (5 14 20 30 40 "
                                            "46, bonus 07); the change made here, to 05/01/05 (03 14 20 33 40 46, "
                                            "bonus 07), was not saved over it.\n")
                             + kTypingKeptNote});
        QCOMPARE(DrawFile::parse(test::fileBytes(e.path)).records.at(4).B1, QStringLiteral("5"));
        QCOMPARE(e.panel().mode(), DrawEntryPanel::Mode::Editing);
        QCOMPARE(test::ui(e.w).ballBox(0)->text().toInt(), 5);
        QCOMPARE(test::ui(e.w).ballBox(3)->text(), QStringLiteral("33"));

        Prompts::clearShown();
        e.click("cmdedit");
        QVERIFY2(Prompts::shown().isEmpty(), qPrintable(Prompts::lastShown().text));
        QCOMPARE(e.panel().mode(), DrawEntryPanel::Mode::Browse);
        QVector<DrawRecord> expected = draws;
        expected[4].B1 = QStringLiteral("05");
        expected[4].B4 = QStringLiteral("33");
        e.verifyFile(expected);
    }

    // Another program left a file that is no database in place of the one
    // in use: Add, Edit and the close refuse to write over it and say why;
    // the file and its backup stay as they are, and so do the draws held
    // and what was typed.
    void aDamagedFileIsNeitherWrittenNorReadOver_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("said");
        const QString head = QStringLiteral("The database UK-National-Lottery.dat is not as a copy of Numerast leaves "
                                            "it: ");
        const QString tail = QStringLiteral(". Another program damaged it or put another kind of file in its place. "
                                            "Nothing was written to it; the draws held here are kept.");
        const QString noBackup = head + QStringLiteral("its last 300 bytes are no whole draw record") + tail;
        const QString backup = head + QStringLiteral("its last 22 bytes are no whole draw record") + tail
                               + QStringLiteral(" Its backup UK-National-Lottery.dat.bak is left as it was.");
        QTest::newRow("Add, random bytes") << "add" << "random bytes" << noBackup;
        QTest::newRow("Edit, random bytes") << "edit" << "random bytes" << noBackup + u'\n' + kTypingKeptNote;
        QTest::newRow("the close, random bytes")
            << "close" << "random bytes" << noBackup + QStringLiteral("\n\n") + kCloseWithoutSavingQuestion;
        QTest::newRow("Add, half a record") << "add" << "half record" << backup;
        QTest::newRow("Edit, half a record") << "edit" << "half record" << backup + u'\n' + kTypingKeptNote;
        QTest::newRow("the close, half a record")
            << "close" << "half record" << backup + QStringLiteral("\n\n") + kCloseWithoutSavingQuestion;
    }
    void aDamagedFileIsNeitherWrittenNorReadOver()
    {
        QFETCH(QString, path);
        QFETCH(QString, damage);
        QFETCH(QString, said);
        Entry e(tenDraws());
        const QString bak = e.path + QStringLiteral(".bak");
        if (path == QLatin1String("add")) {
            e.click("cmdAdd");
            e.fillNewDraw({"11", "14", "20", "30", "40", "46"}, "7", "Sat", "11/01/05");
        } else if (path == QLatin1String("edit")) {
            e.clickRow(4);
            e.click("cmdedit");
            test::ui(e.w).ballBox(3)->setText(QStringLiteral("33"));
        } else {
            e.clickRow(4);
            e.click("Command18");
        }
        QByteArray bytes;
        if (damage == QLatin1String("random bytes")) {
            QRandomGenerator dice(51);
            for (int i = 0; i < 300; ++i)
                bytes += static_cast<char>(dice.bounded(256));
        } else {
            // A backup of an earlier save, and the file as another writer
            // left it when it stopped halfway through adding a draw.
            test::writeAll(bak, DrawFile::encodeAll(tenDraws().mid(0, 9)));
            const QByteArray record = DrawFile::encodeRecord(eleventhDraw());
            bytes = test::fileBytes(e.path) + record.first(record.size() / 2);
        }
        test::writeAll(e.path, bytes);
        const QByteArray backup = test::fileBytes(bak);
        Prompts::clearShown();
        if (path == QLatin1String("close")) {
            Prompts::setNextAnswer(Prompts::Answer::No); // the window stays open
            QVERIFY(!e.w->close());
        } else {
            e.click(path == QLatin1String("add") ? "cmdSave" : "cmdedit");
        }
        QCOMPARE(shownTexts(), QStringList{said});
        QCOMPARE(test::fileBytes(e.path), bytes);
        QCOMPARE(test::fileBytes(bak), backup);
        QCOMPARE(QFile::exists(bak), damage == QLatin1String("half record"));
        // The draws held are as they were, and so is what was typed.
        QCOMPARE(drawModel().count(), path == QLatin1String("close") ? 9 : 10);
        QCOMPARE(drawModel().isChanged(), path == QLatin1String("close"));
        if (path == QLatin1String("edit")) {
            QCOMPARE(e.panel().mode(), DrawEntryPanel::Mode::Editing);
            QCOMPARE(test::ui(e.w).ballBox(3)->text(), QStringLiteral("33"));
        } else if (path == QLatin1String("add")) {
            QCOMPARE(e.panel().mode(), DrawEntryPanel::Mode::Adding);
            QCOMPARE(test::ui(e.w).ballBox(0)->text(), QStringLiteral("11"));
        }
    }

    // Another copy deletes the mistyped last draw and types the right one,
    // which passes for the draw deleted changed; this copy adds the right
    // one too: it is in the file once, and the user is told.
    void aDrawRetypedThereAndAddedHereIsInTheFileOnce()
    {
        Entry e(tenDraws());
        const DrawRecord right =
            test::makeDraw({10, 14, 20, 31, 40, 46}, 7, QStringLiteral("Sa"), QStringLiteral("10/01/05"));
        e.click("cmdAdd");
        e.fillNewDraw({"10", "14", "20", "31", "40", "46"}, "7", "Sa", "10/01/05");
        {
            DrawModel other;
            QCOMPARE(other.open(e.path), QString());
            QCOMPARE(other.remove(10), QString());
            QCOMPARE(other.save(), QString());
            QCOMPARE(other.append(right), QString());
        }
        Prompts::clearShown();
        e.click("cmdSave");
        QCOMPARE(shownTexts(),
                 QStringList{QStringLiteral("The draw 10/01/05 (10 14 20 31 40 46, bonus 07) was added by another "
                                            "program (another copy of Numerast, perhaps) too; it is in the database "
                                            "once.")});
        e.verifyFile(tenDraws().mid(0, 9) << right);
        QVERIFY(!drawModel().isChanged());
    }

    // Another program empties the database in use, or puts another database
    // in its place, while this copy holds an Add or a Delete: nothing is
    // written over it, the file and its backup stay as that program left
    // them, the draws held stay held, and the user is told.
    void aFileEmptiedOrReplacedIsNotWrittenOver_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("emptied");
        QTest::addColumn<QString>("said");
        const QString said = QStringLiteral(
            "The database UK-National-Lottery.dat holds none of the 10 draws this copy read: another program emptied "
            "it, cut it short or put another database in its place. Nothing was written to it; the draws held here "
            "are kept. Its backup UK-National-Lottery.dat.bak is left as it was.");
        const QString atClose = said + QStringLiteral("\n\n") + kCloseWithoutSavingQuestion;
        QTest::newRow("Add, emptied") << "add" << true << said;
        QTest::newRow("Add, another database") << "add" << false << said;
        QTest::newRow("a Delete at the close, emptied") << "delete" << true << atClose;
        QTest::newRow("a Delete at the close, another database") << "delete" << false << atClose;
    }
    void aFileEmptiedOrReplacedIsNotWrittenOver()
    {
        QFETCH(QString, path);
        QFETCH(bool, emptied);
        QFETCH(QString, said);
        Entry e(tenDraws());
        const QString bak = e.path + QStringLiteral(".bak");
        const bool adds = path == QLatin1String("add");
        if (adds) {
            e.click("cmdAdd");
            e.fillNewDraw({"11", "14", "20", "30", "40", "46"}, "7", "Sat", "11/01/05");
        } else {
            e.clickRow(4);
            e.click("Command18");
        }
        QVector<DrawRecord> another;
        for (int k = 1; k <= 4; ++k)
            another << test::makeDraw({k, k + 7, k + 14, k + 21, k + 28, k + 35}, 2, QStringLiteral("Wed"),
                                      QStringLiteral("%1/03/17").arg(k, 2, 10, QChar(u'0')));
        const QByteArray bytes = emptied ? QByteArray() : DrawFile::encodeAll(another);
        test::writeAll(bak, DrawFile::encodeAll(tenDraws().mid(0, 8)));
        test::writeAll(e.path, bytes);
        const QByteArray backup = test::fileBytes(bak);
        Prompts::clearShown();
        if (adds) {
            e.click("cmdSave");
        } else {
            Prompts::setNextAnswer(Prompts::Answer::No); // the window stays open
            QVERIFY(!e.w->close());
        }
        QCOMPARE(shownTexts(), QStringList{said});
        QCOMPARE(test::fileBytes(e.path), bytes);
        QCOMPARE(test::fileBytes(bak), backup);
        // Nothing this copy read is lost: the draws held are as they were,
        // and so is what was typed.
        QCOMPARE(drawModel().count(), adds ? 10 : 9);
        QCOMPARE(drawModel().isChanged(), !adds);
        if (adds) {
            QCOMPARE(e.panel().mode(), DrawEntryPanel::Mode::Adding);
            QCOMPARE(test::ui(e.w).ballBox(0)->text(), QStringLiteral("11"));
        }
    }

    void aMessageBoxDoesNotInterruptTheDrawBeingTyped()
    {
        test::DrawDatabase db(threeDraws());
        auto frame = std::make_unique<frmMain>();
        frame->show();
        MainWindow *w = frame->mainWindow();
        frame->showChild(w);
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        QTRY_COMPARE(test::ui(w).txtRecNum->text(), QStringLiteral("1"));
        QTest::mouseClick(test::ui(w).cmdAdd, Qt::LeftButton);
        test::ui(w).ballBox(0)->setText(QStringLiteral("23"));
        // A message box takes the activation for a moment and gives it back.
        QWidget box;
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.close();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        QCoreApplication::processEvents();
        QCOMPARE(test::ui(w).ballBox(0)->text(), QStringLiteral("23"));
        QCOMPARE(w->entry()->mode(), DrawEntryPanel::Mode::Adding);
        QVERIFY(test::ui(w).tbar3->isEnabled());
        Prompts::setNextAnswer(Prompts::Answer::No); // the draw typed is let go
        QVERIFY(frame->close());
    }

    // The list of draws driven with the mouse as a user drives it: whatever
    // the press, the drag and the release do, exactly one row is selected,
    // it is the draw in the boxes, and Delete removes exactly that draw.
    void theListsMouseKeepsOneRowOnTheDrawShown_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<int>("shown"); // the draw shown afterwards, from draw 1
        QTest::newRow("right click on row 6") << 0 << 6;
        QTest::newRow("middle click on row 6") << 1 << 6;
        QTest::newRow("press on row 5, release on row 6") << 2 << 5;
        QTest::newRow("press on row 4, drag to row 6") << 3 << 6;
        QTest::newRow("press on row 5, release outside the list") << 4 << 5;
        QTest::newRow("click below the last row") << 5 << 1;
    }
    void theListsMouseKeepsOneRowOnTheDrawShown()
    {
        QFETCH(int, route);
        QFETCH(int, shown);
        // Few enough draws for empty space below the last row.
        const int draws = route == 5 ? 4 : 10;
        Entry e(test::syntheticDraws(draws));
        QVERIFY(QTest::qWaitForWindowExposed(e.w.get()));
        QTableView *list = test::ui(e.w).ListView1;
        QWidget *view = list->viewport();
        const auto at = [list](int row) { return list->visualRect(list->model()->index(row - 1, 0)).center(); };
        e.clickRow(0);
        e.verifyOneDraw(1);
        switch (route) {
        case 0: QTest::mouseClick(view, Qt::RightButton, {}, at(6)); break;
        case 1: QTest::mouseClick(view, Qt::MiddleButton, {}, at(6)); break;
        case 2:
            QTest::mousePress(view, Qt::LeftButton, {}, at(5));
            QTest::mouseRelease(view, Qt::LeftButton, {}, at(6));
            break;
        case 3: {
            QTest::mousePress(view, Qt::LeftButton, {}, at(4));
            QTest::mouseMove(view, at(5));
            QTest::mouseMove(view, at(6));
            // The move events a drag gives, with the button held.
            QMouseEvent move(QEvent::MouseMove, at(6), view->mapToGlobal(at(6)), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(view, &move);
            QTest::mouseRelease(view, Qt::LeftButton, {}, at(6));
            break;
        }
        case 4:
            QTest::mousePress(view, Qt::LeftButton, {}, at(5));
            QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(view->width() + 40, view->height() + 40));
            break;
        case 5: {
            const QPoint below = list->visualRect(list->model()->index(draws - 1, 0)).bottomLeft() + QPoint(5, 8);
            QVERIFY(view->rect().contains(below));
            QVERIFY(!list->indexAt(below).isValid());
            QTest::mouseClick(view, Qt::LeftButton, {}, below);
            break;
        }
        }
        QVERIFY(Prompts::shown().isEmpty());
        e.verifyOneDraw(shown);
        if (QTest::currentTestFailed())
            return;

        QVector<DrawRecord> expected = test::syntheticDraws(draws);
        expected.removeAt(shown - 1);
        e.click("Command18");
        QVERIFY(Prompts::shown().isEmpty());
        QVERIFY(e.w->close());
        e.verifyFile(expected);
    }

    // Another copy of the program deletes a draw of the same database while
    // this copy edits one: the edit lands on the draw it was typed for,
    // wherever it stands now. When the other copy deleted that very draw,
    // nothing is written over it: this copy says so, and what was typed
    // stays in the boxes as a new draw.
    void afterAnotherCopysDeleteThisCopyStaysOnItsDraw_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::newRow("an earlier draw") << 3;
        QTest::newRow("the draw edited") << 5;
    }
    void afterAnotherCopysDeleteThisCopyStaysOnItsDraw()
    {
        QFETCH(int, deleted);
        const bool own = deleted == 5;
        const QVector<DrawRecord> ten = test::syntheticDraws(10);
        Entry e(ten);
        e.clickRow(4);
        e.verifyOneDraw(5);

        e.click("cmdedit");
        test::ui(e.w).ballBox(5)->setText(QStringLiteral("99"));
        QProcess other;
        other.start(QStringLiteral(NM_OTHER_COPY), {QStringLiteral("delete"), e.path, QString::number(deleted)});
        QVERIFY(other.waitForFinished(30000));
        QCOMPARE(other.readAllStandardOutput(), QByteArray("deleted\n"));

        e.click("cmdedit");
        QVector<DrawRecord> expected = ten;
        expected.removeAt(deleted - 1);
        if (!own) {
            QVERIFY2(Prompts::shown().isEmpty(), qPrintable(Prompts::lastShown().text));
            expected[3].B6 = QStringLiteral("99");
            expected[3].DrawDay = expected[3].DrawDay.left(2);
            e.verifyFile(expected);
            QCOMPARE(e.panel().mode(), DrawEntryPanel::Mode::Browse);
            return;
        }
        // Told which draw and what the other copy did; the typing stays.
        QVERIFY(!Prompts::shown().isEmpty());
        const QString said = Prompts::lastShown().text;
        QVERIFY2(said.contains(QStringLiteral("was removed by another program")), qPrintable(said));
        QVERIFY2(said.endsWith(kTypingKeptNote), qPrintable(said));
        e.verifyFile(expected);
        QCOMPARE(e.panel().mode(), DrawEntryPanel::Mode::Adding);
        QCOMPARE(test::ui(e.w).ballBox(5)->text(), QStringLiteral("99"));
        // Saved, it is a new draw.
        Prompts::clearShown();
        e.click("cmdSave");
        QVERIFY2(Prompts::shown().isEmpty(), qPrintable(Prompts::lastShown().text));
        const QVector<DrawRecord> file = DrawFile::parse(test::fileBytes(e.path)).records;
        QCOMPARE(file.size(), 10);
        QCOMPARE(file.last().DrawDate, ten[4].DrawDate);
        QCOMPARE(file.last().B6, QStringLiteral("99"));
    }

    // Closing with a draw deleted and a new draw being typed: the Delete is
    // in the file before the question about the typing is asked, so a
    // shutdown that ends the program while it is open loses nothing saved.
    void aPendingDeleteIsWrittenBeforeTheQuestionAboutTyping()
    {
        Entry e(threeDraws());
        e.clickRow(1);
        e.click("Command18");
        e.click("cmdAdd");
        test::ui(e.w).ballBox(0)->setText(QStringLiteral("23"));
        QVector<DrawRecord> during;
        Prompts::setWhileNextShown([&] { during = DrawFile::parse(test::fileBytes(e.path)).records; });
        Prompts::setNextAnswer(Prompts::Answer::Cancel);
        QVERIFY(!e.w->close());
        QVector<DrawRecord> expected = threeDraws();
        expected.removeAt(1);
        QCOMPARE(during, expected);
        QCOMPARE(test::ui(e.w).ballBox(0)->text(), QStringLiteral("23"));
        QVERIFY(!drawModel().isChanged());
    }

    // The import replaces the database in use with the same draws, draw 2
    // left out and draw 5's second number changed, while draw 5 is in the
    // row editor or in Edit: its new values show in the boxes not typed in,
    // what was typed stays, and the save writes both, nothing older.
    void theImportUnderAnEditShowsTheNewValuesAndKeepsTheTyping_data()
    {
        QTest::addColumn<QString>("editor"); // "row editor" or "edit"
        QTest::addColumn<bool>("typed");     // B4 typed as 33 before the import
        QTest::newRow("row editor, nothing typed") << "row editor" << false;
        QTest::newRow("row editor, B4 typed") << "row editor" << true;
        QTest::newRow("edit, B4 typed") << "edit" << true;
    }
    void theImportUnderAnEditShowsTheNewValuesAndKeepsTheTyping()
    {
        QFETCH(QString, editor);
        QFETCH(bool, typed);
        const bool rowEditor = editor == QLatin1String("row editor");
        const QVector<DrawRecord> ten = tenDraws();
        Entry e(ten);
        if (rowEditor) {
            e.doubleClickRow(4);
            QVERIFY(e.named("Picture6")->isVisible());
            if (typed)
                e.change(3)->setText(QStringLiteral("33"));
        } else {
            e.clickRow(4);
            e.click("cmdedit");
            test::ui(e.w).ballBox(3)->setText(QStringLiteral("33"));
        }
        QVector<DrawRecord> imported = ten;
        imported[4].B2 = QStringLiteral("15");
        imported.removeAt(1);
        QVERIFY(test::writeDrawFile(e.path, imported));
        // As the import does once it has replaced the database in use.
        QCOMPARE(drawModel().reload(ImportDatabase::kWriterName), QString());
        QVERIFY2(Prompts::shown().isEmpty(), qPrintable(Prompts::lastShown().text));
        if (rowEditor)
            e.verifyOneDraw(4); // the boxes of an edit hold its typing
        QCOMPARE(e.w->session().currentDraw(), 4);
        QCOMPARE(e.w->session().shownRecord().B2, QStringLiteral("15"));
        const QString b4 = typed ? QStringLiteral("33") : QStringLiteral("30");
        if (rowEditor) {
            QCOMPARE(e.change(1)->text(), QStringLiteral("15"));
            QCOMPARE(e.change(3)->text(), b4);
            e.click("Label18");
            QVERIFY(e.w->close());
        } else {
            QCOMPARE(test::ui(e.w).ballBox(1)->text(), QStringLiteral("15"));
            QCOMPARE(test::ui(e.w).ballBox(3)->text(), b4);
            e.click("cmdedit");
            QCOMPARE(e.panel().mode(), DrawEntryPanel::Mode::Browse);
        }
        QVERIFY2(Prompts::shown().isEmpty(), qPrintable(Prompts::lastShown().text));
        QVector<DrawRecord> expected = imported;
        expected[3].B4 = b4;
        const QVector<DrawRecord> file = DrawFile::parse(test::fileBytes(e.path)).records;
        QCOMPARE(file.size(), 9);
        QCOMPARE(file[3].B2, QStringLiteral("15"));
        QCOMPARE(file[3].B4, b4);
        for (int i = 0; i < 9; ++i)
            if (i != 3)
                QVERIFY(file[i] == expected[i]);
    }

    // The import replaces the database in use without the draw being
    // edited: the user is told that the import removed it, not another
    // program, and what was typed stays as a new draw.
    void theImportThatRemovesTheDrawEditedSaysSo()
    {
        const QVector<DrawRecord> ten = tenDraws();
        Entry e(ten);
        e.clickRow(4);
        e.click("cmdedit");
        test::ui(e.w).ballBox(3)->setText(QStringLiteral("33"));
        QVector<DrawRecord> imported = ten;
        imported.removeAt(4);
        QVERIFY(test::writeDrawFile(e.path, imported));
        // As the import does once it has replaced the database in use.
        QCOMPARE(drawModel().reload(ImportDatabase::kWriterName), QString());
        QCOMPARE(shownTexts(),
                 QStringList{QStringLiteral("The draw of 05/01/05 that was being edited is no longer in the database: "
                                            "the import removed it. What was typed for it stays in the boxes as a new "
                                            "draw: Save adds it, Reset lets it go.")});
        QCOMPARE(e.panel().mode(), DrawEntryPanel::Mode::Adding);
        QCOMPARE(test::ui(e.w).ballBox(3)->text(), QStringLiteral("33"));
        QCOMPARE(test::fileBytes(e.path), DrawFile::encodeAll(imported));
    }

    // "Close without saving?" answered Yes lets the Delete go for good: a
    // Load of the same database in the Database Window writes nothing.
    void aChangeLetGoAtTheCloseIsNotWrittenLater()
    {
        Entry e(threeDraws());
        const QByteArray before = test::fileBytes(e.path);
        e.clickRow(2);
        e.click("Command18");
        {
            // Another copy holds the lock through the close.
            WriteLock other(e.path);
            QVERIFY(other.isHeld());
            Prompts::setNextAnswer(Prompts::Answer::Yes);
            QVERIFY(e.w->close());
        }
        QVERIFY(!drawModel().isChanged());
        QCOMPARE(drawModel().count(), 3);
        QCOMPARE(drawModel().save(), QString());
        QCOMPARE(test::fileBytes(e.path), before);
    }

    // What is typed stays through a switch to another window and back, the
    // graph's highlight toggled, and a click in the list, in every state.
    void typingStaysWhateverHappensAroundIt_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<QString>("state");  // "edit", "add"
        QTest::addColumn<QString>("around"); // "activation", "highlight", "edited row", "other row"
        for (const char *around : {"activation", "highlight", "edited row", "other row"}) {
            QTest::addRow("edit draw 6 of 10, %s", around) << 10 << "edit" << around;
            QTest::addRow("edit draw 6 of 40, %s", around) << 40 << "edit" << around;
            QTest::addRow("add to 10, %s", around) << 10 << "add" << around;
        }
        QTest::newRow("add to an empty database, activation") << 0 << "add" << "activation";
        QTest::newRow("add to an empty database, highlight") << 0 << "add" << "highlight";
    }
    void typingStaysWhateverHappensAroundIt()
    {
        QFETCH(int, draws);
        QFETCH(QString, state);
        QFETCH(QString, around);
        Entry e(test::syntheticDraws(draws));
        if (draws > 0)
            e.clickRow(5);
        e.click(state == QLatin1String("edit") ? "cmdedit" : "cmdAdd");
        test::ui(e.w).ballBox(0)->setText(QStringLiteral("17"));
        test::ui(e.w).dateBox()->setText(QStringLiteral("01/02/03"));
        const QStringList typed = test::entryBoxTexts(*e.w);
        const int current = e.w->session().currentDraw();
        if (around == QLatin1String("activation")) {
            e.w->Form_Activate();
        } else if (around == QLatin1String("highlight")) {
            GraphAppearance &look = e.w->registry().appearance();
            GraphMenuState marks = look.marks();
            marks.MnuHgightChecked = !marks.MnuHgightChecked;
            look.setMarks(marks);
        } else {
            e.clickRow(around == QLatin1String("edited row") ? 5 : 2);
        }
        QVERIFY(Prompts::shown().isEmpty());
        QCOMPARE(test::entryBoxTexts(*e.w), typed);
        QCOMPARE(e.w->session().currentDraw(), current);
        QCOMPARE(e.w->entry()->mode(), state == QLatin1String("edit") ? DrawEntryPanel::Mode::Editing
                                                                       : DrawEntryPanel::Mode::Adding);
        QCOMPARE(test::ui(e.w).txtRecNum->text(), QString::number(state == QLatin1String("edit") ? 6 : draws + 1));
        QTableView *list = test::ui(e.w).ListView1;
        if (state == QLatin1String("edit"))
            QCOMPARE(list->selectionModel()->selectedRows(), QModelIndexList{list->model()->index(5, 0)});
        else
            QVERIFY(!list->selectionModel()->hasSelection());
    }

    // Closing the window, by itself or for the Database Window, while typing
    // is not saved asks first: Yes saves it, No lets it go, Cancel stays.
    void closingAsksAboutTypingNotSaved_data()
    {
        QTest::addColumn<QString>("editor"); // "add", "edit", "row editor"
        QTest::addColumn<int>("answer");     // Prompts::Answer
        QTest::addColumn<bool>("frame");     // closed by Tools / Database Window
        for (const char *editor : {"add", "edit", "row editor"}) {
            QTest::addRow("%s, yes", editor) << editor << int(Prompts::Answer::Yes) << false;
            QTest::addRow("%s, no", editor) << editor << int(Prompts::Answer::No) << false;
            QTest::addRow("%s, cancel", editor) << editor << int(Prompts::Answer::Cancel) << false;
        }
        QTest::newRow("edit, yes, database window") << "edit" << int(Prompts::Answer::Yes) << true;
        QTest::newRow("add, cancel, database window") << "add" << int(Prompts::Answer::Cancel) << true;
    }
    void closingAsksAboutTypingNotSaved()
    {
        QFETCH(QString, editor);
        QFETCH(int, answer);
        QFETCH(bool, frame);
        const QVector<DrawRecord> draws = threeDraws();
        test::DrawDatabase db(draws);
        auto main = std::make_unique<frmMain>();
        QVERIFY(test::startFrame(*main));
        QPointer<MainWindow> w = main->mainWindow(false);
        QVERIFY(w);
        const test::MainWidgets ui = test::ui(*w);
        QTest::mouseClick(ui.cmdNext, Qt::LeftButton); // draw 2
        QVector<DrawRecord> changed = draws;
        if (editor == QLatin1String("add")) {
            QTest::mouseClick(ui.cmdAdd, Qt::LeftButton);
            fillBoxes(ui, {"20", "21", "22", "23", "24", "25"}, "7", "Sat", "19/03/05");
            changed << test::makeDraw({20, 21, 22, 23, 24, 25}, 7, QStringLiteral("Sa"), QStringLiteral("19/03/05"));
        } else if (editor == QLatin1String("edit")) {
            QTest::mouseClick(ui.cmdedit, Qt::LeftButton);
            ui.ballBox(1)->setText(QStringLiteral("13"));
            changed[1].B2 = QStringLiteral("13");
            changed[1].DrawDay = QStringLiteral("We");
        } else {
            const QRect r = ui.ListView1->visualRect(ui.ListView1->model()->index(1, 0));
            QTest::mouseClick(ui.ListView1->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(ui.ListView1->viewport(), Qt::LeftButton, {}, r.center());
            auto *b2 = test::findNamed<QLineEdit>(w.data(), QStringLiteral("TxtChange(1)"));
            QVERIFY(b2 && b2->isVisible());
            b2->setText(QStringLiteral("13"));
            changed[1].B2 = QStringLiteral("13");
            changed[1].DrawDay = QStringLiteral("We");
        }
        Prompts::clearShown();
        Prompts::setNextAnswer(static_cast<Prompts::Answer>(answer));
        if (frame)
            main->MnuDatabasewindow_Click();
        else
            w->close();
        QCOMPARE(Prompts::shown().size(), 1);
        QVERIFY2(Prompts::lastShown().text.endsWith(kTypingAtCloseQuestion), qPrintable(Prompts::lastShown().text));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (answer == int(Prompts::Answer::Cancel)) {
            QVERIFY(w && w->isVisible());
            QCOMPARE(ui.ballBox(editor == QLatin1String("add") ? 0 : 1)->text(),
                     editor == QLatin1String("add") ? QStringLiteral("20") : editor == QLatin1String("edit")
                                                                                ? QStringLiteral("13")
                                                                                : QStringLiteral("2"));
            QCOMPARE(test::fileBytes(db.path), DrawFile::encodeAll(draws));
            return;
        }
        QVERIFY(!w || !w->isVisible());
        QCOMPARE(test::fileBytes(db.path),
                 DrawFile::encodeAll(answer == int(Prompts::Answer::Yes) ? changed : draws));
    }

    // A value typed over the same value in the row editor (the "3" the file
    // holds over the "03" the editor shows, "0" over the "00" of no bonus) is
    // no change: nothing to save, and the close asks nothing.
    void theRowEditorTakesTheSameValueRetypedAsNoTyping_data()
    {
        QTest::addColumn<int>("cell");       // TxtChange(cell): 2 B3, 6 the bonus
        QTest::addColumn<QString>("stored"); // as the file holds it
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::newRow("3 stored, 03 shown, 3 typed") << 2 << QStringLiteral("3") << QStringLiteral("03")
                                                     << QStringLiteral("3");
        QTest::newRow("03 stored, 3 typed") << 2 << QStringLiteral("03") << QStringLiteral("03") << QStringLiteral("3");
        QTest::newRow("no bonus, 0 typed") << 6 << QString() << QStringLiteral("00") << QStringLiteral("0");
        QTest::newRow("no bonus, emptied") << 6 << QString() << QStringLiteral("00") << QString();
    }
    void theRowEditorTakesTheSameValueRetypedAsNoTyping()
    {
        QFETCH(int, cell);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QVector<DrawRecord> draws = threeDraws();
        (cell == 6 ? draws[1].BB : draws[1].B3) = stored;
        Entry e(draws);
        const QByteArray before = test::fileBytes(e.path);
        e.doubleClickRow(1);
        QVERIFY(e.named("Picture6")->isVisible());
        QCOMPARE(e.change(cell)->text(), shown);
        e.change(cell)->setText(typed);
        Prompts::clearShown();
        QVERIFY(e.w->close());
        QCOMPARE(Prompts::shown().size(), 0);
        QCOMPARE(test::fileBytes(e.path), before);
    }

    void editIsGreyedWithoutADrawToEdit()
    {
        Entry e({});
        QVERIFY(!test::ui(e.w).cmdedit->isEnabled());
        QVERIFY(!e.named("Command18")->isEnabled());
        // A key in the empty list is no error.
        QTest::keyClick(test::ui(e.w).ListView1, Qt::Key_Down);
        QVERIFY(Prompts::shown().isEmpty());
        e.click("cmdAdd");
        e.fillNewDraw({"1", "2", "3", "4", "5", "6"}, "7", "Sat", "12/05/04");
        e.click("cmdSave");
        QVERIFY(Prompts::shown().isEmpty());
        QVERIFY(test::ui(e.w).cmdedit->isEnabled());
        e.verifyOneDraw(1);
    }

    // One edit of a draw at a time: the row editor's saved change is what
    // Edit starts from, and neither opens while the other is in use.
    void anEditNeverUndoesTheRowEditorsChange()
    {
        Entry e(threeDraws());
        e.doubleClickRow(2);
        QVERIFY(e.named("Picture6")->isVisible());
        QVERIFY(!test::ui(e.w).cmdedit->isEnabled());
        QVERIFY(!test::ui(e.w).cmdAdd->isEnabled());
        e.change(1)->setText(QStringLiteral("77"));
        e.click("Label18");
        QCOMPARE(test::ui(e.w).ballBox(1)->text(), QStringLiteral("77"));
        e.click("CmdCancelSave");
        QVERIFY(test::ui(e.w).cmdedit->isEnabled());
        e.click("cmdedit");
        e.doubleClickRow(2);
        QVERIFY(!e.named("Picture6")->isVisible());
        test::ui(e.w).ballBox(5)->setText(QStringLiteral("48"));
        e.click("cmdedit");
        QVERIFY(Prompts::shown().isEmpty());
        QVector<DrawRecord> expected = threeDraws();
        expected[2].B2 = QStringLiteral("77");
        expected[2].B6 = QStringLiteral("48");
        expected[2].DrawDay = QStringLiteral("Sa");
        e.verifyFile(expected);
    }

    // Add and Scan go by the session's rules, not only by their greying: a
    // press that reaches the handler while a draw is edited, typed or held in
    // the row editor changes nothing.
    void addAndScanAskTheSession_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("press");
        QTest::newRow("Add while a draw is edited") << "edit" << "add";
        QTest::newRow("Add while the row editor holds typing") << "row editor" << "add";
        QTest::newRow("Scan while a new draw is typed") << "add" << "scan";
        QTest::newRow("Scan while a draw is edited") << "edit" << "scan";
        QTest::newRow("Scan while the row editor holds typing") << "row editor" << "scan";
    }
    void addAndScanAskTheSession()
    {
        QFETCH(QString, state);
        QFETCH(QString, press);
        Entry e(test::syntheticDraws(20));
        e.clickRow(4);
        if (state == QLatin1String("edit")) {
            e.click("cmdedit");
            test::ui(e.w).ballBox(0)->setText(QStringLiteral("44"));
        } else if (state == QLatin1String("add")) {
            e.click("cmdAdd");
            test::ui(e.w).ballBox(0)->setText(QStringLiteral("44"));
        } else {
            e.doubleClickRow(4);
            e.change(1)->setText(QStringLiteral("77"));
        }
        const MainSession::EntryMode mode = e.w->session().entryMode();
        const int current = e.w->session().currentDraw();
        const QString number = test::ui(e.w).txtRecNum->text();
        QVERIFY(!(press == QLatin1String("add") ? test::ui(e.w).cmdAdd : test::ui(e.w).CmdScan)->isEnabled());

        if (press == QLatin1String("add"))
            e.panel().cmdAdd_Click();
        else
            e.w->scanController()->CmdScan_Click();
        QVERIFY(!e.w->scanController()->scanning());
        QCOMPARE(test::ui(e.w).CmdScan->text(), QStringLiteral("Scan"));
        QCOMPARE(e.w->session().entryMode(), mode);
        QCOMPARE(e.w->session().currentDraw(), current);
        QCOMPARE(test::ui(e.w).txtRecNum->text(), number);
        QCOMPARE(e.w->scanController()->result().drawsCounted, 0);
        if (state == QLatin1String("row editor"))
            QCOMPARE(e.change(1)->text(), QStringLiteral("77"));
        else
            QCOMPARE(test::ui(e.w).ballBox(0)->text(), QStringLiteral("44"));
    }

    void theRowEditorsSaveWaitsForTheScan()
    {
        Entry e(test::syntheticDraws(200));
        e.doubleClickRow(1);
        QVERIFY(e.named("Label18")->isEnabled());
        e.click("CmdScan");
        QVERIFY(e.w->scanController()->scanning());
        QVERIFY(!e.named("Label18")->isEnabled());
        QTRY_VERIFY(!e.w->scanController()->scanning());
        QVERIFY(e.named("Label18")->isEnabled());
    }

    // The scan's start draw is a draw: a draw deleted before it leaves the
    // start box, the highlighted line and the scan on it.
    void theStartDrawFollowsADeleteBeforeIt()
    {
        const QVector<DrawRecord> ten = test::syntheticDraws(10);
        Entry e(ten);
        e.w->Label8_Click();
        e.click("OpScanRange");
        e.clickLine(5);
        e.clickRow(1);
        e.click("Command18");
        auto *start = e.named<QLineEdit>("TxtStartDrawAt(0)");
        QCOMPARE(start->text(), QStringLiteral("5"));
        QCOMPARE(test::ui(e.w).List7->currentIndex().row(), 4);
        QCOMPARE(e.w->session().startDraw(), 5);
        e.click("CmdScan");
        QTRY_VERIFY(!e.w->scanController()->scanning());
        QCOMPARE(e.w->scanController()->result().firstDate, ten[5].DrawDate);
        QCOMPARE(e.w->scanController()->result().drawsCounted, 5);
    }

    void resetWhileAddingCountsTheLastDraw()
    {
        Entry e(test::syntheticDraws(10));
        e.click("cmdAdd");
        e.clickLine(2);
        QCOMPARE(e.w->session().currentDraw(), 11);
        e.click("CmdReset");
        const DrawModel::Numbers last = drawModel().numbers(10);
        for (int n = 1; n < 100; ++n) {
            const bool drawn = std::count(last.main.begin(), last.main.end(), n) > 0 || last.bonus == n;
            QCOMPARE(e.w->graph()->value(n), drawn ? 1.0f : 0.0f);
        }
    }

    // "Draw Number" is the number of the draw shown whenever no scan runs.
    void drawNumberIsTheDrawShown_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("shown"); // 0: a new draw, the boxes empty
        QTest::newRow("a draw line picked") << 10 << "line" << 6 << 6;
        QTest::newRow("the start-draw box") << 10 << "start box" << 7 << 7;
        QTest::newRow("an activation with 40 draws") << 40 << "activation" << 4 << 4;
        QTest::newRow("adding") << 10 << "add" << 11 << 0;
    }
    void drawNumberIsTheDrawShown()
    {
        QFETCH(int, draws);
        QFETCH(QString, route);
        QFETCH(int, number);
        QFETCH(int, shown);
        Entry e(test::syntheticDraws(draws));
        e.clickRow(3);
        if (route == QLatin1String("line")) {
            e.clickLine(5);
        } else if (route == QLatin1String("start box")) {
            e.w->Label8_Click();
            QLineEdit *start = e.named<QLineEdit>("TxtStartDrawAt(0)");
            start->setText(QString());
            QTest::keyClick(start, Qt::Key_7);
        } else if (route == QLatin1String("activation")) {
            e.w->Form_Activate();
        } else {
            e.click("cmdAdd");
        }
        QCOMPARE(test::ui(e.w).txtRecNum->text(), QString::number(number));
        if (shown > 0)
            e.verifyOneDraw(shown);
        else
            QCOMPARE(test::ui(e.w).ballBox(0)->text(), QString());
    }

    void widgetsCarryTheirNames()
    {
        Entry e(threeDraws());
        for (const char *name : {"Shape4", "Command18", "Picture6", "Label18", "CmdCancelSave", "Label19",
                                 "TxtChange(0)", "TxtChange(8)"})
            QVERIFY2(test::findNamed(e.w.get(), QLatin1String(name)), name);
        QCOMPARE(e.named<ClickLabel>("Command18")->text(), QStringLiteral("Delete"));
        QCOMPARE(e.named<ClickLabel>("Command18")->toolTip(), QStringLiteral("Delete the current record in the database"));
        QCOMPARE(test::ui(e.w).TxtBall07->toolTip(), QStringLiteral("Draw Day"));
        QCOMPARE(bgrFromColour(e.named<ClickLabel>("Label18")->backColour()), 0xC0C0C0u);
    }
};

QTEST_MAIN(DrawEntryTest)
#include "DrawEntryTest.moc"
