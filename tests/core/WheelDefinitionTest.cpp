/*
 * Tests how wheel definitions are read from an INI-style wheel file and turned into choices,
 * chosen sections and generated wheels. The helpers build a WheelFile from the fixture bytes or
 * from a one-wheel body. The tests hand that file to LoadWheels, readWheel, findWheelSection and
 * GenerateFromFile and compare titles, messages and rows. Other tests check that WheelFile answers
 * lookups as ReadIniBytes does and refuses data over kMaxBytes. They also check that
 * WheelFileCache rereads only a changed file, and that WheelPath and resolveWheelFile locate the
 * file inside a temporary program folder.
 */
#include "TempProgramFolder.h"
#include "WheelFixtures.h"

#include "shell/ProgramFolder.h"
#include "shell/ReadIni.h"
#include "shell/Settings.h"
#include "shell/SettingsKeys.h"
#include "wheelgen/WheelDefinition.h"
#include "wheelgen/WheelGeneration.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace nm;

namespace {

// Builds the demo WheelFile through WheelFile::fromDevice by reading the fixture bytes from an
// in-memory QBuffer. The buffer has to be opened read-only before the call, or the device has
// nothing to read.
WheelFile demoFile()
{
    QByteArray bytes = test::demoWheelFile();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return WheelFile::fromDevice(buffer);
}

// Keeps only the title of each choice, in the order LoadWheels returned them, so tests can compare
// lists without the section numbers.
QStringList titles(const QList<WheelChoice> &choices)
{
    QStringList out;
    for (const WheelChoice &c : choices)
        out << c.title;
    return out;
}

// A one-wheel file with the given section lines after the name.
WheelFile oneWheel(const QStringList &body)
{
    // Every body goes into section 1 under the same name, so every refusal message starts with the
    // quoted name "Bad ] 8 pool". The lines are joined with CRLF and turned into Latin-1 bytes.
    QStringList lines{"[Wheels]", "wheelcount=1", "[1]", "Wheelname=Bad ] 8 pool"};
    lines << body;
    return WheelFile::fromBytes(lines.join(QStringLiteral("\r\n")).toLatin1());
}

} // namespace

// For guarantee "3" and pick 6 the demo file yields sections 1, 3 and 4. Section 2, whose match is
// "03", is left out, while section 3, whose pick is "06", is kept. So the match is compared as
// text and the pick as a number. Typing "03" lists only section 2, and pick 5 lists nothing
// because no section has it.
TEST(WheelDefinitions, GuaranteeThreeListsTheExactMatchTextAndTheNumericPick)
{
    const QList<WheelChoice> choices = LoadWheels(demoFile(), QStringLiteral("3"), 6);
    EXPECT_EQ(choices, (QList<WheelChoice>{{1, "Demo ] 8 pool 4 lines"},
                                           {3, "Leading zero pick ] 8 pool 4 lines"},
                                           {4, "Demo twin ] 8 pool 2 lines"}}));
    EXPECT_EQ(titles(LoadWheels(demoFile(), QStringLiteral("03"), 6)),
              QStringList{"Leading zero match ] 8 pool 4 lines"});
    EXPECT_TRUE(LoadWheels(demoFile(), QStringLiteral("3"), 5).isEmpty());
}

// A missing path, a non-numeric wheelcount and a negative wheelcount each give an empty list. With
// "abc", section [1] is ignored even though it fits, so the count alone decides which sections are
// scanned.
TEST(WheelDefinitions, MissingOrEmptyFileListsNothing)
{
    EXPECT_TRUE(LoadWheels(WheelFile::load(QStringLiteral("/no/such/wheels.ini")), QStringLiteral("3"), 6).isEmpty());
    EXPECT_TRUE(LoadWheels(WheelFile::fromBytes("[Wheels]\r\nwheelcount=abc\r\n[1]\r\nWheelname=A\r\npick=6\r\nmatch=3\r\n"),
                           QStringLiteral("3"), 6)
                    .isEmpty());
    EXPECT_TRUE(LoadWheels(WheelFile::fromBytes("[Wheels]\r\nwheelcount=-2\r\n"), QStringLiteral("3"), 6).isEmpty());
}

TEST(WheelDefinitions, ValuesAreReadAsReadIniReadsThem)
{
    // The data opens with a comment line, writes the header in capitals, puts blanks around '=',
    // quotes the name and repeats section [1]. Each lookup below therefore meets a different
    // reading rule.
    const QByteArray bytes = "; wheels\r\n[WHEELS]\r\nWheelCount = 2\r\n[1]\r\nwheelname=\"Quoted ] 9\"\r\n"
                             "[2]\r\npick=5\r\n[1]\r\npick=6\r\n";
    const WheelFile file = WheelFile::fromBytes(bytes);
    EXPECT_EQ(file.wheelCount(), 2);
    // Every pair must give what ReadIniBytes gives on the same bytes, including the absent section
    // 3 and the differently cased WHEELNAME. The streamed text names the pair that failed.
    for (const auto &[section, key] : {std::pair{"1", "Wheelname"}, {"1", "pick"}, {"2", "pick"}, {"Wheels", "wheelcount"},
                                       {"3", "pick"}, {"2", "WHEELNAME"}})
        EXPECT_EQ(file.value(QString::fromLatin1(section), QString::fromLatin1(key)),
                  ReadIniBytes(QString::fromLatin1(section), QString::fromLatin1(key), bytes))
            << section << " " << key;
    // The first section of a name counts, as in every INI lookup here.
    EXPECT_EQ(file.value(1, QStringLiteral("pick")), QString());
    // The double quotes around the value are removed, leaving Quoted ] 9.
    EXPECT_EQ(file.value(1, QStringLiteral("Wheelname")), QStringLiteral("Quoted ] 9"));
}

TEST(WheelDefinitions, TheByteReaderAnswersAsTheIniReaderDoes)
{
    // Blanks and no-break spaces around names and values, quotes, comments,
    // a header without "]", names that only look like numbers, a long value,
    // repeated keys and sections, tabs, lone CR and LF line ends.
    const QByteArray bytes = "\xA0[ wheels ]\r\n\tWheelCount\t= \xA0 3 \r\n; pool=9\r\n[1\r\nPOOL = '12'\rpool=13\n"
                             "Wheelname = \"A ] 12\"x\" \r\n1= 1,2,3 \r\n01=9\r\n[01]\r\npick=5\r\n[2]\r\n"
                             "pick=\xA0" "6\xA0\r\nmatch=\"\"\r\n255=" + QByteArray(300, '7') + "\r\n256=1\r\n[1]\r\npick=4\r\n"
                             "[3]\r\n tickets =\v2\f\r\n=5\r\ncombos\r\n";
    const WheelFile file = WheelFile::fromBytes(bytes);
    // Each pair is checked against ReadIniBytes, including upper-case names, a section name padded
    // with blanks and the absent section 4.
    for (const auto &[section, key] :
         {std::pair{"Wheels", "wheelcount"}, {"WHEELS", "WHEELCOUNT"}, {"1", "pool"}, {"1", "Wheelname"}, {"1", "1"},
          {"1", "pick"}, {"2", "pick"}, {"2", "match"}, {"2", "255"}, {"3", "tickets"}, {"3", "combos"},
          {" 2 ", "Pick"}, {"4", "pick"}})
        EXPECT_EQ(file.value(QString::fromLatin1(section), QString::fromLatin1(key)),
                  ReadIniBytes(QString::fromLatin1(section), QString::fromLatin1(key), bytes))
            << section << " " << key;
    // Names the program never asks for are not kept: a line key beyond 255,
    // numbers written with a leading zero.
    EXPECT_EQ(file.value(QStringLiteral("2"), QStringLiteral("256")), QString());
    EXPECT_EQ(file.value(QStringLiteral("1"), QStringLiteral("01")), QString());
    // A header written as [01] is dropped as well, so its pick cannot be looked up under that
    // name.
    EXPECT_EQ(file.value(QStringLiteral("01"), QStringLiteral("pick")), QString());
    // The count is read despite the no-break space and tabs around the key and value, and despite
    // the blanks inside the [ wheels ] header.
    EXPECT_EQ(file.wheelCount(), 3);
    // POOL = '12' and pool=13 both follow the header "[1", which has no closing bracket, and are
    // split by a lone CR. The answer 12 shows that the first of the repeated keys wins and that
    // single quotes are stripped.
    EXPECT_EQ(file.value(1, WheelKey::Pool), QStringLiteral("12"));
    // The 300 sevens under key 255 come back as 254 characters, so long values are cut to that
    // length.
    EXPECT_EQ(file.value(2, QStringLiteral("255")).size(), 254);
}

TEST(WheelDefinitions, AFileBeyondFourMegabytesIsRefusedUnread)
{
    // TempProgramFolder gives a private root. mkpath creates the wheels folder first because QFile
    // does not create folders.
    test::TempProgramFolder folder;
    const QString path = folder.path(QStringLiteral("wheels/huge.ini"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Wheels]\r\nwheelcount=1000000\r\n");
        // resize pads the file beyond its short header to kMaxBytes + 1 bytes, the 4194305 that
        // the message below reports.
        ASSERT_TRUE(f.resize(WheelFile::kMaxBytes + 1));
    }
    const WheelFile file = WheelFile::load(path);
    EXPECT_TRUE(file.isEmpty());
    EXPECT_EQ(file.wheelCount(), 0);
    EXPECT_EQ(file.errorString(), QStringLiteral("The wheel file %1 holds 4194305 bytes; a wheel file may hold at most "
                                                 "4194304 bytes (4 MB), so it was not read.")
                                      .arg(QDir::toNativeSeparators(path)));
    // fromBytes applies the same limit to data held in memory.
    EXPECT_FALSE(WheelFile::fromBytes(QByteArray(WheelFile::kMaxBytes + 1, ' ')).errorString().isEmpty());
    // A missing file is no error: the list is just empty.
    EXPECT_TRUE(WheelFile::load(folder.path(QStringLiteral("wheels/none.ini"))).errorString().isEmpty());
}

TEST(WheelDefinitions, AFileOfManySmallSectionsKeepsOnlyTheWheels)
{
    // 250,000 sections in under 4 MB: the wheels up to 32767 are kept, the rest skipped.
    QByteArray bytes = "[Wheels]\r\nwheelcount=32767\r\n";
    for (int s = 1; s <= 250000; ++s)
        bytes += "[" + QByteArray::number(s) + "]\npool=8\n";
    // Each section takes 10 bytes plus its digits, about 3.9 million bytes in all. The assertion
    // makes sure the size limit is not what this test hits.
    ASSERT_LT(bytes.size(), WheelFile::kMaxBytes);
    const WheelFile file = WheelFile::fromBytes(bytes);
    EXPECT_TRUE(file.errorString().isEmpty());
    EXPECT_EQ(file.wheelCount(), 32767);
    EXPECT_EQ(file.value(32767, WheelKey::Pool), QStringLiteral("8"));
    // Looking up a skipped section by name gives an empty string, the same as for a section that
    // does not exist.
    EXPECT_EQ(file.value(QStringLiteral("40000"), QStringLiteral("pool")), QString());
}

TEST(WheelDefinitions, TheFileIsReadAgainOnlyWhenItChanges)
{
    test::TempProgramFolder folder;
    const QString path = folder.path(QStringLiteral("wheels/wheels.ini"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The lambda truncates, so new content fully replaces the old. An ASSERT inside it returns
    // only from the lambda.
    auto write = [&](const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    write("[Wheels]\r\nwheelcount=1\r\n");
    WheelFileCache cache;
    // The address is kept to show that a second call on an unchanged file returns the same object.
    const WheelFile *first = &cache.file(path);
    EXPECT_EQ(first->wheelCount(), 1);
    EXPECT_EQ(&cache.file(path), first);
    EXPECT_EQ(cache.file(path).wheelCount(), 1);
    // A rewritten file is read again, so the next call reports 12.
    write("[Wheels]\r\nwheelcount=12\r\n");
    EXPECT_EQ(cache.file(path).wheelCount(), 12);
    QFile::remove(path);
    // Once the file is removed, the cache returns an empty file with no wheels rather than the
    // last one read.
    EXPECT_EQ(cache.file(path).wheelCount(), 0);
}

// The offered picks run from one above the guarantee up to 6: guarantee 3 gives 4, 5 and 6, and
// guarantee 6 gives none. "03" gives none, so the guarantee text must match exactly. pickFromText
// gives 0 for text that is not a number.
TEST(WheelDefinitions, PickItemsFollowTheGuarantee)
{
    EXPECT_EQ(pickItemsForMatch(QStringLiteral("3")), (QStringList{"4", "5", "6"}));
    EXPECT_EQ(pickItemsForMatch(QStringLiteral("4")), (QStringList{"5", "6"}));
    EXPECT_EQ(pickItemsForMatch(QStringLiteral("5")), (QStringList{"6"}));
    EXPECT_TRUE(pickItemsForMatch(QStringLiteral("6")).isEmpty());
    EXPECT_TRUE(pickItemsForMatch(QStringLiteral("03")).isEmpty());
    EXPECT_EQ(pickFromText(QStringLiteral("6")), 6);
    EXPECT_EQ(pickFromText(QStringLiteral("x")), 0);
}

// One pool-size case: a title and the box count expected from it.
struct TitleCase {
    const char *title;
    int boxes; // -1: refused
};

class PoolSizeFromTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(PoolSizeFromTitle, ReadsTheTwoCharactersAfterTheBracketAndBlank)
{
    // A refused title must leave boxes at 0. An accepted one prints its message if the check
    // fails.
    const PoolSize size = poolSizeFromTitle(QString::fromLatin1(GetParam().title));
    if (GetParam().boxes < 0) {
        EXPECT_FALSE(size.ok());
        EXPECT_EQ(size.boxes, 0);
    } else {
        EXPECT_TRUE(size.ok()) << size.message.toStdString();
        EXPECT_EQ(size.boxes, GetParam().boxes);
    }
}

// Accepted sizes go up to 20. "]12" written against the bracket gives 2, and a title with no
// bracket still gives 12. 21, 99, a missing value and letters are all refused.
INSTANTIATE_TEST_SUITE_P(Titles, PoolSizeFromTitle,
                         ::testing::Values(TitleCase{"Demo ] 8 pool 4 lines", 8}, TitleCase{"Nine ] 9", 9},
                                           TitleCase{"Twelve ] 12 pool", 12}, TitleCase{"Glued ]12 pool", 2},
                                           TitleCase{"A12 no bracket", 12}, TitleCase{"Too big ] 21 pool", -1},
                                           TitleCase{"Huge ] 99", -1}, TitleCase{"Nothing ] ", -1},
                                           TitleCase{"Letters ] ab", -1}, TitleCase{"Twenty ] 20 pool", 20}));

// Section 1 of the demo file gives pool 8, pick 6, match 3, combos 56 and four lines. The lines
// hold the 1-based places written in the file.
TEST(WheelDefinitions, ReadsTheChosenSection)
{
    const WheelRead read = readWheel(demoFile(), 1);
    ASSERT_TRUE(read.ok()) << read.message.toStdString();
    EXPECT_EQ(read.wheel.name, QStringLiteral("Demo ] 8 pool 4 lines"));
    EXPECT_EQ(read.wheel.pool, 8);
    EXPECT_EQ(read.wheel.pick, 6);
    EXPECT_EQ(read.wheel.match, 3);
    EXPECT_EQ(read.wheel.combos, 56);
    EXPECT_EQ(read.wheel.tickets, 4);
    EXPECT_EQ(test::lineTexts(read.wheel.lines), (QStringList{"1,2,3,4,5,6", "1,2,3,6,7,8", "1,4,5,6,7,8", "2,3,4,5,7,8"}));
}

// A case label, which becomes the test name below, and the lines that follow the wheel name.
struct RefusedCase {
    const char *what;
    QStringList body;
};

class RefusedWheel : public ::testing::TestWithParam<RefusedCase> {};

// Each faulty body must be refused with a message naming the wheel, and no lines may be kept, so a
// downloaded file cannot point at places beyond the shown boxes.
TEST_P(RefusedWheel, DownloadedFileCannotIndexPastTheBoxes)
{
    const WheelRead read = readWheel(oneWheel(GetParam().body), 1);
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(read.message.startsWith(QStringLiteral("The wheel \"Bad ] 8 pool\" cannot be used: "))) << read.message.toStdString();
    EXPECT_TRUE(read.wheel.lines.isEmpty());
}

// The faults cover a pool above 20, places outside 1 to the pool, a place that is not a number,
// more than six places, more than 255 tickets, a repeated place, a pool that is not a number or is
// zero, and negative tickets.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedWheel,
    ::testing::Values(RefusedCase{"pool above 20", {"pick=6", "match=3", "pool=21", "tickets=1", "1=1,2,3,4,5,21"}},
                      RefusedCase{"place beyond the pool", {"pick=6", "match=3", "pool=8", "tickets=1", "1=1,2,3,4,5,9"}},
                      RefusedCase{"place 0", {"pick=6", "match=3", "pool=8", "tickets=1", "1=0,1,2,3,4,5"}},
                      RefusedCase{"place not a number", {"pick=6", "match=3", "pool=8", "tickets=1", "1=1,2,x,4"}},
                      RefusedCase{"seven numbers", {"pick=6", "match=3", "pool=8", "tickets=1", "1=1,2,3,4,5,6,7"}},
                      RefusedCase{"too many lines", {"pick=6", "match=3", "pool=8", "tickets=256"}},
                      RefusedCase{"place twice", {"pick=6", "match=3", "pool=8", "tickets=1", "1=1,1,2,3,4,5"}},
                      RefusedCase{"pool not a number", {"pick=6", "match=3", "pool=abc", "tickets=1", "1=1,2,3,4,5,6"}},
                      RefusedCase{"pool 0", {"pick=6", "match=3", "pool=0", "tickets=0"}},
                      RefusedCase{"tickets below 0", {"pick=6", "match=3", "pool=8", "tickets=-2"}}),
    [](const auto &info) {
        // A gtest name may hold only letters, digits and underscores, so every other character of
        // the label becomes '_'. For example, "pool above 20" becomes "pool_above_20". The cast to
        // unsigned char keeps isalnum defined for bytes above 127.
        std::string name = info.param.what;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(WheelDefinitions, NonsenseIsNamedForWhatItIs)
{
    // Reads section 1 of a one-wheel body and returns only its message, which is empty when the
    // read succeeds.
    const auto message = [](const QStringList &body) { return readWheel(oneWheel(body), 1).message; };
    EXPECT_EQ(message({"pick=6", "match=3", "pool=abc", "tickets=1", "1=1,2"}),
              QStringLiteral("The wheel \"Bad ] 8 pool\" cannot be used: its pool \"abc\" is not a number from 1 to 20."));
    EXPECT_EQ(message({"pick=6", "match=3", "pool=8", "tickets=-2"}),
              QStringLiteral("The wheel \"Bad ] 8 pool\" cannot be used: its ticket count \"-2\" is not a number from 0 to 255."));
    EXPECT_EQ(message({"pick=6", "match=3", "pool=8", "tickets=1", "1=1,1,2,3,4,5"}),
              QStringLiteral("The wheel \"Bad ] 8 pool\" cannot be used: line 1 names the place 1 twice."));
    // No lines at all is a wheel that generates nothing.
    EXPECT_TRUE(readWheel(oneWheel({"pick=6", "match=3", "pool=8", "tickets=0"}), 1).ok());
    // A missing tickets key is accepted just like tickets=0.
    EXPECT_TRUE(readWheel(oneWheel({"pick=6", "match=3", "pool=8"}), 1).ok());
}

TEST(WheelDefinitions, MissingLineKeysAndShortLinesAreKept)
{
    const WheelRead read = readWheel(oneWheel({"pick=6", "match=3", "pool=8", "tickets=3", "1=1, 2,3", "3=4"}), 1);
    ASSERT_TRUE(read.ok()) << read.message.toStdString();
    EXPECT_EQ(test::lineTexts(read.wheel.lines), (QStringList{"1,2,3", "", "4"}));
}

TEST(WheelDefinitions, WithoutAChosenTitleTheFirstFittingSectionIsFound)
{
    // Pool 8 with match "3" and pick "6" finds section 1, the first that fits. Match "03" finds
    // section 2, whose match text is "03". Pool 9 fits no section and gives 0.
    EXPECT_EQ(findWheelSection(demoFile(), 8, QStringLiteral("3"), QStringLiteral("6")), 1);
    EXPECT_EQ(findWheelSection(demoFile(), 8, QStringLiteral("03"), QStringLiteral("6")), 2);
    EXPECT_EQ(findWheelSection(demoFile(), 9, QStringLiteral("3"), QStringLiteral("6")), 0);
}

// Section 4 has the same pool, match and pick as section 1, yet generating from the clicked
// choice's own section gives its two lines. Places map to boxes by position: 8,7,6,5,4,3 becomes
// 33 28 22 19 15 11, and 1,2 becomes 03 07. Each cell ends with a blank.
TEST(WheelDefinitions, TheClickedTwinIsGeneratedNotTheFirst)
{
    const QList<WheelChoice> choices = LoadWheels(demoFile(), QStringLiteral("3"), 6);
    const WheelChoice twin = choices.last();
    ASSERT_EQ(twin.title, QStringLiteral("Demo twin ] 8 pool 2 lines"));
    const WheelRead read = readWheel(demoFile(), twin.section);
    ASSERT_TRUE(read.ok());
    const Generation g = GenerateWheel(read.wheel, test::demoBoxes(), poolSizeFromTitle(twin.title).boxes);
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g.wheel.name, twin.title);
    EXPECT_EQ(g.wheel.rows, (QList<QStringList>{{"33 ", "28 ", "22 ", "19 ", "15 ", "11 "}, {"03 ", "07 "}}));
}

// An empty setting falls back to wheels/wheels.ini under the program root, and afterwards the
// stored setting also reads as that default. A path that was set is returned unchanged.
TEST(WheelPath, EmptySettingGetsTheDefaultAndAGivenOneStays)
{
    test::TempProgramFolder folder;
    EXPECT_EQ(WheelPath(Settings(folder.settings())), folder.root() + QStringLiteral("/wheels/wheels.ini"));
    EXPECT_EQ(readSetting(keys::WheelPath), folder.root() + QStringLiteral("/wheels/wheels.ini"));
    writeSetting(keys::WheelPath, QStringLiteral("/elsewhere/my.ini"));
    EXPECT_EQ(WheelPath(Settings(folder.settings())), QStringLiteral("/elsewhere/my.ini"));
}

// The folder and file are renamed to Wheels and WHEELS.INI, so the default path differs from them
// in case. resolveWheelFile must return the path with the casing found on disk.
TEST(WheelPath, FolderAndFileAreFoundWithoutRegardToCase)
{
    test::TempProgramFolder folder;
    QDir(folder.root()).rename(QStringLiteral("wheels"), QStringLiteral("Wheels"));
    QFile::rename(folder.path(QStringLiteral("Wheels/wheels.ini")), folder.path(QStringLiteral("Wheels/WHEELS.INI")));
    QFile f(folder.path(QStringLiteral("Wheels/WHEELS.INI")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(test::demoWheelFile());
    f.close();
    const QString path = resolveWheelFile(WheelPath(Settings(folder.settings())));
    EXPECT_EQ(path, folder.path(QStringLiteral("Wheels/WHEELS.INI")));
    // The demo content replaced the file's contents, so three choices are listed for guarantee 3
    // and pick 6.
    EXPECT_EQ(LoadWheels(WheelFile::load(path), QStringLiteral("3"), 6).size(), 3);
}

TEST(WheelDefinitions, GenerateFromTheFile)
{
    const WheelFile file = demoFile();
    // No title chosen: the first section of the pool, match and pick.
    Generation g = GenerateFromFile(file, 0, test::demoBoxes(), 8, QStringLiteral("3"), QStringLiteral("6"));
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g.wheel.name, QStringLiteral("Demo ] 8 pool 4 lines"));
    // A chosen title whose pick reads "06" is not generated for "6": the
    // first section that fits is; for the text "06" it is its own.
    g = GenerateFromFile(file, 3, test::demoBoxes(), 8, QStringLiteral("3"), QStringLiteral("6"));
    EXPECT_EQ(g.wheel.name, QStringLiteral("Demo ] 8 pool 4 lines"));
    g = GenerateFromFile(file, 3, test::demoBoxes(), 8, QStringLiteral("3"), QStringLiteral("06"));
    EXPECT_EQ(g.wheel.name, QStringLiteral("Leading zero pick ] 8 pool 4 lines"));
    // The chosen section 3 keeps all four of its lines.
    EXPECT_EQ(g.wheel.rows.size(), 4);
    // Nor a chosen title of a guarantee other than the one typed.
    g = GenerateFromFile(file, 1, test::demoBoxes(), 8, QStringLiteral("03"), QStringLiteral("6"));
    EXPECT_EQ(g.wheel.name, QStringLiteral("Leading zero match ] 8 pool 4 lines"));
    // Nothing fits: nothing generated, no message.
    g = GenerateFromFile(file, 0, test::demoBoxes(), 9, QStringLiteral("3"), QStringLiteral("6"));
    EXPECT_TRUE(g.ok());
    EXPECT_TRUE(g.wheel.rows.isEmpty());
    EXPECT_TRUE(g.wheel.sortedLines.isEmpty());
    // A refused section passes its message on.
    g = GenerateFromFile(oneWheel({"pick=6", "match=3", "pool=8", "tickets=1", "1=1,2,3,4,5,9"}), 1, test::demoBoxes(), 8,
                         QStringLiteral("3"), QStringLiteral("6"));
    // Place 9 lies outside the pool of 8, so the section is refused and g is not ok.
    EXPECT_FALSE(g.ok());
}
