/*
 * Defines the settings keys as constants of application, section, key and default, builds the
 * per-database keys, and implements Settings, which turns a key into a lookup in a SettingsStore.
 * sectionOf replaces the kVersionSection placeholder with the current version's section at each
 * read and write. The free functions each make a default Settings, so they reach whatever store is
 * installed when they are called. Readers of bools and numbers convert the stored text and fall
 * back on the key's default.
 */
#include "shell/SettingsKeys.h"

#include "shell/Settings.h"
#include "shell/SettingsStore.h"
#include "shell/TextValue.h"

#include <QDir>

#include <algorithm>

namespace nm {

#define NM_Q(s) QStringLiteral(s)

namespace keys {
const SettingKey DataBaseName{kAppQuorvale, NM_Q("Data"), NM_Q("DataBaseName"), {}};
const SettingKey UsOrUKdateChec{kAppQuorvale, NM_Q("ChecDataBase"), NM_Q("UsOrUKdate"), {}};
// The version section is worked out at each use. With version 3.9.0 these keys live in section
// "390", and another version reads its own section, starting from these defaults.
const SettingKey Region{kAppQuorvale, kVersionSection, NM_Q("Region"), NM_Q("MM/DD/YY")};
const SettingKey Tips{kAppQuorvale, kVersionSection, NM_Q("Tips"), NM_Q("True")};
const SettingKey PromptOnRangeChange{kAppQuorvale, kVersionSection, NM_Q("Numerast.PromptOnRangeChange"), NM_Q("True")};
const SettingKey SplashScreen{kAppQuorvale, kVersionSection, NM_Q("SplashScreen"), NM_Q("0")};
const SettingKey MnuHgight{kAppQuorvale, kVersionSection, NM_Q("MnuHgight"), NM_Q("False")};
const SettingKey MnuBlue{kAppQuorvale, kVersionSection, NM_Q("MnuBlue"), NM_Q("True")};
const SettingKey MnuRWC{kAppQuorvale, kVersionSection, NM_Q("MnuRWC"), NM_Q("False")};
const SettingKey MnuHC{kAppQuorvale, kVersionSection, NM_Q("MnuHC"), NM_Q("False")};
const SettingKey AppPath{kAppQuorvale, NM_Q("Setting"), NM_Q("AppPath"), {}};
const SettingKey Version{kAppQuorvale, NM_Q("Numerast"), NM_Q("version"), {}};
const SettingKey PluginPath{kAppQuorvale, NM_Q("Numerast"), NM_Q("plugin_path"), {}};
const SettingKey WheelPath{kAppQuorvale, NM_Q("Numerast"), NM_Q("wheel_path"), {}};
const SettingKey LastWinCheck{kAppQuorvale, NM_Q("searchs"), NM_Q("lastwincheck"), {}};
const SettingKey MainLeft{kAppTitle, NM_Q("Settings"), NM_Q("MainLeft"), NM_Q("1000")};
const SettingKey MainTop{kAppTitle, NM_Q("Settings"), NM_Q("MainTop"), NM_Q("1000")};
const SettingKey MainWidth{kAppTitle, NM_Q("Settings"), NM_Q("MainWidth"), NM_Q("12000")};
const SettingKey MainHeight{kAppTitle, NM_Q("Settings"), NM_Q("MainHeight"), NM_Q("8200")};
const SettingKey LotteryInternetLink{kAppTitle, NM_Q("Settings"), NM_Q("LotteryInternetLink"), {}};
const SettingKey Dri{kAppTitle, NM_Q("Settings"), NM_Q("Dri"), NM_Q("c:\\")};
const SettingKey Dir{kAppTitle, NM_Q("Settings"), NM_Q("Dir"), {}};
const SettingKey File{kAppTitle, NM_Q("Settings"), NM_Q("File"), {}};
const SettingKey DateFormatChec{kAppTitle, NM_Q("ChecDataBase"), NM_Q("DateFormat"), {}};
const SettingKey SupportAddress{kAppQuorvale, NM_Q("Setting"), NM_Q("SupportAddress"), {}};
const SettingKey MakerWebPage{kAppQuorvale, NM_Q("Setting"), NM_Q("MakerWebPage"), {}};
const SettingKey ForumAddress{kAppQuorvale, NM_Q("Setting"), NM_Q("ForumAddress"), {}};
const SettingKey HomePageAddress{kAppQuorvale, NM_Q("Setting"), NM_Q("HomePageAddress"), {}};
const SettingKey LiveUpdateServerHost{kAppQuorvale, NM_Q("Setting"), NM_Q("LiveUpdateServerHost"), {}};
const SettingKey LiveUpdateServerPort{kAppQuorvale, NM_Q("Setting"), NM_Q("LiveUpdateServerPort"), NM_Q("21")};
const SettingKey LiveUpdateServerAccount{kAppQuorvale, NM_Q("Setting"), NM_Q("LiveUpdateServerAccount"), {}};
const SettingKey LiveUpdateServerPassword{kAppQuorvale, NM_Q("Setting"), NM_Q("LiveUpdateServerPassword"), {}};
const SettingKey DatabaseListServerHost{kAppQuorvale, NM_Q("Setting"), NM_Q("DatabaseListServerHost"), {}};
const SettingKey DatabaseListServerPort{kAppQuorvale, NM_Q("Setting"), NM_Q("DatabaseListServerPort"), NM_Q("21")};
const SettingKey DatabaseListServerAccount{kAppQuorvale, NM_Q("Setting"), NM_Q("DatabaseListServerAccount"), {}};
const SettingKey DatabaseListServerPassword{kAppQuorvale, NM_Q("Setting"), NM_Q("DatabaseListServerPassword"), {}};
const SettingKey DatabaseRequestAddress{kAppQuorvale, NM_Q("Setting"), NM_Q("DatabaseRequestAddress"), {}};

SettingKey columnCaption(const QString &databaseName, int column)
{
    // The defaults of Hd1 to Hd7, in order.
    static const QString defaults[] = {NM_Q("B1"), NM_Q("B2"), NM_Q("B3"), NM_Q("B4"),
                                       NM_Q("B5"), NM_Q("B6"), NM_Q("BB")};
    // A column out of range is pulled in, not refused: column 0 gives Hd1 with default "B1", and
    // column 9 gives Hd7 with "BB".
    const int i = std::clamp(column, 1, 7);
    return SettingKey{kAppQuorvale, databaseName, NM_Q("Hd") + QString::number(i), defaults[i - 1]};
}

SettingKey databaseUsOrUKdate(const QString &databaseName)
{
    return SettingKey{kAppQuorvale, databaseName, NM_Q("UsOrUKdate"), {}};
}
} // namespace keys

const std::vector<const SettingKey *> &allSettingKeys()
{
    using namespace keys;
    // The list is built once, at the first call; it points at the namespace-scope keys above,
    // which live as long as the program.
    static const std::vector<const SettingKey *> all = {
        &DataBaseName, &UsOrUKdateChec, &Region, &Tips, &PromptOnRangeChange, &SplashScreen,
        &MnuHgight, &MnuBlue, &MnuRWC, &MnuHC, &AppPath, &Version, &PluginPath, &WheelPath,
        &LastWinCheck, &MainLeft, &MainTop, &MainWidth, &MainHeight, &LotteryInternetLink,
        &Dri, &Dir, &File, &DateFormatChec, &SupportAddress, &MakerWebPage, &ForumAddress,
        &LiveUpdateServerHost, &LiveUpdateServerPort, &LiveUpdateServerAccount, &LiveUpdateServerPassword,
        &DatabaseListServerHost, &DatabaseListServerPort, &DatabaseListServerAccount, &DatabaseListServerPassword,
        &DatabaseRequestAddress,
        &HomePageAddress};
    return all;
}

QString versionKey()
{
    // The numbers are joined with no separator, so 3, 9 and 0 give "390"; versionText puts dots
    // between them.
    return QString::number(NUMERAST_VERSION_MAJOR) + QString::number(NUMERAST_VERSION_MINOR)
           + QString::number(NUMERAST_VERSION_PATCH);
}

QString versionText()
{
    return QString::number(NUMERAST_VERSION_MAJOR) + u'.' + QString::number(NUMERAST_VERSION_MINOR)
           + u'.' + QString::number(NUMERAST_VERSION_PATCH);
}

static QString sectionOf(const SettingKey &key)
{
    // Only the exact placeholder text is replaced; every other section name is used as given.
    return key.section == kVersionSection ? versionKey() : key.section;
}

QString readSetting(const SettingKey &key)
{
    // Each call makes a new default Settings, so the store is looked up again, and an installed
    // store takes effect at once.
    return Settings().read(key);
}

QString readSetting(const SettingKey &key, const QString &defaultValue)
{
    return Settings().read(key, defaultValue);
}

bool readBool(const SettingKey &key)
{
    return Settings().readBool(key);
}

double readNumber(const SettingKey &key)
{
    return Settings().readNumber(key);
}

double readNumberInRange(const SettingKey &key, double min, double max)
{
    return Settings().readNumberInRange(key, min, max);
}

bool writeSetting(const SettingKey &key, const QString &value)
{
    return Settings().write(key, value);
}

QString settingsNotSavedMessage()
{
    return Settings().notSavedMessage();
}

bool writeBool(const SettingKey &key, bool value)
{
    return Settings().writeBool(key, value);
}

SettingsStore &Settings::store() const
{
    // Without a store of its own, this is the installed store, or settingsStore's built-in
    // fallback while none is installed.
    return m_store ? *m_store : settingsStore();
}

QString Settings::read(const SettingKey &key) const
{
    return read(key, key.defaultValue);
}

QString Settings::read(const SettingKey &key, const QString &defaultValue) const
{
    return store().get(key.app, sectionOf(key), key.key, defaultValue);
}

bool Settings::readBool(const SettingKey &key) const
{
    // The key's default, itself read as a bool with false as its fallback, is passed as the
    // fallback for the stored text.
    return textToBool(read(key), textToBool(key.defaultValue, false));
}

double Settings::readNumber(const SettingKey &key) const
{
    return leadingNumber(read(key));
}

double Settings::readNumberInRange(const SettingKey &key, double min, double max) const
{
    const double v = readNumber(key);
    // A value out of range falls back on the default's number, not on min or max. With [0, 100], a
    // stored "150" gives the leading number of the key's default.
    return v >= min && v <= max ? v : leadingNumber(key.defaultValue);
}

bool Settings::write(const SettingKey &key, const QString &value) const
{
    // The write goes to the resolved section, so a version-section key written now is read back
    // only under this version's section.
    return store().set(key.app, sectionOf(key), key.key, value);
}

bool Settings::writeBool(const SettingKey &key, bool value) const
{
    return write(key, boolText(value));
}

QString Settings::notSavedMessage() const
{
    // Its file refused at the start, the store takes every change for this
    // run and never writes the file: no write fails, and none is saved.
    if (store().keptForThisRunOnly())
        return QStringLiteral("Your settings are kept until Numerast closes and are not saved: the settings file %1 "
                              "was not read when Numerast started, so it is left as it is. %2")
            .arg(QDir::toNativeSeparators(store().filePath()), store().notReadReason());
    // The store writes its file and a write failed. A refused lock is named ahead of any other
    // reason, because save stops at the lock before it reads or writes.
    const QString message = QStringLiteral("Your settings could not be saved: the settings file %1 could not be written.")
                                .arg(QDir::toNativeSeparators(store().filePath()));
    const QString lock = store().lockRefusal();
    const QString why = lock.isEmpty() ? store().saveFailure() : lock;
    // When neither reason is known, the first sentence stands alone.
    return why.isEmpty() ? message : message + u' ' + why;
}

} // namespace nm
