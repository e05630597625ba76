#include "shell/ReadIni.h"

#include "shell/Win1252.h"

#include <QFile>
#include <QStringList>

namespace nm {

IniDocument::IniDocument(const QByteArray &bytes)
{
    // Only the first section of a name counts; a later one of the same name is skipped whole.
    QHash<QString, QString> *current = nullptr;
    for (const QString &raw : splitLines(fromWin1252(bytes))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed().toCaseFolded();
            current = m_sections.contains(name) ? nullptr : &m_sections[name];
            continue;
        }
        if (!current)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed().toCaseFolded();
        if (current->contains(key))
            continue;
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        current->insert(key, value.left(kIniValueLimit));
    }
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
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadIniBytes(section, key, file.readAll());
}

QString ReadIni(int section, const QString &key, const QString &filePath)
{
    return ReadIni(QString::number(section), key, filePath);
}

} // namespace nm
