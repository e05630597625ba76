/*
 * Runs a modeless file chooser for imports: a drive box, a folder list, a file list narrowed by a
 * type pattern, and a location box holding the chosen file's path. Picking a drive or folder goes
 * through setFolder, which rebuilds the folder list and then, through Dir1_Change, points the file
 * list at the same folder and refills it; the type box only refills the file list. The drive, the
 * folder-list folder and the file-list folder live in m_drive, m_dirPath and m_filePath, and
 * SaveDirs writes them to the settings after most changes and on every close. Open reads the
 * location, closes the dialog and then emits fileChosen.
 */
#include "ui/import/DirectorySort1.h"

#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"
#include "shell/TextFiles.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace nm {
namespace {

// The item role that holds each folder line's full path, so the indented display text never has to
// be parsed back into a path.
constexpr int kPathRole = Qt::UserRole;

// The file-type choices and the pattern each one lists.
struct FileType {
    const char *caption;
    const char *pattern;
};
// The order here is the type box's order: Combo1_Click indexes this table with the box's index,
// and the constructor selects the last entry at start.
constexpr FileType kFileTypes[] = {
    {"CSV (delimited) (*.csv)", "*.csv"},
    {"Formatted Text (Space delimited)(*.prn)", "*.prn"},
    {"Text (Comma delimited) (*.txt)", "*.txt"},
    {"Lotto Buster Download Databases (*.pdb)", "*.pdb"},
    {"All Formats", "*.*"},
};

// The same place, written the same way for comparing.
QString comparable(const QString &path)
{
    // Separators become forward slashes, dots and doubled slashes are removed, and the result is
    // lower-cased, so "C:\Data\" and "c:/data" both become "c:/data". It is used only to match the
    // stored drive against the drive box's entries.
    return QDir::cleanPath(QDir::fromNativeSeparators(path)).toLower();
}

// A folder from the settings when it still exists, else the program folder.
QString existingFolder(const QString &stored)
{
    // An empty stored value, or one that is no longer a folder, falls back to the program root, so
    // the lists never open on a missing place; either way the result is cleaned.
    if (!stored.isEmpty() && QFileInfo(stored).isDir())
        return QDir::cleanPath(QFileInfo(stored).absoluteFilePath());
    return QDir::cleanPath(ProgramFolder::root());
}

} // namespace

DirectorySort1::DirectorySort1(QWidget *parent, Settings settings) : QDialog(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("DirectorySort1"));
    setWindowTitle(QStringLiteral("Select a file to import"));
    // The dialog is deleted after it closes, which is why cmdpbd_Click reads the location box and
    // the selection before calling close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, colourFromBgr(kBgrLightGrey));
    setPalette(p);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Picture1->setFixedHeight(twipsToPixels(this, 120));
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    // Each entry shows the drive in native form and carries its absolute path as data; Form_Load
    // and Drive1_Change compare and restore entries by that data.
    for (const QFileInfo &drive : QDir::drives())
        Drive1->addItem(QDir::toNativeSeparators(drive.absoluteFilePath()), drive.absoluteFilePath());
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setToolTip(QStringLiteral("Your computers directory."));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setToolTip(QStringLiteral("Select files to be registerd or unregisterd."));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (const FileType &type : kFileTypes)
        Combo1->addItem(QString::fromLatin1(type.caption));
    // This matches the default m_pattern of "*.*", so the box and the file list agree before any
    // choice is made.
    Combo1->setCurrentIndex(Combo1->count() - 1); // "All Formats"
    FileLocation = new QLineEdit(this);
    FileLocation->setObjectName(QStringLiteral("FileLocation"));
    cmdpbd = new QPushButton(QStringLiteral("Open"), this);
    cmdpbd->setObjectName(QStringLiteral("cmdpbd"));
    // Open and Delete stay off until FileLocation_Change sees text in the location box.
    cmdpbd->setEnabled(false);
    CmdDel = new QPushButton(QStringLiteral("Delete File"), this);
    CmdDel->setObjectName(QStringLiteral("CmdDel"));
    CmdDel->setEnabled(false);
    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(Picture1, 0, 0, 1, 2);
    grid->addWidget(Drive1, 1, 0);
    grid->addWidget(Combo1, 1, 1);
    grid->addWidget(Dir1, 2, 0);
    grid->addWidget(File1, 2, 1);
    grid->addWidget(FileLocation, 3, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(CmdDel);
    buttons->addStretch();
    buttons->addWidget(cmdpbd);
    buttons->addWidget(Command1);
    grid->addLayout(buttons, 4, 0, 1, 2);
    resize(twipsToPixels(this, 7200), twipsToPixels(this, 4800));

    // activated fires only on a user's choice, not on setCurrentIndex, so restoring an entry in
    // Form_Load or Drive1_Change does not re-enter Drive1_Change.
    connect(Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
    connect(Dir1, &QListWidget::itemClicked, this, [this] { Dir1_Click(); });
    // A single click only saves; a double click or Enter opens the folder stored in the item's
    // path role.
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { setFolder(item->data(kPathRole).toString()); });
    connect(File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
    connect(Combo1, &QComboBox::activated, this, &DirectorySort1::Combo1_Click);
    connect(FileLocation, &QLineEdit::textChanged, this, &DirectorySort1::FileLocation_Change);
    connect(CmdDel, &QPushButton::clicked, this, &DirectorySort1::CmdDel_Click);
    connect(cmdpbd, &QPushButton::clicked, this, &DirectorySort1::cmdpbd_Click);
    connect(Command1, &QPushButton::clicked, this, &DirectorySort1::Command1_Click);
    Form_Load();
}

DirectorySort1::~DirectorySort1() = default;

void DirectorySort1::SaveDirs()
{
    m_settings.write(keys::File, QDir::toNativeSeparators(m_filePath));
    m_settings.write(keys::Dir, QDir::toNativeSeparators(m_dirPath));
    m_settings.write(keys::Dri, QDir::toNativeSeparators(m_drive));
}

void DirectorySort1::Form_Load()
{
    // All three are read before any is written back.
    const QString storedDrive = comparable(m_settings.read(keys::Dri));
    const QString storedFolder = m_settings.read(keys::Dir);
    const QString storedFileFolder = m_settings.read(keys::File);
    // The drive starts as whatever the box shows. It changes only when a different entry matches
    // the stored drive, and Drive1_Change is then called by hand because setCurrentIndex raises no
    // activated signal. Because Drive1_Change saves, it would overwrite the stored folders had
    // they not been read above.
    m_drive = Drive1->currentData().toString();
    for (int i = 0; i < Drive1->count(); ++i) {
        if (comparable(Drive1->itemData(i).toString()) == storedDrive && i != Drive1->currentIndex()) {
            Drive1->setCurrentIndex(i);
            Drive1_Change();
            break;
        }
    }
    // This moves the folder list, and through Dir1_Change the file list, to the stored folder, and
    // saves all three values.
    setFolder(existingFolder(storedFolder));
    // The file list may show another folder than the folder list.
    m_filePath = existingFolder(storedFileFolder);
    fillFileList();
}

void DirectorySort1::Drive1_Change()
{
    const QString drive = Drive1->currentData().toString();
    // A drive whose root is not a readable folder is refused and the box goes back to m_drive; if
    // m_drive matches no entry, findData gives -1 and the box shows none.
    if (!QFileInfo(drive).isDir()) {
        // A drive that cannot be read: the lists stay where they were.
        Drive1->setCurrentIndex(Drive1->findData(m_drive));
        return;
    }
    m_drive = drive;
    setFolder(drive);
    SaveDirs();
}

void DirectorySort1::setFolder(const QString &path)
{
    // The order matters: the folder list is built from m_dirPath, and Dir1_Change then copies it
    // into m_filePath before refilling the files.
    m_dirPath = QDir::cleanPath(path);
    fillFolderList();
    Dir1_Change();
}

void DirectorySort1::fillFolderList()
{
    // The folder and the folders above it, then the folders inside it.
    Dir1->clear();
    // For "C:/Data/Draws" the loop prepends "C:/Data" and then "C:/". It stops when absolutePath
    // of the root returns the root itself, so the chain is C:/, C:/Data, C:/Data/Draws, and a root
    // alone gives a chain of one.
    QStringList chain{m_dirPath};
    for (QString parent = QFileInfo(m_dirPath).absolutePath(); parent != chain.first();
         parent = QFileInfo(parent).absolutePath())
        chain.prepend(parent);
    int depth = 0;
    for (const QString &path : chain) {
        // Only the top line shows a full path, in native form. Each deeper line is indented two
        // spaces per level and shows only its last name, so the example lines read "C:\", "  Data"
        // and "    Draws".
        const QString name = depth == 0 ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
        auto *item = new QListWidgetItem(QString(depth * 2, u' ') + name, Dir1);
        item->setData(kPathRole, path);
        ++depth;
    }
    // The current folder, which is the chain's last line, is highlighted. Its subfolders follow
    // one level deeper, sorted by name regardless of case, and each carries its full path.
    Dir1->setCurrentRow(static_cast<int>(chain.size()) - 1);
    const QDir dir(m_dirPath);
    for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto *item = new QListWidgetItem(QString(depth * 2, u' ') + sub, Dir1);
        item->setData(kPathRole, dir.filePath(sub));
    }
}

void DirectorySort1::fillFileList()
{
    File1->clear();
    // "*.*" means every file, with or without a dot in its name.
    const QString pattern = m_pattern == QLatin1String("*.*") ? QStringLiteral("*") : m_pattern;
    // Only plain files of m_filePath are listed, sorted by name regardless of case.
    File1->addItems(QDir(m_filePath).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void DirectorySort1::Dir1_Change()
{
    // The file list follows the folder list here; Form_Load is the only place that points it
    // elsewhere.
    m_filePath = m_dirPath;
    fillFileList();
    SaveDirs();
}

void DirectorySort1::Dir1_Click()
{
    SaveDirs();
}

void DirectorySort1::File1_Click()
{
    // A click that leaves no item selected is ignored, so the location box keeps its text.
    const QString name = selectedFileName();
    if (name.isEmpty())
        return;
    // The path is built from the file list's folder, which after Form_Load may differ from the
    // folder list's folder.
    FileLocation->setText(QDir::toNativeSeparators(QDir(m_filePath).filePath(name)));
    SaveDirs();
}

QString DirectorySort1::selectedFileName() const
{
    const QListWidgetItem *item = File1->currentItem();
    // The current item can remain set while deselected, so both are checked; with no selection the
    // name is empty.
    return item && item->isSelected() ? item->text() : QString();
}

void DirectorySort1::Combo1_Click(int index)
{
    // activated can report -1, and the table bounds any other index; out-of-range values change
    // nothing.
    if (index < 0 || index >= static_cast<int>(std::size(kFileTypes)))
        return;
    m_pattern = QString::fromLatin1(kFileTypes[index].pattern);
    fillFileList();
}

void DirectorySort1::FileLocation_Change()
{
    const bool any = !FileLocation->text().isEmpty();
    cmdpbd->setEnabled(any);
    CmdDel->setEnabled(any);
}

void DirectorySort1::CmdDel_Click()
{
    // The question names the file that is deleted: the one in the location box.
    const QString path = QDir::fromNativeSeparators(FileLocation->text());
    // Nothing is asked when FileExists rejects the path.
    if (FileExists(path)
        && Prompts::ask(this,
                        QStringLiteral("Are you sure you wish to delete ") + QDir::toNativeSeparators(path)
                            + QStringLiteral(" from your computer?"),
                        QStringLiteral("Delete"))) {
        QFile file(path);
        if (!file.remove())
            Prompts::warning(this, QStringLiteral("The file %1 could not be deleted: %2")
                                       .arg(QDir::toNativeSeparators(path), file.errorString()));
        // After an attempt, whether it succeeded or failed, the file list is refilled from the
        // folder list's folder and the location is cleared; through textChanged, clearing turns
        // both buttons off. The call at the end also covers the case where nothing was asked.
        Dir1_Change();
        FileLocation->clear();
    }
    FileLocation_Change();
}

void DirectorySort1::cmdpbd_Click()
{
    const QString path = QDir::fromNativeSeparators(FileLocation->text());
    const QString name = selectedFileName();
    // close saves the folders and schedules the deletion, but the signal still goes out from the
    // live object.
    close();
    Q_EMIT fileChosen(path, name);
}

void DirectorySort1::Command1_Click()
{
    close();
}

void DirectorySort1::closeEvent(QCloseEvent *event)
{
    // Every way of closing saves the three values: the Close button, Open, or the window's own
    // close.
    SaveDirs();
    QDialog::closeEvent(event);
}

} // namespace nm
