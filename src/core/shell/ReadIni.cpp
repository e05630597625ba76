/*
 * Reads INI text. walkIni splits the bytes into lines and hands each header and each key=value
 * pair to a callback. IniDocument keeps the first value of each key of the first section of each
 * name in a two-level hash. ReadIniBytes builds a whole IniDocument for one lookup, so a reader of
 * many keys keeps one IniDocument instead.
 */
#include "shell/ReadIni.h"

#include "shell/RegularFile.h"
#include "shell/Win1252.h"

#include <QFile>
#include <QStringList>

namespace nm {

void walkIni(const QByteArray &bytes, const std::function<void(const QString &section)> &onSection,
             const std::function<void(const QString &key, const QString &value)> &onValue)
{
    // Line by line (CR LF, a lone CR or LF ends one), each decoded alone: the
    // file is never held twice over as text.
    const char *data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && data[end] != '\r' && data[end] != '\n')
            ++end;
        const QString line = fromWin1252(QByteArray::fromRawData(data + start, end - start)).trimmed();
        // A CR LF pair counts as one break: in "a\r\nb" the step goes from the CR past both bytes
        // to "b".
        start = end + (end + 1 < n && data[end] == '\r' && data[end + 1] == '\n' ? 2 : 1);
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // Without "]", the rest of the line is the name; "[Data" and "[ Data ] x" both give
            // "data".
            onSection(line.mid(1, close < 0 ? -1 : close - 1).trimmed().toCaseFolded());
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        QString value = line.mid(eq + 1).trimmed();
        // Only a matching pair of quotes is removed: 'x' gives x, but "x' stays as it is. The cut
        // to kIniValueLimit comes after this.
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        onValue(line.left(eq).trimmed().toCaseFolded(), value.left(kIniValueLimit));
    }
}

IniDocument::IniDocument(const QByteArray &bytes)
{
    // Only the first section of a name counts; a later one of the same name is skipped whole.
    QHash<QString, QString> *current = nullptr;
    walkIni(
        bytes,
        [&](const QString &name) { current = m_sections.contains(name) ? nullptr : &m_sections[name]; },
        [&](const QString &key, const QString &value) {
            if (current && !current->contains(key))
                current->insert(key, value);
        });
}

bool IniDocument::hasSection(const QString &section) const
{
    return m_sections.contains(section.trimmed().toCaseFolded());
}

QString IniDocument::value(const QString &section, const QString &key) const
{
    const auto s = m_sections.constFind(section.trimmed().toCaseFolded());
    if (s == m_sections.cend())
        return {};
    return s->value(key.trimmed().toCaseFolded());
}

QString ReadIniBytes(const QString &section, const QString &key, const QByteArray &bytes)
{
    return IniDocument(bytes).value(section, key);
}

QString ReadIni(const QString &section, const QString &key, const QString &filePath)
{
    QFile file;
    // A file that cannot be opened reads like a missing key and gives the empty text.
    if (!openRegularFile(filePath, file).isEmpty())
        return {};
    return ReadIniBytes(section, key, file.readAll());
}

QString ReadIni(int section, const QString &key, const QString &filePath)
{
    return ReadIni(QString::number(section), key, filePath);
}

} // namespace nm
