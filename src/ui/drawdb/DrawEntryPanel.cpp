#include "ui/drawdb/DrawEntryPanel.h"

#include "ui/frequency/MainScanController.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawListLine.h"
#include "drawdb/DrawModel.h"
#include "frequency/GraphView.h"
#include "shell/DateText.h"
#include "shell/StartupValues.h"
#include "shell/TextValue.h"
#include "ui/drawdb/DatabaseReload.h"
#include "ui/drawdb/DrawRowsModel.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/widgets/BarGraph.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/EntryFieldFilter.h"
#include "ui/widgets/ErrorMail.h"
#include "ui/widgets/Named.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"
#include "ui/widgets/UsageTips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTableView>

namespace nm {
namespace {

constexpr quint32 kEditorButtonBack = kBgrSilver;
constexpr quint32 kEditorButtonDown = kBgrWhite;
constexpr int kTip5 = 5;

// TxtChange elements are in the list's column order: B1..B6, BB, date, day.
constexpr std::array<int, 9> kChangeField{0, 1, 2, 3, 4, 5, EntryFields::kBonus, EntryFields::kDate,
                                          EntryFields::kDay};

ErrorReport failure(const QString &procedure, const QString &description)
{
    return operationFailure(QStringLiteral("MainWindow"), procedure, description);
}

} // namespace

DrawEntryPanel::DrawEntryPanel(MainWindow &window) : QObject(&window), m_w(window)
{
    setObjectName(QStringLiteral("DrawEntryPanel"));
}

void DrawEntryPanel::attach(const WindowWidgets &widgets)
{
    m_ui = widgets;
    buildWidgets();
    installBoxHandling();
    connectModel();

    connect(m_ui.cmdAdd, &ClickLabel::clicked, this, &DrawEntryPanel::cmdAdd_Click);
    connect(m_ui.cmdClear, &ClickLabel::clicked, this, &DrawEntryPanel::cmdClear_Click);
    connect(m_ui.CmdReset, &ClickLabel::clicked, this, &DrawEntryPanel::CmdReset_Click);
    connect(m_ui.cmdSave, &ClickLabel::clicked, this, &DrawEntryPanel::cmdSave_Click);
    connect(m_ui.cmdedit, &ClickLabel::clicked, this, &DrawEntryPanel::cmdedit_Click);
    connect(Command18, &ClickLabel::clicked, this, &DrawEntryPanel::Command18_Click);
    connect(Label18, &ClickLabel::clicked, this, &DrawEntryPanel::Label18_Click);
    connect(CmdCancelSave, &ClickLabel::clicked, this, &DrawEntryPanel::CmdCancelSave_Click);
    connect(m_ui.ListView1, &QAbstractItemView::clicked, this, &DrawEntryPanel::ListView1_Click);
    connect(m_ui.ListView1, &QAbstractItemView::doubleClicked, this, &DrawEntryPanel::ListView1_DblClick);
    m_ui.ListView1->installEventFilter(this);

    // Browse mode until Add or Edit; the window's buttons follow the mode.
}

DrawEntryPanel::Mode DrawEntryPanel::mode() const
{
    return m_w.session().entryMode();
}

void DrawEntryPanel::setMode(Mode mode)
{
    m_w.session().setEntryMode(mode);
}

// ---------------------------------------------------------------------------
// Widgets

void DrawEntryPanel::buildWidgets()
{
    Shape4 = new QFrame(&m_w);
    Shape4->setObjectName(QStringLiteral("Shape4"));
    Shape4->setFrameShape(QFrame::Box);
    Shape4->setLineWidth(2);
    Shape4->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape4->setGeometry(m_ui.tbar3->geometry().adjusted(-4, -4, 4, 4));
    Shape4->lower();
    Shape4->hide();

    Command18 = new ClickLabel(QStringLiteral("Delete"), &m_w);
    Command18->setObjectName(QStringLiteral("Command18"));
    Command18->setToolTip(QStringLiteral("Delete the current record in the database"));
    Command18->setAlignment(Qt::AlignCenter);
    Command18->setBackColour(colourFromBgr(kLabelButtonBack));
    Command18->setGeometry(twipsRect(&m_w, 8500, 5640, 1000, 300));

    Picture6 = new QFrame(&m_w);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->setFrameShape(QFrame::Box);
    Picture6->setAutoFillBackground(true);
    Picture6->setGeometry(twipsRect(&m_w, 150, 630, 7200, 2115));
    Picture6->hide();

    const auto label = [this](const char *name, const QString &text, double left, double top, double width,
                              double height) {
        auto *l = new QLabel(text, Picture6);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(twipsRect(&m_w, left, top, width, height));
        return l;
    };
    QLabel *product = label("lblEditorProduct", QStringLiteral("Numerast"), 120, 60, 1500, 300);
    QFont bold = product->font();
    bold.setBold(true);
    product->setFont(bold);
    label("lblEditorTitle", QStringLiteral("Draw Editor"), 1700, 60, 2500, 300)->setFont(bold);
    Label19 = label("Label19",
                    QStringLiteral("If a record in the draw information is incorrect you can alter it here. "
                                   "Simply change the text in the appropriate field and click Save."),
                    120, 420, 6900, 560);
    Label19->setWordWrap(true);

    const std::array<double, 9> widths{500, 500, 500, 500, 500, 500, 500, 1100, 700};
    double left = 120;
    for (size_t i = 0; i < TxtChange.size(); ++i) {
        auto *e = new QLineEdit(Picture6);
        e->setObjectName(elementName("TxtChange", i));
        e->setGeometry(twipsRect(&m_w, left, 1080, widths[i] - 50, 330));
        left += widths[i];
        TxtChange[i] = e;
    }

    const auto button = [this](const char *name, const QString &text, double left) {
        auto *b = new ClickLabel(text, Picture6);
        b->setObjectName(QLatin1String(name));
        b->setAlignment(Qt::AlignCenter);
        b->setGeometry(twipsRect(&m_w, left, 1580, 1000, 330));
        return b;
    };
    Label18 = button("Label18", QStringLiteral("Save"), 120);
    Label18->setToolTip(QStringLiteral("Save the information to the database"));
    Label18->setBackColour(colourFromBgr(kEditorButtonBack));
    Label18->setPressColours(colourFromBgr(kEditorButtonDown), colourFromBgr(kEditorButtonBack));
    CmdCancelSave = button("CmdCancelSave", QStringLiteral("Cancel"), 1250);
    CmdCancelSave->setBackColour(colourFromBgr(kEditorButtonBack));
}

void DrawEntryPanel::installBoxHandling()
{
    using Keys = EntryFieldFilter::Keys;
    // Own filters first: a later filter runs first, and the focus look comes
    // before the day box fills itself from the date.
    m_ui.balls[0]->installEventFilter(this);
    m_ui.TxtBall07->installEventFilter(this);
    for (int i = 0; i < 6; ++i)
        EntryFieldFilter::install(m_ui.balls[static_cast<size_t>(i)], Keys::BallField);
    EntryFieldFilter::install(m_ui.TxtBallBB, Keys::BallField);
    EntryFieldFilter::install(m_ui.TxtBall07, Keys::AutoTab);
    EntryFieldFilter::install(m_ui.txtDate, Keys::Any);
    m_ui.TxtBall07->setToolTip(QStringLiteral("Draw Day"));
    m_ui.txtDate->setToolTip(QStringLiteral("Draw Date"));

    // The queued Tab moves along the boxes in this order.
    QWidget *previous = m_ui.balls[0];
    for (QWidget *next : {static_cast<QWidget *>(m_ui.balls[1]), static_cast<QWidget *>(m_ui.balls[2]),
                          static_cast<QWidget *>(m_ui.balls[3]), static_cast<QWidget *>(m_ui.balls[4]),
                          static_cast<QWidget *>(m_ui.balls[5]), static_cast<QWidget *>(m_ui.TxtBallBB),
                          static_cast<QWidget *>(m_ui.TxtBall07), static_cast<QWidget *>(m_ui.txtDate)}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }

    connect(m_ui.balls[4], &QLineEdit::textChanged, this, &DrawEntryPanel::applyGreying);
    connect(m_ui.balls[5], &QLineEdit::textChanged, this, &DrawEntryPanel::applyGreying);
    connect(m_ui.TxtBallBB, &QLineEdit::textChanged, this, &DrawEntryPanel::applyGreying);
    connect(m_ui.TxtBall07, &QLineEdit::textChanged, this, &DrawEntryPanel::TxtBall07_Change);
}

void DrawEntryPanel::connectModel()
{
    // The row editor stays on its draw while other draws come and go.
    connect(&m_w.registry().model(), &DrawModel::drawRemoved, this, [this](int k) {
        if (m_rowEditorDraw == k) {
            m_rowEditorDraw = 0;
            Picture6->hide();
        } else if (m_rowEditorDraw > k) {
            --m_rowEditorDraw;
        }
    });
    connect(&m_w.registry().model(), &DrawModel::modelReset, this, [this] {
        m_rowEditorDraw = 0;
        Picture6->hide();
    });
}

bool DrawEntryPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui.balls[0]) {
        if (event->type() == QEvent::MouseButtonRelease) {
            // After the box has handled the release (a middle-button paste lands then).
            QMetaObject::invokeMethod(this, &DrawEntryPanel::TxtBall01_MouseUp, Qt::QueuedConnection);
        } else if (event->type() == QEvent::KeyRelease
                   && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
            TxtBall01_MouseUp();
        }
    } else if (watched == m_ui.TxtBall07) {
        if (event->type() == QEvent::FocusIn)
            TxtBall07_GotFocus();
    } else if (watched == m_ui.ListView1) {
        if (event->type() == QEvent::KeyRelease)
            ListView1_Click();
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// The entry boxes

QLineEdit *DrawEntryPanel::entryBox(int field) const
{
    if (field >= 0 && field < 6)
        return m_ui.balls[static_cast<size_t>(field)];
    switch (field) {
    case EntryFields::kBonus: return m_ui.TxtBallBB;
    case EntryFields::kDay: return m_ui.TxtBall07;
    default: return m_ui.txtDate;
    }
}

std::array<QLineEdit *, 9> DrawEntryPanel::entryBoxes() const
{
    std::array<QLineEdit *, 9> boxes{};
    for (int i = 0; i < EntryFields::kCount; ++i)
        boxes[static_cast<size_t>(i)] = entryBox(i);
    return boxes;
}

EntryFields DrawEntryPanel::entryFields() const
{
    EntryFields f;
    for (int i = 0; i < EntryFields::kCount; ++i)
        f.at(i) = entryBox(i)->text();
    return f;
}

void DrawEntryPanel::showNumberBoxes(const EntryFields &fields)
{
    for (int i = 0; i <= EntryFields::kBonus; ++i)
        entryBox(i)->setText(fields.at(i));
}

void DrawEntryPanel::showCheckMessage(const EntryCheck &check, const std::array<QLineEdit *, 9> &boxes)
{
    Prompts::info(&m_w, check.message, check.title);
    if (check.focus >= 0) {
        QLineEdit *box = boxes[static_cast<size_t>(check.focus)];
        if (box->isEnabled())
            box->setFocus();
    }
}

void DrawEntryPanel::TxtBall07_Change()
{
    const QString text = m_ui.TxtBall07->text();
    const QString completed = CompleteWeekday(text);
    if (completed != text)
        m_ui.TxtBall07->setText(completed);
}

void DrawEntryPanel::TxtBall07_GotFocus()
{
    const DateOrder order = currentDateOrder();
    const QString date = m_ui.txtDate->text();
    m_ui.txtDate->setText(formatDateText(date, order));
    // A date that reads as none leaves the day as typed.
    const QString day = DayName(date, order);
    if (!day.isEmpty())
        m_ui.TxtBall07->setText(day);
}

void DrawEntryPanel::TxtBall01_MouseUp()
{
    if (m_ui.balls[0]->text().size() <= 4)
        return;
    const EntryFields pasted = PasteLine(entryFields(), currentDateOrder());
    for (int i = 0; i < EntryFields::kCount; ++i)
        entryBox(i)->setText(pasted.at(i));
}

void DrawEntryPanel::greyBox(QLineEdit *box, QLabel *caption, int number)
{
    box->setEnabled(number != 0);
    caption->setEnabled(number != 0);
}

void DrawEntryPanel::applyGreying()
{
    // Only while browsing: adding or editing keeps the boxes as Add left them.
    if (mode() != Mode::Browse)
        return;
    const MainSession &session = m_w.session();
    greyBox(m_ui.balls[4], m_ui.Label7[8], session.currentBall(4));
    greyBox(m_ui.balls[5], m_ui.Label7[7], session.currentBall(5));
    greyBox(m_ui.TxtBallBB, m_ui.Label7[5], leadingInt(m_ui.TxtBallBB->text()));
}

// ---------------------------------------------------------------------------
// Adding a draw

void DrawEntryPanel::cmdAdd_Click()
{
    setMode(Mode::Adding);
    for (int i = 0; i <= EntryFields::kBonus; ++i)
        entryBox(i)->setEnabled(true);
    for (int element : {5, 7, 8, 9, 10})
        m_ui.Label7[static_cast<size_t>(element)]->setEnabled(true);
    if (startupValues().ShowTips)
        NumerastFunctions::ShowTip(&m_w, kTip5);
    m_w.cmdLast_Click();
    Shape4->show();
    m_ui.status->setText(QStringLiteral("The last entry was on ") + m_ui.TxtBall07->text()
                                    + QStringLiteral(" the ") + m_ui.txtDate->text());
    cmdClear_Click();
    m_w.session().setCurrentDraw(m_w.registry().model().count() + 1);
    m_w.EnableTheButtons();
    m_ui.balls[0]->setFocus();
}

void DrawEntryPanel::cmdClear_Click()
{
    for (int i = 0; i < EntryFields::kCount; ++i)
        entryBox(i)->clear();
    m_w.session().setCurrentDraw(m_w.registry().model().count());
    m_w.EnableTheButtons();
    m_ui.balls[0]->setFocus();
}

void DrawEntryPanel::CmdReset_Click()
{
    setMode(Mode::Browse);
    m_w.EnableTheButtons();
    Shape4->hide();
    // The counts behind the bars go with them, so reports and rankings never
    // speak of counts the graph no longer shows; the next Scan starts afresh.
    if (MainScanController *scan = m_w.scanController())
        scan->resetScan();
    zeroGraphAndCountShownDraw();
    m_w.cmdLast_Click();
    m_w.cmdFirst_Click();
    m_w.NumerastLabels();
    applyGreying();
}

void DrawEntryPanel::zeroGraphAndCountShownDraw()
{
    // Bars 1 to 99 and their count labels back to 0 (bar 0 and the counts
    // behind the bars stay), then the shown draw's numbers counted in.
    GraphView &view = m_w.graphView();
    for (int n = 1; n < GraphView::kBars; ++n)
        view.setValue(n, 0.0f);
    for (int n : m_w.session().currentBalls())
        if (n > 0 && n < GraphView::kBars)
            view.addNumber(n);
    m_w.showGraph();
}

QString DrawEntryPanel::DoTextBox()
{
    for (int i = 0; i <= EntryFields::kBonus; ++i) {
        QLineEdit *box = entryBox(i);
        if (box->text().size() == 1)
            box->setText(QStringLiteral("0") + box->text());
    }
    return NormaliseDrawDay(m_ui.TxtBall07->text());
}

void DrawEntryPanel::cmdSave_Click()
{
    m_w.NumerastLabels();
    Shape4->hide();
    DoTextBox();

    const EntryCheck check = CheckNewDraw(entryFields());
    // The boxes as the checks left them: zero-filled, and sorted once the
    // numbers, the day and the date were there.
    showNumberBoxes(check.boxes);
    if (!check.ok()) {
        showCheckMessage(check, entryBoxes());
        return;
    }
    if (m_w.registry().model().isFull()) {
        // Not a fault of the program: the database holds all it can.
        Prompts::warning(&m_w, QStringLiteral("The database %1 is full: it holds %2 draws, the most a database can "
                                              "hold. The draw was not added.")
                                   .arg(m_w.registry().model().fileName())
                                   .arg(DrawFile::kMaxRecords));
        return;
    }
    if (!SaveNewRecord(check.record))
        return;

    setMode(Mode::Browse);
    m_w.cmdLast_Click(); // the new draw is the last row: it becomes the current draw
    const int lines = m_w.drawLines()->rowCount();
    if (lines > 0) {
        // Selecting the new last line runs the line list's click handling: the
        // new draw becomes the current draw and the scan's start draw.
        m_w.selectDrawLine(lines - 1);
        m_w.List7_Click(lines - 1);
    }
    applyGreying();
}

bool DrawEntryPanel::SaveNewRecord(const DrawRecord &record)
{
    const QString error = m_w.registry().model().append(record);
    if (error.isEmpty())
        return true;
    // A full disk, a read-only file or another program's change is no fault
    // of this program: a plain message says what failed and that nothing changed.
    if (!offerDatabaseReload(&m_w, m_w.registry().model(), error))
        Prompts::warning(&m_w, error);
    return false;
}

void DrawEntryPanel::reportFailure(const QString &procedure, const QString &error)
{
    // A read-only database is no fault of the program: a plain message says so.
    if (m_w.registry().model().isReadOnly())
        Prompts::warning(&m_w, error);
    else
        NumerastFunctions::ReportError(&m_w, failure(procedure, error), m_w.registry().settings());
}

// ---------------------------------------------------------------------------
// Editing the shown draw

int DrawEntryPanel::shownDraw() const
{
    const int count = m_w.registry().model().count();
    const int row = m_w.selectedRow();
    if (row >= 0 && row < count)
        return row + 1;
    const int k = m_w.session().currentDraw();
    return k >= 1 && k <= count ? k : 0;
}

void DrawEntryPanel::cmdedit_Click()
{
    if (mode() != Mode::Editing) {
        setMode(Mode::Editing);
        m_w.EnableTheButtons();
        m_ui.balls[0]->setFocus();
        Shape4->show();
        return;
    }
    Shape4->hide();
    setMode(Mode::Browse);
    m_w.EnableTheButtons();

    // The draw the boxes show: the list row and the draw number are the same
    // thing here, whatever was deleted before.
    const int k = shownDraw();
    if (k == 0)
        return;
    const EntryCheck check = CheckEditedDraw(entryFields(), m_w.registry().model().draw(k).Reserved);
    showNumberBoxes(check.boxes);
    if (!check.ok()) {
        showCheckMessage(check, entryBoxes());
        return;
    }
    if (const QString error = m_w.registry().model().replace(k, check.record); !error.isEmpty()) {
        Prompts::warning(&m_w, error);
        return;
    }
    DoDataBase();
}

bool DrawEntryPanel::DoDataBase()
{
    if (const QString error = m_w.registry().model().rewrite(); !error.isEmpty()) {
        if (!offerDatabaseReload(&m_w, m_w.registry().model(), error))
            Prompts::warning(&m_w, error + QStringLiteral("\nThe change is kept and will be saved when the window closes."));
        return false;
    }
    m_w.EnableTheButtons();
    m_w.cmdFirst_Click();
    if (m_w.registry().model().count() > 0)
        m_w.cmdLast_Click();
    applyGreying();
    return true;
}

// ---------------------------------------------------------------------------
// Deleting a row

void DrawEntryPanel::Command18_Click()
{
    SaveItToTemp();
}

void DrawEntryPanel::SaveItToTemp()
{
    const int row = m_w.selectedRow();
    if (row < 0 || row >= m_w.registry().model().count())
        return;
    if (const QString error = m_w.registry().model().remove(row + 1); !error.isEmpty()) {
        Prompts::warning(&m_w, error);
        return;
    }
    const int rows = m_w.drawTable()->rowCount();
    if (rows == 0)
        return;
    // The draw is gone from the list and the lines at once: show its neighbour.
    m_w.selectRow(std::min(row, rows - 1));
    if (mode() != Mode::Adding)
        m_w.FillFromListView();
}

// ---------------------------------------------------------------------------
// The list and the row editor

void DrawEntryPanel::ListView1_Click()
{
    // While a new draw is being typed the boxes keep it.
    if (mode() == Mode::Adding || m_w.selectedRow() < 0)
        return;
    m_w.FillFromListView();
}

void DrawEntryPanel::ListView1_DblClick()
{
    const int row = m_w.selectedRow();
    if (row < 0 || row >= m_w.registry().model().count())
        return;
    m_rowEditorDraw = row + 1;
    Picture6->show();
    Picture6->raise();
    const QStringList cells = drawRowCells(m_w.registry().model().draw(m_rowEditorDraw));
    for (size_t i = 0; i < TxtChange.size(); ++i)
        TxtChange[i]->setText(cells.value(static_cast<int>(i)));
}

void DrawEntryPanel::Label18_Click()
{
    const int k = m_rowEditorDraw;
    if (k < 1 || k > m_w.registry().model().count())
        return;
    EntryFields fields;
    for (size_t i = 0; i < TxtChange.size(); ++i)
        fields.at(kChangeField[i]) = TxtChange[i]->text();
    const EntryCheck check = CheckEditedDraw(fields, m_w.registry().model().draw(k).Reserved);
    for (size_t i = 0; i <= static_cast<size_t>(EntryFields::kBonus); ++i)
        TxtChange[i]->setText(check.boxes.at(kChangeField[i]));
    if (!check.ok()) {
        std::array<QLineEdit *, 9> boxes{};
        for (size_t i = 0; i < TxtChange.size(); ++i)
            boxes[static_cast<size_t>(kChangeField[i])] = TxtChange[i];
        showCheckMessage(check, boxes);
        return;
    }
    if (const QString error = m_w.registry().model().replace(k, check.record); !error.isEmpty())
        reportFailure(QStringLiteral("Label18_Click"), error);
}

void DrawEntryPanel::CmdCancelSave_Click()
{
    Picture6->hide();
    m_rowEditorDraw = 0;
}

} // namespace nm
