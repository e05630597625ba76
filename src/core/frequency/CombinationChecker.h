#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace nm {

class DrawModel;

// The number-combination checker: how often a set of chosen numbers (six
// main boxes "B1".."B6" and a seventh "XB") matched past draws.
struct CheckerTally {
    // [k] = draws with k matching numbers (k = 1..6), and how many of those
    // had the draw's bonus number among the matches.
    std::array<int, 7> draws{};
    std::array<int, 7> withBonus{};
    int firstDraw = 0; // the draws checked, inclusive; 0 when none
    int lastDraw = 0;

    int mainOnly(int k) const { return draws[static_cast<size_t>(k)] - withBonus[static_cast<size_t>(k)]; }
    // Exactly one draw matched all six main numbers.
    bool jackpot() const { return mainOnly(6) == 1; }
};

inline const QString kJackpotMessage = QStringLiteral("You have won the jackpot!");

// Sorts the first six box texts into ascending order as the checker always
// has: a pair is swapped when the right value is not 0 and below the left,
// and swapped texts are written back as plain numbers ("05" becomes "5").
// Empty boxes stay where they are; the seventh box is not sorted.
void sortCheckerBoxes(QStringList &boxes);

// A message when a box holds something other than nothing or a whole number
// from 1 to 99; empty when every box can be checked.
QString checkerInputError(const QStringList &boxes);

// Checks every draw from startDraw (the first draw when it is 0 or past the
// last) to the last. A draw is a six-match of main numbers when the six main
// boxes hold its six main numbers, whether or not the bonus matched too;
// otherwise it counts by how many of the chosen numbers it holds (bonus
// included, at most six), under "contained XB" when exactly one box held its
// bonus. When a number was typed into two boxes every box counts on its own
// and a draw with more than six matches counts nowhere.
CheckerTally checkCombination(const DrawModel &model, const std::array<int, 7> &chosen, int startDraw);
// The same from the boxes' texts (empty or non-numeric = 0).
CheckerTally checkCombination(const DrawModel &model, const QStringList &boxes, int startDraw);

// The result box's text: "Number combination results", a line per match count
// from 6 down ("6 ball matchs = 1 of which 0 contained XB & 1 main"), an
// empty line and the closing remark.
QString checkerText(const CheckerTally &tally);

} // namespace nm
