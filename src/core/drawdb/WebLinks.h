#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace nm {

// The list of lottery web sites kept in WebSites.txt: one entry "name(address)"
// per line, Windows-1252 with CR LF. Lines are read as comma-separated fields
// (a field in double quotes may hold commas, a doubled quote stands for one
// quote, blanks around a bare field are dropped), so the writer quotes every
// entry that would not come back as it was.
namespace WebLinks {

QStringList parse(const QByteArray &bytes);
QByteArray serialize(const QStringList &entries);

struct LoadResult {
    QStringList entries;
    QString error; // set when the file exists but cannot be read
};
// A missing file is an empty list.
LoadResult load(const QString &path);
// Replaces the file whole, holding the file's WriteLock for the write as
// every other writer of the list does. Returns an error text, empty on success.
QString save(const QString &path, const QStringList &entries);
// One change made to the list as the file holds it now (another copy of the
// program may have changed it since it was shown): the entry added at the
// end, or the first entry equal to it removed. The result holds the list as
// written; on failure (the error set) the file is as it was. Removing an
// entry the file no longer holds writes nothing and gives the list as it is.
// The file's WriteLock is held from the read to the write.
LoadResult add(const QString &path, const QString &entry);
LoadResult remove(const QString &path, const QString &entry);

// The entry for a site: name & "(" & address & ")".
QString entryFor(const QString &name, const QString &address);
// The address of an entry: the text after its last "(" without the entry's
// final character (the whole text without its final character when it holds no "(").
QString addressOf(const QString &entry);

// The address in the form handed to the desktop when it is an http or https
// address with a host; empty for anything else (local files, programs, other schemes).
QString openableWebAddress(const QString &address);

} // namespace WebLinks
} // namespace nm
