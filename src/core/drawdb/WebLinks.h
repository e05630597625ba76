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
// Replaces the file whole. Returns an error text, empty on success.
QString save(const QString &path, const QStringList &entries);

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
