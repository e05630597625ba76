/*
 * Reads and writes the web-site list as comma- or line-separated fields in Windows-1252, quoting
 * only the entries a bare field would alter. parse and serialize do the text work, and load reads
 * the file, treating a missing one as an empty list. save, add and remove each take the file's
 * WriteLock first; add and remove go through change, so the read, the edit and the write happen
 * under one lock. The remaining functions build an entry from a name and an address, take the
 * address back out, and keep only http or https addresses.
 */
#include "drawdb/WebLinks.h"

#include "shell/TextFiles.h"
#include "shell/Win1252.h"
#include "shell/WriteLock.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <functional>

namespace nm::WebLinks {
namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// True when a bare field would not read back as this text.
bool needsQuotes(const QString &entry)
{
    // An empty entry is written bare as an empty line, which parse reads back as one empty field.
    if (entry.isEmpty())
        return false;
    // parse trims blanks around a bare field, so an entry starting or ending with a blank must be
    // quoted to keep them.
    if (isBlank(entry.front()) || isBlank(entry.back()))
        return true;
    for (const QChar c : entry)
        if (c == u',' || c == u'"' || isLineEnd(c))
            return true;
    return false;
}

} // namespace

QStringList parse(const QByteArray &bytes)
{
    const QString s = fromWin1252(bytes);
    const qsizetype n = s.size();
    QStringList out;
    qsizetype i = 0;
    while (i < n) {
        // Blanks before a field are skipped, even before an opening quote.
        while (i < n && isBlank(s[i]))
            ++i;
        QString field;
        if (i < n && s[i] == u'"') {
            ++i;
            // A quote that is never closed takes the rest of the text, line ends included.
            while (i < n) {
                if (s[i] == u'"') {
                    // A doubled quote inside quotes is one quote: "a""b" reads as a"b.
                    if (i + 1 < n && s[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += s[i++];
            }
            // Anything between the closing quote and the delimiter is dropped.
            while (i < n && s[i] != u',' && !isLineEnd(s[i]))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && s[i] != u',' && !isLineEnd(s[i]))
                ++i;
            qsizetype end = i;
            while (end > start && isBlank(s[end - 1]))
                --end;
            field = s.mid(start, end - start);
        }
        out << field;
        if (i >= n)
            break;
        // A comma ends one field and starts the next, so a bare line x,y gives two entries; a
        // comma at the very end of the text still yields a last, empty field.
        if (s[i] == u',') {
            ++i;
            if (i >= n)
                out << QString();
            continue;
        }
        // CR LF counts as one line end, while a lone CR or LF ends a field on its own; a blank
        // line therefore becomes an empty entry.
        if (s[i] == u'\r' && i + 1 < n && s[i + 1] == u'\n')
            i += 2;
        else
            ++i;
    }
    return out;
}

QByteArray serialize(const QStringList &entries)
{
    QString text;
    for (const QString &e : entries) {
        if (needsQuotes(e)) {
            QString quoted = e;
            quoted.replace(u'"', QStringLiteral("\"\""));
            text += u'"' + quoted + u'"';
        } else {
            text += e;
        }
        // Every entry, the last one included, ends with CR LF.
        text += QStringLiteral("\r\n");
    }
    return toWin1252(text);
}

LoadResult load(const QString &path)
{
    LoadResult result;
    // A missing file gives an empty list and no error.
    if (!QFile::exists(path))
        return result;
    QByteArray bytes;
    result.error = ReadFileBytes(path, &bytes);
    if (result.error.isEmpty())
        result.entries = parse(bytes);
    return result;
}

namespace {

// Why the list may not be written now (another copy of the program holds the
// file's lock); empty when it may.
QString lockRefusal(const WriteLock &lock, const QString &path)
{
    return lock.refusal(QStringLiteral("the list of web sites %1").arg(QDir::toNativeSeparators(path)));
}

// Reads the list as the file holds it now, lets `edit` change it, and writes
// it back when `edit` says it changed, holding the file's lock throughout so
// that another copy of the program cannot write between the read and the write.
LoadResult change(const QString &path, const std::function<bool(QStringList &)> &edit)
{
    const WriteLock lock(path);
    if (QString why = lockRefusal(lock, path); !why.isEmpty())
        return LoadResult{{}, std::move(why)};
    LoadResult result = load(path);
    // When edit reports no change, nothing is written and the result holds the list as it was
    // read.
    if (!result.error.isEmpty() || !edit(result.entries))
        return result;
    result.error = WriteFileBytes(path, serialize(result.entries), FileAccess::Shared, &lock);
    return result;
}

} // namespace

QString save(const QString &path, const QStringList &entries)
{
    const WriteLock lock(path);
    if (QString why = lockRefusal(lock, path); !why.isEmpty())
        return why;
    return WriteFileBytes(path, serialize(entries), FileAccess::Shared, &lock);
}

LoadResult add(const QString &path, const QString &entry)
{
    return change(path, [&](QStringList &entries) {
        entries << entry;
        return true;
    });
}

LoadResult remove(const QString &path, const QString &entry)
{
    // removeOne drops only the first equal entry, and it returns false when none is found, so
    // nothing is written.
    return change(path, [&](QStringList &entries) { return entries.removeOne(entry); });
}

QString entryFor(const QString &name, const QString &address)
{
    return name + u'(' + address + u')';
}

QString addressOf(const QString &entry)
{
    const qsizetype open = entry.lastIndexOf(u'(');
    const QString tail = open < 0 ? entry : entry.mid(open + 1);
    return tail.left(tail.size() - 1);
}

QString openableWebAddress(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return {};
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return {};
    return url.toString(QUrl::FullyEncoded);
}

} // namespace nm::WebLinks
