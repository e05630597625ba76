/*
 * Checks the program's file writing and reading. Report files are saved and opened in Windows-1252
 * with CRLF line ends. Failures come back as a message rather than by touching the file. A write
 * goes to a TemporaryCopy first, and putInPlace then moves it over the target. The tests also
 * cover what happens when another program removes the copy, replaces it, or moves its folder
 * meanwhile. They cover folders reached through symbolic links, and check that finished files
 * carry no extended-attribute mark of a temporary copy. The file ends with the CRLF list join,
 * delimited-field splitting and the wildcard FileExists check.
 */
#include "TempProgramFolder.h"

#include "reporting/ReportFiles.h"
#include "shell/ProgramFolder.h"
#include "shell/TextFiles.h"
#include "shell/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include <sys/xattr.h>

#include <gtest/gtest.h>

using namespace nm;

namespace {
// Unlike test::fileBytes, a file that cannot be read shows as a marker, so a
// failed comparison says the file was never written rather than empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    // Any open failure reads as "<missing>", not only a missing file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
void writeAll(const QString &path, const QByteArray &bytes)
{
    // An ASSERT here returns from this helper only; the calling test goes on.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(TextFiles, SavedReportOpensBackWithItsLinesAsTheyStand)
{
    test::TempProgramFolder folder;
    const QString report = QStringLiteral("a, \"b\"\r\n  c \u00a3\u20ac");
    // An empty message means success. The name gets ".rpt" and lands in the database folder.
    ASSERT_EQ(saveReportFile(QStringLiteral("FreqReport"), report), QString());
    // In Windows-1252 the pound sign becomes 0xA3 and the euro 0x80, and a CRLF is added after the
    // last line.
    EXPECT_EQ(readAll(ProgramFolder::databasePath(QStringLiteral("FreqReport.rpt"))),
              QByteArray("a, \"b\"\r\n  c \xa3\x80\r\n"));
    QString back;
    ASSERT_EQ(openReportFile(QStringLiteral("FreqReport.rpt"), &back), QString());
    // Opening gives the text as saved, added CRLF included.
    EXPECT_EQ(back, report + QStringLiteral("\r\n"));
}

TEST(TextFiles, TextEdgeCases)
{
    test::TempProgramFolder folder;
    const QString path = ProgramFolder::databasePath(QStringLiteral("t.rpt"));
    ASSERT_EQ(SaveTextToFile(path, QStringLiteral("first")), QString());
    // Saving empty text still writes a CRLF, which replaces the earlier content.
    ASSERT_EQ(SaveTextToFile(path, QString()), QString());
    EXPECT_EQ(readAll(path), QByteArray("\r\n")); // the second save replaced the first
    QString back = QStringLiteral("old");
    // A successful open replaces whatever the output string held.
    ASSERT_EQ(openReportFile(QStringLiteral("t.rpt"), &back), QString());
    EXPECT_EQ(back, QStringLiteral("\r\n"));

    writeAll(path, QByteArray());
    // A file of no bytes opens as empty text.
    ASSERT_EQ(openReportFile(QStringLiteral("t.rpt"), &back), QString());
    EXPECT_EQ(back, QString());
}

TEST(TextFiles, FailuresAreReportedAndLeaveTheFileAlone)
{
    test::TempProgramFolder folder;
    QString text = QStringLiteral("kept");
    // A failed open leaves the output string as it was.
    EXPECT_NE(openReportFile(QStringLiteral("missing.rpt"), &text), QString());
    EXPECT_EQ(text, QStringLiteral("kept"));
    EXPECT_NE(SaveTextToFile(folder.path(QStringLiteral("no/such/folder/x.rpt")), text), QString());
    // A folder in the way of the file.
    QDir(folder.root()).mkdir(QStringLiteral("busy.rpt"));
    // A folder with the file's name makes the save fail rather than writing inside it.
    EXPECT_NE(SaveTextToFile(folder.path(QStringLiteral("busy.rpt")), text), QString());
}

namespace {

// What another program does to a temporary copy while it is written, and how
// the failed write names it (%1 the copy, %2 its folder).
struct TakenAway {
    const char *name;
    std::function<bool(const QString &copy, const QString &folder)> act;
    const char *said;
};

// Each action returns true only if it did what it names, so the test can tell a failed set-up from
// a failed put in place.
const TakenAway kTakenAway[] = {
    {"Removed", [](const QString &copy, const QString &) { return QFile::remove(copy); },
     "its temporary copy %1 was removed by another program while it was being written"},
    {"Replaced",
     [](const QString &copy, const QString &) {
         QFile other(copy);
         // The copy is removed first and a new file is made under its name, so the new file is not
         // the one the TemporaryCopy opened.
         return QFile::remove(copy) && other.open(QIODevice::WriteOnly) && other.write("theirs") == 6;
     },
     "its temporary copy %1 was replaced by another program while it was being written"},
    {"FolderRenamed",
     [](const QString &, const QString &folder) { return QDir().rename(folder, folder + QStringLiteral(" old")); },
     "the folder %2 was removed or renamed while the file was being written"},
};

class TemporaryCopyTakenAway : public ::testing::TestWithParam<TakenAway> {};

} // namespace

TEST_P(TemporaryCopyTakenAway, IsNamedAsTheCauseAndNothingIsPutInPlace)
{
    test::TempProgramFolder folder;
    const QString dir = folder.path(QStringLiteral("Reports"));
    const QString path = dir + QStringLiteral("/Weekly.rpt");
    writeAll(path, "old\r\n");
    QString copyName;
    {
        // The copy is opened while the old file exists, and is made and left within this scope.
        TemporaryCopy copy(path);
        ASSERT_TRUE(copy.isOpen()) << copy.errorString().toStdString();
        copyName = copy.file().fileName();
        ASSERT_EQ(copy.file().write("new\r\n"), 5);
        ASSERT_TRUE(GetParam().act(copyName, dir));
        // The expected message uses native separators for the copy and folder paths.
        const QString expected = QString::fromLatin1(GetParam().said)
                                     .replace(QStringLiteral("%1"), QDir::toNativeSeparators(copyName))
                                     .replace(QStringLiteral("%2"), QDir::toNativeSeparators(dir));
        EXPECT_EQ(copy.putInPlace().toStdString(), expected.toStdString());
    }
    // After FolderRenamed the folder sits under its " old" name, and the old content must be found
    // there.
    const QString moved = QDir(dir).exists() ? dir : dir + QStringLiteral(" old");
    EXPECT_EQ(readAll(moved + QStringLiteral("/Weekly.rpt")), QByteArray("old\r\n"));
    // What another program put under the copy's name is its own, and stays.
    if (QFile::exists(copyName)) {
        EXPECT_EQ(readAll(copyName), QByteArray("theirs"));
    }
}

INSTANTIATE_TEST_SUITE_P(WhileWritten, TemporaryCopyTakenAway, ::testing::ValuesIn(kTakenAway),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {

// A folder reached through links, each made as "link -> target" under a
// temporary folder before the folder itself; movedTo, when set, is another
// folder the last link is made to name while the copy is written.
struct ThroughLinks {
    const char *name;
    std::vector<std::pair<const char *, const char *>> links;
    const char *folder;
    const char *movedTo;
};

const ThroughLinks kThroughLinks[] = {
    {"FolderIsALink", {{"Reports", "elsewhere"}}, "Reports", nullptr},
    {"PathRunsThroughALink", {{"Numerast", "elsewhere"}}, "Numerast/Reports", nullptr},
    {"LinkToALink", {{"hop", "elsewhere"}, {"Reports", "hop"}}, "Reports", nullptr},
    {"LinkNamesAnotherFolderSince", {{"Reports", "elsewhere"}}, "Reports", "other"},
};

class TemporaryCopyThroughLinks : public ::testing::TestWithParam<ThroughLinks> {};

} // namespace

// The folder is the one the links named when the copy was made: the copy
// takes the file's name there, the links stay links; a link made to name
// another folder meanwhile is as good as the folder gone.
TEST_P(TemporaryCopyThroughLinks, PutsTheFileInTheFolderTheLinksName)
{
    const ThroughLinks &c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The link targets must exist before the links, so "elsewhere" is made first.
    QDir(root.path()).mkdir(QStringLiteral("elsewhere"));
    QStringList links;
    for (const auto &[link, target] : c.links) {
        links << root.filePath(QString::fromLatin1(link));
        // QFile::link takes the target first and the link name second.
        ASSERT_TRUE(QFile::link(root.filePath(QString::fromLatin1(target)), links.last()));
    }
    const QString dir = root.filePath(QString::fromLatin1(c.folder));
    // mkpath goes through the links, so the folder itself is made under "elsewhere".
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("/Weekly.rpt");
    writeAll(path, "old\r\n");
    QString said;
    {
        TemporaryCopy copy(path);
        ASSERT_TRUE(copy.isOpen()) << copy.errorString().toStdString();
        ASSERT_EQ(copy.file().write("new\r\n"), 5);
        // The last link is pointed at a new folder only after the copy is open, between writing
        // and putInPlace.
        if (c.movedTo) {
            QDir(root.path()).mkdir(QString::fromLatin1(c.movedTo));
            ASSERT_TRUE(QFile::remove(links.last()));
            ASSERT_TRUE(QFile::link(root.filePath(QString::fromLatin1(c.movedTo)), links.last()));
        }
        said = copy.putInPlace();
    }
    if (c.movedTo) {
        // The message names the folder as the path gave it, through the link, not the folder it
        // resolved to.
        EXPECT_EQ(said.toStdString(), QStringLiteral("the folder %1 was removed or renamed while the file was being written")
                                          .arg(QDir::toNativeSeparators(dir))
                                          .toStdString());
        // The file behind the first link keeps its old content, and the path through the moved
        // link finds no file at all.
        EXPECT_EQ(readAll(root.filePath(QStringLiteral("elsewhere/Weekly.rpt"))), QByteArray("old\r\n"));
        EXPECT_EQ(readAll(path), QByteArray("<missing>"));
    } else {
        EXPECT_EQ(said.toStdString(), std::string());
        EXPECT_EQ(readAll(path), QByteArray("new\r\n"));
        // Hidden files are listed too, so no temporary copy may be left beside the finished file.
        EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Weekly.rpt")});
    }
    for (const QString &link : std::as_const(links))
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << link.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Folders, TemporaryCopyThroughLinks, ::testing::ValuesIn(kThroughLinks),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {

// Name of the extended attribute that marks a file as a temporary copy; it lives in the "user"
// namespace.
constexpr char kCopyMark[] = "user.numerast.temporary-copy";

// The value of the temporary copies' mark on a file, "<none>" when it has none.
QByteArray markOf(const QString &path)
{
    // Sixteen bytes is enough for a mark such as "1"; a longer value makes getxattr fail and shows
    // as an error.
    char value[16] = {};
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), kCopyMark, value, sizeof value);
    // errno is saved at once, before any later call can change it.
    const int error = errno;
    if (n >= 0)
        return QByteArray(value, static_cast<int>(n));
    return error == ENODATA ? QByteArray("<none>") : QByteArray("<error: ") + std::strerror(error) + '>';
}

// Why the file system of a folder cannot carry the mark, empty when it can.
QString userAttributesMissing(const QString &folder)
{
    const QString probe = folder + QStringLiteral("/attribute probe");
    writeAll(probe, "x");
    // A file system that refuses a user attribute here cannot carry the mark either, so the test
    // skips rather than fails.
    const bool kept = ::setxattr(QFile::encodeName(probe).constData(), "user.numerast.probe", "1", 1, 0) == 0;
    const int error = errno;
    QFile::remove(probe);
    return kept ? QString()
                : QStringLiteral("the file system of %1 keeps no user extended attributes (%2)")
                      .arg(folder, QString::fromLocal8Bit(std::strerror(error)));
}

// A write of the program, and the files it finishes (paths under the
// program folder).
struct FinishedWrite {
    const char *name;
    std::function<QString(test::TempProgramFolder &)> write;
    QStringList files;
};

const FinishedWrite kFinishedWrites[] = {
    {"DatabaseRewrittenAndItsBackup",
     [](test::TempProgramFolder &f) {
         const QString path = f.path(QStringLiteral("DataBases/UK.dat"));
         const QString first = WriteFileKeepingBackup(path, "first");
         // The second write runs only after the first succeeded. It makes the backup exist, and
         // then both files are checked.
         return first.isEmpty() ? WriteFileKeepingBackup(path, "second") : first;
     },
     {QStringLiteral("DataBases/UK.dat"), QStringLiteral("DataBases/UK.dat.bak")}},
    {"SettingsFile",
     [](test::TempProgramFolder &f) {
         return f.settings().set(QStringLiteral("Quorvale"), QStringLiteral("Data"), QStringLiteral("DataBaseName"),
                                 QStringLiteral("UK.dat"))
                    ? QString()
                    : f.settings().saveFailure() + f.settings().lockRefusal();
     },
     {QStringLiteral("settings.ini")}},
    {"NewFileBesideNoOther",
     [](test::TempProgramFolder &f) { return WriteNewFile(f.path(QStringLiteral("wheels/new.ini")), "[Wheels]\r\n"); },
     {QStringLiteral("wheels/new.ini")}},
    {"PdfInAFolderTheUserPicked",
     [](test::TempProgramFolder &f) {
         QDir(f.root()).mkdir(QStringLiteral("picked"));
         return WriteFileBytes(f.path(QStringLiteral("picked/Report.pdf")), "%PDF-1.4\n");
     },
     {QStringLiteral("picked/Report.pdf")}},
};

class FinishedFiles : public ::testing::TestWithParam<FinishedWrite> {};

} // namespace

// Temporary copies carry the mark that lets the clean-up know them as the
// program's own; a file the copy became carries none.
TEST_P(FinishedFiles, CarryNoMarkOfATemporaryCopy)
{
    test::TempProgramFolder folder;
    // The probe writes and removes a file in the program folder itself.
    if (const QString why = userAttributesMissing(folder.root()); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const FinishedWrite &w = GetParam();
    ASSERT_EQ(w.write(folder).toStdString(), std::string());
    for (const QString &file : w.files) {
        ASSERT_TRUE(QFile::exists(folder.path(file))) << file.toStdString();
        EXPECT_EQ(markOf(folder.path(file)), QByteArray("<none>")) << file.toStdString();
    }
    // A copy of the same file, while it is written, carries it.
    TemporaryCopy copy(folder.path(w.files.first()));
    ASSERT_TRUE(copy.isOpen()) << copy.errorString().toStdString();
    EXPECT_EQ(markOf(copy.file().fileName()), QByteArray("1"));
}

INSTANTIATE_TEST_SUITE_P(Writes, FinishedFiles, ::testing::ValuesIn(kFinishedWrites),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TextFiles, ListsWrittenOneItemALineAreReadAsDelimitedFields)
{
    const QString list = joinLinesCrLf({QStringLiteral("one"), QStringLiteral("two, three"), QString()});
    // Every item ends with CRLF, the last and an empty one included.
    EXPECT_EQ(list, QStringLiteral("one\r\ntwo, three\r\n\r\n"));
    // The split breaks at line ends and commas and trims each field. The empty line gives one
    // empty field, and the final CRLF adds none.
    EXPECT_EQ(splitDelimitedFields(list),
              (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), QString()}));
}

TEST(TextFiles, DelimitedFieldsKeepQuotedCommas)
{
    // Quotes keep a comma inside a field and are dropped. A trailing comma or a blank line gives
    // an empty field.
    const std::pair<const char *, QStringList> cases[] = {
        {"plain", {QStringLiteral("plain")}},
        {"  a , b ", {QStringLiteral("a"), QStringLiteral("b")}},
        {"\"x, y\",z", {QStringLiteral("x, y"), QStringLiteral("z")}},
        {"a,", {QStringLiteral("a"), QString()}},
        {"a\r\n\r\nb", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(splitDelimitedFields(QString::fromLatin1(text)), expected) << text;
}

TEST(TextFiles, FileExistsOnlyForNormalFiles)
{
    test::TempProgramFolder folder;
    writeAll(folder.path(QStringLiteral("a.dat")), "x");
    writeAll(folder.path(QStringLiteral(".hidden.dat")), "x");
    QDir(folder.root()).mkdir(QStringLiteral("folder.dat"));
    EXPECT_TRUE(FileExists(folder.path(QStringLiteral("a.dat"))));
    // Wildcards match: "*" and "?" both find "a.dat".
    EXPECT_TRUE(FileExists(folder.path(QStringLiteral("*.dat"))));
    EXPECT_TRUE(FileExists(folder.path(QStringLiteral("?.dat"))));
    // A folder or a hidden file does not count, even when the name matches, and an empty path
    // gives false.
    EXPECT_FALSE(FileExists(folder.path(QStringLiteral("folder.dat"))));
    EXPECT_FALSE(FileExists(folder.path(QStringLiteral(".hidden.dat"))));
    EXPECT_FALSE(FileExists(folder.path(QStringLiteral("b*.dat"))));
    EXPECT_FALSE(FileExists(folder.path(QStringLiteral("missing.dat"))));
    EXPECT_FALSE(FileExists(QString()));
}
