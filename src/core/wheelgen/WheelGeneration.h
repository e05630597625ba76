#pragma once

#include "wheelgen/WheelDefinition.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nm {

// A generated wheel: the values the reports show, the pool numbers as the
// boxes held them, and the lines in the wheel-lines list's two forms.
struct GeneratedWheel {
    QString name;    // CurWheelName
    int pick = 0;    // CurWheelPick
    int match = 0;   // CurWheelMatch
    int pool = 0;    // NumberBoxCount
    int combos = 0;  // CurWheelCombos
    int tickets = 0; // CurWheelTickets
    // UserNumbers(0) to UserNumbers(pool - 1): the box texts as they stood.
    QStringList userNumbers;
    // One row per line with at least two numbers, in line-key order: each
    // cell is a number zero-filled to two digits followed by a blank ("07 ").
    QList<QStringList> rows;
    // One text per line key (a tab before each cell, empty for a line of
    // fewer than two numbers), in ascending text order.
    QStringList sortedLines;
};

struct Generation {
    GeneratedWheel wheel;
    QString message; // empty on success
    bool ok() const { return message.isEmpty(); }
};

// Generates a checked wheel from the number boxes (box i is pool place i + 1;
// at least `wheel.pool` texts). boxCount is the number of boxes shown; a wheel
// whose pool differs from it is refused with a message.
Generation GenerateWheel(const WheelDefinition &wheel, const QStringList &boxes, int boxCount);

// "Generate" over the definitions file: the first section whose pool is
// boxCount and whose match and pick texts equal the two drop-down texts
// exactly; the chosen title's section instead when it fits so too (of two
// sections alike, the one clicked). No such section gives an empty wheel and no
// message; a section that readWheel refuses gives its message.
Generation GenerateFromFile(const WheelFile &file, int chosenSection, const QStringList &boxes, int boxCount,
                            const QString &matchText, const QString &pickText);

// What the wheel window keeps for the program's run, also while it is
// closed: the number of boxes of the last wheel chosen or generated.
struct WheelRunState {
    int numberBoxCount = 0; // NumberBoxCount
};
WheelRunState &wheelRunState();

// A pool number as a cell of a wheel line: trimmed, zero-filled to two
// characters, followed by a blank ("7" gives "07 ", "" gives " ").
QString AddToLenght(const QString &number);

// "<- Sort Numbers": 41 passes over the first `count` boxes, each exchanging
// neighbours whose second number is not 0 and below the first, and writing
// one-character results back with a leading "0". An empty box or one holding
// 0 stays where it is and splits the sort.
void SortNumberBoxes(QStringList &boxes, int count);

} // namespace nm
