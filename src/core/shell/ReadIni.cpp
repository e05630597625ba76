#include "shell/ReadIni.h"

#include "shell/Win1252.h"

#include <QFile>
#include <QStringList>

namespace nm {

IniFile::IniFile(const QByteArray &bytes)
{
    QHash<QString, QString> *current = nullptr;
    for (const QString &raw : splitLines(fromWin1252(bytes))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed().toLower();
            // A later section of the same name is never read.
            current = m_sections.contains(name) ? nullptr : &m_sections[name];
            continue;
        }
        if (!current)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        if (current->contains(key))
            continue;
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        current->insert(key, value.left(kIniValueLimit));
    }
}

bool IniFile::hasSection(const QString &section) const
{
    return m_sections.contains(section.trimmed().toLower());
}

QString IniFile::value(const QString &section, const QString &key) const
{
    const auto s = m_sections.constFind(section.trimmed().toLower());
    if (s == m_sections.constEnd())
        return {};
    return s->value(key.trimmed().toLower());
}

QString ReadIniBytes(const QString &section, const QString &key, const QByteArray &bytes)
{
    return IniFile(bytes).value(section, key);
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
