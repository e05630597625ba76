#pragma once

#include "wheelgen/WheelDefinition.h"

#include <QByteArray>
#include <QStringList>

#include <initializer_list>

namespace nm::test {

// A small wheels.ini: "Demo" (pool 8, guarantee 3, pick 6, four lines); a
// second section whose match is "03"; a third whose pick is "06"; a fourth
// with Demo's pool, match and pick but other lines.
inline QByteArray demoWheelFile()
{
    const QStringList lines{
        "[Wheels]",
        "wheelcount=4",
        "",
        "[1]",
        "Wheelname=Demo ] 8 pool 4 lines",
        "pick=6",
        "match=3",
        "pool=8",
        "combos=56",
        "tickets=4",
        "1=1,2,3,4,5,6",
        "2=1,2,3,6,7,8",
        "3=1,4,5,6,7,8",
        "4=2,3,4,5,7,8",
        "",
        "[2]",
        "Wheelname=Leading zero match ] 8 pool 4 lines",
        "pick=6",
        "match=03",
        "pool=8",
        "combos=56",
        "tickets=4",
        "1=1,2,3,4,5,6",
        "2=1,2,3,6,7,8",
        "3=1,4,5,6,7,8",
        "4=2,3,4,5,7,8",
        "",
        "[3]",
        "Wheelname=Leading zero pick ] 8 pool 4 lines",
        "pick=06",
        "match=3",
        "pool=8",
        "combos=56",
        "tickets=4",
        "1=1,2,3,4,5,6",
        "2=1,2,3,6,7,8",
        "3=1,4,5,6,7,8",
        "4=2,3,4,5,7,8",
        "",
        "[4]",
        "Wheelname=Demo twin ] 8 pool 2 lines",
        "pick=6",
        "match=3",
        "pool=8",
        "combos=56",
        "tickets=2",
        "1=8,7,6,5,4,3",
        "2=1,2",
    };
    return lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

// The pool boxes of the examples: 03 07 11 15 19 22 28 33.
inline QStringList demoBoxes()
{
    return {"03", "07", "11", "15", "19", "22", "28", "33"};
}

// A wheel line of these places.
inline WheelLine wheelLine(std::initializer_list<int> places)
{
    WheelLine line;
    for (const int p : places)
        line.places[static_cast<size_t>(line.count++)] = static_cast<quint8>(p);
    return line;
}

// Lines as the file writes them: places joined by commas ("1,2,3").
inline QStringList lineTexts(const QList<WheelLine> &lines)
{
    QStringList out;
    for (const WheelLine &line : lines) {
        QStringList places;
        for (int p = 0; p < line.count; ++p)
            places << QString::number(line.places[static_cast<size_t>(p)]);
        out << places.join(u',');
    }
    return out;
}

} // namespace nm::test
