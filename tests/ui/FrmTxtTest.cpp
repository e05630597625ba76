/*
 * Qt Test suite that drives the wheel window through its named child widgets, the way a user would
 * click, type and choose. The helpers write a wheels.ini of sections into the program folder's
 * wheels folder before a window opens, and `Wheels` opens the window through a window registry and
 * reads or sets boxes, lists and tables by object name. `FixedClock` pins the time and records
 * each shell-open target, so report file names and what was opened can be compared. `init` clears
 * the per-run wheel state before each test, because the box count outlives any one window. The
 * last tests reach the wheel window from the main window, the statistic window and the frame.
 */
#include "support/DrawDatabase.h"
#include "support/FrameStart.h"
#include "FiveDraws.h"
#include "support/MainWindowProbe.h"
#include "support/RegistryWindows.h"
#include "support/UiFixture.h"

#include "DrawFileBuilder.h"
#include "drawdb/DrawModel.h"
#include "platform/ShellOpen.h"
#include "shell/Clock.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"
#include "shell/StartupValues.h"
#include "statistics/StatisticSession.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/frequency/MainScanController.h"
#include "ui/shell/frmMain.h"
#include "ui/statistics/StatisticWindow.h"
#include "ui/wheelgen/FrmTxt.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Prompts.h"
#include "wheelgen/WheelFile.h"
#include "wheelgen/WheelHandOff.h"
#include "wheelgen/WinCheck.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

using namespace nm;

namespace {

// "Demo" (pool 8, guarantee 3, pick 6, four lines); a section whose match is
// "03"; a section whose pick is "06".
const QStringList kDemoSections{
    "[1]", "Wheelname=Demo ] 8 pool 4 lines", "pick=6", "match=3", "pool=8", "combos=56", "tickets=4",
    "1=1,2,3,4,5,6", "2=1,2,3,6,7,8", "3=1,4,5,6,7,8", "4=2,3,4,5,7,8", "",
    "[2]", "Wheelname=Match 03 ] 8 pool", "pick=6", "match=03", "pool=8", "combos=56", "tickets=1",
    "1=1,2,3,4,5,6", "",
    "[3]", "Wheelname=Pick 06 ] 8 pool", "pick=06", "match=3", "pool=8", "combos=56", "tickets=1",
    "1=8,7,6,5,4,3", "",
};

const QStringList kDemoBoxes{"03", "07", "11", "15", "19", "22", "28", "33"};

// A wheels.ini of these sections in the program folder's wheels folder.
void writeWheels(const QStringList &sections)
{
    // Only whole lines of the form "[n]" are counted, so "Wheelname=..." or "1=1,2,3" lines never
    // match; for kDemoSections the count is 3.
    const int count = static_cast<int>(sections.filter(QRegularExpression(QStringLiteral("^\\[\\d+\\]$"))).size());
    // The [Wheels] header with its wheelcount and a blank line comes before the given sections.
    QStringList lines{"[Wheels]", QStringLiteral("wheelcount=%1").arg(count), ""};
    lines << sections;
    // mkpath creates the wheels folder and its parents when missing and does nothing when it
    // already exists.
    QDir().mkpath(ProgramFolder::wheelsDir());
    QFile f(ProgramFolder::wheelsDir() + QStringLiteral("/wheels.ini"));
    // A failed QVERIFY records the failure and returns from this helper only, so the calling test
    // goes on without a file.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Truncate drops any longer earlier contents; lines are joined with CRLF, encoded as Latin-1,
    // and the last line also gets a CRLF.
    f.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
}

// Builds one section with pick 6, match 3 and combos 10 fixed; pool and tickets go in as raw text
// so bad values like "abc" or "-2" can be written. An empty tickets text becomes the line count,
// so section(1, "Four ] 4 pool", "4", {"1,2,3,4"}) gives "[1]", "Wheelname=Four ] 4 pool",
// "pick=6", "match=3", "pool=4", "combos=10", "tickets=1", "1=1,2,3,4", "".
QStringList section(int n, const QString &title, const QString &pool, const QStringList &lines,
                    const QString &tickets = {})
{
    QStringList s{QStringLiteral("[%1]").arg(n), QStringLiteral("Wheelname=") + title, "pick=6", "match=3",
                  QStringLiteral("pool=") + pool, "combos=10",
                  QStringLiteral("tickets=") + (tickets.isEmpty() ? QString::number(lines.size()) : tickets)};
    // Wheel lines are keyed from 1 upward in the order given.
    for (int i = 0; i < lines.size(); ++i)
        s << QStringLiteral("%1=%2").arg(i + 1).arg(lines[i]);
    // The trailing empty line separates this section from the next when several are concatenated.
    s << QString();
    return s;
}

// The wheel window alone, wired as the frame wires it.
struct Wheels : test::RegistryWindows {
    // QPointer becomes null if the window is destroyed, so a test can see the window's lifetime.
    QPointer<FrmTxt> w;
    // The RegistryWindows base is built before the member, so the registry that knows the FrmTxt
    // kind exists before open<FrmTxt>() is called.
    Wheels() : RegistryWindows({FrmTxt::kind()}), w(open<FrmTxt>()) {}
    // Looks up a child of the window by object name and warns with that name when none is found,
    // so a mistyped name shows in the log.
    template <class T> T *find(const QString &name) const
    {
        T *found = test::findNamed<T>(w, name);
        if (!found)
            qWarning() << "no widget" << name;
        return found;
    }
    // Number boxes are named TXTActiveNumbers(i) with i counted from 0.
    QLineEdit *box(int i) const { return find<QLineEdit>(QStringLiteral("TXTActiveNumbers(%1)").arg(i)); }
    // Reads the texts of the first count boxes in box order, hidden or not.
    QStringList boxes(int count) const
    {
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts << box(i)->text();
        return texts;
    }
    // Sets only as many boxes as there are texts; later boxes keep what they held.
    void setBoxes(const QStringList &texts) const
    {
        for (int i = 0; i < texts.size(); ++i)
            box(i)->setText(texts[i]);
    }
    // A real left mouse click on the named ClickLabel, so the window handles it as it would a
    // user's click.
    void click(const QString &name) const { QTest::mouseClick(find<ClickLabel>(name), Qt::LeftButton); }
    // Clicks the centre of the row's rectangle in the viewport so the list reacts as to a user,
    // then checks that the row became current.
    static void clickRow(QListWidget *list, int row)
    {
        QListWidgetItem *item = list->item(row);
        QVERIFY(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QCOMPARE(list->currentRow(), row);
    }
    // List2 holds the wheel titles.
    void chooseWheel(int row) const { clickRow(find<QListWidget>(QStringLiteral("List2")), row); }
    // List1 holds the modes that fill the boxes.
    void chooseMode(int row) const { clickRow(find<QListWidget>(QStringLiteral("List1")), row); }
    // Texts of every row of a list, top to bottom.
    static QStringList items(const QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    QStringList wheelTitles() const { return items(find<QListWidget>(QStringLiteral("List2"))); }
    // The wheel-lines list: each row's numbers joined by one blank.
    QStringList wheelRows() const
    {
        QStringList rows;
        const auto *list = find<QTreeWidget>(QStringLiteral("LstWheel"));
        // Empty cells are skipped and the rest trimmed, so a cell "22 " reads as "22" and a row
        // with fewer numbers than columns gives fewer numbers.
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c)
                if (!list->topLevelItem(r)->text(c).isEmpty())
                    cells << list->topLevelItem(r)->text(c).trimmed();
            rows << cells.join(u' ');
        }
        return rows;
    }
    // Each ListMain row as its first three columns joined by one blank, for example "001 10 Cold".
    QStringList tableRows() const
    {
        QStringList rows;
        const auto *list = find<QTreeWidget>(QStringLiteral("ListMain"));
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            const QTreeWidgetItem *it = list->topLevelItem(r);
            rows << it->text(0) + u' ' + it->text(1) + u' ' + it->text(2);
        }
        return rows;
    }
    // Demo chosen, its eight pool numbers typed, generated.
    void generateDemo() const
    {
        // The wheel is chosen before typing so its pool size sets the shown boxes, then
        // cmdwizard(1) generates.
        chooseWheel(0);
        setBoxes(kDemoBoxes);
        click(QStringLiteral("cmdwizard(1)"));
    }
};

// Reports are dated 7 March 2005 14:05:09; opened files are recorded.
struct FixedClock {
    // Each target passed to the shell-open handler, in order of opening.
    QStringList opened;
    FixedClock()
    {
        // Every clock read gives this moment, which is why report names end in
        // -7-3-2005-14-5-9.html.
        setClockHandler([] { return QDateTime(QDate(2005, 3, 7), QTime(14, 5, 9)); });
        // Instead of opening anything, the handler stores the target; the lambda holds this, so
        // the FixedClock must be alive whenever something is opened.
        setShellOpenHandler([this](const QString &target) {
            opened << target;
            return QString();
        });
    }
    // Only the clock handler is reset when the object goes.
    ~FixedClock() { setClockHandler({}); }
};

// Gives an empty list when the file cannot be opened. Text is decoded as Latin-1 and split on
// CRLF, so a file ending in CRLF yields a final empty element; the raw bytes are copied out when
// asked for.
QStringList fileLines(const QString &path, QByteArray *bytes = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    if (bytes)
        *bytes = all;
    return QString::fromLatin1(all).split(QStringLiteral("\r\n"));
}

// A box's background is its palette's Base colour.
QColor boxBack(const QLineEdit *box)
{
    return box->palette().color(QPalette::Base);
}

using test::fiveDraws;

} // namespace

// Each private slot is one test; init runs before every one of them.
class FrmTxtTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The wheel window's count of boxes lasts for the program's run; each test is a run.
    void init() { wheelRunState() = {}; }

    // Checks which titles List2 shows for the current guarantee and pick, and that changing the
    // guarantee refills both.
    void theWheelListFollowsGuaranteeAndNumbersDrawn()
    {
        test::UiFixture fx;
        // An empty stored path makes the window fall back to wheels/wheels.ini under the fixture's
        // root.
        writeSetting(keys::WheelPath, QString());
        writeWheels(kDemoSections);
        Wheels ws;
        // The default path was stored first and then read.
        QCOMPARE(readSetting(keys::WheelPath), fx.folder().root() + QStringLiteral("/wheels/wheels.ini"));
        // The drop-downs start at guarantee 3 and six numbers drawn.
        QCOMPARE(ws.find<QComboBox>(QStringLiteral("CboMatch"))->currentText(), QStringLiteral("3"));
        QCOMPARE(ws.find<QComboBox>(QStringLiteral("CmbWheelPick"))->currentText(), QStringLiteral("6"));
        // "03" is not the guarantee "3"; "06" is six numbers drawn.
        QCOMPARE(ws.wheelTitles(), (QStringList{"Demo ] 8 pool 4 lines", "Pick 06 ] 8 pool"}));

        auto *match = ws.find<QComboBox>(QStringLiteral("CboMatch"));
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to run
        // the window's handler as a user choice would.
        match->setCurrentIndex(2);
        Q_EMIT match->activated(2);
        auto *pick = ws.find<QComboBox>(QStringLiteral("CmbWheelPick"));
        // After the new guarantee the pick drop-down is left with the single entry "6".
        QCOMPARE(pick->count(), 1);
        QCOMPARE(pick->currentText(), QStringLiteral("6"));
        // No Demo section fits the new guarantee, so List2 is emptied.
        QVERIFY(ws.wheelTitles().isEmpty());
    }

    // Two sections alike in pool and settings; clicking the second must generate that one and not
    // the first.
    void aTitleShowsItsPoolOfBoxesAndTheClickedTwinIsGenerated()
    {
        test::UiFixture fx;
        QStringList sections = section(1, QStringLiteral("First ] 8 pool"), QStringLiteral("8"), {"1,2,3,4,5,6"});
        sections << section(2, QStringLiteral("Twin ] 8 pool"), QStringLiteral("8"), {"3,4,5,6,7,8"});
        writeWheels(sections);
        Wheels ws;
        ws.chooseWheel(1);
        // A pool of 8 shows eight boxes.
        QCOMPARE(ws.w->NumberBoxCount(), 8);
        // Boxes and their labels from index 8 up to kWheelBoxCount are hidden.
        for (int i = 0; i < kWheelBoxCount; ++i) {
            QCOMPARE(ws.box(i)->isHidden(), i >= 8);
            QCOMPARE(ws.find<QLabel>(QStringLiteral("Label4(%1)").arg(i))->isHidden(), i >= 8);
        }
        ws.setBoxes(kDemoBoxes);
        ws.click(QStringLiteral("cmdwizard(1)"));
        // The second of two sections alike is the one clicked, and generated.
        QCOMPARE(ws.wheelRows(), QStringList{QStringLiteral("11 15 19 22 28 33")});
        QCOMPARE(ws.w->generatedWheel().name, QStringLiteral("Twin ] 8 pool"));
        QVERIFY(ws.find<QTreeWidget>(QStringLiteral("LstWheel"))->isVisible());
    }

    void demoGeneratesItsFourLines()
    {
        test::UiFixture fx;
        writeWheels(kDemoSections);
        Wheels ws;
        ws.generateDemo();
        QCOMPARE(ws.wheelRows(), (QStringList{"03 07 11 15 19 22", "03 07 11 22 28 33", "03 15 19 22 28 33",
                                              "07 11 15 19 28 33"}));
        // Cells end with a blank.
        QCOMPARE(ws.find<QTreeWidget>(QStringLiteral("LstWheel"))->topLevelItem(0)->text(5), QStringLiteral("22 "));
    }

    // Typing into the editable drop-downs changes which section Generate uses, without the
    // activated signal and so without refilling List2.
    void generationFollowsTheDropDownTexts()
    {
        test::UiFixture fx;
        writeWheels(kDemoSections);
        Wheels ws;
        ws.generateDemo();
        // Demo's four lines as the starting point.
        QCOMPARE(ws.wheelRows().size(), 4);
        // Typed, not picked: "5" numbers drawn fits no section, so nothing is
        // generated, although Demo's title stays chosen.
        auto *pick = ws.find<QComboBox>(QStringLiteral("CmbWheelPick"));
        auto *match = ws.find<QComboBox>(QStringLiteral("CboMatch"));
        pick->setEditText(QStringLiteral("5"));
        ws.click(QStringLiteral("cmdwizard(1)"));
        QVERIFY(ws.wheelRows().isEmpty());
        // The typed guarantee "03" is compared as it stands: the "Match 03" section.
        pick->setEditText(QStringLiteral("6"));
        match->setEditText(QStringLiteral("03"));
        ws.click(QStringLiteral("cmdwizard(1)"));
        QCOMPARE(ws.w->generatedWheel().name, QStringLiteral("Match 03 ] 8 pool"));
        QCOMPARE(ws.wheelRows(), QStringList{QStringLiteral("03 07 11 15 19 22")});
        // The title "Pick 06" is listed for six numbers drawn, but its pick
        // "06" is not the text "6": the first section that fits is generated.
        match->setEditText(QStringLiteral("3"));
        // Row 1 is Pick 06, since Match 03 is not listed for guarantee 3.
        ws.chooseWheel(1);
        QCOMPARE(ws.wheelTitles().value(1), QStringLiteral("Pick 06 ] 8 pool"));
        ws.setBoxes(kDemoBoxes);
        ws.click(QStringLiteral("cmdwizard(1)"));
        QCOMPARE(ws.w->generatedWheel().name, QStringLiteral("Demo ] 8 pool 4 lines"));
        // Typed as "06", it is that section's text.
        pick->setEditText(QStringLiteral("06"));
        ws.click(QStringLiteral("cmdwizard(1)"));
        QCOMPARE(ws.w->generatedWheel().name, QStringLiteral("Pick 06 ] 8 pool"));
        QCOMPARE(ws.wheelRows(), QStringList{QStringLiteral("33 28 22 19 15 11")});
    }

    // The first window is destroyed at the end of the inner block; the second must still know
    // eight boxes.
    void theBoxCountOutlivesTheWindow()
    {
        test::UiFixture fx;
        writeWheels(kDemoSections);
        {
            Wheels ws;
            ws.chooseWheel(0);
            QCOMPARE(ws.w->NumberBoxCount(), 8);
        }
        Wheels again;
        // Reopened: twenty empty boxes on show, the count kept, so Generate
        // takes the eight-number wheel.
        QCOMPARE(again.w->NumberBoxCount(), 8);
        // Every box is visible on reopening, even though only eight count.
        for (int i = 0; i < kWheelBoxCount; ++i)
            QVERIFY(again.box(i)->isVisible());
        again.setBoxes(kDemoBoxes);
        again.click(QStringLiteral("cmdwizard(1)"));
        QCOMPARE(again.wheelRows().size(), 4);
    }

    // Oversize file: no titles and a message; after shrinking and rewriting it, a drop-down choice
    // loads it.
    void aWheelFileBeyondItsSizeIsRefusedWithAMessage()
    {
        test::UiFixture fx;
        writeWheels(kDemoSections);
        {
            QFile f(ProgramFolder::wheelsDir() + QStringLiteral("/wheels.ini"));
            // resize pads the file one byte past WheelFile::kMaxBytes.
            QVERIFY(f.resize(WheelFile::kMaxBytes + 1));
        }
        // Cleared before the window opens, since the size check happens while it opens.
        Prompts::clearShown();
        Wheels ws;
        QVERIFY(ws.wheelTitles().isEmpty());
        QVERIFY2(Prompts::lastShown().text.contains(QStringLiteral("a wheel file may hold at most 4194304 bytes (4 MB)")),
                 qPrintable(Prompts::lastShown().text));
        // Back to its size: the next choice of the drop-downs reads it again.
        {
            QFile f(ProgramFolder::wheelsDir() + QStringLiteral("/wheels.ini"));
            // The file is emptied before writeWheels writes it again.
            QVERIFY(f.resize(0));
        }
        writeWheels(kDemoSections);
        auto *pick = ws.find<QComboBox>(QStringLiteral("CmbWheelPick"));
        // Emitting activated with the current index makes the window read the wheel file again.
        Q_EMIT pick->activated(pick->currentIndex());
        QCOMPARE(ws.wheelTitles(), (QStringList{"Demo ] 8 pool 4 lines", "Pick 06 ] 8 pool"}));
    }

    // One row per malformed section: its title, pool text, single line, tickets text and a
    // fragment of the expected refusal.
    void aDownloadedFileThatCannotFitTheBoxesIsRefused_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("tickets");
        QTest::addColumn<QString>("message");
        // A pool of 25 cannot fit the 20 boxes.
        QTest::newRow("pool above 20") << "Big ] 25 pool" << "25" << "1,2,3,4,5,25" << ""
                                       << "its pool of 25 numbers is more than the 20 number boxes";
        // Place 9 lies outside a pool of 8.
        QTest::newRow("place outside the pool") << "Out ] 8 pool" << "8" << "1,2,3,4,5,9" << ""
                                                << "line 1 names the place 9";
        // Seven numbers on a line where at most six are allowed.
        QTest::newRow("seven numbers") << "Seven ] 8 pool" << "8" << "1,2,3,4,5,6,7" << ""
                                       << "line 1 holds 7 numbers, and a line has at most 6";
        // A place named twice; the row expects the whole message.
        QTest::newRow("place twice") << "Twice ] 8 pool" << "8" << "1,1,2,3,4,5" << ""
                                     << "The wheel \"Twice ] 8 pool\" cannot be used: line 1 names the place 1 twice.";
        // A pool that is not a number.
        QTest::newRow("pool not a number") << "Letters ] 8 pool" << "abc" << "1,2,3,4,5,6" << ""
                                           << "its pool \"abc\" is not a number from 1 to 20.";
        // A ticket count below 0.
        QTest::newRow("tickets below 0") << "Minus ] 8 pool" << "8" << "1,2,3,4,5,6" << "-2"
                                         << "its ticket count \"-2\" is not a number from 0 to 255.";
    }
    void aDownloadedFileThatCannotFitTheBoxesIsRefused()
    {
        QFETCH(QString, title);
        QFETCH(QString, pool);
        QFETCH(QString, line);
        QFETCH(QString, tickets);
        QFETCH(QString, message);
        test::UiFixture fx;
        writeWheels(section(1, title, pool, {line}, tickets));
        Wheels ws;
        // Cleared after opening so only messages from choosing or generating are compared.
        Prompts::clearShown();
        ws.chooseWheel(0);
        // Only when choosing left eight boxes is Generate clicked, so the refusal may come at
        // either step.
        if (ws.w->NumberBoxCount() == 8) {
            ws.setBoxes(kDemoBoxes);
            ws.click(QStringLiteral("cmdwizard(1)"));
        }
        QVERIFY2(Prompts::lastShown().text.contains(message), qPrintable(Prompts::lastShown().text));
        QVERIFY(ws.wheelRows().isEmpty());
        // Even a pool of 25 never raises the box count past kWheelBoxCount.
        QVERIFY(ws.w->NumberBoxCount() <= kWheelBoxCount);
    }

    // Each row is a List1 row index and the texts expected in the four pool boxes.
    void modesFillTheShownBoxes_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("mode 1") << 0 << QStringList{"60", "50", "40", "30"};
        QTest::newRow("mode 2") << 1 << QStringList{"30", "40", "50", "60"};
        QTest::newRow("mode 3") << 2 << QStringList{"10", "20", "30", "40"};
        QTest::newRow("mode 9") << 8 << QStringList{"01", "02", "03", "04"};
        // Mode 10 leaves the boxes empty.
        QTest::newRow("mode 10") << 9 << QStringList{"", "", "", ""};
    }
    void modesFillTheShownBoxes()
    {
        QFETCH(int, row);
        QFETCH(QStringList, boxes);
        test::UiFixture fx;
        writeWheels(section(1, QStringLiteral("Four ] 4 pool"), QStringLiteral("4"), {"1,2,3,4"}));
        Wheels ws;
        // Pairs of number and count; the table sorts them by count.
        ws.w->takeGraphHandOff({{10, 1}, {20, 2}, {30, 3}, {40, 4}, {50, 5}, {60, 6}});
        // Count padded to three digits, number to two; six rows fall two to each of Cold, Warm and
        // Hot.
        QCOMPARE(ws.tableRows(), (QStringList{"001 10 Cold", "002 20 Cold", "003 30 Warm", "004 40 Warm",
                                              "005 50 Hot", "006 60 Hot"}));
        ws.chooseWheel(0);
        ws.chooseMode(row);
        // The fifth box is hidden because the pool is 4.
        QCOMPARE(ws.boxes(4), boxes);
        QCOMPARE(ws.box(4)->isHidden(), true);
    }

    // Box colours follow each number's band, and a mode that asks past the end of its band leaves
    // the box empty.
    void aModePickingOutsideTheTableLeavesThatBoxEmpty()
    {
        test::UiFixture fx;
        writeWheels(section(1, QStringLiteral("Four ] 4 pool"), QStringLiteral("4"), {"1,2,3,4"}));
        Wheels ws;
        ws.w->takeGraphHandOff({{10, 1}, {20, 2}, {30, 3}, {40, 4}, {50, 5}, {60, 6}});
        ws.chooseWheel(0);
        ws.chooseMode(0);
        // colourFromBgr takes blue-green-red order, so 0xFF is red.
        QCOMPARE(boxBack(ws.box(0)), colourFromBgr(0xFF));   // 60 hot
        QCOMPARE(boxBack(ws.box(3)), colourFromBgr(0xFF00)); // 30 warm
        // Mode 4: W1 W2 H1 W3 ...: box 3 is the third warm item, the fifth
        // item, 50; box 19 asks for the fourteenth warm item, which is not there.
        ws.chooseMode(3);
        // boxTexts includes hidden boxes, so indexes up to 19 can be read.
        const QStringList all = ws.w->boxTexts();
        QCOMPARE(all.mid(0, 4), (QStringList{"30", "40", "50", "50"}));
        QCOMPARE(all[19], QString());
        // Box 6 is empty as well.
        QCOMPARE(all[6], QString());
    }

    // The panel's number labels write into the target box, and its shapes mark numbers already in
    // boxes.
    void theQuickPickPanelFillsTheBoxLastClicked()
    {
        test::UiFixture fx;
        writeWheels(kDemoSections);
        Wheels ws;
        auto *panel = ws.find<QFrame>(QStringLiteral("PicNumbers"));
        QVERIFY(panel->isHidden());
        // Before any box was clicked the panel fills box 0.
        ws.click(QStringLiteral("Label2(6)"));
        QCOMPARE(ws.box(0)->text(), QStringLiteral("07"));
        // A double-click on box 2 shows the panel and makes box 2 its target.
        QTest::mouseDClick(ws.box(2), Qt::LeftButton);
        QVERIFY(!panel->isHidden());
        ws.click(QStringLiteral("Label2(4)"));
        QCOMPARE(ws.box(2)->text(), QStringLiteral("05"));
        // ShpBall(4) stands for number 5, now in a box, so its Shape is 5.
        QCOMPARE(ws.find<QFrame>(QStringLiteral("ShpBall(4)"))->property("Shape").toInt(), 5);
        // "00" and numbers above 60 have no square: they are passed over.
        ws.box(3)->setText(QStringLiteral("00"));
        ws.box(4)->setText(QStringLiteral("75"));
        ws.box(0)->setText(QStringLiteral("17"));
        // A click on box 1 refreshes the marks: of 17, 05, 00 and 75 only 05 and 17 are marked, at
        // ShpBall(4) and ShpBall(16).
        QTest::mouseClick(ws.box(1), Qt::LeftButton);
        for (int i = 0; i < kQuickPickCount; ++i)
            QCOMPARE(ws.find<QFrame>(QStringLiteral("ShpBall(%1)").arg(i))->property("Shape").toInt(),
                     i == 4 || i == 16 ? 5 : 1);
        // Label8 hides the panel again.
        ws.click(QStringLiteral("Label8"));
        QVERIFY(panel->isHidden());
    }

    // Print writes an HTML report named from the clock and opens it once.
    void printWritesTheWheelReportAndOpensIt()
    {
        test::UiFixture fx;
        FixedClock clock;
        // Removing Reports makes Print create the folder.
        QDir(fx.folder().path(QStringLiteral("Reports"))).removeRecursively();
        writeWheels(kDemoSections);
        Wheels ws;
        ws.chooseWheel(0);
        ws.setBoxes(kDemoBoxes);
        // cmdwizard(2) prints.
        ws.click(QStringLiteral("cmdwizard(2)"));
        // The clock parts are written without zero padding: 7-3-2005-14-5-9.
        const QString path = fx.folder().path(QStringLiteral("Reports/Numerast-Wheel-7-3-2005-14-5-9.html"));
        QCOMPARE(ws.w->lastReport().path, path);
        QCOMPARE(clock.opened, QStringList{path});
        QByteArray bytes;
        const QStringList lines = fileLines(path, &bytes);
        QCOMPARE(lines.value(12), QStringLiteral("<td bgcolor=\"#FFFFFF\">Demo ] 8 pool 4 lines</td>"));
        QVERIFY(lines.contains(QStringLiteral("<td width=\"110\">Pool: 8</td>")));
        QVERIFY(lines.contains(QStringLiteral("<td width=\"110\">Tickets: 4</td>")));
        // The wheel lines follow the F5F5F5 cell, each number tab-led and blank-ended, each line
        // closed by two blanks and <br>.
        const qsizetype start = lines.indexOf(QStringLiteral("<td bgcolor=\"#F5F5F5\">"));
        QCOMPARE(lines.mid(start + 1, 4),
                 (QStringList{"\t03 \t07 \t11 \t15 \t19 \t22  <br>", "\t03 \t07 \t11 \t22 \t28 \t33  <br>",
                              "\t03 \t15 \t19 \t22 \t28 \t33  <br>", "\t07 \t11 \t15 \t19 \t28 \t33  <br>"}));
        // The file ends with two "</html>" lines, each ending in CRLF.
        QVERIFY(bytes.endsWith("</html>\r\n</html>\r\n"));
        // Every newline in the file is part of a CRLF.
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
    }

    // When the report file cannot be made, a message is shown and nothing is opened.
    void aReportThatCannotBeWrittenIsToldAndNotOpened()
    {
        test::UiFixture fx;
        FixedClock clock;
        const QString reports = fx.folder().path(QStringLiteral("Reports"));
        QDir(reports).removeRecursively();
        // A plain file at the Reports path keeps that folder from being created.
        QFile blocker(reports); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        writeWheels(kDemoSections);
        Wheels ws;
        Prompts::clearShown();
        ws.chooseWheel(0);
        ws.setBoxes(kDemoBoxes);
        ws.click(QStringLiteral("cmdwizard(2)"));
        // lastReport() records the failure.
        QVERIFY(!ws.w->lastReport().ok());
        QVERIFY(Prompts::lastShown().text.contains(QStringLiteral("could not be created")));
        QVERIFY(clock.opened.isEmpty());
    }

    // The title's &, <, > and " become entities in the report; "]" is left as it is.
    void downloadedTitlesAreEscapedInTheReport()
    {
        test::UiFixture fx;
        FixedClock clock;
        writeWheels(section(1, QStringLiteral("A&B <i>\"x\" ] 8 pool"), QStringLiteral("8"), {"1,2,3,4,5,6"}));
        Wheels ws;
        ws.generateDemo();
        ws.click(QStringLiteral("cmdwizard(2)"));
        const QStringList lines = fileLines(ws.w->lastReport().path);
        QCOMPARE(lines.value(12), QStringLiteral("<td bgcolor=\"#FFFFFF\">A&amp;B &lt;i&gt;&quot;x&quot; ] 8 pool</td>"));
    }

    // cmdwizard(3) asks for winning numbers, stores them and writes a hits report for the
    // generated lines.
    void checkForWinsWritesTheHitsReport()
    {
        test::UiFixture fx;
        FixedClock clock;
        writeWheels(kDemoSections);
        Wheels ws;
        // Nothing generated yet: nothing is asked.
        Prompts::clearShown();
        ws.click(QStringLiteral("cmdwizard(3)"));
        // With no lines generated no prompt is shown.
        QVERIFY(Prompts::shown().isEmpty());

        ws.generateDemo();
        // The answer the next input prompt will return.
        Prompts::setNextInput(QStringLiteral("3, 11, 40"));
        ws.click(QStringLiteral("cmdwizard(3)"));
        QCOMPARE(Prompts::lastShown().title, QStringLiteral("Check for win"));
        // Commas and blanks in the typed text are stored as single blanks.
        QCOMPARE(readSetting(keys::LastWinCheck), QStringLiteral("3 11 40"));
        const QString path = fx.folder().path(QStringLiteral("Reports/Numerast-Win-Report-7-3-2005-14-5-9.html"));
        QCOMPARE(clock.opened, QStringList{path});
        const QStringList lines = fileLines(path);
        QCOMPARE(lines.value(9), QStringLiteral("<td bgcolor=\"#00FFFF\"><b>Numbers checked:</b> 3 11 40</td>"));
        QCOMPARE(lines.mid(20, 7),
                 (QStringList{"<tr align=\"center\">", "<td width=\"35\">001</td>",
                              "<td width=\"150\" nowrap>03  07  11  15  19  22 </td>",
                              "<td width=\"120\">1 0 1 0 0 0</td>", "<td width=\"90\">2</td>",
                              "<td width=\"150\" align=\"left\">3 11 </td>", "</tr>"}));
    }

    // A repeated number is counted once, and more than twenty numbers are refused.
    void winningNumbersTypedTwiceCountOnceAndMoreThanTwentyAreRefused()
    {
        test::UiFixture fx;
        FixedClock clock;
        writeWheels(kDemoSections);
        Wheels ws;
        ws.generateDemo();
        Prompts::setNextInput(QStringLiteral("3 3 11"));
        ws.click(QStringLiteral("cmdwizard(3)"));
        QVERIFY(fileLines(ws.w->lastReport().path).contains(QStringLiteral("<td width=\"90\">2</td>")));

        clock.opened.clear();
        QStringList many;
        // Twenty-one numbers, one more than allowed.
        for (int n = 1; n <= 21; ++n)
            many << QString::number(n);
        Prompts::setNextInput(many.join(u' '));
        ws.click(QStringLiteral("cmdwizard(3)"));
        QCOMPARE(Prompts::lastShown().text, kWinCheckTooManyMessage);
        // A refused check leaves lastReport() with no path, even after the earlier report.
        QVERIFY(ws.w->lastReport().path.isEmpty());
        QVERIFY(clock.opened.isEmpty());
    }

    // The wheel list's sort applies to later Generates and to the order of the hits report.
    void aColumnSortOrdersTheLinesTheWinCheckReports()
    {
        test::UiFixture fx;
        FixedClock clock;
        writeWheels(kDemoSections);
        Wheels ws;
        ws.generateDemo();
        auto *lines = ws.find<QTreeWidget>(QStringLiteral("LstWheel"));
        QHeaderView *header = lines->header();
        // The first click on column "1" turns the ascending order round.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
        // Descending on column 0 puts the only line starting 07 first.
        QCOMPARE(ws.wheelRows().first(), QStringLiteral("07 11 15 19 28 33"));
        // The sort stays on for the next Generate.
        ws.click(QStringLiteral("cmdwizard(1)"));
        QCOMPARE(ws.wheelRows().first(), QStringLiteral("07 11 15 19 28 33"));
        Prompts::setNextInput(QStringLiteral("7 11 40"));
        ws.click(QStringLiteral("cmdwizard(3)"));
        const QStringList report = fileLines(ws.w->lastReport().path);
        QCOMPARE(report.value(22), QStringLiteral("<td width=\"150\" nowrap>07  11  15  19  28  33 </td>"));
        QCOMPARE(report.value(23), QStringLiteral("<td width=\"120\">1 1 0 0 0 0</td>"));
    }

    // Counts above 999 and how a box handles typed text.
    void typedNumbersAndCountsOfAThousand()
    {
        test::UiFixture fx;
        writeWheels(section(1, QStringLiteral("Four ] 4 pool"), QStringLiteral("4"), {"1,2,3,4"}));
        Wheels ws;
        // A count of 1000 is above 999, whatever its text.
        ws.w->takeGraphHandOff({{5, 1000}, {10, 1}, {20, 2}, {7, 999}});
        QCOMPARE(ws.tableRows(), (QStringList{"001 10 Cold", "002 20 Warm", "999 07 Hot", "1000 05 Hot"}));
        ws.chooseWheel(0);
        // Mode 1 puts the highest counts first: 05 with 1000, then 07 with 999, so counts are
        // compared as numbers.
        QCOMPARE(ws.boxes(2), (QStringList{"05", "07"}));
        // Two digits typed stay; a single digit is zero-filled when the box is left;
        // a letter is dropped.
        ws.setBoxes({"", "", "", ""});
        QTest::keyClicks(ws.box(0), QStringLiteral("12"));
        // The letter is dropped, so "x7" leaves "7".
        QTest::keyClicks(ws.box(1), QStringLiteral("x7"));
        QCOMPARE(ws.box(0)->text(), QStringLiteral("12"));
        QCOMPARE(ws.box(1)->text(), QStringLiteral("7"));
        // A focus-out event, as when the box is left, triggers the zero-fill.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(ws.box(1), &out);
        QCOMPARE(ws.box(1)->text(), QStringLiteral("07"));
    }

    // The guide label starts at its welcome text; clicking a step marker jumps to that step.
    void theGuideWalksItsSteps()
    {
        test::UiFixture fx;
        writeWheels(kDemoSections);
        Wheels ws;
        auto *guide = ws.find<QLabel>(QStringLiteral("Label26"));
        QVERIFY(guide->text().startsWith(QStringLiteral("Welcome to Numerast wheeling wizard.")));
        // The step-back button is disabled on the first step.
        QVERIFY(!ws.find<ClickLabel>(QStringLiteral("cmdwizardp(1)"))->isEnabled());
        // Marker index 2 shows "Section 3".
        ws.click(QStringLiteral("Label11(2)"));
        QCOMPARE(guide->text(), QStringLiteral("Section 3. Selecting numbers from Numerast's findings or use your own"));
        auto *marker = ws.find<QLabel>(QStringLiteral("Label11(2)"));
        QVERIFY(marker->font().bold());
        // The current marker is bold and 0xFFFF in BGR.
        QCOMPARE(marker->palette().color(QPalette::WindowText), colourFromBgr(0xFFFF));
    }

    // After a main-window scan, Make Wheel opens the wheel window filled with the scan's counts.
    void makeWheelAfterAMainScanFillsTheWheelWindow()
    {
        test::DrawDatabase db(fiveDraws());
        // Tips off so no tip window opens in the test.
        startupValues().ShowTips = false;
        writeWheels(kDemoSections);
        test::RegistryWindows windows({MainWindow::kind(), FrmTxt::kind()});
        WindowRegistry &registry = windows.registry;
        QPointer<MainWindow> main = registry.open<MainWindow>();
        QVERIFY(test::showMainWindow(*main));
        // Called directly so the main window runs its activation code.
        main->Form_Activate();
        auto *makeWheel = test::findNamed<ClickLabel>(main, QStringLiteral("lblbuttons(2)"));
        QVERIFY(makeWheel);

        QTest::mouseClick(test::ui(main).CmdScan, Qt::LeftButton);
        // Waits, processing events, until the scan controller stops scanning.
        QTRY_VERIFY(!main->scanController()->scanning());
        // A press, not a click, is enough for the button to act.
        QTest::mousePress(makeWheel, Qt::LeftButton);
        auto *wheels = registry.find<FrmTxt>();
        QVERIFY(wheels);
        QVERIFY(wheels->isVisible());
        // 21 numbers were drawn, least common first; the bands hold 7 each.
        const QStringList rows = wheels->frequencyRows();
        QCOMPARE(rows.size(), 21);
        // The first row has count 001 and number 07, the last count 003 and number 12.
        QCOMPARE(rows.first(), QStringLiteral("001 07"));
        QCOMPARE(rows.last(), QStringLiteral("003 12"));
        const auto *list1 = test::findNamed<QListWidget>(wheels, QStringLiteral("List1"));
        QCOMPARE(list1->count(), 10);
        QCOMPARE(list1->currentRow(), 0);
        const auto *table = test::findNamed<QTreeWidget>(wheels, QStringLiteral("ListMain"));
        QCOMPARE(table->topLevelItemCount(), 21);
        // The last table row, the most common number, is Hot.
        QCOMPARE(table->topLevelItem(20)->text(2), QStringLiteral("Hot"));
        // Choosing Demo applies mode 1: the eight most common numbers.
        auto *list2 = test::findNamed<QListWidget>(wheels, QStringLiteral("List2"));
        Wheels::clickRow(list2, 0);
        // Mode 1 reads from the most common down, so 12, the last table row, fills box 0.
        QCOMPARE(wheels->boxTexts().mid(0, 8), (QStringList{"12", "10", "06", "03", "02", "01", "05", "04"}));
    }

    // Make Wheel before any scan only warns.
    void makeWheelBeforeAScanSaysSo()
    {
        test::DrawDatabase db(fiveDraws());
        startupValues().ShowTips = false;
        test::RegistryWindows windows({MainWindow::kind(), FrmTxt::kind()});
        WindowRegistry &registry = windows.registry;
        QPointer<MainWindow> main = registry.open<MainWindow>();
        QVERIFY(test::showMainWindow(*main));
        main->Form_Activate();
        Prompts::clearShown();
        QTest::mousePress(test::findNamed<ClickLabel>(main, QStringLiteral("lblbuttons(2)")), Qt::LeftButton);
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("Please click scan before creating a wheel"));
        // No wheel window is created.
        QVERIFY(!registry.find<FrmTxt>());    }

    // The statistic window's perm button fills the wheel window, warns of too few numbers, and
    // behaves the same on a second press.
    void thePermButtonFillsTheWheelWindow()
    {
        test::DrawDatabase db(fiveDraws());
        // The statistic window reads the draws opened in the shared draw model.
        drawModel().open(db.path);
        writeWheels(kDemoSections);
        test::RegistryWindows windows({StatisticWindow::kind(), FrmTxt::kind()});
        WindowRegistry &registry = windows.registry;
        QPointer<StatisticWindow> stats = registry.open<StatisticWindow>();
        stats->show();
        // The scan runs asynchronously; scanEnded is awaited for up to 5000 ms.
        QSignalSpy ended(stats.data(), &StatisticWindow::scanEnded);
        QTest::mouseClick(test::findNamed<ClickLabel>(stats, QStringLiteral("CmdScan")), Qt::LeftButton);
        QVERIFY(ended.wait(5000));
        // LabReport is clicked before the hand-off is read.
        QTest::mouseClick(test::findNamed<ClickLabel>(stats, QStringLiteral("LabReport")), Qt::LeftButton);
        auto *perm = test::findNamed<ClickLabel>(stats, QStringLiteral("lblbuttons(0)"));
        const PositionWheelHandOff handOff = stats->wheelHandOff();
        const QStringList tags = topNumberTags(handOff.strongestCounts);

        // The first press creates the wheel window; the second reuses it.
        for (int press = 0; press < 2; ++press) {
            Prompts::clearShown();
            // What the wheel window holds while the warning is open: its
            // boxes filled by mode 1, the window not shown yet (the first
            // time) and the main-ball counts not taken yet.
            struct {
                bool made = false;
                bool visible = false;
                QStringList rows, mainBall, boxes;
            } atWarning;
            // Runs while the warning is shown, taking a snapshot of the wheel window at that
            // moment.
            Prompts::setWhileNextShown([&] {
                if (const FrmTxt *w = registry.find<FrmTxt>())
                    atWarning = {true, w->isVisible(), w->frequencyRows(), w->mainBallRows(), w->boxTexts()};
            });
            // Only the press; the release comes at the end of the loop.
            QTest::mousePress(perm, Qt::LeftButton);
            auto *wheels = registry.find<FrmTxt>();
            QVERIFY(wheels);
            QCOMPARE(Prompts::lastShown().text, kTooFewForWheelMessage);
            QVERIFY(atWarning.made);
            QCOMPARE(atWarning.visible, press > 0);
            QCOMPARE(atWarning.rows, frequencyKeyRows(handOff.strongestCounts));
            // The main-ball list is empty at the first warning and filled by the second.
            QCOMPARE(atWarning.mainBall, press > 0 ? frequencyKeyRows(handOff.mainBallCounts) : QStringList());
            // Boxes at warning time, before the release.
            QCOMPARE(atWarning.boxes.mid(0, 8), (QStringList{"01", "12", "03", "02", "40", "30", "20", "18"}));
            QVERIFY(wheels->isVisible());
            QCOMPARE(wheels->frequencyRows(), frequencyKeyRows(handOff.strongestCounts));
            QCOMPARE(test::findNamed<QTreeWidget>(wheels, QStringLiteral("ListMain"))->topLevelItemCount(),
                     handOff.strongestCounts.size());
            // The main-ball list is replaced, never doubled; ten modes, mode 1 chosen.
            QCOMPARE(wheels->mainBallRows(), frequencyKeyRows(handOff.mainBallCounts));
            QCOMPARE(test::findNamed<QListWidget>(wheels, QStringLiteral("List1"))->count(), 10);
            // The first wheel listed is chosen: eight boxes.
            QCOMPARE(wheels->NumberBoxCount(), 8);
            // The warning took the release: the grid's top numbers are in boxes
            // 0 to 14 all the same.
            QCOMPARE(wheels->boxTexts().mid(0, 3), (QStringList{"01", "03", "02"}));
            // A label shows its tag ("0" and two digits below 10); one beyond
            // the handed-over rows has nothing to show.
            // Number 1 is the 1st ball three times, the highest count.
            QCOMPARE(tags.value(0), QStringLiteral("001"));
            Prompts::clearShown();
            // Label4(0) shows its tag, "001", as a message.
            QTest::mouseClick(test::findNamed<ClickLabel>(wheels, QStringLiteral("Label4(0)")), Qt::LeftButton);
            QCOMPARE(Prompts::lastShown().text, QStringLiteral("001"));
            Prompts::clearShown();
            // Label4(14) lies beyond the handed-over rows, so no message is shown.
            QTest::mouseClick(test::findNamed<ClickLabel>(wheels, QStringLiteral("Label4(14)")), Qt::LeftButton);
            QVERIFY(Prompts::shown().isEmpty());

            // Released: the grid's top numbers go into boxes 0 to 14.
            QTest::mouseRelease(perm, Qt::LeftButton);
            // After the release boxes 0 to 2 still hold 01, 03, 02.
            QCOMPARE(wheels->boxTexts().mid(0, 3), (QStringList{"01", "03", "02"}));
        }    }

    // The frame's Wheel menu opens the window in a sub-window; the Label5 button raises it rather
    // than opening another, and closing it disables Label5.
    void theFrameOpensTheWheelWindowFromItsMenuAndButton()
    {
        test::UiFixture fx;
        writeWheels(kDemoSections);
        frmMain frame;
        frame.show();
        QVERIFY(frame.MnuWheel->isVisible());
        QVERIFY(frame.Label5->isEnabled());
        frame.MnuWheel->trigger();
        auto *wheels = frame.registry().find<FrmTxt>();
        QVERIFY(wheels);
        QVERIFY(wheels->isVisible());
        // The sub-window opens at the frame's origin.
        QCOMPARE(wheels->parentWidget()->pos(), QPoint(0, 0));
        QCOMPARE(test::findNamed<QListWidget>(wheels, QStringLiteral("List1"))->count(), 10);
        // QTRY_COMPARE waits, processing events, until Label5 shows its active colour.
        QTRY_COMPARE(frame.Label5->backColour(), colourFromBgr(0xE0E0E0));
        frame.Label5->click();
        // Clicking Label5 again gives the same window, not a second.
        QCOMPARE(frame.registry().find<FrmTxt>(), wheels);
        QPointer<QWidget> sub = wheels->parentWidget();
        sub->close();
        // The sub-window is destroyed after closing, so the QPointer turns null.
        QTRY_VERIFY(sub.isNull());
        QVERIFY(!frame.Label5->isEnabled());
    }
};

// QTEST_MAIN supplies main(), which creates the application and runs every test slot; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(FrmTxtTest)
#include "FrmTxtTest.moc"
