// The backup a write keeps ("<name>.bak") may be read by whoever may read the
// file it keeps, and by nobody else: a database the user made private stays
// private in its backup, whatever the folder, the user's umask or a former
// backup allow.

#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "TempProgramFolder.h"

#include "drawdb/DrawModel.h"
#include "import/ImportDatabase.h"
#include "import/ImportRows.h"
#include "import/ImportText.h"
#include "shell/ProgramFolder.h"

#include <QFile>

#include <functional>
#include <ios>
#include <string>
#include <tuple>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace nm;

namespace {

// The permission bits of a file, -1 when it is not there.
int modeOf(const QString &path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

bool setMode(const QString &path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)) == 0;
}

DrawRecord drawOf(int first)
{
    return test::makeDraw({first, 11, 22, 33, 40, 45}, 7, QStringLiteral("Sat"), QStringLiteral("06/03/04"));
}

// A write that replaces a database of three draws, which a model has open,
// keeping the former file as its backup; an error text, empty when written.
struct BackupWrite {
    const char *name;
    std::function<QString(DrawModel &, const QString &database)> write;
};

const BackupWrite kBackupWrites[] = {
    {"Edit",
     [](DrawModel &model, const QString &) {
         const QString refused = model.replace(1, drawOf(3));
         return refused.isEmpty() ? model.save() : refused;
     }},
    {"Delete",
     [](DrawModel &model, const QString &) {
         const QString refused = model.remove(2);
         return refused.isEmpty() ? model.save() : refused;
     }},
    // An add after an unsaved edit writes the whole file again.
    {"AddAfterAnEdit",
     [](DrawModel &model, const QString &) {
         const QString refused = model.replace(1, drawOf(3));
         return refused.isEmpty() ? model.append(drawOf(4)) : refused;
     }},
    {"Rewrite", [](DrawModel &model, const QString &) { return model.rewrite(); }},
    {"ImportOverIt",
     [](DrawModel &, const QString &database) {
         QVector<ImportRow> rows =
             SplitThemUp(ImportTextFile(QByteArray("Sat 03/01/04, 1, 12, 23, 34, 41, 45, 7\r\n"), QChar(u',')).lines,
                         DateOrder::DayFirst);
         if (checkImportRows(rows, DateOrder::DayFirst).code != ImportCheck::Verified)
             return QStringLiteral("the import's rows did not pass their check");
         return ImportDatabase::write(database, rows);
     }},
};

// What the database's permissions are, and whether a backup of everyone's
// (made before it was made private) is there already.
struct Access {
    const char *name;
    int mode;
    bool formerBackup;
};

const Access kAccesses[] = {
    {"Private", 0600, false},
    {"GroupReads", 0640, false},
    {"PrivateOverAnOpenBackup", 0600, true},
};

class BackupAccess : public ::testing::TestWithParam<std::tuple<BackupWrite, Access>> {};

} // namespace

TEST_P(BackupAccess, IsTheAccessOfTheFileItKeeps)
{
    const auto &[write, access] = GetParam();
    test::TempProgramFolder folder;
    const QString database = ProgramFolder::databasePath(QStringLiteral("UK-Private.dat"));
    const QString bak = database + QStringLiteral(".bak");
    ASSERT_TRUE(test::writeDrawFile(database, test::syntheticDraws(3)));
    if (access.formerBackup) {
        ASSERT_TRUE(test::writeDrawFile(bak, test::syntheticDraws(1)));
        ASSERT_TRUE(setMode(bak, 0644));
    }
    ASSERT_TRUE(setMode(database, access.mode));
    const QByteArray before = test::fileBytes(database);
    DrawModel model;
    ASSERT_EQ(model.open(database), QString());

    ASSERT_EQ(write.write(model, database).toStdString(), "");
    EXPECT_EQ(test::fileBytes(bak), before);
    EXPECT_EQ(modeOf(bak), access.mode) << "the backup's mode is " << std::oct << modeOf(bak);
    EXPECT_EQ(modeOf(database), access.mode) << "the database's mode is " << std::oct << modeOf(database);
}

INSTANTIATE_TEST_SUITE_P(EveryWriteKeepingABackup, BackupAccess,
                         ::testing::Combine(::testing::ValuesIn(kBackupWrites), ::testing::ValuesIn(kAccesses)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });
