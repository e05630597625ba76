/*
 * Runs the wheeling-wizard window: it lists the wheels a wheel file offers for the chosen
 * guarantee and balls drawn, fills number boxes from number-set modes, and turns the boxes into
 * wheel lines and saved reports. Hand-offs store counts in m_listPerms or m_mainWindowSorted.
 * DoColorTemp builds m_table from m_listPerms, and List1_Click fills the boxes from m_table for
 * the selected mode. List2_Click stores the chosen section and pool, which generate reads with the
 * box texts to build m_wheel and LstWheel. print and checkForWins turn the wheel into a report
 * that openReport hands to the shell.
 */
#include "ui/wheelgen/FrmTxt.h"

#include "platform/ShellOpen.h"
#include "shell/Clock.h"
#include "wheelgen/QuickPick.h"
#include "wheelgen/WheelFile.h"
#include "wheelgen/WheelHandOff.h"
#include "wheelgen/WinCheck.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/EntryFieldFilter.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/Named.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"

#include <algorithm>

#include <QComboBox>
#include <QDropEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <initializer_list>

namespace nm {
namespace {

QLabel *caption(QWidget *parent, const QString &name, const QString &text)
{
    return named(new QLabel(text, parent), name);
}

// A drop-down box of numbers, each item carrying its number, whose text may
// be typed; typing fires nothing, a pick does.
QComboBox *choiceBox(QWidget *parent, const QString &name, std::initializer_list<int> numbers, int shown,
                     const QString &tip)
{
    auto *box = named(new QComboBox(parent), name);
    box->setEditable(true);
    // NoInsert keeps typed text out of the item list. Without a completer, typing does not jump to
    // a matching item.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    for (const int number : numbers)
        box->addItem(QString::number(number), number);
    // If shown is not among the numbers, findData gives -1 and the box starts with no item chosen.
    box->setCurrentIndex(box->findData(shown));
    box->setToolTip(tip);
    return box;
}

QTreeWidget *reportList(QWidget *parent, const QString &name, const QStringList &headers)
{
    auto *list = named(new QTreeWidget(parent), name);
    // No root decoration and uniform row heights suit a flat, one-level table of rows of equal
    // height.
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHeaderLabels(headers);
    return list;
}

// Colours are given as BGR values and converted by colourFromBgr. The same applies to setBoxBack
// below.
void setFore(QLabel *label, quint32 bgr)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colourFromBgr(bgr));
    label->setPalette(p);
}

void setBoxBack(QLineEdit *box, quint32 bgr)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colourFromBgr(bgr));
    box->setPalette(p);
}

// The grid squares: 1 a square, 5 a rounded square.
constexpr int kSquare = 1;
constexpr int kRoundedSquare = 5;

void setSquareShape(QFrame *shape, bool rounded)
{
    // The shape code is kept in a dynamic "Shape" property. The corner radius is a third of the
    // frame's current width, so a frame must be placed before it is rounded.
    shape->setProperty("Shape", rounded ? kRoundedSquare : kSquare);
    shape->setStyleSheet(QStringLiteral("QFrame { background-color: %1; border: 1px solid %2; border-radius: %3px; }")
                             .arg(colourFromBgr(kBgrWhite).name(), colourFromBgr(kBgrGrey).name())
                             .arg(rounded ? shape->width() / 3 : 0));
}

// The two roles may share Qt::UserRole because they are set on different items: wheel-line tree
// rows on one side, list and drop-down items on the other.
constexpr int kRowCellsRole = Qt::UserRole; // how many numbers a wheel-lines row holds
constexpr int kValueRole = Qt::UserRole;    // a list item's mode or a drop-down item's number

const QString kBoxTip = QStringLiteral("Double click this textbox to display the quick number input");

} // namespace

// Without a given registry, the window makes its own and owns it as a child.
FrmTxt::FrmTxt(WindowRegistry *registry, QWidget *parent)
    : QWidget(parent), m_registry(registry ? registry : new WindowRegistry(this))
{
    setObjectName(QStringLiteral("FrmTxt"));
    setWindowTitle(QStringLiteral("Wheels"));
    // The widgets must exist before Form_Load runs, because it reads CmbWheelPick's current item
    // and fills the lists.
    buildWidgets();
    // Form_Activate runs only when the registry reports this very window as activated, not for
    // other windows.
    connect(m_registry, &WindowRegistry::activated, this, [this](QWidget *window) {
        if (window == this)
            Form_Activate();
    });
    Form_Load();
}

FrmTxt::~FrmTxt() = default;

WindowRegistry::Kind FrmTxt::kind()
{
    // The factory lambda builds a new FrmTxt bound to whichever registry calls it.
    return {QStringLiteral("FrmTxt"), [](WindowRegistry &r) { return new FrmTxt(&r); }, QStringLiteral("Label5"), {}};
}

// ---------------------------------------------------------------------------
// Building

void FrmTxt::buildWidgets()
{
    // Later siblings stack above earlier ones, so the quick-pick panel, built last, lies over the
    // number boxes it overlaps.
    buildWheelChoice();
    buildNumberBoxes();
    buildLists();
    buildButtons();
    buildGuide();
    buildQuickPick();
    // The window takes its designed size of 11040 by 7080 twips.
    resize(twipsRect(this, 0, 0, 11040, 7080).size());
}

void FrmTxt::buildWheelChoice()
{
    Frma = named(new QGroupBox(QStringLiteral("Wheeling Wizard , select your options from the drop down boxes below"), this),
                 QStringLiteral("Frma"));
    placeTwips(Frma, 60, 60, 5280, 900);
    // The long caption takes a smaller font; the sentence inside keeps the window's.
    QFont small = font();
    // For example, an 8 pt window font gives the frame caption 6 pt.
    small.setPointSizeF(font().pointSizeF() * 0.75);
    Frma->setFont(small);
    QFont normal = font();
    normal.setPointSizeF(font().pointSizeF()); // set, so not taken from the frame
    Label6 = caption(Frma, QStringLiteral("Label6"), QStringLiteral("Guarantee"));
    placeTwips(Label6, 90, 420, 1000, 255);
    CboMatch = choiceBox(Frma, QStringLiteral("CboMatch"), {3, 4, 5}, 3, QStringLiteral("Guarantee winning numbers list"));
    placeTwips(CboMatch, 1110, 360, 600, 315);
    Label7 = caption(Frma, QStringLiteral("Label7"), QStringLiteral("numbers in any"));
    placeTwips(Label7, 1770, 420, 1400, 255);
    CmbWheelPick = choiceBox(Frma, QStringLiteral("CmbWheelPick"), {4, 5, 6}, 6,
                             QStringLiteral("Select the number of balls drawn in your lottery"));
    placeTwips(CmbWheelPick, 3180, 360, 600, 315);
    Label5 = caption(Frma, QStringLiteral("Label5"), QStringLiteral("Number Lottery"));
    placeTwips(Label5, 3840, 420, 1400, 255);
    // Each child of the frame gets the window-sized font back. Otherwise it would inherit the
    // frame's three-quarter size.
    for (QWidget *w : {static_cast<QWidget *>(Label6), static_cast<QWidget *>(CboMatch), static_cast<QWidget *>(Label7),
                       static_cast<QWidget *>(CmbWheelPick), static_cast<QWidget *>(Label5)})
        w->setFont(normal);
    // activated fires only on a user's pick. It does not fire on typed text or on the programmatic
    // refill in CboMatch_Click.
    connect(CboMatch, &QComboBox::activated, this, &FrmTxt::CboMatch_Click);
    connect(CmbWheelPick, &QComboBox::activated, this, &FrmTxt::CmbWheelPick_Click);

    List2 = named(new QListWidget(this), QStringLiteral("List2"));
    List2->setToolTip(QStringLiteral("Wheels"));
    placeTwips(List2, 60, 1020, 5280, 1560);
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
}

void FrmTxt::buildNumberBoxes()
{
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < kWheelBoxCount; ++i) {
        // Boxes sit 540 twips apart and are 480 wide, so the third box (i = 2) starts at 60 + 2 *
        // 540 = 1140.
        const int left = 60 + i * 540;
        auto *label = new ClickLabel(QString::number(i + 1), this);
        label->setObjectName(elementName("Label4", i));
        label->setAlignment(Qt::AlignCenter);
        placeTwips(label, left, 2640, 480, 255);
        connect(label, &ClickLabel::clicked, this, [this, i] { Label4_Click(i); });
        Label4[static_cast<size_t>(i)] = label;

        auto *box = named(new QLineEdit(this), elementName("TXTActiveNumbers", i));
        box->setMaxLength(2);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(bold);
        // Mouse tracking lets MouseMove reach the event filter without a button held, which is
        // where a box gets its hover tooltip.
        box->setMouseTracking(true);
        box->setAcceptDrops(true);
        // At build only the ninth box has a tooltip. Any box gets kBoxTip once the mouse moves
        // over it.
        if (i == 8)
            box->setToolTip(QStringLiteral("Double Click for quick list"));
        setBoxBack(box, kBgrWhite);
        placeTwips(box, left, 2900, 480, 345);
        EntryFieldFilter::install(box, EntryFieldFilter::Keys::DateAutoTab, false);
        // The window filters each box's events, and eventFilter maps them to the click,
        // double-click, focus and drop handlers by box index.
        box->installEventFilter(this);
        TXTActiveNumbers[static_cast<size_t>(i)] = box;
    }
    lab1 = caption(this, QStringLiteral("lab1"), QStringLiteral("Tip: Double click for a quick input list"));
    placeTwips(lab1, 60, 3300, 4000, 255);
}

void FrmTxt::buildLists()
{
    List1 = named(new QListWidget(this), QStringLiteral("List1"));
    List1->setToolTip(QStringLiteral("Number Sets"));
    placeTwips(List1, 5700, 60, 4980, 2520);
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    // currentRowChanged also catches keyboard moves. m_fillingModes keeps a refill in progress
    // from filling the boxes.
    connect(List1, &QListWidget::currentRowChanged, this, [this] {
        if (!m_fillingModes)
            List1_Click();
    });

    ListMain = reportList(this, QStringLiteral("ListMain"),
                          {QStringLiteral("Occurrence"), QStringLiteral("Number"), QStringLiteral("H/W/C")});
    ListMain->setToolTip(QStringLiteral("Displays the numbers from cold to hot"));
    placeTwips(ListMain, 60, 3960, 6900, 3000);

    QStringList columns;
    for (int c = 1; c <= kWheelLineMaxNumbers; ++c)
        columns << QString::number(c);
    LstWheel = reportList(this, QStringLiteral("LstWheel"), columns);
    // LstWheel lies exactly over ListMain. showWheelLines decides which of the two is visible.
    placeTwips(LstWheel, 60, 3960, 6900, 3000);
    // Every number of a line in sight: the columns share the list's width.
    LstWheel->header()->setMinimumSectionSize(twipsToPixels(this, 300));
    LstWheel->header()->setStretchLastSection(false);
    LstWheel->header()->setSectionResizeMode(QHeaderView::Stretch);
    LstWheel->header()->setSectionsClickable(true);
    LstWheel->header()->setSortIndicatorShown(false);
    connect(LstWheel->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The clicked column becomes the key; the order turns round; the
        // sort stays on for later Generates.
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        m_sortColumn = column;
        m_sorted = true;
        LstWheel->sortItems(m_sortColumn, m_sortOrder);
    });
    // The window starts on the temperature table, with the wheel lines hidden.
    showWheelLines(false);
}

void FrmTxt::buildButtons()
{
    const QStringList captions{QStringLiteral("<- Sort Numbers"), QStringLiteral("Generate"), QStringLiteral("Print"),
                               QStringLiteral("Check for wins")};
    for (int i = 0; i < 4; ++i) {
        ClickLabel *b = labelButton(this, elementName("cmdwizard", i), captions[i], kLabelButtonBack);
        // Every button but the first carries the "Generate Wheel" tip.
        b->setToolTip(i == 0 ? QStringLiteral("Numarically Sort The Numbers above") : QStringLiteral("Generate Wheel"));
        b->setPressColours(colourFromBgr(kBgrWhite), colourFromBgr(kLabelButtonBack));
        // Buttons are 1680 twips apart, so Generate (i = 1) starts at 4320 + 1680 = 6000.
        placeTwips(b, 4320 + i * 1680, 3300, 1560, 315);
        connect(b, &ClickLabel::clicked, this, [this, i] { cmdwizard_Click(i); });
        cmdwizard[static_cast<size_t>(i)] = b;
    }
    const QStringList tabs{QStringLiteral("Wheel"), QStringLiteral("Numbers")};
    for (int i = 0; i < 2; ++i) {
        ClickLabel *t = labelButton(this, elementName("cmdwizar", i), tabs[i], kLabelButtonBack);
        placeTwips(t, 60 + i * 1065, 3660, 1005, 255);
        // Tab 0 ("Wheel") shows the wheel lines, and tab 1 ("Numbers") shows the temperature
        // table.
        connect(t, &ClickLabel::clicked, this, [this, i] { showWheelLines(i == 0); });
        cmdwizar[static_cast<size_t>(i)] = t;
    }
}

void FrmTxt::buildGuide()
{
    Label26 = caption(this, QStringLiteral("Label26"), WheelGuide::welcomeText());
    Label26->setWordWrap(true);
    Label26->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label26->setAutoFillBackground(true);
    QPalette p = Label26->palette();
    p.setColor(QPalette::Window, colourFromBgr(kBgrGrey));
    p.setColor(QPalette::WindowText, colourFromBgr(kBgrWhite));
    Label26->setPalette(p);
    placeTwips(Label26, 7080, 3660, 3900, 2820);

    const QStringList guideCaptions{QStringLiteral("Next >"), QStringLiteral("< Previous")};
    for (int i = 0; i < 2; ++i) {
        auto *b = new ClickLabel(guideCaptions[i], this);
        b->setObjectName(elementName("cmdwizardp", i));
        setFore(b, kGuideButtonFore);
        placeTwips(b, i == 0 ? 9780 : 7080, 6600, 1200, 255);
        connect(b, &ClickLabel::clicked, this, [this, i] { cmdwizardp_Click(i); });
        cmdwizardp[static_cast<size_t>(i)] = b;
    }
    // showGuide, called at the end, sets this again from m_guide.previousEnabled().
    cmdwizardp[1]->setEnabled(false);

    // Beside the drop-down boxes, the wheel list, the number sets and the boxes.
    const QRect places[] = {{5385, 120, 270, 255}, {5385, 1020, 270, 255}, {10710, 60, 300, 255}, {4065, 3300, 240, 255}};
    for (int i = 0; i < 4; ++i) {
        auto *m = new ClickLabel(QStringLiteral("%1.").arg(i + 1), this);
        m->setObjectName(elementName("Label11", i));
        m->setAutoFillBackground(true);
        QPalette mp = m->palette();
        mp.setColor(QPalette::Window, colourFromBgr(kBgrGrey));
        m->setPalette(mp);
        const QRect &r = places[i];
        // Each QRect is read as left, top, width and height in twips.
        placeTwips(m, r.x(), r.y(), r.width(), r.height());
        connect(m, &ClickLabel::clicked, this, [this, i] { Label11_Click(i); });
        Label11[static_cast<size_t>(i)] = m;
    }
    showGuide();
}

void FrmTxt::buildQuickPick()
{
    PicNumbers = named(new QFrame(this), QStringLiteral("PicNumbers"));
    PicNumbers->setFrameStyle(QFrame::Box | QFrame::Plain);
    PicNumbers->setAutoFillBackground(true);
    placeTwips(PicNumbers, 180, 2700, 6645, 2940);
    Label3 = caption(PicNumbers, QStringLiteral("Label3"), QStringLiteral("Quick Pick"));
    placeTwips(Label3, 120, 60, 3000, 255);
    for (int i = 0; i < kQuickPickCount; ++i) {
        const GridCell cell = quickPickCell(i);
        // Cells are 360 twips apart from 120, 420, so column 2, row 1 lands at 840, 780.
        const int left = 120 + cell.column * 360;
        const int top = 420 + cell.row * 360;
        auto *shape = named(new QFrame(PicNumbers), elementName("ShpBall", i));
        placeTwips(shape, left, top, 315, 315);
        // Every square starts plain. ChangeColors later rounds those it marks.
        setSquareShape(shape, false);
        ShpBall[static_cast<size_t>(i)] = shape;
        // The number label covers its square exactly and is created after it, so it takes the
        // clicks.
        auto *number = new ClickLabel(quickPickCaption(i), PicNumbers);
        number->setObjectName(elementName("Label2", i));
        number->setAlignment(Qt::AlignCenter);
        placeTwips(number, left, top, 315, 315);
        connect(number, &ClickLabel::clicked, this, [this, i] { Label2_Click(i); });
        Label2[static_cast<size_t>(i)] = number;
    }
    Label9 = caption(PicNumbers, QStringLiteral("Label9"),
                     QStringLiteral("Select a number from the list, the text box will be filled for you"));
    Label1 = caption(PicNumbers, QStringLiteral("Label1"), QStringLiteral("Select another text box below then click on a number"));
    Label10 = caption(PicNumbers, QStringLiteral("Label10"), QStringLiteral("Click on Close to shut this window"));
    int top = 420;
    for (QLabel *hint : {Label9, Label1, Label10}) {
        hint->setWordWrap(true);
        // The hints stack 700 twips apart, each 660 high, at tops 420, 1120 and 1820.
        placeTwips(hint, 3900, top, 2600, 660);
        top += 700;
    }
    Label8 = labelButton(PicNumbers, QStringLiteral("Label8"), QStringLiteral("Close"), kLabelButtonBack);
    placeTwips(Label8, 5460, 2520, 1000, 255);
    // Close only hides the panel. Box texts and the target box stay as they are.
    connect(Label8, &ClickLabel::clicked, PicNumbers, &QWidget::hide);
    // The panel stays hidden until a box is double-clicked.
    PicNumbers->hide();
}

// ---------------------------------------------------------------------------
// The window's life

void FrmTxt::Form_Load()
{
    // The designed choice: six numbers drawn.
    LoadWheels(CmbWheelPick->currentData(kValueRole).toInt());
    // This fills the boxes from the selected mode. It returns at once while List1 is still empty,
    // since no item means mode 0.
    List1_Click();
}

void FrmTxt::Form_Activate()
{
    const QRect designed = PicNumbers->geometry();
    const QRect placed = twipsRect(this, 180, 0, 6645, 0);
    // Only the horizontal placement is reset to the designed 180 and 6645 twips. The panel's
    // current top and height are kept.
    PicNumbers->setGeometry(placed.x(), designed.y(), placed.width(), designed.height());
    // The temperature table is rebuilt from m_listPerms on each activation.
    DoColorTemp();
}

// ---------------------------------------------------------------------------
// Wheel choice

void FrmTxt::LoadWheels(int pick)
{
    // Everything is cleared first, so any early return leaves an empty wheel list and section 0.
    List2->clear();
    m_choices.clear();
    m_chosenSection = 0;
    const QString path = WheelPath(m_registry->settings());
    if (path.isEmpty())
        return;
    const WheelFile &file = m_wheelFile.file(resolveWheelFile(path));
    // A non-empty errorString means the file cannot be used. The warning is shown and the list
    // stays empty.
    if (!file.errorString().isEmpty()) {
        Prompts::warning(this, file.errorString());
        return;
    }
    // The guarantee goes in as its typed text, while pick comes from the caller.
    m_choices = nm::LoadWheels(file, CboMatch->currentText(), pick);
    for (const WheelChoice &c : std::as_const(m_choices))
        List2->addItem(c.title);
}

void FrmTxt::CboMatch_Click(int index)
{
    // The numbers drawn that the chosen guarantee leaves: from one above it up to 6.
    const int guarantee = CboMatch->itemData(index, kValueRole).toInt();
    CmbWheelPick->clear();
    // For example, guarantee 4 lists 5 and 6. A guarantee of 0, which is what an empty item gives,
    // lists nothing because the guarantee > 0 test ends the loop.
    for (int p = guarantee + 1; guarantee > 0 && p <= 6; ++p)
        CmbWheelPick->addItem(QString::number(p), p);
    const int six = CmbWheelPick->findData(6, kValueRole);
    if (six >= 0)
        CmbWheelPick->setCurrentIndex(six);
    // The edit text and the loaded wheels stay at 6 for every guarantee. With guarantee 5, the
    // only item is 6.
    CmbWheelPick->setEditText(QStringLiteral("6"));
    LoadWheels(6);
}

void FrmTxt::CmbWheelPick_Click(int index)
{
    LoadWheels(CmbWheelPick->itemData(index, kValueRole).toInt());
}

void FrmTxt::List2_Click()
{
    const int row = List2->currentRow();
    // This guards against no selection (-1) and a row beyond m_choices.
    if (row < 0 || row >= m_choices.size())
        return;
    const WheelChoice &choice = m_choices[row];
    // The title comes from a downloadable file: a pool that the twenty boxes
    // cannot hold is refused and nothing changes.
    const PoolSize pool = poolSizeFromTitle(choice.title);
    if (!pool.ok()) {
        Prompts::warning(this, pool.message);
        return;
    }
    // The new pool count is stored before showBoxes and List1_Click run, so both work with the
    // chosen wheel's box count.
    wheelRunState().numberBoxCount = pool.boxes;
    m_chosenSection = choice.section;
    showBoxes();
    List1_Click();
}

void FrmTxt::showBoxes()
{
    for (int i = 0; i < kWheelBoxCount; ++i) {
        // Boxes from index NumberBoxCount() upward are hidden together with their labels, and
        // their text is kept.
        const bool shown = i < NumberBoxCount();
        TXTActiveNumbers[static_cast<size_t>(i)]->setVisible(shown);
        Label4[static_cast<size_t>(i)]->setVisible(shown);
    }
}

// ---------------------------------------------------------------------------
// Number sets

void FrmTxt::fillModes()
{
    const QSignalBlocker block(List1);
    // The blocker silences List1's signals, and the flag is a second guard checked by the
    // currentRowChanged handler.
    m_fillingModes = true;
    List1->clear();
    const QStringList modes = numberSetModes();
    for (int m = 0; m < modes.size(); ++m) {
        auto *item = new QListWidgetItem(modes[m], List1);
        // Modes are stored from 1 upward, so the third mode holds 3 and 0 can mean "no mode".
        item->setData(kValueRole, m + 1);
    }
    m_fillingModes = false;
}

void FrmTxt::selectFirstMode()
{
    {
        // The row change is silenced so that List1_Click runs exactly once, explicitly, after it.
        const QSignalBlocker block(List1);
        List1->setCurrentRow(0);
    }
    List1_Click();
}

void FrmTxt::List1_Click()
{
    const QListWidgetItem *item = List1->currentItem();
    const int mode = item ? item->data(kValueRole).toInt() : 0;
    if (mode == 0)
        return;
    // MostCommonLocal gives texts and shades for all kWheelBoxCount boxes from m_table. A shade of
    // Unchanged leaves a box's colour as it is.
    const BoxFill fill = MostCommonLocal(mode, m_table, NumberBoxCount());
    for (int b = 0; b < kWheelBoxCount; ++b) {
        setBoxText(b, fill.texts[static_cast<size_t>(b)]);
        setBoxShade(b, fill.shades[static_cast<size_t>(b)]);
    }
}

void FrmTxt::ListClick()
{
    List1_Click();
}

void FrmTxt::DoColorTemp()
{
    m_table = nm::DoColorTemp(m_listPerms);
    showTable();
}

void FrmTxt::showTable()
{
    ListMain->clear();
    QList<QTreeWidgetItem *> items;
    for (const TemperatureItem &it : std::as_const(m_table.items))
        items << new QTreeWidgetItem({it.count, it.number, temperatureText(it.temperature)});
    ListMain->addTopLevelItems(items);
}

void FrmTxt::setLabelTags(const QStringList &tags)
{
    // All 15 tags are rewritten. Tags past the list's end become empty, so their labels show
    // nothing when clicked.
    for (int i = 0; i < 15; ++i)
        m_labelTags[static_cast<size_t>(i)] = i < tags.size() ? tags[i] : QString();
}

// ---------------------------------------------------------------------------
// Hand-offs

void FrmTxt::takeGraphHandOff(const QList<RankedNumber> &counts)
{
    m_registry->bringToFront(this, true);
    // The number labels take the top numbers of the statistics window's
    // main-ball list, the modes are listed anew.
    setLabelTags(topNumberTags(m_mainWindowSorted));
    fillModes();
    // The table is built from the new list before mode 1 fills the boxes,
    // so the boxes show the numbers handed over.
    m_listPerms = counts;
    DoColorTemp();
    // Mode 1 is selected and fills the boxes against the table just built.
    selectFirstMode();
}

void FrmTxt::fillFromPositionHandOff(const PositionWheelHandOff &handOff)
{
    // Modes are refilled, and the blocked row pick below selects mode 1 without filling the boxes
    // yet.
    fillModes();
    if (isVisible())
        m_registry->bringToFront(this, true);
    {
        const QSignalBlocker block(List1);
        List1->setCurrentRow(0);
    }
    // Choosing the first wheel sets the pool and the shown boxes. Its List1_Click still uses the
    // old table.
    if (List2->count() > 0) {
        List2->setCurrentRow(0);
        List2_Click();
    }
    m_listPerms = handOff.strongestCounts;
    DoColorTemp();
    // Here the labels take their tags from the handed-over strongest counts, not from the
    // main-ball list.
    setLabelTags(topNumberTags(m_listPerms));
    // The boxes are filled again, now against the table built from the handed-over counts.
    ListClick();
}

void FrmTxt::showPositionHandOff(const PositionWheelHandOff &handOff)
{
    // The main-ball list is replaced, not added to.
    m_mainWindowSorted = handOff.mainBallCounts;
    m_registry->bringToFront(this, true);
}

QStringList FrmTxt::frequencyRows() const
{
    return frequencyKeyRows(m_listPerms);
}

QStringList FrmTxt::mainBallRows() const
{
    return frequencyKeyRows(m_mainWindowSorted);
}

void FrmTxt::takeTopNumbers(const QStringList &numbers)
{
    // At most the first 15 boxes are filled. Boxes beyond the list keep their text.
    for (int i = 0; i < 15 && i < numbers.size(); ++i)
        setBoxText(i, numbers[i]);
}

// ---------------------------------------------------------------------------
// Boxes and the quick-pick panel

QStringList FrmTxt::boxTexts() const
{
    QStringList texts;
    // This holds the texts of all kWheelBoxCount boxes in order, hidden ones included.
    for (const QLineEdit *box : TXTActiveNumbers)
        texts << box->text();
    return texts;
}

void FrmTxt::setBoxText(int index, const QString &text)
{
    // A number written into a box is shown in two digits at once.
    TXTActiveNumbers[static_cast<size_t>(index)]->setText(AddOto1Length(text));
}

void FrmTxt::setBoxShade(int index, BoxShade shade)
{
    // Unchanged leaves the box's current background colour in place.
    if (shade != BoxShade::Unchanged)
        setBoxBack(TXTActiveNumbers[static_cast<size_t>(index)], shadeColour(shade));
}

void FrmTxt::AddOto1LengthNumbers()
{
    for (int i = 0; i < kWheelBoxCount; ++i) {
        QLineEdit *box = TXTActiveNumbers[static_cast<size_t>(i)];
        // Only one-character texts are padded. Empty boxes and two-digit boxes are left alone.
        if (box->text().size() == 1)
            box->setText(AddOto1Length(box->text()));
    }
}

void FrmTxt::ChangeColors()
{
    // Each quick-pick square is rounded when nm::ChangeColors marks it for the current box texts,
    // and made plain otherwise.
    const std::array<bool, kQuickPickCount> marks = nm::ChangeColors(boxTexts());
    for (int i = 0; i < kQuickPickCount; ++i)
        setSquareShape(ShpBall[static_cast<size_t>(i)], marks[static_cast<size_t>(i)]);
}

void FrmTxt::TXTActiveNumbers_Click(int index)
{
    // The squares reflect the texts as they are, and the clicked box becomes where the next
    // quick-pick number goes.
    ChangeColors();
    m_quickPickTarget = index;
}

void FrmTxt::TXTActiveNumbers_DblClick(int index)
{
    // A double click also sets the target, so a number picked from the panel lands in this box.
    m_quickPickTarget = index;
    PicNumbers->show();
    PicNumbers->raise();
}

void FrmTxt::TXTActiveNumbers_LostFocus(int index)
{
    // A single typed digit is zero-filled once the box is left; while
    // typing, a box takes two digits.
    QLineEdit *box = TXTActiveNumbers[static_cast<size_t>(index)];
    if (box->text().size() == 1)
        box->setText(AddOto1Length(box->text()));
}

void FrmTxt::Label2_Click(int index)
{
    // The caption goes through setBoxText, so it is padded like a typed number, and the squares
    // are then refreshed for the new contents.
    setBoxText(m_quickPickTarget, quickPickCaption(index));
    ChangeColors();
}

void FrmTxt::Label4_Click(int index)
{
    // A label without a handed-over number has nothing to say.
    const QString &tag = m_labelTags[static_cast<size_t>(index)];
    if (!tag.isEmpty())
        Prompts::info(this, tag);
}

bool FrmTxt::eventFilter(QObject *watched, QEvent *event)
{
    // Only the number boxes are handled here. Events for any other watched object go straight to
    // the base filter.
    const auto box = std::find(TXTActiveNumbers.begin(), TXTActiveNumbers.end(), watched);
    if (box == TXTActiveNumbers.end())
        return QWidget::eventFilter(watched, event);
    const int index = static_cast<int>(box - TXTActiveNumbers.begin());
    switch (event->type()) {
    // Press, double-click and focus-out are reported but still passed on, so the line edit keeps
    // its usual behaviour.
    case QEvent::MouseButtonPress: TXTActiveNumbers_Click(index); break;
    case QEvent::MouseButtonDblClick: TXTActiveNumbers_DblClick(index); break;
    case QEvent::FocusOut: TXTActiveNumbers_LostFocus(index); break;
    case QEvent::MouseMove: (*box)->setToolTip(kBoxTip); break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        // Accepting text drags on enter and move is what lets the Drop event arrive at all.
        if (drag->mimeData()->hasText()) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        // A FrequencyKey entry dropped on the box gives its number.
        auto *drop = static_cast<QDropEvent *>(event);
        setBoxText(index, droppedNumber(drop->mimeData()->text()));
        drop->acceptProposedAction();
        // The drop is consumed so the line edit does not also insert the raw dropped text.
        return true;
    }
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Generating and the reports

void FrmTxt::cmdwizard_Click(int index)
{
    // The index follows the button order: Sort, Generate, Print, Check for wins.
    switch (index) {
    case 0: sortNumbers(); break;
    case 1: generate(); break;
    case 2: print(); break;
    case 3: checkForWins(); break;
    default: break;
    }
}

void FrmTxt::sortNumbers()
{
    QStringList texts = boxTexts();
    // All boxes are written back through setBoxText, so the sorted numbers are also padded.
    SortNumberBoxes(texts, NumberBoxCount());
    for (int i = 0; i < kWheelBoxCount; ++i)
        setBoxText(i, texts[i]);
}

void FrmTxt::generate()
{
    // Old lines and the old wheel are cleared first, so an early return leaves nothing stale
    // behind.
    LstWheel->clear();
    m_wheel = {};
    const QString path = WheelPath(m_registry->settings());
    if (path.isEmpty())
        return;
    const WheelFile &file = m_wheelFile.file(resolveWheelFile(path));
    if (!file.errorString().isEmpty()) {
        Prompts::warning(this, file.errorString());
        // On a file error the now empty wheel lines are still brought into view.
        showWheelLines(true);
        return;
    }
    const Generation g = GenerateFromFile(file, m_chosenSection, boxTexts(), NumberBoxCount(),
                                          CboMatch->currentText(), CmbWheelPick->currentText());
    if (!g.ok()) {
        Prompts::warning(this, g.message);
    } else {
        m_wheel = g.wheel;
        // A wheel that reports a pool size resets the stored box count. A pool of 0 keeps the
        // count taken from the wheel title.
        if (m_wheel.pool > 0)
            wheelRunState().numberBoxCount = m_wheel.pool;
    }
    // This runs on failure too, when m_wheel is empty and the list stays blank.
    showWheel();
    showWheelLines(true);
}

void FrmTxt::showWheel()
{
    QList<QTreeWidgetItem *> items;
    for (const QStringList &row : std::as_const(m_wheel.rows)) {
        auto *item = new QTreeWidgetItem(row);
        // Each item records its own cell count, because a line can hold fewer numbers than the
        // kWheelLineMaxNumbers columns. rowsAsShown reads it back.
        item->setData(0, kRowCellsRole, static_cast<int>(row.size()));
        items << item;
    }
    LstWheel->addTopLevelItems(items);
    // A sort chosen by a header click is applied again to each new wheel.
    if (m_sorted)
        LstWheel->sortItems(m_sortColumn, m_sortOrder);
}

QList<QStringList> FrmTxt::rowsAsShown() const
{
    QList<QStringList> rows;
    for (int r = 0; r < LstWheel->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *item = LstWheel->topLevelItem(r);
        const int cells = item->data(0, kRowCellsRole).toInt();
        QStringList row;
        for (int c = 0; c < cells; ++c)
            row << item->text(c);
        rows << row;
    }
    return rows;
}

void FrmTxt::print()
{
    // Print generates first, so the report matches the current boxes and choices. If there are no
    // sorted lines, no report is made.
    generate();
    if (m_wheel.sortedLines.isEmpty())
        return;
    m_lastReport = MakeWheel(m_wheel, ReportLinks::fromSettings(m_registry->settings()), currentDateTime());
    openReport(m_lastReport);
}

void FrmTxt::checkForWins()
{
    // This uses the lines as currently shown. Nothing happens before a Generate has filled
    // LstWheel.
    const QList<QStringList> rows = rowsAsShown();
    if (rows.isEmpty())
        return;
    WinCheckPrompts prompts;
    // The callback receives title, prompt, answer, and passes them to Prompts::input as prompt,
    // title, answer.
    prompts.ask = [this](const QString &title, const QString &prompt, const QString &answer) {
        return Prompts::input(this, prompt, title, answer);
    };
    prompts.tell = [this](const QString &message) { Prompts::info(this, message); };
    const Settings &settings = m_registry->settings();
    m_lastReport = MakeReport(rows, CmbWheelPick->currentText(), ReportLinks::fromSettings(settings), currentDateTime(),
                              prompts, settings);
    openReport(m_lastReport);
}

void FrmTxt::openReport(const SavedReport &report)
{
    // A failed report warns. An ok report without a path ends quietly. A shell-open error is shown
    // as information.
    if (!report.ok()) {
        Prompts::warning(this, report.error);
        return;
    }
    if (report.path.isEmpty())
        return;
    const QString error = ShellOpen(report.path);
    if (!error.isEmpty())
        Prompts::info(this, error);
}

void FrmTxt::showWheelLines(bool wheelLines)
{
    LstWheel->setVisible(wheelLines);
    ListMain->setVisible(!wheelLines);
    (wheelLines ? LstWheel : ListMain)->raise();
}

// ---------------------------------------------------------------------------
// Guide

void FrmTxt::cmdwizardp_Click(int index)
{
    // Index 0 is "Next >" and index 1 is "< Previous".
    if (index == 0)
        m_guide.next();
    else
        m_guide.previous();
    showGuide();
}

void FrmTxt::Label11_Click(int index)
{
    m_guide.jumpTo(index); // "< Previous" keeps its state
    showGuide();
}

void FrmTxt::showGuide()
{
    Label26->setText(m_guide.text());
    for (int i = 0; i < 4; ++i) {
        ClickLabel *m = Label11[static_cast<size_t>(i)];
        // Only the marker equal to m_guide.marker() is bold and lit. A marker value outside 0 to 3
        // lights none.
        const bool lit = i == m_guide.marker();
        QFont f = m->font();
        f.setBold(lit);
        m->setFont(f);
        setFore(m, lit ? kGuideMarkerLit : kGuideMarkerFore);
    }
    // The previous button follows the guide's state after every move, including jumps.
    cmdwizardp[1]->setEnabled(m_guide.previousEnabled());
}

} // namespace nm
