/*
 * Runs the four-page import wizard held in a stacked layout. The chooser's fileChosen reaches
 * openFile, which reads the file through StartWizard and readFile into the string list model
 * m_lines that step 2 shows. Step 2's Next cuts those lines into rows for the table model on step
 * 3, where radio buttons placed over the columns pick a bonus column and Validate checks the rows,
 * inverting them if the user agrees. Step 4 names the database and writes the rows through
 * ImportDatabase, reloading the open model when the file written is the one in use. The date
 * order, bonus moves and inversion are recorded so that splitUnderCurrentOrder can rebuild the
 * rows, and because prompts can close the wizard, several methods check a QPointer and
 * Prompts::closedDuringQuestion before touching members again.
 */
#include "ui/import/FrmImportWizard.h"

#include "ui/drawdb/DatabaseReload.h"
#include "ui/widgets/Named.h"

#include "drawdb/DrawModel.h"
#include "import/ImportDatabase.h"
#include "import/ImportSession.h"
#include "import/ImportText.h"
#include "import/ResultsFile.h"
#include "shell/DateText.h"
#include "shell/RegularFile.h"
#include "shell/TextFiles.h"
#include "ui/drawdb/DataBaseWindow.h"
#include "ui/import/DirectorySort1.h"
#include "ui/import/ImportRowsModel.h"
#include "ui/widgets/EntryFieldFilter.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"
#include "ui/widgets/EscapeKey.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>

namespace nm {
namespace {

// Joins the two halves of the multi-line message texts below.
const QString kCrLf = QStringLiteral("\r\n");

// Asked by readFile for every file whose extension is neither "csv" nor "pdb".
const QString kDelimiterPrompt =
    QStringLiteral("Please enter a single charactor delimiter to split this file up with") + kCrLf
    + QStringLiteral("For example if the files content is separated with pipes | then enter a pipe if it has no "
                     "delimiter charactors then enter a single space");
const QString kNoDelimiter = QStringLiteral("You need to select a delimiter in order to continue") + kCrLf
                             + QStringLiteral("or you may also select cancel to quit");
const QString kSingleDelimiter =
    QStringLiteral("Numerast only supports single delimiters, select retry and enter a single character delimiter")
    + kCrLf + QStringLiteral("or you may also select cancel to quit");
const QString kCouldNotFilter = QStringLiteral("Numerast could not filter the results from your file, please ensure "
                                               "the file is prepared before import and preferably in txt format");

// The characters the name box takes (either case), besides Backspace.
const QString kNameKeys = QStringLiteral("qwertyuiopasdfghjklzxcvbnm1234567890-");

// Creates a label with its object name set through named; pass wrap false for texts that must stay
// on one line.
QLabel *label(QWidget *parent, const QString &name, const QString &text, bool wrap = true)
{
    auto *l = named(new QLabel(text, parent), name);
    l->setWordWrap(wrap);
    return l;
}

// Creates a named push button; buttons that are not yet usable on their step are built with
// enabled false.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption, bool enabled = true)
{
    auto *b = named(new QPushButton(caption, parent), name);
    b->setEnabled(enabled);
    return b;
}

// The lower-cased last three characters of a path.
QString extensionOf(const QString &path)
{
    // Takes no account of a dot: "draws.CSV" gives "csv", "notes.txt" gives "txt", and a path
    // shorter than three characters comes back whole, lower-cased.
    return path.right(3).toLower();
}

} // namespace

// Delegates with the session that importSession() returns, so every wizard built this way shares
// that session.
FrmImportWizard::FrmImportWizard(WindowRegistry *registry, QWidget *parent)
    : FrmImportWizard(importSession(), registry, parent)
{
}

// With no registry given, the wizard makes its own child registry, so m_registry is never null;
// the session is held by reference and must outlive the wizard.
FrmImportWizard::FrmImportWizard(ImportSession &session, WindowRegistry *registry, QWidget *parent)
    : QWidget(parent), m_registry(registry ? registry : new WindowRegistry(this)), m_session(session)
{
    setObjectName(QStringLiteral("FrmImportWizard"));
    setWindowTitle(QStringLiteral("Import Wizard"));
    // Closing deletes the widget, which is why code that runs after a modal prompt first checks a
    // QPointer to this.
    setAttribute(Qt::WA_DeleteOnClose);
    m_pages = new QStackedLayout(this);
    // Each page's "Step: n" label is made here, before the buildStep methods run, because each
    // buildStep puts Label2[i] at the top of its own layout.
    for (int i = 0; i < 4; ++i) {
        PicWiz[static_cast<size_t>(i)] = new QFrame(this);
        PicWiz[static_cast<size_t>(i)]->setObjectName(elementName("PicWiz", i));
        Label2[static_cast<size_t>(i)] =
            label(PicWiz[static_cast<size_t>(i)], QStringLiteral("Label2"), QStringLiteral("Step: %1").arg(i + 1), false);
        QFont bold = Label2[static_cast<size_t>(i)]->font();
        bold.setBold(true);
        Label2[static_cast<size_t>(i)]->setFont(bold);
        m_pages->addWidget(PicWiz[static_cast<size_t>(i)]);
    }
    buildStep1();
    buildStep2();
    buildStep3();
    buildStep4();
    resize(twipsToPixels(this, 9600), twipsToPixels(this, 6600));
    // Called last because Form_Load uses Command6, which only exists once buildStep3 has run.
    Form_Load();
}

FrmImportWizard::~FrmImportWizard() = default;

WindowRegistry::Kind FrmImportWizard::kind()
{
    // The factory lambda builds a wizard on the registry passed in; the last two members of Kind
    // are left empty.
    return {QStringLiteral("FrmImportWizard"), [](WindowRegistry &r) { return new FrmImportWizard(&r); }, {}, {}};
}

void FrmImportWizard::buildStep1()
{
    QFrame *page = PicWiz[0];
    static const char *const kCaptions[7] = {
        "Use this wizard to Import draw results in to Numerast",
        "Numerast has support for",
        "delimited file types such as ",
        "Comma (*.csv), TAB , Space, Pipe",
        ("To improve draw import accuracy files should be prepared before importing into Numerast, keep draw dates "
         "to the far left of your file followed by the numbers."),
        "Remove characters such as { } : ; @ ~ # [ ] and alphabetical characters",
        "Numerast will also attempt to filter such characters by it self durring the wizard"};
    // An empty sunken panel that keeps at least 2000 twips of width to the left of the text.
    Image1 = label(page, QStringLiteral("Image1"), QString(), false);
    Image1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image1->setMinimumWidth(twipsToPixels(this, 2000));
    auto *text = new QVBoxLayout;
    text->addWidget(Label2[0]);
    // Fills lblCaption[0] to [6]; index 7 is left for the step 2 explanation.
    for (int i = 0; i < 7; ++i) {
        lblCaption[static_cast<size_t>(i)] =
            label(page, elementName("lblCaption", i), QString::fromLatin1(kCaptions[i]));
        text->addWidget(lblCaption[static_cast<size_t>(i)]);
    }
    QFont heading = lblCaption[0]->font();
    heading.setBold(true);
    lblCaption[0]->setFont(heading);
    text->addStretch();
    cmdpbd = button(page, QStringLiteral("cmdpbd"), QStringLiteral("Open Database"));
    Command5 = button(page, QStringLiteral("Command5"), QStringLiteral("Cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdpbd);
    buttons->addWidget(Command5);
    text->addLayout(buttons);
    auto *grid = new QHBoxLayout(page);
    grid->addWidget(Image1);
    grid->addLayout(text, 1);
    connect(cmdpbd, &QPushButton::clicked, this, &FrmImportWizard::cmdpbd_Click);
    connect(Command5, &QPushButton::clicked, this, &FrmImportWizard::Command5_Click);
    // Escape runs the same path as the Cancel button, which closes the wizard and any open
    // chooser.
    cancelOnEscape(this, [this] { Command5_Click(); });
}

void FrmImportWizard::buildStep2()
{
    QFrame *page = PicWiz[1];
    // The last slot of lblCaption, left free by buildStep1.
    lblCaption[7] = label(page, QStringLiteral("lblCaption(7)"),
                          QStringLiteral("Use this window to validate the data import, Numerast removes data that is "
                                         "not needed but some times data will get though, please remove any lines that "
                                         "are not part of the draw data. You should only have date and the draw numbers "
                                         "in the list."));
    static const char *const kExamples[4] = {"Listed below are three correct examples of how the list might look",
                                             "00/00/04, 01, 02, 03, 04, 05, 06", "00/00/2004, 01, 02, 03, 04, 05, 06",
                                             "00/00/2004 01 02 03 04 05 06"};
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Label2[1]);
    layout->addWidget(lblCaption[7]);
    for (int i = 0; i < 4; ++i) {
        Label1[static_cast<size_t>(i)] =
            label(page, elementName("Label1", i), QString::fromLatin1(kExamples[i]), false);
        layout->addWidget(Label1[static_cast<size_t>(i)]);
    }
    // m_lines holds the lines read from the file; the list is read-only and takes one selection,
    // so CmdDelete removes at most one line per press.
    m_lines = new QStringListModel(this);
    List2 = new QListView(page);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setModel(m_lines);
    List2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List2->setSelectionMode(QAbstractItemView::SingleSelection);
    List2->setUniformItemSizes(true);
    // The filter lets Delete and Backspace in the list act like the Remove button.
    List2->installEventFilter(this);
    layout->addWidget(List2, 1);
    // Stays disabled until a line is clicked (see the clicked connection below).
    CmdDelete = button(page, QStringLiteral("CmdDelete"), QStringLiteral("Remove Selected Line"), false);
    Command8 = button(page, QStringLiteral("Command8"), QStringLiteral("Back"));
    Command1 = button(page, QStringLiteral("Command1"), QStringLiteral("Next"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CmdDelete);
    buttons->addStretch();
    buttons->addWidget(Command8);
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
    connect(List2, &QListView::clicked, this, [this] { CmdDelete->setEnabled(true); });
    connect(CmdDelete, &QPushButton::clicked, this, &FrmImportWizard::CmdDelete_Click);
    connect(Command8, &QPushButton::clicked, this, &FrmImportWizard::Command8_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmImportWizard::Command1_Click);
}

void FrmImportWizard::buildStep3()
{
    QFrame *page = PicWiz[2];
    // Label1 slots are shared out by page: 0 to 3 on step 2, 4 to 6 on step 3, 7 to 9 on step 4.
    Label1[4] = label(page, QStringLiteral("Label1(4)"),
                      QStringLiteral("If this draw has a Power / bonus ball please select it here"), false);
    Label1[6] = label(page, QStringLiteral("Label1(6)"), QStringLiteral("Select a check box to continue"), false);
    m_rows = new ImportRowsModel(this);
    ListViewpdb = new QTableView(page);
    ListViewpdb->setTabKeyNavigation(false);
    ListViewpdb->setObjectName(QStringLiteral("ListViewpdb"));
    ListViewpdb->setModel(m_rows);
    ListViewpdb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewpdb->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewpdb->verticalHeader()->hide();
    // Rows are as high as one line of text plus 4 pixels; ball columns get 500 twips, date 1000
    // and day 600.
    ListViewpdb->verticalHeader()->setDefaultSectionSize(ListViewpdb->fontMetrics().height() + 4);
    ListViewpdb->horizontalHeader()->setDefaultSectionSize(twipsToPixels(this, 500));
    ListViewpdb->setColumnWidth(ImportColumn::Date, twipsToPixels(this, 1000));
    ListViewpdb->setColumnWidth(ImportColumn::Day, twipsToPixels(this, 600));
    // Hidden until the lines have been split into rows.
    ListViewpdb->hide();

    // The option buttons stand in one row over the columns "1".."6" and "BB".
    m_optionRow = new QWidget(page);
    m_optionRow->setObjectName(QStringLiteral("OptionRow"));
    m_optionRow->setMinimumHeight(twipsToPixels(this, 300));
    // Buttons 0 to 5 sit over ball columns 1 to 6 and button 6 over "BB"; choosing 6 moves
    // nothing.
    for (int i = 0; i < 7; ++i) {
        auto *option = new QRadioButton(m_optionRow);
        option->setObjectName(elementName("Option1", i));
        connect(option, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        Option1[static_cast<size_t>(i)] = option;
    }
    // Placed by placeOptionButtons just to the right of the "BB" button, not by a layout.
    Label1[5] = label(m_optionRow, QStringLiteral("Label1(5)"), QStringLiteral("No Bonus or BB is already correct"), false);
    // Column resizes and horizontal scrolling move the columns, so the buttons are placed again on
    // both.
    connect(ListViewpdb->horizontalHeader(), &QHeaderView::sectionResized, this,
            &FrmImportWizard::placeOptionButtons);
    connect(ListViewpdb->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &FrmImportWizard::placeOptionButtons);
    // Resize and Move events of the header also reposition the buttons, through eventFilter.
    ListViewpdb->horizontalHeader()->installEventFilter(this);

    // Validate is enabled by the first option chosen, Back after a failed check, and Next only
    // after a verified check.
    Command4 = button(page, QStringLiteral("Command4"), QStringLiteral("Validate Results"), false);
    Command7 = button(page, QStringLiteral("Command7"), QStringLiteral("Back"), false);
    Command6 = button(page, QStringLiteral("Command6"), QStringLiteral("Next"), false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Label1[6]);
    buttons->addStretch();
    buttons->addWidget(Command4);
    buttons->addWidget(Command7);
    buttons->addWidget(Command6);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Label2[2]);
    layout->addWidget(Label1[4]);
    layout->addWidget(m_optionRow);
    layout->addWidget(ListViewpdb, 1);
    layout->addLayout(buttons);
    connect(Command4, &QPushButton::clicked, this, &FrmImportWizard::Command4_Click);
    connect(Command7, &QPushButton::clicked, this, &FrmImportWizard::Command7_Click);
    connect(Command6, &QPushButton::clicked, this, &FrmImportWizard::Command6_Click);
}

void FrmImportWizard::buildStep4()
{
    QFrame *page = PicWiz[3];
    static const char *const kGuidance[3] = {
        "Please name your database file",
        "We have provided a list of draw names below to help name your new database",
        "Simply click on a name in the drop down list and it will pre-populate the name field"};
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Label2[3]);
    for (int i = 0; i < 3; ++i) {
        Label1[static_cast<size_t>(7 + i)] =
            label(page, elementName("Label1", 7 + i), QString::fromLatin1(kGuidance[i]));
        layout->addWidget(Label1[static_cast<size_t>(7 + i)]);
    }
    // No suggestion is selected at first; choosing one copies its text into Text1.
    Combo14 = new QComboBox(page);
    Combo14->setObjectName(QStringLiteral("Combo14"));
    Combo14->addItems(importNameSuggestions());
    Combo14->setCurrentIndex(-1);
    Text1 = new QLineEdit(page);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Only the characters in kNameKeys, in either case, and Backspace reach the name box.
    EntryFieldFilter::installAllowed(Text1, kNameKeys, true);
    Command2 = button(page, QStringLiteral("Command2"), QStringLiteral("Make Database"));
    layout->addWidget(Combo14);
    layout->addWidget(Text1);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
    // activated fires on user choices only, so setting the index in code does not overwrite the
    // name.
    connect(Combo14, &QComboBox::activated, this, &FrmImportWizard::Combo14_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmImportWizard::Command2_Click);
}

void FrmImportWizard::placeOptionButtons()
{
    // Each button over the middle of its column, as the table shows it now.
    const QHeaderView *header = ListViewpdb->horizontalHeader();
    // Turns header viewport positions into option-row coordinates. Example: table at x 10 with a
    // 1-pixel frame and the row at x 10 gives offset 1; a column at viewport 120, 40 wide, has
    // middle 140, and a 16-pixel button goes to x 1 + 140 - 8 = 133.
    const int offset = ListViewpdb->frameWidth() - m_optionRow->x() + ListViewpdb->x();
    for (int i = 0; i < 7; ++i) {
        // Buttons 0 to 5 follow the ball columns in order; button 6 follows the bonus column.
        const int column = i < 6 ? ImportColumn::FirstBall + i : ImportColumn::Bonus;
        QRadioButton *option = Option1[static_cast<size_t>(i)];
        const QSize size = option->sizeHint();
        const int middle = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        option->setGeometry(offset + middle - size.width() / 2, 0, size.width(), size.height());
    }
    // The explanatory label sits 60 twips right of the "BB" button, centred on it vertically.
    const QRect bonus = Option1[6]->geometry();
    Label1[5]->adjustSize();
    Label1[5]->move(bonus.right() + twipsToPixels(this, 60), bonus.center().y() - Label1[5]->height() / 2);
}

bool FrmImportWizard::eventFilter(QObject *watched, QEvent *event)
{
    // Delete and Backspace in the line list remove the selected line and are consumed, so the list
    // does not handle them itself.
    if (watched == List2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            CmdDelete_Click();
            return true;
        }
    }
    // Header resize and move only trigger a re-placement; the event still goes on to the base
    // class.
    if (watched == ListViewpdb->horizontalHeader() && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeOptionButtons();
    return QWidget::eventFilter(watched, event);
}

void FrmImportWizard::Form_Load()
{
    // Opens on the explanation page with step 3's Next disabled, as a fresh import needs a
    // verified check first.
    showStep(0);
    Command6->setEnabled(false);
}

int FrmImportWizard::currentStep() const
{
    return m_pages->currentIndex();
}

QStringList FrmImportWizard::loadedLines() const
{
    return m_lines->stringList();
}

const QVector<ImportRow> &FrmImportWizard::rows() const
{
    return m_rows->rows();
}

void FrmImportWizard::showStep(int step)
{
    // The button positions depend on the table's geometry, which is current only once step 3 is
    // showing.
    m_pages->setCurrentIndex(step);
    if (step == 2)
        placeOptionButtons();
}

void FrmImportWizard::closeWizard()
{
    // The chooser may have been deleted already, in which case the QPointer is null and only the
    // wizard closes.
    if (m_chooser)
        m_chooser->close();
    m_registry->close(this);
}

void FrmImportWizard::cmdpbd_Click()
{
    // The chooser is created once and reused; if it has been deleted, the null QPointer makes a
    // new one here.
    if (!m_chooser) {
        m_chooser = new DirectorySort1(this, m_registry->settings());
        connect(m_chooser, &DirectorySort1::fileChosen, this, &FrmImportWizard::openFile);
    }
    m_chooser->show();
    m_chooser->raise();
    m_chooser->activateWindow();
}

void FrmImportWizard::Command5_Click()
{
    closeWizard();
}

void FrmImportWizard::openFile(const QString &path, const QString &fileName)
{
    // Stored first because StartWizard reads m_importFilePath rather than taking the path.
    m_importFilePath = path;
    // False means the wizard closed itself or refused the file, so the page and caption stay as
    // they were.
    if (!StartWizard())
        return;
    showStep(1);
    setWindowTitle(QStringLiteral("Import Wizard [") + fileName + u']');
}

bool FrmImportWizard::StartWizard()
{
    // Rows from a previous file are dropped before anything is read.
    m_rows->setRows({});
    ListViewpdb->hide();
    // Paths shorter than four characters read nothing yet count as success; openFile then shows
    // step 2 with whatever lines are already loaded.
    if (m_importFilePath.size() < 4)
        return true;
    const QPointer<FrmImportWizard> alive(this);
    const ReadOutcome outcome = readFile(m_importFilePath);
    // The wizard may have been deleted or closed while the delimiter question was open.
    if (!alive || Prompts::closedDuringQuestion(this))
        return false;
    if (outcome == ReadOutcome::Cancelled) {
        closeWizard();
        return false;
    }
    if (outcome == ReadOutcome::Refused)
        return false; // said why; the wizard stays where it was
    // A read that left no lines closes the wizard after the message; the QPointer is checked again
    // because the message box may have let the wizard close.
    if (m_lines->rowCount() == 0) {
        Prompts::info(this, kCouldNotFilter);
        if (alive)
            closeWizard();
        return false;
    }
    ListViewpdb->show();
    return true;
}

FrmImportWizard::ReadOutcome FrmImportWizard::readFile(const QString &path)
{
    const QPointer<FrmImportWizard> alive(this);
    const QString extension = extensionOf(path);
    // Kept for failureCause, which points out semicolons in a ".csv" file.
    m_splitAtCommas = extension == QLatin1String("csv");
    // Comma is the delimiter for "csv" and "pdb" files; other types ask for one.
    QChar delimiter(u',');
    if (extension != QLatin1String("csv") && extension != QLatin1String("pdb")) {
        // Repeats until one acceptable character is given or the user cancels. Example: "" gives
        // kNoDelimiter, "ab" gives kSingleDelimiter, and a single refused character gives the
        // message refusedDelimiterMessage builds for it.
        for (;;) {
            const QString answer = Prompts::input(this, kDelimiterPrompt, QStringLiteral("Select delimiter"), QString());
            if (!alive || Prompts::closedDuringQuestion(this))
                return ReadOutcome::Cancelled;
            if (answer.size() == 1 && !isRefusedDelimiter(answer[0])) {
                delimiter = answer[0];
                break;
            }
            const QString refusal = answer.isEmpty()       ? kNoDelimiter
                                    : answer.size() == 1 ? refusedDelimiterMessage(answer[0])
                                                         : kSingleDelimiter;
            // Cancel, or the wizard closing during the question, ends the read as Cancelled, which
            // StartWizard answers by closing the wizard.
            if (!Prompts::retryCancel(this, refusal) || !alive || Prompts::closedDuringQuestion(this))
                return ReadOutcome::Cancelled;
        }
    }
    // A path that names no file reads nothing; one that cannot be read (a
    // named pipe or a device among them, refused unopened) says why.
    if (notRegularFile(path).isEmpty() && !FileExists(path))
        return ReadOutcome::Read;
    // openRegularFile opens into this QFile and returns an empty reason on success.
    QFile file;
    if (const QString why = openRegularFile(path, file); !why.isEmpty()) {
        Prompts::warning(this,
                         QStringLiteral("The file %1 could not be read: %2").arg(QDir::toNativeSeparators(path), why));
        return ReadOutcome::Refused;
    }
    // Nothing reaches a list before the file has passed the limits of a file of draws.
    const ImportSource source =
        extension == QLatin1String("pdb") ? ReadResultsSource(file, path) : ReadImportSource(file, path);
    // A refusal from the source reader is shown and the page stays as it is.
    if (!source.refusal.isEmpty()) {
        Prompts::warning(this, source.refusal);
        return ReadOutcome::Refused;
    }
    if (extension == QLatin1String("pdb")) {
        // A results file is parsed with the session's PdbName, and its entries are added after the
        // lines already loaded rather than replacing them.
        const ResultsFileResult read = Loadlistb(source.bytes, m_session.PdbName);
        // Counts existing lines plus the new entries, so nothing is applied once the total would
        // exceed kMaxImportLines; the message names kMaxImportLines - 1 as the most draws a
        // database holds.
        if (m_lines->rowCount() + read.entries.size() > kMaxImportLines) {
            Prompts::warning(this, QStringLiteral("The file %1 holds more than %2 draws, more than a database holds. "
                                                  "Nothing was read.")
                                       .arg(QDir::toNativeSeparators(path))
                                       .arg(kMaxImportLines - 1));
            return ReadOutcome::Refused;
        }
        // The session is changed only after the size check has passed.
        applyResultsFile(read, m_session);
        m_lines->setStringList(m_lines->stringList() + read.entries);
        return ReadOutcome::Read;
    }
    const ImportTextResult read = ImportTextFile(source.bytes, delimiter);
    // A name hint from the file becomes the session's name suggestion for step 4.
    if (read.nameHint)
        m_session.ImportDbNameHint = *read.nameHint;
    // Text files replace the loaded lines; for any other outcome only a message is shown, and
    // StartWizard then judges by the line count.
    if (read.outcome == ImportTextResult::Outcome::Read)
        m_lines->setStringList(read.lines);
    else
        Prompts::info(this, importTextMessage(read.outcome));
    return ReadOutcome::Read;
}

void FrmImportWizard::Command8_Click()
{
    showStep(0);
}

void FrmImportWizard::Command1_Click()
{
    // The table stays hidden until SplitThemUp has filled it and shows it again.
    ListViewpdb->hide();
    showStep(2);
    SplitThemUp();
}

void FrmImportWizard::CmdDelete_Click()
{
    // Single selection, so the first selected index is the only one.
    const QModelIndexList selected = List2->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    m_lines->removeRow(selected.first().row());
    List2->selectionModel()->clearSelection();
}

void FrmImportWizard::SplitThemUp()
{
    // A fresh split starts a fresh record: no bonus moves, no inversion, and the date order in
    // force now.
    m_splitOrder = currentDateOrder();
    m_bonusColumns.clear();
    m_inverted = false;
    // Qualified with nm:: to reach the free function that cuts the lines into rows, not this
    // member.
    m_rows->setRows(nm::SplitThemUp(m_lines->stringList(), m_splitOrder));
    ListViewpdb->show();
    placeOptionButtons();
}

void FrmImportWizard::Option1_Click(int index)
{
    // Only a ball column asks first; choosing "BB" itself moves nothing and needs no question.
    if (index >= 0 && index < 6) {
        // Nothing is overwritten without a question: "BB" may already hold the draws' last number.
        const int filled = firstFilledBonus(m_rows->rows());
        if (filled >= 0) {
            // Row and column are shown counted from 1: row index 0 reads "row 1", and option index
            // 2 names column "3".
            const QString question =
                QStringLiteral("The column \"BB\" already holds numbers (row %1: %2). Making the column \"%3\" the "
                               "bonus column would overwrite them.\r\nDo you want to overwrite the numbers in \"BB\"? "
                               "Answer No to choose again.")
                    .arg(filled + 1)
                    .arg(visibleFileText(m_rows->rows().at(filled).at(ImportColumn::Bonus)))
                    .arg(index + 1);
            if (!Prompts::ask(this, question, {}, true) || Prompts::closedDuringQuestion(this)) {
                // Every number stays where it was; no option is chosen.
                QRadioButton *option = Option1[static_cast<size_t>(index)];
                // A checked auto-exclusive radio button cannot be unchecked directly, so
                // exclusivity is switched off for the uncheck and then restored.
                option->setAutoExclusive(false);
                option->setChecked(false);
                option->setAutoExclusive(true);
                return;
            }
        }
    }
    // Validate becomes available once any option is taken, "BB" included.
    Command4->setEnabled(true);
    if (index == 6)
        return;
    // Each move is recorded in order so that splitUnderCurrentOrder can replay it on freshly split
    // rows; rowsChanged refreshes the table.
    moveBonusColumn(m_rows->rows(), index);
    m_bonusColumns << index;
    m_rows->rowsChanged();
}

void FrmImportWizard::splitUnderCurrentOrder()
{
    // The dates were read, and written again, under the order in force at
    // the split: read under another, the lines give other rows. They are
    // cut again from the lines, and what the user did to the rows since is
    // done again.
    if (currentDateOrder() == m_splitOrder)
        return;
    // The new order is stored before the re-split so a second check under the same order skips
    // this.
    m_splitOrder = currentDateOrder();
    QVector<ImportRow> rows = nm::SplitThemUp(m_lines->stringList(), m_splitOrder);
    // The bonus moves are replayed in the order they were made, then the inversion if it is in
    // force.
    for (const int column : std::as_const(m_bonusColumns))
        moveBonusColumn(rows, column);
    if (m_inverted)
        invertImportRows(rows);
    m_rows->setRows(std::move(rows));
}

QString FrmImportWizard::failureCause(const ImportCheckResult &result) const
{
    // A missing or out-of-range row gives no cause, and Command4 shows the check's message alone.
    if (result.firstFailedRow < 0 || result.firstFailedRow >= m_rows->rows().size())
        return {};
    // line is the row's index into m_lines; when it is out of range, the row's cells from column 0
    // to Bonus, joined by spaces, stand in for the text.
    const int line = m_rows->rows().at(result.firstFailedRow).line;
    // The line as the file gives it, its control characters made visible.
    const QString text = visibleFileText(
        line >= 0 && line < m_lines->rowCount()
            ? m_lines->stringList().at(line).trimmed()
            : m_rows->rows().at(result.firstFailedRow).cells(0, ImportColumn::Bonus).join(u' ').trimmed());
    // A semicolon in a ".csv" line suggests a file whose fields a split at commas cannot separate,
    // so that cause is given first.
    if (m_splitAtCommas && text.contains(u';'))
        return QStringLiteral(".csv files are split at commas, and this one separates its fields with \";\" (the "
                              "first line that failed: %1)")
            .arg(text);
    // For a failed date the order in use is named, as set in Options.
    if (result.firstFailedOnDate)
        return QStringLiteral("Dates are read as %1 (Options); the first line that failed: %2")
            .arg(currentDateOrder() == DateOrder::DayFirst ? QStringLiteral("DD/MM/YYYY") : QStringLiteral("MM/DD/YYYY"),
                 text);
    return QStringLiteral("The first line that failed: %1").arg(text);
}

void FrmImportWizard::Command4_Click()
{
    // Re-cuts the rows first, so the check runs under the date order now in force.
    splitUnderCurrentOrder();
    const ImportCheckResult result = checkImportRows(m_rows->rows(), currentDateOrder());
    // The check can find the rows to be from the UK, which sets the session's region.
    if (result.unitedKingdom)
        m_session.ImportRegion = QStringLiteral("UK");
    m_rows->rowsChanged();
    const QString message = importCheckMessage(result.code);
    switch (result.code) {
    case ImportCheck::Verified:
        Prompts::info(this, message);
        Command6->setEnabled(true);
        return;
    case ImportCheck::Descending:
        // Descending draws are inverted only if the user agrees; Command3_Click then runs this
        // check again on the inverted rows.
        if (Prompts::ask(this, message) && !Prompts::closedDuringQuestion(this))
            Command3_Click();
        return;
    case ImportCheck::NoDate:
    case ImportCheck::NoDay:
    case ImportCheck::BadNumber:
    case ImportCheck::NoRows:
    // Every failure enables Back so the user can return to step 2 and remove lines.
    case ImportCheck::TooManyRows: {
        const QString cause = failureCause(result);
        Prompts::critical(this, cause.isEmpty() ? message : message + QStringLiteral("\r\n") + cause);
        Command7->setEnabled(true);
        return;
    }
    }
}

void FrmImportWizard::Command3_Click()
{
    // m_inverted flips rather than being set, since inverting twice restores the original order;
    // the record replayed by splitUnderCurrentOrder must match.
    invertImportRows(m_rows->rows());
    m_inverted = !m_inverted;
    m_rows->rowsChanged();
    Command4_Click();
}

void FrmImportWizard::Command7_Click()
{
    showStep(1);
}

void FrmImportWizard::Command6_Click()
{
    showStep(3);
    // A non-empty suggestion from the session replaces the name box's text; otherwise what is
    // there stays.
    if (const QString name = m_session.suggestName(); !name.isEmpty())
        Text1->setText(name);
}

void FrmImportWizard::Combo14_Click(int index)
{
    // Any suggestion chosen overwrites whatever was typed.
    Text1->setText(Combo14->itemText(index));
}

void FrmImportWizard::Command2_Click()
{
    // target checks the name against the open model and the settings; an error is shown and the
    // user stays on step 4.
    const ImportDatabase::Target target =
        ImportDatabase::target(Text1->text(), m_registry->model(), m_registry->settings());
    if (!target.error.isEmpty()) {
        Prompts::info(this, target.error);
        return;
    }
    // The name box shows the name as target settled it.
    Text1->setText(target.name);
    // An existing file is overwritten only after the user agrees.
    if (target.exists && !Prompts::ask(this, target.question()))
        return;
    // The database in use is replaced only as this copy read it: another
    // program's change since then is shown first. The check runs once the
    // write has tried its lock: held, no other copy writes between the check
    // and the write; still busy after the wait, nothing is written, and a
    // change the check found is said rather than the busy lock.
    DrawModel &model = m_registry->model();
    // Only replacing the database in use, while the model has it open, needs the as-read check and
    // the reload afterwards.
    const bool checked = target.inUse && model.isOpen();
    std::function<QString()> asRead;
    // The lambda refers to model by reference and is called by write during this call.
    if (checked)
        asRead = [&model] { return model.checkFileAsRead(); };
    if (const QString error = ImportDatabase::write(target.path, m_rows->rows(), asRead); !error.isEmpty()) {
        // When the file in use failed to write, offerDatabaseReload may deal with the error;
        // otherwise, and for other files, the error is shown and the wizard stays open.
        if (!checked || !offerDatabaseReload(this, model, error))
            Prompts::warning(this, error);
        return;
    }
    // The database in use was replaced: what is open follows the file, so
    // that nothing older is written back over it. Changes held here go onto
    // it; those that met a change of the import are named, as the import's.
    if (checked) {
        // The model follows the new file, with the import named as the writer; conflicts are shown
        // only when the reload succeeded.
        if (const QString error = model.reload(ImportDatabase::kWriterName); !error.isEmpty())
            Prompts::warning(this, error);
        else
            showWriteConflicts(this, model);
    }
    // An open database window lists the new file without a manual refresh.
    if (auto *databases = m_registry->find<DataBaseWindow>())
        databases->RefreshFileList();
    Prompts::info(this, ImportDatabase::kImportCompleteMessage);
    // The wizard closes only after a successful write.
    closeWizard();
}

} // namespace nm
