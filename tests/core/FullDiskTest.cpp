// A disk that fills during a save, in a real process on a small disk of its
// own (a 32 KB memory disk mounted in a mount namespace of the child's): the
// message names the space the write had, not what is left once the part of
// the copy written before the disk filled has taken it.

#include "DrawFileBuilder.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nm;

TEST(FullDisk, TheMessageNamesTheSpaceTheWriteHad)
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        GTEST_SKIP() << "unshare is not installed: no disk of the child's own can be made";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("db.dat"));
    const QString disk = dir.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(disk));
    // 270 draws of 45 bytes, 12,200 bytes with the draw the child adds; the
    // filler leaves 8 KB, of which the copy's lock may take a page.
    ASSERT_TRUE(test::writeDrawFile(source, test::syntheticDraws(270)));
    const QString database = disk + QStringLiteral("/db.dat");
    const QString script = QStringLiteral("mount -t tmpfs -o size=32k tmpfs '%1' && cp '%2' '%1/' && "
                                          "head -c 12288 /dev/zero > '%1/filler' && exec '%3' '%4'")
                               .arg(disk, source, QStringLiteral(NM_SAVE_UNDER_LIMIT), database);
    QProcess child;
    child.start(unshare, {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), script});
    ASSERT_TRUE(child.waitForFinished(30000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    if (!output.contains(QStringLiteral("save: ")))
        GTEST_SKIP() << "no memory disk can be mounted here: "
                     << QString::fromLocal8Bit(child.readAllStandardError()).toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("append: \n"))) << output.toStdString();
    const QRegularExpression said(
        QStringLiteral("save: The previous file could not be kept as %1\\.bak \\(the disk is full \\((\\d+) bytes free, "
                       "12200 needed\\)\\); %1 was not changed\\.\n")
            .arg(QRegularExpression::escape(database)));
    const QRegularExpressionMatch match = said.match(output);
    ASSERT_TRUE(match.hasMatch()) << output.toStdString();
    // A page or two: the space there was, some of which the copy filled.
    const qint64 free = match.captured(1).toLongLong();
    EXPECT_GT(free, 0) << output.toStdString();
    EXPECT_EQ(free % 4096, 0) << output.toStdString();
    EXPECT_LT(free, 12200) << output.toStdString();
}
