#include "ui/widgets/Colours.h"
#include "ui/reporting/DirectorySort.h"

#include "reporting/ReportFiles.h"
#include "ui/reporting/PrintWindow.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"
#include "ui/shell/frmMain.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

namespace nm {
namespace {
QPointer<DirectorySort> g_dialog;
} // namespace

DirectorySort::DirectorySort(QWidget *parent) : QDialog(parent)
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
    cmdOpenSave->setGeometry(twipsToPixels(this, 3510), twipsToPixels(this, 2640), twipsToPixels(this, 945), twipsToPixels(this, 255));
    cmdCancel->setGeometry(twipsToPixels(this, 2430), twipsToPixels(this, 2640), twipsToPixels(this, 945), twipsToPixels(this, 255));
    Label1->setGeometry(twipsToPixels(this, 120), twipsToPixels(this, 2640), twipsToPixels(this, 945), twipsToPixels(this, 255));
    connect(cmdOpenSave, &ClickLabel::clicked, this, &DirectorySort::cmdOpenSave_Click);
    connect(cmdCancel, &ClickLabel::clicked, this, &DirectorySort::cmdCancel_Click);
    connect(Label1, &ClickLabel::clicked, this, &DirectorySort::Label1_Click);
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] {
        if (cmdOpenSave->text() == QStringLiteral("Open"))
            cmdOpenSave_Click();
    });
    placeControls(false);
    Form_Load();
}

DirectorySort::~DirectorySort() = default;

DirectorySort *DirectorySort::instance(bool create)
{
    if (!g_dialog && create)
        g_dialog = new DirectorySort(frmMain::instance());
    return g_dialog;
}

void DirectorySort::setSuggestedName(const QString &name)
{
    instance()->TxtsaveTag = name;
}

QString DirectorySort::suggestedName()
{
    const DirectorySort *d = instance(false);
    return d ? d->TxtsaveTag : QString();
}

void DirectorySort::placeControls(bool saving)
{
    File1->setGeometry(twipsToPixels(this, 90), twipsToPixels(this, 60), twipsToPixels(this, 4395), twipsToPixels(this, saving ? 2175 : 2370));
    Txtsave->setGeometry(twipsToPixels(this, 90), twipsToPixels(this, saving ? 2250 : 2070), twipsToPixels(this, 4395), twipsToPixels(this, 315));
    // The name box plays no part in opening; the longer list covers it.
    File1->raise();
    if (saving)
        Txtsave->raise();
}

void DirectorySort::OpenWindow()
{
    DirectorySort *d = instance();
    d->setWindowTitle(QStringLiteral("Open report"));
    d->cmdOpenSave->setText(QStringLiteral("Open"));
    d->show();
    d->raise();
    d->placeControls(false);
}

void DirectorySort::OpenSaveWindow()
{
    DirectorySort *d = instance();
    d->setWindowTitle(QStringLiteral("Save report"));
    d->cmdOpenSave->setText(QStringLiteral("Save"));
    d->show();
    d->raise();
    d->Txtsave->setText(d->TxtsaveTag);
    d->placeControls(true);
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
    if (cmdOpenSave->text() == QStringLiteral("Save")) {
        const QString name = Txtsave->text();
        if (!isSafeReportName(name)) {
            Prompts::warning(this, kBadReportNameMessage);
            return;
        }
        PrintWindow *report = PrintWindow::instance();
        const QString text = report ? report->reportText() : QString();
        const QString error = saveReportFile(name, text);
        if (!error.isEmpty()) {
            Prompts::warning(this, error);
            return;
        }
        Txtsave->clear();
    } else {
        const QListWidgetItem *item = File1->currentItem();
        if (!item || !item->isSelected())
            return;
        QString text;
        const QString error = openReportFile(item->text(), &text);
        if (!error.isEmpty()) {
            Prompts::warning(this, error);
            refreshFileList();
            return;
        }
        PrintWindow::showReport(text);
    }
    refreshFileList();
}

void DirectorySort::Label1_Click()
{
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
    close();
}

} // namespace nm
