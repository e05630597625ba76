/*
 * Tests the helpers that turn a DrawRecord into a fixed-column line or a list of cells, reverse a
 * table of rows, read date order from a database file name, and parse ball numbers. The tests
 * compare exact strings, so any change to padding or column offsets must be matched here.
 */
#include "drawdb/DrawListLine.h"
#include "shell/TextCleaners.h"

#include <gtest/gtest.h>

using namespace nm;

namespace {

TEST(ReverseListView, ReversesRowsKeepingTenColumns)
{
    // An empty table must pass through and stay empty.
    QVector<QStringList> none;
    ReverseListView(none);
    EXPECT_TRUE(none.isEmpty());

    QStringList wide;
    for (int c = 0; c < 12; ++c)
        wide << QStringLiteral("c%1").arg(c);
    // Only a row longer than ten cells is altered: the twelve-cell row keeps its size, but its
    // last two cells come back empty.
    QVector<QStringList> rows{{QStringLiteral("A"), QStringLiteral("a1")}, {QStringLiteral("B")}, wide};
    ReverseListView(rows);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].mid(0, 10), wide.mid(0, 10));
    EXPECT_EQ(rows[0].at(10), QString());
    EXPECT_EQ(rows[0].at(11), QString());
    EXPECT_EQ(rows[1], QStringList{QStringLiteral("B")});
    EXPECT_EQ(rows[2], (QStringList{QStringLiteral("A"), QStringLiteral("a1")}));
}

TEST(DrawListLine, ExampleRecordAndFixedColumns)
{
    DrawRecord r;
    r.B1 = QStringLiteral("05");
    r.B2 = QStringLiteral("12");
    r.B3 = QStringLiteral("23");
    r.B4 = QStringLiteral("34");
    r.B5 = QStringLiteral("41");
    r.B6 = QStringLiteral("47");
    r.BB = QStringLiteral("09");
    r.DrawDay = QStringLiteral("Sat");
    r.DrawDate = QStringLiteral("05/03/05");
    const QString line = DrawListLine(r);
    EXPECT_EQ(line, QStringLiteral("05 12 23 34 41 47 09 05/03/05 0 Sat"));
    // The offsets fix the layout. Seven two-character balls with single spaces end at 20, the
    // eight-character date starts at 21, a fixed 0 sits at 30, and the day runs from 32 to the
    // end.
    EXPECT_EQ(line.mid(18, 2), QStringLiteral("09"));
    EXPECT_EQ(line.mid(21, 8), QStringLiteral("05/03/05"));
    EXPECT_EQ(line.mid(30, 1), QStringLiteral("0"));
    EXPECT_EQ(line.mid(32), QStringLiteral("Sat"));
    // The cells hold the same values as the line, but without the fixed 0 column.
    EXPECT_EQ(drawRowCells(r), (QStringList{QStringLiteral("05"), QStringLiteral("12"), QStringLiteral("23"),
                                            QStringLiteral("34"), QStringLiteral("41"), QStringLiteral("47"),
                                            QStringLiteral("09"), QStringLiteral("05/03/05"), QStringLiteral("Sat")}));

    // An empty ball prints as 00 and a one-digit 7 pads to 07, so the offsets above still hold.
    r.B4.clear();
    r.BB = QStringLiteral("7");
    EXPECT_EQ(DrawListLine(r), QStringLiteral("05 12 23 00 41 47 07 05/03/05 0 Sat"));
    EXPECT_EQ(drawRowCell(r, 3), QStringLiteral("00"));
}

TEST(DatabaseName, DateOrder)
{
    EXPECT_TRUE(isDayFirstDatabase(QStringLiteral("UK-National-Lottery.dat")));
    EXPECT_FALSE(isDayFirstDatabase(QStringLiteral("US-Powerball.dat")));
    // The check is case-sensitive: a lower-case uk prefix does not count as day-first.
    EXPECT_FALSE(isDayFirstDatabase(QStringLiteral("uk-lower.dat")));
}

TEST(WholeBallNumber, AcceptsWholeNumbersUpTo255)
{
    int n = -1;
    EXPECT_TRUE(wholeBallNumber(QStringLiteral("05"), &n));
    EXPECT_EQ(n, 5);
    EXPECT_TRUE(wholeBallNumber(QStringLiteral("00"), &n));
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(wholeBallNumber(QStringLiteral("255"), &n));
    EXPECT_FALSE(wholeBallNumber(QString(), &n));
    EXPECT_FALSE(wholeBallNumber(QStringLiteral("256"), &n));
    EXPECT_FALSE(wholeBallNumber(QStringLiteral("x7"), &n));
}

} // namespace
