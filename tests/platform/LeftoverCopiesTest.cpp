// The clean-up of temporary copies that the program's own interrupted writes
// left behind: at every kind of write, in whatever folder it writes, it
// removes only what carries the program's own marker, and only in the
// program's own folders. The user's files, whatever they are named, stay.

#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "LeftoverCopies.h"
#include "TempProgramFolder.h"

#include "drawdb/DrawModel.h"
#include "import/ImportDatabase.h"
#include "import/ImportRows.h"
#include "import/ImportText.h"
#include "reporting/ReportFiles.h"
#include "shell/ProgramFolder.h"
#include "shell/TextFiles.h"
#include "wheelgen/HtmlReports.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace nm;

namespace {

// Names a user may well give: each was once taken for a leftover copy.
const QStringList kUsersFiles{QStringLiteral("X.dat.Backup"),      QStringLiteral("notes.txt.Backup"),
                              QStringLiteral("budget.csv.Q12024"), QStringLiteral("thesis.html.Final1"),
                              QStringLiteral("Lotto.csv.2024v1"),  QStringLiteral("notes.rpt.Draft2"),
                              QStringLiteral("report.pdf.part")};

// The folders written to: the program's, and one the user picks for a PDF.
struct Folders {
    test::TempProgramFolder program;
    QTemporaryDir documents;
    QString database = ProgramFolder::databasePath(QStringLiteral("UK.dat"));
    QString pdf = documents.filePath(QStringLiteral("report.pdf"));
};

struct WriteCase {
    const char *name;
    std::function<QString(Folders &)> write;    // an error text, empty when written
    std::function<QString(Folders &)> folder;   // the folder the write goes to
};

DrawRecord aDraw()
{
    return test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Sat"), QStringLiteral("06/03/04"));
}

QString databaseFolder(Folders &)
{
    return ProgramFolder::databasesDir();
}

const WriteCase kWrites[] = {
    {"Add",
     [](Folders &f) {
         DrawModel model;
         const QString error = model.open(f.database);
         return error.isEmpty() ? model.append(aDraw()) : error;
     },
     databaseFolder},
    {"Save",
     [](Folders &f) {
         DrawModel model;
         QString error = model.open(f.database);
         if (error.isEmpty())
             error = model.replace(1, aDraw());
         return error.isEmpty() ? model.save() : error;
     },
     databaseFolder},
    {"Import",
     [](Folders &f) {
         const QVector<ImportRow> rows =
             SplitThemUp(ImportTextFile(QByteArray("Sat 06/03/04, 1, 2, 3, 4, 5, 6, 7\r\n"), QChar(u',')).lines,
                         DateOrder::DayFirst);
         return ImportDatabase::write(f.database, rows);
     },
     databaseFolder},
    {"ReportSave", [](Folders &) { return saveReportFile(QStringLiteral("Weekly"), QStringLiteral("a report")); },
     [](Folders &) { return reportFilesDir(); }},
    {"WheelReport", [](Folders &) { return saveReport(QStringLiteral("Wheel.html"), "<html></html>").error; },
     [](Folders &) { return ProgramFolder::reportsDir(); }},
    {"SettingsWrite",
     [](Folders &f) {
         const bool stored = f.program.settings().set(QStringLiteral("Quorvale"), QStringLiteral("Data"),
                                                      QStringLiteral("DataBaseName"), QStringLiteral("UK.dat"));
         return stored ? QString() : QStringLiteral("not stored");
     },
     [](Folders &f) { return QFileInfo(f.program.settings().filePath()).absolutePath(); }},
    {"PrintToPdf",
     [](Folders &f) {
         // Printing needs a program of its own: the print module lies beside it.
         QProcess child;
         child.start(QStringLiteral(NM_PRINT_FROM_FOLDER), {f.pdf});
         if (!child.waitForFinished(60000))
             return QStringLiteral("the print did not end");
         const QString said = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
         return said == QLatin1String("printed") ? QString() : said;
     },
     [](Folders &f) { return f.documents.path(); }},
};

bool makeFile(const QString &path, const QDateTime &when)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("kept\n") == 5 && f.flush()
           && f.setFileTime(when, QFileDevice::FileModificationTime);
}

class LeftoverCopies : public ::testing::TestWithParam<WriteCase> {};

} // namespace

TEST_P(LeftoverCopies, OnlyTheProgramsOwnGoAndOnlyFromItsOwnFolders)
{
    Folders f;
    ASSERT_TRUE(f.documents.isValid());
    ASSERT_TRUE(test::writeDrawFile(f.database, test::syntheticDraws(3)));
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    const QStringList folders{ProgramFolder::databasesDir(), ProgramFolder::reportsDir(), f.program.root(),
                              f.documents.path()};
    for (const QString &folder : folders)
        for (const QString &name : kUsersFiles)
            ASSERT_TRUE(makeFile(folder + u'/' + name, hourAgo)) << name.toStdString();
    // What this program's write cut short an hour ago left in the folder written.
    const QString written = GetParam().folder(f);
    const QStringList left = test::leaveTemporaryCopies({written + QStringLiteral("/UK.dat")});
    ASSERT_EQ(left.size(), 1);
    const QString leftover = left.front();
    {
        QFile f(leftover);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(hourAgo, QFileDevice::FileModificationTime));
    }

    ASSERT_EQ(GetParam().write(f).toStdString(), "");

    for (const QString &folder : folders)
        for (const QString &name : kUsersFiles)
            EXPECT_EQ(test::fileBytes(folder + u'/' + name), QByteArray("kept\n"))
                << (folder + u'/' + name).toStdString();
    // The leftover goes from the program's folders; a folder the user picked is not cleaned.
    EXPECT_EQ(QFile::exists(leftover), !ProgramFolder::isOwnFolder(written)) << leftover.toStdString();
    // The write itself leaves no temporary copy.
    for (const QString &folder : folders) {
        const QStringList marked = QDir(folder).entryList({u'*' + TemporaryCopy::marker() + u'*'}, QDir::Files | QDir::Hidden);
        EXPECT_EQ(marked.size(), folder == written && QFile::exists(leftover) ? 1 : 0) << folder.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, LeftoverCopies, ::testing::ValuesIn(kWrites),
                         [](const auto &info) { return std::string(info.param.name); });
