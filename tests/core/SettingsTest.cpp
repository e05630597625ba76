/*
 * Exercises the settings store and the readers built on it, each test against a fresh
 * TempProgramFolder. The free functions readSetting and writeSetting reach the same store that
 * folder.settings() returns, as the contains and get checks show. The tests cover case-blind
 * names, owner-only file modes, first-start defaults, how stored values are checked, and the size
 * under which a file is read. They also cover the text helpers that turn stored strings into
 * numbers and booleans.
 */
#include "FileBytes.h"
#include "TempProgramFolder.h"

#include "drawdb/DatabaseSettings.h"
#include "shell/ProgramFolder.h"
#include "shell/Settings.h"
#include "shell/SettingsKeys.h"
#include "shell/SettingsStore.h"
#include "shell/StartupValues.h"
#include "shell/TextValue.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace nm;

TEST(SettingsStore, NamesMatchWithoutRegardToCaseAndPersist)
{
    test::TempProgramFolder folder;
    // The value holds a backslash, a line break and an equals sign, so reading it back after the
    // restart shows that the file format carries all three.
    folder.settings().set(QStringLiteral("Quorvale"), QStringLiteral("Data"), QStringLiteral("DataBaseName"),
                          QStringLiteral("A\\b\r\nc=d.dat"));
    folder.restartSettings();
    // Section, group and key are each given in a different case from how they were written.
    EXPECT_EQ(folder.settings().get(QStringLiteral("quorvale"), QStringLiteral("DATA"), QStringLiteral("databasename")),
              QStringLiteral("A\\b\r\nc=d.dat"));
    EXPECT_EQ(folder.settings().get(QStringLiteral("quorvale"), QStringLiteral("Data"), QStringLiteral("missing"),
                                    QStringLiteral("dflt")),
              QStringLiteral("dflt"));
}

TEST(SettingsStore, TheFileIsReadableByItsOwnerAlone)
{
    // It holds the servers' passwords; a file left open to others is closed at the next write.
    test::TempProgramFolder folder;
    const QString path = folder.settings().filePath();
    ASSERT_FALSE(path.isEmpty());
    for (const QString &value : {QStringLiteral("first"), QStringLiteral("second")}) {
        ASSERT_TRUE(folder.settings().set(QStringLiteral("Quorvale"), QStringLiteral("Setting"),
                                          QStringLiteral("LiveUpdateServerPassword"), value));
        // Qt's ReadUser and WriteUser bits follow the running user, so they are masked off before
        // the owner and other bits are compared with owner read and write alone.
        EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            << value.toStdString();
        // The file is opened to group and others after each write, so the next round checks that a
        // write closes it again.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
}

TEST(SettingsStore, FirstRunDefaults)
{
    test::TempProgramFolder folder;
    const Settings settings(folder.settings());
    loadStartupValues(settings);
    // A new folder starts with the version key 390, which is also the name of the section where
    // settings such as Region are stored.
    EXPECT_EQ(startupValues().VersionKey, QStringLiteral("390"));
    EXPECT_EQ(startupValues().RegionDateFormat, DateOrder::MonthFirst);
    EXPECT_TRUE(startupValues().ShowTips);
    EXPECT_TRUE(startupValues().PromptOnRangeChange);
    EXPECT_FALSE(splashSwitchedOff(settings));
    EXPECT_TRUE(readBool(keys::MnuBlue));
    EXPECT_FALSE(readBool(keys::MnuRWC));
    // MainWidth defaults to 12000 on a first run.
    EXPECT_EQ(readNumber(keys::MainWidth), 12000);
    EXPECT_EQ(LoadDatabaseSettings(settings).name, kDefaultDatabaseName);
    // The default name is in the store afterwards, not only returned by LoadDatabaseSettings.
    EXPECT_EQ(folder.settings().get(QStringLiteral("Quorvale"), QStringLiteral("Data"), QStringLiteral("DataBaseName")),
              kDefaultDatabaseName);
}

TEST(SettingsStore, RegionTakesOnlyTheTwoFormats)
{
    test::TempProgramFolder folder;
    const Settings settings(folder.settings());
    const std::pair<const char *, const char *> cases[] = {
        {"DD/MM/YY", "DD/MM/YY"}, {"MM/DD/YY", "MM/DD/YY"}, {"dd/mm/yy", "MM/DD/YY"}, {"garbage", "MM/DD/YY"}};
    for (const auto &[stored, expected] : cases) {
        writeSetting(keys::Region, QString::fromLatin1(stored));
        EXPECT_EQ(dateOrderText(readRegionDateFormat(settings)), QString::fromLatin1(expected)) << stored;
    }
    EXPECT_TRUE(folder.settings().contains(QStringLiteral("Quorvale"), QStringLiteral("390"), QStringLiteral("Region")));
}

TEST(SettingsStore, UnsafeDatabaseNameIsTreatedAsAbsent)
{
    test::TempProgramFolder folder;
    const Settings settings(folder.settings());
    // The cases are a parent step, either separator, a wrong extension, an empty stem and a tab.
    // Each one is refused with a warning and the default name is used instead.
    for (const char *bad : {"../x.dat", "a/b.dat", "a\\b.dat", "x.txt", ".dat", "a\tb.dat"}) {
        writeSetting(keys::DataBaseName, QString::fromLatin1(bad));
        const auto r = LoadDatabaseSettings(settings);
        EXPECT_EQ(r.name, kDefaultDatabaseName) << bad;
        EXPECT_FALSE(r.warning.isEmpty()) << bad;
    }
    writeSetting(keys::DataBaseName, QStringLiteral("US-Powerball.dat"));
    EXPECT_EQ(LoadDatabaseSettings(settings).name, QStringLiteral("US-Powerball.dat"));
}

TEST(SettingsStore, ColumnCaptions)
{
    test::TempProgramFolder folder;
    const Settings settings(folder.settings());
    const QString db = QStringLiteral("UK-Lotto.dat");
    writeSetting(keys::columnCaption(db, 2), QStringLiteral("Second"));
    // A lone caption at index 2 does not show; the seven default headers stay.
    EXPECT_EQ(LoadColumnHeaders(db, settings), (QStringList{"B1", "B2", "B3", "B4", "B5", "B6", "BB"}));
    SelectDatabase(db, settings);
    // SelectDatabase writes the chosen name as the current database.
    EXPECT_EQ(readSetting(keys::DataBaseName), db);
    EXPECT_EQ(LoadColumnHeaders(db, settings), (QStringList{"B1", "B2", "B3", "B4", "B5", "B6", "BB"}));
    writeSetting(keys::columnCaption(db, 7), QStringLiteral("Bonus"));
    SelectDatabase(db, settings); // captions exist: left as they are
    EXPECT_EQ(LoadColumnHeaders(db, settings).last(), QStringLiteral("Bonus"));
}

TEST(ProgramFolder, FoldersMatchWithoutRegardToCase)
{
    test::TempProgramFolder folder;
    // The folder is given a lower-case name, so it is looked up without regard to case.
    QDir(folder.root()).rename(QStringLiteral("DataBases"), QStringLiteral("databases"));
    EXPECT_EQ(ProgramFolder::databasesDir(), folder.path(QStringLiteral("databases")));
    // An empty result from ensureLayout means it has nothing to report, and the check after it
    // shows that no second folder in the other case was made.
    EXPECT_TRUE(ProgramFolder::ensureLayout().isEmpty());
    EXPECT_FALSE(QDir(folder.path(QStringLiteral("DataBases"))).exists());
}

TEST(TextValue, LeadingNumberAndRounding)
{
    const std::pair<const char *, double> cases[] = {
        {"07", 7}, {"", 0}, {"12.5abc", 12.5}, {"abc", 0}, {" 42", 42}, {"-3x", -3}, {".5", 0.5}, {"1000", 1000}};
    for (const auto &[text, value] : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(text)), value) << text;
    // Halves round to the even neighbour: 24.5 goes down to 24 and 29.5 goes up to 30.
    EXPECT_EQ(roundHalfEven(24.5), 24);
    EXPECT_EQ(roundHalfEven(29.5), 30);
    EXPECT_TRUE(textToBool(QStringLiteral("TRUE"), false));
    EXPECT_FALSE(textToBool(QStringLiteral("0"), true));
    // Text that is neither true nor false keeps the default passed in.
    EXPECT_TRUE(textToBool(QStringLiteral("maybe"), true));
    EXPECT_EQ(shortestNumber(1.6), QStringLiteral("1.6"));
    // A whole number is written without a fraction part.
    EXPECT_EQ(shortestNumber(3.0), QStringLiteral("3"));
}

TEST(ProgramFolder, FirstStartShipsAnEmptyPluginList)
{
    test::TempProgramFolder folder;
    QFile f(folder.path(QStringLiteral("Plugins/Plugins.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[plugins]\r\ncount=0\r\n"));
    // The shipped list must be writable by its owner so that the list can be edited later.
    EXPECT_TRUE(f.permissions() & QFile::WriteOwner);
}

TEST(ProgramFolder, FirstStartShipsTheHelpDocument)
{
    test::TempProgramFolder folder;
    QFile f(folder.path(QStringLiteral("Numerast.html")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray page = f.readAll();
    EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(page.contains("Database window"));
}

namespace {

void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

TEST(SettingsStore, AFileLongerThanTheLimitIsLeftAsItIsAndChangesLastThisRun)
{
    test::TempProgramFolder folder;
    const QString path = folder.settings().filePath();
    const QByteArray keys = "[Quorvale\\Data]\nDataBaseName=Other.dat\n";
    for (const qint64 size : {SettingsStore::kMaxFileBytes, SettingsStore::kMaxFileBytes + 1}) {
        // Keys a read would take, then a value that fills the file to the size.
        const QByteArray bytes = keys + "Filler=" + QByteArray(size - keys.size() - 8, 'x') + "\n";
        ASSERT_EQ(bytes.size(), size);
        writeFileBytes(path, bytes);
        SettingsStore store(path);
        const bool tooLong = size > SettingsStore::kMaxFileBytes;
        // A file of exactly kMaxFileBytes is still read; one more byte and nothing in it is read.
        EXPECT_EQ(store.keptForThisRunOnly(), tooLong) << size;
        EXPECT_EQ(store.get(QStringLiteral("Quorvale"), QStringLiteral("Data"), QStringLiteral("DataBaseName")),
                  tooLong ? QString() : QStringLiteral("Other.dat"));
        if (!tooLong) {
            EXPECT_EQ(store.startMessage(), QString());
            continue;
        }
        // The numbers in this text show that kMaxFileBytes is 262144, and the failing case is one
        // byte over it.
        EXPECT_EQ(store.startMessage(),
                  QStringLiteral("The settings file %1 is 262145 bytes long; a settings file may be at most 262144 "
                                 "bytes (256 KB), so it was not read. Numerast starts on its default settings; "
                                 "changes of settings are kept until it closes and are not saved, so the file "
                                 "stays as it is.")
                      .arg(QDir::toNativeSeparators(path)));
        // A change is taken for this run and said to be (no second message),
        // and never written over the user's file.
        Settings settings(store);
        // The write reports success and can be read back, yet the file keeps its exact bytes.
        EXPECT_TRUE(settings.write(keys::DataBaseName, QStringLiteral("Mine.dat")));
        EXPECT_EQ(settings.read(keys::DataBaseName), QStringLiteral("Mine.dat"));
        EXPECT_EQ(test::fileBytes(path), bytes);
    }
}

TEST(SettingsStore, AFileOthersCouldReadIsTheOwnersAloneFromTheStart)
{
    test::TempProgramFolder folder;
    const QString path = folder.settings().filePath();
    const QByteArray bytes = "[Quorvale\\Setting]\nLiveUpdateServerPassword=secret\n";
    writeFileBytes(path, bytes);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther)); // mode 644, as older versions left it
    folder.restartSettings();
    // Starting the store is enough to take the file back to owner read and write, with no write of
    // a setting.
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(folder.settings().get(QStringLiteral("Quorvale"), QStringLiteral("Setting"),
                                    QStringLiteral("LiveUpdateServerPassword")),
              QStringLiteral("secret"));
    // The mode is changed without any message, and the bytes stay as they were.
    EXPECT_EQ(folder.settings().startMessage(), QString());
    EXPECT_EQ(test::fileBytes(path), bytes);
}
