/*
 * Checks the pieces behind the database window that do not need a window: reading and writing the
 * list of web links, taking a link's address out of an entry and deciding whether it may be
 * opened, checking and creating a new database, and listing, telling apart and removing database
 * files. Tests that touch the disk work inside a TempProgramFolder, so the paths from
 * ProgramFolder and the settings from readSetting, writeSetting and folder.settings() all lead
 * into that folder.
 */
#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "TempProgramFolder.h"

#include "drawdb/DatabaseFiles.h"
#include "drawdb/DrawModel.h"
#include "drawdb/NewDatabase.h"
#include "drawdb/WebLinks.h"
#include "shell/ProgramFolder.h"
#include "shell/Settings.h"
#include "shell/SettingsKeys.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace nm;

namespace {

// Gives true only when the file opens and every byte is written, so a short write counts as a
// failure; an empty array just creates an empty file.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A request with usDates false and seven captions; the creation test expects the first to be
// stored as Hd1 and the seventh, XB, as Hd7.
NewDatabase::Request request(const char *region, const char *name)
{
    return {QString::fromLatin1(region), QString::fromLatin1(name), false,
            {QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3"), QStringLiteral("N4"),
             QStringLiteral("N5"), QStringLiteral("N6"), QStringLiteral("XB")}};
}

} // namespace

// Files written by earlier versions: one bare entry per line, and any comma in
// a line splits it.
TEST(WebLinks, ReadsDelimitedFields)
{
    // A comma outside quotes splits a line, quotes keep it, blanks around an entry are trimmed, an
    // empty line is an empty entry, a final line ending adds no entry, a bare LF also ends a line,
    // and byte 0x80 reads as the euro sign of Windows-1252.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"A(http://a)\r\nB(http://b)\r\n", {"A(http://a)", "B(http://b)"}},
        {"Lotto, UK(x)\r\n", {"Lotto", "UK(x)"}},
        {"\"Lotto, UK(x)\"\r\n", {"Lotto, UK(x)"}},
        {"  padded  \r\n\r\nlast", {"padded", "", "last"}},
        {"a,\r\n", {"a", ""}},
        {"", {}},
        {"\r\n", {""}},
        {"unix\nlines\n", {"unix", "lines"}},
        {"\x80uro(http://e)\r\n", {QStringLiteral("\u20acuro(http://e)")}},
    };
    // The raw bytes go into the failure message so the failing case can be told apart.
    for (const auto &[bytes, expected] : cases)
        EXPECT_EQ(WebLinks::parse(bytes), expected) << bytes.constData();
}

TEST(WebLinks, EveryEntryReadsBackUnchanged)
{
    // Commas, blanks at either end, quotes, non-ASCII text and empty entries, one of them last,
    // must all survive serialize and parse, so serialize has to quote whatever parse would
    // otherwise split or trim.
    const QStringList entries = {QStringLiteral("Lotto, UK(x)"),
                                 QStringLiteral(" leading blank(http://a)"),
                                 QStringLiteral("trailing(http://b) "),
                                 QStringLiteral("say \"hi\"(http://c)"),
                                 QString(),
                                 QStringLiteral("A(B(http://x.y)"),
                                 QStringLiteral("\u00a3 \u20ac Loterie(https://l.fr)"),
                                 QStringLiteral("\"(http://q)"),
                                 QString()};
    EXPECT_EQ(WebLinks::parse(WebLinks::serialize(entries)), entries);
}

TEST(WebLinks, PlainEntriesAreWrittenAsTheyStand)
{
    // Only an entry that needs it is quoted; each line ends in CRLF, and the euro sign is written
    // as the single byte 0x80.
    EXPECT_EQ(WebLinks::serialize({QStringLiteral("Name(http://x)")}), QByteArray("Name(http://x)\r\n"));
    EXPECT_EQ(WebLinks::serialize({QStringLiteral("Lotto, UK(x)")}), QByteArray("\"Lotto, UK(x)\"\r\n"));
    EXPECT_EQ(WebLinks::serialize({QStringLiteral("\u20ac(x)")}), QByteArray("\x80(x)\r\n"));
}

TEST(WebLinks, SaveReplacesTheFileAndMissingFileIsEmpty)
{
    // A missing file is not an error: load gives no entries and an empty message.
    test::TempProgramFolder folder;
    const QString path = ProgramFolder::webSitesFile();
    QFile::remove(path);
    EXPECT_TRUE(WebLinks::load(path).entries.isEmpty());
    EXPECT_TRUE(WebLinks::load(path).error.isEmpty());
    ASSERT_EQ(WebLinks::save(path, {QStringLiteral("A(http://a)"), QStringLiteral("B(http://b)")}), QString());
    // The second save must replace the file, not add to it, so only C remains.
    ASSERT_EQ(WebLinks::save(path, {QStringLiteral("C(http://c)")}), QString());
    EXPECT_EQ(test::fileBytes(path), QByteArray("C(http://c)\r\n"));
}

TEST(WebLinks, AddressIsTheTextAfterTheLastParenthesis)
{
    // With a parenthesis the address is the text after the last "(" without the closing ")"; with
    // none the entry itself is taken, its trailing slash dropped; "Only(" gives an empty address.
    const std::pair<const char *, const char *> cases[] = {
        {"Name(http://x)", "http://x"},
        {"A(B(http://x.y)", "http://x.y"},
        {"http://typed/", "http://typed"},
        {"", ""},
        {"Only(", ""},
    };
    for (const auto &[entry, address] : cases)
        EXPECT_EQ(WebLinks::addressOf(QString::fromLatin1(entry)), QString::fromLatin1(address)) << entry;
    // entryFor builds the form that addressOf takes apart: name, then the address in parentheses.
    EXPECT_EQ(WebLinks::entryFor(QStringLiteral("Name"), QStringLiteral("http://x")), QStringLiteral("Name(http://x)"));
}

TEST(WebLinks, OnlyHttpAndHttpsAddressesAreOpened)
{
    // The scheme is matched without regard to case and written in lower case, outer blanks are
    // trimmed and an inner blank is percent-encoded; other schemes, bare paths and an http address
    // with no host give an empty string, meaning nothing is opened.
    const std::pair<const char *, const char *> cases[] = {
        {"http://x.y", "http://x.y"},
        {"HTTPS://www.lottery.co.uk/results", "https://www.lottery.co.uk/results"},
        {" http://x.y/a b ", "http://x.y/a%20b"},
        {"file:///bin/sh", ""},
        {"/bin/sh", ""},
        {"calc.exe", ""},
        {"javascript:alert(1)", ""},
        {"mailto:a@b.c", ""},
        {"http://", ""},
        {"ftp://x.y", ""},
        {"", ""},
    };
    for (const auto &[address, opened] : cases)
        EXPECT_EQ(WebLinks::openableWebAddress(QString::fromLatin1(address)), QString::fromLatin1(opened)) << address;
}

TEST(NewDatabase, ChecksNameAndRegionInOrder)
{
    // Only the first failing rule is reported, in this order: name length, region length, name
    // characters, region form. So "u" with "L" reports the name, and an empty message means the
    // request is accepted.
    const std::pair<NewDatabase::Request, const char *> cases[] = {
        {request("uk", "L"), "The lottery name field is not long enough!"},
        {request("u", "L"), "The lottery name field is not long enough!"},
        {request("u", "Lotto"), "The regions field is not long enough!"},
        {request("uk", "Lot to"), "The lottery name may hold only the letters A to Z and the digits 0 to 9."},
        {request("uk", "../../x"), "The lottery name may hold only the letters A to Z and the digits 0 to 9."},
        {request("uk", "Lott\u00f6"), "The lottery name may hold only the letters A to Z and the digits 0 to 9."},
        {request("u1", "Lotto"), "The region must be two letters, for example UK, US or AU."},
        {request("ukk", "Lotto"), "The region must be two letters, for example UK, US or AU."},
        {request("uk", "Lotto49"), ""},
    };
    for (const auto &[req, message] : cases)
        EXPECT_EQ(NewDatabase::check(req), QString::fromUtf8(message)) << req.region.toStdString() << " " << req.name.toStdString();
}

TEST(NewDatabase, CreatesAnEmptyFileWithItsCaptions)
{
    test::TempProgramFolder folder;
    // usDates set here is expected back as the text "True" under UsOrUKdate.
    auto req = request("uk", "Lotto");
    req.usDates = true;
    // The file name is built from the region in capitals, a hyphen and the name; the file is
    // created with no bytes, its captions are stored under that name, and it becomes the stored
    // DataBaseName.
    const auto result = NewDatabase::create(req, Settings(folder.settings()));
    ASSERT_EQ(result.error, QString());
    EXPECT_EQ(result.fileName, QStringLiteral("UK-Lotto.dat"));
    const QString path = folder.path(QStringLiteral("DataBases/UK-Lotto.dat"));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFile(path).size(), 0);
    EXPECT_EQ(folder.settings().get(kAppQuorvale, QStringLiteral("UK-Lotto.dat"), QStringLiteral("Hd1")), QStringLiteral("N1"));
    EXPECT_EQ(folder.settings().get(kAppQuorvale, QStringLiteral("UK-Lotto.dat"), QStringLiteral("Hd7")), QStringLiteral("XB"));
    EXPECT_EQ(folder.settings().get(kAppQuorvale, QStringLiteral("UK-Lotto.dat"), QStringLiteral("UsOrUKdate")), QStringLiteral("True"));
    EXPECT_EQ(readSetting(keys::DataBaseName), QStringLiteral("UK-Lotto.dat"));
}

TEST(NewDatabase, AnExistingFileKeepsItsDrawsAndCaptions)
{
    test::TempProgramFolder folder;
    // The existing file's name differs from the new one only in letter case, yet create must find
    // it.
    const QString path = folder.path(QStringLiteral("DataBases/uk-lotto.dat"));
    ASSERT_TRUE(test::writeDrawFile(path, test::syntheticDraws(3)));
    const QByteArray before = test::fileBytes(path);
    writeSetting(keys::columnCaption(QStringLiteral("uk-lotto.dat"), 1), QStringLiteral("Old"));
    writeSetting(keys::DataBaseName, QStringLiteral("Other.dat"));

    // The refusal has to leave everything as it was: the file's bytes, the caption stored for it
    // (read here under the new name's spelling), the stored DataBaseName and the folder's listing.
    const auto result = NewDatabase::create(request("UK", "Lotto"), Settings(folder.settings()));
    EXPECT_EQ(result.error,
              QStringLiteral("The database UK-Lotto.dat already exists. Nothing was created; choose another name."));
    EXPECT_EQ(test::fileBytes(path), before);
    EXPECT_EQ(readSetting(keys::columnCaption(QStringLiteral("UK-Lotto.dat"), 1)), QStringLiteral("Old"));
    EXPECT_EQ(readSetting(keys::DataBaseName), QStringLiteral("Other.dat"));
    EXPECT_EQ(DatabaseFiles::list(), QStringList{QStringLiteral("uk-lotto.dat")});
}

TEST(DatabaseFiles, ListsDatFilesWithoutRegardToCase)
{
    test::TempProgramFolder folder;
    // Only names ending in .dat, in any letter case, are listed; .txt and .dat.bak are not. The
    // expected order A, b, Temp shows the sort ignores case, since a case-sensitive sort would put
    // Temp.Dat before b.dat.
    for (const char *name : {"b.dat", "A.DAT", "notes.txt", "c.dat.bak", "Temp.Dat"})
        ASSERT_TRUE(writeBytes(folder.path(QStringLiteral("DataBases/") + QString::fromLatin1(name)), {}));
    EXPECT_EQ(DatabaseFiles::list(),
              (QStringList{QStringLiteral("A.DAT"), QStringLiteral("b.dat"), QStringLiteral("Temp.Dat")}));
}

TEST(DatabaseFiles, ActiveIsTheOpenFileElseTheStoredName)
{
    test::TempProgramFolder folder;
    ASSERT_TRUE(test::writeDrawFile(folder.path(QStringLiteral("DataBases/A.dat")), test::syntheticDraws(2)));
    ASSERT_TRUE(test::writeDrawFile(folder.path(QStringLiteral("DataBases/B.dat")), test::syntheticDraws(2)));
    const Settings settings(folder.settings());
    DrawModel model;
    // With nothing open, the stored DataBaseName decides which file is active.
    settings.write(keys::DataBaseName, QStringLiteral("B.dat"));
    EXPECT_TRUE(DatabaseFiles::isActive(QStringLiteral("B.dat"), model, settings));
    // Once a file is open it decides instead, compared without regard to case, and the stored name
    // no longer counts; an empty name is never active.
    ASSERT_EQ(model.open(ProgramFolder::databasePath(QStringLiteral("A.dat"))), QString());
    EXPECT_TRUE(DatabaseFiles::isActive(QStringLiteral("A.dat"), model, settings));
    EXPECT_TRUE(DatabaseFiles::isActive(QStringLiteral("a.DAT"), model, settings));
    EXPECT_FALSE(DatabaseFiles::isActive(QStringLiteral("B.dat"), model, settings));
    EXPECT_FALSE(DatabaseFiles::isActive(QString(), model, settings));
}

TEST(DatabaseFiles, RemoveTakesOnlyPlainNames)
{
    test::TempProgramFolder folder;
    ASSERT_TRUE(writeBytes(folder.path(QStringLiteral("keep.dat")), "x"));
    ASSERT_TRUE(writeBytes(folder.path(QStringLiteral("DataBases/gone.dat")), "x"));
    // A name that holds a path is refused with the name quoted in the message, and the file it
    // points at outside DataBases stays on disk.
    EXPECT_EQ(DatabaseFiles::remove(QStringLiteral("../keep.dat")),
              QStringLiteral("\"../keep.dat\" is not the name of a database file."));
    EXPECT_TRUE(QFile::exists(folder.path(QStringLiteral("keep.dat"))));
    // A plain name is removed from DataBases and an empty string means success.
    EXPECT_EQ(DatabaseFiles::remove(QStringLiteral("gone.dat")), QString());
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("DataBases/gone.dat"))));
}
