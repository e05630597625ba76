#include "shell/DateText.h"

#include "shell/StartupValues.h"

#include <QStringList>

namespace nm {
namespace {

QString dayFirstText() { return QStringLiteral("DD/MM/YY"); }
QString monthFirstText() { return QStringLiteral("MM/DD/YY"); }

bool allDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

int fullYear(const QString &field)
{
    const int y = field.toInt();
    if (field.size() == 4)
        return y;
    return y < 30 ? 2000 + y : 1900 + y;
}

} // namespace

DateOrder dateOrderFromText(const QString &text)
{
    return text == dayFirstText() ? DateOrder::DayFirst : DateOrder::MonthFirst;
}

QString dateOrderText(DateOrder order)
{
    return order == DateOrder::DayFirst ? dayFirstText() : monthFirstText();
}

std::optional<QDate> readDateText(const QString &text, DateOrder order)
{
    const QString t = text.trimmed();
    QChar sep;
    for (const QChar c : {u'/', u'.', u'-'})
        if (t.contains(c)) {
            sep = c;
            break;
        }
    if (sep.isNull())
        return std::nullopt;
    const QStringList f = t.split(sep);
    if (f.size() != 3 || !allDigits(f[0]) || !allDigits(f[1]) || !allDigits(f[2]))
        return std::nullopt;
    int y = 0, m = 0, d = 0;
    if (f[0].size() == 4) {
        if (f[1].size() > 2 || f[2].size() > 2)
            return std::nullopt;
        y = f[0].toInt();
        m = f[1].toInt();
        d = f[2].toInt();
    } else {
        if (f[0].size() > 2 || f[1].size() > 2 || (f[2].size() != 2 && f[2].size() != 4))
            return std::nullopt;
        const bool dayFirst = order == DateOrder::DayFirst;
        d = (dayFirst ? f[0] : f[1]).toInt();
        m = (dayFirst ? f[1] : f[0]).toInt();
        y = fullYear(f[2]);
    }
    const QDate date(y, m, d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString formatDate(const QDate &date, DateOrder order)
{
    return date.toString(order == DateOrder::DayFirst ? QStringLiteral("dd/MM/yy") : QStringLiteral("MM/dd/yy"));
}

QString formatDateText(const QString &text, DateOrder order)
{
    const auto date = readDateText(text, order);
    return date ? formatDate(*date, order) : text;
}

QString englishDayName(const QDate &date)
{
    static const char *const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
    const int d = date.dayOfWeek();
    return d >= 1 && d <= 7 ? QString::fromLatin1(names[d - 1]) : QString();
}

DateOrder currentDateOrder()
{
    return startupValues().RegionDateFormat;
}

QString DayName(const QString &dateText, DateOrder order)
{
    const auto date = readDateText(dateText, order);
    return date ? englishDayName(*date) : QString();
}

} // namespace nm
