/*
 * Shows instructions beside a list of database file names fetched over FTP, with a button that
 * asks for the selected name to be downloaded. GetDB reads the server from the settings and starts
 * an asynchronous connect on an FtpTransfers object that is made once and kept. onConnected then
 * asks for the names, and onListed adds them to the list in time slices through a SliceDriver.
 * Unless the window was closed meanwhile, each ending (failed, empty or filled) goes through
 * endListing, which also emits listingEnded. closeEvent cancels the transfer and stops the
 * slicing.
 */
#include "ui/import/FrmGetDatabases.h"
#include "ui/widgets/Named.h"

#include "platform/BusyCursor.h"
#include "platform/CurlFtpClient.h"
#include "platform/ShellOpen.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"
#include "transfer/DatabaseList.h"
#include "transfer/FtpServers.h"
#include "transfer/FtpTransfers.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/SliceDriver.h"
#include "ui/widgets/Twips.h"
#include "ui/widgets/EscapeKey.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace nm {
namespace {

// The placeholder line shown while connecting; lblbuttons_Click refuses it as a download name.
const QString kConnecting = QStringLiteral("Please wait! connecting");

} // namespace

FrmGetDatabases::FrmGetDatabases(Settings settings, QWidget *parent) : QWidget(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("FrmGetDatabases"));
    setWindowTitle(QStringLiteral("Download new database files"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    auto *grid = new QGridLayout(this);
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Shape3 = new QFrame(Picture1);
    Shape3->setObjectName(QStringLiteral("Shape3"));
    Shape3->setFrameStyle(QFrame::Box | QFrame::Plain);
    Labe5[0] = namedLabel(QStringLiteral("Labe5(0)"), QStringLiteral("Numerast v3"), Picture1);
    QFont title = Labe5[0]->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.5);
    Labe5[0]->setFont(title);
    auto *head = new QGridLayout(Picture1);
    head->addWidget(Shape3, 0, 0);
    // The box and the title share one grid cell, so the title sits centred inside the box.
    head->addWidget(Labe5[0], 0, 0, Qt::AlignCenter);
    grid->addWidget(Picture1, 0, 0, 1, 2);

    static const char *const kInstructions[6] = {
        "To the right is a list of database files on our server",
        "If the file you are looking for is not in the list then click the link below to goto our web to try and "
        "locate it",
        "Select a file from the list and click the download database file button at the bottom of this page",
        "When you next open the Database window the new files shall be availible to load.",
        "The live update feature of DERe3 works by comparing database names and then size and data. To enable the Live "
        "update to locate your database file these files must not be renamed once they have been downloaded.",
        "The live update window shall open and conect you to the server and start the download"};
    auto *left = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        lblbuttonsy[static_cast<size_t>(i)] =
            namedLabel(elementName("lblbuttonsy", i), QString::fromLatin1(kInstructions[i]), this);
        left->addWidget(lblbuttonsy[static_cast<size_t>(i)], i, 0);
    }
    // The link text is taken from the settings once, here; Label3_Click reads the page again at
    // click time.
    Label3 = new ClickLabel(QStringLiteral("Website - ") + m_settings.read(keys::MakerWebPage), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setCursor(Qt::PointingHandCursor);
    left->addWidget(Label3, 6, 0);
    grid->addLayout(left, 1, 0);

    TheDataBaseList = new QListWidget(this);
    TheDataBaseList->setObjectName(QStringLiteral("TheDataBaseList"));
    grid->addWidget(TheDataBaseList, 1, 1);

    lblbuttons[0] = labelButton(this, QStringLiteral("lblbuttons(0)"), QStringLiteral("Download database file"));
    lblbuttons[0]->setMinimumHeight(twipsToPixels(this, 375));
    // The download button stays off until a listing has ended.
    lblbuttons[0]->setEnabled(false);
    grid->addWidget(lblbuttons[0], 2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);

    m_filler = new SliceDriver(this);
    connect(lblbuttons[0], &ClickLabel::clicked, this, &FrmGetDatabases::lblbuttons_Click);
    connect(Label3, &ClickLabel::clicked, this, &FrmGetDatabases::Label3_Click);
    cancelOnEscape(this);
    resize(twipsToPixels(this, 9000), twipsToPixels(this, 6000));
}

FrmGetDatabases::~FrmGetDatabases()
{
    // No signal of the worker may come after this point.
    delete m_transfers;
}

void FrmGetDatabases::Form_Load()
{
    // Form_Load can run again on a window already shown: it turns the button off and empties the
    // list before a fresh GetDB.
    lblbuttons[0]->setEnabled(false);
    TheDataBaseList->clear();
    show();
    raise();
    GetDB();
}

bool FrmGetDatabases::GetDB()
{
    // The placeholder stays until a result clears it. A settings error clears it at once and ends
    // the listing, and false then means no connect was started.
    TheDataBaseList->addItem(kConnecting);
    QString error;
    const FtpServer server = readFtpServer(FtpServerChoice::DatabaseListServer, m_settings, &error);
    if (!error.isEmpty()) {
        Prompts::warning(this, error);
        TheDataBaseList->clear();
        endListing();
        return false;
    }
    // The transfer object is made once and reused by later calls, so its two signals are connected
    // only here and never twice.
    if (!m_transfers) {
        m_transfers = new FtpTransfers(makeFtpClient(), this);
        connect(m_transfers, &FtpTransfers::connected, this, &FrmGetDatabases::onConnected);
        connect(m_transfers, &FtpTransfers::namesListed, this, &FrmGetDatabases::onListed);
    }
    // The busy cursor lasts until onConnected resets it, whatever the result, including Cancelled.
    m_busy = std::make_unique<BusyCursor>();
    m_transfers->connectTo(server);
    return true;
}

void FrmGetDatabases::onConnected(const FtpResult &result)
{
    m_busy.reset();
    if (result.status == FtpResult::Status::Cancelled)
        return; // the window was closed while it connected
    if (!result.ok()) {
        // One report; a listing without a connection would only fail again.
        TheDataBaseList->clear();
        ErrorOut(result, QStringLiteral("InternetConnect"));
        // The error report asks a question; when Prompts::closedDuringQuestion holds afterwards,
        // the handler stops without touching the window further.
        if (!Prompts::closedDuringQuestion(this))
            endListing();
        return;
    }
    // Success is reported first. Only after that box is the placeholder cleared and the names
    // asked for in kDatabaseListFolder.
    Prompts::info(this, QStringLiteral("You are connected on the server"));
    if (Prompts::closedDuringQuestion(this))
        return;
    TheDataBaseList->clear();
    m_transfers->listNames(kDatabaseListFolder, &DatabaseListNames);
}

void FrmGetDatabases::onListed(const FtpResult &result, const QStringList &names)
{
    if (result.status == FtpResult::Status::Cancelled)
        return; // the window was closed while it listed
    if (!result.ok()) {
        ErrorOut(result, QStringLiteral("FtpFindFirstFile"));
        if (!Prompts::closedDuringQuestion(this))
            endListing();
        return;
    }
    // An empty folder is reported, one blank line is added, and the listing ends as usual.
    if (names.isEmpty()) {
        Prompts::info(this, QStringLiteral("This directory is empty!"));
        if (Prompts::closedDuringQuestion(this))
            return;
        TheDataBaseList->addItem(QString());
        endListing();
        return;
    }
    // The names wait in m_pending and m_filled counts those already added, so each slice resumes
    // where the last one stopped.
    m_pending = names;
    m_filled = 0;
    m_filler->start([this](const QDeadlineTimer &deadline) {
        // Whole blocks of names between looks at the clock.
        constexpr qsizetype kBlock = 256;
        while (m_filled < m_pending.size() && !deadline.hasExpired()) {
            // With 600 names and time to spare, one slice adds blocks of 256, 256 and 88. If the
            // deadline passes after the first block, the step returns More and the next slice
            // starts at 256.
            const qsizetype n = std::min(kBlock, m_pending.size() - m_filled);
            TheDataBaseList->addItems(m_pending.mid(m_filled, n));
            m_filled += n;
        }
        if (m_filled < m_pending.size())
            return SliceDriver::Step::More;
        // The copy is dropped and the listing ended only once all names are in.
        m_pending.clear();
        endListing();
        return SliceDriver::Step::Done;
    });
}

void FrmGetDatabases::closeEvent(QCloseEvent *event)
{
    // Both asynchronous parts are ended here; a result marked Cancelled that arrives afterwards is
    // ignored by onConnected and onListed.
    if (m_transfers)
        m_transfers->cancel();
    m_filler->stop();
    QWidget::closeEvent(event);
}

void FrmGetDatabases::endListing()
{
    // This runs after failures too, so the button turns on either way; show and raise bring the
    // window back in front after the message boxes.
    if (m_transfers)
        m_transfers->closeConnection();
    show();
    raise();
    lblbuttons[0]->setEnabled(true);
    Q_EMIT listingEnded();
}

void FrmGetDatabases::ErrorOut(const FtpResult &result, const QString &where)
{
    // A non-zero serverCode gets its own box, with the result's message, before the question.
    if (result.serverCode != 0)
        Prompts::info(this, where + QStringLiteral(" Extd Err: ") + QString::number(result.serverCode) + u' '
                                + result.message);
    // The question's first line reads the place, " Err: " and result.code; a Cause line is added
    // only when there is a message.
    const QString question =
        where + QStringLiteral(" Err: ") + QString::number(result.code) + u'\n'
        + QStringLiteral("Close Connection and Session?") + u'\n'
        + QStringLiteral("This error is due to Numerast not finding the database server, this could be because you are "
                         "behind a firewall, or you are not connected to the internet, or our server is down")
        + (result.message.isEmpty() ? QString() : QStringLiteral("\nCause: ") + result.message);
    // The connection is closed only on a yes and only if the transfer object exists; the callers
    // end the listing either way.
    if (Prompts::ask(this, question) && m_transfers)
        m_transfers->closeConnection();
}

void FrmGetDatabases::lblbuttons_Click()
{
    // Only a selected line counts; the connecting placeholder and the blank line of an empty
    // folder are refused with the same prompt.
    const QListWidgetItem *item = TheDataBaseList->currentItem();
    const QString name = item && item->isSelected() ? item->text() : QString();
    if (name.isEmpty() || name == kConnecting) {
        Prompts::info(this, QStringLiteral("Please select a file to download"));
        return;
    }
    if (!isSafeDatabaseName(name)) // the list holds no other names; a guard all the same
        return;
    // A missing file is made empty in the databases folder before the download is asked for, and
    // the folder is created as needed. NewOnly fails if the file appears in between; that failure
    // is reported and no download is asked for.
    const QString path = ProgramFolder::databasePath(name);
    if (!QFile::exists(path)) {
        QDir().mkpath(ProgramFolder::databasesDir());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            Prompts::warning(this, QStringLiteral("The database file %1 could not be made in %2: %3")
                                       .arg(name, QDir::toNativeSeparators(ProgramFolder::databasesDir()), f.errorString()));
            return;
        }
    }
    Q_EMIT downloadRequested(name);
}

void FrmGetDatabases::Label3_Click()
{
    const QString page = m_settings.read(keys::MakerWebPage);
    // An empty page setting and a non-empty text from ShellOpen are both treated as failures and
    // give the same warning.
    if (page.isEmpty() || !ShellOpen(page).isEmpty())
        Prompts::warning(this, QStringLiteral("An error has occured while trying to connect to the internet\nPlease "
                                              "ensure that your internet connection is functioning correctly and try "
                                              "again."));
}

} // namespace nm
