/*
 * Builds the wheel the window shows from a checked wheel definition and the number boxes, and
 * keeps the box count for the whole run. GenerateFromFile picks a section, reads it with readWheel
 * and passes the result to GenerateWheel. GenerateWheel takes one box text per pool place and maps
 * each line's places onto those texts.
 */
#include "wheelgen/WheelGeneration.h"

#include "shell/EntryRules.h"

namespace nm {
namespace {

QString zeroFilled(const QString &text)
{
    // Only a text of exactly one character gets the "0": "7" gives "07", while "" and "12" are
    // returned unchanged.
    return text.size() == 1 ? u'0' + text : text;
}

} // namespace

QString AddToLenght(const QString &number)
{
    // Trimming comes first, so a box holding " 7" still counts as one character and gives "07 ".
    return zeroFilled(number.trimmed()) + u' ';
}

Generation GenerateWheel(const WheelDefinition &wheel, const QStringList &boxes, int boxCount)
{
    Generation g;
    // A pool that differs from the shown boxes is refused before anything is filled, so the wheel
    // next to the message stays empty.
    if (wheel.pool != boxCount) {
        g.message = QStringLiteral("The wheel \"%1\" has a pool of %2 numbers, but %3 number boxes are shown.")
                        .arg(wheel.name)
                        .arg(wheel.pool)
                        .arg(boxCount);
        return g;
    }
    GeneratedWheel &out = g.wheel;
    out.name = wheel.name;
    out.pick = wheel.pick;
    out.match = wheel.match;
    out.pool = wheel.pool;
    out.combos = wheel.combos;
    out.tickets = wheel.tickets;
    // Boxes past the end of the list give empty texts, so userNumbers always holds exactly pool
    // entries.
    for (int i = 0; i < wheel.pool; ++i)
        out.userNumbers << (i < boxes.size() ? boxes[i] : QString());

    for (const WheelLine &line : wheel.lines) {
        // Places in the pool (readWheel has checked them).
        QStringList cells;
        for (int p = 0; p < line.count; ++p) {
            // Places are 1-based, so place 3 reads userNumbers[2]; a place outside the pool adds
            // no cell.
            const int i = line.places[static_cast<size_t>(p)] - 1;
            if (i >= 0 && i < out.userNumbers.size())
                cells << AddToLenght(out.userNumbers[i]);
        }
        QString text;
        // A line with fewer than two cells adds no row but still adds an empty text. sortedLines
        // therefore keeps one entry per line key, while rows may be shorter.
        if (cells.size() >= 2) {
            out.rows << cells;
            for (const QString &cell : cells)
                text += u'\t' + cell;
        }
        out.sortedLines << text;
    }
    out.sortedLines.sort();
    return g;
}

Generation GenerateFromFile(const WheelFile &file, int chosenSection, const QStringList &boxes, int boxCount,
                            const QString &matchText, const QString &pickText)
{
    // The clicked title's section while it still fits the boxes and the two
    // drop-down texts (one of two alike); otherwise the first that fits.
    const int section = chosenSection > 0 && sectionFits(file, chosenSection, boxCount, matchText, pickText)
                            ? chosenSection
                            : findWheelSection(file, boxCount, matchText, pickText);
    if (section <= 0) {
        // Nothing fits; a clicked title whose own section cannot be used says why.
        if (chosenSection > 0)
            if (const WheelRead chosen = readWheel(file, chosenSection); !chosen.ok())
                return {{}, chosen.message};
        // A default Generation has no message, so ok() is true while the wheel is empty.
        return {};
    }
    const WheelRead read = readWheel(file, section);
    if (!read.ok())
        return {{}, read.message};
    return GenerateWheel(read.wheel, boxes, boxCount);
}

WheelRunState &wheelRunState()
{
    // This function-local static is created on the first call and lives for the whole run.
    static WheelRunState state;
    return state;
}

void SortNumberBoxes(QStringList &boxes, int count)
{
    const int n = std::min<int>(count, static_cast<int>(boxes.size()));
    for (int pass = 0; pass < 41; ++pass)
        for (int i = 0; i + 1 < n; ++i)
            if (EntryRules::SwapIfDescending(boxes[i], boxes[i + 1])) {
                // Only the two boxes just exchanged are zero-filled; a box that never moves keeps
                // its typed text.
                boxes[i] = zeroFilled(boxes[i]);
                boxes[i + 1] = zeroFilled(boxes[i + 1]);
            }
}

} // namespace nm
