/*
 * Builds the sorted-draws window and runs its analysis. The four filter boxes and the date-order
 * options feed filter() and dateOrder(). SortListDatesSortedWindow combines them with the cached
 * draws into a new shared analysis, and showAnalysis hands that to both list models and the text
 * boxes. The draw cache is rebuilt only after a database signal marks it stale or the date order
 * changes. Choosing a draw in one list chooses the line with the same text in the other.
 */
#include "ui/reporting/SortedWindow.h"
#include "ui/widgets/Named.h"

#include "drawdb/DrawListLine.h"
#include "drawdb/DrawModel.h"
#include "shell/LineBreaks.h"
#include "shell/SettingsKeys.h"
#include "ui/reporting/FilterBox.h"
#include "ui/reporting/SortedLinesModel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/ProgramFont.h"
#include "ui/widgets/Twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace nm {
namespace {

QLabel *caption(QWidget *parent, const QString &name, const QString &text)
{
    return named(new QLabel(text, parent), name);
}

// A filter box: its list to pick from, and text the user may type, compared
// exactly as typed (no completion).
QComboBox *filterBox(QWidget *parent, const QString &name, const FilterEntries &entries)
{
    auto *box = named(new QComboBox(parent), name);
    box->setEditable(true);
    // Enter on typed text must not add it to the list, so the box keeps only the entries set by
    // setFilterEntries.
    box->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer, typed text is never expanded to a matching entry, so choiceOf gets it
    // exactly as typed.
    box->setCompleter(nullptr);
    setFilterEntries(box, entries);
    return box;
}

// A box's choice: the text the user typed into it since it last showed an
// entry, or the entry it shows.
FilterChoice choiceOf(const QComboBox *box, FilterField field)
{
    // Typing sets the line edit's modified flag, and the box showing an entry sets the text from
    // code, which clears the flag. A later pick therefore wins over earlier typing.
    if (box->lineEdit()->isModified())
        return typedFilter(field, box->lineEdit()->text());
    // The shown entry's item data, read as a FilterChoice.
    return box->currentData().value<FilterChoice>();
}

void setBackColour(QWidget *w, quint32 bgr)
{
    // The colour is given packed as BGR; the Base and Button roles are both set so line edits and
    // combo boxes take it.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colourFromBgr(bgr));
    p.setColor(QPalette::Button, colourFromBgr(bgr));
    w->setPalette(p);
}

QListView *drawList(QWidget *parent, const QString &name, SortedLinesModel *model)
{
    auto *list = named(new QListView(parent), name);
    list->setModel(model);
    // With uniform sizes the view measures one row for all of them, so long selections do not make
    // the model build every line.
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return list;
}

QPlainTextEdit *textBox(QWidget *parent, const QString &name)
{
    auto *box = named(new QPlainTextEdit(parent), name);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

} // namespace

SortedWindow::SortedWindow(WindowRegistry *registry, QWidget *parent)
    : QWidget(parent), m_registry(registry ? registry : new WindowRegistry(this)),
      m_analysis(std::make_shared<SortedAnalysis>())
{
    setObjectName(QStringLiteral("SortedWindow"));
    setWindowTitle(QStringLiteral("Sorted Draws"));
    buildWidgets();

    // The draws are read again at the next analysis after the database changed.
    const DrawModel &model = m_registry->model();
    for (auto signal : {&DrawModel::drawAppended, &DrawModel::drawChanged, &DrawModel::drawRemoved})
        connect(&model, signal, this, [this] { m_drawsStale = true; });
    connect(&model, &DrawModel::modelReset, this, [this] { m_drawsStale = true; });

    connect(m_registry, &WindowRegistry::activated, this, [this](QWidget *window) {
        // The registry announces every window it activates, so only this window's activation runs
        // Form_Activate.
        if (window == this)
            Form_Activate();
    });
    // A new window starts at the top left corner of the frame.
    connect(m_registry, &WindowRegistry::opened, this, [this](QWidget *window) {
        if (window != this)
            return;
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            sub->move(0, 0);
    });
    // This runs last because Form_Load needs the option buttons, the models and the registry
    // connections in place.
    Form_Load();
}

SortedWindow::~SortedWindow() = default;

WindowRegistry::Kind SortedWindow::kind()
{
    // The factory builds a new window bound to the registry it is given.
    return {QStringLiteral("SortedWindow"), [](WindowRegistry &r) { return new SortedWindow(&r); },
            QStringLiteral("Label2"), {QStringLiteral("MnuSortedWindow")}};
}

void SortedWindow::buildWidgets()
{
    // Both models are children of the window and exist before the lists that show them.
    m_fileOrder = new SortedLinesModel(SortedLinesModel::Order::File, this);
    m_textOrder = new SortedLinesModel(SortedLinesModel::Order::Text, this);

    Picture1 = named(new QWidget(this), QStringLiteral("Picture1"));
    placeTwips(Picture1, 30, 0, 10875, 6345);
    QWidget *pic = Picture1;

    Label24 = caption(pic, QStringLiteral("Label24"), QStringLiteral("Numarically sorted results"));
    placeTwips(Label24, 60, 30, 3645, 210);
    LstDrawResults = drawList(pic, QStringLiteral("LstDrawResults"), m_textOrder);
    placeTwips(LstDrawResults, 60, 240, 3645, 4125);
    Label25 = caption(pic, QStringLiteral("Label25"), QStringLiteral("Results listed as appeared"));
    placeTwips(Label25, 3750, 30, 3670, 210);
    List5 = drawList(pic, QStringLiteral("List5"), m_fileOrder);
    placeTwips(List5, 3750, 240, 3675, 4125);
    Label3[1] = caption(pic, QStringLiteral("Label3(1)"), QStringLiteral("Appearances in selection"));
    placeTwips(Label3[1], 7470, 30, 2385, 210);
    Text2 = textBox(pic, QStringLiteral("Text2"));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeTwips(Text2, 7470, 240, 2385, 4125);
    List1 = named(new QListWidget(pic), QStringLiteral("List1"));
    List1->setToolTip(QStringLiteral("Shows numbers from most common to least common"));
    placeTwips(List1, 9930, 240, 855, 4125);
    Label3[0] = caption(pic, QStringLiteral("Label3(0)"), QStringLiteral("+"));
    placeTwips(Label3[0], 10260, 30, 90, 195);
    Label3[0]->setFont(narrowProgramFont()); // a box as wide as the "+"
    Text3 = textBox(pic, QStringLiteral("Text3"));
    placeTwips(Text3, 60, 4500, 7365, 1140);
    Text9 = named(new QLineEdit(pic), QStringLiteral("Text9"));
    Text9->setReadOnly(true);
    setBackColour(Text9, kBgrLightGrey);
    placeTwips(Text9, 60, 5700, 7365, 555);

    Frame2 = named(new QGroupBox(QStringLiteral("Filter Dates"), pic), QStringLiteral("Frame2"));
    placeTwips(Frame2, 7560, 4410, 3135, 885);
    Label8[0] = caption(Frame2, QStringLiteral("Label8(0)"), QStringLiteral("Day"));
    placeTwips(Label8[0], 300, 240, 645, 210);
    Combo2 = filterBox(Frame2, QStringLiteral("Combo2"), sortedDayEntries());
    placeTwips(Combo2, 150, 450, 645, 315);
    Label8[1] = caption(Frame2, QStringLiteral("Label8(1)"), QStringLiteral("Month"));
    placeTwips(Label8[1], 1320, 240, 645, 210);
    Combo3 = filterBox(Frame2, QStringLiteral("Combo3"), sortedMonthEntries());
    placeTwips(Combo3, 1260, 450, 645, 315);
    Label8[2] = caption(Frame2, QStringLiteral("Label8(2)"), QStringLiteral("Year"));
    placeTwips(Label8[2], 2460, 240, 645, 210);
    Combo4 = filterBox(Frame2, QStringLiteral("Combo4"), sortedYearEntries(QString()));
    placeTwips(Combo4, 2340, 450, 645, 315);

    Option2 = named(new QRadioButton(QStringLiteral("US 12/31/00"), pic), QStringLiteral("Option2"));
    Option2->setToolTip(QStringLiteral("Sort by Day/Month/Year"));
    placeTwips(Option2, 8430, 5370, 1065, 225);
    Option1 = named(new QRadioButton(QStringLiteral("UK 31/12/00"), pic), QStringLiteral("Option1"));
    Option1->setToolTip(QStringLiteral("Sort by Month/Day/Year"));
    placeTwips(Option1, 9570, 5370, 1065, 225);
    // The group makes the options exclusive. Only Option2's toggle is handled, and the setting is
    // stored only when Option2 becomes checked.
    auto *dateOrder = new QButtonGroup(this);
    dateOrder->addButton(Option2);
    dateOrder->addButton(Option1);
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Option2_Click();
    });

    Frame3 = named(new QGroupBox(QStringLiteral("Filter Days"), pic), QStringLiteral("Frame3"));
    placeTwips(Frame3, 7560, 5580, 3105, 675);
    Combo8 = filterBox(Frame3, QStringLiteral("Combo8"), weekdayEntries());
    Combo8->setToolTip(QStringLiteral("Selects a day to filter from the results"));
    setBackColour(Combo8, kBgrLightGrey);
    placeTwips(Combo8, 150, 240, 2895, 315);

    // A pick (from the list, or Enter on a typed item) runs the analysis;
    // text typed and left counts at the next one.
    for (QComboBox *box : {Combo2, Combo3, Combo4, Combo8})
        connect(box, &QComboBox::activated, this, &SortedWindow::SortListDatesSortedWindow);

    // Mouse events reach the view's viewport, not the view, so the filter goes there.
    List5->viewport()->installEventFilter(this);
    connect(LstDrawResults, &QAbstractItemView::pressed, this, &SortedWindow::LstDrawResults_MouseDown);

    // The client area is given in twips and converted for this window before resizing.
    const QRect client = twipsRect(this, 0, 0, 10875, 6330);
    resize(client.size());
}

const SortedDraws &SortedWindow::draws()
{
    const DateOrder order = dateOrder();
    // Switching the date order, say from US to UK, finds MonthFirst cached against DayFirst
    // wanted, so the draws are read again with day-first dates.
    if (m_drawsStale || m_draws.dateOrder() != order) {
        m_draws = SortedDraws(m_registry->model(), order);
        m_drawsStale = false;
    }
    // The reference stays valid until the next rebuild replaces m_draws.
    return m_draws;
}

SortedFilter SortedWindow::filter() const
{
    SortedFilter f;
    f.year = choiceOf(Combo4, FilterField::Year);
    f.month = choiceOf(Combo3, FilterField::Month);
    f.day = choiceOf(Combo2, FilterField::Day);
    f.weekday = choiceOf(Combo8, FilterField::Weekday);
    return f;
}

DateOrder SortedWindow::dateOrder() const
{
    // When neither option is checked, this gives DayFirst.
    return Option2->isChecked() ? DateOrder::MonthFirst : DateOrder::DayFirst;
}

void SortedWindow::setDateOrder(DateOrder order)
{
    (order == DateOrder::MonthFirst ? Option2 : Option1)->setChecked(true);
}

void SortedWindow::Form_Load()
{
    // The first list already reads its dates in the order the activation is
    // about to choose from the database name; the activation stores it.
    {
        // The blocker lasts only until the closing brace, so later changes to the option store the
        // setting again.
        const QSignalBlocker quiet(Option2);
        setDateOrder(databaseDateOrder(m_registry->settings().read(keys::DataBaseName)));
    }
    // Every draw, all filters off; then the years from the first draw's.
    SortListDatesSortedWindow();
    // This reads m_draws, which the analysis just above has filled through draws(), so the two
    // lines must stay in this order.
    setFilterEntries(Combo4, sortedYearEntries(m_draws.firstDate()));
}

void SortedWindow::Form_Activate()
{
    const QString name = m_registry->settings().read(keys::DataBaseName);
    setWindowTitle(QStringLiteral("Sorted Draws ") + name);
    // A database name starting with "UK" means day-first dates. Otherwise the US option is chosen;
    // when it is already checked, setChecked would emit nothing, so the setting is stored
    // directly.
    if (name.startsWith(QLatin1String("UK")))
        Option1->setChecked(true);
    else if (Option2->isChecked())
        Option2_Click(); // selected again: stored again
    else
        Option2->setChecked(true);
}

void SortedWindow::SortListDatesSortedWindow()
{
    // Each run makes a new analysis. The models keep the previous one until show hands them this
    // one, and it is freed once nothing holds it.
    m_analysis = std::make_shared<SortedAnalysis>(analyseSorted(draws(), filter()));
    showAnalysis();
}

void SortedWindow::showAnalysis()
{
    const SortedAnalysis &a = *m_analysis;
    // Both models get the same analysis, so their rows are the same lines in two orders.
    m_fileOrder->show(m_analysis);
    m_textOrder->show(m_analysis);
    Text2->setPlainText(toDisplayLines(a.appearancesText()));
    Text3->setPlainText(toDisplayLines(a.summaryText()));
    Text9->setText(a.drawCountText());
    // Moving the cursor to the start keeps the beginning of a long count in view.
    Text9->setCursorPosition(0);
    // Cleared first, since addItems appends to whatever the list holds.
    List1->clear();
    List1->addItems(a.mostToLeast());
}

bool SortedWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Selection changes on the press, so by the release the current index holds the clicked row.
    // The event then passes on as usual.
    if (watched == List5->viewport() && event->type() == QEvent::MouseButtonRelease)
        List5_MouseUp();
    return QWidget::eventFilter(watched, event);
}

// The two lists hold the same lines: choosing a draw in one chooses the
// first equal line in the other.
void SortedWindow::List5_MouseUp()
{
    const QModelIndex chosen = List5->currentIndex();
    // A click that leaves no selected row, such as on empty space, changes nothing in the other
    // list.
    if (!chosen.isValid() || !List5->selectionModel()->isSelected(chosen))
        return;
    // The lists order the same lines differently, so rows are matched by text; when a draw's line
    // occurs twice, the earlier row is chosen.
    const int row = m_textOrder->firstRowOf(m_fileOrder->line(chosen.row()));
    if (row >= 0)
        LstDrawResults->setCurrentIndex(m_textOrder->index(row));
}

void SortedWindow::LstDrawResults_MouseDown()
{
    const QModelIndex chosen = LstDrawResults->currentIndex();
    if (!chosen.isValid() || !LstDrawResults->selectionModel()->isSelected(chosen))
        return;
    // The same matching in the other direction: from the text-ordered list to the first equal line
    // in file order.
    const int row = m_fileOrder->firstRowOf(m_textOrder->line(chosen.row()));
    if (row >= 0)
        List5->setCurrentIndex(m_fileOrder->index(row));
}

void SortedWindow::Option2_Click()
{
    // Stores true for month-first (US) dates and false otherwise; the next analysis reads the
    // order from the options.
    m_registry->settings().writeBool(keys::UsOrUKdateChec, Option2->isChecked());
}

} // namespace nm
