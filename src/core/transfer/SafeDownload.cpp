/*
 * Brings a file down from the server in two steps, so the local file is untouched until the very
 * end. DownloadChecked streams into a temporary copy beside the local file. It then rejects a
 * cancelled, failed, short or unreadable transfer and any content the job's check refuses, and
 * returns the bytes in memory with status Downloaded. InstallDownload takes that outcome, holds
 * the file's WriteLock, confirms the local file is still as noted when the download began, and
 * writes the bytes keeping a backup. Every failure message ends with the sentence that the local
 * file was not changed, except the one for a file changed during the download.
 */
#include "transfer/SafeDownload.h"

#include "shell/TextFiles.h"
#include "shell/WriteLock.h"

#include <QDir>
#include <QFileInfo>

namespace nm {
namespace {

DownloadOutcome outcome(DownloadOutcome::Status status, qint64 received, const QString &message)
{
    // The bytes stay empty; only the successful download path fills them in.
    return DownloadOutcome{status, received, message, {}};
}

QString unchanged(const DownloadJob &job)
{
    // Appended to failure messages, with a leading blank so it joins the previous sentence.
    return QStringLiteral(" Your file %1 was not changed.").arg(job.localName);
}

} // namespace

DownloadOutcome CancelledDownload(const DownloadJob &job, qint64 received)
{
    // Names the server path, since nothing local was touched.
    return outcome(DownloadOutcome::Status::Cancelled, received,
                   QStringLiteral("The transfer of %1 was cancelled.").arg(job.remotePath) + unchanged(job));
}

DownloadOutcome DownloadChecked(FtpClient &client, const DownloadJob &job, const FtpClient::Progress &progress,
                                const std::atomic_bool &cancel)
{
    using Status = DownloadOutcome::Status;
    const QFileInfo local(job.localPath);
    // Beside the file, under a name the clean-up of the program's folders
    // knows as its own; removed once the transfer is done, whatever its end.
    TemporaryCopy copy(job.localPath);
    QFile &temp = copy.file();
    // Failure to create the temporary file is reported with zero bytes and the folder where it was
    // tried, before the server is asked for anything.
    if (!copy.isOpen())
        return outcome(Status::Failed, 0,
                       QStringLiteral("The transfer of %1 could not start: no temporary file could be made in %2 (%3).")
                               .arg(job.remotePath, QDir::toNativeSeparators(local.absolutePath()), copy.errorString())
                           + unchanged(job));

    qint64 received = 0;
    // The callback records the latest running count, so a cancel can report how far it got, and
    // forwards that count to the caller's progress only when one was given.
    const FtpResult result = client.download(job.remotePath, &temp, [&](qint64 done) {
        received = done;
        if (progress)
            progress(done);
    }, cancel);
    // A cancel is checked before the flush: any partial data goes with the temporary file, and the
    // count reported is the callback's last value.
    if (result.status == FtpResult::Status::Cancelled)
        return CancelledDownload(job, received);
    // Flushing first makes size() and the later read-back see every byte written through QFile.
    if (!temp.flush())
        return outcome(Status::Failed, received,
                       QStringLiteral("The transfer of %1 could not be stored: %2.").arg(job.remotePath, temp.errorString())
                           + unchanged(job));
    // From here on, the count reported is the stored size rather than the callback's, so messages
    // give what actually reached the disk.
    const qint64 stored = temp.size();
    if (!result.ok()) {
        return outcome(Status::Failed, stored,
                       QStringLiteral("The transfer of %1 failed after %2 of %3 bytes: %4.")
                               .arg(job.remotePath)
                               .arg(stored)
                               .arg(job.remoteSize)
                               .arg(result.message)
                           + unchanged(job));
    }
    // Even a transfer the client reports as ok is refused unless it matches the size looked up
    // earlier; for example, 44000 stored against 46000 announced fails.
    if (stored != job.remoteSize) {
        return outcome(Status::Failed, stored,
                       QStringLiteral("The transfer of %1 ended after %2 bytes where the server announced %3.")
                               .arg(job.remotePath)
                               .arg(stored)
                               .arg(job.remoteSize)
                           + unchanged(job));
    }
    // Reads the file back from the start so the check sees exactly the bytes on disk.
    if (!temp.seek(0))
        return outcome(Status::Failed, stored,
                       QStringLiteral("The transfer of %1 could not be read back: %2.").arg(job.remotePath, temp.errorString())
                           + unchanged(job));
    const QByteArray bytes = temp.readAll();
    // A short read is handled like a failed seek, with the same message.
    if (bytes.size() != stored)
        return outcome(Status::Failed, stored,
                       QStringLiteral("The transfer of %1 could not be read back: %2.").arg(job.remotePath, temp.errorString())
                           + unchanged(job));
    // An empty check accepts any content; a non-empty text returned by the check is the reason for
    // refusal.
    if (job.check) {
        if (const QString why = job.check(bytes); !why.isEmpty())
            return outcome(Status::Failed, stored,
                           QStringLiteral("The file %1 from the server was not installed: %2.").arg(job.remotePath, why)
                               + unchanged(job));
    }
    DownloadOutcome done = outcome(Status::Downloaded, stored, {});
    // The bytes travel in the outcome, so InstallDownload needs no access to the temporary file.
    done.bytes = bytes;
    return done;
}

DownloadOutcome InstallDownload(const DownloadJob &job, const DownloadOutcome &downloaded)
{
    using Status = DownloadOutcome::Status;
    // Anything other than Downloaded, a failure or a cancel included, is passed back unchanged, so
    // the two calls can be chained.
    if (!downloaded.downloaded())
        return downloaded;
    const qint64 stored = downloaded.received;
    // Another copy of the program writing the file (adding a draw to the
    // database, say) finishes first; what it wrote, or what any writer put
    // there since the download began, is then seen below and kept.
    const WriteLock lock(job.localPath);
    // Without a note, the file is replaced whatever it holds; a note that reports an error refuses
    // the install before any comparison.
    if (job.asAtStart) {
        if (const QString why = job.asAtStart->error(); !why.isEmpty())
            return outcome(Status::Failed, stored,
                           why + QStringLiteral(" The copy of %1 from the server was not installed.").arg(job.remotePath)
                               + unchanged(job));
        // The comparison runs while the lock is held, so a writer taking the same lock cannot
        // change the file between this check and the write.
        if (!job.asAtStart->matches(job.localPath))
            return outcome(Status::Failed, stored,
                           QStringLiteral("Your file %1 was changed while %2 was downloading (a draw saved to it, by "
                                          "this copy of Numerast or another). The downloaded copy was not installed, "
                                          "so that those changes are kept.")
                               .arg(job.localName, job.remotePath));
    }
    // The lock itself may have been refused; its text names the local file and stops the install.
    if (const QString why = lock.refusal(job.localName); !why.isEmpty())
        return outcome(Status::Failed, stored, why + unchanged(job));
    // The lock is passed along, so the write happens while it is held.
    if (const QString error = WriteFileKeepingBackup(job.localPath, downloaded.bytes, &lock); !error.isEmpty())
        return outcome(Status::Failed, stored, error + unchanged(job));
    return outcome(Status::Installed, stored, {});
}

} // namespace nm
