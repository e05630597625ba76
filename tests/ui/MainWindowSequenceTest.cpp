// Random sequences of user actions on the main window, from fixed seeds, each
// step checked against a small model of the draws that the test keeps: the
// highlighted row, the entry boxes, "Draw Number" and the row editor name the
// same draw, and the file equals the model after every save and at the close.
// A failing seed prints its steps; `MainWindowSequenceTest sequence:<seed>`
// runs that seed alone and takes the same steps again (NM_SEQ_SHOW=1 prints
// the steps of the seeds that pass too).

#include "support/DrawDatabase.h"
#include "support/FrameStart.h"
#include "support/MainWindowProbe.h"
#include "support/UiFixture.h"

#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "frequency/FrequencyScanner.h"
#include "frequency/GraphAppearance.h"
#include "shell/SettingsKeys.h"
#include "shell/StartupValues.h"
#include "ui/drawdb/DrawEntryPanel.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/frequency/MainScanController.h"
#include "ui/shell/frmMain.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <array>
#include <memory>
#include <optional>

using namespace nm;

namespace {

// The same numbers for a seed on every platform and library.
class Dice {
public:
    explicit Dice(quint64 seed) : m_state(seed) {}
    quint64 next()
    {
        m_state += 0x9E3779B97F4A7C15ull;
        quint64 z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<quint64>(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }

private:
    quint64 m_state;
};

// What the user does.
enum class Act {
    RowClick,       // a: row, b: 0 left, 1 right, 2 middle
    RowDrag,        // press on row a, move to row b, release there
    RowOutside,     // press on row a, release outside the list
    BelowRows,      // a click below the last row
    RowKey,         // a: 0 Up, 1 Down, 2 Ctrl+Home, 3 Ctrl+End
    RowDoubleClick, // a: row
    LineClick,      // a: line of List7
    First, Back, Forward, Last,
    Edit,           // cmdedit: Edit, or its Save while editing
    TypeBox,        // a: entry box 0..8 (B1..B6, bonus, day, date), text
    TypeDraw,       // a whole draw typed box after box (the bonus left out when empty)
    Save, Clear, Add, Reset, Delete,
    EditorType,     // a: TxtChange(a), text
    EditorSave, EditorCancel,
    Scan,
    StartBox,       // text typed into the start-draw box
    ListPage, FilterPage, RangeScan, WholeScan,
    Switch,         // another window is activated, then this one again
    CloseStay,      // the window's close while typing is not saved: Cancel, it stays open
};

// The acts' names, in their order above: NM_SEQ_LEAVE_OUT=Switch,RowDrag
// leaves those acts out of every sequence, to look past a known failure.
const char *const kActNames[] = {
    "RowClick", "RowDrag", "RowOutside", "BelowRows", "RowKey", "RowDoubleClick", "LineClick",
    "First", "Back", "Forward", "Last", "Edit", "TypeBox", "TypeDraw", "Save", "Clear", "Add", "Reset", "Delete",
    "EditorType", "EditorSave", "EditorCancel", "Scan", "StartBox", "ListPage", "FilterPage", "RangeScan",
    "WholeScan", "Switch", "CloseStay",
};
static_assert(std::size(kActNames) == static_cast<size_t>(Act::CloseStay) + 1);

bool leftOut(Act act)
{
    static const QStringList names =
        QString::fromLocal8Bit(qgetenv("NM_SEQ_LEAVE_OUT")).split(u',', Qt::SkipEmptyParts);
    return names.contains(QLatin1String(kActNames[static_cast<int>(act)]));
}

struct Step {
    Act act;
    int a = 0;
    int b = 0;
    QString text;
};

const char *const kBoxNames[9] = {"B1", "B2", "B3", "B4", "B5", "B6", "bonus", "day", "date"};
const char *const kWeekdays[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

QString describe(const Step &s)
{
    static const char *const buttons[] = {"left", "right", "middle"};
    static const char *const keys[] = {"Up", "Down", "Ctrl+Home", "Ctrl+End"};
    switch (s.act) {
    case Act::RowClick: return QStringLiteral("%1 click on ListView1 row %2").arg(QLatin1String(buttons[s.b])).arg(s.a + 1);
    case Act::RowDrag: return QStringLiteral("press on ListView1 row %1, drag to row %2, release").arg(s.a + 1).arg(s.b + 1);
    case Act::RowOutside: return QStringLiteral("press on ListView1 row %1, release outside the list").arg(s.a + 1);
    case Act::BelowRows: return QStringLiteral("click below the last row of ListView1");
    case Act::RowKey: return QStringLiteral("key %1 in ListView1").arg(QLatin1String(keys[s.a]));
    case Act::RowDoubleClick: return QStringLiteral("double-click ListView1 row %1").arg(s.a + 1);
    case Act::LineClick: return QStringLiteral("click List7 line %1").arg(s.a + 1);
    case Act::First: return QStringLiteral("First");
    case Act::Back: return QStringLiteral("Back");
    case Act::Forward: return QStringLiteral("Forward");
    case Act::Last: return QStringLiteral("Last");
    case Act::Edit: return QStringLiteral("cmdedit (Edit / its Save)");
    case Act::TypeBox: return QStringLiteral("type \"%1\" into the %2 box").arg(s.text, QLatin1String(kBoxNames[s.a]));
    case Act::TypeDraw: return QStringLiteral("type the draw \"%1\" box after box").arg(s.text);
    case Act::Save: return QStringLiteral("Save (cmdSave)");
    case Act::Clear: return QStringLiteral("Clear");
    case Act::Add: return QStringLiteral("Add");
    case Act::Reset: return QStringLiteral("Reset");
    case Act::Delete: return QStringLiteral("Delete (Command18)");
    case Act::EditorType: return QStringLiteral("type \"%1\" into TxtChange(%2)").arg(s.text).arg(s.a);
    case Act::EditorSave: return QStringLiteral("row editor Save (Label18)");
    case Act::EditorCancel: return QStringLiteral("row editor Cancel");
    case Act::Scan: return QStringLiteral("Scan, to its end");
    case Act::StartBox: return QStringLiteral("type \"%1\" into the start-draw box").arg(s.text);
    case Act::ListPage: return QStringLiteral("tab Draw results");
    case Act::FilterPage: return QStringLiteral("tab Scan Filter");
    case Act::RangeScan: return QStringLiteral("Scan Selected Range");
    case Act::WholeScan: return QStringLiteral("Scan Entirety");
    case Act::Switch: return QStringLiteral("switch to another window and back");
    case Act::CloseStay: return QStringLiteral("close the window, answer Cancel");
    }
    return {};
}

enum class Mode { Browse, Adding, Editing };

QString padTwo(const QString &text)
{
    return text.size() == 1 ? QStringLiteral("0") + text : text;
}

QString storedDay(const QString &day)
{
    // What a save stores of a weekday the boxes hold: its first two letters.
    return day.left(2);
}

QString shownDay(const QString &stored)
{
    for (const char *d : kWeekdays)
        if (QLatin1String(d).startsWith(stored.left(2)))
            return QLatin1String(d);
    return stored;
}

std::optional<QDate> dateOf(const QString &text)
{
    if (text.size() != 8)
        return std::nullopt;
    QDate d = QDate::fromString(text, QStringLiteral("dd/MM/yy"));
    if (!d.isValid())
        return std::nullopt;
    if (d.year() < 1930)
        d = d.addYears(100);
    return d;
}

QString weekdayOf(const QDate &d)
{
    return QLatin1String(kWeekdays[d.dayOfWeek() - 1]);
}

// The model: the draws, the draw the window stands on, the entry mode and
// what is typed, the row editor, the scan's start draw.
struct Model {
    QVector<DrawRecord> draws;
    int cur = 0; // 1-based; 0 in an empty database; one past the last while adding
    Mode mode = Mode::Browse;
    std::array<QString, 9> boxes;      // while adding or editing: B1..B6, bonus, day, date
    std::array<QString, 9> boxesShown; // what they held when the entry began (or Clear)
    bool editorOpen = false;
    std::array<QString, 9> editor;      // TxtChange(0..8): B1..B6, bonus, date, day
    std::array<QString, 9> editorShown; // what it held when filled or last saved
    int start = 0;                      // the scan's start draw, 0 while none is chosen
    bool scanned = false;               // a scan has ended: the next press asks first
    bool listPage = true;
    bool rangeScan = false;
    QStringList messages; // expected from the step

    int count() const { return static_cast<int>(draws.size()); }
    const DrawRecord &draw(int k) const { return draws[k - 1]; }

    static std::array<QString, 9> shownBoxes(const DrawRecord &r)
    {
        std::array<QString, 9> out;
        for (int i = 0; i < 6; ++i)
            out[static_cast<size_t>(i)] = QString::number(r.ball(i).toInt());
        out[6] = QString::number(r.BB.toInt());
        out[7] = shownDay(r.DrawDay);
        out[8] = r.DrawDate;
        return out;
    }
    static std::array<QString, 9> editorCells(const DrawRecord &r)
    {
        std::array<QString, 9> out;
        for (int i = 0; i < 6; ++i)
            out[static_cast<size_t>(i)] = r.ball(i);
        out[6] = r.BB;
        out[7] = r.DrawDate;
        out[8] = r.DrawDay;
        return out;
    }

    // The current draw moved (or was replaced): the row editor follows it.
    void moveTo(int k)
    {
        const int before = cur;
        cur = k;
        if (editorOpen && (k != before || k == 0)) {
            if (k >= 1 && k <= count())
                fillEditor();
            else
                editorOpen = false;
        }
    }
    void fillEditor()
    {
        editor = editorCells(draw(cur));
        editorShown = editor;
    }

    // Whether the row editor holds a change not saved.
    bool editorTyping() const { return editorOpen && editor != editorShown; }
    // Whether the current draw may move: not while a draw is typed or edited,
    // in the entry boxes or in the row editor.
    bool canMove() const { return mode == Mode::Browse && !editorTyping(); }

    // Whether entry box i is greyed: while editing, B5, B6 and the bonus
    // when the draw has none (adding, every box takes a number).
    bool greyed(int i) const
    {
        if (mode != Mode::Editing || i < 4 || i > 6)
            return false;
        const DrawRecord &r = draw(cur);
        return (i == 6 ? r.BB : r.ball(i)).toInt() == 0;
    }

    // The question the close asks about what is typed and not saved; empty when nothing is.
    QString typingQuestion() const
    {
        QString what;
        if (mode == Mode::Adding && boxes != boxesShown)
            what = QStringLiteral("The new draw being typed");
        else if (mode == Mode::Editing && boxes != boxesShown)
            what = QStringLiteral("The change to draw %1 (%2) typed in the boxes").arg(cur).arg(draw(cur).DrawDate);
        else if (editorOpen && editor != editorShown)
            what = QStringLiteral("The change to draw %1 (%2) in the Draw Editor").arg(cur).arg(draw(cur).DrawDate);
        return what.isEmpty() ? what : what + QStringLiteral(" ") + kTypingAtCloseQuestion;
    }
};

// One seed's run: the window, the model, the steps taken so far.
class Run {
public:
    // On its own, or (framed) in the program's frame, where the other window
    // is another child window.
    Run(quint64 seed, int draws, bool framed) : m_dice(seed), m_seed(seed)
    {
        QVector<DrawRecord> records = test::syntheticDraws(draws);
        if (draws > 2)
            records[1].Reserved = 7; // a value of another writer's that every rewrite keeps
        m.draws = records;
        m_db = std::make_unique<test::DrawDatabase>(records);
        if (framed) {
            // The frame reads these at its start: dates day first, no tips.
            writeSetting(keys::Region, QStringLiteral("DD/MM/YY"));
            writeSetting(keys::Tips, QStringLiteral("False"));
            m_frame = std::make_unique<frmMain>();
        }
        else
            m_own = std::make_unique<MainWindow>();
        m_other.setWindowTitle(QStringLiteral("Another window"));
        m_other.resize(200, 100);
    }
    ~Run()
    {
        m_own.reset();
        m_frame.reset();
        m_db.reset();
    }

    // Shows the window as the program does; the failure, empty on success.
    QString start()
    {
        if (m_frame) {
            if (!test::startFrame(*m_frame) || !QTest::qWaitForWindowActive(m_frame.get()))
                return QStringLiteral("the frame did not come up");
            m_w = m_frame->mainWindow(false);
            if (!m_w || !mainActive())
                return QStringLiteral("the frame did not show the main window");
        } else {
            m_w = m_own.get();
            if (!test::showMainWindow(*m_w) || !test::showActive(*m_w))
                return QStringLiteral("the main window did not come up");
        }
        m.cur = m.count() > 0 ? 1 : 0;
        Prompts::clearShown();
        return check();
    }

    // Takes n random steps; the failure (with the steps), empty when every step held.
    QString walk(int n)
    {
        for (int i = 0; i < n; ++i) {
            const Step s = pick();
            m_steps << describe(s);
            if (const QString why = take(s); !why.isEmpty())
                return report(why);
        }
        const QString failure = report(close());
        if (failure.isEmpty() && qEnvironmentVariableIsSet("NM_SEQ_SHOW"))
            qInfo().noquote() << report(QStringLiteral("passed"));
        return failure;
    }

private:
    // -- Widgets -----------------------------------------------------------

    template <class T = QWidget> T *named(const QString &name) const { return test::findNamed<T>(m_w, name); }
    // The main window is the active one (in the frame, its active child window).
    bool mainActive() const
    {
        if (!m_frame)
            return QApplication::activeWindow() == m_w;
        return QApplication::activeWindow() == m_frame.get() && m_frame->mdiArea()->activeSubWindow()
               && m_frame->mdiArea()->activeSubWindow()->widget() == m_w;
    }
    // Another window becomes the active one, then this one again.
    QString switchWindows()
    {
        if (!m_frame) {
            if (!test::showActive(m_other))
                return QStringLiteral("the other window did not become active");
            m_other.hide();
            if (!test::showActive(*m_w))
                return QStringLiteral("the main window did not become active again");
            return {};
        }
        QMdiArea *area = m_frame->mdiArea();
        QMdiSubWindow *mine = area->activeSubWindow();
        if (!m_otherChild) {
            auto *other = new QWidget;
            other->setWindowTitle(QStringLiteral("Another window"));
            m_otherChild = area->addSubWindow(other);
            m_otherChild->resize(200, 100);
        }
        m_otherChild->show();
        area->setActiveSubWindow(m_otherChild);
        if (area->activeSubWindow() != m_otherChild)
            return QStringLiteral("the other child window did not become active");
        area->setActiveSubWindow(mine);
        if (!QTest::qWaitFor([this] { return mainActive(); }))
            return QStringLiteral("the main window did not become active again");
        return {};
    }
    QTableView *list() const { return test::ui(*m_w).ListView1; }
    QListView *lines() const { return test::ui(*m_w).List7; }
    QLineEdit *box(int i) const
    {
        const test::MainWidgets u = test::ui(*m_w);
        if (i < 6)
            return u.ballBox(i);
        return i == 6 ? u.TxtBallBB : i == 7 ? u.TxtBall07 : u.txtDate;
    }
    QLineEdit *editorBox(int i) const { return named<QLineEdit>(QStringLiteral("TxtChange(%1)").arg(i)); }
    QLineEdit *startBox() const { return named<QLineEdit>(QStringLiteral("TxtStartDrawAt(0)")); }
    void click(const char *name) const { QTest::mouseClick(named(QLatin1String(name)), Qt::LeftButton); }

    QPoint rowPoint(int row, int column)
    {
        const QModelIndex index = list()->model()->index(row, column);
        list()->scrollTo(index); // as the scroll bar would
        return list()->visualRect(index).center();
    }

    // Replaces a box's text as a user does: click, select all, delete (or
    // type over the selection), type.
    enum class Erase { Delete, TypeOver };
    void typeInto(QLineEdit *e, const QString &text, Erase erase = Erase::Delete)
    {
        QTest::mouseClick(e, Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        if (erase == Erase::Delete)
            QTest::keyClick(e, Qt::Key_Backspace);
        for (QChar c : text) {
            QTest::keyClick(e, c.toLatin1());
            // The queued Tab of an entry box moves the focus on, as for the user.
            QCoreApplication::sendPostedEvents();
        }
    }

    // -- Choosing a step ---------------------------------------------------

    QString randomNumber() { return QStringLiteral("%1").arg(m_dice.between(1, 49), 2, 10, QLatin1Char('0')); }
    QString randomDate()
    {
        const QDate d = QDate(2000, 1, 1).addDays(m_dice.below(365 * 29));
        return d.toString(QStringLiteral("dd/MM/yy"));
    }
    QString randomDayFor(const QString &date)
    {
        if (const std::optional<QDate> d = dateOf(date); d && m_dice.below(4) != 0)
            return weekdayOf(*d);
        return QLatin1String(kWeekdays[m_dice.below(7)]);
    }

    Step pick()
    {
        struct Choice {
            int weight;
            Act act;
        };
        const bool browse = m.mode == Mode::Browse;
        const bool typing = m.mode != Mode::Browse;
        const int rows = m.count();
        QVector<Choice> choices;
        const auto add = [&choices](int weight, Act act) {
            if (weight > 0 && !leftOut(act))
                choices.append({weight, act});
        };
        if (m.listPage && rows > 0) {
            add(browse ? 10 : 3, Act::RowClick);
            add(browse ? 3 : 1, Act::RowDrag);
            add(browse ? 2 : 1, Act::RowOutside);
            add(2, Act::BelowRows);
            add(browse ? 8 : 2, Act::RowKey);
            add(browse ? 5 : 1, Act::RowDoubleClick);
        }
        if (m.listPage && rows == 0)
            add(2, Act::RowKey);
        if (rows > 0)
            add(browse ? 6 : 2, Act::LineClick);
        for (Act a : {Act::First, Act::Back, Act::Forward, Act::Last})
            add(browse ? 3 : 1, a);
        add(browse ? 6 : (m.mode == Mode::Editing ? 6 : 1), Act::Edit);
        add(browse ? (rows < 8 ? 8 : 4) : 1, Act::Add);
        add(browse ? (rows > 8 ? 4 : 2) : 1, Act::Delete);
        add(m.mode == Mode::Adding ? 8 : 1, Act::Save);
        add(m.mode == Mode::Adding ? 2 : 1, Act::Clear);
        add(typing ? 3 : 1, Act::Reset);
        add(typing ? 14 : 0, Act::TypeBox);
        add(m.mode == Mode::Adding ? 5 : 0, Act::TypeDraw);
        if (m.editorOpen) {
            add(8, Act::EditorType);
            add(4, Act::EditorSave);
            add(2, Act::EditorCancel);
        }
        add(3, Act::Scan);
        if (!m.listPage && m.rangeScan && rows > 0)
            add(5, Act::StartBox);
        add(m.listPage ? 0 : 3, Act::ListPage);
        add(m.listPage ? 2 : 0, Act::FilterPage);
        if (!m.listPage)
            add(2, m.rangeScan ? Act::WholeScan : Act::RangeScan);
        add(4, Act::Switch);
        add(m.typingQuestion().isEmpty() ? 0 : 2, Act::CloseStay);

        int total = 0;
        for (const Choice &c : choices)
            total += c.weight;
        int roll = m_dice.below(total);
        Act act = choices.front().act;
        for (const Choice &c : choices) {
            if (roll < c.weight) {
                act = c.act;
                break;
            }
            roll -= c.weight;
        }

        Step s{act, 0, 0, {}};
        switch (act) {
        case Act::RowClick:
            s.a = m_dice.below(rows);
            s.b = m_dice.below(6) < 4 ? 0 : m_dice.between(1, 2);
            break;
        case Act::RowDrag:
            s.a = m_dice.below(rows);
            s.b = std::clamp(s.a + m_dice.between(-2, 2), 0, rows - 1);
            break;
        case Act::RowOutside:
        case Act::RowDoubleClick: s.a = m_dice.below(rows); break;
        case Act::LineClick: s.a = m_dice.below(rows); break;
        case Act::RowKey: s.a = m_dice.below(4); break;
        case Act::TypeBox: {
            // A box the user can type into: no greyed one.
            QVector<int> open;
            for (int i = 0; i < 9; ++i)
                if (!m.greyed(i))
                    open << i;
            s.a = open[m_dice.below(static_cast<int>(open.size()))];
            if (s.a < 6 || s.a == 6)
                s.text = m_dice.below(8) == 0 ? QString::number(m_dice.between(1, 9)) : randomNumber();
            else if (s.a == 7)
                s.text = randomDayFor(m.boxes[8]).left(2);
            else
                s.text = randomDate();
            break;
        }
        case Act::TypeDraw: {
            QStringList fields;
            for (int i = 0; i < 6; ++i)
                fields << randomNumber();
            fields << (m_dice.below(4) == 0 ? QString() : randomNumber());
            const QString date = randomDate();
            fields << randomDayFor(date).left(2) << date;
            s.text = fields.join(u' ');
            break;
        }
        case Act::EditorType:
            s.a = m_dice.below(9);
            if (s.a < 7)
                s.text = randomNumber();
            else if (s.a == 7)
                s.text = randomDate();
            else
                s.text = randomDayFor(m.editor[7]);
            break;
        case Act::StartBox: s.text = QString::number(m_dice.between(1, rows + 2)); break;
        default: break;
        }
        return s;
    }

    // -- Taking a step -----------------------------------------------------

    // Does the step as the user would and moves the model as the window
    // should; the first difference after it, empty when none.
    QString take(const Step &s)
    {
        Prompts::clearShown();
        m.messages.clear();
        if (!mainActive())
            return QStringLiteral("the main window is not the active one before the step");
        const bool browse = m.mode == Mode::Browse;
        const bool moving = m.canMove();
        const int rows = m.count();
        bool saved = false; // a step that writes the file: it must equal the model after

        switch (s.act) {
        case Act::RowClick: {
            static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
            QTest::mouseClick(list()->viewport(), buttons[s.b], {}, rowPoint(s.a, m_dice.below(9)));
            if (moving)
                m.moveTo(s.a + 1);
            break;
        }
        case Act::RowDrag: {
            const QPoint from = rowPoint(s.a, 2);
            QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, from);
            const QPoint to = rowPoint(s.b, 4);
            QTest::mouseMove(list()->viewport(), to);
            QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, to);
            if (moving) {
                // The press moved to its row first: the row editor was on it on the way.
                m.moveTo(s.a + 1);
                m.moveTo(s.b + 1);
            }
            break;
        }
        case Act::RowOutside: {
            const QPoint from = rowPoint(s.a, 3);
            QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, from);
            const QPoint out(list()->viewport()->width() + 40, from.y());
            QTest::mouseMove(list()->viewport(), out);
            QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, out);
            if (moving)
                m.moveTo(s.a + 1);
            break;
        }
        case Act::BelowRows: {
            list()->scrollToBottom();
            const QRect last = list()->visualRect(list()->model()->index(rows - 1, 0));
            const int y = last.bottom() + 4;
            if (y < list()->viewport()->height() - 1)
                QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), y));
            break;
        }
        case Act::RowKey: {
            static const std::array<std::pair<Qt::Key, Qt::KeyboardModifiers>, 4> keys{{
                {Qt::Key_Up, Qt::NoModifier},
                {Qt::Key_Down, Qt::NoModifier},
                {Qt::Key_Home, Qt::ControlModifier},
                {Qt::Key_End, Qt::ControlModifier},
            }};
            list()->setFocus();
            QTest::keyClick(list(), keys[static_cast<size_t>(s.a)].first, keys[static_cast<size_t>(s.a)].second);
            if (moving && rows > 0) {
                const int to = s.a == 0 ? m.cur - 1 : s.a == 1 ? m.cur + 1 : s.a == 2 ? 1 : rows;
                m.moveTo(std::clamp(to, 1, rows));
            }
            break;
        }
        case Act::RowDoubleClick: {
            const QPoint at = rowPoint(s.a, m_dice.below(9));
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, at);
            if (moving)
                m.moveTo(s.a + 1);
            // The row editor opens on the current draw; a change typed there stays.
            if (browse && !m.editorTyping()) {
                m.editorOpen = true;
                m.fillEditor();
            }
            break;
        }
        case Act::LineClick: {
            const QModelIndex line = lines()->model()->index(s.a, 0);
            lines()->scrollTo(line);
            QTest::mouseClick(lines()->viewport(), Qt::LeftButton, {}, lines()->visualRect(line).center());
            m.start = s.a + 1;
            if (moving)
                m.moveTo(s.a + 1);
            break;
        }
        case Act::First:
        case Act::Back:
        case Act::Forward:
        case Act::Last: {
            static const char *const names[] = {"cmdFirst", "cmdPrev", "cmdNext", "cmdLast"};
            const int which = static_cast<int>(s.act) - static_cast<int>(Act::First);
            click(names[which]);
            if (!moving)
                break;
            if (s.act == Act::First && rows > 0)
                m.moveTo(1);
            else if (s.act == Act::Last && rows > 0)
                m.moveTo(rows);
            else if (s.act == Act::Back && m.cur == 1)
                m.messages << QStringLiteral("This is the first record");
            else if (s.act == Act::Back && m.cur > 1)
                m.moveTo(m.cur - 1);
            else if (s.act == Act::Forward && m.cur >= rows)
                m.messages << QStringLiteral("This is the last record");
            else if (s.act == Act::Forward)
                m.moveTo(m.cur + 1);
            break;
        }
        case Act::Edit:
            click("cmdedit");
            if (browse && rows > 0 && !m.editorOpen) {
                m.mode = Mode::Editing;
                m.boxes = Model::shownBoxes(m.draw(m.cur));
                m.boxesShown = m.boxes;
            } else if (m.mode == Mode::Editing) {
                saved = saveEntry(false);
            }
            break;
        case Act::TypeBox:
            typeBox(s.a, s.text);
            break;
        case Act::TypeDraw: {
            const QStringList fields = s.text.split(u' ');
            for (int i = 0; i < 9; ++i)
                if (!fields[i].isEmpty())
                    typeBox(i, fields[i]);
            break;
        }
        case Act::Save:
            click("cmdSave");
            if (m.mode == Mode::Adding)
                saved = saveEntry(true);
            break;
        case Act::Clear:
            click("cmdClear");
            if (m.mode == Mode::Adding) {
                m.boxes = {};
                m.boxesShown = {};
            }
            break;
        case Act::Add:
            click("cmdAdd");
            if (browse && !m.editorOpen) {
                m.mode = Mode::Adding;
                m.cur = rows + 1;
                m.boxes = {};
                m.boxesShown = {};
            }
            break;
        case Act::Reset:
            click("CmdReset");
            if (!browse) {
                m.mode = Mode::Browse;
                m.moveTo(rows > 0 ? 1 : 0);
                m.scanned = false;
            }
            break;
        case Act::Delete:
            click("Command18");
            if (moving && rows > 0) {
                const int k = m.cur;
                m.draws.removeAt(k - 1);
                // A draw removed before the start draw moves it down; its
                // own removal makes its neighbour the start draw.
                if (m.start > k)
                    --m.start;
                else if (m.start == k)
                    m.start = std::min(k, m.count());
                m.cur = 0; // the editor takes the neighbour even on the same number
                m.moveTo(std::min(k, m.count()));
            }
            break;
        case Act::EditorType:
            typeInto(editorBox(s.a), s.text);
            m.editor[static_cast<size_t>(s.a)] = s.text;
            break;
        case Act::EditorSave:
            click("Label18");
            saveEditor();
            break;
        case Act::EditorCancel:
            click("CmdCancelSave");
            m.editorOpen = false;
            break;
        case Act::Scan: {
            if (!moving) {
                // A scan moves the current draw: it waits while a draw is typed or edited.
                click("CmdScan");
                break;
            }
            const int from = m.rangeScan ? std::max(1, m.start) : 1;
            if (m.scanned) {
                m.messages << kNewScanText;
                Prompts::setNextAnswer(Prompts::Answer::Yes);
            }
            click("CmdScan");
            if (!QTest::qWaitFor([this] { return !m_w->scanController()->scanning(); }, 10000))
                return QStringLiteral("the scan did not end");
            m.scanned = true;
            if (rows > 0 && from <= rows)
                m.moveTo(rows);
            break;
        }
        case Act::StartBox:
            // Backspace would leave "0" there, which the box keeps before what is typed.
            typeInto(startBox(), s.text, Erase::TypeOver);
            // Each key's release takes the box's number as it stands (the
            // select-all's release the number there before): the current
            // draw goes along when it may move, the row editor with it.
            if (moving && m.start >= 1)
                m.moveTo(std::min(m.start, rows));
            for (int typed = 1; typed <= s.text.size(); ++typed) {
                m.start = std::min(s.text.left(typed).toInt(), rows);
                if (moving)
                    m.moveTo(m.start);
            }
            m.scanned = false;
            break;
        case Act::ListPage:
            click("Label3");
            m.listPage = true;
            break;
        case Act::FilterPage:
            click("Label8");
            m.listPage = false;
            break;
        case Act::RangeScan:
            QTest::mouseClick(named(QStringLiteral("OpScanRange")), Qt::LeftButton);
            m.rangeScan = true;
            break;
        case Act::WholeScan:
            QTest::mouseClick(named(QStringLiteral("Option6")), Qt::LeftButton);
            m.rangeScan = false;
            break;
        case Act::CloseStay:
            m.messages << m.typingQuestion(); // no answer given: Cancel
            if (!m_w->close())
                break;
            return QStringLiteral("the window closed");
        case Act::Switch: {
            // The window's activation reads the graph menu's marks again.
            const QSignalSpy activated(&m_w->registry().appearance(), &GraphAppearance::marksChanged);
            if (const QString why = switchWindows(); !why.isEmpty())
                return why;
            if (activated.isEmpty())
                return QStringLiteral("the switch back did not activate the main window");
            break;
        }
        }
        QCoreApplication::sendPostedEvents();

        if (const QString why = checkMessages(); !why.isEmpty())
            return why;
        if (const QString why = check(); !why.isEmpty())
            return why;
        if (saved)
            return fileEqualsModel();
        return {};
    }

    // Types into entry box i; the model follows.
    void typeBox(int i, const QString &text)
    {
        typeInto(box(i), text);
        // The day box completes the two letters typed to the day's name.
        m.boxes[static_cast<size_t>(i)] = i == 7 ? shownDay(text) : text;
        if (i > 6 || text.size() != 2)
            return;
        // The second digit moves the focus on to the next box not greyed;
        // the day box takes the weekday of the date typed when it gets it.
        int next = i + 1;
        while (next < 7 && m.greyed(next))
            ++next;
        if (next == 7) {
            if (const std::optional<QDate> d = dateOf(m.boxes[8]))
                m.boxes[7] = weekdayOf(*d);
        }
    }

    // The row editor's Save: its fields become the draw.
    void saveEditor()
    {
        DrawRecord r = m.draw(m.cur);
        for (int i = 0; i < 6; ++i)
            r.ball(i) = padTwo(m.editor[static_cast<size_t>(i)]);
        r.BB = padTwo(m.editor[6]);
        r.DrawDate = m.editor[7];
        r.DrawDay = storedDay(m.editor[8]);
        m.draws[m.cur - 1] = r;
        m.editorShown = m.editor;
    }

    // Whether Add's Save would take what is typed.
    bool addable() const
    {
        for (int i = 0; i < 6; ++i)
            if (m.boxes[static_cast<size_t>(i)].isEmpty())
                return false;
        return !m.boxes[7].isEmpty() && !m.boxes[8].isEmpty();
    }

    // Add's Save (adding) or Edit's Save: checks the boxes as the window
    // does; true when the draw was written.
    bool saveEntry(bool adding)
    {
        std::array<QString, 9> &b = m.boxes;
        for (int i = 0; i < 7; ++i)
            b[static_cast<size_t>(i)] = padTwo(b[static_cast<size_t>(i)]);
        QString why;
        for (int i = 0; i < 6 && why.isEmpty(); ++i)
            if (b[static_cast<size_t>(i)].isEmpty())
                why = QStringLiteral("Please type a number into textbox B%1").arg(i + 1);
        if (why.isEmpty() && b[7].isEmpty())
            why = QStringLiteral("Please type the day of the draw");
        if (why.isEmpty() && b[6].isEmpty())
            b[6] = QStringLiteral("00");
        if (why.isEmpty() && b[8].isEmpty())
            why = adding ? QStringLiteral("Please type the draw date into the date field.")
                         : QStringLiteral("Please check the date is in this format 00/00/00");
        if (!why.isEmpty()) {
            m.messages << why;
            if (!adding)
                m.mode = Mode::Browse;
            return false;
        }
        DrawRecord r;
        std::array<QString, 6> balls;
        for (int i = 0; i < 6; ++i)
            balls[static_cast<size_t>(i)] = b[static_cast<size_t>(i)];
        if (adding) {
            std::sort(balls.begin(), balls.end());
            for (int i = 0; i < 6; ++i)
                b[static_cast<size_t>(i)] = balls[static_cast<size_t>(i)];
        } else {
            r.Reserved = m.draw(m.cur).Reserved;
        }
        for (int i = 0; i < 6; ++i)
            r.ball(i) = balls[static_cast<size_t>(i)];
        r.BB = b[6];
        r.DrawDay = storedDay(b[7]);
        r.DrawDate = b[8];
        m.mode = Mode::Browse;
        if (adding) {
            m.draws << r;
            m.cur = 0;
            m.moveTo(m.count());
            m.start = m.count(); // the new draw's line is chosen
        } else {
            m.draws[m.cur - 1] = r;
            m.moveTo(m.count()); // the rewrite ends on the last draw
        }
        return true;
    }

    // The close at the end: typing not saved is asked about, saved on Yes
    // (when it would be saved) or let go on No; then the file is the model.
    QString close()
    {
        Prompts::clearShown();
        m.messages.clear();
        const QString question = m.typingQuestion();
        bool save = false;
        if (!question.isEmpty()) {
            m.messages << question;
            save = m_dice.below(2) == 0 && (m.mode != Mode::Adding || addable());
            Prompts::setNextAnswer(save ? Prompts::Answer::Yes : Prompts::Answer::No);
        }
        m_steps << QStringLiteral("close the window%1")
                       .arg(question.isEmpty() ? QString() : save ? QStringLiteral(", answer Yes") : QStringLiteral(", answer No"));
        if (save && m.mode == Mode::Browse)
            saveEditor();
        else if (save)
            saveEntry(m.mode == Mode::Adding);
        if (!m_w->close())
            return QStringLiteral("the window did not close");
        if (const QString why = checkMessages(); !why.isEmpty())
            return why;
        return fileEqualsModel();
    }

    // -- Checking ----------------------------------------------------------

    QString checkMessages() const
    {
        QStringList got;
        for (const Prompts::Shown &shown : Prompts::shown())
            got << shown.text;
        if (got != m.messages)
            return QStringLiteral("messages: expected [%1], the window said [%2]")
                .arg(m.messages.join(QStringLiteral(" | ")), got.join(QStringLiteral(" | ")));
        return {};
    }

    static QString recordText(const DrawRecord &r)
    {
        QStringList f;
        for (int i = 0; i < DrawRecord::kFieldCount; ++i)
            f << r.field(i);
        return f.join(u' ') + QStringLiteral(" (%1)").arg(r.Reserved);
    }

    static QString boxesText(const std::array<QString, 9> &b)
    {
        QStringList l;
        for (const QString &t : b)
            l << QLatin1Char('"') + t + QLatin1Char('"');
        return l.join(u' ');
    }

    QString differsFromDraws(const QVector<DrawRecord> &got, const QString &where) const
    {
        if (got.size() != m.draws.size())
            return QStringLiteral("%1 holds %2 draws, the model %3").arg(where).arg(got.size()).arg(m.draws.size());
        for (int k = 0; k < got.size(); ++k)
            if (!(got[k] == m.draws[k]))
                return QStringLiteral("%1 draw %2 is %3, the model's %4")
                    .arg(where)
                    .arg(k + 1)
                    .arg(recordText(got[k]), recordText(m.draws[k]));
        return {};
    }

    QString fileEqualsModel() const
    {
        const DrawFile::ParseResult parsed = DrawFile::parse(test::fileBytes(m_db->path));
        return differsFromDraws(parsed.records, QStringLiteral("the file"));
    }

    // The invariants after every step.
    QString check() const
    {
        QVector<DrawRecord> held;
        for (int k = 1; k <= drawModel().count(); ++k)
            held << drawModel().draw(k);
        if (const QString why = differsFromDraws(held, QStringLiteral("the database")); !why.isEmpty())
            return why;
        const int rows = m.count();
        if (list()->model()->rowCount() != rows || lines()->model()->rowCount() != rows)
            return QStringLiteral("the lists have %1 and %2 rows, the model %3 draws")
                .arg(list()->model()->rowCount())
                .arg(lines()->model()->rowCount())
                .arg(rows);
        if (m_w->scanController()->scanning())
            return QStringLiteral("a scan still runs");

        static const char *const modes[] = {"browsing", "adding", "editing"};
        const MainSession &session = m_w->session();
        const auto mode = static_cast<int>(session.entryMode());
        if (mode != static_cast<int>(m.mode))
            return QStringLiteral("the window is %1, the model %2")
                .arg(QLatin1String(modes[mode]), QLatin1String(modes[static_cast<int>(m.mode)]));
        const bool editCaption = test::ui(*m_w).cmdedit->text() == QStringLiteral("Save");
        if (editCaption != (m.mode == Mode::Editing))
            return QStringLiteral("Edit's caption is \"%1\"").arg(test::ui(*m_w).cmdedit->text());

        const int expectedCurrent = m.mode == Mode::Adding ? rows + 1 : m.cur;
        if (session.currentDraw() != expectedCurrent)
            return QStringLiteral("the session stands on draw %1, the model on %2")
                .arg(session.currentDraw())
                .arg(expectedCurrent);

        // The highlighted row: the current draw's, the only one.
        const QModelIndexList selected = list()->selectionModel()->selectedRows();
        QStringList selectedText;
        for (const QModelIndex &i : selected)
            selectedText << QString::number(i.row() + 1);
        const bool wantRow = m.mode != Mode::Adding && rows > 0;
        if (wantRow) {
            if (selected.size() != 1 || selected.front().row() != m.cur - 1)
                return QStringLiteral("rows selected [%1], the current draw is %2")
                    .arg(selectedText.join(u','))
                    .arg(m.cur);
            if (list()->currentIndex().row() != m.cur - 1)
                return QStringLiteral("ListView1's current row is %1, the current draw %2")
                    .arg(list()->currentIndex().row() + 1)
                    .arg(m.cur);
        } else if (!selected.isEmpty()) {
            return QStringLiteral("rows selected [%1] while %2").arg(selectedText.join(u','),
                                                                      rows == 0 ? QStringLiteral("no draw is stored")
                                                                                : QStringLiteral("adding"));
        }

        // The boxes: the current draw, or what is typed.
        std::array<QString, 9> want;
        if (m.mode != Mode::Browse)
            want = m.boxes;
        else if (rows > 0)
            want = Model::shownBoxes(m.draw(m.cur));
        std::array<QString, 9> got;
        for (int i = 0; i < 9; ++i)
            got[static_cast<size_t>(i)] = box(i)->text();
        if (got != want)
            return QStringLiteral("the boxes show %1, the model %2").arg(boxesText(got), boxesText(want));

        // "Draw Number".
        const QString number = test::ui(*m_w).txtRecNum->text();
        if (number != QString::number(expectedCurrent))
            return QStringLiteral("Draw Number says %1, the current draw is %2").arg(number).arg(expectedCurrent);

        // The row editor, on the current draw.
        const bool editorShown = !named(QStringLiteral("Picture6"))->isHidden();
        if (editorShown != m.editorOpen)
            return QStringLiteral("the row editor is %1").arg(editorShown ? QStringLiteral("open") : QStringLiteral("closed"));
        if (m.editorOpen) {
            if (m_w->session().rowEditorDraw() != m.cur)
                return QStringLiteral("the row editor is on draw %1, the current draw is %2")
                    .arg(m_w->session().rowEditorDraw())
                    .arg(m.cur);
            std::array<QString, 9> cells;
            for (int i = 0; i < 9; ++i)
                cells[static_cast<size_t>(i)] = editorBox(i)->text();
            if (cells != m.editor)
                return QStringLiteral("the row editor shows %1, the model %2").arg(boxesText(cells), boxesText(m.editor));
        }

        // The scan's start draw: the box and List7's line.
        if (m.start > 0) {
            if (startBox()->text() != QString::number(m.start))
                return QStringLiteral("the start-draw box says %1, the start draw is %2").arg(startBox()->text()).arg(m.start);
            if (lines()->currentIndex().row() != m.start - 1)
                return QStringLiteral("List7 highlights line %1, the start draw is %2")
                    .arg(lines()->currentIndex().row() + 1)
                    .arg(m.start);
        }
        return {};
    }

    QString report(const QString &why) const
    {
        if (why.isEmpty())
            return {};
        QString out = QStringLiteral("seed %1, step %2: %3\nsteps:\n").arg(m_seed).arg(m_steps.size()).arg(why);
        for (int i = 0; i < m_steps.size(); ++i)
            out += QStringLiteral("  %1. %2\n").arg(i + 1).arg(m_steps[i]);
        return out;
    }

    Dice m_dice;
    quint64 m_seed;
    Model m;
    QStringList m_steps;
    std::unique_ptr<test::DrawDatabase> m_db;
    std::unique_ptr<MainWindow> m_own;
    std::unique_ptr<frmMain> m_frame;
    MainWindow *m_w = nullptr;
    QWidget m_other;                         // another program's window
    QPointer<QMdiSubWindow> m_otherChild;    // another child window of the frame
};

} // namespace

class MainWindowSequenceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        startupValues().ShowTips = false;
        startupValues().RegionDateFormat = DateOrder::DayFirst;
    }
    void cleanup() { startupValues() = StartupValues{}; }

    void sequence_data();
    void sequence();
};

void MainWindowSequenceTest::sequence_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("draws");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("framed");
    for (quint64 seed = 1; seed <= 16; ++seed)
        QTest::addRow("%llu", static_cast<unsigned long long>(seed)) << seed << 12 << 300 << false;
    // From an empty database.
    for (quint64 seed : {101u, 102u})
        QTest::addRow("%llu", static_cast<unsigned long long>(seed)) << seed << 0 << 200 << false;
    // In the program's frame: the window switched to is another child window.
    for (quint64 seed : {201u, 202u})
        QTest::addRow("framed-%llu", static_cast<unsigned long long>(seed)) << seed << 12 << 300 << true;
}

void MainWindowSequenceTest::sequence()
{
    QFETCH(quint64, seed);
    QFETCH(int, draws);
    QFETCH(int, steps);
    QFETCH(bool, framed);
    Run run(seed, draws, framed);
    const QString started = run.start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    const QString failure = run.walk(steps);
    if (!failure.isEmpty()) {
        // The whole list of steps, longer than a failure's message may be.
        qInfo().noquote() << failure;
        QFAIL(qPrintable(failure.section(u'\n', 0, 0)));
    }
}

QTEST_MAIN(MainWindowSequenceTest)
#include "MainWindowSequenceTest.moc"
