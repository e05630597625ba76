#include "shell/PluginList.h"

#include "shell/ProgramFolder.h"
#include "shell/ReadIni.h"
#include "shell/SettingsKeys.h"
#include "shell/TextValue.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace nm {

QString pluginListPath()
{
    if (readSetting(keys::Version, {}).isEmpty())
        writeSetting(keys::Version, versionKey());
    if (readSetting(keys::PluginPath, {}).isEmpty())
        writeSetting(keys::PluginPath, ProgramFolder::root() + QStringLiteral("/Plugins/Plugins.txt"));
    return readSetting(keys::PluginPath, {});
}

QString expandAppPath(const QString &location, const QString &programFolder)
{
    static const QString token = QStringLiteral("$app.path$");
    QString out = location;
    qsizetype from = 0;
    for (int n = 0; n < 2; ++n) {
        const qsizetype at = out.indexOf(token, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        out.replace(at, token.size(), programFolder);
        from = at + programFolder.size();
    }
    return out;
}

QList<PluginEntry> readPluginList(const QString &listPath, const QString &programFolder)
{
    QList<PluginEntry> out;
    if (listPath.isEmpty())
        return out;
    QString path = listPath;
    if (!QFileInfo::exists(path)) {
        const QFileInfo fi(path);
        path = ProgramFolder::fileIn(fi.absolutePath(), fi.fileName());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    // Read and decoded once, however many entries it lists.
    const IniDocument ini(file.readAll());
    const double n = leadingNumber(ini.value(QStringLiteral("plugins"), QStringLiteral("count")));
    const int count = n >= 1 ? static_cast<int>(std::min(n, 32767.0)) : 0;
    // Only the entries the file holds: a count larger than the list adds no
    // empty items (a stray "count=99999" would build thousands of them).
    for (int i = 1; i <= count; ++i) {
        const QString section = QString::number(i);
        if (!ini.hasSection(section))
            continue;
        const QString location = ini.value(section, QStringLiteral("location"));
        const QString name = ini.value(section, QStringLiteral("Name"));
        out << PluginEntry{name, expandAppPath(location, programFolder)};
    }
    return out;
}

} // namespace nm
