#pragma once

#include "transfer/DownloadChecks.h"
#include "transfer/FtpClient.h"

#include <QMetaType>
#include <QString>

#include <atomic>

namespace nm {

// One file to bring down from the server over a local file.
struct DownloadJob {
    QString remotePath;  // as the server names it
    qint64 remoteSize = 0; // the size the server gave when it was looked up
    QString localPath;   // the file to replace
    QString localName;   // the local file's name, for messages
    DownloadCheck check; // may be empty: no check of the content
};

struct DownloadOutcome {
    enum class Status { Installed, Cancelled, Failed };
    Status status = Status::Failed;
    qint64 received = 0;
    QString message; // for the user; empty when installed

    bool installed() const { return status == Status::Installed; }
};

// Downloads into a temporary file beside the local file, checks that it holds
// exactly the server's size and passes the job's check, then replaces the
// local file through an atomic rename, keeping the former file as
// "<name>.bak". On a failure or a cancel the local file stays as it was and
// the temporary file goes; the message says what happened.
DownloadOutcome DownloadAndInstall(FtpClient &client, const DownloadJob &job, const FtpClient::Progress &progress,
                                   const std::atomic_bool &cancel);

} // namespace nm

Q_DECLARE_METATYPE(nm::DownloadOutcome)
