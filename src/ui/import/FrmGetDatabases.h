#pragma once

#include "shell/Settings.h"
#include "transfer/FtpClient.h"

#include <QWidget>

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QListWidget;

namespace nm {

class BusyCursor;
class ClickLabel;
class FtpTransfers;
class SliceDriver;

// The list of database files on the configured database-list server: it
// connects when loaded, lists the ".dat" files of the server folder "/Files"
// and hands the chosen name to the update wizard, which downloads it.
class FrmGetDatabases final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmGetDatabases)
public:
    explicit FrmGetDatabases(Settings settings = {}, QWidget *parent = nullptr);
    ~FrmGetDatabases() override;

    // Connects and lists; the list fills when the server has answered
    // (listingEnded). The download button stays disabled until then.
    void Form_Load();
    // Starts the connection. False when no server is configured (after a message).
    bool GetDB();
    // Reports a failed step of the listing and offers to close the connection.
    void ErrorOut(const FtpResult &result, const QString &where);

    void lblbuttons_Click(); // Download database file
    void Label3_Click();     // the web site

Q_SIGNALS:
    // The listing ended, listed or not.
    void listingEnded();
    // The user chose a file; an empty local file of that name now exists in
    // the database folder.
    void downloadRequested(const QString &databaseName);

protected:
    // Closing while it lists stops the listing at once.
    void closeEvent(QCloseEvent *event) override;

private:
    Settings m_settings;
    void onConnected(const FtpResult &result);
    void onListed(const FtpResult &result, const QStringList &names);
    void endListing();

    QListWidget *TheDataBaseList = nullptr;
    std::array<ClickLabel *, 1> lblbuttons{};
    std::array<QLabel *, 6> lblbuttonsy{};
    ClickLabel *Label3 = nullptr;
    std::array<QLabel *, 1> Labe5{};
    QFrame *Picture1 = nullptr;
    QFrame *Shape3 = nullptr;

    FtpTransfers *m_transfers = nullptr;
    std::unique_ptr<BusyCursor> m_busy;
    // The names go into the list a slice at a time, so the window answers
    // however many the server offers.
    SliceDriver *m_filler = nullptr;
    QStringList m_pending;
    qsizetype m_filled = 0;
};

} // namespace nm
