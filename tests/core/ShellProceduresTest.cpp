/*
 * Tests the smaller shell procedures: case-blind INI reads, time and number texts, the plug-in
 * list with its count limit and program-folder paths, and the graph menu flags. The plug-in and
 * menu tests work in a fresh TempProgramFolder, and pluginListPath gives the list path inside it.
 * LocalZone sets the process time zone for a block, so the local-time results do not depend on the
 * machine that runs them.
 */
#include "TempProgramFolder.h"

#include "shell/GraphMenuState.h"
#include "shell/PluginList.h"
#include "shell/ReadIni.h"
#include "shell/Settings.h"
#include "shell/SettingsKeys.h"
#include "shell/TimeTexts.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>

using namespace nm;

namespace {
// The result of write is not checked here; only the open is asserted.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Runs a block with the process's local time zone set to tz.
class LocalZone {
public:
    // The old TZ value and whether it was set at all are both kept, so the destructor can tell an
    // empty value from an unset one.
    explicit LocalZone(const char *tz) : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", tz);
        // tzset makes the C library read TZ again; without it the local-time calls would keep the
        // zone that was loaded earlier.
        tzset();
    }
    ~LocalZone()
    {
        // The variable is put back only if it was set before; otherwise it is removed, so that the
        // machine's own zone applies again.
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_had;
};
} // namespace

TEST(ReadIni, SectionsAndKeysMatchWithoutRegardToCase)
{
    // Section [1] appears twice: the cases expect the first one's Name, Calc. Quotes around
    // LOCATION and the blanks around the count are removed.
    const QByteArray ini = "; list\r\n[Plugins]\r\ncount = 2 \r\n[1]\r\nName=Calc\r\nLOCATION=\"$app.path$/calc\"\r\n"
                           "[1]\r\nName=Second\r\n[2]\r\nname=\r\n";
    const struct {
        const char *section, *key, *expected;
    } cases[] = {
        {"plugins", "COUNT", "2"}, {"1", "name", "Calc"}, {"1", "location", "$app.path$/calc"},
        {"2", "Name", ""},         {"3", "Name", ""},     {"plugins", "missing", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadIniBytes(QString::fromLatin1(c.section), QString::fromLatin1(c.key), ini),
                  QString::fromLatin1(c.expected))
            << c.section << "/" << c.key;
}

TEST(ReadIni, ValuesAreCutTo254AndMissingFilesReadEmpty)
{
    test::TempProgramFolder folder;
    const QString path = folder.path(QStringLiteral("w.ini"));
    writeAll(path, "[w]\r\nlong=" + QByteArray(300, 'x') + "\r\n");
    // Of the 300 x's only the first 254 come back.
    EXPECT_EQ(ReadIni(QStringLiteral("W"), QStringLiteral("LONG"), path), QString(254, u'x'));
    // This overload takes the section as a number; a file that does not exist reads as empty
    // rather than failing.
    EXPECT_EQ(ReadIni(1, QStringLiteral("x"), folder.path(QStringLiteral("none.ini"))), QString());
}

TEST(TimeTexts, FormatTimeRemaining)
{
    const std::pair<qint32, const char *> cases[] = {
        {125, "Time remaining : 2 minutes 5 secondes"},
        {0, "Time remaining : 0 minutes 0 secondes"},
        {-30, "Time remaining : -1 minutes 30 secondes"},
        {3600, "Time remaining : 60 minutes 0 secondes"},
    };
    for (const auto &[seconds, expected] : cases)
        EXPECT_EQ(FormatTimeRemaining(seconds), QString::fromLatin1(expected)) << seconds;
}

TEST(TimeTexts, FileTimeMovesDateAndHourTogetherToLocalTime)
{
    // 2020-01-02 02:30 UTC as a FILETIME.
    const qint64 fileTime = (QDateTime(QDate(2020, 1, 2), QTime(2, 30), QTimeZone::utc()).toMSecsSinceEpoch() * 10000)
                            + 116444736000000000LL;
    {
        // In POSIX TZ text, EST5 is five hours behind UTC, so 02:30 on the 2nd becomes 21:30 on
        // the 1st; the date moves along with the hour.
        LocalZone zone("EST5");
        EXPECT_EQ(FileTimeToText(fileTime), QStringLiteral("2020/01/01 21:30"));
    }
    {
        // CET-1 is one hour ahead of UTC, so 23:15 on the 1st becomes 00:15 on the 2nd.
        LocalZone zone("CET-1");
        EXPECT_EQ(FileTimeToText(QDateTime(QDate(2020, 1, 1), QTime(23, 15), QTimeZone::utc())),
                  QStringLiteral("2020/01/02 00:15"));
    }
    // An invalid QDateTime gives an empty text.
    EXPECT_EQ(FileTimeToText(QDateTime()), QString());
}

TEST(TimeTexts, FileCreationTextOfAMissingFileIsEmpty)
{
    test::TempProgramFolder folder;
    EXPECT_EQ(GetFileCreationText(folder.path(QStringLiteral("none.dat"))), QString());
    writeAll(folder.path(QStringLiteral("a.dat")), "x");
    // Sixteen characters is the length of the "yyyy/MM/dd hh:mm" form seen above.
    EXPECT_EQ(GetFileCreationText(folder.path(QStringLiteral("a.dat"))).size(), 16);
}

TEST(TimeTexts, NumbersToText)
{
    // Each number is framed by a blank on both sides, so two numbers meet with two blanks between
    // them.
    EXPECT_EQ(NumbersToText({QStringLiteral("01"), QStringLiteral("05")}), QStringLiteral(" 01  05 "));
    EXPECT_EQ(NumbersToText({}), QString());
}

TEST(PluginList, EntriesInOrderWithTheProgramFolderPutIn)
{
    test::TempProgramFolder folder;
    const QString list = pluginListPath(Settings(folder.settings()));
    EXPECT_EQ(list, folder.root() + QStringLiteral("/Plugins/Plugins.txt"));
    EXPECT_EQ(readSetting(keys::Version), QStringLiteral("390"));
    QDir().mkpath(folder.path(QStringLiteral("Plugins")));
    // $APP.PATH$ is upper case in the first entry and is still replaced. The count of 3 is higher
    // than the two sections that follow it.
    writeAll(list, "[plugins]\r\ncount=3\r\n[1]\r\nName=First\r\nlocation=$APP.PATH$/tools/first\r\n"
                   "[2]\r\nName=Second\r\nlocation=$app.path$/a $app.path$/b $app.path$/c\r\n");
    const QList<PluginEntry> entries = readPluginList(list, QStringLiteral("/opt/n"));
    ASSERT_EQ(entries.size(), 3); // count above the sections: the third entry is empty
    EXPECT_EQ(entries[0].name, QStringLiteral("First"));
    EXPECT_EQ(entries[0].location, QStringLiteral("/opt/n/tools/first"));
    // In a location with three markers, only the first two are replaced and the third stays as it
    // is.
    EXPECT_EQ(entries[1].location, QStringLiteral("/opt/n/a /opt/n/b $app.path$/c"));
    EXPECT_EQ(entries[2].name, QString());
    EXPECT_EQ(entries[2].location, QString());
    EXPECT_EQ(entries[2].section, 3);
    // A list file that does not exist gives no entries.
    EXPECT_TRUE(readPluginList(folder.path(QStringLiteral("none.txt")), folder.root()).isEmpty());
}

// Every number counted gives an entry, up to kMaxPluginItems; a larger
// count gives that many and says so.
struct PluginCountCase {
    const char *name;
    const char *count;
    int entries;
    bool said;
};

class PluginCount : public testing::TestWithParam<PluginCountCase> {};

TEST_P(PluginCount, GivesAnEntryForEachNumberUpToTheLimit)
{
    const PluginCountCase &c = GetParam();
    test::TempProgramFolder folder;
    const QString list = pluginListPath(Settings(folder.settings()));
    QDir().mkpath(folder.path(QStringLiteral("Plugins")));
    writeAll(list, QByteArray("[plugins]\r\ncount=") + c.count
                       + "\r\n[1]\r\nName=One\r\nlocation=/bin/one\r\n"
                         "[3]\r\nName=Three\r\nlocation=/bin/three\r\n[100]\r\nName=Last\r\n"
                         "[101]\r\nName=Past\r\n[40000]\r\nName=Far\r\nlocation=/bin/far\r\n");
    QString error;
    const QList<PluginEntry> entries = readPluginList(list, QStringLiteral("/opt/n"), &error);
    ASSERT_EQ(entries.size(), c.entries);
    for (int i = 0; i < c.entries; ++i) {
        EXPECT_EQ(entries[i].section, i + 1);
        const QString name = i == 0   ? QStringLiteral("One")
                             : i == 2  ? QStringLiteral("Three")
                             : i == 99 ? QStringLiteral("Last")
                                       : QString();
        EXPECT_EQ(entries[i].name, name) << i;
        const QString location = i == 0   ? QStringLiteral("/bin/one")
                                 : i == 2 ? QStringLiteral("/bin/three")
                                          : QString();
        EXPECT_EQ(entries[i].location, location) << i;
    }
    const QString said = QStringLiteral("The plug-in list %1 counts more than 100 programs; the Plugins menu lists "
                                        "the first 100.")
                             .arg(QDir::toNativeSeparators(list));
    EXPECT_EQ(error, c.said ? said : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Counts, PluginCount,
    ::testing::Values(PluginCountCase{"None", "0", 0, false}, PluginCountCase{"NotANumber", "many", 0, false},
                      PluginCountCase{"AboveTheSections", "4", 4, false},
                      PluginCountCase{"TheLimit", "100", 100, false},
                      PluginCountCase{"OneAboveTheLimit", "101", 100, true},
                      PluginCountCase{"Huge", "99999", 100, true},
                      PluginCountCase{"HugerThanAnInteger", "4294967296", 100, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GraphMenuState, StoredAsTrueFalseInTheVersionSection)
{
    test::TempProgramFolder folder;
    const Settings settings(folder.settings());
    GraphMenuState s = loadGraphMenuState(settings);
    // On a new folder only the blue flag starts out checked.
    EXPECT_TRUE(s.MnuBlueChecked);
    EXPECT_FALSE(s.MnuHgightChecked || s.MnuRWCChecked || s.MnuHCChecked);
    s.MnuBlueChecked = false;
    s.MnuHCChecked = true;
    ASSERT_TRUE(saveGraphMenuState(s, settings));
    auto get = [&](const char *key) {
        // The lower-case section name still finds the keys, since the store matches names without
        // regard to case.
        return folder.settings().get(QStringLiteral("quorvale"), QStringLiteral("390"), QString::fromLatin1(key));
    };
    // Flags are stored as the words True and False; each is written, even the ones that did not
    // change.
    EXPECT_EQ(get("MnuHgight"), QStringLiteral("False"));
    EXPECT_EQ(get("MnuBlue"), QStringLiteral("False"));
    EXPECT_EQ(get("MnuRWC"), QStringLiteral("False"));
    EXPECT_EQ(get("MnuHC"), QStringLiteral("True"));
    EXPECT_TRUE(loadGraphMenuState(settings).MnuHCChecked);
}

namespace {

struct LocationCase {
    const char *name;
    const char *location;
    const char *resolved;
};

class PluginLocation : public testing::TestWithParam<LocationCase> {};

} // namespace

// A location without a folder is the program folder's file, never one of
// the folder the program was started from.
TEST_P(PluginLocation, WithoutAFolderIsTakenInTheProgramFolder)
{
    const LocationCase &c = GetParam();
    EXPECT_EQ(resolvePluginLocation(QString::fromLatin1(c.location), QStringLiteral("/opt/n")),
              QString::fromLatin1(c.resolved));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PluginLocation,
    testing::Values(LocationCase{"BareName", "tool.sh", "/opt/n/tool.sh"},
                    LocationCase{"BlanksAround", "  tool.sh ", "/opt/n/tool.sh"},
                    LocationCase{"WindowsSubfolder", "bin\\tool.sh", "/opt/n/bin/tool.sh"},
                    LocationCase{"ProgramFolderNamed", "$app.path$/tool.sh", "/opt/n/tool.sh"},
                    LocationCase{"Absolute", "/usr/bin/tool", "/usr/bin/tool"},
                    LocationCase{"WebAddress", "https://example.org/tools", "https://example.org/tools"},
                    LocationCase{"FtpAddress", "ftp://ftp.example.org/tools", "ftp://ftp.example.org/tools"},
                    LocationCase{"MailLink", "mailto:help@example.org", "mailto:help@example.org"},
                    LocationCase{"UnknownScheme", "ab:tool.sh", "/opt/n/ab:tool.sh"},
                    LocationCase{"WebSchemeWithoutHost", "http:tool.sh", "/opt/n/http:tool.sh"},
                    LocationCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<LocationCase> &info) { return std::string(info.param.name); });

TEST(PluginList, AnEntryWithoutAFolderStartsTheProgramFoldersFile)
{
    test::TempProgramFolder folder;
    const QString list = pluginListPath(Settings(folder.settings()));
    writeAll(list, "[plugins]\r\ncount=1\r\n[1]\r\nName=Tool\r\nlocation=tool.sh\r\n");
    const QList<PluginEntry> entries = readPluginList(list, folder.root());
    ASSERT_EQ(entries.size(), 1);
    // The bare name in the written list resolves to the temporary program folder that was passed
    // in.
    EXPECT_EQ(entries[0].location, folder.root() + QStringLiteral("/tool.sh"));
}
