/*
 * Turns a scan's counts into the texts shown on and beside the graph: detail rows, gap labels,
 * hover text and tool tips. A number's average gap is the draws counted divided by its count. Gap
 * texts are made only when both of those are above zero, so they never divide by zero.
 */
#include "frequency/NumberDetails.h"

#include "shell/FigureText.h"
#include "shell/TextValue.h"

namespace nm {
namespace {
double averageGap(int number, const ScanResult &result)
{
    // Example: 300 draws counted and a count of 46 give 6.5217..., which gapLabelText cuts to
    // "6.52" and detailRow shows as "6.52 draws".
    return static_cast<double>(result.drawsCounted) / result.count(number);
}
bool hasGap(int number, const ScanResult &result)
{
    return result.drawsCounted > 0 && result.count(number) > 0;
}
} // namespace

std::optional<DetailRow> detailRow(int number, const ScanResult &result)
{
    if (!hasGap(number, result))
        return std::nullopt;
    return DetailRow{QString::number(number), QString::number(result.count(number)),
                     gapLabelText(number, result) + QStringLiteral(" draws")};
}

QString gapLabelText(int number, const ScanResult &result)
{
    return hasGap(number, result) ? cutFigure(averageGap(number, result), 4) : QString();
}

QString bonusGapLabelText(int number, const ScanResult &result)
{
    return hasGap(number, result) ? QString::number(roundHalfEven(averageGap(number, result))) : QString();
}

QString hoverText(int number, const ScanResult &result)
{
    const int c = result.count(number);
    // A count of 0 gives empty text before any division. A count of 1 gives only the first line,
    // because the every-so-many-draws line needs at least two appearances.
    if (c == 0)
        return {};
    const QString tail = result.useRange ? QStringLiteral(" times in %1 draws").arg(result.drawsCounted)
                                         : QStringLiteral(" times since the lottery begain.");
    const QString n = QString::number(number);
    QString text = n + QStringLiteral(" has been drawn ") + QString::number(c) + tail + QStringLiteral("\r\n");
    if (c > 1)
        text += QStringLiteral("To date ") + n + QStringLiteral(" has appeared every ")
                + cutFigure(averageGap(number, result), 5) + QStringLiteral(" draws\r\n");
    return text;
}

QString numberLabelTipPattern()
{
    return QStringLiteral("%1 has appeared %2 times ");
}

QString numberLabelTip(const QString &numberCaption, const QString &countCaption)
{
    return numberLabelTipPattern().arg(numberCaption, countCaption);
}

QString barTip(int barIndex)
{
    return QStringLiteral("Number ") + QString::number(barIndex);
}

} // namespace nm
