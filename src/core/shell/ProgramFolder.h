#pragma once

#include <QString>

namespace nm {

// The program folder holds DataBases, Reports, wheels, Plugins and
// WebSites.txt. It is the per-user data folder, or $NUMERAST_HOME when set;
// the settings file lives beside it in the same way.
namespace ProgramFolder {

QString root();
void setRoot(const QString &path);
// Where the settings store file lives for this user.
QString settingsFilePath();
// Picks the folders from NUMERAST_HOME or the user's standard folders.
void initFromEnvironment();

// A subfolder of the program folder found without regard to case; when none
// exists, the path with the given spelling.
QString subfolder(const QString &name);
QString databasesDir(); // "DataBases"
QString reportsDir();   // "Reports"
QString wheelsDir();    // "wheels"
QString pluginsDir();   // "Plugins"
QString webSitesFile(); // "WebSites.txt"

// True when folder is the program folder, one of its subfolders above or
// the settings file's folder: the folders that hold only the program's files.
bool isOwnFolder(const QString &folder);

// A file inside a folder, found without regard to case; the given spelling when absent.
QString fileIn(const QString &folder, const QString &name);
QString databasePath(const QString &fileName);

// Creates the folders that are missing and copies in the shipped files that
// are not there yet. Another copy of the program starting at the same moment
// may put a shipped file there first: that one is kept, and is no failure.
// Returns an error text, empty on success.
QString ensureLayout();

} // namespace ProgramFolder

// A database name that may be joined into a path: a bare file name ending
// ".dat", without "/", "\", ".." or control characters, with a visible
// character before ".dat".
bool isSafeDatabaseName(const QString &name);

} // namespace nm
