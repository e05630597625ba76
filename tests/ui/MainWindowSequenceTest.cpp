// Random sequences of user actions on the main window, from fixed seeds, each
// step checked against a small model of the draws that the test keeps: the
// highlighted row, the entry boxes, "Draw Number" and the row editor name the
// same draw, and the file equals the model after every save and at the close.
// Some seeds add another writer, which changes the file between steps under
// the lock (and sometimes holds the lock when the program saves), and scans
// run in many short slices with the user's clicks and the other writer's
// changes between them. After a write that took in the other writer's
// changes, every change of the user's not let go is in the file, in the
// database still to be written, still typed on screen, or was reported as not
// written; nothing the user did not type is written with an older value.
// The rough seeds' other writer also sorts the draws, moves one, changes a
// number in most of them, corrects one heavily, writes the very draw the user
// is typing, and damages the file (random bytes, NUL bytes, a record cut in
// half, junk after the records, a text export) until it puts it back: every
// write meanwhile is refused with the damage named and nothing is written
// over it. The test knows who each draw is by an id of its own (never in the
// file), so every message is judged against what each side did: a draw said
// removed or changed by another program was so, one said no longer in the
// database is not there, a draw both added is there once, and every change of
// the user's not written is named.
// A failing seed prints its steps; `MainWindowSequenceTest sequence:<seed>`
// runs that seed alone and takes the same steps again (NM_SEQ_SHOW=1 prints
// the steps of the seeds that pass too, NM_SEQ_TRACE=1 each step's outcome).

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
#include "shell/WriteLock.h"
#include "ui/drawdb/DatabaseReload.h"
#include "ui/drawdb/DrawEntryPanel.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/frequency/MainScanController.h"
#include "ui/shell/frmMain.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/SliceDriver.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <array>
#include <chrono>
#include <memory>
#include <numeric>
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
    // Another writer, between the user's steps.
    OtherAppend,    // a draw added at the end
    OtherDelete,    // a: -1 the draw before the current one, 0 the current one, 1 the one after
    OtherChange,    // one or two of the current draw's numbers
    OtherReplace,   // the file replaced as the import does (a draw left out, a number changed), then read again
    LockHeld,       // the next step's save finds the lock held by another copy
    SlicedScan,     // Scan in slices of one draw, with clicks and other writers between slices
    // Another writer that changes much at once (the rough seeds).
    OtherSort,      // the draws sorted by date; a: 1 newest first
    OtherMove,      // draw a moved to place b
    OtherRewrite,   // one number changed in most draws
    OtherCorrect,   // the current draw corrected heavily: its date and one or two numbers
    OtherAddTyped,  // the draw being typed, as its Save will write it (a draw being edited: changed to it)
    OtherDamage,    // a: 0 random bytes, 1 NUL bytes, 2 the last record cut in half, 3 junk after the records, 4 a text export
    OtherRestore,   // the file as it was before the damage
};

// The acts' names, in their order above: NM_SEQ_LEAVE_OUT=Switch,RowDrag
// leaves those acts out of every sequence, to look past a known failure.
const char *const kActNames[] = {
    "RowClick", "RowDrag", "RowOutside", "BelowRows", "RowKey", "RowDoubleClick", "LineClick",
    "First", "Back", "Forward", "Last", "Edit", "TypeBox", "TypeDraw", "Save", "Clear", "Add", "Reset", "Delete",
    "EditorType", "EditorSave", "EditorCancel", "Scan", "StartBox", "ListPage", "FilterPage", "RangeScan",
    "WholeScan", "Switch", "CloseStay", "OtherAppend", "OtherDelete", "OtherChange", "OtherReplace", "LockHeld",
    "SlicedScan", "OtherSort", "OtherMove", "OtherRewrite", "OtherCorrect", "OtherAddTyped", "OtherDamage",
    "OtherRestore",
};
static_assert(std::size(kActNames) == static_cast<size_t>(Act::OtherRestore) + 1);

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

// The number a number box's text means, as the draw file reads a number
// field: 0 (no number) for no text, the value of digits from 0 to 99 with
// blanks or tabs around, -1 for anything else.
int boxNumber(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && (text[from] == u' ' || text[from] == u'\t'))
        ++from;
    while (to > from && (text[to - 1] == u' ' || text[to - 1] == u'\t'))
        --to;
    int value = 0;
    for (qsizetype i = from; i < to; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return -1;
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > 99)
            return -1;
    }
    return value;
}

// Typing is a value the user changed: "03" over a "3" shown is no typing.
// Entry box i is EntryFields' box i (0..5 the numbers, 6 the bonus, 7 the
// day, 8 the date); the row editor's cells are the numbers, the bonus, the
// date and the day.
bool typedIn(int field, const QString &now, const QString &shown)
{
    if (now == shown)
        return false;
    if (field > 6)
        return true;
    const int value = boxNumber(now);
    return value < 0 || value != boxNumber(shown);
}
bool typedIn(const std::array<QString, 9> &now, const std::array<QString, 9> &shown, bool editor = false)
{
    for (int i = 0; i < 9; ++i)
        if (typedIn(editor && i >= 7 ? 15 - i : i, now[static_cast<size_t>(i)], shown[static_cast<size_t>(i)]))
            return true;
    return false;
}
const char *const kWeekdays[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
// What the program says of a file that is no run of draws.
const QString kDamageSaid = QStringLiteral("is not as a copy of Numerast leaves it");
// What the program says of a file that keeps too few of the draws it read.
const QString kReplacedSaid = QStringLiteral("another program emptied it, cut it short or put another database in its "
                                             "place");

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
    case Act::OtherAppend: return QStringLiteral("another writer adds the draw %1").arg(s.text);
    case Act::OtherDelete:
        return QStringLiteral("another writer removes the draw %1 the current one")
            .arg(s.a < 0 ? QStringLiteral("before") : s.a > 0 ? QStringLiteral("after") : QStringLiteral("that is"));
    case Act::OtherChange: return QStringLiteral("another writer changes the current draw's numbers");
    case Act::OtherReplace: return QStringLiteral("another writer replaces the file as the import does, the program reads it");
    case Act::LockHeld: return QStringLiteral("another copy holds the lock through the next step");
    case Act::SlicedScan: return QStringLiteral("Scan in slices of one draw");
    case Act::OtherSort:
        return QStringLiteral("another writer sorts the draws by date%1").arg(s.a ? QStringLiteral(", newest first") : QString());
    case Act::OtherMove: return QStringLiteral("another writer moves draw %1 of the file to place %2").arg(s.a + 1).arg(s.b + 1);
    case Act::OtherRewrite: return QStringLiteral("another writer changes a number in most draws");
    case Act::OtherCorrect: return QStringLiteral("another writer corrects the current draw's date and numbers");
    case Act::OtherAddTyped: return QStringLiteral("another writer writes the draw being typed, as its Save will");
    case Act::OtherDamage: {
        static const char *const kinds[] = {"random bytes in a record", "NUL bytes over a record", "the last record cut in half",
                                            "junk after the records", "a text export of the draws"};
        return QStringLiteral("another program damages the file: %1").arg(QLatin1String(kinds[s.a]));
    }
    case Act::OtherRestore: return QStringLiteral("another program puts back the file as it was before the damage");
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
    // Who each draw is, in step with draws: an id of the test's own, never
    // in the file, kept through every change of the draw by either side.
    QVector<int> ids;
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
    bool editorTyping() const { return editorOpen && typedIn(editor, editorShown, true); }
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
        if (mode == Mode::Adding && typedIn(boxes, boxesShown))
            what = QStringLiteral("The new draw being typed");
        else if (mode == Mode::Editing && typedIn(boxes, boxesShown))
            what = QStringLiteral("The change to draw %1 (%2) typed in the boxes").arg(cur).arg(draw(cur).DrawDate);
        else if (editorTyping())
            what = QStringLiteral("The change to draw %1 (%2) in the Draw Editor").arg(cur).arg(draw(cur).DrawDate);
        return what.isEmpty() ? what : what + QStringLiteral(" ") + kTypingAtCloseQuestion;
    }
};

// One seed's run: the window, the model, the steps taken so far.
class Run {
public:
    // On its own, or (framed) in the program's frame, where the other window
    // is another child window.
    // With `writer`, another writer changes the file between steps, and the
    // starting file has draws that share a date; with `sliced`, scans also
    // run one draw a slice; with `rough`, the other writer also sorts, moves,
    // rewrites and corrects draws, writes the draw being typed, and damages
    // the file (then puts it back), and every draw's Reserved is 0 as in a
    // file the program wrote.
    Run(quint64 seed, int draws, bool framed, bool writer = false, bool sliced = false, bool rough = false)
        : m_dice(seed), m_seed(seed), m_writer(writer || rough), m_sliced(sliced), m_rough(rough)
    {
        QVector<DrawRecord> records = test::syntheticDraws(draws);
        if (m_writer) {
            // Every stored draw marked with a value of its own, which every
            // rewrite keeps (not in the rough seeds); runs of draws on one date.
            for (int k = 0; k < records.size(); ++k) {
                records[k].Reserved = rough ? 0 : static_cast<qint16>(100 + k);
                if (k % 4 != 0) {
                    records[k].DrawDate = records[k - 1].DrawDate;
                    records[k].DrawDay = records[k - 1].DrawDay;
                }
            }
            m_previousWait = setWriteLockWait(std::chrono::milliseconds(50));
        } else if (draws > 2) {
            records[1].Reserved = 7; // a value of another writer's that every rewrite keeps
        }
        m.draws = records;
        for (int k = 0; k < records.size(); ++k)
            m.ids << m_nextId++;
        m_disk = records;
        m_diskIds = m.ids;
        m_base = records;
        m_baseIds = m.ids;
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
        m_resets.reset();
        m_held.reset();
        if (m_previousWait)
            setWriteLockWait(*m_previousWait);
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
        if (m_sliced)
            m_w->scanController()->setDrawsPerSlice(1);
        m_resets = std::make_unique<QSignalSpy>(&drawModel(), &DrawModel::modelReset);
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
            const QString why = take(s);
            if (qEnvironmentVariableIsSet("NM_SEQ_TRACE")) {
                QStringList said;
                for (const Prompts::Shown &shown : Prompts::shown())
                    said << shown.text;
                qInfo().noquote() << i + 1 << m_steps.last() << "| mode" << static_cast<int>(m.mode) << "draw" << m.cur
                                  << "of" << m.count() << boxesText(m.boxes) << "| said:" << said.join(QStringLiteral(" | "));
            }
            if (!why.isEmpty())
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
    // The number a box shows, retyped in its other form ("3" over "03", "03"
    // over "3", "0" over "00"): the same value, no typing. Empty when the box
    // shows no such number.
    static QString sameNumberRetyped(const QString &shown)
    {
        if (shown.size() == 2 && shown[0] == u'0' && shown[1].isDigit())
            return shown.mid(1);
        if (shown.size() == 1 && shown[0].isDigit())
            return u'0' + shown;
        return {};
    }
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
        add(m.typingQuestion().isEmpty() || typingMayGo() ? 0 : 2, Act::CloseStay);
        if (m_writer) {
            // A damaged file stops the other writer until it is put back; a
            // heavy correction, until the program read it.
            if (m_corrected && settled())
                m_corrected = false;
            const bool other = !m_damaged && !m_corrected;
            add(other ? 3 : 0, Act::OtherAppend);
            add(other && !m_disk.isEmpty() ? 3 : 0, Act::OtherDelete);
            add(other && !m_disk.isEmpty() ? 3 : 0, Act::OtherChange);
            add(other && m_disk.size() > 1 ? 1 : 0, Act::OtherReplace);
            add(typing && !m_lockNext ? 3 : 0, Act::LockHeld);
            if (m_rough) {
                add(other && m_disk.size() > 1 ? 1 : 0, Act::OtherSort);
                add(other && m_disk.size() > 1 ? 1 : 0, Act::OtherMove);
                add(other && m_disk.size() > 2 ? 1 : 0, Act::OtherRewrite);
                add(other && settled() && m.cur >= 1 && m.cur <= m.count() ? 3 : 0, Act::OtherCorrect);
                add(other && typedNewDraw() && !m_disk.contains(*typedNewDraw()) ? 6 : 0, Act::OtherAddTyped);
                add(m_damaged ? 0 : 1, Act::OtherDamage);
                add(m_damaged ? 6 : 0, Act::OtherRestore);
            }
        }
        if (m_sliced)
            add(6, Act::SlicedScan);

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
            if (s.a < 6 || s.a == 6) {
                if (m_dice.below(8) == 0) {
                    // A digit, at times the number shown retyped.
                    const int digit = m_dice.between(1, 9);
                    const QString same = sameNumberRetyped(m.boxes[static_cast<size_t>(s.a)]);
                    s.text = digit <= 3 && !same.isEmpty() ? same : QString::number(digit);
                } else {
                    s.text = randomNumber();
                }
            }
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
            if (s.a < 7) {
                // At times the number shown retyped in its other form.
                s.text = randomNumber();
                const QString same = sameNumberRetyped(m.editor[static_cast<size_t>(s.a)]);
                if (s.text <= QStringLiteral("05") && !same.isEmpty())
                    s.text = same;
            }
            else if (s.a == 7)
                s.text = randomDate();
            else
                s.text = randomDayFor(m.editor[7]);
            break;
        case Act::StartBox: s.text = QString::number(m_dice.between(1, rows + 2)); break;
        case Act::OtherAppend:
            m_otherDraw = otherDraw();
            s.text = recordText(m_otherDraw);
            break;
        case Act::OtherDelete: s.a = m_dice.between(-1, 1); break;
        case Act::OtherSort: s.a = m_dice.below(2); break;
        case Act::OtherMove: {
            const int n = static_cast<int>(m_disk.size());
            s.a = m_dice.below(n);
            s.b = (s.a + m_dice.between(1, n - 1)) % n;
            break;
        }
        case Act::OtherDamage:
            s.a = m_dice.below(5);
            if (m_disk.isEmpty() && s.a < 3)
                s.a = 3;
            break;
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
        // The step before asked for the lock to be held by another copy through this one.
        if (std::exchange(m_lockNext, false)) {
            m_held = std::make_unique<WriteLock>(m_db->path);
            if (!m_held->isHeld())
                return QStringLiteral("the other copy could not take the lock");
        }
        const std::unique_ptr<WriteLock> &held = m_held;
        const auto letGo = qScopeGuard([this] { m_held.reset(); });
        const bool locked = held != nullptr;
        const bool damaged = m_damaged;
        const bool otherWrote = m_disk != m_base; // the file is not what the program read or wrote last
        const Model before = m;
        m_resets->clear();
        m_lastReport = drawModel().conflictReport();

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
                m.ids.removeAt(k - 1);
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
            // The changes held in the database are written before the question.
            // The file is checked (and read again when another writer changed it) as well.
            saved = !(m.draws == m_base) || otherWrote;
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
        case Act::OtherAppend:
            m_disk << m_otherDraw;
            m_diskIds << m_nextId++;
            if (const QString why = otherWrites(); !why.isEmpty())
                return why;
            break;
        case Act::OtherDelete: {
            const int at = std::clamp(diskIndexOfCurrent() + s.a, 0, static_cast<int>(m_disk.size()) - 1);
            m_disk.removeAt(at);
            m_diskIds.removeAt(at);
            if (const QString why = otherWrites(); !why.isEmpty())
                return why;
            break;
        }
        case Act::OtherChange:
            changeNumbers(diskIndexOfCurrent(), m_dice.between(1, 2));
            if (const QString why = otherWrites(); !why.isEmpty())
                return why;
            break;
        case Act::OtherSort:
        case Act::OtherMove:
        case Act::OtherRewrite:
        case Act::OtherCorrect:
        case Act::OtherAddTyped:
            roughWrite(s);
            if (const QString why = otherWrites(); !why.isEmpty())
                return why;
            break;
        case Act::OtherDamage:
            if (const QString why = otherDamages(s.a); !why.isEmpty())
                return why;
            break;
        case Act::OtherRestore:
            m_damaged = false;
            if (const QString why = otherWritesBytes(m_goodBytes); !why.isEmpty())
                return why;
            break;
        case Act::OtherReplace:
            return otherReplaces(before);
        case Act::LockHeld:
            m_lockNext = true;
            break;
        case Act::SlicedScan:
            return slicedScan();
        }
        QCoreApplication::sendPostedEvents();

        if (!saved)
            for (const Prompts::Shown &shown : Prompts::shown())
                if (!m_lastReport.isEmpty() && shown.text.contains(m_lastReport))
                    return QStringLiteral("nothing was written, yet the conflict reported before is reported again: %1")
                        .arg(m_lastReport);
        // Only a damaged file is said to be one.
        for (const Prompts::Shown &shown : Prompts::shown())
            if (shown.text.contains(kDamageSaid) && !damaged)
                return QStringLiteral("the program says the file is damaged, which it is not: %1").arg(shown.text);
        // A file that keeps too few of the draws read is refused as no
        // edit of another copy, as a damaged one is.
        const bool replaced = !locked && !damaged && otherWrote && replacedByTruth();
        if (saved && (locked || damaged || replaced))
            return refusedWrite(before, s.act != Act::CloseStay, !locked && damaged);
        if (saved && otherWrote)
            return mergedWrite(before, QStringLiteral("the file"));
        if (const QString why = checkMessages(); !why.isEmpty())
            return why;
        if (const QString why = check(); !why.isEmpty())
            return why;
        if (saved) {
            m_disk = m.draws;
            m_diskIds = m.ids;
            m_base = m.draws;
            m_baseIds = m.ids;
            return fileEqualsModel();
        }
        return diskUnchanged();
    }

    // -- Another writer ----------------------------------------------------

    // A draw as another copy would add it: sometimes on a date the file holds already.
    DrawRecord otherDraw()
    {
        DrawRecord r;
        // Another draw than any the program read: one that shared its bonus
        // and most numbers with one of them, on its date or in its place,
        // would be that draw changed.
        do {
            QVector<int> picked;
            while (picked.size() < 7) {
                const int v = m_dice.between(1, 49);
                if (!picked.contains(v))
                    picked << v;
            }
            std::sort(picked.begin(), picked.begin() + 6);
            for (int i = 0; i < 6; ++i)
                r.ball(i) = padTwo(QString::number(picked[i]));
            r.BB = padTwo(QString::number(picked[6]));
            if (!m_disk.isEmpty() && m_dice.below(2) == 0) {
                const DrawRecord &same = m_disk[m_dice.below(static_cast<int>(m_disk.size()))];
                r.DrawDate = same.DrawDate;
                r.DrawDay = same.DrawDay;
            } else {
                r.DrawDate = randomDate();
                r.DrawDay = storedDay(weekdayOf(*dateOf(r.DrawDate)));
            }
        } while (alikeAny(r, m_base) || alikeAny(r, m_disk));
        r.Reserved = m_rough ? 0 : m_nextTag++;
        return r;
    }

    // What r shares with d: its bonus, and each number.
    static int sharedWith(const DrawRecord &r, const DrawRecord &d)
    {
        int shared = d.BB == r.BB ? 1 : 0;
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                if (r.ball(i) == d.ball(j)) {
                    ++shared;
                    break;
                }
        return shared;
    }
    // Whether r shares its bonus and numbers, three in all or more, with one of the draws.
    static bool alikeAny(const DrawRecord &r, const QVector<DrawRecord> &draws)
    {
        return std::any_of(draws.begin(), draws.end(), [&r](const DrawRecord &d) { return sharedWith(r, d) >= 3; });
    }
    // Whether draw id, changed from was to now, became that much like
    // another draw the program read.
    bool becameAlike(const DrawRecord &was, const DrawRecord &now, int id) const
    {
        for (int k = 0; k < m_base.size(); ++k)
            if (m_baseIds[k] != id && sharedWith(now, m_base[k]) >= 3 && sharedWith(was, m_base[k]) < 3)
                return true;
        return false;
    }

    // Changes n of the main numbers of the file's draw d to numbers it does
    // not hold, its date, weekday and bonus kept; never more than two of the
    // numbers it had when the program read it, so that it is still that draw.
    void changeNumbers(int d, int n)
    {
        DrawRecord &r = m_disk[d];
        const int b = static_cast<int>(m_baseIds.indexOf(m_diskIds[d]));
        for (int done = 0; done < n; ++done) {
            QVector<int> open;
            for (int i = 0; i < 6; ++i)
                if (b >= 0 && r.ball(i) != m_base[b].ball(i))
                    open << i;
            if (b < 0 || open.size() < 2)
                open = {0, 1, 2, 3, 4, 5};
            int i = m_dice.below(6);
            if (!open.contains(i))
                i = open[i % open.size()];
            // Never so like another draw the program read that it would be that draw.
            const DrawRecord was = r;
            for (int tries = 0; tries < 50; ++tries) {
                QString v;
                do
                    v = randomNumber();
                while (was.ball(0) == v || was.ball(1) == v || was.ball(2) == v || was.ball(3) == v
                       || was.ball(4) == v || was.ball(5) == v || was.BB == v);
                r.ball(i) = v;
                if (!becameAlike(was, r, m_diskIds[d]))
                    break;
            }
        }
    }

    // The draw of the file that the window's current draw is, or the one at its place.
    int diskIndexOfCurrent() const
    {
        if (m.cur >= 1 && m.cur <= m.count())
            if (const qsizetype i = m_diskIds.indexOf(m.ids[m.cur - 1]); i >= 0)
                return static_cast<int>(i);
        return std::clamp(m.cur - 1, 0, static_cast<int>(m_disk.size()) - 1);
    }

    // Typing for a draw the other writer changed since the program read it:
    // a reading may find it typed no longer (the values typed are the new
    // ones), and a close would then ask nothing.
    bool typingMayGo() const
    {
        if (!(m.mode == Mode::Editing || (m.mode == Mode::Browse && m.editorTyping())))
            return false;
        const qsizetype b = m_baseIds.indexOf(m.ids[m.cur - 1]);
        const qsizetype d = m_diskIds.indexOf(m.ids[m.cur - 1]);
        return b < 0 || d < 0 || !(m_base[b] == m_disk[d]);
    }

    // The draw being edited is in the file as the program read it.
    bool editedAsRead() const
    {
        const qsizetype b = m_baseIds.indexOf(m.ids[m.cur - 1]);
        const qsizetype d = m_diskIds.indexOf(m.ids[m.cur - 1]);
        return b >= 0 && d >= 0 && m_base[b] == m_disk[d];
    }

    // The program has read every change of the other writer's.
    bool settled() const { return m_disk == m_base && m_diskIds == m_baseIds; }

    // The draw being added as its Save will write it; none while its Save
    // would refuse it.
    std::optional<DrawRecord> typedNewDraw() const
    {
        if (m.mode != Mode::Adding || !addable())
            return std::nullopt;
        std::array<QString, 9> b = m.boxes;
        for (size_t i = 0; i < 7; ++i)
            b[i] = padTwo(b[i]);
        std::array<QString, 6> balls;
        std::copy(b.begin(), b.begin() + 6, balls.begin());
        std::sort(balls.begin(), balls.end());
        DrawRecord r;
        for (int i = 0; i < 6; ++i)
            r.ball(i) = balls[static_cast<size_t>(i)];
        r.BB = b[6].isEmpty() ? QStringLiteral("00") : b[6];
        r.DrawDay = storedDay(b[7]);
        r.DrawDate = b[8];
        return r;
    }

    // The other writer's changes of much at once, in m_disk.
    void roughWrite(const Step &s)
    {
        const int n = static_cast<int>(m_disk.size());
        switch (s.act) {
        case Act::OtherSort: {
            // By date, draws of one date in their order; or all of it the other way round.
            QVector<int> order(n);
            std::iota(order.begin(), order.end(), 0);
            const auto when = [this](int i) { return dateOf(m_disk[i].DrawDate).value_or(QDate()); };
            std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return when(x) < when(y); });
            if (s.a)
                std::reverse(order.begin(), order.end());
            QVector<DrawRecord> draws;
            QVector<int> ids;
            for (int i : order) {
                draws << m_disk[i];
                ids << m_diskIds[i];
            }
            m_disk = draws;
            m_diskIds = ids;
            break;
        }
        case Act::OtherMove:
            m_disk.move(s.a, s.b);
            m_diskIds.move(s.a, s.b);
            break;
        case Act::OtherRewrite:
            for (int d = 0; d < n; ++d)
                if (m_dice.below(4) != 0)
                    changeNumbers(d, 1);
            break;
        case Act::OtherCorrect: {
            // Still that draw by its weekday, its bonus and four numbers or
            // more, among neighbours as the program read them.
            DrawRecord &r = m_disk[diskIndexOfCurrent()];
            const std::optional<QDate> d = dateOf(r.DrawDate);
            const int weeks = m_dice.between(1, 20) * (m_dice.below(2) ? 1 : -1);
            r.DrawDate = d ? d->addDays(7 * weeks).toString(QStringLiteral("dd/MM/yy")) : randomDate();
            QVector<int> places{0, 1, 2, 3, 4, 5};
            const int changes = m_dice.between(1, 2);
            for (int done = 0; done < changes; ++done) {
                const int i = places.takeAt(m_dice.below(static_cast<int>(places.size())));
                QString v;
                do
                    v = randomNumber();
                while (r.ball(0) == v || r.ball(1) == v || r.ball(2) == v || r.ball(3) == v || r.ball(4) == v
                       || r.ball(5) == v || r.BB == v);
                r.ball(i) = v;
            }
            m_corrected = true;
            break;
        }
        case Act::OtherAddTyped:
            m_disk << *typedNewDraw();
            m_diskIds << m_nextId++;
            break;
        default: break;
        }
    }

    // The other program writes these bytes over the file, holding the lock.
    QString otherWritesBytes(const QByteArray &bytes)
    {
        std::unique_ptr<WriteLock> lock;
        if (!m_held) {
            lock = std::make_unique<WriteLock>(m_db->path);
            if (!lock->isHeld())
                return QStringLiteral("the other program could not take the lock");
        }
        QFile f(m_db->path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return QStringLiteral("the other program could not write the file");
        return {};
    }

    // The file damaged as another program or a fault may leave it: no run
    // of draws a copy of the program writes.
    QString otherDamages(int kind)
    {
        m_goodBytes = test::fileBytes(m_db->path);
        QByteArray bad = m_goodBytes;
        const QVector<qint32> positions = DrawFile::index(bad).positions;
        const int k = positions.isEmpty() ? 0 : m_dice.below(static_cast<int>(positions.size()));
        const auto recordEnd = [&](int i) {
            return i + 1 < positions.size() ? positions[i + 1] - 1 : static_cast<qint32>(bad.size());
        };
        switch (kind) {
        case 0: {
            // One text of a record (never its lengths) overwritten with
            // random bytes, a control character among them.
            const DrawFile::RecordFields f = DrawFile::recordFields(bad, positions[k] - 1);
            QByteArrayView text = f.texts[static_cast<size_t>(m_dice.below(9))];
            if (text.isEmpty())
                text = f.texts[8];
            const qsizetype at = text.data() - bad.constData();
            for (qsizetype i = 0; i < text.size(); ++i)
                bad[at + i] = static_cast<char>(m_dice.below(256));
            bad[at + m_dice.below(static_cast<int>(text.size()))] = static_cast<char>(m_dice.below(32));
            break;
        }
        case 1: {
            const qint32 start = positions[k] - 1;
            bad.replace(start, recordEnd(k) - start, QByteArray(recordEnd(k) - start, '\0'));
            break;
        }
        case 2: {
            const int last = static_cast<int>(positions.size()) - 1;
            bad.truncate(positions[last] - 1 + (recordEnd(last) - positions[last] + 1) / 2);
            break;
        }
        case 3: {
            const int junk = m_dice.between(1, 30);
            for (int i = 0; i < junk; ++i)
                bad.append(static_cast<char>(m_dice.between(0x20, 0x7e)));
            break;
        }
        default: {
            bad = "Date,Day,B1,B2,B3,B4,B5,B6,Bonus\r\n";
            for (const DrawRecord &r : m_disk) {
                QStringList f{r.DrawDate, r.DrawDay};
                for (int i = 0; i < 6; ++i)
                    f << r.ball(i);
                f << r.BB;
                bad += f.join(u',').toLatin1() + "\r\n";
            }
            break;
        }
        }
        m_damaged = true;
        m_damagedBytes = bad;
        return otherWritesBytes(bad);
    }

    // The other copy writes m_disk, holding the lock (its own, or the one it holds already).
    QString otherWrites()
    {
        std::unique_ptr<WriteLock> lock;
        if (!m_held) {
            lock = std::make_unique<WriteLock>(m_db->path);
            if (!lock->isHeld())
                return QStringLiteral("the other writer could not take the lock");
        }
        if (!test::writeDrawFile(m_db->path, m_disk))
            return QStringLiteral("the other writer could not write the file");
        return {};
    }

    // The file replaced whole as the import does, then read again by the program.
    QString otherReplaces(const Model &before)
    {
        const int gone = m_dice.below(static_cast<int>(m_disk.size()));
        m_disk.removeAt(gone);
        m_diskIds.removeAt(gone);
        changeNumbers(m_dice.below(static_cast<int>(m_disk.size())), 1);
        if (const QString why = otherWrites(); !why.isEmpty())
            return why;
        return readAgain(before);
    }

    // The program reads the file again, as after the import, keeping the
    // changes held here.
    QString readAgain(const Model &before)
    {
        const bool holds = drawModel().isChanged();
        const QString error = drawModel().reload();
        if (holds && replacedByTruth()) {
            // Not read over the changes held: they stay, and the file stays
            // as the other writer left it.
            if (!error.contains(kReplacedSaid))
                return QStringLiteral("a file keeping too few of the draws read was read over changes held: %1")
                    .arg(error);
            if (const QString why = fileIs(m_disk); !why.isEmpty())
                return why;
            return check();
        }
        if (!error.isEmpty())
            return QStringLiteral("the reading failed: %1").arg(error);
        showWriteConflicts(m_w, drawModel());
        QCoreApplication::sendPostedEvents();
        if (const QString why = fileIs(m_disk); !why.isEmpty())
            return why;
        QVector<DrawRecord> held;
        for (int k = 1; k <= drawModel().count(); ++k)
            held << drawModel().draw(k);
        QVector<int> heldIds;
        if (const QString why = merged(Side{m_base, m_baseIds}, Side{before.draws, before.ids}, Side{m_disk, m_diskIds},
                                       held, &heldIds, QStringLiteral("the database"));
            !why.isEmpty())
            return why;
        if (const QString why = untrueNotices(before, heldIds, true); !why.isEmpty())
            return why;
        m_base = m_disk;
        m_baseIds = m_diskIds;
        return followed(before, true, heldIds);
    }

    // The test's own rule of a file emptied or replaced: the file keeps none
    // of the draws the program read (one or more), or more than half of them
    // and at least 10 are gone, or more than 1,000.
    bool replacedByTruth() const
    {
        const QSet<int> read(m_baseIds.begin(), m_baseIds.end());
        QSet<int> kept;
        for (const int id : m_diskIds)
            if (read.contains(id))
                kept.insert(id);
        const qsizetype removed = read.size() - kept.size();
        return (!read.isEmpty() && kept.isEmpty()) || (2 * removed > read.size() && removed >= 10) || removed > 1000;
    }

    // A write refused, the lock held elsewhere: nothing changed, the typing
    // stays. The close says nothing of it: what it could not write stays in
    // the list, and it asks its question all the same.
    // A damaged file the same: a write is refused with the damage named, and
    // nothing is written over the file.
    QString refusedWrite(const Model &before, bool saysSo, bool damage)
    {
        if (!saysSo) {
            if (const QString why = checkMessages(); !why.isEmpty())
                return why;
            if (const QString why = diskUnchanged(); !why.isEmpty())
                return why;
            return check();
        }
        bool warned = false;
        for (const Prompts::Shown &shown : Prompts::shown())
            warned = warned
                     || (damage ? shown.text.contains(kDamageSaid)
                                : shown.text.contains(QStringLiteral("lock"), Qt::CaseInsensitive)
                                      || shown.text.contains(QStringLiteral("another"), Qt::CaseInsensitive));
        if (!warned) {
            QStringList got;
            for (const Prompts::Shown &shown : Prompts::shown())
                got << shown.text;
            return QStringLiteral("a save %1 said nothing of it: [%2]")
                .arg(damage ? QStringLiteral("over a damaged file") : QStringLiteral("with the lock held elsewhere"),
                     got.join(QStringLiteral(" | ")));
        }
        if (const QString why = diskUnchanged(); !why.isEmpty())
            return why;
        const std::array<QString, 9> padded = m.boxes;
        m = before;
        m.boxes = padded; // the save's check writes the numbers it took back, two digits each
        return check();
    }

    // A write that took in another writer's changes (or a check that read
    // the file again and kept the changes made here to be written later).
    QString mergedWrite(const Model &before, const QString &where)
    {
        const QVector<DrawRecord> file = DrawFile::parse(test::fileBytes(m_db->path)).records;
        QVector<DrawRecord> held;
        for (int k = 1; k <= drawModel().count(); ++k)
            held << drawModel().draw(k);
        if (!(file == held) && !(file == m_disk))
            return QStringLiteral("%1 is neither the other writer's nor the database's").arg(where);
        if (m_resets->isEmpty() && file == m_disk) {
            // Neither written nor read: the step was as it is with no other
            // writer, and says nothing of conflicts met before.
            for (const Prompts::Shown &shown : Prompts::shown())
                if (!m_lastReport.isEmpty() && shown.text.contains(m_lastReport))
                    return QStringLiteral("nothing was written, yet the conflict reported before is reported again: %1")
                        .arg(m_lastReport);
            if (const QString why = checkMessages(); !why.isEmpty())
                return why;
            return check();
        }
        QVector<int> heldIds;
        if (const QString why = merged(Side{m_base, m_baseIds}, Side{m.draws, m.ids}, Side{m_disk, m_diskIds}, held,
                                       &heldIds, QStringLiteral("the database"));
            !why.isEmpty())
            return why;
        if (const QString why = untrueNotices(before, heldIds, false); !why.isEmpty())
            return why;
        if (file == held)
            m_diskIds = heldIds;
        m_disk = file;
        m_base = file;
        m_baseIds = m_diskIds;
        return followed(before, false, heldIds);
    }

    // A run of draws and who each is.
    struct Side {
        const QVector<DrawRecord> &draws;
        const QVector<int> &ids;
    };
    using Keyed = QHash<int, DrawRecord>;
    static Keyed keyed(const Side &side)
    {
        Keyed out;
        for (int i = 0; i < side.draws.size(); ++i)
            out.insert(side.ids[i], side.draws[i]);
        return out;
    }
    static QList<int> sortedKeys(const Keyed &k)
    {
        QList<int> out = k.keys();
        std::sort(out.begin(), out.end());
        return out;
    }

    // Who each draw of `got` is, by its record: the other writer's draw or
    // the user's (-1: neither wrote it). A draw both added alike is the
    // other writer's: `alike` takes the user's id to it.
    static QVector<int> identify(const QVector<DrawRecord> &got, const Keyed &b, const Keyed &o, const Keyed &t,
                                 QHash<int, int> *alike)
    {
        QHash<QString, QVector<int>> byRecord;
        for (int id : sortedKeys(t))
            byRecord[recordText(t[id])] << id;
        for (int id : sortedKeys(o))
            if (QVector<int> &ids = byRecord[recordText(o[id])]; !ids.contains(id))
                ids << id;
        QSet<int> used;
        QVector<int> out;
        for (const DrawRecord &r : got) {
            // Of copies alike, one the user removed is the one gone.
            int who = -1;
            for (int pass = 0; pass < 2 && who < 0; ++pass)
                for (int id : byRecord.value(recordText(r)))
                    if (!used.contains(id) && (pass == 1 || o.contains(id) || !b.contains(id))) {
                        who = id;
                        break;
                    }
            out << who;
            used.insert(who);
        }
        for (int id : sortedKeys(o)) {
            if (b.contains(id) || used.contains(id))
                continue;
            for (int other : byRecord.value(recordText(o[id])))
                if (other != id && used.contains(other) && !b.contains(other) && t.contains(other)) {
                    alike->insert(id, other);
                    break;
                }
        }
        return out;
    }

    // The ids of the draws of the run stored alike with draw id (itself among them).
    static QVector<int> copiesOf(const Side &run, int id)
    {
        const qsizetype at = run.ids.indexOf(id);
        if (at < 0)
            return {id};
        QVector<int> out;
        for (int i = 0; i < run.draws.size(); ++i)
            if (run.draws[i] == run.draws[at])
                out << run.ids[i];
        return out;
    }

    // `got` is `ours` (the user's changes since `base`) applied to `theirs`
    // (the other writer's): every change of either side is there, each draw
    // no one changed is there as it was, a change of the user's that is not
    // there was reported as a conflict, and every conflict named is true to
    // what each side did. Who each draw of got is goes to gotIds.
    QString merged(const Side &base, const Side &ours, const Side &theirs, const QVector<DrawRecord> &got,
                   QVector<int> *gotIds, const QString &where) const
    {
        const Keyed b = keyed(base), o = keyed(ours), t = keyed(theirs);
        QHash<int, int> alike;
        const QVector<int> ids = identify(got, b, o, t, &alike);
        if (gotIds)
            *gotIds = ids;
        QHash<int, QVector<DrawRecord>> g;
        for (int p = 0; p < got.size(); ++p)
            g[ids[p]] << got[p];
        const QVector<MergeConflict> &conflicts = drawModel().conflicts();
        if (!conflicts.isEmpty()) {
            bool told = false;
            for (const Prompts::Shown &shown : Prompts::shown())
                told = told || shown.text.contains(drawModel().conflictReport());
            if (!told)
                return QStringLiteral("conflicts [%1] were not reported").arg(drawModel().conflictReport());
        }
        const auto conflictOurs = [&conflicts](const DrawRecord &r) {
            for (const MergeConflict &c : conflicts)
                if (c.here == MergeConflict::Here::Changed && c.ours == r)
                    return true;
            return false;
        };
        const auto conflictRemoved = [&conflicts](const DrawRecord &stored) {
            for (const MergeConflict &c : conflicts)
                if (c.here == MergeConflict::Here::Removed && c.stored == stored)
                    return true;
            return false;
        };
        const auto conflictAddedAlike = [&conflicts](const DrawRecord &r) {
            for (const MergeConflict &c : conflicts)
                if (c.there == MergeConflict::There::AddedAlike && c.stored == r)
                    return true;
            return false;
        };
        const auto holds = [&g](int id, const DrawRecord &r) { return g.value(id).contains(r); };
        const auto heldCount = [&got](const DrawRecord &r) { return static_cast<int>(got.count(r)); };

        // Each conflict named is what the two sides did.
        for (const MergeConflict &c : conflicts) {
            const QString said = describeConflict(c);
            if (c.there == MergeConflict::There::AddedAlike) {
                bool here = false;
                bool there = false;
                for (auto it = o.cbegin(); it != o.cend(); ++it)
                    here = here || (!b.contains(it.key()) && it.value() == c.stored);
                for (auto it = t.cbegin(); it != t.cend(); ++it)
                    there = there || (!b.contains(it.key()) && it.value() == c.stored);
                if (!here || !there || heldCount(c.stored) != 1)
                    return QStringLiteral("untrue: \"%1\" (added here: %2, by the other writer: %3, held %4 times)")
                        .arg(said)
                        .arg(here)
                        .arg(there)
                        .arg(heldCount(c.stored));
                continue;
            }
            if (c.baseIndex < 0 || c.baseIndex >= base.draws.size() || !(base.draws[c.baseIndex] == c.stored))
                return QStringLiteral("untrue: \"%1\" names no draw the program read").arg(said);
            // Of draws stored alike, which is which no one can tell: what is
            // said must hold for one of them.
            const QVector<int> alikeIds = copiesOf(base, base.ids[c.baseIndex]);
            const auto ofOne = [&alikeIds](auto holdsFor) {
                return std::any_of(alikeIds.begin(), alikeIds.end(), holdsFor);
            };
            const auto fits = [&](int k) {
                return c.there == MergeConflict::There::Changed   ? t.contains(k) && t[k] == c.theirs
                       : c.there == MergeConflict::There::Removed ? !t.contains(k)
                                                                  : true;
            };
            const auto found = std::find_if(alikeIds.begin(), alikeIds.end(), fits);
            const int id = found != alikeIds.end() ? *found : alikeIds.front();
            if (c.here == MergeConflict::Here::Changed) {
                if (!ofOne([&](int k) { return o.contains(k) && o[k] == c.ours && !(o[k] == b[k]); }))
                    return QStringLiteral("untrue: \"%1\": the user did not change it so").arg(said);
                if (ofOne([&](int k) { return holds(k, c.ours); }))
                    return QStringLiteral("untrue: \"%1\": the change is in %2").arg(said, where);
            } else if (c.here == MergeConflict::Here::Removed && ofOne([&](int k) { return o.contains(k); })
                       && !ofOne([&](int k) { return !o.contains(k); })) {
                return QStringLiteral("untrue: \"%1\": the user did not delete it").arg(said);
            }
            switch (c.there) {
            case MergeConflict::There::Changed:
                if (!t.contains(id) || !(t[id] == c.theirs) || t[id] == b[id])
                    return QStringLiteral("untrue: \"%1\": the other writer %2")
                        .arg(said, !t.contains(id) ? QStringLiteral("removed it")
                                   : t[id] == b[id] ? QStringLiteral("left it as it was")
                                                    : QStringLiteral("changed it to %1").arg(recordText(t[id])));
                break;
            case MergeConflict::There::Removed:
                if (t.contains(id))
                    return QStringLiteral("untrue: \"%1\": the other writer %2")
                        .arg(said, t[id] == b[id] ? QStringLiteral("left it as it was")
                                                  : QStringLiteral("changed it to %1").arg(recordText(t[id])));
                break;
            case MergeConflict::There::Unknown:
                return QStringLiteral("untrue: \"%1\": the other writer's file holds %2 draws").arg(said).arg(t.size());
            case MergeConflict::There::AddedAlike: break;
            }
        }

        for (int p = 0; p < got.size(); ++p) {
            const int id = ids[p];
            if (id < 0)
                return QStringLiteral("%1 holds %2, which neither the user nor the other writer wrote").arg(where, recordText(got[p]));
            if (g[id].size() > 1)
                return QStringLiteral("%1 holds the draw %2 %3 times").arg(where, recordText(got[p])).arg(g[id].size());
            // A draw the user added is not written beside the same draw the other writer added.
            if (!b.contains(id) && !t.contains(id))
                for (int other : ids)
                    if (other >= 0 && !b.contains(other) && t.contains(other) && t[other] == got[p])
                        return QStringLiteral("%1 holds %2, which both added, %3 times")
                            .arg(where, recordText(got[p]))
                            .arg(heldCount(got[p]));
        }
        for (auto it = t.cbegin(); it != t.cend(); ++it) {
            const int k = it.key();
            const DrawRecord &tr = it.value();
            const bool otherTouched = !b.contains(k) || !(b[k] == tr);
            const bool userTouched = b.contains(k) && (!o.contains(k) || !(o[k] == b[k]));
            if (otherTouched) {
                if (!holds(k, tr))
                    return QStringLiteral("%1 lost the other writer's draw %2").arg(where, recordText(tr));
                if (userTouched && !(o.contains(k) && o[k] == tr) && (o.contains(k) ? !conflictOurs(o[k]) : !conflictRemoved(b[k]))
                    && !(o.contains(k) && holds(k, o[k])))
                    return QStringLiteral("the user's change of %1 was not written and not reported").arg(recordText(b[k]));
            } else if (!userTouched) {
                if (!holds(k, tr) || g[k].size() != 1)
                    return QStringLiteral("%1 changed %2, which no one changed").arg(where, recordText(tr));
            } else if (o.contains(k)) {
                if (!holds(k, o[k]) && !conflictOurs(o[k]))
                    return QStringLiteral("%1 lost the user's change %2 of %3").arg(where, recordText(o[k]), recordText(b[k]));
                if (holds(k, b[k]))
                    return QStringLiteral("%1 holds %2 again, which the user changed").arg(where, recordText(b[k]));
            } else if (holds(k, b[k]) && !conflictRemoved(b[k])) {
                return QStringLiteral("%1 still holds %2, which the user removed").arg(where, recordText(b[k]));
            }
        }
        for (auto it = b.cbegin(); it != b.cend(); ++it) {
            const int k = it.key();
            if (t.contains(k))
                continue;
            // The other writer removed it: never written back.
            if (g.contains(k))
                return QStringLiteral("%1 holds %2 again, which the other writer removed").arg(where, recordText(g[k].front()));
            if (o.contains(k) && !(o[k] == it.value()) && !conflictOurs(o[k]))
                return QStringLiteral("the user's change %1 of %2, which the other writer removed, was not reported")
                    .arg(recordText(o[k]), recordText(it.value()));
        }
        for (auto it = o.cbegin(); it != o.cend(); ++it) {
            const int k = it.key();
            if (b.contains(k) || holds(k, it.value()) || conflictOurs(it.value()))
                continue;
            if (alike.contains(k) && conflictAddedAlike(it.value()))
                continue;
            return QStringLiteral("%1 lost the user's new draw %2%3")
                .arg(where, recordText(it.value()),
                     alike.contains(k) ? QStringLiteral(" (the other writer added it too; not reported)") : QString());
        }
        return {};
    }

    // The notices of a reading or a merged write are true: a draw said to be
    // no longer in the database is not there (and one said removed by
    // another program was removed by the other writer), a draw still there
    // is still the one shown, edited or in the row editor; none could not
    // be told apart in these small files.
    QString untrueNotices(const Model &before, const QVector<int> &heldIds, bool reading) const
    {
        const int id = before.cur >= 1 && before.cur <= before.count() ? before.ids[before.cur - 1] : -1;
        // Of draws stored alike, which one is held no one can tell: the
        // notice holds for one of them.
        const QVector<int> alikeIds = copiesOf(Side{m_base, m_baseIds}, id);
        QVector<int> places; // where they stand now, 1-based
        bool oneGone = false;
        bool oneRemovedThere = false;
        for (int k : alikeIds) {
            if (const qsizetype at = heldIds.indexOf(k); at >= 0)
                places << static_cast<int>(at) + 1;
            else
                oneGone = true;
            oneRemovedThere = oneRemovedThere || !m_diskIds.contains(k);
        }
        const int now = oneGone ? 0 : places.value(0);
        const QString which = id < 0 ? QStringLiteral("none") : recordText(before.draw(before.cur));
        for (const Prompts::Shown &shown : Prompts::shown()) {
            const QString &text = shown.text;
            if (text.contains(QStringLiteral("could not be told apart")))
                return QStringLiteral("untrue: \"%1\" in a file of %2 draws").arg(text).arg(m_disk.size());
            if (text.contains(QStringLiteral("that was shown is no longer in the database")) && now > 0)
                return QStringLiteral("untrue: \"%1\": the draw shown, %2, is draw %3").arg(text, which).arg(now);
            if (text.contains(QStringLiteral("that was being edited is no longer in the database")) && (now > 0 || !oneRemovedThere))
                return QStringLiteral("untrue: \"%1\": the other writer did not remove the draw %2").arg(text, which);
            if (text.contains(QStringLiteral("The draw the Draw Editor was open on is no longer in the database")) && now > 0)
                return QStringLiteral("untrue: \"%1\": the row editor's draw %2 is draw %3").arg(text, which).arg(now);
        }
        // The draws held follow their draw while it is there.
        if (id < 0 || now == 0)
            return {};
        const MainSession &session = m_w->session();
        if (before.mode == Mode::Browse && session.entryMode() == MainSession::EntryMode::Browse
            && !places.contains(session.currentDraw()))
            return QStringLiteral("the draw shown, %1, is draw %2, the window on %3").arg(which).arg(now).arg(session.currentDraw());
        if (before.editorOpen && before.mode == Mode::Browse && !places.contains(session.rowEditorDraw()))
            return QStringLiteral("the row editor's draw %1 is draw %2, the editor on %3").arg(which).arg(now).arg(session.rowEditorDraw());
        if (reading && before.mode == Mode::Editing
            && (session.entryMode() != MainSession::EntryMode::Editing || !places.contains(session.currentDraw())))
            return QStringLiteral("the draw being edited, %1, is draw %2, the window on %3 %4")
                .arg(which)
                .arg(now)
                .arg(session.currentDraw())
                .arg(session.entryMode() == MainSession::EntryMode::Editing ? QStringLiteral("editing") : QStringLiteral("not editing"));
        return {};
    }

    // After a reading or a merged write: what was typed stays, the held
    // draws followed their records; then the model takes the window's state.
    QString followed(const Model &before, bool reading, const QVector<int> &heldIds)
    {
        const MainSession &session = m_w->session();
        const auto mode = session.entryMode();
        QVector<DrawRecord> held;
        for (int k = 1; k <= drawModel().count(); ++k)
            held << drawModel().draw(k);
        std::array<QString, 9> shown;
        for (int i = 0; i < 9; ++i)
            shown[static_cast<size_t>(i)] = box(i)->text();
        if (before.mode != Mode::Browse && mode != MainSession::EntryMode::Browse) {
            for (size_t i = 0; i < 9; ++i) {
                const QString &typed = (reading ? before.boxes : m.boxes)[i];
                if (typedIn(static_cast<int>(i), before.boxes[i], before.boxesShown[i]) && shown[i] != typed
                    && shown[i] != padTwo(before.boxes[i]))
                    return QStringLiteral("the %1 box lost its typing \"%2\" (it shows \"%3\")")
                        .arg(QLatin1String(kBoxNames[i]), before.boxes[i], shown[i]);
            }
        }
        if (before.mode != Mode::Browse && mode == MainSession::EntryMode::Browse && reading)
            return QStringLiteral("a reading let the typing go");
        const bool editorShown = !named(QStringLiteral("Picture6"))->isHidden();
        if (before.editorTyping()) {
            // Its draw gone, the typing is in the entry boxes as a new draw.
            if (!editorShown && mode != MainSession::EntryMode::Adding)
                return QStringLiteral("the row editor closed with its typing");
            for (size_t i = 0; i < 7 && !editorShown; ++i)
                if (typedIn(static_cast<int>(i), before.editor[i], before.editorShown[i])
                    && shown[i].toInt() != before.editor[i].toInt())
                    return QStringLiteral("the typing \"%1\" of TxtChange(%2) is not in the %3 box of the new draw")
                        .arg(before.editor[i])
                        .arg(i)
                        .arg(QLatin1String(kBoxNames[i]));
        }
        if (before.editorTyping() && editorShown) {
            for (int i = 0; i < 9; ++i) {
                const size_t u = static_cast<size_t>(i);
                if (typedIn(i >= 7 ? 15 - i : i, before.editor[u], before.editorShown[u])
                    && editorBox(i)->text() != before.editor[u])
                    return QStringLiteral("TxtChange(%1) lost its typing \"%2\"").arg(i).arg(before.editor[u]);
            }
        }
        // The model takes the window's state from here on.
        m.draws = held;
        m.ids = heldIds;
        m.mode = mode == MainSession::EntryMode::Browse ? Mode::Browse
                 : mode == MainSession::EntryMode::Adding ? Mode::Adding
                                                          : Mode::Editing;
        m.cur = session.currentDraw();
        if (m.mode != Mode::Browse) {
            m.boxes = shown;
            if (m.mode == Mode::Editing)
                m.boxesShown = Model::shownBoxes(m.draw(m.cur));
            else if (before.mode != Mode::Adding)
                m.boxesShown = {};
        }
        m.editorOpen = editorShown;
        if (editorShown) {
            for (int i = 0; i < 9; ++i)
                m.editor[static_cast<size_t>(i)] = editorBox(i)->text();
            m.editorShown = session.rowEditorChanged() ? Model::editorCells(m.draw(session.rowEditorDraw())) : m.editor;
        }
        m.start = session.startDraw();
        m.messages.clear();
        // A reading forgets the scan.
        if (!m_resets->isEmpty())
            m.scanned = false;
        return check();
    }

    QString fileIs(const QVector<DrawRecord> &draws) const
    {
        const QVector<DrawRecord> file = DrawFile::parse(test::fileBytes(m_db->path)).records;
        if (file == draws)
            return {};
        return QStringLiteral("the file holds %1 draws, not the %2 written last").arg(file.size()).arg(draws.size());
    }
    // A step that writes nothing leaves the file as the last writer left it.
    QString diskUnchanged() const
    {
        if (m_damaged && test::fileBytes(m_db->path) != m_damagedBytes)
            return QStringLiteral("the damaged file was written over");
        return m_writer && !m_damaged ? fileIs(m_disk) : QString();
    }

    // -- The scan in slices ------------------------------------------------

    QString slicedScan()
    {
        const int rows = m.count();
        if (!m.canMove()) {
            click("CmdScan");
            if (m_w->scanController()->scanning())
                return QStringLiteral("a scan started while a draw is held");
            return check();
        }
        const int from = m.rangeScan ? std::max(1, m.start) : 1;
        if (m.scanned) {
            m.messages << kNewScanText;
            Prompts::setNextAnswer(Prompts::Answer::Yes);
        }
        click("CmdScan");
        if (const QString why = checkMessages(); !why.isEmpty())
            return why;
        bool stopped = false;
        const QSignalSpy slices(m_w->findChild<SliceDriver *>(QStringLiteral("ScanDriver")), &SliceDriver::progress);
        static const char *const greyed[] = {"cmdAdd", "cmdedit", "Command18", "cmdFirst", "cmdPrev", "cmdNext", "cmdLast"};
        for (int turn = 0; m_w->scanController()->scanning(); ++turn) {
            if (turn > 400)
                return QStringLiteral("the scan did not end");
            Prompts::clearShown();
            m.messages.clear();
            QWidget *scanButton = named(QStringLiteral("CmdScan"));
            if (!scanButton->isEnabled() || !scanButton->isVisible())
                return QStringLiteral("Stop is out of reach while the scan runs");
            const int roll = m_dice.below(12);
            if (roll < 3) {
                const char *name = greyed[m_dice.below(7)];
                m_steps << QStringLiteral("  between slices: click %1").arg(QLatin1String(name));
                if (named(QLatin1String(name))->isEnabled())
                    return QStringLiteral("%1 is not greyed while the scan runs").arg(QLatin1String(name));
                click(name);
            } else if (roll == 3 && m.editorOpen) {
                const int i = m_dice.below(7);
                const QString before = editorBox(i)->text();
                m_steps << QStringLiteral("  between slices: type into TxtChange(%1)").arg(i);
                typeInto(editorBox(i), randomNumber());
                if (editorBox(i)->text() != before)
                    return QStringLiteral("TxtChange(%1) took typing while the scan runs").arg(i);
            } else if (roll == 4 && m_writer && !m_damaged && !m_corrected) {
                m_steps << QStringLiteral("  between slices: another writer adds a draw");
                m_disk << otherDraw();
                m_diskIds << m_nextId++;
                if (const QString why = otherWrites(); !why.isEmpty())
                    return why;
            } else if (roll == 5 && m_writer && !m_damaged && !m_corrected && !m_disk.isEmpty()) {
                m_steps << QStringLiteral("  between slices: another writer changes a draw's numbers");
                changeNumbers(m_dice.below(static_cast<int>(m_disk.size())), 1);
                if (const QString why = otherWrites(); !why.isEmpty())
                    return why;
            } else if (roll == 6 && !stopped) {
                // Stop, then Scan carries on from where it stopped.
                m_steps << QStringLiteral("  between slices: Stop, then Scan again");
                stopped = true;
                click("CmdScan");
                if (m_w->scanController()->scanning())
                    return QStringLiteral("Stop did not stop the scan");
                click("CmdScan");
            }
            QCoreApplication::sendPostedEvents();
            if (const QString why = checkMessages(); !why.isEmpty())
                return why;
            const MainSession &session = m_w->session();
            if (session.entryMode() != MainSession::EntryMode::Browse || session.rowEditorChanged())
                return QStringLiteral("the scan let the user hold a draw");
            const int at = session.currentDraw();
            if (rows > 0) {
                std::array<QString, 9> got;
                for (int i = 0; i < 9; ++i)
                    got[static_cast<size_t>(i)] = box(i)->text();
                if (at < 1 || at > rows || got != Model::shownBoxes(m.draw(at)))
                    return QStringLiteral("between slices the boxes show %1, the current draw is %2").arg(boxesText(got)).arg(at);
            }
            if (const QString why = diskUnchanged(); !why.isEmpty())
                return why;
            // One slice.
            const qsizetype done = slices.size();
            if (!QTest::qWaitFor([&] { return slices.size() > done || !m_w->scanController()->scanning(); }, 2000))
                return QStringLiteral("no slice ran");
        }
        m.messages.clear();
        Prompts::clearShown();
        m.scanned = true;
        if (rows > 0 && from <= rows)
            m.moveTo(rows);
        // Each slice showed its draw, the row editor with it: it shows the
        // last one as stored, whatever it showed of it before.
        if (m.editorOpen && rows > 0 && from < rows)
            m.fillEditor();
        if (const QString why = check(); !why.isEmpty())
            return why;
        return diskUnchanged();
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
        // The boxes show the numbers as saved, zero-filled.
        for (int i = 0; i < 6; ++i)
            m.editor[static_cast<size_t>(i)] = r.ball(i);
        m.editor[6] = r.BB;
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
            m.ids << m_nextId++;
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
        // The other copy lets the lock go before the close (a close whose
        // write is refused writes at its Yes, reporting conflicts before the
        // question); a damaged file is put back first (the close would ask
        // whether to let the changes go).
        m_lockNext = false;
        if (m_damaged) {
            const Step restore{Act::OtherRestore, 0, 0, {}};
            m_steps << describe(restore);
            if (const QString why = take(restore); !why.isEmpty())
                return why;
        }
        // A file emptied or replaced is put back as the program read it
        // (the close would ask whether to let the changes go).
        if (m_writer && !m_damaged && replacedByTruth()) {
            m_steps << QStringLiteral("another writer puts back the database the program read");
            m_disk = m_base;
            m_diskIds = m_baseIds;
            if (const QString why = otherWrites(); !why.isEmpty())
                return why;
        }
        // A close first writes what the list holds, and may report a
        // conflict in a box of its own before its question: a close
        // answered Cancel takes that first, as a step.
        if (m_writer && typingMayGo()) {
            // Read first, so that the question is known before the close.
            m_steps << QStringLiteral("the program reads the file again");
            Prompts::clearShown();
            m_resets->clear();
            const Model now = m;
            if (const QString why = readAgain(now); !why.isEmpty())
                return why;
        }
        if (m_writer && !m.typingQuestion().isEmpty() && (!(m_disk == m_base) || !(m.draws == m_base))) {
            const Step stay{Act::CloseStay, 0, 0, {}};
            m_steps << describe(stay);
            if (const QString why = take(stay); !why.isEmpty())
                return why;
        }
        Prompts::clearShown();
        m.messages.clear();
        const QString question = m.typingQuestion();
        bool save = false;
        if (!question.isEmpty()) {
            m.messages << question;
            // Yes only where the save is written: an edit of a draw the other
            // writer changed since the program read it keeps the window open.
            save = m_dice.below(2) == 0 && (m.mode != Mode::Adding || addable())
                   && (m.mode != Mode::Editing || editedAsRead());
            Prompts::setNextAnswer(save ? Prompts::Answer::Yes : Prompts::Answer::No);
        }
        m_steps << QStringLiteral("close the window%1")
                       .arg(question.isEmpty() ? QString() : save ? QStringLiteral(", answer Yes") : QStringLiteral(", answer No"));
        if (save && m.mode == Mode::Browse)
            saveEditor();
        else if (save)
            saveEntry(m.mode == Mode::Adding);
        const bool pending = !(m.draws == m_base);
        const bool otherWrote = !(m_disk == m_base);
        if (!m_w->close()) {
            QStringList got;
            for (const Prompts::Shown &shown : Prompts::shown())
                got << shown.text;
            return QStringLiteral("the window did not close; it said [%1]").arg(got.join(QStringLiteral(" | ")));
        }
        if (m_writer && otherWrote) {
            // Nothing to write leaves the other writer's file; changes are merged into it.
            if (!pending)
                return fileIs(m_disk);
            const QVector<DrawRecord> file = DrawFile::parse(test::fileBytes(m_db->path)).records;
            return merged(Side{m_base, m_baseIds}, Side{m.draws, m.ids}, Side{m_disk, m_diskIds}, file, nullptr,
                          QStringLiteral("the file"));
        }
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
    bool m_writer = false;
    bool m_sliced = false;
    bool m_rough = false;
    std::optional<std::chrono::milliseconds> m_previousWait;
    QVector<DrawRecord> m_disk; // the file as the last writer left it
    QVector<int> m_diskIds;     // who its draws are
    QVector<DrawRecord> m_base; // the file as the program last read or wrote it
    QVector<int> m_baseIds;
    int m_nextId = 1;           // the id of the next draw either side adds
    // Damage: the file holds m_damagedBytes, no run of draws, until the other
    // program puts back m_goodBytes (the file of m_disk).
    bool m_damaged = false;
    QByteArray m_damagedBytes;
    QByteArray m_goodBytes;
    // A draw corrected so much that the program can tell it only among
    // unchanged neighbours: the other writer waits until the program read it.
    bool m_corrected = false;
    qint16 m_nextTag = 1000;    // the other writer's draws' marks
    DrawRecord m_otherDraw;     // the draw the next OtherAppend adds
    bool m_lockNext = false;
    std::unique_ptr<WriteLock> m_held; // the other copy's lock, through one step
    std::unique_ptr<QSignalSpy> m_resets; // the program's readings of the file
    QString m_lastReport;                 // the conflicts reported before the step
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
    QTest::addColumn<bool>("writer");
    QTest::addColumn<bool>("sliced");
    QTest::addColumn<bool>("rough");
    for (quint64 seed = 1; seed <= 16; ++seed)
        QTest::addRow("%llu", static_cast<unsigned long long>(seed)) << seed << 12 << 300 << false << false << false << false;
    // From an empty database.
    for (quint64 seed : {101u, 102u})
        QTest::addRow("%llu", static_cast<unsigned long long>(seed)) << seed << 0 << 200 << false << false << false << false;
    // In the program's frame: the window switched to is another child window.
    for (quint64 seed : {201u, 202u})
        QTest::addRow("framed-%llu", static_cast<unsigned long long>(seed)) << seed << 12 << 300 << true << false << false << false;
    // Another writer changes the file between steps; draws share dates.
    for (quint64 seed : {301u, 302u, 303u, 304u, 305u, 306u, 307u, 308u, 309u, 310u, 311u, 312u, 313u, 314u, 315u, 316u, 317u, 318u, 320u, 322u})
        QTest::addRow("writer-%llu", static_cast<unsigned long long>(seed)) << seed << 12 << 300 << false << true << false << false;
    // Scans in slices of one draw, with clicks and another writer between slices.
    for (quint64 seed = 401; seed <= 404; ++seed)
        QTest::addRow("sliced-%llu", static_cast<unsigned long long>(seed)) << seed << 14 << 200 << false << true << true << false;
    // Another writer that also sorts, moves, rewrites many draws, corrects one
    // heavily, writes the draw being typed and damages the file; Reserved 0.
    for (quint64 seed : {501u, 502u, 503u, 504u, 505u, 506u, 507u, 508u, 569u, 737u})
        QTest::addRow("rough-%llu", static_cast<unsigned long long>(seed)) << seed << 16 << 300 << false << false << false << true;
}

void MainWindowSequenceTest::sequence()
{
    QFETCH(quint64, seed);
    QFETCH(int, draws);
    QFETCH(int, steps);
    QFETCH(bool, framed);
    QFETCH(bool, writer);
    QFETCH(bool, sliced);
    QFETCH(bool, rough);
    Run run(seed, draws, framed, writer, sliced, rough);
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
