/*
 * Checks the wheel library shipped as a resource. Each section is read and must meet its
 * guarantee, match the size table written beside it, and stay within the box and ticket limits.
 * test::checkCoverage counts the match-sized combinations that no line covers, and there must be
 * none. Further tests check that every drop-down choice lists a sensible number of wheels and that
 * the library is copied into the program folder.
 */
#include "TempProgramFolder.h"
#include "TestPaths.h"
#include "WheelCoverageCheck.h"

#include "shell/Settings.h"
#include "wheelgen/WheelDefinition.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <tuple>

using namespace nm;

namespace {

using Kind = std::tuple<int, int, int>; // pick, match, pool

// One row of the size table: the recorded line count for a given pick, match and pool.
struct SizeRow {
    int lines = 0;
    int bestKnown = 0; // 0: none published
};

QByteArray shippedBytes()
{
    QFile f(QStringLiteral(":/shipped/wheels.ini"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The size table the library tool wrote beside the library.
QMap<Kind, SizeRow> recordedSizes()
{
    QMap<Kind, SizeRow> rows;
    QFile f(QDir::cleanPath(QStringLiteral(NM_TEST_DATA_DIR "/../../tools/wheel-sizes.csv")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "tools/wheel-sizes.csv";
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Row 0 is the header and is skipped. Rows with fewer than five cells, such as a trailing
    // empty line, are ignored.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> cells = lines[i].trimmed().split(',');
        if (cells.size() < 5)
            continue;
        rows.insert({cells[0].toInt(), cells[1].toInt(), cells[2].toInt()}, {cells[3].toInt(), cells[4].toInt()});
    }
    return rows;
}

// Builds n choose r one factor at a time. Each partial product is itself a binomial count, so
// every division is exact. For 8 choose 3: 6, then 6*7/2 = 21, then 21*8/3 = 56.
long long choose(int n, int r)
{
    long long c = 1;
    for (int i = 1; i <= r; ++i)
        c = c * (n - r + i) / i;
    return c;
}

} // namespace

TEST(WheelLibrary, EveryShippedWheelMeetsItsGuarantee)
{
    const WheelFile file = WheelFile::fromBytes(shippedBytes());
    const QMap<Kind, SizeRow> sizes = recordedSizes();
    ASSERT_GT(file.wheelCount(), 0);
    EXPECT_EQ(file.wheelCount(), sizes.size()) << "every shipped wheel has a row in the size table";
    for (int section = 1; section <= file.wheelCount(); ++section) {
        const WheelRead read = readWheel(file, section);
        ASSERT_TRUE(read.ok()) << read.message.toStdString();
        const WheelDefinition &w = read.wheel;
        SCOPED_TRACE(w.name.toStdString());
        EXPECT_EQ(poolSizeFromTitle(w.name).boxes, w.pool);
        EXPECT_LE(w.pool, kWheelBoxCount);
        EXPECT_LE(w.tickets, kWheelMaxTickets);
        EXPECT_EQ(w.lines.size(), w.tickets);
        // combos must equal pool choose match, for example 56 for pool 8 and match 3.
        EXPECT_EQ(w.combos, choose(w.pool, w.match));

        const test::CoverageResult c = test::checkCoverage(w);
        EXPECT_FALSE(c.badLine);
        EXPECT_EQ(c.combinations, choose(w.pool, w.match));
        EXPECT_EQ(c.uncovered, 0);

        // A wheel may use no more lines than the table records for its pick, match and pool.
        const auto row = sizes.constFind({w.pick, w.match, w.pool});
        ASSERT_NE(row, sizes.cend()) << "no size recorded";
        EXPECT_LE(w.tickets, row->lines) << "larger than the size table records";
    }
}

// For guarantees 3 to 5 and each pick offered for them, the library must list from 5 to 20 wheels.
// Each title must yield a valid pool size.
TEST(WheelLibrary, EveryChoiceOfTheDropDownsListsFiveToTwentyWheels)
{
    const WheelFile file = WheelFile::fromBytes(shippedBytes());
    for (const QString &match : {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")})
        for (const QString &pick : pickItemsForMatch(match)) {
            const QList<WheelChoice> choices = LoadWheels(file, match, pick.toInt());
            EXPECT_GE(choices.size(), 5) << match.toStdString() << " if " << pick.toStdString();
            EXPECT_LE(choices.size(), 20) << match.toStdString() << " if " << pick.toStdString();
            for (const WheelChoice &c : choices)
                EXPECT_TRUE(poolSizeFromTitle(c.title).ok()) << c.title.toStdString();
        }
}

TEST(WheelLibrary, CopiedIntoTheProgramFolderAtFirstStart)
{
    test::TempProgramFolder folder;
    // Once the temporary folder is set up, the resolved wheel path at wheels/wheels.ini must hold
    // an exact copy of the shipped library.
    QFile copy(resolveWheelFile(WheelPath(Settings(folder.settings()))));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), shippedBytes());
    EXPECT_EQ(copy.fileName(), folder.path(QStringLiteral("wheels/wheels.ini")));
}
