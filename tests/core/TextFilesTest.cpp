#include "TempProgramFolder.h"

#include "shell/TextFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace nm;

namespace {
// Unlike test::fileBytes, a file that cannot be read shows as a marker, so a
// failed comparison says the file was never written rather than empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(TextFiles, SavedReportOpensBackWithItsLinesAsTheyStand)
{
    test::TempProgramFolder folder;
    const QString path = folder.path(QStringLiteral("FreqReport.rpt"));
    const QString report = QStringLiteral("a, \"b\"\r\n  c \u00a3\u20ac");
    ASSERT_EQ(SaveTextToFile(path, report), QString());
    EXPECT_EQ(readAll(path), QByteArray("a, \"b\"\r\n  c \xa3\x80\r\n"));
    QString back;
    ASSERT_EQ(LoadTextFromFile(path, &back), QString());
    EXPECT_EQ(back, report + QStringLiteral("\r\n"));
}

TEST(TextFiles, TextEdgeCases)
{
    test::TempProgramFolder folder;
    const QString path = folder.path(QStringLiteral("t.rpt"));
    ASSERT_EQ(SaveTextToFile(path, QStringLiteral("first")), QString());
    ASSERT_EQ(SaveTextToFile(path, QString()), QString());
    EXPECT_EQ(readAll(path), QByteArray("\r\n")); // the second save replaced the first
    QString back = QStringLiteral("old");
    ASSERT_EQ(LoadTextFromFile(path, &back), QString());
    EXPECT_EQ(back, QStringLiteral("\r\n"));

    writeAll(path, QByteArray());
    ASSERT_EQ(LoadTextFromFile(path, &back), QString());
    EXPECT_EQ(back, QString());
}

TEST(TextFiles, FailuresAreReportedAndLeaveTheFileAlone)
{
    test::TempProgramFolder folder;
    QString text = QStringLiteral("kept");
    EXPECT_NE(LoadTextFromFile(folder.path(QStringLiteral("missing.rpt")), &text), QString());
    EXPECT_EQ(text, QStringLiteral("kept"));
    EXPECT_NE(SaveTextToFile(folder.path(QStringLiteral("no/such/folder/x.rpt")), text), QString());
    // A folder in the way of the file.
    QDir(folder.root()).mkdir(QStringLiteral("busy.rpt"));
    EXPECT_NE(SaveTextToFile(folder.path(QStringLiteral("busy.rpt")), text), QString());
}

TEST(TextFiles, ListsAreReadAsDelimitedFields)
{
    test::TempProgramFolder folder;
    const QString path = folder.path(QStringLiteral("WebSites.txt"));
    ASSERT_EQ(SaveListToFile(path, {QStringLiteral("one"), QStringLiteral("two, three"), QString()}), QString());
    EXPECT_EQ(readAll(path), QByteArray("one\r\ntwo, three\r\n\r\n"));
    QStringList items{QStringLiteral("kept")};
    ASSERT_EQ(LoadListFromFile(path, &items), QString());
    EXPECT_EQ(items, (QStringList{QStringLiteral("kept"), QStringLiteral("one"), QStringLiteral("two"),
                                  QStringLiteral("three"), QString()}));
}

TEST(TextFiles, DelimitedFieldsKeepQuotedCommas)
{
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
    EXPECT_TRUE(FileExists(folder.path(QStringLiteral("*.dat"))));
    EXPECT_TRUE(FileExists(folder.path(QStringLiteral("?.dat"))));
    EXPECT_FALSE(FileExists(folder.path(QStringLiteral("folder.dat"))));
    EXPECT_FALSE(FileExists(folder.path(QStringLiteral(".hidden.dat"))));
    EXPECT_FALSE(FileExists(folder.path(QStringLiteral("b*.dat"))));
    EXPECT_FALSE(FileExists(folder.path(QStringLiteral("missing.dat"))));
    EXPECT_FALSE(FileExists(QString()));
}
