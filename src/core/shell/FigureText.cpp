/*
 * Formats figures for display: a number's text cut to a width that never loses whole digits, and
 * counts zero-filled.
 */
#include "shell/FigureText.h"

#include "shell/TextValue.h"

#include <algorithm>

namespace nm {

QString cutFigure(double value, int maxChars)
{
    const QString text = shortestNumber(value);
    if (text.size() <= maxChars)
        return text;
    const qsizetype dot = text.indexOf(u'.');
    const qsizetype whole = dot < 0 ? text.size() : dot;
    // For 150 / 7 the whole part is 2 characters, so max(2, 3) keeps "21."; for 1500 it keeps all
    // 4.
    return text.left(std::max<qsizetype>(whole, maxChars));
}

QString countText3(int count)
{
    return QStringLiteral("%1").arg(count, 3, 10, QLatin1Char('0'));
}

QString numberText2(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace nm
