/*
 * Checks a request for a new lottery database, names its file from region and name, creates that
 * file empty in the program's database folder, and stores its seven column captions, date order
 * and name as the current database. create() stops at the first error from check(). The file is
 * made only when nothing by that name exists, and the settings are written only after it was
 * created.
 */
#include "drawdb/NewDatabase.h"

#include "shell/ProgramFolder.h"
#include "shell/RegularFile.h"
#include "shell/Settings.h"

#include <QFile>

namespace nm::NewDatabase {
namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiLetterOrDigit(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

template <class Pred> bool all(const QString &text, Pred pred)
{
    for (const QChar c : text)
        if (!pred(c))
            return false;
    return true;
}

} // namespace

QString check(const Request &request)
{
    // Lengths are checked before characters, so a one-character name is reported as too short
    // whatever it holds.
    if (request.name.size() < 2)
        return QStringLiteral("The lottery name field is not long enough!");
    if (request.region.size() < 2)
        return QStringLiteral("The regions field is not long enough!");
    if (!all(request.name, isAsciiLetterOrDigit))
        return QStringLiteral("The lottery name may hold only the letters A to Z and the digits 0 to 9.");
    // Only exactly two ASCII letters pass; "uk" passes and fileName() upper-cases it.
    if (request.region.size() != 2 || !all(request.region, isAsciiLetter))
        return QStringLiteral("The region must be two letters, for example UK, US or AU.");
    if (request.captions.size() != 7)
        return QStringLiteral("The database needs seven column captions.");
    return {};
}

QString fileName(const Request &request)
{
    // Region "uk" and name "Lotto" give "UK-Lotto.dat"; the name keeps its case.
    return request.region.toUpper() + u'-' + request.name + QStringLiteral(".dat");
}

Result create(const Request &request, const Settings &settings)
{
    Result result;
    result.error = check(request);
    if (!result.error.isEmpty())
        return result;
    result.fileName = fileName(request);
    const QString path = ProgramFolder::databasePath(result.fileName);
    // A link to nothing would be "there" and could not be made: named as such.
    if (const QString link = danglingLink(path); !link.isEmpty()) {
        result.error = QStringLiteral("The database %1 could not be created: %2. Nothing was created; choose another "
                                      "name.")
                           .arg(result.fileName, link);
        return result;
    }
    QFile f(path);
    if (f.exists()) {
        result.error = QStringLiteral("The database %1 already exists. Nothing was created; choose another name.")
                           .arg(result.fileName);
        return result;
    }
    // NewOnly fails when the file appeared after the exists() check, so such a file is not
    // truncated.
    if (!f.open(QIODevice::NewOnly | QIODevice::WriteOnly)) {
        result.error = QStringLiteral("The database %1 could not be created: %2").arg(result.fileName, f.errorString());
        return result;
    }
    f.close();
    bool stored = true;
    // Every setting is tried even after one fails. The empty file stays in place and the error
    // says the settings were not stored.
    for (int i = 1; i <= 7; ++i)
        stored &= settings.write(keys::columnCaption(result.fileName, i), request.captions.at(i - 1));
    stored &= settings.writeBool(keys::databaseUsOrUKdate(result.fileName), request.usDates);
    stored &= settings.write(keys::DataBaseName, result.fileName);
    if (!stored)
        result.error = QStringLiteral("The database %1 was created, but its settings could not be stored.")
                           .arg(result.fileName);
    return result;
}

} // namespace nm::NewDatabase
