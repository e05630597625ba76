#include "shell/ReadIni.h"

#include "shell/Win1252.h"

#include <QFile>
#include <QStringList>

namespace nm {

QString ReadIniBytes(const QString &section, const QString &key, const QByteArray &bytes)
{
    const QString wantedSection = section.trimmed();
    const QString wantedKey = key.trimmed();
    bool inSection = false;
    for (const QString &raw : splitLines(fromWin1252(bytes))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            if (inSection)
                return {}; // the first matching section ended without the key
            const qsizetype close = line.indexOf(u']');
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            inSection = name.compare(wantedSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        if (line.left(eq).trimmed().compare(wantedKey, Qt::CaseInsensitive) != 0)
            continue;
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        return value.left(kIniValueLimit);
    }
    return {};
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
