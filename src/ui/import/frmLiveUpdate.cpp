#include "ui/import/frmLiveUpdate.h"
#include "ui/widgets/Named.h"

#include "drawdb/DrawModel.h"
#include "platform/BusyCursor.h"
#include "platform/CurlFtpClient.h"
#include "platform/ShellOpen.h"
#include "shell/FileNote.h"
#include "shell/SettingsKeys.h"
#include "shell/TimeTexts.h"
#include "transfer/FtpServers.h"
#include "transfer/FtpTransfers.h"
#include "transfer/TransferTexts.h"
#include "ui/drawdb/DatabaseReload.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"
#include "ui/widgets/EscapeKey.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace nm {
namespace {

QPushButton *namedButton(const QString &name, const QString &text, QWidget *parent)
{
    return named(new QPushButton(text, parent), name);
}

bool samePath(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

constexpr double kPercentTwips = 45.5; // width of the bar for each percent

} // namespace

frmLiveUpdate::frmLiveUpdate(DrawModel &model, Settings settings, QWidget *parent)
    : QWidget(parent), m_model(model), m_settings(settings)
{
    setObjectName(QStringLiteral("frmLiveUpdate"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    auto *outer = new QHBoxLayout(this);
    Image1 = namedLabel(QStringLiteral("Image1"), QString(), this);
    Image1->setFixedWidth(twipsToPixels(this, 1500));
    Image1->setAutoFillBackground(true);
    QPalette ip = Image1->palette();
    ip.setColor(QPalette::Window, colourFromBgr(0x804000));
    Image1->setPalette(ip);
    outer->addWidget(Image1);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *column = new QVBoxLayout(Frame1);
    outer->addWidget(Frame1, 1);

    lblCaption = namedLabel(QStringLiteral("lblCaption"),
                            QStringLiteral("Use this wizard to conect to the internet and up date your database files"),
                            Frame1);
    QFont bold = lblCaption->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    lblCaption->setFont(bold);
    lblInfo = namedLabel(QStringLiteral("lblInfo"), QString(), Frame1);
    lblInfo->setMinimumHeight(twipsToPixels(this, 900));
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lblyourfile = namedLabel(QStringLiteral("Lblyourfile"), QString(), Frame1);
    lbltherfile = namedLabel(QStringLiteral("lbltherfile"), QString(), Frame1);
    LabServer = namedLabel(QStringLiteral("LabServer"), QString(), Frame1);
    LabComputer = namedLabel(QStringLiteral("LabComputer"), QString(), Frame1);
    LabComputer->hide();
    column->addWidget(lblCaption);
    column->addWidget(lblInfo);
    column->addWidget(Lblyourfile);
    column->addWidget(lbltherfile);
    column->addWidget(LabServer);
    column->addWidget(LabComputer);

    frmTransfert = new QGroupBox(QStringLiteral("Progression"), Frame1);
    frmTransfert->setObjectName(QStringLiteral("frmTransfert"));
    auto *transfer = new QVBoxLayout(frmTransfert);
    auto *track = new QWidget(frmTransfert);
    track->setFixedSize(twipsToPixels(this, 100 * kPercentTwips), twipsToPixels(this, 285));
    Percent = namedLabel(QStringLiteral("Percent"), QString(), track);
    Percent->setWordWrap(false);
    Percent->setAlignment(Qt::AlignCenter);
    Percent->setAutoFillBackground(true);
    QPalette pp = Percent->palette();
    pp.setColor(QPalette::Window, colourFromBgr(0x800000));
    pp.setColor(QPalette::WindowText, Qt::white);
    Percent->setPalette(pp);
    Percent->setGeometry(0, 0, twipsToPixels(this, 15), track->height());
    Lbl_FileSize = namedLabel(QStringLiteral("Lbl_FileSize"), QString(), frmTransfert);
    Lbl_Averages = namedLabel(QStringLiteral("Lbl_Averages"), QString(), frmTransfert);
    lbl_Time = namedLabel(QStringLiteral("lbl_Time"), QString(), frmTransfert);
    transfer->addWidget(track);
    transfer->addWidget(Lbl_FileSize);
    transfer->addWidget(Lbl_Averages);
    transfer->addWidget(lbl_Time);
    frmTransfert->hide();
    column->addWidget(frmTransfert);

    auto *servers = new QHBoxLayout;
    OptUK = new QRadioButton(QStringLiteral("Use UK Server"), Frame1);
    OptUK->setObjectName(QStringLiteral("OptUK"));
    OptUK->setChecked(true);
    OptUS = new QRadioButton(QStringLiteral("Use US Server"), Frame1);
    OptUS->setObjectName(QStringLiteral("OptUS"));
    servers->addWidget(OptUK);
    servers->addWidget(OptUS);
    servers->addStretch(1);
    column->addLayout(servers);

    lblEnd = namedLabel(QStringLiteral("lblEnd"), QString(), Frame1);
    Label3 = new ClickLabel(m_settings.read(keys::DatabaseRequestAddress), Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->hide();
    column->addWidget(lblEnd);
    column->addWidget(Label3);
    column->addStretch(1);

    auto *buttons = new QHBoxLayout;
    cmdBack = namedButton(QStringLiteral("cmdBack"), QStringLiteral("< &Back"), Frame1);
    cmdBack->setEnabled(false);
    cmdNext = namedButton(QStringLiteral("cmdNext"), QStringLiteral("&Next >"), Frame1);
    cmdCancel = namedButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), Frame1);
    buttons->addStretch(1);
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdNext);
    buttons->addWidget(cmdCancel);
    column->addLayout(buttons);

    connect(cmdNext, &QPushButton::clicked, this, &frmLiveUpdate::cmdNext_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmLiveUpdate::cmdBack_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLiveUpdate::cmdCancel_Click);
    cancelOnEscape(this, [this] { cmdCancel_Click(); });
    connect(OptUS, &QRadioButton::clicked, this, &frmLiveUpdate::OptUS_Click);
    connect(Label3, &ClickLabel::clicked, this, &frmLiveUpdate::Label3_Click);

    resize(twipsToPixels(this, 8400), twipsToPixels(this, 5400));
    Form_Load();
}

frmLiveUpdate::~frmLiveUpdate()
{
    // Cancels what runs; no signal of the worker comes after this point.
    delete m_transfers;
}

void frmLiveUpdate::setDatabaseName(const QString &name)
{
    LabServer->setText(name);
}

QString frmLiveUpdate::databaseName() const
{
    return LabServer->text();
}

// ---------------------------------------------------------------------------
// Steps

void frmLiveUpdate::Form_Load()
{
    m_AppTitle = Prompts::defaultTitle();
    // Each opening starts without a transfer, so Cancel closes until one runs.
    m_TransferStarted = false;
    m_step = 0;
    ShowStep(1);
    cmdNext_Click();
    setWindowTitle(QStringLiteral("LiveUpdate ") + m_AppTitle);
}

void frmLiveUpdate::apply(const WizardTexts &texts)
{
    if (texts.caption)
        lblCaption->setText(*texts.caption);
    if (texts.info)
        lblInfo->setText(*texts.info);
    if (texts.end)
        lblEnd->setText(*texts.end);
    if (texts.yourFile)
        Lblyourfile->setText(*texts.yourFile);
    if (texts.therFile)
        lbltherfile->setText(*texts.therFile);
}

void frmLiveUpdate::setFinish(bool finish)
{
    m_finish = finish;
    cmdNext->setText(finish ? QStringLiteral("Finish") : QStringLiteral("&Next >"));
}

void frmLiveUpdate::setWorking(bool working)
{
    m_working = working;
    for (QWidget *w : {static_cast<QWidget *>(cmdNext), static_cast<QWidget *>(cmdBack),
                       static_cast<QWidget *>(OptUK), static_cast<QWidget *>(OptUS)})
        w->setEnabled(!working);
}

void frmLiveUpdate::cmdNext_Click()
{
    if (m_finish) {
        Q_EMIT finishClicked();
        closeWizard();
        return;
    }
    ++m_step;
    ShowStep(m_step);
}

void frmLiveUpdate::cmdBack_Click()
{
    --m_step;
    ShowStep(m_step);
}

void frmLiveUpdate::ShowStep(int step)
{
    Label3->hide();
    switch (step) {
    case 1:
        apply(WizardPageTexts(WizardPage::Welcome));
        break;
    case 2:
        apply(WizardPageTexts(WizardPage::Connection));
        LabServer->hide();
        break;
    case 3:
        cmdNext->setEnabled(false);
        cmdBack->setEnabled(false);
        FTPConnect();
        return; // the rest follows the server's answer
    case 4:
        Lblyourfile->setText(QStringLiteral("Step: 4"));
        lbltherfile->setText(QStringLiteral("Update database"));
        SendFiles();
        return;
    default:
        Q_EMIT stepOutOfRange();
        break;
    }
    cmdBack->setEnabled(step == 2 || step == 3);
}

void frmLiveUpdate::OptUS_Click()
{
    if (m_working)
        return;
    if (m_transfers)
        m_transfers->closeConnection();
    m_step = 1;
    ShowStep(1);
    setFinish(false);
    cmdNext->setText(QStringLiteral("Next >"));
    cmdNext->setEnabled(true);
    cmdBack->setEnabled(true);
    cmdCancel->setEnabled(true);
    Label3->hide();
    Lblyourfile->setText(QStringLiteral("Please click Next"));
    lbltherfile->clear();
}

void frmLiveUpdate::cmdCancel_Click()
{
    if (!m_TransferStarted) {
        closeWizard();
        return;
    }
    if (m_askingCancel)
        return; // the question is open already
    const bool cancel = askCancel();
    if (Prompts::closedDuringQuestion(this))
        return; // the wizard is going: nothing more is fetched
    if (cancel && m_TransferStarted) {
        m_transfers->cancel();
        frmTransfert->hide();
    }
    takeHeldOutcome(cancel);
}

bool frmLiveUpdate::askCancel()
{
    const QScopedValueRollback asking(m_askingCancel, true);
    return Prompts::ask(this, CancelUpdateQuestion(), QStringLiteral("LiveUpdate"), true);
}

void frmLiveUpdate::takeHeldOutcome(bool cancelled)
{
    const std::optional<DownloadOutcome> held = std::exchange(m_heldOutcome, std::nullopt);
    if (!held)
        return;
    onDownloaded(cancelled && held->downloaded() ? CancelledDownload(m_job, held->received) : *held);
}

void frmLiveUpdate::closeWizard()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

void frmLiveUpdate::closeEvent(QCloseEvent *event)
{
    // The cancel question is open: its answer decides.
    if (m_askingCancel) {
        event->ignore();
        return;
    }
    if (m_TransferStarted && !askCancel()) {
        event->ignore();
        takeHeldOutcome(false); // the update goes on
        return;
    }
    // Whatever still runs stops here, and what came while the question was
    // open is let go: the local files stay as they were.
    m_heldOutcome.reset();
    if (m_transfers)
        m_transfers->cancel();
    event->accept();
}

void frmLiveUpdate::Label3_Click()
{
    const QString address = m_settings.read(keys::DatabaseRequestAddress);
    if (address.isEmpty() || !ShellOpen(QStringLiteral("mailto:") + address).isEmpty())
        Prompts::warning(this, QStringLiteral("An error has occurred while trying to connect to the internet\nPlease "
                                              "ensure that your internet connection is functioning correctly and try "
                                              "again."));
}

FtpTransfers *frmLiveUpdate::transfers()
{
    if (!m_transfers) {
        m_transfers = new FtpTransfers(makeFtpClient(), this);
        connect(m_transfers, &FtpTransfers::connected, this, &frmLiveUpdate::onConnected);
        connect(m_transfers, &FtpTransfers::lookedUp, this, &frmLiveUpdate::onLookedUp);
        connect(m_transfers, &FtpTransfers::downloaded, this, &frmLiveUpdate::onDownloaded);
        connect(m_transfers, &FtpTransfers::progress, this,
                [this](qint64 done, qint64 total) { ProgressBar(total, done); });
        connect(m_transfers, &FtpTransfers::rate, this, [this](const QString &average, const QString &timeLeft) {
            Lbl_Averages->setText(average);
            lbl_Time->setText(timeLeft);
        });
    }
    return m_transfers;
}

// ---------------------------------------------------------------------------
// Step 3: the connection

void frmLiveUpdate::FTPConnect()
{
    const FtpServerChoice choice =
        OptUK->isChecked() ? FtpServerChoice::LiveUpdateServer : FtpServerChoice::DatabaseListServer;
    QString error;
    const FtpServer server = readFtpServer(choice, m_settings, &error);
    if (!error.isEmpty()) {
        Prompts::warning(this, error);
        onConnected(FtpResult::failed(-1, QString())); // the message box said why
        return;
    }
    lblEnd->setText(QStringLiteral("Internet connect..."));
    setWorking(true);
    m_busy = std::make_unique<BusyCursor>();
    transfers()->connectTo(server);
}

void frmLiveUpdate::onConnected(const FtpResult &result)
{
    m_busy.reset();
    setWorking(false);
    if (result.ok()) {
        lblEnd->setText(QStringLiteral("You are connected on the server"));
        apply(WizardPageTexts(WizardPage::Connected));
        cmdNext->setEnabled(true);
        cmdBack->setEnabled(m_step == 2 || m_step == 3);
    } else {
        apply(WizardPageTexts(WizardPage::NotConnected));
        // The page's own text, then what went wrong.
        const QString cause = ConnectFailureCause(result);
        if (!cause.isEmpty())
            lblInfo->setText(lblInfo->text() + u'\n' + cause);
        if (!result.message.isEmpty())
            lblInfo->setToolTip(result.message);
        setFinish(true);
        cmdNext->setEnabled(true);
        cmdBack->setEnabled(false);
        cmdCancel->setEnabled(false);
    }
}

// ---------------------------------------------------------------------------
// Step 4: the comparison and the downloads

void frmLiveUpdate::SendFiles()
{
    m_targets = UpdateTargets(databaseName());
    m_index = 0;
    m_transfersStarted = 0;
    m_installed = 0;
    m_failures.clear();
    lblEnd->setText(QStringLiteral("Check update...."));
    lbltherfile->clear();
    Lblyourfile->clear();
    setWorking(true);
    if (m_targets.isEmpty()) {
        m_failures << QStringLiteral("\"%1\" is not the name of a database file.").arg(databaseName());
        endUpdate();
        return;
    }
    nextFile();
}

void frmLiveUpdate::nextFile()
{
    if (m_index >= m_targets.size()) {
        endUpdate();
        return;
    }
    ResetTransferLabels();
    transfers()->lookUp(m_targets[m_index].remotePath);
}

void frmLiveUpdate::onLookedUp(const FtpResult &result, const RemoteEntry &entry)
{
    const UpdateTarget &target = m_targets[m_index];
    if (result.status == FtpResult::Status::NotFound || result.status == FtpResult::Status::Cancelled) {
        endUpdate(); // the comparison stops at a file the server does not have
        return;
    }
    if (!result.ok()) {
        m_failures << QStringLiteral("The server could not tell the size of %1: %2. Your file %3 was not changed.")
                          .arg(target.remotePath, result.message, target.localName);
        endUpdate();
        return;
    }
    const qint64 localSize = LocalFileSize(target.localPath);
    const QString localLine = LocalFileLine(target.kind, localSize, GetFileCreationText(target.localPath));
    const QString remoteLine = RemoteFileLine(target.kind, entry.size, FileTimeToText(entry.modified));
    if (target.kind == UpdateFile::Database) {
        Lblyourfile->setText(localLine);
        lbltherfile->setText(remoteLine);
    } else {
        Lblyourfile->setText(Lblyourfile->text() + u'\n' + localLine);
        lbltherfile->setText(lbltherfile->text() + u'\n' + remoteLine);
    }
    switch (DecideUpdate(target.kind, localSize, entry.size)) {
    case UpdateDecision::Download:
        startDownload(entry.size);
        return;
    case UpdateDecision::Ask:
        lblEnd->setText(NoUpdateForFileText(target.remotePath));
        if (Prompts::ask(this, ForcedDownloadQuestion())) {
            if (Prompts::closedDuringQuestion(this))
                return; // the wizard is going: nothing more is fetched
            startDownload(entry.size);
            return;
        }
        if (Prompts::closedDuringQuestion(this))
            return;
        break;
    case UpdateDecision::Skip:
        break;
    }
    ++m_index;
    nextFile();
}

bool frmLiveUpdate::isDatabaseInUse(const UpdateTarget &target) const
{
    return target.kind == UpdateFile::Database && m_model.isOpen() && samePath(m_model.path(), target.localPath);
}

// The file is left as it is, the comparison goes on with the next one.
void frmLiveUpdate::skipFile(const QString &why)
{
    m_failures << why;
    ++m_index;
    nextFile();
}

void frmLiveUpdate::startDownload(qint64 remoteSize)
{
    const UpdateTarget &target = m_targets[m_index];
    // Draws changed in the open database and not yet written are written
    // first only on the user's word (they may have been let go at the main
    // window's close); kept unsaved, the file is not downloaded over them.
    if (isDatabaseInUse(target) && m_model.isChanged()) {
        const bool save = Prompts::ask(this, SaveBeforeDownloadQuestion(target.localName));
        if (Prompts::closedDuringQuestion(this))
            return; // the wizard is going: nothing more is fetched
        if (!save) {
            skipFile(KeptUnsavedNotDownloadedText(target.localName));
            return;
        }
        // Saved onto the file as it is now (another copy's changes kept);
        // refused (a lock held elsewhere, a full disk), they stay held here
        // and stop the download.
        if (const QString error = m_model.save(); !error.isEmpty()) {
            skipFile(error + QStringLiteral(" The database was not downloaded."));
            return;
        }
        showWriteConflicts(this, m_model);
        if (Prompts::closedDuringQuestion(this))
            return;
    }
    // The file as it is now: a change to it while the copy comes down (a
    // draw added in the main window, or by another copy) is kept, and the
    // copy is not installed.
    FileNote asAtStart = FileNote::take(target.localPath);
    if (!asAtStart.error().isEmpty()) {
        skipFile(asAtStart.error() + QStringLiteral(" Nothing was downloaded over it."));
        return;
    }
    frmTransfert->show();
    lblInfo->setText(QStringLiteral("Getting information from the database file on the server."));
    ++m_transfersStarted;
    m_TransferStarted = true;
    m_job = DownloadJob{target.remotePath, remoteSize, target.localPath, target.localName, target.check,
                        std::move(asAtStart)};
    transfers()->download(m_job);
}

void frmLiveUpdate::onDownloaded(const DownloadOutcome &downloaded)
{
    // Nothing is installed while the user is asked whether to cancel the
    // update: what came waits for the answer.
    if (m_askingCancel) {
        m_heldOutcome = downloaded;
        return;
    }
    m_TransferStarted = false;
    const DownloadOutcome outcome = downloaded.downloaded() ? install(downloaded) : downloaded;
    m_job = DownloadJob{}; // its note holds a copy of the file
    if (Prompts::closedDuringQuestion(this))
        return; // the wizard is going: nothing more is fetched
    if (outcome.installed()) {
        ++m_installed;
    } else {
        m_failures << outcome.message;
        if (outcome.status == DownloadOutcome::Status::Cancelled) {
            // The user stopped it: a server that stalled is not asked anything more.
            ResetTransferLabels();
            if (m_transfers)
                m_transfers->closeConnection();
            endUpdate();
            return;
        }
    }
    ++m_index;
    nextFile();
}

// Here, on the window's thread, nothing the user does in another window can
// come between the last look at the open database and the write that
// replaces its file, nor between that write and the model reading it again.
DownloadOutcome frmLiveUpdate::install(const DownloadOutcome &downloaded)
{
    const UpdateTarget &target = m_targets[m_index];
    const auto refused = [&](const QString &why) {
        DownloadOutcome out = downloaded;
        out.status = DownloadOutcome::Status::Failed;
        out.message = why;
        out.bytes.clear();
        return out;
    };
    // Draws changed in the main window during the download and not yet
    // written (a draw deleted, say): the user says whether to save them; the
    // downloaded copy is not put over them in either case (once saved, the
    // file is no longer as it was when the download began).
    if (isDatabaseInUse(target) && m_model.isChanged()) {
        const bool save = Prompts::ask(this, SaveBeforeInstallQuestion(target.localName));
        if (!save || Prompts::closedDuringQuestion(this))
            return refused(KeptUnsavedNotInstalledText(target.localName));
        if (const QString error = m_model.save(); !error.isEmpty())
            return refused(error + QStringLiteral(" The downloaded copy was not installed."));
        // Saved onto the file as another copy left it: what was not written is named.
        showWriteConflicts(this, m_model);
        if (Prompts::closedDuringQuestion(this))
            return refused(QStringLiteral("The draws changed here were saved; the downloaded copy was not installed."));
    }
    const DownloadOutcome outcome = InstallDownload(m_job, downloaded);
    // The main window's draws follow a database file that was replaced under it.
    if (outcome.installed() && isDatabaseInUse(target)) {
        if (const QString error = m_model.open(target.localPath); !error.isEmpty())
            m_failures << error;
    }
    return outcome;
}

void frmLiveUpdate::endUpdate()
{
    frmTransfert->hide();
    setWorking(false);
    if (!m_failures.isEmpty()) {
        apply(WizardPageTexts(WizardPage::Failed));
        lblInfo->setText(m_failures.join(u'\n'));
    } else if (m_transfersStarted == 0) {
        lblEnd->setText(NoMoreUpdatesText());
        apply(WizardPageTexts(WizardPage::NoUpdate));
    } else {
        lblEnd->setText(UpdateFinishedText(m_transfersStarted));
        apply(WizardPageTexts(WizardPage::Updated));
    }
    setFinish(true);
    cmdBack->setEnabled(false);
    cmdCancel->setEnabled(false);
    const bool success = m_failures.isEmpty() && m_transfersStarted > 0;
    if (!success)
        Label3->show();
    if (m_installed > 0)
        Q_EMIT filesUpdated();
    if (!m_failures.isEmpty())
        Prompts::warning(this, m_failures.join(QStringLiteral("\n\n")), QStringLiteral("LiveUpdate"));
    raise();
}

// ---------------------------------------------------------------------------
// The transfer panel

void frmLiveUpdate::ProgressBar(qint64 total, qint64 done)
{
    if (done == 0 || m_index >= m_targets.size())
        return;
    const int percent = TransferPercent(total, done);
    frmTransfert->setTitle(TransferCaption(m_targets[m_index].remotePath));
    Percent->resize(std::max(twipsToPixels(this, 15), twipsToPixels(this, percent * kPercentTwips)), Percent->height());
    Percent->setText(PercentCaption(percent));
    Lbl_FileSize->setText(TransferSizeText(done, total));
}

void frmLiveUpdate::ResetTransferLabels()
{
    Percent->resize(twipsToPixels(this, 15), Percent->height());
    Percent->clear();
    Lbl_FileSize->clear();
    Lbl_Averages->clear();
    lbl_Time->clear();
}

} // namespace nm
