/*
 * Turns a finished scan into two tab-separated text tables and the printable Ball Placement
 * Report. positionCountsTable and positionGapsTable walk numbers 1 to 99 in order and skip the
 * same numbers, so row i of one table is the same number as row i of the other. matchingTableRow
 * and ballPlacementReport rely on that alignment. The tables and the report are empty until the
 * stats are scanned.
 */
#include "statistics/PositionTables.h"

#include "shell/TextValue.h"

#include <QLocale>

namespace nm {
namespace {

// Report lines end in carriage return and line feed on every platform.
const QString kCrLf = QStringLiteral("\r\n");

// Numbers with a row in the tables: seen in at least one position.
bool hasTableRow(const PositionStats &stats, int n)
{
    for (int p = 0; p < PositionStats::kPositions; ++p)
        if (stats.count(p, n) != 0)
            return true;
    return false;
}

QStringList tableHead(const QString &description)
{
    // These four rows come before the number rows, so number rows start at index 4 in both tables.
    return {description, QString(), positionTableHeader(), QString()};
}

QString rowLabel(int n)
{
    return QString::number(n) + QStringLiteral(": =");
}

QString shortDate(const QDate &date)
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

} // namespace

QString averageGapText(int drawsScanned, qint32 count)
{
    // A number never seen in a position has no gap, and returning "0" keeps the division below
    // from dividing by zero.
    if (count == 0)
        return QStringLiteral("0");
    // With 100 draws and a count of 3, the quotient 33.333… is cut to "33.33"; a count of 4 gives
    // "25".
    return shortestNumber(static_cast<double>(drawsScanned) / count).left(5);
}

QString positionTableHeader()
{
    return QStringList{QStringLiteral("Ball"), QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd"),
                       QStringLiteral("4th"),  QStringLiteral("5th"), QStringLiteral("6th"), QStringLiteral("Sum")}
        .join(u'\t');
}

QStringList positionCountsTable(const PositionStats &stats)
{
    if (!stats.scanned())
        return {};
    QStringList out = tableHead(QStringLiteral("Shows how many times each ball appeared 0 = no show"));
    // Starting at 1 keeps number 0, the absent ball, out of both tables; a number counted in no
    // position gets no row in either.
    for (int n = 1; n < PositionStats::kNumbers; ++n) {
        if (!hasTableRow(stats, n))
            continue;
        QStringList fields{rowLabel(n)};
        for (int p = 0; p < PositionStats::kPositions; ++p)
            fields << QString::number(stats.count(p, n));
        fields << QString::number(stats.mainCount(n));
        out << fields.join(u'\t');
    }
    return out;
}

QStringList positionGapsTable(const PositionStats &stats)
{
    if (!stats.scanned())
        return {};
    QStringList out = tableHead(QStringLiteral("Shows how many draws past between each ball apperance 0 = no show"));
    const int d = stats.drawsScanned();
    for (int n = 1; n < PositionStats::kNumbers; ++n) {
        if (!hasTableRow(stats, n))
            continue;
        QStringList fields{rowLabel(n)};
        // The sum adds the figures that leadingNumber reads back from the cut texts, so it follows
        // the columns as shown rather than the exact quotients.
        double sum = 0.0;
        for (int p = 0; p < PositionStats::kPositions; ++p) {
            const QString gap = averageGapText(d, stats.count(p, n));
            sum += leadingNumber(gap);
            fields << gap;
        }
        fields << QString::number(roundHalfEven(sum));
        out << fields.join(u'\t');
    }
    return out;
}

std::optional<int> matchingTableRow(const QString &pressedRow, const QStringList &otherTable)
{
    // Number rows begin "n: =", so three characters tell numbers apart: "5: " and "50:" differ.
    // The two description rows both begin "Sho" and so match each other.
    const QString key = pressedRow.left(3);
    for (qsizetype i = 0; i < otherTable.size(); ++i)
        if (otherTable[i].left(3) == key)
            return static_cast<int>(i);
    return std::nullopt;
}

QString ballPlacementReport(const PositionStats &stats, const QDate &today)
{
    // Both tables come from the same stats and have the same rows, which lets the loop below index
    // gaps with the counts index.
    const QStringList counts = positionCountsTable(stats);
    const QStringList gaps = positionGapsTable(stats);
    if (counts.isEmpty())
        return {};
    const QString rule(131, u'_');
    const QString bar = QStringLiteral("\t|\t");
    const QString date = shortDate(today);
    // The explanation's worked example quotes number 1's real count as the lowest ball.
    const QString v = QString::number(stats.count(0, 1));

    QString text = QStringLiteral("Numerast: Ball Placement Report: Printed on ") + date + kCrLf + kCrLf;
    text += rule + kCrLf;
    // Row 2, the header, stands over both halves; rows 0, 1 and 3 (the description and the blanks)
    // are left out of the report.
    text += counts[2] + bar + counts[2] + kCrLf;
    for (qsizetype i = 4; i < counts.size(); ++i)
        text += counts[i] + bar + gaps[i] + kCrLf;
    text += rule + kCrLf + kCrLf;
    text += QStringLiteral("The left list shows the number of times a ball appeared as a 1st, 2nd, 3rd ball etc. Sum "
                           "shows the total of all 6 fields")
            + kCrLf;
    text += QStringLiteral("The right list shows the average number of draws that past between each appearance. Sum "
                           "shows the total of all 6 fields")
            + kCrLf + kCrLf;
    text += rule + kCrLf + kCrLf;
    text += QStringLiteral("When numbers are drawn they are placed in ascending numerical  order ")
            + QStringLiteral("\"lowest to highest\"") + kCrLf;
    text += QStringLiteral("The above stats show the amount of times each ball appeared as a first ball second ball "
                           "third ball and so on.")
            + kCrLf;
    text += QStringLiteral("Note: This is not the order they where drawn in, each draws numbers have been sorted from "
                           "lowest to highest pri to creating this report.")
            + kCrLf;
    text += QStringLiteral("For example (on the left list, top left) Ball1 (Down) and 1st (across) = ") + v
            + QStringLiteral(" this means number 1 has appeared ") + v + QStringLiteral(" times as a lowest ball.")
            + kCrLf;
    text += kCrLf + QStringLiteral("Printed by Numerast ") + date + kCrLf;
    return text;
}

} // namespace nm
