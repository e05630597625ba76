#pragma once

#include "transfer/FtpClient.h"
#include "transfer/SafeDownload.h"

#include <QObject>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace nm {

// Runs an FTP client on a worker thread, one operation after the other, and
// reports on the thread that made it: each request ends with its own signal,
// and a download reports its progress as bytes arrive and its rate and time
// left once a second. cancel() stops what runs and what waits within a
// second. Deleting the object cancels, drops every connection (no signal
// comes after it) and waits for the worker.
class FtpTransfers final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FtpTransfers)
public:
    explicit FtpTransfers(std::unique_ptr<FtpClient> client, QObject *parent = nullptr);
    ~FtpTransfers() override;

    void connectTo(const FtpServer &server);
    // Lists a folder and turns its entries into names on the worker thread
    // (pick), so that a large listing costs the caller's thread nothing.
    void listNames(const QString &folder, std::function<QStringList(const QList<RemoteEntry> &)> pick);
    void lookUp(const QString &path);
    // Downloads and checks as DownloadChecked does; the caller installs
    // what came (InstallDownload) on its own thread, where it can first see
    // to the open database.
    void download(const DownloadJob &job);
    // Logs out and drops the connection (after what was asked before).
    void closeConnection();
    // Stops the running operation and those already asked for.
    void cancel();

Q_SIGNALS:
    void connected(const nm::FtpResult &result);
    void namesListed(const nm::FtpResult &result, const QStringList &names);
    void lookedUp(const nm::FtpResult &result, const nm::RemoteEntry &entry);
    void progress(qint64 done, qint64 total);
    void rate(const QString &average, const QString &timeLeft);
    void downloaded(const nm::DownloadOutcome &outcome);

private:
    using Token = std::shared_ptr<std::atomic_bool>;
    template <class Work> void post(Work work);

    std::unique_ptr<FtpClient> m_client; // used on the worker thread only
    QThread m_thread;
    QObject *m_worker = nullptr; // lives on m_thread; runs the posted work
    Token m_token;
};

} // namespace nm
