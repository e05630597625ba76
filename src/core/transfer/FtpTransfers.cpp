/*
 * Runs every FtpClient call on a private worker thread, so calls never block the caller. Each
 * public method posts a lambda to m_worker through a queued invoke, which keeps operations in the
 * order they were asked for. Results come back as signals. Cancellation uses a shared atomic flag:
 * each posted job keeps the token that was current when it was posted, and cancel() sets that
 * token and installs a fresh one.
 */
#include "transfer/FtpTransfers.h"

#include "transfer/TransferTexts.h"

#include <QElapsedTimer>
#include <QMetaObject>

namespace nm {

FtpTransfers::FtpTransfers(std::unique_ptr<FtpClient> client, QObject *parent)
    : QObject(parent), m_client(std::move(client)), m_token(std::make_shared<std::atomic_bool>(false))
{
    // These types travel in queued signals between threads, so they must be registered.
    qRegisterMetaType<FtpResult>();
    qRegisterMetaType<RemoteEntry>();
    qRegisterMetaType<QList<RemoteEntry>>();
    qRegisterMetaType<DownloadOutcome>();
    m_thread.setObjectName(QStringLiteral("FtpTransfers"));
    // The worker has no parent so that it can move to m_thread. It is deleted there by deleteLater
    // when the thread finishes.
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

FtpTransfers::~FtpTransfers()
{
    // Signals are cut first, so jobs that are still finishing report to nobody.
    disconnect(this, nullptr, nullptr, nullptr);
    cancel();
    FtpClient *client = m_client.get();
    // The logout is queued behind any cancelled jobs, and wait() keeps m_client alive until the
    // worker has run all of them.
    QMetaObject::invokeMethod(m_worker, [client] { client->disconnect(); }, Qt::QueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

template <class Work> void FtpTransfers::post(Work work)
{
    // The token is copied now, so a later cancel() reaches this job even after the token has been
    // replaced.
    Token token = m_token;
    QMetaObject::invokeMethod(
        m_worker, [token, work = std::move(work)]() mutable { work(*token); }, Qt::QueuedConnection);
}

void FtpTransfers::connectTo(const FtpServer &server)
{
    post([this, server](const std::atomic_bool &cancel) {
        const FtpResult result = m_client->connectTo(server, cancel);
        Q_EMIT connected(result);
    });
}

void FtpTransfers::listNames(const QString &folder, std::function<QStringList(const QList<RemoteEntry> &)> pick)
{
    post([this, folder, pick = std::move(pick)](const std::atomic_bool &cancel) {
        QList<RemoteEntry> entries;
        const FtpResult result = m_client->list(folder, &entries, cancel);
        QStringList names;
        // pick is skipped on failure or cancellation, and names are then reported empty.
        if (result.ok() && !cancel.load())
            names = pick(entries);
        Q_EMIT namesListed(result, names);
    });
}

void FtpTransfers::lookUp(const QString &path)
{
    post([this, path](const std::atomic_bool &cancel) {
        RemoteEntry entry;
        const FtpResult result = m_client->lookUp(path, &entry, cancel);
        Q_EMIT lookedUp(result, entry);
    });
}

void FtpTransfers::download(const DownloadJob &job)
{
    post([this, job](const std::atomic_bool &cancel) {
        // Progress goes out at most every 40 ms, and once at the end.
        QElapsedTimer clock;
        clock.start();
        TransferMeter meter(job.remoteSize, 0);
        // Starting at -1000 lets the first report send progress at once.
        qint64 lastReport = -1000;
        qint64 last = 0;
        const auto report = [&](qint64 done) {
            last = done;
            const qint64 now = clock.elapsed();
            TransferMeter::Texts texts;
            if (meter.tick(done, now, &texts))
                Q_EMIT rate(texts.average, texts.timeLeft);
            if (now - lastReport >= 40) {
                lastReport = now;
                Q_EMIT progress(done, job.remoteSize);
            }
        };
        const DownloadOutcome outcome = DownloadChecked(*m_client, job, report, cancel);
        // The final total goes out even when the last report fell inside the 40 ms gap.
        if (last > 0)
            Q_EMIT progress(last, job.remoteSize);
        Q_EMIT downloaded(outcome);
    });
}

void FtpTransfers::closeConnection()
{
    post([this](const std::atomic_bool &) { m_client->disconnect(); });
}

void FtpTransfers::cancel()
{
    m_token->store(true);
    // A new token lets operations asked for after the cancel run normally.
    m_token = std::make_shared<std::atomic_bool>(false);
}

} // namespace nm
