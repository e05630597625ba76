/*
 * Lists the database files and lets the user load, delete, create, import or download them, and
 * keeps an editable list of web links with a hidden panel for adding one. The constructor builds
 * the menus, the file panel and the web-link panel, wires the clicks, the press-rim colours and
 * the hover help, then fills the file list. Each activation the registry reports for this window
 * refreshes the list, turns the Load and Delete menu items off, retitles the window and reloads
 * the links. Loading a file first closes every other window through the registry, saves the model
 * and asks; only then is the model closed, the new database selected and the main window shown.
 * Every access to windows, settings and the model goes through m_registry, which is either the one
 * passed in or a new one made as this window's child.
 */
#include "ui/drawdb/DataBaseWindow.h"

#include "ui/drawdb/DatabaseReload.h"
#include "ui/widgets/EntryBoxes.h"
#include "ui/widgets/Named.h"

#include "drawdb/DatabaseFiles.h"
#include "drawdb/DatabaseSettings.h"
#include "drawdb/DrawModel.h"
#include "drawdb/WebLinks.h"
#include "platform/ShellOpen.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"
#include "shell/SettingsStore.h"
#include "shell/Win1252.h"
#include "ui/drawdb/FrmNewDB.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/import/LiveUpdateWindows.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/Prompts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace nm {
namespace {

// The paragraph breaks in the help, panel and prompt texts are CR LF pairs joined in with this.
const QString kCrLf = QStringLiteral("\r\n");

// Makes one of the window's click-label buttons: named, white, boxed and at least 90 wide, with
// the given tooltip; Load and Delete pass an empty tip and so show none.
ClickLabel *labelButton(const QString &name, const QString &caption, const QString &tip, QWidget *parent)
{
    ClickLabel *b = nm::labelButton(parent, name, caption, kBgrWhite);
    b->setToolTip(tip);
    b->setFrameShape(QFrame::Box);
    b->setMinimumWidth(90);
    return b;
}

// The heading is a plain char literal, turned into a QString with fromLatin1 in the hover handler;
// the text is built with its CR LF breaks.
struct HelpText {
    const char *heading;
    QString text;
};

// Returns the entry at index button, built once on the first call. The array's order must match
// HelpButton, and button must be one of its six values, since the index is not checked; for
// example HelpImport is 3 and gives "Import of database files".
const HelpText &helpFor(int button)
{
    static const HelpText texts[] = {
        {"Changing database files",
         QStringLiteral("To the left you will find a list of database files that contain lottery results for dere3.") + kCrLf
             + kCrLf + QStringLiteral("To use one simply highlight it and then click the \"Load Database\" button. ")},
        {"Deleting database files",
         QStringLiteral("Simply deletes the highlighted database.") + kCrLf + kCrLf
             + QStringLiteral("Note the database must not be loaded into Numerast to delete it, you will be prompted if "
                              "this is the case.")},
        {"Creating your own database files",
         QStringLiteral("There are hundreds of lottery draws around our globe with thousands of different numbers being "
                        "drawn every week making it almost impossible to cover them all. Because of this we gave dere3 "
                        "the ability to create new databases on the fly. The \"Create New Database\" button will allow "
                        "you to create your own database based upon your local lottery results.")
             + kCrLf + kCrLf
             + QStringLiteral("Note you must have a 7 ball lottery i.e. 6 main and a bonus ball or 5 main and 2 bonus "
                              "balls as in the powerball lottery. If your lottery only supports 6 balls then the input "
                              "field 7 XB as default must be used for the sixth ball and field 6 Ball06 as default must "
                              "have \"00\" typed into it.")},
        {"Import of database files",
         QStringLiteral("Numerast has the ability to import various file formats. Numerast will ignore all letters and "
                        "special characters in the file. For each new line in your file Numerast will create a new "
                        "record. Each line must contain a date and the numbers. The numbers can be separated by commas, "
                        "pipes, Tabs or spaces.")
             + kCrLf + QStringLiteral("Click import to start the wizard")},
        {"Obtaining new and updated database files",
         QStringLiteral("The connect button will open a window that lists all the database files available to Numerast. "
                        "Your computer has to be connected to the internet for Numerast to retrieve the latest file "
                        "list. From this list you may select the database file you need and download it, from that "
                        "point onwards the live update will be able to update that file for you.")},
        {"Launch Lottery Website",
         QStringLiteral("The drop down list to the left lists many popular lottery web sites.") + kCrLf + kCrLf
             + QStringLiteral("To launch one simply click the drop down list, select the lottery site you wish to visit "
                              "and click the button labelled \"Conect to the internet and launch Site\"")
             + kCrLf + kCrLf + QStringLiteral("Right click the button to alter links")},
    };
    return texts[button];
}

// The constructor pairs each button with one of these values, which index the array in helpFor.
enum HelpButton { HelpLoad, HelpDelete, HelpCreate, HelpImport, HelpConnect, HelpLaunch };

} // namespace

namespace {
// A button's press indicator: a rim around the button that takes the press
// colours (white at rest).
QFrame *pressRim(const QString &name, ClickLabel *button, QWidget *parent)
{
    // The button sits inside the frame with 2-pixel margins, so the frame's background shows as a
    // rim; the constructor's mouseDown and mouseUp handlers switch it between pale blue and white.
    auto *rim = new QFrame(parent);
    rim->setObjectName(name);
    setBack(rim, kBgrWhite);
    auto *inside = new QVBoxLayout(rim);
    inside->setContentsMargins(2, 2, 2, 2);
    inside->addWidget(button);
    return rim;
}
} // namespace

// With no registry given the window makes its own as a child, deleted along with the window. Order
// matters below: buildFilePanel must run before the group box is looked up and before Command15
// and Command4 are connected, and buildWebLinks before Combo14, Command7 and Picture2 are laid
// out.
DataBaseWindow::DataBaseWindow(WindowRegistry *registry, QWidget *parent)
    : QWidget(parent), m_registry(registry ? registry : new WindowRegistry(this))
{
    setObjectName(QStringLiteral("DataBaseWindow"));
    setWindowTitle(QStringLiteral("DERe3 Database Window"));
    buildMenus();

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    layout->addLayout(top);
    buildFilePanel();
    // The group box is found by the object name buildFilePanel gives it, so the two names must
    // stay the same.
    top->addWidget(findChild<QGroupBox *>(QStringLiteral("FrameCurrentFiles")));

    auto *right = new QGridLayout;
    top->addLayout(right, 1);
    Command11 = labelButton(QStringLiteral("Command11"), QStringLiteral("Create New"),
                            QStringLiteral("Make your own database file"), this);
    Label8 = namedLabel(QStringLiteral("Label8"),
                        QStringLiteral("Create your own database file, simply click on the Create New button and follow "
                                       "the instructions"),
                        this);
    Command13 = labelButton(QStringLiteral("Command13"), QStringLiteral("Import"),
                            QStringLiteral("Modify the field headings of your database file"), this);
    Label9 = namedLabel(QStringLiteral("Label9"),
                        QStringLiteral("Import results in to Numerast. You can use files of type CSV, txt, comma, pipe "
                                       "and other Ascii based file formats"),
                        this);
    Command3 = labelButton(QStringLiteral("Command3"), QStringLiteral("Connect"),
                           QStringLiteral("Download more database files"), this);
    Command3->setCursor(Qt::ArrowCursor);
    Label1 = namedLabel(QStringLiteral("Label1"),
                        QStringLiteral("Retrieve a list of available database files from our server"), this);
    // Only Connect gets a rim here, at index 3; Load's, at index 0, is made in buildFilePanel. The
    // grid holds the rim rather than the button, which now lives inside it.
    Shape6[3] = pressRim(QStringLiteral("Shape6(3)"), Command3, this);
    right->addWidget(Command11, 0, 1);
    right->addWidget(Label8, 0, 2);
    right->addWidget(Command13, 1, 1);
    right->addWidget(Label9, 1, 2);
    right->addWidget(Shape6[3], 2, 1);
    right->addWidget(Label1, 2, 2);

    Labe3 = namedLabel(QStringLiteral("Labe3"), QStringLiteral("Numerast"), this);
    QFont headingFont = Labe3->font();
    headingFont.setBold(true);
    Labe3->setFont(headingFont);
    Label5[0] = namedLabel(QStringLiteral("Label5(0)"), QStringLiteral("Changing Your DataBase Files"), this);
    // This general text stays only until the first hover: showHelp then replaces it and the
    // heading above it, and nothing puts it back.
    Text5[0] = new QPlainTextEdit(this);
    Text5[0]->setObjectName(QStringLiteral("Text5(0)"));
    Text5[0]->setReadOnly(true);
    Text5[0]->setPlainText(
        QStringLiteral("The list on the left shows the database files in the DataBases folder of Numerast's program "
                       "folder.")
        + kCrLf + kCrLf
        + QStringLiteral("To use one, highlight it and click Load. Numerast closes its windows, changes to that "
                         "database and opens the main window on it.")
        + kCrLf + kCrLf
        + QStringLiteral("More database files come from our server (Connect), from the results files of other programs "
                         "(Import) or from your own typing (Create New)."));
    right->addWidget(Labe3, 3, 1, 1, 2);
    right->addWidget(Label5[0], 4, 1, 1, 2);
    right->addWidget(Text5[0], 5, 1, 1, 2);

    // Picture2, the add-link panel, goes under the links row and starts hidden.
    buildWebLinks();
    auto *links = new QHBoxLayout;
    links->addWidget(Combo14, 1);
    links->addWidget(Command7);
    layout->addLayout(links);
    layout->addWidget(Picture2);

    connect(Command15, &ClickLabel::clicked, this, &DataBaseWindow::Command15_Click);
    connect(Command4, &ClickLabel::clicked, this, &DataBaseWindow::Command4_Click);
    connect(Command11, &ClickLabel::clicked, this, &DataBaseWindow::Command11_Click);
    connect(Command13, &ClickLabel::clicked, this, &DataBaseWindow::Command13_Click);
    connect(Command3, &ClickLabel::clicked, this, &DataBaseWindow::Command3_Click);
    connect(Command15, &ClickLabel::mouseDown, this, [this] { setBack(Shape6[0], kBgrPaleBlue); });
    connect(Command15, &ClickLabel::mouseUp, this, [this] { setBack(Shape6[0], kBgrWhite); });
    connect(Command3, &ClickLabel::mouseDown, this, [this] { setBack(Shape6[3], kBgrPaleBlue); });
    connect(Command3, &ClickLabel::mouseUp, this, [this] { setBack(Shape6[3], kBgrWhite); });
    // Hovering any of the six buttons, Launch included, shows its heading and text in the panel on
    // the right.
    const std::pair<ClickLabel *, HelpButton> hover[] = {{Command15, HelpLoad},   {Command4, HelpDelete},
                                                         {Command11, HelpCreate}, {Command13, HelpImport},
                                                         {Command3, HelpConnect}, {Command7, HelpLaunch}};
    for (const auto &[button, help] : hover) {
        // The bound value is copied into a plain variable so the lambda can capture it by value.
        const HelpButton h = help;
        connect(button, &ClickLabel::hovered, this, [this, h] {
            showHelp(QString::fromLatin1(helpFor(h).heading), helpFor(h).text);
        });
    }

    // Activation is taken from the registry's report rather than from a Qt event, and only a
    // report naming this window refreshes it.
    connect(m_registry, &WindowRegistry::activated, this, [this](QWidget *window) {
        if (window == this)
            Form_Activate();
    });
    // At construction only the file list is filled; the title, the menu states and the web links
    // wait for the first activation.
    Form_Load();
}

void DataBaseWindow::buildMenus()
{
    MnuFiles = new QMenu(QStringLiteral("Files"), this);
    MnuFiles->setObjectName(QStringLiteral("MnuFiles"));
    // Adds an action with an object name; a null slot leaves it unconnected.
    auto action = [this](QMenu *menu, const QString &name, const QString &text, void (DataBaseWindow::*slot)()) {
        QAction *a = menu->addAction(text);
        a->setObjectName(name);
        if (slot)
            connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // The menu's Load, Delete, Import, New and Download run the same handlers as the buttons, so
    // both paths behave alike.
    MnuLoad = action(MnuFiles, QStringLiteral("MnuLoad"), QStringLiteral("Load Selected Database"),
                     &DataBaseWindow::Command15_Click);
    MnuDelete = action(MnuFiles, QStringLiteral("MnuDelete"), QStringLiteral("Delete Selected Database"),
                       &DataBaseWindow::Command4_Click);
    MnuFiles->addSeparator();
    mnuimport = action(MnuFiles, QStringLiteral("mnuimport"), QStringLiteral("Import file (csv, txt)"),
                       &DataBaseWindow::Command13_Click);
    MnuFiles->addSeparator();
    MnuNewDB = action(MnuFiles, QStringLiteral("MnuNewDB"), QStringLiteral("Create a new blank database"),
                      &DataBaseWindow::Command11_Click);
    MnuFiles->addSeparator();
    mnudownloaddbfiles = action(MnuFiles, QStringLiteral("mnudownloaddbfiles"),
                                QStringLiteral("Download latest database files"), &DataBaseWindow::Command3_Click);

    MnuCombo = new QMenu(QStringLiteral("Web Links"), this);
    MnuCombo->setObjectName(QStringLiteral("MnuCombo"));
    MnuAdd = action(MnuCombo, QStringLiteral("MnuAdd"), QStringLiteral("Add Web Link"), &DataBaseWindow::MnuAdd_Click);
    MnuRemove = action(MnuCombo, QStringLiteral("MnuRemove"), QStringLiteral("Remove Web Link"),
                       &DataBaseWindow::MnuRemove_Click);
    // A link becomes the default by picking or launching it.
    MnuMakeDefault = action(MnuCombo, QStringLiteral("MnuMakeDefault"), QStringLiteral("Make Default Web Link"), nullptr);
    // The two menus belong on the frame's menu bar while this window is active.
    m_registry->setFrameMenus(this, {MnuFiles, MnuCombo});
}

void DataBaseWindow::buildFilePanel()
{
    auto *group = new QGroupBox(QStringLiteral("Current DataBase Files"), this);
    group->setObjectName(QStringLiteral("FrameCurrentFiles"));
    auto *g = new QGridLayout(group);
    File1 = new QListWidget(group);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setToolTip(QStringLiteral("List of database files availible locally"));
    // The filter sits on the viewport because that is the widget that receives the mouse presses
    // on the list's items; it drives File1_MouseDown and File1_MouseUp.
    File1->viewport()->installEventFilter(this);
    // A single click on a file hides the add-link panel; a double click loads it, as Load does.
    connect(File1, &QListWidget::itemClicked, this, [this] { Picture2->hide(); });
    connect(File1, &QListWidget::itemDoubleClicked, this, &DataBaseWindow::Command15_Click);
    Command15 = labelButton(QStringLiteral("Command15"), QStringLiteral("Load "), {}, group);
    Command4 = labelButton(QStringLiteral("Command4"), QStringLiteral("Delete"), {}, group);
    // Load gets a press rim; Delete is added bare.
    Shape6[0] = pressRim(QStringLiteral("Shape6(0)"), Command15, group);
    g->addWidget(File1, 0, 0, 1, 3);
    g->addWidget(Shape6[0], 1, 1);
    g->addWidget(Command4, 1, 2);
}

void DataBaseWindow::buildWebLinks()
{
    Combo14 = new QComboBox(this);
    Combo14->setObjectName(QStringLiteral("Combo14"));
    // Editable so it can show the default link, which need not match an item; NoInsert keeps typed
    // text from becoming an item, so items change only through the links file.
    Combo14->setEditable(true);
    Combo14->setInsertPolicy(QComboBox::NoInsert);
    // This text stays until the first activation, when LoadWebLinks puts the stored default link
    // in its place.
    Combo14->setEditText(QStringLiteral("Lottery Sites"));
    // activated fires on the user's pick, not when items are set in code; MnuRemove_Click calls
    // Combo14_Click itself to store a new default.
    connect(Combo14, &QComboBox::activated, this, &DataBaseWindow::Combo14_Click);
    Command7 = labelButton(QStringLiteral("Command7"), QStringLiteral("Connect and launch Site"),
                           QStringLiteral("Connect to the internet and go to the site in the list on the left"), this);
    Command7->setCursor(Qt::ArrowCursor);
    connect(Command7, &ClickLabel::clicked, this, &DataBaseWindow::Command7_Click);

    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::Panel);
    auto *g = new QGridLayout(Picture2);
    TxtLottoName = new QLineEdit(Picture2);
    TxtLottoName->setObjectName(QStringLiteral("TxtLottoName"));
    // The address field starts with the scheme already typed.
    TxtLottoAddress = new QLineEdit(QStringLiteral("http://"), Picture2);
    TxtLottoAddress->setObjectName(QStringLiteral("TxtLottoAddress"));
    Label4 = labelButton(QStringLiteral("Label4"), QStringLiteral("Add"), QStringLiteral("Click to add to ULR list"), Picture2);
    Label7 = labelButton(QStringLiteral("Label7"), QStringLiteral("Test Link"), QStringLiteral("Click to test your web link"),
                         Picture2);
    Label6 = labelButton(QStringLiteral("Label6"), QStringLiteral("Close"),
                         QStringLiteral("Cancel Add and/or close this window"), Picture2);
    g->addWidget(new QLabel(QStringLiteral("Enter The Draws Name"), Picture2), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Enter The Web Address"), Picture2), 0, 1);
    g->addWidget(TxtLottoName, 1, 0);
    g->addWidget(TxtLottoAddress, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Label4);
    buttons->addWidget(Label7);
    buttons->addWidget(Label6);
    g->addLayout(buttons, 2, 0, 1, 2);
    connect(Label4, &ClickLabel::clicked, this, &DataBaseWindow::Label4_Click);
    connect(Label7, &ClickLabel::clicked, this, &DataBaseWindow::Label7_Click);
    connect(Label6, &ClickLabel::clicked, this, &DataBaseWindow::Label6_Click);
    Picture2->hide();
}

// Describes the window to the registry: the name it is known by, a factory that makes it on that
// registry, the name "Label4", an empty last field, and topLeft set.
WindowRegistry::Kind DataBaseWindow::kind()
{
    WindowRegistry::Kind k{QStringLiteral("DataBaseWindow"), [](WindowRegistry &r) { return new DataBaseWindow(&r); },
                           QStringLiteral("Label4"), {}};
    k.topLeft = true;
    return k;
}

void DataBaseWindow::Form_Load()
{
    RefreshFileList();
}

// Load and Delete in the menu stay off until a mouse release on the list turns them on; the title
// shows the DataBaseName setting.
void DataBaseWindow::Form_Activate()
{
    RefreshFileList();
    MnuLoad->setEnabled(false);
    MnuDelete->setEnabled(false);
    setWindowTitle(QStringLiteral("Current database = ") + m_registry->settings().read(keys::DataBaseName));
    LoadWebLinks();
}

// The selection is read before clear, then found again by exact text in the new list; when that
// file is gone nothing is selected.
void DataBaseWindow::RefreshFileList()
{
    const QString selected = selectedFile();
    File1->clear();
    File1->addItems(DatabaseFiles::list());
    if (!selected.isEmpty()) {
        const auto found = File1->findItems(selected, Qt::MatchExactly);
        if (!found.isEmpty())
            File1->setCurrentItem(found.first());
    }
}

// The first selected item's text, or an empty string when nothing is selected, which the handlers
// test for.
QString DataBaseWindow::selectedFile() const
{
    const auto items = File1->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

// Closes every registered window except this one and returns true only when all closed. Prepending
// reverses the registry's order and the main window is moved to the end: a registry listing A,
// Main, B is closed as B, A, Main. It stops at the first refusal, and the windows closed before it
// stay closed.
bool DataBaseWindow::CheckUnloaded()
{
    QList<QWidget *> others;
    MainWindow *main = m_registry->find<MainWindow>();
    for (QWidget *w : m_registry->openWindows())
        if (w != this && w != main)
            others.prepend(w); // newest first
    if (main)
        others.append(main);
    for (QWidget *w : others) {
        if (!m_registry->close(w)) {
            // A window without a title is named by its object name.
            const QString title = w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle();
            // The main window says why it stayed open; another window is busy.
            const QString why = w == main && main ? main->closeRefusal() : QString();
            if (!why.isEmpty())
                Prompts::warning(this, QStringLiteral("The window \"%1\" was kept open, so the database was not "
                                                      "changed: %2")
                                           .arg(title, why));
            else
                Prompts::warning(this, QStringLiteral("The window \"%1\" could not be closed, so the database was "
                                                      "not changed. Finish or stop what it is doing and try again.")
                                           .arg(title));
            return false;
        }
    }
    return true;
}

// Sets Load's background to light grey; File1_MouseDown turns it white again. The other windows
// are closed before anything is saved, so that the save runs with no other window open.
void DataBaseWindow::Command15_Click()
{
    Command15->setBackColour(colourFromBgr(kBgrLightGrey));
    if (!CheckUnloaded())
        return;
    const QString name = selectedFile();
    // The active database can be reloaded after a Yes; it then goes through the same save, close
    // and reselect as any other file.
    if (DatabaseFiles::isActive(name, m_registry->model(), m_registry->settings())) {
        NumerastFunctions::Beep();
        if (!Prompts::ask(this, QStringLiteral("This is the active database, it is already loaded, do you want Numerast "
                                               "to re-load it?")))
            return;
    }
    if (name.isEmpty()) {
        NumerastFunctions::Beep();
        Prompts::info(this, QStringLiteral("Please select a database from the database list."));
        return;
    }
    // The name is checked before anything is saved or closed.
    if (!isSafeDatabaseName(name)) {
        Prompts::warning(this, QStringLiteral("\"%1\" is not the name of a database file.").arg(name));
        return;
    }
    // Every reader is closed; anything still unwritten goes to the file first.
    const bool pending = m_registry->model().isChanged();
    const QString saveError = m_registry->model().save();
    if (!saveError.isEmpty()) {
        Prompts::warning(this, saveError);
        return;
    }
    // pending was read before the save, so conflicts are shown only when the model held changes as
    // the save began.
    if (pending)
        showWriteConflicts(this, m_registry->model());
    // The database in use stays open until the answer is Yes: answered No,
    // its draws are still there for every window that reads them.
    if (!Prompts::ask(this, QStringLiteral("This will change Numerast's database file to ") + name
                                + QStringLiteral(", are you sure!."),
                      QStringLiteral("DataBase Change")))
        return;
    // After the Yes the model is closed, the file selected in the settings, and the name read back
    // from the settings announced, not the list's own text. The main window is shown at top left,
    // then this window closed, and its closeEvent queues one more show of the main window.
    m_registry->model().close();
    SelectDatabase(name, m_registry->settings());
    const QString dbFileName = LoadDatabaseSettings(m_registry->settings()).name;
    m_registry->announceDatabase(dbFileName);
    m_registry->showAtTopLeft(WindowRegistry::nameOf<MainWindow>());
    m_registry->close(this);
}

// Delete closes no window and refuses the active database; after a removal, failed or not, the
// list is refreshed so it shows what the folder holds.
void DataBaseWindow::Command4_Click()
{
    const QString name = selectedFile();
    if (DatabaseFiles::isActive(name, m_registry->model(), m_registry->settings())) {
        NumerastFunctions::Beep();
        Prompts::info(this, QStringLiteral("This is the active database, you must change to another before you can "
                                           "delete ") + name);
        return;
    }
    if (name.isEmpty()) {
        NumerastFunctions::Beep();
        Prompts::info(this, QStringLiteral("Please select a database from the list to delete."));
        return;
    }
    if (!Prompts::ask(this, QStringLiteral("This will delete the database file! ") + name
                                + QStringLiteral(", are you sure!."),
                      QStringLiteral("DataBase Delete")))
        return;
    const QString error = DatabaseFiles::remove(name);
    if (!error.isEmpty())
        Prompts::warning(this, error);
    RefreshFileList();
}

void DataBaseWindow::Command11_Click()
{
    m_registry->showAtTopLeft(WindowRegistry::nameOf<FrmNewDB>());
}

// Static, taking the registry and a parent, so it can be called without this window. The wizard is
// shown only when the registry knows its name; otherwise the user is told.
void DataBaseWindow::DoImport(WindowRegistry &registry, QWidget *parent)
{
    const QString wizard = QStringLiteral("FrmImportWizard");
    if (registry.knows(wizard)) {
        registry.show(wizard);
        return;
    }
    Prompts::info(parent, QStringLiteral("The import wizard is not available in this version of Numerast."));
}

void DataBaseWindow::Command13_Click()
{
    DoImport(*m_registry, this);
}

// ShowDatabaseList runs only after a Yes; No reports that the operation was cancelled.
void DataBaseWindow::Command3_Click()
{
    const QString question = QStringLiteral("Using this option will connect to our server to retrieve a list of the "
                                            "latest database files")
                             + kCrLf + QStringLiteral("This may take up to 20 seconds ") + kCrLf + kCrLf
                             + QStringLiteral("\tDo you wish to continue?");
    if (Prompts::ask(this, question, QStringLiteral("Database updates")))
        ShowDatabaseList(*m_registry);
    else
        Prompts::info(this, QStringLiteral("The operation has been cancelled"));
}

// The shared target of every button's hover.
void DataBaseWindow::showHelp(const QString &heading, const QString &text)
{
    Label5[0]->setText(heading);
    Text5[0]->setPlainText(text);
}

void DataBaseWindow::File1_MouseDown()
{
    Command15->setBackColour(colourFromBgr(kBgrWhite));
}

// Any release on the list, on an item or not, turns Load and Delete on; the right button also pops
// up the Files menu at the cursor.
void DataBaseWindow::File1_MouseUp(Qt::MouseButton button, const QPoint &globalPos)
{
    if (button == Qt::RightButton)
        MnuFiles->popup(globalPos);
    MnuLoad->setEnabled(true);
    MnuDelete->setEnabled(true);
}

bool DataBaseWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == File1->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            File1_MouseDown();
        else if (event->type() == QEvent::MouseButtonRelease) {
            auto *me = static_cast<QMouseEvent *>(event);
            File1_MouseUp(me->button(), me->globalPosition().toPoint());
        }
    }
    // Every event is passed on, so the list still handles presses and releases itself.
    return QWidget::eventFilter(watched, event);
}

void DataBaseWindow::closeEvent(QCloseEvent *event)
{
    // The close is always accepted. The lambda captures the registry rather than this and uses it
    // as the timer's context, so it runs on a later event loop pass after this window is gone, and
    // does not run if the registry is destroyed first, as a registry owned by this window is.
    event->accept();
    // The main window comes back (on the database named in the settings) when
    // it was closed for a change of database, unless the frame itself is closing.
    WindowRegistry *registry = m_registry;
    QTimer::singleShot(0, registry, [registry] {
        if (registry->frameShown())
            registry->show(WindowRegistry::nameOf<MainWindow>());
    });
}

// Web links.

void DataBaseWindow::LoadWebLinks()
{
    // A load error is shown, and whatever entries came back are still added.
    Combo14->clear();
    const WebLinks::LoadResult links = WebLinks::load(ProgramFolder::webSitesFile());
    if (!links.error.isEmpty())
        Prompts::warning(this, links.error);
    Combo14->addItems(links.entries);
    // No item is selected; the edit text is the stored default, which may match no entry.
    Combo14->setCurrentIndex(-1);
    const QString defaultLink = m_registry->settings().read(keys::LotteryInternetLink);
    Combo14->setEditText(defaultLink);
}

// Replacing the items can change the edit text, so it is saved first and put back afterwards.
void DataBaseWindow::showWebLinks(const QStringList &entries)
{
    // The box keeps the text it shows.
    const QString text = Combo14->currentText();
    Combo14->clear();
    Combo14->addItems(entries);
    Combo14->setCurrentIndex(-1);
    Combo14->setEditText(text);
}

// Returns true only when openableWebAddress accepts the address and ShellOpen reports no error.
// Blank input gets a hint; any other rejected text gets a warning naming it.
bool DataBaseWindow::openWebAddress(const QString &address)
{
    const QString url = WebLinks::openableWebAddress(address);
    if (url.isEmpty()) {
        if (address.trimmed().isEmpty())
            Prompts::info(this, QStringLiteral("Please choose a web link from the list first."));
        else
            Prompts::warning(this, QStringLiteral("\"%1\" is not a web address. Only addresses that begin with http:// "
                                                  "or https:// are opened.")
                                       .arg(address));
        return false;
    }
    if (const QString error = ShellOpen(url); !error.isEmpty()) {
        Prompts::warning(this, error);
        return false;
    }
    return true;
}

// On a failed write it warns with kDefaultLinkNotStored and returns false, which callers use to
// skip their own message.
bool DataBaseWindow::storeDefaultLink(const QString &entry)
{
    if (m_registry->settings().write(keys::LotteryInternetLink, entry))
        return true;
    Prompts::warning(this, kDefaultLinkNotStored);
    return false;
}

// Stores the shown text as the default link whenever a link is picked.
void DataBaseWindow::Combo14_Click()
{
    if (!storeDefaultLink(Combo14->currentText()))
        return;
    // A settings file refused at the start is never written: the link holds
    // until the program closes, said as the options say it.
    const Settings &settings = m_registry->settings();
    if (settings.store().keptForThisRunOnly())
        Prompts::warning(this, settings.notSavedMessage());
    else
        Prompts::info(this, QStringLiteral("The link was made the default link"));
}

// Launch opens only the address part of the shown text but stores the whole text, name included,
// as the default.
void DataBaseWindow::Command7_Click()
{
    Picture2->hide();
    const QString text = Combo14->currentText();
    // Only a link that opened becomes the default.
    if (openWebAddress(WebLinks::addressOf(text)))
        storeDefaultLink(text);
}

void DataBaseWindow::MnuAdd_Click()
{
    Picture2->show();
    Picture2->raise();
}

void DataBaseWindow::Label6_Click()
{
    Picture2->hide();
}

// Builds the entry from the name and address fields; it must pass fitsWin1252 before it is written
// to the links file.
void DataBaseWindow::Label4_Click()
{
    const QString entry = WebLinks::entryFor(TxtLottoName->text(), TxtLottoAddress->text());
    if (!fitsWin1252(entry)) {
        Prompts::warning(this, QStringLiteral("The link holds characters that cannot be kept in the list of web links."));
        return;
    }
    // Added to the list as the file holds it now: a link another copy of the
    // program added meanwhile is kept.
    const WebLinks::LoadResult links = WebLinks::add(ProgramFolder::webSitesFile(), entry);
    if (!links.error.isEmpty()) {
        Prompts::warning(this, links.error);
        return;
    }
    // The list shown is the one add returns from the file; the box keeps its current text.
    showWebLinks(links.entries);
    Prompts::info(this, TxtLottoName->text() + QStringLiteral(" was added to your links list"));
}

// Tests the typed address without adding it or storing a default.
void DataBaseWindow::Label7_Click()
{
    openWebAddress(TxtLottoAddress->text());
}

// Removal needs a selected item whose text the box still shows: pick "A" and then edit the text,
// and it no longer matches, so it is refused.
void DataBaseWindow::MnuRemove_Click()
{
    const int index = Combo14->currentIndex();
    if (index < 0 || Combo14->currentText() != Combo14->itemText(index)) {
        Prompts::info(this, QStringLiteral("You have to select a link for it to be removed"));
        return;
    }
    const WebLinks::LoadResult links = WebLinks::remove(ProgramFolder::webSitesFile(), Combo14->itemText(index));
    if (!links.error.isEmpty()) {
        Prompts::warning(this, links.error);
        return;
    }
    // The box is refilled from the list remove returns. When entries remain, the first is selected
    // and stored as the default through Combo14_Click, which shows its own message before the one
    // below; an empty list leaves the stored default as it was.
    Combo14->clear();
    Combo14->addItems(links.entries);
    if (Combo14->count() > 0) {
        Combo14->setCurrentIndex(0);
        Combo14_Click();
    }
    Prompts::info(this, QStringLiteral("The link was removed"));
}

} // namespace nm
