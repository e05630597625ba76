#include "ui/drawdb/MainWindow.h"

#include "drawdb/DrawListLine.h"
#include "ui/drawdb/DataBaseWindow.h"
#include "ui/drawdb/DatabaseReload.h"
#include "ui/drawdb/DrawEntryPanel.h"

#include "drawdb/DatabaseSettings.h"
#include "drawdb/DrawModel.h"
#include "frequency/GraphAppearance.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"
#include "shell/TextValue.h"
#include "ui/drawdb/DrawRowsModel.h"
#include "ui/frequency/GraphLayoutPanel.h"
#include "ui/frequency/GraphOptionsPanel.h"
#include "ui/frequency/MainScanController.h"
#include "ui/frequency/ScanFilterPanel.h"
#include "ui/widgets/BarGraph.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Named.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace nm {
namespace {

void setForeColour(QWidget *w, quint32 bgr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colourFromBgr(bgr));
    w->setPalette(p);
}

} // namespace

MainWindow::MainWindow(WindowRegistry *registry, QWidget *parent, WidgetsMade made)
    : QWidget(parent), m_registry(registry ? registry : new WindowRegistry(this)),
      m_session(m_registry->model(), &m_registry->appearance())
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Numerast"));
    // The scan works on widgets of this window and filters their events:
    // made before the widgets, it is deleted before them.
    m_scan = new MainScanController(this);
    buildWidgets(made);
    // While the lists follow a change of the draws, the rows they move are
    // no user's choice; the window's handler of the change ends that.
    const auto changing = [this] { m_modelChanging = true; };
    connect(m_table, &DrawRowsModel::changing, this, changing);
    connect(m_lines, &DrawRowsModel::changing, this, changing);
    Form_Load();
    m_modelChanging = false; // the database opened; the lists show it from the start
    m_scan->attach(made);
    // The scan's panels answer the lower panel's tab and list.
    connect(Label5, &ClickLabel::clicked, this, [this] {
        m_scan->ensureHiddenPages();
        m_scan->graphOptions()->PopulateTheGraphLists();
    });
    // A line picked is followed through the list's current line, whatever
    // moved it (a click of any button, a slipped click, a drag, a key). A
    // click moves nothing on the line that is the start draw already: that
    // click alone picks it again, and only where it makes it the current
    // draw once more.
    connect(List7->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &line) {
        if (!m_followingList && !m_modelChanging && line.isValid() && line.row() + 1 != m_session.startDraw())
            List7_Click(line.row());
    });
    connect(List7, &QListView::clicked, this, [this](const QModelIndex &index) {
        const int start = m_session.startDraw();
        if (index.row() + 1 == start && m_session.canMove() && m_session.currentDraw() != start)
            List7_Click(index.row());
    });
    connectModel();
    EnableTheButtons();
}

void MainWindow::connectModel()
{
    // One handler for each change of the draws, each telling in this order:
    // the scan (a reading of the file forgets it), the session (its draws
    // follow their records, and its scan, stopped, is not continued over
    // changed draws), the entry panel (after a reading, the boxes and the
    // row editor follow the session) and last the window, which ends a walk
    // the change stopped and shows the current draw. The lists' models
    // follow the draws on their own connections, made with the widgets
    // before these, so that their rows have taken the change when the
    // window shows the current draw.
    DrawModel &model = m_registry->model();
    connect(&model, &DrawModel::drawRemoved, this, [this](int k) {
        m_session.drawRemoved(k);
        followModel();
    });
    connect(&model, &DrawModel::drawChanged, this, [this](int k) {
        m_session.drawChanged(k);
        followModel();
    });
    connect(&model, &DrawModel::drawAppended, this, [this](int k) {
        m_session.drawAppended(k);
        followModel();
    });
    connect(&model, &DrawModel::modelReset, this, [this] {
        m_scan->resetScan();
        const MainSession::Reload reload = m_session.drawsReloaded();
        const QString editorNotice = m_entry->followReload(reload);
        followModel();
        const QString editorGone = reload.editor == HeldDraw::Reading::Unknown
            ? QStringLiteral("The draw the Draw Editor was open on could not be told apart in the database as "
                             "another program (another copy of Numerast, perhaps) changed it.")
            : QStringLiteral("The draw the Draw Editor was open on is no longer in the database.");
        const QString notice = reload.notice.isEmpty() && !editorNotice.isEmpty() ? editorGone + editorNotice
                                                                                 : reload.notice + editorNotice;
        if (!notice.isEmpty())
            Prompts::info(this, notice);
    });
}

void MainWindow::followModel()
{
    m_modelChanging = false;
    // A scan that ran stopped when the draws changed under it.
    m_scan->followSession();
    showCurrentDraw();
    if (m_scan->attached())
        showGraph();
    if (ScanFilterPanel *filter = m_scan->scanFilter())
        filter->showStartDraw();
    EnableTheButtons();
}

WindowRegistry::Kind MainWindow::kind(WidgetsMade made)
{
    return {QStringLiteral("MainWindow"), [made](WindowRegistry &r) { return new MainWindow(&r, nullptr, made); },
            QStringLiteral("Command17"), {QStringLiteral("MnuMainWindow")}};
}

void MainWindow::StandardDeviation()
{
    m_scan->StandardDeviation();
}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------------------
// Widgets

void MainWindow::buildWidgets(WidgetsMade made)
{
    const auto at = [this](QWidget *w, double left, double top, double width, double height) {
        w->setGeometry(twipsRect(this, left, top, width, height));
    };

    lblProductName1[4] = new QLabel(QStringLiteral("Numerast"), this);
    lblProductName1[4]->setObjectName(QStringLiteral("lblProductName1(4)"));
    at(lblProductName1[4], 150, 120, 6000, 300);

    OuterPict = new QFrame(this);
    OuterPict->setObjectName(QStringLiteral("OuterPict"));
    OuterPict->setFrameShape(QFrame::Box);
    at(OuterPict, 150, 630, 10455, 2115);
    m_graph = new BarGraph(OuterPict, made);
    m_graph->setObjectName(QStringLiteral("InnerPict"));
    m_graph->setBarWidth(twipsToPixels(this, GraphLayoutPanel::kInitialBarWidthTwips));
    m_graph->setGeometry(-1, -1, m_graph->contentWidth(), OuterPict->height());
    m_registry->appearance().setScheme(kBlueScheme);

    buildLowerPanel();
    buildNavigation();
    m_entry = new DrawEntryPanel(*this);

    List7 = new QListView(this);
    List7->setObjectName(QStringLiteral("List7"));
    List7->setToolTip(QStringLiteral("Results as they appeared"));
    List7->setUniformItemSizes(true);
    // A list of every draw: laid out in batches after it is first shown, so
    // that showing the window does not wait for 32,767 lines.
    List7->setLayoutMode(QListView::Batched);
    List7->setBatchSize(256);
    List7->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    List7->setFont(fixed);
    m_lines = new DrawLineModel(m_registry->model(), this);
    List7->setModel(m_lines);
    at(List7, 4900, 4850, 3500, 1400);

    Check1 = new QCheckBox(QStringLiteral("Enable auto scan"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(true);
    at(Check1, 8500, 4850, 2100, 300);
    Option5 = new QRadioButton(QStringLiteral("UK"), this);
    Option5->setObjectName(QStringLiteral("Option5"));
    at(Option5, 8500, 5200, 800, 300);
    Option3 = new QRadioButton(QStringLiteral("US"), this);
    Option3->setObjectName(QStringLiteral("Option3"));
    at(Option3, 9400, 5200, 800, 300);

    Label27 = new QLabel(this);
    Label27->setObjectName(QStringLiteral("Label27"));
    at(Label27, 120, 6400, 8000, 300);

    // The list of draws shows its row in the entry boxes, or opens the row
    // editor on it. Its current row is its one input, whatever moved it; a
    // change of its selection alone (a click below the last row, a release
    // outside it) puts the selection back on the current draw.
    m_entry->addListTools();
    connect(ListView1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MainWindow::FillFromListView);
    connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::FillFromListView);
    connect(ListView1, &QAbstractItemView::doubleClicked, m_entry, &DrawEntryPanel::ListView1_DblClick);
}

ClickLabel *MainWindow::labelButton(const char *name, const QString &text, const QString &tip, const QRect &geometry)
{
    auto *b = new ClickLabel(text, this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setAlignment(Qt::AlignCenter);
    b->setBackColour(colourFromBgr(kLabelButtonBack));
    b->setGeometry(geometry);
    return b;
}

void MainWindow::buildNavigation()
{
    const auto button = [this](const char *name, const QString &text, const QString &tip, double left) {
        return labelButton(name, text, tip, twipsRect(this, left, 5640, 1100, 300));
    };
    cmdFirst = button("cmdFirst", QStringLiteral("I<< First"), QStringLiteral("Goto the first record in the database"), 120);
    cmdPrev = button("cmdPrev", QStringLiteral("<< Back"), QStringLiteral("Goto the previous record in the database"), 1300);
    cmdNext = button("cmdNext", QStringLiteral("Forward >>"), QStringLiteral("Goto the next record in the database"), 2480);
    cmdLast = button("cmdLast", QStringLiteral("Last >>I"), QStringLiteral("Goto the last record in the database"), 3660);
    connect(cmdFirst, &ClickLabel::clicked, this, &MainWindow::cmdFirst_Click);
    connect(cmdPrev, &ClickLabel::clicked, this, &MainWindow::cmdPrev_Click);
    connect(cmdNext, &ClickLabel::clicked, this, &MainWindow::cmdNext_Click);
    connect(cmdLast, &ClickLabel::clicked, this, &MainWindow::cmdLast_Click);
}

void MainWindow::buildLowerPanel()
{
    const auto tab = [this](const char *name, const QString &text, const QString &tip, double left, double width) {
        ClickLabel *t = labelButton(name, text, tip, twipsRect(this, left, 3150, width, 285));
        QFont f = t->font();
        f.setPointSize(7);
        t->setFont(f);
        return t;
    };
    Label3 = tab("Label3", QStringLiteral("Draw results"), QStringLiteral("Displays a list containing every draw result."), 120, 1050);
    Label4 = tab("Label4", QStringLiteral("Combinations"), QStringLiteral("Search the draw history for number combinations"), 1180, 1050);
    Label5 = tab("Label5", QStringLiteral("Graph options"), QStringLiteral("Change the appearance and values of the graph"), 2240, 1050);
    Label8 = tab("Label8", QStringLiteral("Scan Filter"), QStringLiteral("Filter selected days and or ranges to scan"), 3300, 950);
    LabImport = tab("LabImport", QStringLiteral("Import"), QStringLiteral("Import draw results from a file"), 4260, 525);
    connect(Label3, &ClickLabel::clicked, this, &MainWindow::Label3_Click);
    connect(Label4, &ClickLabel::clicked, this, &MainWindow::Label4_Click);
    connect(Label5, &ClickLabel::clicked, this, &MainWindow::Label5_Click);
    connect(Label8, &ClickLabel::clicked, this, &MainWindow::Label8_Click);
    connect(LabImport, &ClickLabel::clicked, this, &MainWindow::LabImport_Click);

    const auto page = [this](const char *name) {
        auto *p = new QFrame(this);
        p->setObjectName(QLatin1String(name));
        p->setFrameShape(QFrame::Box);
        p->hide();
        return p;
    };
    Picture4 = page("Picture4");
    Picture3 = page("Picture3");
    Picture5 = page("Picture5");
    PicScanFilter = page("PicScanFilter");

    ListView1 = new QTableView(Picture4);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setToolTip(QStringLiteral("Double click to alter record"));
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setWordWrap(false);
    // Rows are chosen with the arrow keys; Tab moves on to the next control.
    ListView1->setTabKeyNavigation(false);
    ListView1->verticalHeader()->hide();
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListView1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    ListView1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed widths from the font: the list never measures its 32,767 rows.
    const QFontMetrics fm = ListView1->fontMetrics();
    ListView1->horizontalHeader()->setDefaultSectionSize(fm.horizontalAdvance(QStringLiteral("000")) + 6);
    m_table = new DrawTableModel(m_registry->model(), this);
    ListView1->setModel(m_table);
    ListView1->setColumnWidth(7, fm.horizontalAdvance(QStringLiteral("00/00/00")) + 12);
    ListView1->setColumnWidth(8, fm.horizontalAdvance(QStringLiteral("Wed")) + 12);
    auto *pageLayout = new QVBoxLayout(Picture4);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(ListView1);
}

// ---------------------------------------------------------------------------
// Loading, activation and closing

void MainWindow::Form_Load()
{
    resize(twipsToPixels(this, 10850), twipsToPixels(this, 7200));
    m_registry->appearance().setScheme(kBlueScheme);
    LoadFirstDatabase();
    Label3_Click();
    NumerastLabels();
}

void MainWindow::LoadFirstDatabase()
{
    const DatabaseNameResult db = LoadDatabaseSettings(m_registry->settings());
    if (!db.warning.isEmpty())
        Prompts::warning(this, db.warning);
    const QString path = ProgramFolder::databasePath(db.name);
    if (!QFile::exists(path)) {
        Prompts::info(this, QStringLiteral("Database could not be found\nPlease load a database from the database window"));
        // The database window comes up once this window has been shown (so
        // in front of it, and active), listing the empty database the open
        // below creates.
        WindowRegistry *registry = m_registry;
        QTimer::singleShot(0, registry, [registry] {
            if (auto *db = registry->show<DataBaseWindow>())
                db->RefreshFileList();
        });
    }
    setWindowTitle(QStringLiteral("Numerast ") + m_registry->settings().read(keys::DataBaseName));
    // The one place that makes a missing database: empty, under the configured name.
    QString error = QFile::exists(path) ? QString() : DrawModel::createEmpty(path);
    if (error.isEmpty())
        error = m_registry->model().open(path);
    if (!error.isEmpty()) {
        // A file too long for the format, unreadable or not there is no fault
        // of this program: a plain message says what failed.
        Prompts::warning(this, error + QStringLiteral("\nThe database was not changed."));
        return;
    }
    // The database in use read again: changes held here that met another
    // program's change of the same draw are named.
    showWriteConflicts(this, m_registry->model());
    showReadDamage(this, m_registry->model());
    if (m_registry->model().truncatedAtLimit()) {
        Prompts::warning(this, QStringLiteral("%1 holds more than 32767 draws; only the first 32767 are shown "
                                              "and the database cannot be changed.").arg(db.name));
    }
    m_entry->setNumberCaptions(LoadColumnHeaders(db.name, m_registry->settings()));
}

void MainWindow::Form_Activate()
{
    if (m_scan->attached())
        m_scan->windowActivated();
    // The draw model is the one copy of the draws: activation never reloads
    // it, so unsaved changes and the changed flag stay as they are. It keeps
    // the current draw and whatever is typed, in every state.
    m_session.activate();
    const bool first = !std::exchange(m_activatedBefore, true);

    // Only until a scan has counted the number 1, and while "Enable auto scan" is ticked.
    if (m_session.view().value(1) < 1.0f && Check1->isChecked()) {
        const QString name = m_registry->model().fileName();
        (databaseDateOrder(name) == DateOrder::DayFirst ? Option5 : Option3)->setChecked(true);
        // The lists show from the first draw when the window is first activated.
        if (first && m_table->rowCount() > 0) {
            GotoDataBasePosition1MainWindow();
            if (ListView1->isVisible())
                ListView1->setFocus();
        }
    }
    showCurrentDraw();
    EnableTheButtons();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_activationHooked)
        return;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        m_activationHooked = true;
        connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
            if ((now & Qt::WindowActive) && !(before & Qt::WindowActive))
                Form_Activate();
        });
        if (sub->windowState() & Qt::WindowActive)
            Form_Activate();
    }
}

bool MainWindow::event(QEvent *event)
{
    // A window of its own (not inside the frame) is activated by the window system.
    if (event->type() == QEvent::WindowActivate && isWindow())
        Form_Activate();
    return QWidget::event(event);
}

QString MainWindow::writePending()
{
    DrawModel &model = m_registry->model();
    // A save with nothing to write names no conflict (those of an earlier
    // write were told then). While the close asks whether to let the
    // changes go, the answer decides.
    if (!model.isChanged() || m_askingAtClose)
        return {};
    const QString error = model.save();
    if (error.isEmpty())
        showWriteConflicts(this, model);
    return error;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A close asked for while a question below is open waits for its answer.
    if (m_askingAtClose) {
        event->ignore();
        return;
    }
    m_closeRefusal.clear();
    // What is pending in the list (a draw deleted, a change saved in the row
    // editor) is written before any question: a shutdown that ends the
    // program while one is open loses none of it. The model writes the
    // database it opened, through a temporary file, and only when draws
    // were changed; on failure the file stays as it was.
    DrawModel &model = m_registry->model();
    QString error = writePending();
    const bool typing = !m_entry->unsavedTyping().isEmpty();
    if (!settleTyping()) {
        m_closeRefusal = QStringLiteral("what is typed in it was not saved, and it stays in the boxes. Save it or let "
                                        "it go, then try again.");
        event->ignore();
        return;
    }
    // Typing saved in the row editor goes into the list: written now too.
    const bool saving = model.isChanged() && (error.isEmpty() || typing);
    if (saving)
        error = model.save();
    if (error.isEmpty()) {
        if (saving)
            showWriteConflicts(this, model);
        event->accept();
        return;
    }
    // A save that keeps failing (a lock, a full disk, a read-only folder)
    // must not hold the window open for good: the user may close it and let
    // the changes go. No, the default, keeps it open as before.
    m_askingAtClose = true;
    const bool closeAnyway = Prompts::ask(this, error + QStringLiteral("\n\n") + kCloseWithoutSavingQuestion, {}, true);
    m_askingAtClose = false;
    const bool closing = closeAnyway || Prompts::closedDuringQuestion(this);
    // What the user let go is gone from the program too: no later write
    // (a Load, an update, the import) can bring it back.
    if (closeAnyway)
        model.dropChanges();
    if (!closing)
        m_closeRefusal = QStringLiteral("the draws changed in it could not be saved, and they were kept. Save them "
                                        "once the database can be written, or close the window and answer Yes to "
                                        "let them go, then try again.");
    event->setAccepted(closing);
}

bool MainWindow::settleTyping()
{
    const QString typing = m_entry->unsavedTyping();
    if (typing.isEmpty())
        return true;
    m_askingAtClose = true;
    const Prompts::Answer answer = Prompts::askYesNoCancel(this, typing + QStringLiteral(" ") + kTypingAtCloseQuestion);
    m_askingAtClose = false;
    if (Prompts::closedDuringQuestion(this))
        return true;
    switch (answer) {
    case Prompts::Answer::Yes: return m_entry->saveTyping(); // a save refused keeps the window open
    case Prompts::Answer::No: return true;
    default: return false;
    }
}

// ---------------------------------------------------------------------------
// The current draw

void MainWindow::followInList()
{
    const QScopedValueRollback following(m_followingList, true);
    QItemSelectionModel *selection = ListView1->selectionModel();
    if (!m_session.onStoredDraw()) {
        // A new draw being typed has no row yet; an empty database none at all.
        if (selection->hasSelection() || selection->currentIndex().isValid())
            selection->clear();
        return;
    }
    const QModelIndex row = m_table->index(m_session.currentDraw() - 1, 0);
    if (selection->currentIndex().row() != row.row() || selection->selectedRows() != QModelIndexList{row})
        selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListView1->scrollTo(row);
}

void MainWindow::FillFromListView()
{
    if (m_followingList || m_modelChanging)
        return;
    const QModelIndex current = ListView1->currentIndex();
    const int k = current.isValid() ? current.row() + 1 : 0;
    if (k >= 1 && k <= m_registry->model().count() && k != m_session.currentDraw() && m_session.canMove()
        && !m_scan->scanning()) {
        showDraw(k);
        return;
    }
    // Not another draw (or none may be shown now): the list goes back to the current draw.
    followInList();
}

void MainWindow::showDraw(int k)
{
    m_session.showDraw(k);
    showCurrentDraw();
    // The focus stays in a box that is being typed in.
    if (ListView1->isVisible() && m_session.canMove())
        ListView1->setFocus();
    // The highlight of the draw shown, in one pass with the rest of the graph.
    if (m_scan->attached())
        showGraph();
}

void MainWindow::showCurrentDraw()
{
    showDrawInBoxes();
    followInList();
    m_entry->followCurrentDraw();
}

void MainWindow::showDrawInBoxes()
{
    // While a draw is typed or edited the boxes hold what the user types.
    if (m_session.entryMode() == MainSession::EntryMode::Browse)
        m_entry->showRecord(m_session.shownRecord());
    m_entry->setRecordNumber(m_session.drawNumber());
}

void MainWindow::showGraph()
{
    m_scan->showView();
}

// ---------------------------------------------------------------------------
// Navigation

void MainWindow::EnableTheButtons()
{
    const bool scanning = m_scan->scanning();
    const bool browsing = m_session.canMove();
    // Moving about waits while a scan runs or a draw is typed or edited;
    // so does a scan, which moves the current draw.
    for (ClickLabel *b : {cmdFirst, cmdPrev, cmdNext, cmdLast})
        b->setEnabled(!scanning && browsing);
    m_entry->followMode(scanning);
    // A running scan can always be stopped; one starts when the session
    // lets it.
    if (m_scan->attached())
        m_scan->CmdScan->setEnabled(scanning || m_session.mayStartScan());
}

QWidget *MainWindow::page(Page page) const
{
    switch (page) {
    case Page::Combinations: return Picture3;
    case Page::GraphOptions: return Picture5;
    case Page::ScanFilter: return PicScanFilter;
    }
    return Picture3;
}

QSize MainWindow::graphFrameSize() const
{
    return OuterPict->size();
}

int MainWindow::graphVisibleWidth() const
{
    return OuterPict->contentsRect().width();
}

bool MainWindow::hasDraws() const
{
    return m_table->rowCount() > 0;
}

void MainWindow::selectDrawLine(int row)
{
    // The list lays its lines out in batches after a change: a line it has
    // not laid out yet has no place to scroll to, so the rest are laid out now.
    const QScopedValueRollback following(m_followingList, true);
    const QModelIndex line = m_lines->index(row, 0);
    if (!line.isValid()) {
        List7->selectionModel()->clear();
        return;
    }
    if (!List7->visualRect(line).isValid()) {
        List7->setLayoutMode(QListView::SinglePass);
        List7->doItemsLayout();
        List7->setLayoutMode(QListView::Batched);
    }
    List7->setCurrentIndex(line);
}

void MainWindow::List7_Click(int row)
{
    m_scan->ensureHiddenPages();
    m_scan->scanFilter()->List7_Click(row);
}

void MainWindow::scanPressed()
{
    Check1->setChecked(false);
}

void MainWindow::NumerastLabels()
{
    showStatus(QStringLiteral("Numerast"));
}

void MainWindow::showStatus(const QString &text)
{
    lblProductName1[4]->setText(text);
}

void MainWindow::cmdFirst_Click()
{
    // Moving to another draw ends a running scan at its next slice.
    m_scan->stopAtNextSlice();
    EnableTheButtons();
    MoveFirst();
}

void MainWindow::cmdLast_Click()
{
    m_scan->stopAtNextSlice();
    EnableTheButtons();
    MoveLast();
    Label27->setText(QStringLiteral("The last draw entered was ") + m_session.dayAsShown() + QStringLiteral(" : ")
                     + m_session.dateAsShown());
}

void MainWindow::cmdNext_Click()
{
    browse(m_session.next());
}

void MainWindow::cmdPrev_Click()
{
    browse(m_session.previous());
}

void MainWindow::MoveFirst()
{
    browse(m_session.first());
}

void MainWindow::MoveLast()
{
    browse(m_session.last());
}

void MainWindow::browse(const MainSession::BrowseStep &step)
{
    if (!step.message.isEmpty()) {
        if (step.title.isEmpty())
            Prompts::info(this, step.message);
        else
            Prompts::info(this, step.message, step.title);
        return;
    }
    if (step.draw > 0)
        showDraw(step.draw);
}

void MainWindow::GotoDataBasePosition1MainWindow()
{
    m_session.rewind();
    showGraph();
    showCurrentDraw();
}

// ---------------------------------------------------------------------------
// Lower panel

void MainWindow::ChangeColour(ClickLabel *tab)
{
    for (ClickLabel *t : {Label3, Label4, Label5, Label8})
        t->setBackColour(colourFromBgr(kTabOtherBack));
    tab->setBackColour(colourFromBgr(kTabChosenBack));
}

void MainWindow::MoveThePictureBox(QWidget *page, ClickLabel *tab)
{
    // A lower page other than the list shows its panel, made now if the
    // window has not made it yet.
    if (page != Picture4)
        m_scan->ensureHiddenPages();
    for (QWidget *p : {static_cast<QWidget *>(PicScanFilter), static_cast<QWidget *>(Picture5),
                       static_cast<QWidget *>(Picture4), static_cast<QWidget *>(Picture3)})
        p->hide();
    for (ClickLabel *t : {Label8, Label5, Label4, Label3})
        setForeColour(t, kBgrBlack);
    page->raise();
    page->show();
    setForeColour(tab, kTabChosenFore);
    page->setGeometry(twipsRect(this, 120, 3450, 4665, 2115));
}

void MainWindow::Label3_Click()
{
    ChangeColour(Label3);
    MoveThePictureBox(Picture4, Label3);
}

void MainWindow::Label4_Click()
{
    ChangeColour(Label4);
    MoveThePictureBox(Picture3, Label4);
}

void MainWindow::Label5_Click()
{
    ChangeColour(Label5);
    MoveThePictureBox(Picture5, Label5);
}

void MainWindow::Label8_Click()
{
    ChangeColour(Label8);
    MoveThePictureBox(PicScanFilter, Label8);
}

void MainWindow::LabImport_Click()
{
    DataBaseWindow::DoImport(*m_registry, this);
}

} // namespace nm
