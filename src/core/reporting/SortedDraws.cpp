/*
 * Reads each draw record of the draw file's bytes into a Row holding what the sorted-draws filters
 * and sort need, and builds each draw's display line. The constructor walks every record once
 * through readRow. readRow parses the length-prefixed fields straight from the bytes and keeps the
 * counted numbers, the weekday's first two characters, and the day, month and year pairs after the
 * date-order swap. Full records and lines are decoded again by DrawFile::decodeRecord on each call
 * to draw or line.
 */
#include "reporting/SortedDraws.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "shell/TextValue.h"
#include "shell/Win1252.h"

#include <algorithm>

namespace nm {
namespace {

// Little-endian: bytes 0x05 then 0x01 give 0x0105 = 261.
quint16 u16At(const char *p)
{
    return static_cast<quint16>(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8));
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Up to eight characters of a field's text: all a date's compared characters.
struct ShortText {
    char16_t c[8] = {};
    int size = 0;

    // When the first bytes are all ASCII they are copied one for one. Any byte from 0x80 up sends
    // the whole field through Windows-1252 decoding, which is then cut to eight characters.
    ShortText(const char *p, quint16 len)
    {
        const int n = std::min<int>(len, 8);
        bool ascii = true;
        for (int i = 0; i < n; ++i)
            ascii = ascii && static_cast<unsigned char>(p[i]) < 0x80;
        if (ascii) {
            for (int i = 0; i < n; ++i)
                c[i] = static_cast<char16_t>(p[i]);
            size = n;
            return;
        }
        const QString text = fromWin1252(QByteArray(p, len)).left(8);
        size = static_cast<int>(text.size());
        for (int i = 0; i < size; ++i)
            c[i] = text[i].unicode();
    }
    ShortText() = default;

    // Characters at..at+1 (fewer where the text ends), as Mid$(text, at + 1, 2).
    TextPair pairAt(int at) const
    {
        TextPair out;
        // An at at or past the end gives an empty pair; "12/05/04" with at = 3 gives "05".
        for (int i = at; i < at + 2 && i < size; ++i)
            out.c[out.size++] = c[i];
        return out;
    }
    void append(const TextPair &pair)
    {
        // The caller keeps the total within the eight slots: readRow's date swap appends at most 2
        // + 1 + 2 + 1 + 2 = 8.
        for (int i = 0; i < pair.size; ++i)
            c[size++] = pair.c[i];
    }
    void append(char16_t ch) { c[size++] = ch; }
};

// A number field: the value counted and whether its zero-filled text is two digits.
struct NumberField {
    int value = 0;
    bool plain = false;
};

// plain marks an empty text or one of one or two digits, the forms whose zero-filled text is
// exactly two digits. "7" and "07" both give 7 and plain. "007" and " 7" go to DrawFile's reading
// and are never plain, so a row holding either sends the whole sort to text comparison.
NumberField readNumber(const char *p, quint16 len)
{
    NumberField f;
    if (len == 0) {
        f.plain = true; // "" shows as "00"
        return f;
    }
    if (len <= 2) {
        bool digits = true;
        int v = 0;
        for (quint16 i = 0; i < len; ++i) {
            digits = digits && isDigit(p[i]);
            v = v * 10 + (p[i] - '0');
        }
        if (digits) {
            f.value = v;
            f.plain = true;
            return f;
        }
    }
    // Digits from 0 to 99 as in every reader of the draw file; anything else
    // is no number and counts for none.
    const int v = DrawFile::numberFieldValue(QByteArrayView(p, len));
    f.value = v == DrawFile::kNotANumber ? 0 : v;
    return f;
}

// Takes the two bytes as characters directly; asciiDate has already checked that they are ASCII.
TextPair asciiPair(const char *p)
{
    TextPair pair;
    pair.c[0] = static_cast<char16_t>(p[0]);
    pair.c[1] = static_cast<char16_t>(p[1]);
    pair.size = 2;
    return pair;
}

// Only the first eight bytes are checked; the pairs read from them lie within those eight.
bool asciiDate(const char *p, quint16 len)
{
    if (len < 8)
        return false;
    for (int i = 0; i < 8; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

// offset is the record's 0-based start. Each field is a 16-bit little-endian length followed by
// that many bytes. A length or body that would run past the end stops the reading, and the rest of
// the row keeps the defaults it got from the constructor's resize.
void readRow(const QByteArray &bytes, qint64 offset, DateOrder order, SortedDraws::Row &row)
{
    const char *data = bytes.constData();
    const qint64 n = bytes.size();
    qint64 at = offset + 2; // past Reserved
    // Set before any number is read, so a record cut short before its numbers stays true.
    row.twoDigitNumbers = true;
    int number = 0;
    for (int i = 0; i < DrawRecord::kFieldCount; ++i) {
        if (at + 2 > n)
            return;
        const quint16 len = u16At(data + at);
        at += 2;
        if (at + len > n)
            return;
        const char *p = data + at;
        at += len;
        // Fields 0 to 5 and 7 are the numbers, stored in counted[0] to counted[6] (B1 to B6, then
        // BB). Field 6 is the weekday, and any later field is read as the date.
        if (i < 6 || i == 7) {
            const NumberField f = readNumber(p, len);
            // A value outside 1 to 99, including the 0 of an empty field, is stored as 0 and is
            // not counted.
            const bool counted = f.value >= 1 && f.value <= 99;
            row.counted[static_cast<size_t>(number++)] = counted ? static_cast<quint8>(f.value) : 0;
            row.twoDigitNumbers = row.twoDigitNumbers && f.plain;
        } else if (i == 6) {
            // Only the first two bytes are decoded, which is enough for the two compared
            // characters.
            const ShortText day(p, std::min<quint16>(len, 2));
            row.weekday = day.pairAt(0);
        } else if (asciiDate(p, len)) {
            const bool dayFirst = order == DateOrder::DayFirst;
            row.day = asciiPair(p + (dayFirst ? 0 : 3));
            row.month = asciiPair(p + (dayFirst ? 3 : 0));
            row.year = asciiPair(p + 6);
        } else {
            // Other dates are decoded first. In the month-first case the text is rebuilt as
            // sortedDateText builds it, and positions 0, 3 and 6 are read from that, so the
            // filters compare what the line shows even when a piece is shorter than two
            // characters.
            const ShortText date(p, len);
            if (order == DateOrder::DayFirst) {
                row.day = date.pairAt(0);
                row.month = date.pairAt(3);
                row.year = date.pairAt(6);
            } else {
                ShortText swapped;
                swapped.append(date.pairAt(3));
                swapped.append(u'/');
                swapped.append(date.pairAt(0));
                swapped.append(u'/');
                swapped.append(date.pairAt(6));
                row.day = swapped.pairAt(0);
                row.month = swapped.pairAt(3);
                row.year = swapped.pairAt(6);
            }
        }
    }
}

} // namespace

TextPair TextPair::of(QStringView text)
{
    TextPair out;
    for (qsizetype i = 0; i < text.size() && i < 2; ++i)
        out.c[out.size++] = text[i].unicode();
    return out;
}

SortedDraws::SortedDraws(const DrawModel &model, DateOrder order)
    : SortedDraws(model.recordBytes(), model.recordPositions(), order)
{
}

// Positions are 1-based, hence the -1 to reach each record's offset. Every row is prepared here
// once; records and lines are not kept.
SortedDraws::SortedDraws(const QByteArray &bytes, const QVector<qint32> &positions, DateOrder order)
    : m_bytes(bytes), m_positions(positions), m_order(order)
{
    m_rows.resize(m_positions.size());
    Row *rows = m_rows.data();
    for (qsizetype k = 0; k < m_positions.size(); ++k)
        readRow(m_bytes, m_positions[k] - 1, order, rows[k]);
}

// k is 1-based, and the record is decoded anew on each call.
DrawRecord SortedDraws::draw(int k) const
{
    return DrawFile::decodeRecord(m_bytes, m_positions[k - 1] - 1);
}

// Decodes the record on every call; callers that compare lines repeatedly, such as sortedByLine,
// keep their own copies.
QString SortedDraws::line(int k) const
{
    return SortedDrawLine(draw(k), m_order);
}

// As stored, without the date-order swap.
QString SortedDraws::firstDate() const
{
    return count() > 0 ? draw(1).DrawDate : QString();
}

QString SortedDraws::lastDate() const
{
    return count() > 0 ? draw(count()).DrawDate : QString();
}

// A short stored date gives shorter pieces through mid, but both "/" separators are always
// inserted.
QString sortedDateText(const QString &storedDate, DateOrder order)
{
    if (order == DateOrder::DayFirst)
        return storedDate;
    return storedDate.mid(3, 2) + u'/' + storedDate.mid(0, 2) + u'/' + storedDate.mid(6, 2);
}

// The numbers lead the line with single blanks between them, so when every number has two digits
// the line's text order is by B1, then B2 and so on, then BB.
QString SortedDrawLine(const DrawRecord &draw, DateOrder order)
{
    QString line;
    line.reserve(48);
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            line += u' ';
        line += padTwo(draw.ball(i));
    }
    line += QLatin1String("  BB=");
    line += padTwo(draw.BB);
    line += QLatin1String(" (");
    line += sortedDateText(draw.DrawDate, order);
    line += QLatin1String(")  (");
    line += draw.DrawDay;
    line += u')';
    return line;
}

} // namespace nm
