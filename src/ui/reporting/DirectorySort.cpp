/*
 * A non-modal dialog belonging to a report window. It lists the report files and, depending on its
 * mode, either opens one into that window or saves the window's text under a typed name; it can
 * also delete a listed file. The constructor builds the controls, wires the label buttons and
 * fills the list. setMode then retitles the dialog and lays it out again through placeControls,
 * whose geometry depends on the mode. Every action ends by re-reading the folder, so the list
 * matches the disk after a save, a delete or a failed open.
 */
#include "ui/reporting/DirectorySort.h"

#include "reporting/ReportFiles.h"
#include "ui/reporting/PrintWindow.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"

#include <QLineEdit>
#include <QListWidget>

namespace nm {

// Parented to the report window, so it is destroyed together with that window at the latest.
// m_report supplies the text to save, the suggested name, and the target for opened files.
DirectorySort::DirectorySort(PrintWindow *report) : QDialog(report), m_report(report)
{
    setObjectName(QStringLiteral("DirectorySort"));
    setWindowTitle(QStringLiteral("DirectorySort"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(twipsToPixels(this, 4560), twipsToPixels(this, 2985));

    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    Txtsave = new QLineEdit(this);
    Txtsave->setObjectName(QStringLiteral("Txtsave"));
    cmdOpenSave = labelButton(this, QStringLiteral("cmdOpenSave"), QStringLiteral("Open"));
    cmdCancel = labelButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    Label1 = labelButton(this, QStringLiteral("Label1"), QStringLiteral("Delete"), kBgrSilver);
    placeTwips(cmdOpenSave, 3510, 2640, 945, 255);
    placeTwips(cmdCancel, 2430, 2640, 945, 255);
    placeTwips(Label1, 120, 2640, 945, 255);
    connect(cmdOpenSave, &ClickLabel::clicked, this, &DirectorySort::cmdOpenSave_Click);
    connect(cmdCancel, &ClickLabel::clicked, this, &DirectorySort::cmdCancel_Click);
    connect(Label1, &ClickLabel::clicked, this, &DirectorySort::Label1_Click);
    // A double-click opens the file only in Open mode; in Save mode it does nothing.
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_mode == Mode::Open)
            cmdOpenSave_Click();
    });
    // Lays out the controls for the initial Open mode before anything is shown.
    placeControls();
    Form_Load();
}

DirectorySort::~DirectorySort() = default;

void DirectorySort::setMode(Mode mode)
{
    m_mode = mode;
    const bool saving = mode == Mode::Save;
    setWindowTitle(saving ? QStringLiteral("Save report") : QStringLiteral("Open report"));
    cmdOpenSave->setText(saving ? QStringLiteral("Save") : QStringLiteral("Open"));
    placeControls();
}

void DirectorySort::placeControls()
{
    const bool saving = m_mode == Mode::Save;
    // Example: in Save mode the list is 2175 twips tall and the name box starts at 2250, just
    // below it. In Open mode the list grows to 2370 and the hidden box moves up to 2070.
    File1->setGeometry(twipsRect(this, 90, 60, 4395, saving ? 2175 : 2370));
    Txtsave->setGeometry(twipsRect(this, 90, saving ? 2250 : 2070, 4395, 315));
    // The name box plays no part in opening; the longer list takes its place.
    Txtsave->setVisible(saving);
}

void DirectorySort::OpenWindow()
{
    setMode(Mode::Open);
    show();
    raise();
}

void DirectorySort::OpenSaveWindow()
{
    setMode(Mode::Save);
    show();
    raise();
    // Whatever name was left in the box is replaced by the report window's current suggestion,
    // which may be empty.
    Txtsave->setText(m_report->suggestedName());
}

void DirectorySort::Form_Load()
{
    refreshFileList();
}

void DirectorySort::refreshFileList()
{
    File1->clear();
    File1->addItems(listReportFiles());
}

void DirectorySort::cmdOpenSave_Click()
{
    // A name that fails isSafeReportName is refused before any file is touched. After a successful
    // save the box is emptied, so a second save needs a name typed again.
    if (m_mode == Mode::Save) {
        const QString name = Txtsave->text();
        if (!isSafeReportName(name)) {
            Prompts::warning(this, kBadReportNameMessage);
            return;
        }
        const QString error = saveReportFile(name, m_report->reportText());
        if (!error.isEmpty()) {
            Prompts::warning(this, error);
            return;
        }
        Txtsave->clear();
    } else {
        // Opening needs a current item that is also selected; a current item that was deselected
        // counts as none.
        const QListWidgetItem *item = File1->currentItem();
        if (!item || !item->isSelected())
            return;
        QString text;
        const QString error = openReportFile(item->text(), &text);
        if (!error.isEmpty()) {
            Prompts::warning(this, error);
            // A failed open also re-reads the folder before returning, as every other path does at
            // its end.
            refreshFileList();
            return;
        }
        // The file name becomes the report's title. The empty suggested name leaves the report
        // window's earlier suggestion in place.
        m_report->showReport({item->text(), text, QString()});
    }
    refreshFileList();
}

void DirectorySort::Label1_Click()
{
    // Delete follows the same selection rule and asks for no confirmation. The error, if any, is
    // shown, and the list is re-read either way.
    const QListWidgetItem *item = File1->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString error = deleteReportFile(item->text());
    if (!error.isEmpty())
        Prompts::warning(this, error);
    refreshFileList();
}

void DirectorySort::cmdCancel_Click()
{
    // With WA_DeleteOnClose this deletes the dialog, and the report window's destroyed handler
    // then clears its suggested name.
    close();
}

} // namespace nm
