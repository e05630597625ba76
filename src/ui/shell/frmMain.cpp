/*
 * Hosts the MDI frame: a bar of window buttons above an MDI area, the menu bar, and a tiled
 * gradient background, all following a WindowRegistry the frame owns. The constructor builds
 * these, then connects the registry's signals so buttons light, grey and enable as windows
 * activate, close or are registered, and handled menu items show only while a matching command
 * exists. Most menu items run registry commands by their object name; graph marks live in the
 * registry's GraphAppearance and are saved after each click. closeEvent stores the frame geometry,
 * then closes children newest first and stops if one refuses.
 */
#include "ui/shell/frmMain.h"

#include "drawdb/DatabaseSettings.h"
#include "frequency/GraphAppearance.h"
#include "platform/Help.h"
#include "platform/Launcher.h"
#include "platform/ShellOpen.h"
#include "shell/PluginList.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"
#include "shell/StartupValues.h"
#include "shell/TextValue.h"
#include "ui/widgets/Named.h"
#include "ui/shell/ChildWindows.h"
#include "ui/shell/FrmOptions.h"
#include "ui/shell/frmAbout.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/ProgramFont.h"
#include "ui/widgets/ProgramIcon.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>


namespace nm {
namespace {

// The background tile: a soft band from the frame's colour to a lighter one.
QImage makeTile()
{
    // A 1278 by 2 image in which every row runs the same gradient: t goes from 0 at x = 0 to 1 at
    // x = 1277, so the first column is RGB (96, 120, 168) and the last is (216, 230, 248).
    QImage tile(1278, 2, QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(tile.scanLine(y));
        for (int x = 0; x < tile.width(); ++x) {
            const double t = static_cast<double>(x) / (tile.width() - 1);
            line[x] = qRgb(static_cast<int>(96 + 120 * t), static_cast<int>(120 + 110 * t), static_cast<int>(168 + 80 * t));
        }
    }
    return tile;
}
} // namespace

// The registry is made in the initialiser, before any member function uses it, and is parented to
// the frame, so Qt deletes it only after the destructor body has run.
frmMain::frmMain(WidgetsMade mainWindowWidgets, QWidget *parent) : QMainWindow(parent), m_registry(new WindowRegistry(programServices(), this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Numerast"));
    // The windows inside the frame take its icon.
    setWindowIcon(programIcon());
    // Closing the frame does not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("FrameClient"));
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // buildWindowBar creates Picture1, so it must run before Picture1 is added to the layout.
    buildWindowBar();
    layout->addWidget(Picture1);

    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("MDIClient"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The frame paints the area's background itself, in eventFilter.
    m_mdi->viewport()->installEventFilter(this);
    layout->addWidget(m_mdi, 1);
    setCentralWidget(central);

    // The tile must exist before picHidden_Resize runs, because that function tiles m_picTile
    // across the viewport.
    m_picTile = makeTile();
    buildMenus();

    // The window bar and the menus follow the registry: a button is lit
    // while its window is the active one and greyed when it closes.
    m_registry->setArea(m_mdi);
    m_registry->setGraphMenu(MnuGraph);
    connect(m_registry, &WindowRegistry::activated, this,
            [this](QWidget *window) { lightButtonOf(window->objectName(), true); });
    connect(m_registry, &WindowRegistry::closed, this, &frmMain::windowClosed);
    connect(m_registry, &WindowRegistry::kindsChanged, this, &frmMain::followKinds);
    connect(m_registry, &WindowRegistry::commandsChanged, this, &frmMain::followCommands);
    connect(m_registry, &WindowRegistry::databaseAnnounced, this, &frmMain::setDatabaseCaption);
    // On each activation the menus of the newly active window replace those of the previous one;
    // with no active window they are simply removed.
    connect(m_mdi, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow *sub) { showWindowMenus(sub ? sub->widget() : nullptr); });
    GraphAppearance &look = m_registry->appearance();
    connect(&look, &GraphAppearance::marksChanged, this, &frmMain::showGraphMarks);
    // Frame commands and window kinds are registered first, and then followKinds and
    // followCommands run once, so the bar and the handled items start in step with what is
    // registered even if no signal fired.
    registerFrameCommands();
    registerChildWindows(*m_registry, mainWindowWidgets);
    followKinds();
    followCommands();
    // Loads the stored graph marks; showGraphMarks was connected above, so it can follow any
    // change.
    restoreGraphMenus();
    // 12000 by 8200 twips is 800 by 547 pixels at 96 DPI.
    resize(twipsToPixels(this, 12000), twipsToPixels(this, 8200));
}

frmMain::~frmMain()
{
    // The child windows go first, while the registry they were handed is
    // still there; the bar is not greyed any more.
    m_registry->disconnect(this);
    qDeleteAll(m_mdi->subWindowList());
}

// --- Window bar ---------------------------------------------------------------

void frmMain::buildWindowBar()
{
    // 375 twips high, which is 25 pixels at 96 DPI.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setToolTip(QStringLiteral("Shows the open windows and brings them to the front of Numerast"));
    Picture1->setFixedHeight(twipsToPixels(this, 375));
    Picture1->setAutoFillBackground(true);

    struct Design {
        ClickLabel **member;
        const char *name;
        const char *caption;
        int left;
    };
    // Buttons start at 60 twips and sit 1050 apart, each 1005 wide, leaving a 45 twip gap; each
    // row also names the member that receives its label.
    const Design design[] = {
        {&Command17, "Command17", "Main", 60},         {&Label1, "Label1", "Statistics", 1110},
        {&Label2, "Label2", "Sorted", 2160},           {&Label3, "Label3", "Reports", 3210},
        {&Label4, "Label4", "Database Window", 4260}, {&Label5, "Label5", "Wheels", 5310},
    };
    for (const Design &d : design) {
        ClickLabel *label = labelButton(Picture1, QString::fromLatin1(d.name), QString::fromLatin1(d.caption),
                                        kWindowBarOff);
        label->setToolTip(QStringLiteral("Run a complete scan of the database"));
        label->setGeometry(twipsToPixels(this, d.left), twipsToPixels(this, 60), twipsToPixels(this, 1005), twipsToPixels(this, 255));
        // The buttons keep their designed size; the narrow font fits "Database Window".
        label->setFont(narrowProgramFont());
        // The label is captured so the click handler can look up its kind by object name.
        connect(label, &ClickLabel::clicked, this, [this, label] { windowBarClick(label); });
        *d.member = label;
        // m_barButtons keeps the bar order and is used wherever every button is visited.
        m_barButtons << label;
    }
}

ClickLabel *frmMain::windowBarLabel(WindowBarButton button) const
{
    switch (button) {
    case WindowBarButton::Main: return Command17;
    case WindowBarButton::Statistics: return Label1;
    case WindowBarButton::Sorted: return Label2;
    case WindowBarButton::Reports: return Label3;
    case WindowBarButton::DatabaseWindow: return Label4;
    case WindowBarButton::Wheels: return Label5;
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

namespace {
void lightLabel(ClickLabel *label, bool mainButton, bool on)
{
    if (!label)
        return;
    // The Main button has its own unlit colour; a button is enabled only while it is lit.
    const quint32 off = mainButton ? kWindowBarMainOff : kWindowBarOff;
    label->setBackColour(colourFromBgr(on ? kWindowBarLit : off));
    label->setEnabled(on);
}
} // namespace

void frmMain::LightWindowBar(WindowBarButton button, bool on)
{
    lightLabel(windowBarLabel(button), button == WindowBarButton::Main, on);
}

void frmMain::lightButtonOf(const QString &kindName, bool on)
{
    if (!m_registry->knows(kindName))
        return;
    // Every button mapped to that kind is changed, not just the first one found.
    for (ClickLabel *label : std::as_const(m_barButtons)) {
        const std::optional<WindowRegistry::Kind> kind = m_registry->kindOfButton(label->objectName());
        if (kind && kind->name == kindName)
            lightLabel(label, label == Command17, on);
    }
}

void frmMain::windowClosed(const QString &kindName)
{
    // A closed window goes away only when the events in hand are done: by
    // then a new window of its kind may be open and lit already (a change of
    // database closes the main window and opens it again), which keeps its button.
    if (m_registry->find(kindName))
        return;
    lightButtonOf(kindName, false);
    // The database window's button stays usable after the window closes.
    const std::optional<WindowRegistry::Kind> db = m_registry->kindOfButton(Label4->objectName());
    // lightButtonOf disabled it just above, so it is enabled again when it maps to the closed
    // kind.
    if (db && db->name == kindName)
        Label4->setEnabled(true);
}

void frmMain::windowBarClick(ClickLabel *label)
{
    // Buttons with no registered kind do nothing.
    if (const std::optional<WindowRegistry::Kind> kind = m_registry->kindOfButton(label->objectName()))
        m_registry->show(kind->name);
}

void frmMain::followKinds()
{
    // A button whose window is registered becomes usable; one without stays disabled.
    for (ClickLabel *label : std::as_const(m_barButtons)) {
        const bool known = m_registry->kindOfButton(label->objectName()).has_value();
        // setEnabled is called only the first time a button is seen or when its known state flips,
        // so a button lit or greyed by the registry's own signals is left alone when the list of
        // kinds changes for some other reason.
        const auto was = m_buttonHasWindow.constFind(label);
        if (was == m_buttonHasWindow.constEnd() || *was != known)
            label->setEnabled(known);
        m_buttonHasWindow.insert(label, known);
    }
}

void frmMain::followCommands()
{
    // A handled item is visible only while the registry holds a command under the item's object
    // name.
    for (QAction *a : std::as_const(m_handledCommands))
        a->setVisible(m_registry->hasCommand(a->objectName()));
}

void frmMain::registerFrameCommands()
{
    WindowRegistry &r = *m_registry;
    // Registered under the same names as the menu actions, so those items reach these lambdas
    // through runCommand; MnuWheel is a handled item, so it shows once its command is registered
    // here.
    r.addCommand(QStringLiteral("MnuDatabasewindow"), [this] { MnuDatabasewindow_Click(); });
    r.addCommand(QStringLiteral("MnuImportDraw"), [this] { importDraws(*m_registry, this); });
    r.addCommand(QStringLiteral("MnuLiveUpdate"), [this] { liveUpdate(*m_registry); });
    r.addCommand(QStringLiteral("MnuWheel"), [this] { MnuWheel_Click(); });
}

void frmMain::showWindowMenus(QWidget *window)
{
    QMenuBar *bar = menuBar();
    // The QPointer skips menu actions that were already deleted along with their window.
    for (const QPointer<QAction> &a : std::as_const(m_windowMenus))
        if (a)
            bar->removeAction(a);
    m_windowMenus.clear();
    if (!window)
        return;
    // Window menus go in front of the frame's own first menu; on an empty bar value(0) gives null,
    // and insertAction then appends.
    QAction *before = bar->actions().value(0);
    for (QMenu *menu : m_registry->frameMenus(window)) {
        bar->insertAction(before, menu->menuAction());
        m_windowMenus << menu->menuAction();
    }
}

void frmMain::showDataBaseWindow()
{
    nm::showDataBaseWindow(*m_registry);
}

// --- Children -------------------------------------------------------------------

QMdiSubWindow *frmMain::addChildWindow(QWidget *child)
{
    // The result is the child's parent after attach, or null when that parent is not a
    // QMdiSubWindow.
    m_registry->attach(child);
    return qobject_cast<QMdiSubWindow *>(child->parentWidget());
}

QList<QWidget *> frmMain::childWidgets() const
{
    return m_registry->openWindows();
}

void frmMain::showChild(QWidget *child)
{
    m_registry->bringToFront(child);
}

void frmMain::showChildAtTopLeft(QWidget *child)
{
    m_registry->bringToFront(child, true);
}

void frmMain::setDatabaseCaption(const QString &databaseName)
{
    setWindowTitle(QStringLiteral("Numerast ") + databaseName);
}

// --- Menus ----------------------------------------------------------------------

void frmMain::buildMenus()
{
    // Makes a named action in a menu, with an optional shortcut, and connects it to slot when one
    // is given.
    auto action = [this](QMenu *menu, const char *name, const QString &text, const QKeySequence &key,
                         void (frmMain::*slot)()) {
        auto *a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        menu->addAction(a);
        if (slot)
            connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // Commands run through the registry, where the windows give them their
    // action; the handled ones show only while one does.
    auto command = [this, action](QMenu *menu, const char *name, const QString &text, const QKeySequence &key) {
        // The object name doubles as the command name, so a menu item and a registered command
        // meet only when they are spelled alike.
        QAction *a = action(menu, name, text, key, nullptr);
        const QString commandName = a->objectName();
        connect(a, &QAction::triggered, this, [this, commandName] { m_registry->runCommand(commandName); });
        return a;
    };
    auto handled = [this, command](QMenu *menu, const char *name, const QString &text, const QKeySequence &key) {
        QAction *a = command(menu, name, text, key);
        // Hidden until followCommands finds a command registered under its name.
        a->setVisible(false);
        m_handledCommands << a;
        return a;
    };

    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    QMenu *tools = bar->addMenu(QStringLiteral("&Tool Windows"));
    tools->setObjectName(QStringLiteral("MnuToolWindows"));
    MnuMainWindow = command(tools, "MnuMainWindow", QStringLiteral("Main Window"), QKeySequence(Qt::CTRL | Qt::Key_M));
    MnuStatsWin = handled(tools, "MnuStatsWin", QStringLiteral("Statistic Window"), QKeySequence(Qt::CTRL | Qt::Key_S));
    MnuSortedWindow = handled(tools, "MnuSortedWindow", QStringLiteral("Sorted Window"), QKeySequence(Qt::CTRL | Qt::Key_O));
    MnuPrintWindow = command(tools, "MnuPrintWindow", QStringLiteral("Print Window"), QKeySequence(Qt::CTRL | Qt::Key_P));
    MnuDatabasewindow = command(tools, "MnuDatabasewindow", QStringLiteral("Database Window"),
                                QKeySequence(Qt::CTRL | Qt::Key_D));
    tools->addSeparator();
    MnuLiveUpdate = command(tools, "MnuLiveUpdate", QStringLiteral("Live Update"), QKeySequence(Qt::CTRL | Qt::Key_L));
    tools->addSeparator();
    MnuImportDraw = command(tools, "MnuImportDraw", QStringLiteral("Import Draw Results"),
                            QKeySequence(Qt::CTRL | Qt::Key_I));

    QMenu *settings = bar->addMenu(QStringLiteral("Settings"));
    settings->setObjectName(QStringLiteral("MnuSettings"));
    MnuOptions = action(settings, "MnuOptions", QStringLiteral("Options"), QKeySequence(Qt::CTRL | Qt::Key_F12),
                        &frmMain::MnuOptions_Click);

    MnuPlugins = bar->addMenu(QStringLiteral("Plugins"));
    MnuPlugins->setObjectName(QStringLiteral("MnuPlugins"));
    // The plug-ins menu starts with a separator stored under key 0 of MnuSepPlugs1; LoadPlugins
    // keeps key 0 and replaces every key above it.
    QAction *sep = MnuPlugins->addSeparator();
    sep->setObjectName(QStringLiteral("MnuSepPlugs1(0)"));
    MnuSepPlugs1.insert(0, sep);

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MnuHelp"));
    mnuHelpContents = action(help, "mnuHelpContents", QStringLiteral("&Contents"), QKeySequence(Qt::Key_F1),
                             &frmMain::mnuHelpContents_Click);
    mnuHelpSearchForHelpOn = action(help, "mnuHelpSearchForHelpOn", QStringLiteral("&Search For Help On..."),
                                    QKeySequence(Qt::CTRL | Qt::Key_F2), &frmMain::mnuHelpSearchForHelpOn_Click);
    MnuForum = action(help, "MnuForum", QStringLiteral("Forum"), {}, &frmMain::MnuForum_Click);
    help->addSeparator();
    mnuHelpAbout = action(help, "mnuHelpAbout", QStringLiteral("&About "), QKeySequence(Qt::CTRL | Qt::Key_F3),
                          &frmMain::mnuHelpAbout_Click);

    // The graph menu is not on the menu bar; its handled command is built here too.
    MnuGraph = new QMenu(QStringLiteral("Graph"), this);
    MnuGraph->setObjectName(QStringLiteral("MnuGraph"));
    // Check marks: the click handlers invert them themselves, so a handler
    // called from code acts as a click does.
    auto checked = [this, action](QMenu *menu, const char *name, const QString &text, void (frmMain::*slot)()) {
        QAction *a = action(menu, name, text, {}, nullptr);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a, slot] {
            // A checkable action has already flipped itself by the time triggered fires, so this
            // flip restores the old state, and the handler's own flip makes the net change exactly
            // one.
            a->setChecked(!a->isChecked());
            (this->*slot)();
        });
        return a;
    };
    MnuHgight = checked(MnuGraph, "MnuHgight", QStringLiteral("Highlight Current Draw"), &frmMain::MnuHgight_Click);
    MnuDisplay = MnuGraph->addMenu(QStringLiteral("Graph Appearance"));
    MnuDisplay->setObjectName(QStringLiteral("MnuDisplay"));
    MnuBlue = checked(MnuDisplay, "MnuBlue", QStringLiteral("Blue (Default)"), &frmMain::MnuBlue_Click);
    MnuRWC = checked(MnuDisplay, "MnuRWC", QStringLiteral("Hot Warm Cold"), &frmMain::MnuRWC_Click);
    MnuHC = checked(MnuDisplay, "MnuHC", QStringLiteral("Hot and Cold"), &frmMain::MnuHC_Click);
    MnuGraph->addSeparator();
    MnuNume = MnuGraph->addMenu(QStringLiteral("Numerical Data"));
    MnuNume->setObjectName(QStringLiteral("MnuNume"));
    MnuStdDev = action(MnuNume, "MnuStdDev", QStringLiteral("Standard Deviation"), {}, &frmMain::MnuStdDev_Click);
    MnuGraph->addSeparator();
    MnuLoad = action(MnuGraph, "MnuLoad", QStringLiteral("Load database"), {}, &frmMain::showDataBaseWindow);
    MnuGraph->addSeparator();
    MnuWheel = handled(MnuGraph, "MnuWheel", QStringLiteral("Make Wheel using graph data"), {});
}

void frmMain::MnuMainWindow_Click()
{
    m_registry->runCommand(QStringLiteral("MnuMainWindow"));
}

void frmMain::MnuPrintWindow_Click()
{
    m_registry->runCommand(QStringLiteral("MnuPrintWindow"));
}

void frmMain::MnuDatabasewindow_Click()
{
    if (!m_registry->close(mainWindowOf(*m_registry, false)))
        return; // the main window could not write its draws; it stays open
    showDataBaseWindow();
}

void frmMain::MnuOptions_Click()
{
    // m_options is a guarded pointer: once the dialog closes and deletes itself it reads null, and
    // a fresh dialog is built that reloads the settings.
    if (!m_options)
        m_options = new FrmOptions(this, m_registry->settings());
    m_options->show();
    m_options->raise();
}

void frmMain::mnuHelpAbout_Click()
{
    if (!m_about)
        m_about = new frmAbout(this);
    m_about->show();
    m_about->raise();
}

void frmMain::showHelp(QWidget *parent, const QString &title)
{
    // An empty path means there is no help document; the message then carries the caller's title.
    const QString path = helpDocumentPath();
    if (path.isEmpty()) {
        Prompts::info(parent,
                      QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."),
                      title);
        return;
    }
    // ShellOpen returns an error text, which is empty on success.
    const QString error = ShellOpen(path);
    if (!error.isEmpty())
        Prompts::info(parent, error);
}

void frmMain::mnuHelpContents_Click()
{
    showHelp(this, windowTitle());
}

void frmMain::mnuHelpSearchForHelpOn_Click()
{
    showHelp(this, windowTitle());
}

void frmMain::MnuForum_Click()
{
    const QString address = m_registry->settings().read(keys::ForumAddress);
    if (address.isEmpty()) {
        Prompts::info(this, QStringLiteral("No forum address has been set up."));
        return;
    }
    const QString error = ShellOpen(address);
    if (!error.isEmpty())
        Prompts::info(this, error);
}

// --- Graph menu -------------------------------------------------------------------

void frmMain::restoreGraphMenus()
{
    m_registry->appearance().loadMarks();
}

void frmMain::showGraphMarks()
{
    const GraphMenuState &s = m_registry->appearance().marks();
    MnuHgight->setChecked(s.MnuHgightChecked);
    MnuBlue->setChecked(s.MnuBlueChecked);
    MnuRWC->setChecked(s.MnuRWCChecked);
    MnuHC->setChecked(s.MnuHCChecked);
}

void frmMain::SaveMenus()
{
    GraphMenuState s;
    s.MnuHgightChecked = MnuHgight->isChecked();
    s.MnuBlueChecked = MnuBlue->isChecked();
    s.MnuRWCChecked = MnuRWC->isChecked();
    s.MnuHCChecked = MnuHC->isChecked();
    if (!m_registry->appearance().setMarks(s))
        Prompts::warning(this, QStringLiteral("The graph settings could not be saved."));
}

void frmMain::MnuHgight_Click()
{
    MnuHgight->setChecked(!MnuHgight->isChecked());
    SaveMenus();
}

void frmMain::graphAppearance(QAction *chosen, GraphStyle style)
{
    GraphAppearance &look = m_registry->appearance();
    // Returning here leaves the mark as it was, since the menu wrapper has already undone Qt's own
    // flip.
    if (!look.stylesListed())
        return;
    chosen->setChecked(!chosen->isChecked());
    // The three styles act like radio items but can all be unchecked: clicking the one already
    // checked clears it.
    for (QAction *a : {MnuBlue, MnuRWC, MnuHC})
        if (a != chosen)
            a->setChecked(false);
    SaveMenus();
    look.requestStyle(style);
}

void frmMain::MnuBlue_Click()
{
    graphAppearance(MnuBlue, GraphStyle::StandardBlue);
}

void frmMain::MnuRWC_Click()
{
    graphAppearance(MnuRWC, GraphStyle::ColdWarmHot);
}

void frmMain::MnuHC_Click()
{
    graphAppearance(MnuHC, GraphStyle::ColdAndHot);
}

void frmMain::MnuStdDev_Click()
{
    showStandardDeviation(*m_registry);
}

void frmMain::MnuWheel_Click()
{
    makeWheelFromGraph(*m_registry);
}

// --- Plug-ins -----------------------------------------------------------------------

void frmMain::LoadPlugins()
{
    // Removes the earlier plug-in items while keeping the separator under key 0; deleting an
    // action also takes it off the menu.
    for (auto it = MnuSepPlugs1.begin(); it != MnuSepPlugs1.end();) {
        if (it.key() > 0) {
            delete it.value();
            it = MnuSepPlugs1.erase(it);
        } else {
            ++it;
        }
    }
    QString error;
    const QList<PluginEntry> entries =
        readPluginList(pluginListPath(m_registry->settings()), ProgramFolder::root(), &error);
    // A read error is shown, but any entries that were read are still added.
    if (!error.isEmpty())
        Prompts::warning(this, error);
    // An item for each number the list counts, numbered by it: one whose
    // section is missing has an empty caption.
    for (const PluginEntry &entry : entries) {
        const int index = entry.section;
        auto *a = new QAction(entry.name, this);
        a->setObjectName(elementName("MnuSepPlugs1", index));
        a->setData(entry.location);
        // The section number, not the position in the list, is captured, so a click finds the item
        // by that key.
        connect(a, &QAction::triggered, this, [this, index] { MnuSepPlugs1_Click(index); });
        MnuPlugins->addAction(a);
        MnuSepPlugs1.insert(index, a);
    }
}

void frmMain::MnuSepPlugs1_Click(int index)
{
    // Key 0 holds the separator, so only indexes from 1 up are run; an unknown index gives null
    // from value.
    const QAction *item = index >= 1 ? MnuSepPlugs1.value(index) : nullptr;
    if (!item)
        return;
    // The item's data holds the entry's location, set in LoadPlugins.
    const QString error = StartProgramOrDocument(item->data().toString());
    if (!error.isEmpty())
        Prompts::warning(this, error);
}

// --- Load, resize, unload ---------------------------------------------------------

void frmMain::MDIForm_Load()
{
    QWidget *main = nullptr;
    // A stored figure no screen could hold counts as absent.
    const auto twipsSetting = [this](const SettingKey &key, double min) {
        return m_registry->settings().readNumberInRange(key, min, kMaxWindowTwips);
    };
    // Only a stored left above 0 restores the frame's position and size and opens the main window
    // at the area's top left; with a left of 0 or less, the constructor's size stands.
    if (twipsSetting(keys::MainLeft, -kMaxWindowTwips) > 0) {
        move(twipsToPixels(this, twipsSetting(keys::MainLeft, -kMaxWindowTwips)),
             twipsToPixels(this, twipsSetting(keys::MainTop, -kMaxWindowTwips)));
        resize(twipsToPixels(this, twipsSetting(keys::MainWidth, 0)),
               twipsToPixels(this, twipsSetting(keys::MainHeight, 0)));
        main = mainWindowOf(*m_registry);
        showChild(main);
        // The main window's parent is its sub-window, which is moved to the area's corner.
        if (main->parentWidget())
            main->parentWidget()->move(0, 0);
    }
    const QString name = m_registry->settings().read(keys::DataBaseName);
    if (!name.isEmpty())
        setDatabaseCaption(name);
    startupValues().RegionDateFormat = readRegionDateFormat(m_registry->settings());
    // When the geometry was not restored, the main window is opened here; either way it is brought
    // to the front.
    if (!main)
        main = mainWindowOf(*m_registry);
    showChild(main);
}

void frmMain::MDIForm_Unload()
{
    // A minimised frame's geometry is not stored, so the last normal one stays for the next start.
    if (isMinimized())
        return;
    const QRect g = geometry();
    const QPoint p = pos();
    // Stored in twips at the screen's DPI: at 96 DPI, a left of 100 pixels is stored as 1500.
    m_registry->settings().write(keys::MainLeft, QString::number(pixelsToTwips(this, p.x())));
    m_registry->settings().write(keys::MainTop, QString::number(pixelsToTwips(this, p.y())));
    m_registry->settings().write(keys::MainWidth, QString::number(pixelsToTwips(this, g.width())));
    m_registry->settings().write(keys::MainHeight, QString::number(pixelsToTwips(this, g.height())));
}

bool frmMain::UnloadAllForms()
{
    // Closed newest first; the first window that refuses stops the loop, leaving it and every
    // older window open.
    const QList<QMdiSubWindow *> subs = m_mdi->subWindowList(QMdiArea::CreationOrder);
    for (auto it = subs.crbegin(); it != subs.crend(); ++it) {
        if (!(*it)->close())
            return false;
    }
    return true;
}

void frmMain::endAsRequested()
{
    m_registry->announceEnd();
    writePendingDraws(*m_registry);
    close();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The geometry is stored before the children are asked, so it is written even when a child
    // refuses and the frame stays open.
    MDIForm_Unload();
    if (!UnloadAllForms()) {
        event->ignore();
        return;
    }
    // The options and About dialogs are not MDI children, so they are closed here once every child
    // has agreed.
    for (QPointer<QWidget> *dialog : {&m_options, &m_about})
        if (*dialog)
            (*dialog)->close();
    event->accept();
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    // MDIForm_Resize rebuilds the background pixmap when the viewport's size has changed.
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // The background is copied from the tiled picture, one exposed rectangle
    // at a time: filled as a patterned brush it is painted by a pool of
    // threads, started for that alone at the program's start.
    if (event->type() == QEvent::Paint && watched == m_mdi->viewport() && !m_picHidden.isNull()) {
        // The clip keeps each copy of the tile inside its exposed rectangle.
        QPainter painter(m_mdi->viewport());
        const QSize tile = m_picHidden.size();
        for (const QRect &exposed : static_cast<QPaintEvent *>(event)->region()) {
            painter.setClipRect(exposed);
            // Starts at the tile boundary at or before the exposed edge: for a left edge of 1300
            // and a tile 800 wide, x starts at 800 and then steps to 1600.
            for (int y = exposed.top() / tile.height() * tile.height(); y <= exposed.bottom(); y += tile.height()) {
                for (int x = exposed.left() / tile.width() * tile.width(); x <= exposed.right(); x += tile.width()) {
                    // part is the overlap in viewport coordinates; translated by -x and -y, it
                    // names the same pixels inside the tile.
                    const QRect part = exposed & QRect(QPoint(x, y), tile);
                    painter.drawPixmap(part.topLeft(), m_picHidden, part.translated(-x, -y));
                }
            }
        }
        // Returning true stops the viewport's own paint.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::MDIForm_Resize()
{
    picHidden_Resize();
}

void frmMain::picHidden_Resize()
{
    // Never smaller than 1 by 1, so the pixmap and the tiling loops below always get a non-empty
    // size.
    const QSize size = m_mdi->viewport()->size().expandedTo(QSize(1, 1));
    if (m_picHidden.size() == size)
        return;
    m_picHidden = QPixmap(size);
    QPainter painter(&m_picHidden);
    for (int y = 0; y < size.height(); y += m_picTile.height())
        for (int x = 0; x < size.width(); x += m_picTile.width())
            painter.drawImage(x, y, m_picTile);
    painter.end();
    // The area's brush gets the same pixmap, while the event filter paints the viewport from
    // m_picHidden directly.
    m_mdi->setBackground(QBrush(m_picHidden));
}

} // namespace nm
