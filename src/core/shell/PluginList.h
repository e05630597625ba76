#pragma once

#include <QList>
#include <QString>

namespace nm {

class Settings;

// One entry of the plug-in list: the caption of its menu item, the program
// or document it starts, as resolvePluginLocation gives it, and the number of
// its section ("1" to "[plugins] count"), which numbers its menu item.
struct PluginEntry {
    QString name;
    QString location;
    int section = 0;
};

// The path of the plug-in list from the settings: stores the version key in
// "version" and the default list path (program folder + "/Plugins/Plugins.txt")
// in "plugin_path" when they are empty, then returns "plugin_path".
QString pluginListPath(const Settings &settings);

// The entries of the list: one for each number 1 to "[plugins] count", in
// that order, from the section of that number (a count that is not a number
// reads as 0; a number without a section gives an entry with empty name and
// location). Only the entries counted are kept, whatever else the file
// holds. A count above kMaxPluginItems gives the first kMaxPluginItems
// entries, and error (when given) says so; a file longer than
// kMaxPluginListBytes is not read (error then says why). The list is read
// and parsed again only when the file changed.
QList<PluginEntry> readPluginList(const QString &listPath, const QString &programFolder, QString *error = nullptr);
inline constexpr qint64 kMaxPluginListBytes = 1024 * 1024;
// The most entries the list gives: a menu of them still fits on a screen,
// and a stray "count=99999" builds no menu nobody could use.
inline constexpr int kMaxPluginItems = 100;

// Replaces the first two "$app.path$" (any case) by the program folder.
QString expandAppPath(const QString &location, const QString &programFolder);

// True for a web address or mail link the desktop may be handed: an http,
// https or ftp address with a host, or a mailto link with an address.
bool isWebAddress(const QString &location);

// Where an entry's location points: "$app.path$" replaced (expandAppPath),
// and a path that is not absolute ("tool.sh", "bin\tool.sh") taken in the
// program folder, never in the folder the program was started from. A web
// address (isWebAddress) stays as it is; anything else is a path, so that a
// name with a colon ("ab:tool.sh") is the program folder's file too.
QString resolvePluginLocation(const QString &location, const QString &programFolder);

} // namespace nm
