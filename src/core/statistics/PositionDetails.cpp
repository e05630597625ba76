/*
 * Builds the texts shown by a position graph, the main-ball graph and the statistic report from a
 * scanned PositionStats, and picks the number grid's colours. Each text is joined with CR LF
 * between lines, and the wording for each position comes from one table indexed 0 to 5. Ranks are
 * read from the ascending row lists of PositionStats, so the most common number in a position is
 * ranked 1.
 */
#include "statistics/PositionDetails.h"

#include "shell/TextValue.h"
#include "statistics/PositionTables.h"

namespace nm {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The words that differ from one position to the next.
struct PositionWords {
    const char *hoverCount;  // after n in the hover's first line
    const char *hoverEnd3;   // end of the hover's third line
    const char *hoverLast;   // after n in the hover's fourth line
    const char *reportLast;  // the report's last-appearance line
    const char *ordinal;     // "1st" .. "6th"
};

// One entry per position, indexed like PositionStats positions; positionDetail and
// numberStatisticReport take all their position wording from here, so the entries must stay in
// order from 1st to 6th.
constexpr PositionWords kWords[PositionStats::kPositions] = {
    {" has appeared as a 1st ball ", " draws ", " last appeared as a 1st ball ", "Last appeared as a 1st ball ", "1st"},
    {" has appeared as a 2nd ball ", " draws ", " last appeared as a 2nd ball ", "Last appeared  as a 2nd ball ", "2nd"},
    {" has appeared as a 3rd ball ", " draws ", " last appeared as a 3rd ball ", "Last appeared  as a 3rd ball ", "3rd"},
    {" has appeared as a 4th ball ", " draws", " last appeared as a 4th ball ", "Last appeared  as a 4th ball ", "4th"},
    {" has appeared as the 5th ball ", " draws ", " last appeared as the 5th ball ", "Last appeared  as a 5th ball ",
     "5th"},
    {" has appeared as a 6th ball ", " draws", " last appeared as a 6th ball ", "Last appeared  as a 6th ball ", "6th"},
};

QString words(const char *text)
{
    return QString::fromLatin1(text);
}

QString averageLine(int position)
{
    return QStringLiteral("Appears as a ") + words(kWords[position].ordinal) + QStringLiteral(" ball on average every ");
}

QString rule64()
{
    return QString(64, u'-');
}

} // namespace

std::optional<PositionDetail> positionDetail(const PositionStats &stats, int position, int number,
                                             std::optional<int> selectedLine)
{
    // Stats that are not yet scanned have empty rows and no last lines, so they are turned away
    // before any lookup; the position bound also guards the kWords index below.
    if (!stats.scanned() || position < 0 || position >= PositionStats::kPositions)
        return std::nullopt;
    const qint32 c = stats.count(position, number);
    const std::optional<int> row = stats.rowIndex(position, number);
    const std::optional<int> latest = stats.lastLine(position, number);
    // A zero count leaves no average gap to give. Number 0 never gets a row, since finishCounting
    // lists numbers from 1, so it ends here too.
    if (c == 0 || !row || !latest)
        return std::nullopt;

    const StatsDrawList &draws = stats.draws();
    int line = *latest;
    // The selected draw is used only when it is a valid line whose number at this position is n;
    // otherwise the details speak of n's latest appearance.
    if (selectedLine && *selectedLine >= 0 && *selectedLine < draws.size()
        && draws.numbers(*selectedLine)[static_cast<size_t>(position)] == number)
        line = *selectedLine;

    const PositionWords &w = kWords[position];
    const QString n = QString::number(number);
    const int m = static_cast<int>(stats.rows(position).size());
    // Rows run from least to most common, so m minus the row index is the rank: with 42 rows, row
    // 39 gives "Position : 3 from a range of 42".
    QString line2 = QStringLiteral("Position : ") + QString::number(m - *row) + QStringLiteral(" from a range of ")
                    + QString::number(m);
    if (position == 0)
        line2 += QStringLiteral(" numbers ");

    PositionDetail out;
    out.line = line;
    out.row = *row;
    out.text = n + words(w.hoverCount) + QString::number(c) + QStringLiteral(" times") + kCrLf + line2 + kCrLf
               + averageLine(position) + averageGapText(stats.drawsScanned(), c) + words(w.hoverEnd3) + kCrLf + n
               + words(w.hoverLast) + QString::number(draws.size() - line) + QStringLiteral(" draws ago on ")
               + draws.date(line);
    return out;
}

QString mainBallHoverText(int number, qint32 mainCount, int lineCount)
{
    return QString::number(number) + QStringLiteral(" has appeared as a main ball ") + QString::number(mainCount)
           + QStringLiteral(" times in ") + QString::number(lineCount) + QStringLiteral(" draws") + kCrLf
           + QStringLiteral("Click for more details");
}

QString mainBallClickText(int number, qint32 mainCount, int drawsScanned)
{
    const QString n = QString::number(number);
    return QStringLiteral("Statistics for ball ") + n + kCrLf + rule64() + kCrLf + n + QStringLiteral(" has appeared ")
           + QString::number(mainCount) + QStringLiteral(" times in ") + QString::number(drawsScanned)
           + QStringLiteral(" draws as a main ball") + kCrLf;
}

QString numberStatisticReport(const PositionStats &stats, int number, int lineCount)
{
    QString countsText = rule64() + kCrLf;
    QString ranksText;
    QString averagesText;
    QString lastText;
    const StatsDrawList &draws = stats.draws();
    // A position where n never appeared is skipped in all four blocks at once, so each block keeps
    // one line per position, in the same order.
    for (int p = 0; p < PositionStats::kPositions; ++p) {
        const qint32 c = stats.count(p, number);
        const std::optional<int> rank = stats.rank(p, number);
        const std::optional<int> line = stats.lastLine(p, number);
        if (c == 0 || !rank || !line)
            continue;
        const QString ordinal = words(kWords[p].ordinal);
        countsText += kCrLf + QStringLiteral("Appeared as a ") + ordinal + QStringLiteral(" ball ") + QString::number(c)
                      + QStringLiteral(" times");
        ranksText += kCrLf + QString::number(p + 1) + QStringLiteral(" :Position : ") + QString::number(*rank)
                     + QStringLiteral(" from a range of ") + QString::number(stats.rows(p).size());
        averagesText += kCrLf + averageLine(p) + averageGapText(stats.drawsScanned(), c) + QStringLiteral(" draws");
        lastText += kCrLf + words(kWords[p].reportLast) + QString::number(draws.size() - *line)
                    + QStringLiteral(" draws ago on ") + draws.date(*line);
    }
    // Each block line starts with CR LF, so the CR LF put after a block ends its last line, and
    // the next block's opening CR LF leaves an empty line between blocks.
    return QStringLiteral("Numerast Statistic report for number ") + QString::number(number)
           + QStringLiteral(" from ") + QString::number(lineCount) + QStringLiteral(" draws") + kCrLf + countsText
           + kCrLf + ranksText + kCrLf + averagesText + kCrLf + lastText + kCrLf;
}

quint32 gridDesignColour(int cell)
{
    // A cell at or below zero takes the first colour; each later band is the first upper bound the
    // cell does not exceed, so cell 12 falls in the 12 to 23 band and anything above 34 in the
    // last.
    if (cell <= 0)
        return 0x0080FF;
    if (cell <= 11)
        return 0x8080FF;
    if (cell <= 23)
        return 0xC0FFC0;
    if (cell <= 34)
        return 0xFFC0C0;
    return 0xFF8080;
}

GridColours gridHighlightColours(
    const std::array<std::array<QString, PositionStats::kGridCells>, PositionStats::kPositions> &strips,
    const SixNumbers &drawNumbers)
{
    GridColours out{};
    for (size_t p = 0; p < static_cast<size_t>(PositionStats::kPositions); ++p) {
        for (size_t i = 0; i < static_cast<size_t>(PositionStats::kGridCells); ++i) {
            // The band depends only on the cell index and is the same for every position; the
            // yellow test then overrides it cell by cell.
            quint32 colour = i < 12 ? 0x8080FF : i < 24 ? 0xC0FFC0 : 0xFFC0C0;
            if (leadingNumber(strips[p][i]) == drawNumbers[p])
                colour = kGridYellow;
            out[p][i] = colour;
        }
    }
    return out;
}

} // namespace nm
