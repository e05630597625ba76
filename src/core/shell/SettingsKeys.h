#pragma once

#include <QString>

#include <vector>

namespace nm {

// One key of the settings store with the default its readers pass.
// Sections that are not fixed are named by a placeholder: kVersionSection
// stands for the version section ("390"); per-database keys are made by
// databaseKey().
struct SettingKey {
    QString app;
    QString section;
    QString key;
    QString defaultValue;
};

inline const QString kVersionSection = QStringLiteral("<VersionKey>");

namespace keys {
// Application "Quorvale", section "Data".
extern const SettingKey DataBaseName;
// Application "Quorvale", section "ChecDataBase".
extern const SettingKey UsOrUKdateChec;
// Application "Quorvale", the version section.
extern const SettingKey Region;
extern const SettingKey Tips;
extern const SettingKey PromptOnRangeChange;
extern const SettingKey SplashScreen;
extern const SettingKey MnuHgight;
extern const SettingKey MnuBlue;
extern const SettingKey MnuRWC;
extern const SettingKey MnuHC;
// Application "Quorvale", other sections.
extern const SettingKey AppPath;
extern const SettingKey Version;
extern const SettingKey PluginPath;
extern const SettingKey WheelPath;
extern const SettingKey LastWinCheck;
// Application "RUVe3.9".
extern const SettingKey MainLeft;
extern const SettingKey MainTop;
extern const SettingKey MainWidth;
extern const SettingKey MainHeight;
extern const SettingKey LotteryInternetLink;
extern const SettingKey Dri;
extern const SettingKey Dir;
extern const SettingKey File;
extern const SettingKey DateFormatChec;
// Addresses the program opens; empty until the user or the maker configures them.
extern const SettingKey SupportAddress;
extern const SettingKey MakerWebPage;
extern const SettingKey ForumAddress;
extern const SettingKey HomePageAddress;
// The two FTP servers of the online update and the database list: host, port
// (21 when not set), account and password. Empty until configured.
extern const SettingKey LiveUpdateServerHost;
extern const SettingKey LiveUpdateServerPort;
extern const SettingKey LiveUpdateServerAccount;
extern const SettingKey LiveUpdateServerPassword;
extern const SettingKey DatabaseListServerHost;
extern const SettingKey DatabaseListServerPort;
extern const SettingKey DatabaseListServerAccount;
extern const SettingKey DatabaseListServerPassword;
// Where the update wizard's link asks for a database by mail.
extern const SettingKey DatabaseRequestAddress;

// Per-database keys (section = the database file name): "Hd1".."Hd7", "UsOrUKdate".
SettingKey columnCaption(const QString &databaseName, int column); // column 1..7
SettingKey databaseUsOrUKdate(const QString &databaseName);
} // namespace keys

// Every fixed key, for documentation and tests.
const std::vector<const SettingKey *> &allSettingKeys();

// The version section name, "390" for version 3.9.0.
QString versionKey();
QString versionText(); // "3.9.0"
inline const QString kAppQuorvale = QStringLiteral("Quorvale");
inline const QString kAppTitle = QStringLiteral("RUVe3.9");

// Reads and writes through the installed store, resolving the version section.
QString readSetting(const SettingKey &key);
QString readSetting(const SettingKey &key, const QString &defaultValue);
bool readBool(const SettingKey &key);
double readNumber(const SettingKey &key);
bool writeSetting(const SettingKey &key, const QString &value);
bool writeBool(const SettingKey &key, bool value);

} // namespace nm
