/*
 * Converts between date texts and QDate in day-first or month-first order, and names that order.
 * readDateText first tries the eight-character two-digit form with "/" at positions 2 and 5, then
 * a trimmed general form with "/", "." or "-". formatDate always writes eight characters back.
 * formatDateText and DayName combine reading with writing or naming, and currentDateOrder takes
 * the order from the startup values.
 */
#include "shell/DateText.h"

#include "shell/StartupValues.h"

#include <QStringList>

#include <array>

namespace nm {
namespace {

QString dayFirstText() { return QStringLiteral("DD/MM/YY"); }
QString monthFirstText() { return QStringLiteral("MM/DD/YY"); }

// An empty field is refused, so "12//04" fails to read.
bool allDigits(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Callers check the digits first and pass at most four of them.
int digitsValue(QStringView s)
{
    int v = 0;
    for (const QChar c : s)
        v = v * 10 + (c.unicode() - u'0');
    return v;
}

// Two-digit years pivot at 30: "29" gives 2029 and "30" gives 1930. Four digits stand as given.
int fullYear(QStringView field)
{
    const int y = digitsValue(field);
    if (field.size() == 4)
        return y;
    return y < 30 ? 2000 + y : 1900 + y;
}

// value is 0 to 99: 7 writes "07".
void putTwoDigits(QChar *out, int value)
{
    out[0] = QChar(u'0' + value / 10);
    out[1] = QChar(u'0' + value % 10);
}

} // namespace

// Any text other than "DD/MM/YY", empty included, means month first.
DateOrder dateOrderFromText(const QString &text)
{
    return text == dayFirstText() ? DateOrder::DayFirst : DateOrder::MonthFirst;
}

QString dateOrderText(DateOrder order)
{
    return order == DateOrder::DayFirst ? dayFirstText() : monthFirstText();
}

std::optional<QDate> readDateText(QStringView text, DateOrder order)
{
    // The eight characters this program writes ("12/05/04") read at once.
    if (text.size() == 8 && text[2] == u'/' && text[5] == u'/') {
        const QStringView a = text.first(2), b = text.sliced(3, 2), y = text.sliced(6, 2);
        if (allDigits(a) && allDigits(b) && allDigits(y)) {
            // Day-first "12/05/04" is 12 May 2004; month-first it is 5 December 2004. An
            // impossible date here returns nothing instead of going on to the general reading.
            const bool dayFirst = order == DateOrder::DayFirst;
            const QDate date(fullYear(y), digitsValue(dayFirst ? b : a), digitsValue(dayFirst ? a : b));
            return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
        }
    }
    // Leading and trailing white space is dropped before looking for separators.
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from].isSpace())
        ++from;
    while (to > from && text[to - 1].isSpace())
        --to;
    const QStringView t = text.sliced(from, to - from);
    // The separator is "/" when there is one, else ".", else "-"; it must
    // occur exactly twice.
    std::array<int, 3> count{};
    std::array<std::array<qsizetype, 2>, 3> cut{};
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        const int k = c == u'/' ? 0 : c == u'.' ? 1 : c == u'-' ? 2 : -1;
        if (k < 0)
            continue;
        const auto s = static_cast<size_t>(k);
        // Only the first two positions of each separator are kept, but the count keeps growing so
        // that a third one is noticed.
        if (count[s] < 2)
            cut[s][static_cast<size_t>(count[s])] = i;
        ++count[s];
    }
    // Example: "12/05.04" has one "/", so "/" is chosen and the text is refused, even though "."
    // also occurs.
    const size_t k = count[0] ? 0 : count[1] ? 1 : 2;
    if (count[k] != 2)
        return std::nullopt;
    const qsizetype first = cut[k][0];
    const qsizetype second = cut[k][1];
    const std::array<QStringView, 3> f = {t.first(first), t.sliced(first + 1, second - first - 1), t.sliced(second + 1)};
    if (!allDigits(f[0]) || !allDigits(f[1]) || !allDigits(f[2]))
        return std::nullopt;
    int y = 0, m = 0, d = 0;
    // A four-digit first field reads as year, month, day whatever the order: "2004-5-12" is 12 May
    // 2004.
    if (f[0].size() == 4) {
        if (f[1].size() > 2 || f[2].size() > 2)
            return std::nullopt;
        y = digitsValue(f[0]);
        m = digitsValue(f[1]);
        d = digitsValue(f[2]);
    } else {
        // Otherwise day and month take one or two digits and the year two or four: month-first
        // "5/12/2004" is 12 May 2004.
        if (f[0].size() > 2 || f[1].size() > 2 || (f[2].size() != 2 && f[2].size() != 4))
            return std::nullopt;
        const bool dayFirst = order == DateOrder::DayFirst;
        d = digitsValue(dayFirst ? f[0] : f[1]);
        m = digitsValue(dayFirst ? f[1] : f[0]);
        y = fullYear(f[2]);
    }
    // QDate refuses impossible dates such as 31/02, day 0 or month 13.
    const QDate date(y, m, d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QDate> readDateText(const QString &text, DateOrder order)
{
    return readDateText(QStringView(text), order);
}

QString formatDate(const QDate &date, DateOrder order)
{
    int y = 0, m = 0, d = 0;
    date.getDate(&y, &m, &d);
    // Invalid dates and years outside 0 to 9999 fall back to QDate::toString with the matching
    // pattern.
    if (!date.isValid() || y < 0 || y > 9999)
        return date.toString(order == DateOrder::DayFirst ? QStringLiteral("dd/MM/yy") : QStringLiteral("MM/dd/yy"));
    const bool dayFirst = order == DateOrder::DayFirst;
    // The text starts as eight "/", so positions 2 and 5 keep their "/" while the digit pairs fill
    // the rest. Example: 12 May 1999 day-first gives "12/05/99".
    QString out(8, u'/');
    putTwoDigits(out.data(), dayFirst ? d : m);
    putTwoDigits(out.data() + 3, dayFirst ? m : d);
    putTwoDigits(out.data() + 6, y % 100);
    return out;
}

QString formatDateText(const QString &text, DateOrder order)
{
    const auto date = readDateText(text, order);
    // Text that does not read as a date comes back unchanged.
    return date ? formatDate(*date, order) : text;
}

QString englishDayName(const QDate &date)
{
    static const char *const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
    // dayOfWeek counts Monday as 1; any value outside 1 to 7, as from an invalid date, gives an
    // empty name.
    const int d = date.dayOfWeek();
    return d >= 1 && d <= 7 ? QString::fromLatin1(names[d - 1]) : QString();
}

DateOrder currentDateOrder()
{
    return startupValues().RegionDateFormat;
}

QString DayName(const QString &dateText, DateOrder order)
{
    // English names whatever the system language; empty when the text does not read as a date in
    // the given order.
    const auto date = readDateText(dateText, order);
    return date ? englishDayName(*date) : QString();
}

} // namespace nm
