/*
 * Turns a draw record into display text: one blank-joined line, or nine list cells matching the
 * nine captions, each filled by drawRowCell. It also picks a database's date order from its file
 * name and reads a number field as a whole number from 0 to 255.
 */
#include "drawdb/DrawListLine.h"

#include "shell/TextValue.h"

namespace nm {

QString DrawListLine(const DrawRecord &r)
{
    const QChar blank(u' ');
    QString line;
    // Room for the usual line (the day starts at column 33), so the appends need not grow the
    // string.
    line.reserve(40);
    for (int i = 0; i < 6; ++i)
        line += padTwo(r.ball(i)) + blank;
    line += padTwo(r.BB) + blank;
    line += r.DrawDate + blank;
    // Reserved is a plain signed number, not zero-filled, so a wider value shifts the day to the
    // right.
    line += QString::number(r.Reserved) + blank;
    line += r.DrawDay;
    return line;
}

QString drawRowCell(const DrawRecord &r, int column)
{
    switch (column) {
    case 0: case 1: case 2: case 3: case 4: case 5:
        return padTwo(r.ball(column));
    case 6:
        return padTwo(r.BB);
    case 7:
        return r.DrawDate;
    case 8:
        return r.DrawDay;
    default:
        // Any column outside 0..8 gives an empty cell.
        return {};
    }
}

QStringList drawRowCells(const DrawRecord &r)
{
    QStringList cells;
    for (int c = 0; c < kDrawRowColumns; ++c)
        cells << drawRowCell(r, c);
    return cells;
}

QStringList drawRowCaptions()
{
    return {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
            QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("BB"), QStringLiteral("Date"),
            QStringLiteral("Day")};
}

bool isDayFirstDatabase(const QString &fileName)
{
    // Case-sensitive: a name beginning "uk" stays month first.
    return fileName.startsWith(QLatin1String("UK"));
}

DateOrder databaseDateOrder(const QString &fileName)
{
    return isDayFirstDatabase(fileName) ? DateOrder::DayFirst : DateOrder::MonthFirst;
}

bool wholeBallNumber(const QString &text, int *value)
{
    bool ok = false;
    // Trimmed and read as a decimal, so " 5.0 " is taken as well as "05"; empty or other text
    // fails with *value untouched.
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        return false;
    const long long n = roundHalfEven(v);
    // The range is checked after rounding, so *value is only set to a number from 0 to 255.
    if (n < 0 || n > 255)
        return false;
    *value = static_cast<int>(n);
    return true;
}

} // namespace nm
