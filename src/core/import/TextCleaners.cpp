/*
 * Text helpers for importing draws: blank trimming and shortening of blank runs, two-digit
 * padding, day names from dates, and three cleaners that the text reader applies as
 * NormaliseBreaks(CleanSymbols(CleanLetters(text))). Together the cleaners drop letters, turn
 * symbols into blanks and make every line end a CR LF. ReverseListView works on rows of cells
 * instead.
 */
#include "import/TextCleaners.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace nm {
namespace {

const QString kBlank = QStringLiteral(" ");

// Trims blanks only (tabs and line ends stay), as the cleaners always have.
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

int yearFrom(const QString &digits)
{
    const int y = digits.toInt();
    if (digits.size() == 4)
        return y;
    // Two-digit years below 30 fall in the 2000s: "29" gives 2029 and "30" gives 1930.
    return y < 30 ? 2000 + y : 1900 + y;
}

} // namespace

QString &PadTwo(QString &text)
{
    // Empty text becomes "00" and a single character gets a leading "0" ("7" gives "07"). Longer
    // text stays as it is.
    if (text.size() != 2) {
        if (text.isEmpty())
            text = QStringLiteral("00");
        else if (text.size() == 1)
            text.prepend(u'0');
    }
    return text;
}

QString padTwo(QString text)
{
    return PadTwo(text);
}

QString shortDayName(int dayOfWeek)
{
    static const std::array<QString, 7> names{QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                                              QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat"),
                                              QStringLiteral("Sun")};
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? names[static_cast<size_t>(dayOfWeek - 1)] : QString();
}

QString DayName(const QString &text, DateOrder order)
{
    static const std::array<QString, 7> names{QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                                              QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                                              QStringLiteral("Friday"), QStringLiteral("Saturday"),
                                              QStringLiteral("Sunday")};
    static const QRegularExpression yearLast(QStringLiteral(R"(^\s*(\d{1,2})[/.\-](\d{1,2})[/.\-](\d{2}|\d{4})\s*$)"));
    static const QRegularExpression yearFirst(QStringLiteral(R"(^\s*(\d{4})[/.\-](\d{1,2})[/.\-](\d{1,2})\s*$)"));
    QDate date;
    if (const auto m = yearLast.match(text); m.hasMatch()) {
        const int a = m.captured(1).toInt();
        const int b = m.captured(2).toInt();
        const int year = yearFrom(m.captured(3));
        // The order decides which of the first two numbers is the day: "03/04/24" is 3 April 2024,
        // a Wednesday, with DayFirst, and 4 March 2024, a Monday, otherwise.
        date = order == DateOrder::DayFirst ? QDate(year, b, a) : QDate(year, a, b);
    } else if (const auto f = yearFirst.match(text); f.hasMatch()) {
        date = QDate(f.captured(1).toInt(), f.captured(2).toInt(), f.captured(3).toInt());
    }
    // A text that matches neither form, or that names no real date such as 31/02, comes back
    // unchanged.
    if (!date.isValid())
        return text;
    return names[static_cast<size_t>(date.dayOfWeek() - 1)];
}

QString shortenBlankRuns(QString text)
{
    // Longest runs go first: nine blanks give three after this line and one after the next, but
    // very long runs can keep more than one blank.
    text.replace(QStringLiteral("    "), kBlank);
    text.replace(QStringLiteral("   "), kBlank);
    text.replace(QStringLiteral("  "), kBlank);
    return trimBlanks(text);
}

QString CleanLetters(const QString &text)
{
    QString out = text.toLower();
    // Lowering first makes capitals drop too.
    out.removeIf([](QChar c) { return c >= u'a' && c <= u'z'; });
    return shortenBlankRuns(std::move(out));
}

QString CleanSymbols(const QString &text)
{
    const QChar c2(2);
    const QChar c3(3);
    QString out = text.toLower();
    // Pairs of the control characters 2 and 3 are matched before either one is replaced alone. In
    // any other order, none of the pairs would be left to find.
    out.replace(QString(c3) + kBlank + c2, kBlank);
    out.replace(QString(c2) + kBlank + c2, kBlank);
    out.replace(c2, u',');
    out.replace(QString(c3) + QStringLiteral(" ,"), QStringLiteral(","));
    out.replace(c3, u' ');
    out.replace(u',', u' ');
    for (const QChar symbol : QStringLiteral("[]{}\u00a3$!%^&*()+-="))
        out.replace(symbol, u' ');
    return shortenBlankRuns(std::move(out));
}

QString NormaliseBreaks(const QString &text)
{
    QString out = text;
    // Backspace becomes CR LF before the LF pass, whose check for a preceding CR leaves these
    // alone, so each backspace gives one line end. A lone CR stays as it is.
    out.replace(QChar(8), QStringLiteral("\r\n"));
    out.replace(u'\t', u' ');
    QString joined;
    joined.reserve(out.size() + 16);
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] == u'\n' && (i == 0 || out[i - 1] != u'\r'))
            joined += QStringLiteral("\r\n");
        else
            joined += out[i];
    }
    joined.replace(QChar(11), QStringLiteral("\r\n"));
    joined.replace(QChar(12), QStringLiteral("\r\n"));
    return shortenBlankRuns(joined.toLower());
}

void ReverseListView(QVector<QStringList> &rows)
{
    constexpr qsizetype kColumns = 10;
    // Rows are reversed and each cell from the eleventh on is emptied, while each row keeps its
    // length.
    std::reverse(rows.begin(), rows.end());
    for (QStringList &row : rows) {
        for (qsizetype c = kColumns; c < row.size(); ++c)
            row[c].clear();
    }
}

} // namespace nm
