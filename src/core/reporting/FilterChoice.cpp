/*
 * Builds the filter choices of the sorted-draws and report windows and the lists their boxes
 * offer. The factories set a choice's kind and value, typedFilter() reads what the user typed, and
 * filterText() turns a choice back into the text its box shows. FieldMatch goes through
 * filterText(), so a choice is compared with a draw by exactly the text the box would show. Each
 * list builder pairs a shown text with the choice that picking it gives, and entryTexts() pulls
 * out just the texts.
 */
#include "reporting/FilterChoice.h"

#include "shell/FigureText.h"
#include "shell/TextValue.h"
#include "shell/Weekdays.h"

#include <algorithm>

namespace nm {
namespace {

// A year of the lists: two digits are an entry, anything else (from an odd
// first date) is compared as written.
FilterEntry yearEntry(const QString &text)
{
    // isDigit() also accepts digits of other scripts, so the checks below 0x80 keep an entry to
    // ASCII digits: "07" becomes entry 7, while "7a" or "123" stays written text.
    const bool digits = text.size() == 2 && text.at(0).isDigit() && text.at(1).isDigit()
                        && text.at(0).unicode() < 0x80 && text.at(1).unicode() < 0x80;
    return {text, digits ? FilterChoice::entry(text.toInt()) : FilterChoice::written(text)};
}

FilterEntry numberEntry(int value)
{
    return {numberText2(value), FilterChoice::entry(value)};
}

FilterEntry everyEntry(FilterField field)
{
    // The "All" or "All Days" text comes from filterText(), so a list and its box always show the
    // same text for it.
    return {filterText(field, FilterChoice()), FilterChoice()};
}

} // namespace

FilterChoice FilterChoice::entry(int value)
{
    FilterChoice c;
    c.m_kind = Kind::Entry;
    c.m_value = value;
    return c;
}

FilterChoice FilterChoice::written(const QString &text)
{
    FilterChoice c;
    c.m_kind = Kind::Written;
    c.m_text = text;
    return c;
}

FilterChoice typedFilter(FilterField field, const QString &text)
{
    const QLatin1String all("All");
    // "All Days" turns the weekday box off, but in the year box it is compared as written and
    // matches no draw.
    const bool off = field == FilterField::Weekday ? text.startsWith(all) : text == all;
    return off ? FilterChoice() : FilterChoice::written(text);
}

QString filterText(FilterField field, const FilterChoice &choice)
{
    if (choice.isEvery())
        return field == FilterField::Weekday ? weekdayChoiceText(std::nullopt) : QStringLiteral("All");
    if (choice.isEntry())
        return field == FilterField::Weekday ? weekdayName(choice.value()) : numberText2(choice.value());
    return choice.text();
}

FieldMatch::FieldMatch(FilterField field, const FilterChoice &choice) : m_on(!choice.isEvery())
{
    if (!m_on)
        return;
    const QString text = filterText(field, choice);
    // The header states that a pair holds at most two characters ("Sa" for "Saturday"). That is
    // enough for the day and the weekday, but the year and the month must match whole, so a longer
    // text can never pass.
    const bool whole = field == FilterField::Year || field == FilterField::Month;
    m_never = whole && text.size() > 2; // a draw's text has at most two characters
    m_pair = TextPair::of(text);
}

QStringList entryTexts(const FilterEntries &entries)
{
    QStringList texts;
    texts.reserve(entries.size());
    for (const FilterEntry &e : entries)
        texts << e.text;
    return texts;
}

FilterEntries sortedMonthEntries()
{
    FilterEntries entries;
    for (int m = 1; m <= 12; ++m)
        entries << numberEntry(m);
    entries << everyEntry(FilterField::Month);
    return entries;
}

FilterEntries sortedDayEntries()
{
    FilterEntries entries;
    for (int d = 1; d <= 31; ++d)
        entries << numberEntry(d);
    entries << everyEntry(FilterField::Day);
    return entries;
}

FilterEntries sortedYearEntries(const QString &firstDrawDate)
{
    FilterEntries entries{everyEntry(FilterField::Year)};
    if (firstDrawDate.size() <= 2)
        return entries;
    // Characters 7 to 8 of a stored date such as "05/03/97" give "97".
    QString year = firstDrawDate.mid(6, 2);
    for (int i = 1; i <= 40; ++i) {
        // A one-character year gets a leading zero. For example, "0" after 99 wraps becomes "00".
        entries << yearEntry(year.size() == 1 ? QStringLiteral("0") + year : year);
        const int next = leadingInt(year) + 1;
        // The year steps past 99 to "0", so starting from "97" the 40 entries run 97, 98, 99, 00 …
        // 36.
        year = next == 100 ? QStringLiteral("0") : QString::number(next);
    }
    return entries;
}

FilterEntries reportYearEntries(const QString &lastDrawDate)
{
    constexpr int kFirstYear = 94; // the years of the last century start here
    constexpr int kLatestListed = 10;
    FilterEntries entries{everyEntry(FilterField::Year)};
    for (int y = kFirstYear; y <= 99; ++y)
        entries << numberEntry(y);
    const QString year = lastDrawDate.mid(6, 2);
    bool ok = false;
    const int last = year.size() == 2 && year.at(0).isDigit() && year.at(1).isDigit() ? year.toInt(&ok) : 0;
    // Only a two-digit year below 94 is read as this century and can lengthen the list. "15" lists
    // 00 to 15, "07" still lists 00 to 10, and "98" or an unreadable year lists 00 to 10.
    const int until = ok && last < kFirstYear ? std::max(last, kLatestListed) : kLatestListed;
    for (int y = 0; y <= until; ++y)
        entries << numberEntry(y);
    return entries;
}

FilterEntries weekdayEntries()
{
    FilterEntries entries{everyEntry(FilterField::Weekday)};
    // Values run from 0 to kWeekdayCount - 1, and each one shows its weekday name.
    for (int w = 0; w < kWeekdayCount; ++w)
        entries << FilterEntry{weekdayName(w), FilterChoice::entry(w)};
    return entries;
}

} // namespace nm
