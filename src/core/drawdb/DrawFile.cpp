/*
 * Reads and writes the database file format: a run of records, each a 16-bit little-endian
 * reserved value and then nine texts, each a 16-bit little-endian length and that many
 * Windows-1252 bytes, in the order B1..B6, day, bonus, date. index walks the bytes once to find
 * where each whole record starts, optionally reading its numbers and weekday on the way; parse
 * decodes every indexed record; recordFields and recordField read texts of one record in place
 * without decoding. Index positions are one past the byte offset, and parse subtracts that one
 * again.
 */
#include "drawdb/DrawFile.h"

#include "shell/Weekdays.h"
#include "shell/Win1252.h"

#include <algorithm>
#include <utility>

namespace nm::DrawFile {
namespace {

void putU16(QByteArray &out, quint16 v)
{
    // Low byte first, as getU16 reads it back.
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>(v >> 8));
}

quint16 getU16(const char *p)
{
    // Each byte goes through unsigned char first, so a byte of 0x80 or more is not sign-extended
    // where char is signed.
    return static_cast<quint16>(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8));
}

template<typename Char>
int fieldValue(const Char *p, qsizetype n)
{
    qsizetype i = 0;
    // Blanks and tabs are trimmed from both ends; an empty or all-blank text reads as 0.
    while (i < n && (p[i] == ' ' || p[i] == '\t'))
        ++i;
    while (n > i && (p[n - 1] == ' ' || p[n - 1] == '\t'))
        --n;
    if (i == n)
        return 0;
    int v = 0;
    for (; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return kNotANumber;
        v = v * 10 + (p[i] - '0');
        // Stopping as soon as the value passes kHighestFieldNumber also keeps a long run of digits
        // from overflowing int. Example: " 07 " reads 7, "1a" is not a number.
        if (v > kHighestFieldNumber)
            return kNotANumber;
    }
    return v;
}

// Appends one record. Texts that are not plain ASCII are converted to
// Windows-1252; when one does not fit, a strict encoding appends nothing and
// returns false, any other replaces what does not fit by "?".
bool encodeInto(qint16 reserved, const std::array<QStringView, DrawRecord::kFieldCount> &fields, QByteArray &out,
                bool strict)
{
    // The common case, every text plain ASCII, is written straight into place:
    // its bytes are its characters.
    qsizetype size = 2;
    bool ascii = true;
    for (const QStringView field : fields) {
        // Example: six two-digit numbers, a two-letter day, a two-digit bonus and an
        // eight-character date take 2 + 8 × 4 + 10 = 44 bytes.
        size += 2 + field.size();
        // A text longer than 0xffff cannot have its length in 16 bits, so it leaves the fast path.
        ascii = ascii && field.size() <= 0xffff;
        for (const QChar c : field)
            ascii = ascii && c.unicode() < 0x80;
    }
    if (!ascii) {
        // Every text is tested before anything is appended, so a strict failure leaves out
        // unchanged.
        for (const QStringView field : fields)
            if (strict && (field.size() > 0xffff || !fitsWin1252(field.toString())))
                return false;
        putU16(out, static_cast<quint16>(reserved));
        for (const QStringView field : fields) {
            const QByteArray text = toWin1252(field.toString());
            putU16(out, static_cast<quint16>(text.size()));
            out.append(text);
        }
        return true;
    }
    const qsizetype at = out.size();
    // The buffer grows once to its final size and the record is written in place; below 0x80 each
    // UTF-16 unit is its own byte.
    out.resize(at + size);
    auto *p = reinterpret_cast<unsigned char *>(out.data() + at);
    const auto putAt = [&p](quint16 v) {
        *p++ = static_cast<unsigned char>(v & 0xff);
        *p++ = static_cast<unsigned char>(v >> 8);
    };
    putAt(static_cast<quint16>(reserved));
    for (const QStringView field : fields) {
        putAt(static_cast<quint16>(field.size()));
        for (const QChar c : field)
            *p++ = static_cast<unsigned char>(c.unicode());
    }
    return true;
}

} // namespace

QString checkFileSize(const QString &fileName, qint64 size)
{
    if (size <= kMaxFileSize)
        return {};
    return QStringLiteral("%1 is %2 bytes long; a database file can be at most %3 bytes, so it was not read.")
        .arg(fileName)
        .arg(size)
        .arg(kMaxFileSize);
}

int numberFieldValue(QByteArrayView bytes)
{
    return fieldValue(bytes.data(), bytes.size());
}

int numberFieldValue(QStringView text)
{
    return fieldValue(text.utf16(), text.size());
}

QString unreadableNumberText(const QString &field, const QString &range)
{
    const QString digits = field.trimmed();
    // Only a nonempty text of ASCII digits is called out of range; anything else, a blank field
    // included, is reported as not a number and quoted untrimmed.
    const bool allDigits = !digits.isEmpty()
                           && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (allDigits)
        return QStringLiteral("its number %1 is outside %2").arg(digits, range);
    return QStringLiteral("its number field \"%1\" is not a number").arg(field);
}

bool encodeFields(qint16 reserved, const std::array<QStringView, DrawRecord::kFieldCount> &fields, QByteArray &out)
{
    // Strict: false, with nothing appended, when a text cannot be held.
    return encodeInto(reserved, fields, out, true);
}

void encodeRecord(const DrawRecord &record, QByteArray &out)
{
    // Lenient, so a record is always appended; texts go in file order, the day before the bonus.
    encodeInto(record.Reserved,
               {record.B1, record.B2, record.B3, record.B4, record.B5, record.B6, record.DrawDay, record.BB,
                record.DrawDate},
               out, false);
}

QByteArray encodeRecord(const DrawRecord &record)
{
    QByteArray out;
    encodeRecord(record, out);
    return out;
}

QByteArray encodeAll(const QVector<DrawRecord> &records)
{
    QByteArray out;
    // 45 bytes per record leaves room for the common 44-byte record.
    out.reserve(records.size() * 45);
    for (const DrawRecord &r : records)
        encodeRecord(r, out);
    return out;
}

QString checkWritable(const DrawRecord &record)
{
    // Tests the same conditions under which encodeFields refuses a record, stopping at the first
    // field that fails.
    for (int i = 0; i < DrawRecord::kFieldCount; ++i) {
        const QString &f = record.field(i);
        if (f.size() > 0xffff)
            return QStringLiteral("a field is longer than 65535 characters");
        if (!fitsWin1252(f))
            return QStringLiteral("the text \"%1\" has characters the database file cannot hold").arg(f);
    }
    return {};
}

Index index(const QByteArray &bytes, QVector<NumberValues> *numbers, QVector<qint8> *weekdays, QVector<qint32> positions)
{
    Index result;
    result.positions = std::move(positions);
    result.positions.clear();
    // Positions past the largest the format addresses are never indexed.
    const qint64 n = std::min<qint64>(bytes.size(), kMaxFileSize);
    const char *data = bytes.constData();
    result.positions.reserve(static_cast<qsizetype>(n / 44 + 1));
    if (numbers) {
        numbers->clear();
        numbers->reserve(static_cast<qsizetype>(n / 44 + 1));
    }
    if (weekdays) {
        weekdays->clear();
        weekdays->reserve(static_cast<qsizetype>(n / 44 + 1));
    }
    // Where each text of the record being walked starts, and its length.
    std::array<qint64, DrawRecord::kFieldCount> starts{};
    std::array<quint16, DrawRecord::kFieldCount> lengths{};
    qint64 pos = 0;
    while (pos < n) {
        // Hitting kMaxRecords stops the walk, with the rest counted as trailing bytes.
        if (result.positions.size() >= kMaxRecords) {
            result.tooManyRecords = true;
            break;
        }
        qint64 p = pos + 2;
        // A record is indexed only when its reserved value, all nine length prefixes and all nine
        // texts lie within n; a cut-off record ends the walk and everything from its start becomes
        // trailing bytes.
        bool whole = p <= n;
        for (int i = 0; whole && i < DrawRecord::kFieldCount; ++i) {
            if (p + 2 > n) {
                whole = false;
                break;
            }
            const quint16 len = getU16(data + p);
            starts[static_cast<size_t>(i)] = p + 2;
            lengths[static_cast<size_t>(i)] = len;
            p += 2 + len;
            whole = p <= n;
        }
        if (!whole)
            break;
        result.positions.append(static_cast<qint32>(pos + 1));
        if (numbers) {
            // B1..B6 are the first six texts, BB the eighth (after the day).
            constexpr std::array<size_t, 7> kNumberTexts{0, 1, 2, 3, 4, 5, 7};
            NumberValues values{};
            for (size_t j = 0; j < kNumberTexts.size(); ++j) {
                const char *text = data + starts[kNumberTexts[j]];
                const quint16 len = lengths[kNumberTexts[j]];
                // Nearly every number is two plain digits; only the rest takes the general reading.
                const unsigned d0 = len == 2 ? static_cast<unsigned char>(text[0]) - unsigned{'0'} : 10u;
                const unsigned d1 = len == 2 ? static_cast<unsigned char>(text[1]) - unsigned{'0'} : 10u;
                values[j] = static_cast<qint8>(d0 < 10 && d1 < 10 ? static_cast<int>(d0 * 10 + d1)
                                                                  : fieldValue(text, static_cast<qsizetype>(len)));
            }
            numbers->append(values);
        }
        if (weekdays) {
            constexpr size_t kDayText = 6;
            weekdays->append(static_cast<qint8>(
                weekdayOfDay(QByteArrayView(data + starts[kDayText], static_cast<qsizetype>(lengths[kDayText])))));
        }
        pos = p;
    }
    result.wholeLength = pos;
    result.trailingBytes = bytes.size() - pos;
    return result;
}

namespace {

// Walks the record at offset up to and including text last; calls take(i,
// view) for each text reached.
template<typename Take>
qint16 walkRecord(QByteArrayView bytes, qint64 offset, int last, Take take)
{
    const char *data = bytes.data();
    const qint64 n = bytes.size();
    qint64 p = offset;
    // A negative offset, or one without room for the reserved value, yields 0 and no texts.
    if (p < 0 || p + 2 > n)
        return 0;
    const auto reserved = static_cast<qint16>(getU16(data + p));
    p += 2;
    for (int i = 0; i <= last && p + 2 <= n; ++i) {
        const quint16 len = getU16(data + p);
        p += 2;
        // A length running past the end is cut to the bytes left, so a truncated record gives a
        // shorter last text; a text whose length prefix does not fit is never passed to take.
        const qint64 length = std::min<qint64>(len, n - p);
        take(i, QByteArrayView(data + p, static_cast<qsizetype>(length)));
        p += length;
    }
    return reserved;
}

} // namespace

RecordFields recordFields(QByteArrayView bytes, qint64 offset)
{
    RecordFields out;
    out.reserved = walkRecord(bytes, offset, DrawRecord::kFieldCount - 1,
                              [&out](int i, QByteArrayView text) { out.texts[static_cast<size_t>(i)] = text; });
    return out;
}

QByteArrayView recordField(QByteArrayView bytes, qint64 offset, int i)
{
    QByteArrayView found;
    // Walks only as far as text i; an empty view comes back when the record ends before it.
    walkRecord(bytes, offset, i, [&found, i](int at, QByteArrayView text) {
        if (at == i)
            found = text;
    });
    return found;
}

DrawRecord decodeRecord(const QByteArray &bytes, qint64 offset)
{
    const RecordFields fields = recordFields(bytes, offset);
    DrawRecord rec;
    rec.Reserved = fields.reserved;
    for (int i = 0; i < DrawRecord::kFieldCount; ++i)
        rec.field(i) = fromWin1252(QByteArray::fromRawData(fields.texts[static_cast<size_t>(i)].data(),
                                                           fields.texts[static_cast<size_t>(i)].size()));
    return rec;
}

ParseResult parse(const QByteArray &bytes)
{
    const Index idx = index(bytes);
    ParseResult result;
    result.positions = idx.positions;
    result.wholeLength = idx.wholeLength;
    result.trailingBytes = idx.trailingBytes;
    result.tooManyRecords = idx.tooManyRecords;
    result.records.reserve(idx.positions.size());
    for (const qint32 pos : idx.positions)
        result.records.append(decodeRecord(bytes, pos - 1));
    return result;
}

} // namespace nm::DrawFile
