/*
 * take() records a file's presence, modification time and bytes. matches() later checks the file
 * against that record, cheapest checks first: presence, then size and time, then a full reread.
 */
#include "shell/FileNote.h"

#include "shell/TextFiles.h"

#include <QDateTime>
#include <QFileInfo>

namespace nm {
namespace {

qint64 modifiedMs(const QFileInfo &info)
{
    // A missing file gives -1.
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
}

} // namespace

FileNote FileNote::take(const QString &path)
{
    FileNote note;
    const QFileInfo info(path); // a fresh look, not a cached one
    note.m_exists = info.exists();
    if (!note.m_exists)
        return note;
    note.m_modifiedMs = modifiedMs(info);
    note.m_error = ReadFileBytes(path, &note.m_contents);
    return note;
}

bool FileNote::matches(const QString &path) const
{
    // A note whose read failed never matches.
    if (!m_error.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.exists() != m_exists)
        return false;
    if (!m_exists)
        return true;
    if (info.size() != m_contents.size() || modifiedMs(info) != m_modifiedMs)
        return false;
    QByteArray now;
    // A reread that fails also counts as changed.
    return ReadFileBytes(path, &now).isEmpty() && now == m_contents;
}

} // namespace nm
