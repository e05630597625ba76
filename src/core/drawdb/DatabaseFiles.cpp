/*
 * Lists, matches and deletes the database files of the program's databases folder, turning bare
 * file names into paths through ProgramFolder; list and remove accept only names that pass
 * isSafeDatabaseName.
 */
#include "drawdb/DatabaseFiles.h"

#include "drawdb/DrawModel.h"
#include "shell/ProgramFolder.h"
#include "shell/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nm::DatabaseFiles {
namespace {

QString comparablePath(const QString &path)
{
    const QFileInfo info(path);
    // canonicalFilePath is empty for a file that does not exist, so such a path falls back to its
    // absolute form and is still compared by spelling.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

QStringList list()
{
    const QDir dir(ProgramFolder::databasesDir());
    QStringList out;
    const QStringList names = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names)
        if (isSafeDatabaseName(name))
            out << name;
    return out;
}

bool isActive(const QString &fileName, const DrawModel &model, const Settings &settings)
{
    if (fileName.isEmpty())
        return false;
    if (model.isOpen())
        return comparablePath(model.path()) == comparablePath(ProgramFolder::databasePath(fileName));
    // With no database open, the name in the settings decides, compared without regard to case.
    return fileName.compare(settings.read(keys::DataBaseName), Qt::CaseInsensitive) == 0;
}

QString remove(const QString &fileName)
{
    if (!isSafeDatabaseName(fileName))
        return QStringLiteral("\"%1\" is not the name of a database file.").arg(fileName);
    QFile f(ProgramFolder::databasePath(fileName));
    if (!f.exists())
        return QStringLiteral("The database file %1 no longer exists.").arg(fileName);
    // The message carries the reason the delete failed, as errorString gives it.
    if (!f.remove())
        return QStringLiteral("The database file %1 could not be deleted: %2").arg(fileName, f.errorString());
    return {};
}

} // namespace nm::DatabaseFiles
