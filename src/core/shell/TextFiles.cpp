#include "shell/TextFiles.h"

#include "shell/LineBreaks.h"
#include "shell/RegularFile.h"
#include "shell/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace nm {

namespace {

// The limit on the size of a file this process may write, -1 when none.
qint64 fileSizeLimit()
{
#ifdef Q_OS_UNIX
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return static_cast<qint64>(limit.rlim_cur);
#endif
    return -1;
}

} // namespace

QString describeWriteFailure(const QString &path, qint64 size, const QFileDevice &file)
{
    const qint64 limit = fileSizeLimit();
    if (limit >= 0 && size > limit)
        return QStringLiteral("the file would be %1 bytes long, and this program may not write files longer than %2 "
                              "bytes (a file-size limit is set for it)")
            .arg(size)
            .arg(limit);
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    if (file.error() == QFileDevice::ResourceError || (disk.isValid() && disk.bytesAvailable() < size))
        return QStringLiteral("the disk is full (%1 bytes free, %2 needed)").arg(disk.bytesAvailable()).arg(size);
    const QString said = file.errorString();
    if (said.isEmpty() || said == QLatin1String("Unknown error"))
        return QStringLiteral("the system refused the write without giving a reason");
    return said;
}

int RemoveStaleTemporaryFiles(const QString &folder)
{
    // The program's files: databases and their backups, reports, lists,
    // settings and wheel files.
    static const QRegularExpression ours(QStringLiteral(
        "^.+\\.(dat|bak|rpt|txt|ini|html|csv)\\.([A-Za-z0-9]{6})(\\.part)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QDateTime now = QDateTime::currentDateTime();
    int removed = 0;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &fi : files) {
        const QRegularExpressionMatch m = ours.match(fi.fileName());
        if (!m.hasMatch())
            continue;
        // A random suffix nearly always holds a capital or a digit; one of
        // small letters only ("UK.dat.backup") is more likely a name the user gave.
        const QString suffix = m.captured(2);
        if (suffix == suffix.toLower() && !std::any_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isDigit(); }))
            continue;
        if (fi.lastModified().secsTo(now) < kStaleTemporarySeconds)
            continue;
        if (QFile::remove(fi.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

namespace {

// Writes the file whole through a temporary file renamed over it; the reason
// when it could not, empty on success.
QString writeWhole(const QString &path, const QByteArray &bytes, FileAccess access = FileAccess::Shared)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The temporary file is made the user's alone before a byte goes in, and
    // the rename keeps that for the file itself.
    if (access == FileAccess::OwnerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString why = file.errorString();
        file.cancelWriting();
        return QStringLiteral("it could not be made readable by its owner alone: %1").arg(why);
    }
    // A short write (a full disk, a file-size limit) is a failure like any
    // other: the temporary file is dropped and the file stays as it was. The
    // buffer is flushed and the size checked here, because commit() does not
    // report a write that fails while it flushes.
    const qint64 written = file.write(bytes);
    QString why;
    if (written < 0 || !file.flush())
        why = describeWriteFailure(path, bytes.size(), file);
    else if (written != bytes.size() || file.size() != bytes.size())
        why = QStringLiteral("only %1 of %2 bytes could be written: %3")
                  .arg(std::min(written, file.size()))
                  .arg(bytes.size())
                  .arg(describeWriteFailure(path, bytes.size(), file));
    if (!why.isEmpty()) {
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return describeWriteFailure(path, bytes.size(), file);
    return {};
}

} // namespace

QString WriteFileBytes(const QString &path, const QByteArray &bytes, FileAccess access)
{
    RemoveStaleTemporaryFiles(QFileInfo(path).absolutePath());
    if (const QString why = writeWhole(path, bytes, access); !why.isEmpty())
        return QStringLiteral("The file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), why);
    return {};
}

QString WriteFileKeepingBackup(const QString &path, const QByteArray &bytes)
{
    // The file as it stands becomes the backup first, itself written whole
    // under a temporary name, so the former backup goes only once the new one
    // is there: at every moment there is a backup.
    const QString shown = QDir::toNativeSeparators(path);
    const QString bak = path + QStringLiteral(".bak");
    // Once for both writes: the backup lies in the file's folder.
    RemoveStaleTemporaryFiles(QFileInfo(path).absolutePath());
    if (QFile::exists(path)) {
        QByteArray previous;
        QString why = ReadFileBytes(path, &previous);
        if (why.isEmpty())
            why = writeWhole(bak, previous);
        if (!why.isEmpty())
            return QStringLiteral("The previous file could not be kept as %1 (%2); %3 was not changed.")
                .arg(QDir::toNativeSeparators(bak), why, shown);
    }
    if (const QString why = writeWhole(path, bytes); !why.isEmpty())
        return QStringLiteral("The file %1 could not be written (%2); it was not changed.").arg(shown, why);
    return {};
}

QString ReadFileBytes(const QString &path, QByteArray *bytes)
{
    QFile file;
    if (const QString why = openRegularFile(path, file); !why.isEmpty())
        return QStringLiteral("The file %1 could not be read: %2").arg(QDir::toNativeSeparators(path), why);
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("The file %1 could not be read: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
}

QString SaveListToFile(const QString &path, const QStringList &items)
{
    return WriteFileBytes(path, toWin1252(joinLinesCrLf(items)));
}

QStringList splitDelimitedFields(const QString &text)
{
    QStringList fields;
    for (const QString &line : splitLines(text)) {
        qsizetype i = 0;
        const qsizetype n = line.size();
        do {
            while (i < n && line[i] == u' ')
                ++i;
            QString field;
            if (i < n && line[i] == u'"') {
                const qsizetype close = line.indexOf(u'"', i + 1);
                const qsizetype end = close < 0 ? n : close;
                field = line.mid(i + 1, end - i - 1);
                i = close < 0 ? n : close + 1;
                // Whatever follows the closing quote up to the comma is dropped.
                const qsizetype comma = line.indexOf(u',', i);
                i = comma < 0 ? n + 1 : comma + 1;
            } else {
                const qsizetype comma = line.indexOf(u',', i);
                const qsizetype end = comma < 0 ? n : comma;
                field = line.mid(i, end - i).trimmed();
                i = comma < 0 ? n + 1 : comma + 1;
            }
            fields << field;
        } while (i <= n);
    }
    return fields;
}

QString LoadListFromFile(const QString &path, QStringList *items)
{
    QByteArray bytes;
    if (QString error = ReadFileBytes(path, &bytes); !error.isEmpty())
        return error;
    *items << splitDelimitedFields(fromWin1252(bytes));
    return {};
}

QString SaveTextToFile(const QString &path, const QString &text)
{
    return WriteFileBytes(path, toWin1252(text + QStringLiteral("\r\n")));
}

QString LoadTextFromFile(const QString &path, QString *text)
{
    QByteArray bytes;
    if (QString error = ReadFileBytes(path, &bytes); !error.isEmpty())
        return error;
    *text = eachLineCrLf(fromWin1252(bytes));
    return {};
}

bool FileExists(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty())
        return false;
    auto normal = [](const QFileInfo &fi) { return fi.isFile() && !fi.isHidden(); };
    if (!name.contains(u'*') && !name.contains(u'?'))
        return normal(info);
    const QDir dir = info.absoluteDir();
    const QFileInfoList found = dir.entryInfoList({name}, QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &fi : found)
        if (normal(fi))
            return true;
    return false;
}

} // namespace nm
