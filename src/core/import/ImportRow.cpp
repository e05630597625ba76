/*
 * Keeps a draw row compact and rebuilds its cell texts only when they are read. set turns each
 * text into a one-byte cell code (a digit text, a weekday number, or kText with the text kept in
 * m_texts), and setDate stores the date as year, month, day and order. view and at rebuild the
 * text from these codes, using one static table of digit texts shared by every row. dateValue,
 * leadingDateNumber and digits read values without going through text.
 */
#include "import/ImportRow.h"

namespace nm {
namespace {

// Indexed by day cell code minus 1, so codes 1..7 match QDate::dayOfWeek, Monday..Sunday; set
// turns only these exact spellings into a code.
const QString kDayNames[7] = {QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"), QStringLiteral("Thu"),
                              QStringLiteral("Fri"), QStringLiteral("Sat"), QStringLiteral("Sun")};

// The texts "0".."9" and "00".."99", shared by every cell that shows one.
struct DigitTexts {
    // chars holds "0".."9" at 0..9, then the pair of each value v from 10 + 2v, so "99" ends at
    // index 209.
    std::array<char16_t, 210> chars{};
    // Each text comes from QString::fromRawData and points into chars of this same object, so the
    // object is only reached through the one static in digitTexts. Index 0 stays empty. Example:
    // code 18 is 11 + 7 and reads chars[24] and chars[25], "07".
    std::array<QString, 111> texts; // by cell code 1..110
    DigitTexts()
    {
        for (int v = 0; v < 10; ++v)
            chars[static_cast<size_t>(v)] = static_cast<char16_t>(u'0' + v);
        for (int v = 0; v < 100; ++v) {
            chars[static_cast<size_t>(10 + 2 * v)] = static_cast<char16_t>(u'0' + v / 10);
            chars[static_cast<size_t>(11 + 2 * v)] = static_cast<char16_t>(u'0' + v % 10);
        }
        for (int v = 0; v < 10; ++v)
            texts[static_cast<size_t>(1 + v)] =
                QString::fromRawData(reinterpret_cast<const QChar *>(&chars[static_cast<size_t>(v)]), 1);
        for (int v = 0; v < 100; ++v)
            texts[static_cast<size_t>(11 + v)] =
                QString::fromRawData(reinterpret_cast<const QChar *>(&chars[static_cast<size_t>(10 + 2 * v)]), 2);
    }
};

// Built once, on first use, and shared by every row.
const DigitTexts &digitTexts()
{
    static const DigitTexts texts;
    return texts;
}

inline bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The code of a text of one or two digits, 0 for any other text.
inline std::uint8_t digitCode(QStringView text)
{
    // One digit and two digits get different codes, so "7" (code 8) and "07" (code 18) each read
    // back as typed; any other text gives 0, and set then keeps it as text.
    if (text.size() == 1 && isDigit(text[0]))
        return static_cast<std::uint8_t>(1 + (text[0].unicode() - u'0'));
    if (text.size() == 2 && isDigit(text[0]) && isDigit(text[1]))
        return static_cast<std::uint8_t>(11 + (text[0].unicode() - u'0') * 10 + (text[1].unicode() - u'0'));
    return 0;
}

} // namespace

// Extra texts past column 29 are dropped by set's range check.
ImportRow::ImportRow(std::initializer_list<QString> cells) : ImportRow()
{
    int column = 0;
    for (const QString &cell : cells)
        set(column++, cell);
}

// Precondition: value 0..99, which maps to the shared codes 11..110.
const QString &ImportRow::twoDigitText(int value)
{
    return digitTexts().texts[static_cast<size_t>(11 + value)];
}

// A linear search; the pointer stays valid only until m_texts changes.
const QString *ImportRow::textOf(int column) const
{
    for (const auto &t : m_texts)
        if (t.first == column)
            return &t.second;
    return nullptr;
}

QStringView ImportRow::view(int column, std::array<char16_t, 8> &scratch) const
{
    if (column < 0 || column >= ImportColumn::Count)
        return {};
    const std::uint8_t code = m_code[static_cast<size_t>(column)];
    if (code == 0)
        return {};
    if (code == kText) {
        const QString *text = textOf(column);
        return text ? QStringView(*text) : QStringView();
    }
    // Example: 5 March 2024 gives "05/03/24" day first and "03/05/24" month first; setDate keeps
    // m_year within 0..9999, so m_year % 100 is two digits.
    if (column == ImportColumn::Date) {
        // As formatDate writes it: "dd/mm/yy" or "mm/dd/yy".
        const bool dayFirst = static_cast<DateOrder>(m_order) == DateOrder::DayFirst;
        const int first = dayFirst ? m_day : m_month;
        const int second = dayFirst ? m_month : m_day;
        const int year = m_year % 100;
        scratch = {static_cast<char16_t>(u'0' + first / 10),  static_cast<char16_t>(u'0' + first % 10),  u'/',
                   static_cast<char16_t>(u'0' + second / 10), static_cast<char16_t>(u'0' + second % 10), u'/',
                   static_cast<char16_t>(u'0' + year / 10),   static_cast<char16_t>(u'0' + year % 10)};
        return QStringView(scratch.data(), 8);
    }
    if (column == ImportColumn::Day)
        return kDayNames[code - 1];
    // Only ball columns get here, and set gives them codes 1..110.
    return digitTexts().texts[code];
}

QString ImportRow::at(int column) const
{
    const std::uint8_t code = column >= 0 && column < ImportColumn::Count ? m_code[static_cast<size_t>(column)] : 0;
    if (code == 0)
        return {};
    if (code == kText) {
        const QString *text = textOf(column);
        return text ? *text : QString();
    }
    if (column == ImportColumn::Day)
        return kDayNames[code - 1];
    if (column != ImportColumn::Date)
        return digitTexts().texts[code];
    // The date's text is stored nowhere, so it is built into a local scratch and copied.
    std::array<char16_t, 8> scratch;
    return view(column, scratch).toString();
}

bool ImportRow::isEmpty(int column) const
{
    return column < 0 || column >= ImportColumn::Count || m_code[static_cast<size_t>(column)] == 0;
}

std::optional<QDate> ImportRow::dateValue(DateOrder order) const
{
    // A date kept as text, or as a value in the other order, gives none. Example: a stored 1925 is
    // written "25", which reads back as 2025, so it gives none.
    if (m_code[ImportColumn::Date] != 1 || static_cast<DateOrder>(m_order) != order)
        return std::nullopt;
    // Written with a two-digit year, the text reads back as 1930..2029.
    if (m_year < 1930 || m_year > 2029)
        return std::nullopt;
    return QDate(m_year, m_month, m_day);
}

std::optional<int> ImportRow::leadingDateNumber() const
{
    if (m_code[ImportColumn::Date] != 1)
        return std::nullopt;
    return static_cast<DateOrder>(m_order) == DateOrder::DayFirst ? m_day : m_month;
}

// Date and weekday columns give -1, so a weekday code is never read as a digit. Example: codes 8
// and 18 both give 7.
int ImportRow::digits(int column) const
{
    if (column < ImportColumn::FirstBall || column >= ImportColumn::Count)
        return -1;
    const std::uint8_t code = m_code[static_cast<size_t>(column)];
    if (code >= 1 && code <= 10)
        return code - 1;
    if (code >= 11 && code <= 110)
        return code - 11;
    return -1;
}

void ImportRow::set(int column, QStringView text)
{
    if (column < 0 || column >= ImportColumn::Count)
        return;
    std::uint8_t code = 0;
    if (!text.isEmpty()) {
        if (column >= ImportColumn::FirstBall)
            code = digitCode(text);
        else if (column == ImportColumn::Day)
            for (int d = 0; d < 7; ++d)
                if (text == kDayNames[d])
                    code = static_cast<std::uint8_t>(1 + d);
        if (code == 0)
            code = kText;
    }
    // Any earlier text of the column is dropped first, so m_texts holds at most one entry per
    // column.
    if (m_code[static_cast<size_t>(column)] == kText)
        m_texts.removeIf([column](const QPair<int, QString> &t) { return t.first == column; });
    m_code[static_cast<size_t>(column)] = code;
    if (code == kText)
        m_texts.append({column, text.toString()});
}

void ImportRow::setDate(const QDate &date, DateOrder order)
{
    if (!date.isValid()) {
        set(ImportColumn::Date, {});
        set(ImportColumn::Day, {});
        return;
    }
    int y = 0, m = 0, d = 0;
    date.getDate(&y, &m, &d);
    set(ImportColumn::Date, {});
    // Such a year is kept as formatDate's text, which also keeps m_year within 16 bits.
    if (y < 0 || y > 9999) {
        set(ImportColumn::Date, formatDate(date, order));
    } else {
        m_year = static_cast<qint16>(y);
        m_month = static_cast<std::uint8_t>(m);
        m_day = static_cast<std::uint8_t>(d);
        m_order = static_cast<std::uint8_t>(order);
        m_code[ImportColumn::Date] = 1;
    }
    set(ImportColumn::Day, {});
    m_code[ImportColumn::Day] = static_cast<std::uint8_t>(date.dayOfWeek());
}

QStringList ImportRow::cells(int first, int last) const
{
    QStringList out;
    for (int c = first; c <= last; ++c)
        out << at(c);
    return out;
}

void ImportRow::clearFrom(int column)
{
    for (int c = std::max(column, 0); c < ImportColumn::Count; ++c)
        if (m_code[static_cast<size_t>(c)] != 0)
            set(c, {});
}

// Compares the texts of all 30 cells: a stored date equals the same date typed as text, "7"
// differs from "07", and line is not compared.
bool ImportRow::operator==(const ImportRow &other) const
{
    for (int c = 0; c < ImportColumn::Count; ++c)
        if (at(c) != other.at(c))
            return false;
    return true;
}

} // namespace nm
