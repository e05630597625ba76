#pragma once

#include "shell/FileNote.h"
#include "transfer/DownloadChecks.h"
#include "transfer/FtpClient.h"

#include <QMetaType>
#include <QString>

#include <atomic>
#include <optional>

namespace nm {

// One file to bring down from the server over a local file.
struct DownloadJob {
    QString remotePath;  // as the server names it
    qint64 remoteSize = 0; // the size the server gave when it was looked up
    QString localPath;   // the file to replace
    QString localName;   // the local file's name, for messages
    DownloadCheck check; // may be empty: no check of the content
    // The local file as it was when the download began: a file changed
    // since (a draw saved to it meanwhile) is not replaced. Without a note
    // the file is replaced whatever it holds by then.
    std::optional<FileNote> asAtStart;
};

struct DownloadOutcome {
    // Downloaded: complete and sound, not yet in place of the local file.
    enum class Status { Downloaded, Installed, Cancelled, Failed };
    Status status = Status::Failed;
    qint64 received = 0;
    QString message; // for the user; empty when downloaded or installed
    QByteArray bytes; // the server's bytes, once downloaded

    bool downloaded() const { return status == Status::Downloaded; }
    bool installed() const { return status == Status::Installed; }
};

// Downloads into a temporary file beside the local file and checks that it
// holds exactly the server's size and passes the job's check: Downloaded,
// with the bytes. The local file is not touched; on a failure or a cancel the
// temporary file goes and the message says what happened.
DownloadOutcome DownloadChecked(FtpClient &client, const DownloadJob &job, const FtpClient::Progress &progress,
                                const std::atomic_bool &cancel);
// What a transfer cancelled after received bytes gives: nothing stays of it.
DownloadOutcome CancelledDownload(const DownloadJob &job, qint64 received);
// Puts downloaded bytes in place of the local file through an atomic rename,
// keeping the former file as "<name>.bak", holding the file's WriteLock.
// A file that is no longer as the job noted it at the start is left as it is,
// and the message says so. On any failure the local file stays as it was.
DownloadOutcome InstallDownload(const DownloadJob &job, const DownloadOutcome &downloaded);

} // namespace nm

Q_DECLARE_METATYPE(nm::DownloadOutcome)
