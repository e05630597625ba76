#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <atomic>
#include <functional>

class QIODevice;

namespace nm {

// One FTP server and the account to log in with. The password is handed to
// the client only: it is never logged, shown or written anywhere but the
// settings store.
struct FtpServer {
    QString host;
    int port = 21;
    QString account;
    QString password;
};

// One entry of a server folder, or what a look-up found of one file.
struct RemoteEntry {
    QString name;
    qint64 size = -1;     // -1 when the server did not say
    QDateTime modified;   // last-write time in UTC; invalid when unknown
    bool isFolder = false;
};

// How an FTP operation ended.
struct FtpResult {
    enum class Status { Ok, NotFound, Cancelled, Failed };
    Status status = Status::Ok;
    int code = 0;       // the client's own error number, 0 when none
    int serverCode = 0; // the server's reply when it refused (530 and the like), 0 when none
    QString message;    // what went wrong, for the user

    bool ok() const { return status == Status::Ok; }
    static FtpResult failed(int code, const QString &message, int serverCode = 0)
    {
        return FtpResult{Status::Failed, code, serverCode, message};
    }
};

// An FTP client: one session with one server at a time. Every call blocks
// until it ends; cancel, when it becomes true, stops the call within a second
// (result Cancelled). Paths are relative to the login folder unless they
// start with "/".
class FtpClient {
public:
    using Progress = std::function<void(qint64 received)>;

    FtpClient() = default;
    virtual ~FtpClient() = default;
    FtpClient(const FtpClient &) = delete;
    FtpClient &operator=(const FtpClient &) = delete;

    // Logs in; later calls go to this server.
    virtual FtpResult connectTo(const FtpServer &server, const std::atomic_bool &cancel) = 0;
    virtual void disconnect() = 0;
    // The entries of a folder, in the order the server gave them.
    virtual FtpResult list(const QString &folder, QList<RemoteEntry> *entries, const std::atomic_bool &cancel) = 0;
    // The size and last-write time of one file. NotFound when it is not there.
    virtual FtpResult lookUp(const QString &path, RemoteEntry *entry, const std::atomic_bool &cancel) = 0;
    // Writes the file's bytes to out as they arrive, telling progress the
    // running total. A short write to out fails the download.
    virtual FtpResult download(const QString &path, QIODevice *out, const Progress &progress,
                               const std::atomic_bool &cancel) = 0;
};

} // namespace nm

Q_DECLARE_METATYPE(nm::FtpResult)
Q_DECLARE_METATYPE(nm::RemoteEntry)
