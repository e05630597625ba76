// Outside files far larger than the program makes are refused before they
// cost memory or reach a widget: a report file the report window could not
// show, a plug-in list of a million sections.

#include "TempProgramFolder.h"

#include "reporting/ReportFiles.h"
#include "shell/PluginList.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace nm;

namespace {

// Creates the parent folder first, so paths under the report or plug-in folders can be written;
// true only when the file opened and every byte was written.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

struct ReportCase {
    const char *name;
    // When size is set, these bytes are written first and the file is then grown to size, leaving
    // a hole that takes no disk space.
    QByteArray bytes;  // written as the file, unless size is set
    qint64 size = 0;   // a sparse file of this size
    const char *refusal; // the start of the message, empty when the report opens
};

class ReportFileSize : public ::testing::TestWithParam<ReportCase> {};

} // namespace

// The text is set to "untouched" beforehand, so a refusal that wrote anything into it would show.
TEST_P(ReportFileSize, TooLargeForTheWindowIsRefusedBeforeItIsRead)
{
    test::TempProgramFolder folder;
    const ReportCase &c = GetParam();
    const QString path = reportFilesDir() + QStringLiteral("/Big.rpt");
    ASSERT_TRUE(writeBytes(path, c.bytes));
    if (c.size > 0) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // A filesystem that cannot grow the file this way cannot hold the case, so it is skipped
        // rather than failed.
        if (!f.resize(c.size))
            GTEST_SKIP() << "no sparse file here";
    }
    QString text = QStringLiteral("untouched");
    const QString error = openReportFile(QStringLiteral("Big.rpt"), &text);
    if (QByteArray(c.refusal).isEmpty()) {
        EXPECT_EQ(error, QString());
        // Every accepted case is plain ASCII with CRLF line ends, so the text holds as many
        // characters as the file holds bytes.
        EXPECT_EQ(text.size(), c.bytes.size());
    } else {
        EXPECT_TRUE(error.startsWith(QString::fromLatin1(c.refusal))) << error.toStdString();
        EXPECT_EQ(text, QStringLiteral("untouched"));
    }
}

// 140 MB is 140 * 1024 * 1024 = 146800640 bytes and 100 MB is 104857600, both above the
// 16777216-byte limit; the line cases sit one character over and exactly at kMaxReportLineLength.
INSTANTIATE_TEST_SUITE_P(
    Report, ReportFileSize,
    ::testing::Values(
        ReportCase{"OfOrdinaryLines", QByteArray("a line of a report\r\n").repeated(1000), 0, ""},
        ReportCase{"At140MB", "x\r\n", 140LL * 1024 * 1024, "The report Big.rpt is 146800640 bytes long; the report "
                                                             "window shows reports of at most 16777216 bytes"},
        ReportCase{"WithALineOf100MB", "", 100LL * 1024 * 1024, "The report Big.rpt is 104857600 bytes long"},
        ReportCase{"WithALineLongerThanTheWindowShows", QByteArray(kMaxReportLineLength + 1, 'x') + "\r\n", 0,
                   "The report Big.rpt has a line of 32769 characters; the report window shows lines of at most 32768"},
        ReportCase{"WithTheLongestLineTheWindowShows", QByteArray(kMaxReportLineLength, 'x') + "\r\n", 0, ""}),
    [](const auto &info) { return std::string(info.param.name); });

// About 24 bytes for each of a million sections makes roughly 24 MB, far over the 1048576-byte
// limit; the message must name the native path and the exact size, and no entry comes back.
TEST(PluginListSize, AMillionSectionsAreRefusedWithAMessage)
{
    test::TempProgramFolder folder;
    const QString list = folder.path(QStringLiteral("Plugins/Plugins.txt"));
    QByteArray bytes = "[plugins]\r\ncount=32767\r\n";
    bytes.reserve(24 * 1000000);
    for (int i = 1; i <= 1000000; ++i)
        bytes += "[" + QByteArray::number(i) + "]\r\nName=P\r\nlocation=/p\r\n";
    ASSERT_TRUE(writeBytes(list, bytes));
    QString error;
    EXPECT_TRUE(readPluginList(list, folder.root(), &error).isEmpty());
    EXPECT_EQ(error, QStringLiteral("The plug-in list %1 is %2 bytes long; a plug-in list may be at most 1048576 bytes, "
                                    "so it was not read and the Plugins menu lists no programs.")
                         .arg(QDir::toNativeSeparators(list))
                         .arg(bytes.size()));
}

// The file stays under the size limit, yet the 2 that the first count gives keeps only sections 1
// and 2: the first [1] and the first of its keys win, "[02]" is not section 2 while "[ 2 ]" is,
// and $app.path$ becomes the given root.
TEST(PluginListSize, OnlyTheCountedSectionsAreKeptAndAChangeIsReadAgain)
{
    test::TempProgramFolder folder;
    const QString list = folder.path(QStringLiteral("Plugins/Plugins.txt"));
    // Thousands of sections the count does not reach, one counted twice.
    QByteArray bytes = "[1]\r\nname=One\r\nName=Not this\r\nlocation=$app.path$/one\r\n[1]\r\nName=Later one\r\n";
    for (int i = 3; i < 20000; ++i)
        bytes += "[" + QByteArray::number(i) + "]\r\nName=P\r\n";
    bytes += "[02]\r\nName=Not two\r\n[ 2 ]\r\nName=Two\r\nlocation=/two\r\n[PLUGINS]\r\ncount = 2\r\n[plugins]\r\ncount=9\r\n";
    ASSERT_TRUE(writeBytes(list, bytes));
    QString error;
    QList<PluginEntry> entries = readPluginList(list, QStringLiteral("/opt/n"), &error);
    EXPECT_EQ(error, QString());
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].name, QStringLiteral("One"));
    EXPECT_EQ(entries[0].location, QStringLiteral("/opt/n/one"));
    EXPECT_EQ(entries[1].name, QStringLiteral("Two"));
    // A change of the file, even of the same size, is read again.
    bytes.replace("Name=Two", "Name=Six");
    ASSERT_TRUE(writeBytes(list, bytes));
    entries = readPluginList(list, QStringLiteral("/opt/n"));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].name, QStringLiteral("Six"));
}
