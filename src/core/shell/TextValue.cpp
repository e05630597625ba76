/*
 * Reads numbers, flags and plain words out of loosely formed text, and writes numbers back as
 * text, without regard to locale. leadingInt builds on leadingNumber and roundHalfEven, and padTwo
 * wraps PadTwo. The other functions stand alone, and none keeps state.
 */
#include "shell/TextValue.h"

#include <cmath>

namespace nm {

double leadingNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    const qsizetype digitsStart = i;
    // Only ASCII digits count; isDigit alone would also accept other scripts' digits.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128)
        ++i;
    qsizetype end = i;
    // A point is taken only with a digit on one side of it: "12." reads as 12 and ".5" as 0.5,
    // while a lone "." or "-" gives 0. No exponent is read, so "1e5" gives 1.
    if (i < n && text[i] == u'.') {
        qsizetype j = i + 1;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        if (j > i + 1 || end > digitsStart)
            end = j;
    }
    if (end == digitsStart || (end == digitsStart + 1 && text[digitsStart] == u'.'))
        return 0.0;
    bool ok = false;
    const double v = text.mid(start, end - start).toDouble(&ok);
    return ok ? v : 0.0;
}

long long roundHalfEven(double value)
{
    return static_cast<long long>(std::nearbyint(value)); // default rounding mode is to-nearest-even
}

int leadingInt(const QString &text)
{
    // "2.5" gives 2 and "3.5" gives 4.
    return static_cast<int>(roundHalfEven(leadingNumber(text)));
}

bool textToBool(const QString &text, bool fallback)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    // Any number text decides by zero or not: "0.0" is false and "2" is true.
    const double v = t.toDouble(&ok);
    if (ok)
        return v != 0.0;
    return fallback;
}

QString shortestNumber(double value)
{
    // Whole values under 1e15 go through long long so they print without a point (2.0 gives "2");
    // the rest keep 15 significant digits (0.1 gives "0.1").
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}

QString PadTwo(QString &text)
{
    if (text.isEmpty())
        text = QStringLiteral("00");
    else if (text.size() == 1)
        text.prepend(u'0');
    return text;
}

QString padTwo(QString text)
{
    return PadTwo(text);
}

QString trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

void replaceFirst(QString &text, QStringView find, QStringView by, int limit)
{
    qsizetype from = 0;
    for (int done = 0; done < limit; ++done) {
        const qsizetype at = text.indexOf(find, from, Qt::CaseInsensitive);
        if (at < 0)
            return;
        text.replace(at, find.size(), by.toString());
        // Searching resumes after the inserted text, so replacing "a" by "aa" in "a" gives "aa"
        // once instead of growing until the limit.
        from = at + by.size();
    }
}

bool isWholeNumber(const QString &text)
{
    // Nine digits at most keep the value within the range of int.
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace nm
