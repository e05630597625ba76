/*
 * Works out where the program folder and the settings file are, finds names in that folder without
 * regard to case, and creates its layout. The two paths live in file-wide state. setRoot or
 * initFromEnvironment fills them, and root and settingsFilePath call initFromEnvironment while the
 * root is still empty, so a setRoot made before first use wins. ensureLayout creates folders
 * through subfolder, so a folder already there in another case is reused, then copies in each
 * missing shipped file.
 */
#include "shell/ProgramFolder.h"

#include "shell/TextFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace nm::ProgramFolder {
namespace {

// The root stays empty until it is set; an empty root is what makes root() and settingsFilePath()
// read the environment.
QString g_root;
QString g_settingsFile;

// Files the program ships; each is copied into the program folder once.
struct Shipped {
    // A Qt resource path; ensureLayout skips an entry whose resource is not built in.
    const char *resource;
    const char *folder; // "" for the program folder itself
    const char *name;
};
constexpr Shipped kShipped[] = {
    {":/shipped/Plugins.txt", "Plugins", "Plugins.txt"},
    {":/shipped/wheels.ini", "wheels", "wheels.ini"},
    {":/shipped/Numerast.html", "", "Numerast.html"},
};

} // namespace

QString root()
{
    if (g_root.isEmpty())
        initFromEnvironment();
    return g_root;
}

void setRoot(const QString &path)
{
    // A root set this way always holds the settings file; the standard locations below may put
    // data and settings in different folders.
    g_root = QDir::cleanPath(path);
    g_settingsFile = g_root + QStringLiteral("/settings.ini");
}

QString settingsFilePath()
{
    if (g_root.isEmpty())
        initFromEnvironment();
    return g_settingsFile;
}

void initFromEnvironment()
{
    const QString home = qEnvironmentVariable("NUMERAST_HOME");
    if (!home.isEmpty()) {
        setRoot(home);
        return;
    }
    g_root = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    g_settingsFile = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                     + QStringLiteral("/settings.ini");
}

QString fileIn(const QString &folder, const QString &name)
{
    QDir dir(folder);
    // The exact name is tried first, then the first entry equal to it without regard to case,
    // hidden entries included. With "databases" on disk, fileIn(f, "DataBases") gives f/databases;
    // with no match, or no folder, the given spelling comes back, so a file made later gets that
    // name.
    if (dir.exists(name))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return dir.filePath(name);
}

QString subfolder(const QString &name)
{
    return fileIn(root(), name);
}

QString databasesDir() { return subfolder(QStringLiteral("DataBases")); }
QString reportsDir() { return subfolder(QStringLiteral("Reports")); }
QString wheelsDir() { return subfolder(QStringLiteral("wheels")); }
QString pluginsDir() { return subfolder(QStringLiteral("Plugins")); }
QString webSitesFile() { return subfolder(QStringLiteral("WebSites.txt")); }

bool isOwnFolder(const QString &folder)
{
    // Canonical paths let a link or a path with ".." still match. A folder that does not exist
    // gives the empty path here and is never own.
    const QString wanted = QFileInfo(folder).canonicalFilePath();
    if (wanted.isEmpty())
        return false;
    const QString own[] = {root(), databasesDir(), reportsDir(), wheelsDir(), pluginsDir(),
                           QFileInfo(settingsFilePath()).absolutePath()};
    for (const QString &path : own)
        if (QFileInfo(path).canonicalFilePath() == wanted)
            return true;
    return false;
}

QString databasePath(const QString &fileName)
{
    return fileIn(databasesDir(), fileName);
}

QString ensureLayout()
{
    const QString base = root();
    if (!QDir().mkpath(base))
        return QStringLiteral("The program folder %1 could not be created.").arg(base);
    for (const char *name : {"DataBases", "Reports", "wheels", "Plugins"}) {
        const QString path = subfolder(QString::fromLatin1(name));
        if (!QDir().mkpath(path))
            return QStringLiteral("The folder %1 could not be created.").arg(path);
    }
    const QString settingsDir = QFileInfo(settingsFilePath()).absolutePath();
    QDir().mkpath(settingsDir);
    // The first failure ends the copying; a file already there, from the user or another copy, is
    // kept as it is.
    for (const Shipped &s : kShipped) {
        if (!QFile::exists(QString::fromLatin1(s.resource)))
            continue;
        const QString folder = *s.folder ? subfolder(QString::fromLatin1(s.folder)) : base;
        const QString target = fileIn(folder, QString::fromLatin1(s.name));
        if (QFile::exists(target))
            continue;
        QFile shipped(QString::fromLatin1(s.resource));
        if (!shipped.open(QIODevice::ReadOnly))
            return QStringLiteral("The file %1 could not be created: %2").arg(target, shipped.errorString());
        if (const QString error = WriteNewFile(target, shipped.readAll()); !error.isEmpty())
            return error;
    }
    return {};
}

} // namespace nm::ProgramFolder

namespace nm {

bool isSafeDatabaseName(const QString &name)
{
    // "a.dat" is the shortest name that passes this test.
    if (name.size() <= 4 || !name.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive))
        return false;
    // Any "..", even inside "a..b.dat", refuses the name.
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    // " .dat" would make a file whose name looks empty.
    for (const QChar c : QStringView(name).chopped(4))
        if (!c.isSpace() && c.isPrint())
            return true;
    // This is reached when each character before ".dat" is blank or unprintable, as in " .dat".
    return false;
}

} // namespace nm
