#include "shell/TextFiles.h"

#include "shell/LineBreaks.h"
#include "shell/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace nm {

namespace {

// Writes the file whole through a temporary file renamed over it; the reason
// when it could not, empty on success.
QString writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A short write (a full disk, a file-size limit) is a failure like any
    // other: the temporary file is dropped and the file stays as it was. The
    // buffer is flushed and the size checked here, because commit() does not
    // report a write that fails while it flushes.
    const qint64 written = file.write(bytes);
    QString why;
    if (written < 0 || !file.flush())
        why = file.errorString();
    else if (written != bytes.size() || file.size() != bytes.size())
        why = QStringLiteral("only %1 of %2 bytes could be written").arg(std::min(written, file.size())).arg(bytes.size());
    if (!why.isEmpty()) {
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

QString WriteFileBytes(const QString &path, const QByteArray &bytes)
{
    if (const QString why = writeWhole(path, bytes); !why.isEmpty())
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("The file %1 could not be read: %2").arg(QDir::toNativeSeparators(path), file.errorString());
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
