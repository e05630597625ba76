/*
 * These tests run a print helper program, copied into a fresh folder, with the print module placed
 * in one of several spots. Each case sets the offscreen platform and may put the working folder
 * first on LD_LIBRARY_PATH. The program runs with a PDF path, and the test reads what it prints to
 * stdout. Printing must succeed only when a real module lies beside the program; otherwise no PDF
 * is written and the program names the reason.
 */
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Where the print module lies when a program prints: only the one beside the
// program is loaded; without it the report is not printed, and the program
// says so.
struct ModulePlace {
    const char *name;
    bool besideProgram = false;   // the module in the program's own folder
    bool brokenBeside = false;    // a file of the module's name there that is no module
    bool inWorkingFolder = false; // the module in the working folder, which is on the library path
    bool prints = false;
};

class PrintModule : public ::testing::TestWithParam<ModulePlace> {};

TEST_P(PrintModule, IsLoadedFromTheProgramsFolderOnly)
{
    const ModulePlace &place = GetParam();
    QTemporaryDir programFolder;
    QTemporaryDir workingFolder;
    ASSERT_TRUE(programFolder.isValid() && workingFolder.isValid());
    // The program is copied so that its folder is a temporary one whose contents the test
    // controls.
    const QString program = programFolder.filePath(QStringLiteral("print_from_folder"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(NM_PRINT_FROM_FOLDER), program));
    // The copy is given the original's permissions so that it can run.
    ASSERT_TRUE(QFile::setPermissions(program, QFile::permissions(QStringLiteral(NM_PRINT_FROM_FOLDER))));
    const QString module = QStringLiteral(NM_PRINT_MODULE);
    const QString moduleName = QFileInfo(module).fileName();
    if (place.besideProgram) {
        ASSERT_TRUE(QFile::copy(module, programFolder.filePath(moduleName)));
    }
    if (place.brokenBeside) {
        // A file with the module's name but no module content, in the program's folder.
        QFile broken(programFolder.filePath(moduleName));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        ASSERT_EQ(broken.write("not a module\n"), 13);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (place.inWorkingFolder) {
        ASSERT_TRUE(QFile::copy(module, workingFolder.filePath(moduleName)));
        const QString path = env.value(QStringLiteral("LD_LIBRARY_PATH"));
        // The working folder goes before any library path already set, joined with a colon.
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), workingFolder.path() + (path.isEmpty() ? QString() : u':' + path));
    }

    const QString pdf = workingFolder.filePath(QStringLiteral("report.pdf"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(workingFolder.path());
    child.start(program, {pdf});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit);
    // Exit code 0 is expected even when nothing is printed. The refusal comes as text on stdout,
    // not as an error exit.
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().constData();
    const QString said = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    QFile written(pdf);
    if (place.prints) {
        EXPECT_EQ(said, QStringLiteral("printed"));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.readAll().startsWith("%PDF-"));
    } else {
        EXPECT_TRUE(said.startsWith(QStringLiteral("Printing is not available ("))) << said.toStdString();
        EXPECT_TRUE(said.endsWith(QStringLiteral("), so the report was not printed."))) << said.toStdString();
        // When printing is refused, no PDF file is created at all.
        EXPECT_FALSE(written.exists());
    }
}

INSTANTIATE_TEST_SUITE_P(Places, PrintModule,
                         ::testing::Values(ModulePlace{"BesideTheProgram", true, false, false, true},
                                           ModulePlace{"Absent", false, false, false, false},
                                           ModulePlace{"NoModuleBesideTheProgram", false, true, false, false},
                                           ModulePlace{"OnlyInTheWorkingFolderAndLibraryPath", false, false, true, false}),
                         [](const ::testing::TestParamInfo<ModulePlace> &info) { return std::string(info.param.name); });

} // namespace
