/*
 * Names weekdays in the order the day-filter lists use, from Saturday to Friday, and matches draw
 * days against them by their first two letters, with every function reading kNames so that its
 * order fixes each weekday's index.
 */
#include "shell/Weekdays.h"

#include <array>

namespace nm {
namespace {

constexpr std::array<const char *, kWeekdayCount> kNames{"Saturday", "Sunday",   "Monday", "Tuesday",
                                                         "Wednesday", "Thursday", "Friday"};

} // namespace

QString weekdayName(int weekday)
{
    return weekday >= 0 && weekday < kWeekdayCount ? QString::fromLatin1(kNames[static_cast<size_t>(weekday)])
                                                   : QString();
}

QString weekdayChoiceText(const WeekdayChoice &weekday)
{
    return weekday ? weekdayName(*weekday) : QStringLiteral("All Days");
}

QStringList weekdayListTexts()
{
    QStringList texts{weekdayChoiceText(std::nullopt)};
    for (int w = 0; w < kWeekdayCount; ++w)
        texts << weekdayName(w);
    return texts;
}

QString weekdayPrefix(int weekday)
{
    return weekdayName(weekday).left(2);
}

bool weekdayPasses(const WeekdayChoice &weekday, const QString &drawDay)
{
    // A day shorter than two characters never passes a chosen weekday, since its left(2) is
    // shorter than any prefix.
    return !weekday || drawDay.left(2) == weekdayPrefix(*weekday);
}

int weekdayOfDay(QByteArrayView dayBytes)
{
    // Only plain ASCII bytes read as the ASCII letters of a name, so the
    // bytes compare as the text would.
    if (dayBytes.size() < 2)
        return kNoWeekday;
    // The seven two-letter prefixes all differ, so at most one weekday can match.
    for (int w = 0; w < kWeekdayCount; ++w) {
        const char *name = kNames[static_cast<size_t>(w)];
        if (dayBytes[0] == name[0] && dayBytes[1] == name[1])
            return w;
    }
    return kNoWeekday;
}

} // namespace nm
