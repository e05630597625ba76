// Every reader of the user's files refuses what is not a regular file (a
// named pipe, a folder, a device) with a message naming it, and none waits
// on a pipe: the pipe's watchdog would let a waiting reader go and say so.

#include "NamedPipe.h"
#include "TempProgramFolder.h"

#include "drawdb/DrawModel.h"
#include "drawdb/WebLinks.h"
#include "reporting/ReportFiles.h"
#include "shell/PluginList.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"
#include "wheelgen/WheelFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

using namespace nm;

namespace {

struct Reader {
    const char *name;
    const char *file; // in the program folder
    // Reads the file at path as the program does; the message it gives.
    std::function<QString(const QString &path)> read;
};

const Reader kReaders[] = {
    {"Database", "DataBases/UK-National-Lottery.dat", [](const QString &path) { return DrawModel().open(path); }},
    {"Report", "DataBases/Draws.rpt",
     [](const QString &) {
         QString text;
         return openReportFile(QStringLiteral("Draws.rpt"), &text);
     }},
    {"WheelFile", "wheels/wheels.ini", [](const QString &path) { return WheelFile::load(path).errorString(); }},
    {"PluginList", "Plugins/Plugins.txt",
     [](const QString &path) {
         QString error;
         readPluginList(path, ProgramFolder::root(), &error);
         return error;
     }},
    {"Settings", "settings.ini", [](const QString &path) { return SettingsStore(path).startMessage(); }},
    {"WebSites", "WebSites.txt", [](const QString &path) { return WebLinks::load(path).error; }},
};

enum class Kind { Pipe, Folder, Device };

class NotARegularFile : public testing::TestWithParam<std::tuple<Reader, Kind>> {};

} // namespace

TEST_P(NotARegularFile, IsRefusedWithAMessageNamingIt)
{
    const auto &[reader, kind] = GetParam();
    test::TempProgramFolder folder;
    const QString path = folder.path(QString::fromLatin1(reader.file));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path); // a file shipped at the first start
    std::unique_ptr<test::NamedPipe> pipe;
    QString what;
    switch (kind) {
    case Kind::Pipe:
        pipe = std::make_unique<test::NamedPipe>(path);
        if (!pipe->made())
            GTEST_SKIP() << "no named pipe can be made here";
        what = QStringLiteral("named pipe");
        break;
    case Kind::Folder:
        ASSERT_TRUE(QDir().mkpath(path));
        what = QStringLiteral("folder");
        break;
    case Kind::Device:
        if (!QFile::link(QStringLiteral("/dev/null"), path))
            GTEST_SKIP() << "no link to a device can be made here";
        what = QStringLiteral("device");
        break;
    }
    const QString message = reader.read(path);
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
    EXPECT_TRUE(message.contains(what)) << message.toStdString();
    if (pipe) {
        EXPECT_FALSE(pipe->readerWaited()) << "the reader opened the pipe and waited on it";
    }
}

namespace {

std::string caseName(const testing::TestParamInfo<NotARegularFile::ParamType> &info)
{
    static const char *const kinds[] = {"Pipe", "Folder", "Device"};
    return std::string(std::get<0>(info.param).name) + kinds[static_cast<int>(std::get<1>(info.param))];
}

} // namespace

INSTANTIATE_TEST_SUITE_P(EveryReader, NotARegularFile,
                         testing::Combine(testing::ValuesIn(kReaders),
                                          testing::Values(Kind::Pipe, Kind::Folder, Kind::Device)),
                         caseName);
