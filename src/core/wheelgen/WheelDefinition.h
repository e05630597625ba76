#pragma once

#include "wheelgen/WheelFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace nm {

// One entry of the wheel list: a title and the section it came from, so that
// of two sections with the same pool, guarantee and pick the clicked one is
// generated.
struct WheelChoice {
    int section = 0;
    QString title;
    bool operator==(const WheelChoice &) const = default;
};

// The wheels that fit the guarantee text and the numbers drawn, in section
// order: sections 1 to wheelcount whose "match" equals matchText exactly and
// whose "pick" has the numeric value pick ("06" fits 6, "03" does not fit "3").
QList<WheelChoice> LoadWheels(const WheelFile &file, const QString &matchText, int pick);

// The numbers-drawn items offered for a guarantee: from the guarantee plus one
// up to 6 ("3" gives "4", "5", "6"); none for a text that is not 3, 4 or 5.
QStringList pickItemsForMatch(const QString &matchText);
// The numbers drawn as a text of the numbers-drawn box: its leading number
// rounded to a whole number, 0 without one.
int pickFromText(const QString &pickText);

// The pool size written in a wheel title: the two characters after the "]"
// and the one character following it (the second and third characters of a
// title without "]"), trimmed. A size that is not a whole number from 0 to 20
// is refused with a message.
struct PoolSize {
    int boxes = 0;
    QString message; // empty when the size may be used
    bool ok() const { return message.isEmpty(); }
};
PoolSize poolSizeFromTitle(const QString &title);

// One line of a wheel: the places in the pool of its numbers (1 to the pool),
// in the order the line gives them.
struct WheelLine {
    int count = 0;
    std::array<quint8, kWheelLineMaxNumbers> places{};
    bool operator==(const WheelLine &) const = default;
};

// One wheel section of the file.
struct WheelDefinition {
    int section = 0;
    QString name;      // "Wheelname"
    QString pickText;  // "pick" as written
    QString matchText; // "match" as written
    int pick = 0;
    int match = 0;
    int pool = 0;
    int combos = 0;
    int tickets = 0;
    QList<WheelLine> lines; // the line keys 1 to tickets; a missing key is an empty line
};

// A section read and checked, since the file may come from a download: a
// pool that is not a whole number from 1 to 20, a ticket count that is not
// one from 0 (no lines) to 255, a line position that is not a whole number
// from 1 to the pool or that stands twice in its line, or more than six
// numbers in a line is refused with a message naming the wheel, and no wheel
// is given.
struct WheelRead {
    WheelDefinition wheel;
    QString message; // empty when the wheel may be generated
    bool ok() const { return message.isEmpty(); }
};
WheelRead readWheel(const WheelFile &file, int section);

// Whether a section is one that Generate may take: its pool has the value
// pool and its match and pick texts equal matchText and pickText exactly.
bool sectionFits(const WheelFile &file, int section, int pool, const QString &matchText, const QString &pickText);

// The section that Generate takes when no title is chosen: the first from 1
// to wheelcount whose pool has the value pool and whose match and pick texts
// equal matchText and pickText exactly; 0 when none does.
int findWheelSection(const WheelFile &file, int pool, const QString &matchText, const QString &pickText);

} // namespace nm
