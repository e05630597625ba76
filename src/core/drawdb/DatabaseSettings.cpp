/*
 * Keeps the per-database settings: which file is current and the seven column captions of each
 * database, where an empty first caption means the database has no captions of its own yet.
 */
#include "drawdb/DatabaseSettings.h"

#include "shell/ProgramFolder.h"
#include "shell/Settings.h"

namespace nm {

DatabaseNameResult LoadDatabaseSettings(const Settings &settings)
{
    DatabaseNameResult result;
    const QString stored = settings.read(keys::DataBaseName);
    if (!stored.isEmpty() && isSafeDatabaseName(stored)) {
        result.name = stored;
        return result;
    }
    if (!stored.isEmpty())
        result.warning = QStringLiteral("The stored database name \"%1\" is not a plain database file name and was ignored; "
                                        "%2 is used instead.").arg(stored, kDefaultDatabaseName);
    // The default is written back even when the setting was only empty, so later reads find a
    // name.
    settings.write(keys::DataBaseName, kDefaultDatabaseName);
    result.name = kDefaultDatabaseName;
    return result;
}

void SelectDatabase(const QString &name, const Settings &settings)
{
    settings.write(keys::DataBaseName, name);
    // Only Hd1 is tested: a database whose first caption is set keeps all seven captions as they
    // are.
    if (settings.read(keys::columnCaption(name, 1), QString()).isEmpty()) {
        for (int i = 1; i <= 7; ++i) {
            const SettingKey k = keys::columnCaption(name, i);
            settings.write(k, k.defaultValue);
        }
    }
}

QStringList LoadColumnHeaders(const QString &name, const Settings &settings)
{
    QStringList captions;
    const bool haveCaptions = !settings.read(keys::columnCaption(name, 1), QString()).isEmpty();
    for (int i = 1; i <= 7; ++i) {
        const SettingKey k = keys::columnCaption(name, i);
        // The defaults are returned here but not written.
        captions << (haveCaptions ? settings.read(k, QString()) : k.defaultValue);
    }
    return captions;
}

} // namespace nm
