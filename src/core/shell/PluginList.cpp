#include "shell/PluginList.h"

#include "shell/ProgramFolder.h"
#include "shell/ReadIni.h"
#include "shell/RegularFile.h"
#include "shell/Settings.h"
#include "shell/TextValue.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace nm {

QString pluginListPath(const Settings &settings)
{
    if (settings.read(keys::Version, {}).isEmpty())
        settings.write(keys::Version, versionKey());
    if (settings.read(keys::PluginPath, {}).isEmpty())
        settings.write(keys::PluginPath, ProgramFolder::root() + QStringLiteral("/Plugins/Plugins.txt"));
    return settings.read(keys::PluginPath, {});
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

bool isWebAddress(const QString &location)
{
    const QUrl url(location.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp"))
           && !url.host().isEmpty();
}

QString resolvePluginLocation(const QString &location, const QString &programFolder)
{
    const QString expanded = expandAppPath(location, programFolder);
    QString path = expanded.trimmed();
    if (path.isEmpty())
        return expanded;
    // A web address (or a mail link) is opened as it stands; any other
    // "scheme:" is part of a file name.
    if (isWebAddress(path))
        return expanded;
    // Lists written on Windows separate folders with "\".
    path.replace(u'\\', u'/');
    if (QDir::isAbsolutePath(path))
        return expanded;
    // Taken as it stood, it would name a file in whatever folder the program
    // was started from.
    return QDir(programFolder).filePath(path);
}

namespace {

// What the list's bytes give: "[plugins] count" first, then an entry for
// each number 1 to count (at most kMaxPluginItems), from the first section of
// that number, with its first "Name" and "location"; a number without a
// section gives an empty entry. Nothing else of the file is kept.
struct ParsedList {
    QList<PluginEntry> entries;
    bool countCut = false; // the count was above kMaxPluginItems
};

ParsedList parsePluginList(const QByteArray &bytes, const QString &programFolder)
{
    const QString plugins = QStringLiteral("plugins");
    const QString countKey = QStringLiteral("count");
    QString countText;
    bool inPlugins = false, pluginsSeen = false, countSeen = false;
    walkIni(
        bytes,
        [&](const QString &name) {
            inPlugins = name == plugins && !pluginsSeen;
            pluginsSeen = pluginsSeen || name == plugins;
        },
        [&](const QString &key, const QString &value) {
            if (inPlugins && !countSeen && key == countKey) {
                countText = value;
                countSeen = true;
            }
        });
    const double n = leadingNumber(countText);
    ParsedList out;
    out.countCut = n >= kMaxPluginItems + 1;
    const int count = n >= 1 ? static_cast<int>(std::min(n, double(kMaxPluginItems))) : 0;
    if (count == 0)
        return out;

    struct Found {
        bool section = false, name = false, location = false;
        PluginEntry entry;
    };
    QList<Found> found(count);
    const QString nameKey = QStringLiteral("name"), locationKey = QStringLiteral("location");
    Found *current = nullptr;
    walkIni(
        bytes,
        [&](const QString &section) {
            current = nullptr;
            bool isNumber = false;
            const int i = section.toInt(&isNumber);
            // Only the decimal names "1", "2", ... (not "01" or "+1") name an entry.
            if (isNumber && i >= 1 && i <= count && section == QString::number(i) && !found[i - 1].section) {
                current = &found[i - 1];
                current->section = true;
            }
        },
        [&](const QString &key, const QString &value) {
            if (!current)
                return;
            if (key == nameKey && !current->name) {
                current->entry.name = value;
                current->name = true;
            } else if (key == locationKey && !current->location) {
                current->entry.location = value;
                current->location = true;
            }
        });
    // Every number counted has its item, the missing sections' ones empty.
    out.entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Found &f = found.at(i);
        out.entries << PluginEntry{f.entry.name, resolvePluginLocation(f.entry.location, programFolder), i + 1};
    }
    return out;
}

struct ReadList {
    QString path, programFolder;
    QByteArray digest;
    ParsedList list;
};

} // namespace

QList<PluginEntry> readPluginList(const QString &listPath, const QString &programFolder, QString *error)
{
    if (listPath.isEmpty())
        return {};
    QString path = listPath;
    if (!QFileInfo::exists(path)) {
        const QFileInfo fi(path);
        path = ProgramFolder::fileIn(fi.absolutePath(), fi.fileName());
    }
    if (const QString why = notRegularFile(path); !why.isEmpty()) {
        if (error)
            *error = QStringLiteral("The plug-in list %1 could not be read: %2. The Plugins menu lists no programs.")
                         .arg(QDir::toNativeSeparators(path), why);
        return {};
    }
    QFile file;
    if (!openRegularFile(path, file).isEmpty())
        return {};
    if (file.size() > kMaxPluginListBytes) {
        if (error)
            *error = QStringLiteral("The plug-in list %1 is %2 bytes long; a plug-in list may be at most %3 bytes, so "
                                    "it was not read and the Plugins menu lists no programs.")
                         .arg(QDir::toNativeSeparators(path))
                         .arg(file.size())
                         .arg(kMaxPluginListBytes);
        return {};
    }
    const QByteArray bytes = file.read(kMaxPluginListBytes);
    // Parsed again only when the file changed since the last read.
    static ReadList last;
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    if (last.path != path || last.programFolder != programFolder || last.digest != digest)
        last = ReadList{path, programFolder, digest, parsePluginList(bytes, programFolder)};
    if (last.list.countCut && error)
        *error = QStringLiteral("The plug-in list %1 counts more than %2 programs; the Plugins menu lists the "
                                "first %2.")
                     .arg(QDir::toNativeSeparators(path))
                     .arg(kMaxPluginItems);
    return last.list.entries;
}

} // namespace nm
