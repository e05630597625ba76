/*
 * Builds the statistics window's list of draws, one line per record that passes the day filter,
 * and renders its lines as text. The list keeps each draw's record number and main numbers side by
 * side. Line text and dates are read back from the model on demand, so a record removed since the
 * build reads as empty. nextDrawLine, previousDrawLine and drawNumberText serve the window's
 * browsing.
 */
#include "statistics/StatsDrawList.h"

#include "drawdb/DrawModel.h"
#include "shell/TextValue.h"
#include "shell/Weekdays.h"

namespace nm {

QString StatsDrawLine(const DrawRecord &record)
{
    QString out;
    out.reserve(32);
    // Each ball becomes two digits and a space, as in "03 11 24 30 41 45 ", followed by the date,
    // a space and the day.
    for (int i = 0; i < 6; ++i) {
        out += padTwo(record.ball(i));
        out += u' ';
    }
    out += record.DrawDate;
    out += u' ';
    out += record.DrawDay;
    return out;
}

QStringList dayFilterItems()
{
    return weekdayListTexts();
}

bool dayFilterAllDays(const QString &filterText)
{
    // Only two characters are compared, so any text starting "Al" means no filtering.
    return filterText.left(2) == QLatin1String("Al");
}

bool dayFilterPasses(const QString &filterText, const QString &drawDay)
{
    // Days match on their first two characters: a "Saturday" filter passes a day "Sat".
    return dayFilterAllDays(filterText) || drawDay.left(2) == filterText.left(2);
}

StatsDrawList::StatsDrawList(const DrawModel &model, const QString &filterText)
    : m_model(&model), m_filter(filterText)
{
}

StatsDrawList StatsDrawList::build(const DrawModel &model, const QString &filterText)
{
    StatsDrawList list(model, filterText);
    const bool all = dayFilterAllDays(filterText);
    const int n = model.count();
    list.reserve(n);
    // Record numbers run from 1 to count(); line i holds record(i), not i itself.
    for (int k = 1; k <= n; ++k)
        if (all || dayFilterPasses(filterText, model.dayPrefix(k)))
            list.append(k, model.numbers(k).main);
    return list;
}

bool StatsDrawList::readable(int line) const
{
    // A draw removed from the model since the list was built has no text.
    return m_model && line >= 0 && line < size() && record(line) <= m_model->count();
}

QString StatsDrawList::line(int i) const
{
    return readable(i) ? StatsDrawLine(m_model->draw(record(i))) : QString();
}

QString StatsDrawList::date(int i) const
{
    return readable(i) ? m_model->draw(record(i)).DrawDate : QString();
}

QStringList StatsDrawList::lines() const
{
    QStringList out;
    out.reserve(size());
    for (int i = 0; i < size(); ++i)
        out << line(i);
    return out;
}

void StatsDrawList::append(int record, const SixNumbers &numbers)
{
    // Both arrays grow together, so a line's record and numbers share one index.
    m_records.append(record);
    m_numbers.push_back(numbers);
}

void StatsDrawList::reserve(int n)
{
    m_records.reserve(n);
    m_numbers.reserve(static_cast<size_t>(n));
}

bool StatsDrawList::operator==(const StatsDrawList &other) const
{
    return m_model == other.m_model && m_filter == other.m_filter && m_records == other.m_records
           && m_numbers == other.m_numbers;
}

std::optional<int> nextDrawLine(std::optional<int> selected, int lineCount)
{
    const int next = selected ? *selected + 1 : 0;
    // This also covers an empty list: with 0 lines, even no selection gives no line.
    if (next >= lineCount)
        return std::nullopt;
    return next;
}

std::optional<int> previousDrawLine(std::optional<int> selected, int lineCount)
{
    if (!selected || *selected <= 0 || *selected > lineCount)
        return std::nullopt;
    return *selected - 1;
}

QString drawNumberText(int line, int lineCount, const QString &lineText)
{
    // The total shown is lineCount - 1, so with 10 lines the last reads "Draw number: 9 out of 9".
    return QStringLiteral("Draw number: ") + QString::number(line) + QStringLiteral(" out of ")
           + QString::number(lineCount - 1) + QStringLiteral("\r\n") + lineText;
}

} // namespace nm
