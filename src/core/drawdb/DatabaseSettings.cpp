#include "drawdb/DatabaseSettings.h"

#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"

namespace nm {

DatabaseNameResult LoadDatabaseSettings()
{
    DatabaseNameResult result;
    const QString stored = readSetting(keys::DataBaseName);
    if (!stored.isEmpty() && isSafeDatabaseName(stored)) {
        result.name = stored;
        return result;
    }
    if (!stored.isEmpty())
        result.warning = QStringLiteral("The stored database name \"%1\" is not a plain database file name and was ignored; "
                                        "%2 is used instead.").arg(stored, kDefaultDatabaseName);
    writeSetting(keys::DataBaseName, kDefaultDatabaseName);
    result.name = kDefaultDatabaseName;
    return result;
}

void SelectDatabase(const QString &name)
{
    writeSetting(keys::DataBaseName, name);
    if (readSetting(keys::columnCaption(name, 1), QString()).isEmpty()) {
        for (int i = 1; i <= 7; ++i) {
            const SettingKey k = keys::columnCaption(name, i);
            writeSetting(k, k.defaultValue);
        }
    }
}

QStringList LoadColumnHeaders(const QString &name)
{
    QStringList captions;
    const bool haveCaptions = !readSetting(keys::columnCaption(name, 1), QString()).isEmpty();
    for (int i = 1; i <= 7; ++i) {
        const SettingKey k = keys::columnCaption(name, i);
        captions << (haveCaptions ? readSetting(k, QString()) : k.defaultValue);
    }
    return captions;
}

} // namespace nm
