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
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/EntryFieldFilter.h"
#include "ui/widgets/ErrorMail.h"
#include "ui/widgets/Named.h"
#include "ui/widgets/PanelRegion.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"
#include "ui/widgets/UsageTips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace nm {
namespace {

constexpr quint32 kEditorButtonBack = kBgrSilver;
constexpr quint32 kEditorButtonDown = kBgrWhite;
constexpr int kTip5 = 5;

// The entry boxes' frame (tbar3) on the window, in twips.
constexpr double kBoxesLeft = 4900;
constexpr double kBoxesTop = 3450;
constexpr double kBoxesWidth = 5800;
constexpr double kBoxesHeight = 700;

// TxtChange elements are in the list's column order: B1..B6, BB, date, day.
constexpr std::array<int, 9> kChangeField{0, 1, 2, 3, 4, 5, EntryFields::kBonus, EntryFields::kDate,
                                          EntryFields::kDay};

// A flat label button, as the window's other buttons.
ClickLabel *flatButton(QWidget *parent, const char *name, const QString &text, const QString &tip)
{
    auto *b = new ClickLabel(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setAlignment(Qt::AlignCenter);
    b->setBackColour(colourFromBgr(kLabelButtonBack));
    return b;
}

ErrorReport failure(const QString &procedure, const QString &description)
{
    return operationFailure(QStringLiteral("MainWindow"), procedure, description);
}

} // namespace

DrawEntryPanel::DrawEntryPanel(MainWindow &window) : QWidget(&window), m_w(window)
{
    setObjectName(QStringLiteral("DrawEntryPanel"));
    // The panel's region: the boxes' frame and the marker frame round it.
    setGeometry(twipsRect(&window, kBoxesLeft, kBoxesTop, kBoxesWidth, kBoxesHeight).adjusted(-4, -4, 4, 4));
    buildBoxes();
    buildButtons();
    installBoxHandling();

    connect(cmdAdd, &ClickLabel::clicked, this, &DrawEntryPanel::cmdAdd_Click);
    connect(cmdClear, &ClickLabel::clicked, this, &DrawEntryPanel::cmdClear_Click);
    connect(CmdReset, &ClickLabel::clicked, this, &DrawEntryPanel::CmdReset_Click);
    connect(cmdSave, &ClickLabel::clicked, this, &DrawEntryPanel::cmdSave_Click);
    connect(cmdedit, &ClickLabel::clicked, this, &DrawEntryPanel::cmdedit_Click);

    // Browse mode until Add or Edit; the window's buttons follow the mode.
}

void DrawEntryPanel::addListTools()
{
    // "Delete", in the row of the navigation buttons.
    auto *deleteRegion = new PanelRegion(QStringLiteral("DrawDeleteButton"), parentWidget(), 8500, 5640, 1000, 300);
    Command18 = flatButton(deleteRegion, "Command18", QStringLiteral("Delete"),
                           QStringLiteral("Delete the current record in the database"));
    deleteRegion->place(Command18, 8500, 5640, 1000, 300);
    buildRowEditor();
    connect(Command18, &ClickLabel::clicked, this, &DrawEntryPanel::Command18_Click);
    connect(Label18, &ClickLabel::clicked, this, &DrawEntryPanel::Label18_Click);
    connect(CmdCancelSave, &ClickLabel::clicked, this, &DrawEntryPanel::CmdCancelSave_Click);
}

DrawEntryPanel::Mode DrawEntryPanel::mode() const
{
    return m_w.session().entryMode();
}

// ---------------------------------------------------------------------------
// Widgets

void DrawEntryPanel::buildBoxes()
{
    Shape4 = new QFrame(this);
    Shape4->setObjectName(QStringLiteral("Shape4"));
    Shape4->setFrameShape(QFrame::Box);
    Shape4->setLineWidth(2);
    Shape4->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape4->setGeometry(rect());
    Shape4->hide();

    tbar3 = new QFrame(this);
    tbar3->setObjectName(QStringLiteral("tbar3"));
    placeTwipsInRegion(this, tbar3, kBoxesLeft, kBoxesTop, kBoxesWidth, kBoxesHeight);
    Shape4->lower();

    const auto box = [this](const char *name, double left, double width) {
        auto *e = new QLineEdit(tbar3);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(twipsRect(this, left, 300, width, 330));
        return e;
    };
    const auto caption = [this](int element, const QString &text, double left, double width) {
        auto *l = new QLabel(text, tbar3);
        l->setObjectName(elementName("Label7", element));
        l->setGeometry(twipsRect(this, left, 0, width, 280));
        Label7[static_cast<size_t>(element)] = l;
    };
    const std::array<const char *, 6> names{"TxtBall01", "TxtBall02", "TxtBall03",
                                            "TxtBall04", "TxtBall05", "TxtBall06"};
    for (int i = 0; i < 6; ++i) {
        const double left = i * 500.0;
        balls[static_cast<size_t>(i)] = box(names[static_cast<size_t>(i)], left, 450);
        caption(12 - i, QStringLiteral("B%1").arg(i + 1), left, 450);
    }
    TxtBallBB = box("TxtBallBB", 3000, 450);
    caption(5, QStringLiteral("XB"), 3000, 450);
    TxtBall07 = box("TxtBall07", 3550, 700);
    caption(13, QStringLiteral("Day"), 3550, 700);
    txtDate = box("txtDate", 4350, 1100);
    txtDate->setMaxLength(kDrawDateLength);
    caption(14, QStringLiteral("Draw Date"), 4350, 1100);
}

void DrawEntryPanel::buildButtons()
{
    QWidget *window = parentWidget();
    // The draw number and the entry buttons: a row of their own below the boxes.
    m_buttonRow = new PanelRegion(QStringLiteral("DrawEntryButtons"), window, kBoxesLeft, 4250, 5100, 330);
    txtRecNum = new QLineEdit(QStringLiteral("0"), m_buttonRow);
    txtRecNum->setObjectName(QStringLiteral("txtRecNum"));
    txtRecNum->setToolTip(QStringLiteral("Draw Number"));
    // It shows the session's draw number; typing there would make a second
    // number that nothing reads.
    txtRecNum->setReadOnly(true);
    m_buttonRow->place(txtRecNum, kBoxesLeft, 4250, 800, 330);

    const auto button = [this](const char *name, const QString &text, const QString &tip, double left) {
        ClickLabel *b = flatButton(m_buttonRow, name, text, tip);
        m_buttonRow->place(b, left, 4250, 800, 330);
        return b;
    };
    cmdAdd = button("cmdAdd", QStringLiteral("Add"), QStringLiteral("Add a new record to the database"), 5800);
    cmdedit = button("cmdedit", QStringLiteral("Edit"), QStringLiteral("Edit the current record"), 6650);
    cmdSave = button("cmdSave", QStringLiteral("Save"), QStringLiteral("Save the information to the database"), 7500);
    cmdClear = button("cmdClear", QStringLiteral("Clear"), QStringLiteral("Clear the database windows"), 8350);
    CmdReset = button("CmdReset", QStringLiteral("Reset"),
                      QStringLiteral("Reset the input boxs and cancels the Add operation"), 9200);
}

void DrawEntryPanel::buildRowEditor()
{
    // Over the graph while it is open: the editor is a region of its own.
    Picture6 = new QFrame(parentWidget());
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->setFrameShape(QFrame::Box);
    Picture6->setAutoFillBackground(true);
    Picture6->setGeometry(twipsRect(this, 150, 630, 7200, 2115));
    Picture6->hide();

    const auto label = [this](const char *name, const QString &text, double left, double top, double width,
                              double height) {
        auto *l = new QLabel(text, Picture6);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(twipsRect(this, left, top, width, height));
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
        connect(e, &QLineEdit::textChanged, this, &DrawEntryPanel::followRowEditorTyping);
        e->setGeometry(twipsRect(this, left, 1080, widths[i] - 50, 330));
        left += widths[i];
        TxtChange[i] = e;
    }

    const auto button = [this](const char *name, const QString &text, double left) {
        auto *b = new ClickLabel(text, Picture6);
        b->setObjectName(QLatin1String(name));
        b->setAlignment(Qt::AlignCenter);
        b->setGeometry(twipsRect(this, left, 1580, 1000, 330));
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
    balls[0]->installEventFilter(this);
    TxtBall07->installEventFilter(this);
    for (int i = 0; i < 6; ++i)
        EntryFieldFilter::install(balls[static_cast<size_t>(i)], Keys::BallField);
    EntryFieldFilter::install(TxtBallBB, Keys::BallField);
    EntryFieldFilter::install(TxtBall07, Keys::AutoTab);
    EntryFieldFilter::install(txtDate, Keys::Any);
    TxtBall07->setToolTip(QStringLiteral("Draw Day"));
    txtDate->setToolTip(QStringLiteral("Draw Date"));

    // The queued Tab moves along the boxes in this order.
    QWidget *previous = balls[0];
    for (QWidget *next : {static_cast<QWidget *>(balls[1]), static_cast<QWidget *>(balls[2]),
                          static_cast<QWidget *>(balls[3]), static_cast<QWidget *>(balls[4]),
                          static_cast<QWidget *>(balls[5]), static_cast<QWidget *>(TxtBallBB),
                          static_cast<QWidget *>(TxtBall07), static_cast<QWidget *>(txtDate)}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }

    connect(balls[4], &QLineEdit::textChanged, this, &DrawEntryPanel::applyGreying);
    connect(balls[5], &QLineEdit::textChanged, this, &DrawEntryPanel::applyGreying);
    connect(TxtBallBB, &QLineEdit::textChanged, this, &DrawEntryPanel::applyGreying);
    connect(TxtBall07, &QLineEdit::textChanged, this, &DrawEntryPanel::TxtBall07_Change);
}

bool DrawEntryPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == balls[0]) {
        if (event->type() == QEvent::MouseButtonRelease) {
            // After the box has handled the release (a middle-button paste lands then).
            QMetaObject::invokeMethod(this, &DrawEntryPanel::TxtBall01_MouseUp, Qt::QueuedConnection);
        } else if (event->type() == QEvent::KeyRelease
                   && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
            TxtBall01_MouseUp();
        }
    } else if (watched == TxtBall07) {
        if (event->type() == QEvent::FocusIn)
            TxtBall07_GotFocus();
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// What the window asks of the boxes

void DrawEntryPanel::showRecord(const DrawRecord &shown)
{
    for (int i = 0; i < 6; ++i)
        balls[static_cast<size_t>(i)]->setText(shown.ball(i));
    TxtBallBB->setText(shown.BB);
    txtDate->setText(shown.DrawDate);
    TxtBall07->setText(shown.DrawDay);
    noteBoxesShown();
}

void DrawEntryPanel::clearBoxes()
{
    for (QLineEdit *e : entryBoxes())
        e->clear();
    noteBoxesShown();
}

void DrawEntryPanel::noteBoxesShown()
{
    // After the day box's completion, which runs as its text is set.
    m_boxesShown = entryFields();
}

void DrawEntryPanel::setNumberCaptions(const QStringList &captions)
{
    for (int i = 0; i < 6; ++i)
        Label7[static_cast<size_t>(12 - i)]->setText(captions.value(i));
    Label7[5]->setText(captions.value(6));
}

void DrawEntryPanel::setRecordNumber(int draw)
{
    txtRecNum->setText(QString::number(draw));
}

void DrawEntryPanel::followMode(bool scanning)
{
    const Mode m = mode();
    const bool adding = m == Mode::Adding;
    const bool editing = m == Mode::Editing;
    const bool browsing = m == Mode::Browse;
    const bool stored = m_w.session().onStoredDraw();
    const bool editorOpen = rowEditorOpen();
    const bool canMove = m_w.session().canMove();
    // One edit at a time, none while a scan reads the draws: Add and Edit
    // wait while the row editor is open, and Edit needs a stored draw.
    cmdedit->setEnabled(!scanning && !editorOpen && (editing || (browsing && stored)));
    cmdAdd->setEnabled(!editorOpen && browsing && m_w.session().mayBeginAdding());
    cmdedit->setText(editing ? QStringLiteral("Save") : QStringLiteral("Edit"));
    tbar3->setEnabled(adding || editing);
    cmdSave->setEnabled(adding);
    cmdClear->setEnabled(adding);
    CmdReset->setEnabled(adding || editing);
    // Delete removes the draw shown: there is none while a new draw is
    // typed, the draw being edited stays, and the draws stay as they are
    // while a scan reads them.
    Command18->setEnabled(!scanning && canMove && stored);
    // The row editor takes no typing while a scan runs (the scan moves the
    // draw it would be typed for).
    Label18->setEnabled(!scanning);
    for (QLineEdit *box : TxtChange)
        box->setReadOnly(scanning);
}

bool DrawEntryPanel::rowEditorOpen() const
{
    return Picture6 && !Picture6->isHidden();
}

QString DrawEntryPanel::unsavedTyping() const
{
    const MainSession &session = m_w.session();
    switch (mode()) {
    case Mode::Adding:
        if (!entryFields().sameValues(m_boxesShown))
            return QStringLiteral("The new draw being typed");
        break;
    case Mode::Editing:
        if (!entryFields().sameValues(m_boxesShown))
            return QStringLiteral("The change to draw %1 (%2) typed in the boxes")
                .arg(session.currentDraw())
                .arg(session.dateAsShown());
        break;
    case Mode::Browse:
        break;
    }
    if (rowEditorHoldsTyping())
        return QStringLiteral("The change to draw %1 (%2) in the Draw Editor")
            .arg(session.rowEditorDraw())
            .arg(m_w.registry().model().draw(session.rowEditorDraw()).DrawDate);
    return {};
}

bool DrawEntryPanel::saveTyping()
{
    switch (mode()) {
    case Mode::Adding:
        cmdSave_Click();
        return mode() != Mode::Adding;
    case Mode::Editing:
        cmdedit_Click();
        return mode() != Mode::Editing;
    case Mode::Browse:
        break;
    }
    if (rowEditorHoldsTyping())
        Label18_Click();
    return !rowEditorHoldsTyping();
}

QString DrawEntryPanel::followReload(const MainSession::Reload &reload)
{
    const MainSession &session = m_w.session();
    if (reload.changed && mode() == Mode::Editing) {
        // Another writer changed the draw being edited: the boxes the user
        // did not type in take its new values, what was typed stays.
        const DrawRecord &now = session.shownRecord();
        EntryFields stored;
        for (int i = 0; i < 6; ++i)
            stored.at(i) = now.ball(i);
        stored.at(EntryFields::kBonus) = now.BB;
        stored.at(EntryFields::kDay) = CompleteWeekday(now.DrawDay);
        stored.at(EntryFields::kDate) = session.dateAsShown();
        for (int i = 0; i < EntryFields::kCount; ++i) {
            if (EntryFields::sameValue(i, entryBox(i)->text(), m_boxesShown.at(i)))
                entryBox(i)->setText(stored.at(i));
            m_boxesShown.at(i) = stored.at(i);
        }
    }
    if (reload.editingGone) {
        // The draw being edited is gone: what was typed is a new draw now,
        // every box of it typing to be saved or let go, and every box open
        // to typing as for Add (editing a draw without B5, B6 or a bonus
        // had greyed them).
        ungreyEveryBox();
        Shape4->show();
        EntryFields none;
        m_boxesShown = none;
    }
    if (!rowEditorOpen())
        return {};
    const int k = session.rowEditorDraw();
    if (k > 0) {
        // Its own draw, wherever it stands now: the boxes not typed in show
        // its values as stored now, what was typed for it stays.
        m_rowEditorRecord = m_w.registry().model().draw(k);
        const QStringList cells = drawRowCells(m_rowEditorRecord);
        const bool typed = rowEditorHoldsTyping();
        m_fillingRowEditor = true;
        for (size_t i = 0; i < TxtChange.size(); ++i) {
            const QString value = cells.value(static_cast<int>(i));
            if (!typed || EntryFields::sameValue(kChangeField[i], TxtChange[i]->text(), m_rowEditorShown[i]))
                TxtChange[i]->setText(value);
            m_rowEditorShown[i] = value;
        }
        m_fillingRowEditor = false;
        followRowEditorTyping();
        return {};
    }
    // Its draw is gone. What was typed for it is a new draw in the boxes,
    // when nothing else is typed there; else it is named and let go.
    const bool typed = rowEditorTyped();
    const std::array<QString, 9> texts = rowEditorTexts();
    CmdCancelSave_Click();
    if (!typed)
        return QStringLiteral(" The Draw Editor that was open on it is closed.");
    if (mode() == Mode::Browse && m_w.session().beginAdding()) {
        ungreyEveryBox();
        m_w.showCurrentDraw();
        Shape4->show();
        clearBoxes();
        for (size_t i = 0; i < TxtChange.size(); ++i)
            entryBox(kChangeField[i])->setText(texts[i]);
        m_w.EnableTheButtons();
        return QStringLiteral(" What was typed for it in the Draw Editor is in the boxes as a new draw: Save adds "
                              "it, Reset lets it go.");
    }
    QStringList typedTexts;
    for (const QString &t : texts)
        typedTexts << t;
    return QStringLiteral(" What was typed for it in the Draw Editor (%1) was not saved.").arg(typedTexts.join(u' '));
}

// ---------------------------------------------------------------------------
// The entry boxes

QLineEdit *DrawEntryPanel::entryBox(int field) const
{
    if (field >= 0 && field < 6)
        return balls[static_cast<size_t>(field)];
    switch (field) {
    case EntryFields::kBonus: return TxtBallBB;
    case EntryFields::kDay: return TxtBall07;
    default: return txtDate;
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
    const QString text = TxtBall07->text();
    const QString completed = CompleteWeekday(text);
    if (completed != text)
        TxtBall07->setText(completed);
}

void DrawEntryPanel::TxtBall07_GotFocus()
{
    const DateOrder order = currentDateOrder();
    const QString date = txtDate->text();
    txtDate->setText(formatDateText(date, order));
    // A date that reads as none leaves the day as typed.
    const QString day = DayName(date, order);
    if (!day.isEmpty())
        TxtBall07->setText(day);
}

void DrawEntryPanel::TxtBall01_MouseUp()
{
    if (balls[0]->text().size() <= 4)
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
    greyBox(balls[4], Label7[8], session.currentBall(4));
    greyBox(balls[5], Label7[7], session.currentBall(5));
    greyBox(TxtBallBB, Label7[5], session.currentBall(6));
}

// ---------------------------------------------------------------------------
// Adding a draw

void DrawEntryPanel::cmdAdd_Click()
{
    // No new draw while a scan runs, a draw is edited or the row editor
    // holds typing: the session says (Add is greyed then too).
    if (!m_w.session().mayBeginAdding())
        return;
    if (startupValues().ShowTips)
        NumerastFunctions::ShowTip(&m_w, kTip5);
    // The last draw is shown and named, then the new draw takes its place.
    m_w.cmdLast_Click();
    Shape4->show();
    const MainSession &session = m_w.session();
    m_w.showStatus(QStringLiteral("The last entry was on ") + session.dayAsShown() + QStringLiteral(" the ")
                   + session.dateAsShown());
    if (!m_w.session().beginAdding())
        return;
    // After the move to the last draw, whose boxes greyed what it lacks.
    ungreyEveryBox();
    m_w.showCurrentDraw();
    cmdClear_Click();
}

void DrawEntryPanel::ungreyEveryBox()
{
    // A new draw takes a number in every box, whatever the draw shown before lacked.
    for (int i = 0; i <= EntryFields::kBonus; ++i)
        entryBox(i)->setEnabled(true);
    for (int element : {5, 7, 8, 9, 10})
        Label7[static_cast<size_t>(element)]->setEnabled(true);
}

void DrawEntryPanel::cmdClear_Click()
{
    clearBoxes();
    m_w.EnableTheButtons();
    balls[0]->setFocus();
}

void DrawEntryPanel::CmdReset_Click()
{
    m_w.session().endEntry();
    m_w.EnableTheButtons();
    // The boxes let what was typed go and show the draw the window is on
    // (none in an empty database).
    m_w.showCurrentDraw();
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
    m_w.session().zeroBarsAndCountShownDraw();
    m_w.showGraph();
}

QString DrawEntryPanel::DoTextBox()
{
    for (int i = 0; i <= EntryFields::kBonus; ++i) {
        QLineEdit *box = entryBox(i);
        if (box->text().size() == 1)
            box->setText(QStringLiteral("0") + box->text());
    }
    return NormaliseDrawDay(TxtBall07->text());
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

    m_w.session().endEntry();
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
    if (error.isEmpty()) {
        showWriteConflicts(&m_w, m_w.registry().model());
        return true;
    }
    // A full disk, a read-only file or a lock held elsewhere is no fault of
    // this program: a plain message says what failed and that nothing changed.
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
    const MainSession &session = m_w.session();
    return session.onStoredDraw() ? session.currentDraw() : 0;
}

void DrawEntryPanel::cmdedit_Click()
{
    if (mode() != Mode::Editing) {
        // Only a stored draw can be edited, and none while a scan runs
        // (Edit is greyed then).
        if (!m_w.session().beginEditing())
            return;
        m_w.EnableTheButtons();
        balls[0]->setFocus();
        Shape4->show();
        return;
    }
    // The draw being edited, whose row is the one selected.
    const int k = shownDraw();
    if (k == 0) {
        Shape4->hide();
        m_w.session().endEntry();
        m_w.EnableTheButtons();
        m_w.showCurrentDraw();
        return;
    }
    DrawModel &model = m_w.registry().model();
    const EntryCheck check = CheckEditedDraw(entryFields(), model.draw(k).Reserved);
    showNumberBoxes(check.boxes);
    if (!check.ok()) {
        // Still editing, with what was typed: the user corrects it and saves again.
        showCheckMessage(check, entryBoxes());
        return;
    }
    // The draw is written with the file, or nothing changes: a save refused
    // (the lock busy, a full disk) stays in editing with what was typed.
    bool written = false;
    if (const QString error = model.saveDraw(k, check.record, &written); !error.isEmpty()) {
        Prompts::warning(&m_w, error + QStringLiteral("\n") + kTypingKeptNote);
        return;
    }
    if (!written) {
        // Another writer changed or removed this draw: its draw stays, and
        // what was typed stays in the boxes, over its values as they are now.
        Prompts::warning(&m_w, model.conflictReport() + QStringLiteral("\n") + kTypingKeptNote);
        return;
    }
    showWriteConflicts(&m_w, model);
    Shape4->hide();
    m_w.session().endEntry();
    m_w.EnableTheButtons();
    m_w.cmdFirst_Click();
    if (model.count() > 0)
        m_w.cmdLast_Click();
    applyGreying();
}

// ---------------------------------------------------------------------------
// Deleting a row

void DrawEntryPanel::Command18_Click()
{
    SaveItToTemp();
}

void DrawEntryPanel::SaveItToTemp()
{
    // The draw shown goes from the list and the lines at once; the window
    // then shows its neighbour.
    const int k = shownDraw();
    if (k == 0)
        return;
    if (const QString error = m_w.registry().model().remove(k); !error.isEmpty())
        Prompts::warning(&m_w, error);
}

// ---------------------------------------------------------------------------
// The list and the row editor

void DrawEntryPanel::ListView1_DblClick()
{
    // The press before it made the row's draw the current one. While a draw
    // is typed or edited in the boxes, or a scan runs, the row editor stays
    // shut (one edit at a time), and a change not saved in it stays as typed.
    if (rowEditorHoldsTyping() || !m_w.session().openRowEditor())
        return;
    Picture6->show();
    Picture6->raise();
    fillRowEditor(m_w.session().rowEditorDraw());
    m_w.EnableTheButtons();
}

void DrawEntryPanel::fillRowEditor(int k)
{
    m_rowEditorRecord = m_w.registry().model().draw(k);
    const QStringList cells = drawRowCells(m_rowEditorRecord);
    m_fillingRowEditor = true;
    for (size_t i = 0; i < TxtChange.size(); ++i)
        TxtChange[i]->setText(cells.value(static_cast<int>(i)));
    m_fillingRowEditor = false;
    m_rowEditorShown = rowEditorTexts();
    followRowEditorTyping();
}

void DrawEntryPanel::followRowEditorTyping()
{
    if (m_fillingRowEditor)
        return;
    const bool changed = rowEditorHoldsTyping();
    if (changed == m_w.session().rowEditorChanged())
        return;
    if (!m_w.session().setRowEditorChanged(changed)) {
        // Typing refused (a scan runs): the boxes show the draw as stored.
        fillRowEditor(m_w.session().rowEditorDraw());
        return;
    }
    m_w.EnableTheButtons();
}

std::array<QString, 9> DrawEntryPanel::rowEditorTexts() const
{
    std::array<QString, 9> texts;
    for (size_t i = 0; i < TxtChange.size(); ++i)
        texts[i] = TxtChange[i]->text();
    return texts;
}

bool DrawEntryPanel::rowEditorHoldsTyping() const
{
    return rowEditorOpen() && m_w.session().rowEditorDraw() > 0 && rowEditorTyped();
}

bool DrawEntryPanel::rowEditorTyped() const
{
    for (size_t i = 0; i < TxtChange.size(); ++i)
        if (!EntryFields::sameValue(kChangeField[i], TxtChange[i]->text(), m_rowEditorShown[i]))
            return true;
    return false;
}

void DrawEntryPanel::followCurrentDraw()
{
    if (Picture6->isHidden())
        return;
    // While browsing, the row editor is open on the draw shown, whichever
    // route moved it, and shows it as stored unless it holds typing.
    m_w.session().followRowEditor();
    const int k = m_w.session().rowEditorDraw();
    if (k == 0)
        CmdCancelSave_Click();
    else if (!rowEditorHoldsTyping() && m_w.registry().model().draw(k) != m_rowEditorRecord)
        fillRowEditor(k);
}

void DrawEntryPanel::Label18_Click()
{
    const int k = m_w.session().rowEditorDraw();
    if (k < 1 || k > m_w.registry().model().count() || !m_w.session().mayHoldDraw())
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
    // The editor keeps what it shows once the list takes the change.
    const DrawRecord before = std::exchange(m_rowEditorRecord, check.record);
    if (const QString error = m_w.registry().model().replace(k, check.record); !error.isEmpty()) {
        m_rowEditorRecord = before;
        reportFailure(QStringLiteral("Label18_Click"), error);
        return;
    }
    // Saved: what the editor holds now is the draw as stored.
    m_rowEditorShown = rowEditorTexts();
    followRowEditorTyping();
}

void DrawEntryPanel::CmdCancelSave_Click()
{
    Picture6->hide();
    m_w.session().closeRowEditor();
    m_w.EnableTheButtons();
}

} // namespace nm
