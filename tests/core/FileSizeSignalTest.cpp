// Under a real file-size limit ("ulimit -f"), set for a child process that
// starts as the program does: a save that would pass the limit fails with a
// message naming the limit, the program keeps running and the file is as it was.

#include "DrawFileBuilder.h"
#include "FileBytes.h"
#include "TempProgramFolder.h"

#include <QProcess>

#include <csignal>

#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace nm;

namespace {

struct ChildRun {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString output;
};

ChildRun saveUnderLimit(const QString &database, qint64 limit, const QStringList &extra = {})
{
    QProcess child;
    child.setProgram(QStringLiteral(NM_SAVE_UNDER_LIMIT));
    child.setArguments(QStringList{database} + extra);
    child.setChildProcessModifier([limit] {
        // A fresh process under "ulimit -f": the signal at its default, the limit set.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit l{};
        getrlimit(RLIMIT_FSIZE, &l);
        l.rlim_cur = static_cast<rlim_t>(limit);
        setrlimit(RLIMIT_FSIZE, &l);
    });
    child.start();
    ChildRun run;
    if (!child.waitForFinished(30000))
        return run;
    run.status = child.exitStatus();
    run.code = child.exitCode();
    run.output = QString::fromLocal8Bit(child.readAllStandardOutput());
    return run;
}

class FileSizeSignal : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    QString path = folder.path(QStringLiteral("DataBases/UK-Limit.dat"));
};

} // namespace

TEST_F(FileSizeSignal, ASaveUnderARealLimitIsReportedAndTheProgramRunsOn)
{
    ASSERT_TRUE(test::writeDrawFile(path, test::syntheticDraws(20)));
    const QByteArray before = test::fileBytes(path);
    const ChildRun run = saveUnderLimit(path, before.size() + 2);
    ASSERT_EQ(run.status, QProcess::NormalExit) << run.output.toStdString();
    EXPECT_EQ(run.code, 0);
    const QString limitNamed = QStringLiteral("may not write files longer than %1 bytes (a file-size limit is set "
                                              "for it)")
                                   .arg(before.size() + 2);
    EXPECT_TRUE(run.output.contains(QStringLiteral("append: The draw could not be added to %1: the file would be")
                                        .arg(path)))
        << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(limitNamed + QStringLiteral(". Nothing was changed.\n"))) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("save: The file %1 could not be written (").arg(path)))
        << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("\nstill running\n"))) << run.output.toStdString();
    EXPECT_EQ(test::fileBytes(path), before);
}

TEST_F(FileSizeSignal, WithoutTheProgramsStartTheSignalEndsIt)
{
    // What the start is for: the same child, not started as the program, is
    // ended by the signal at its first write past the limit.
    ASSERT_TRUE(test::writeDrawFile(path, test::syntheticDraws(20)));
    const QByteArray before = test::fileBytes(path);
    const ChildRun run = saveUnderLimit(path, before.size() + 2, {QStringLiteral("--without-start")});
    EXPECT_EQ(run.status, QProcess::CrashExit);
    EXPECT_FALSE(run.output.contains(QStringLiteral("still running")));
}
