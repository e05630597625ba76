#pragma once

#include "drawdb/DrawRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVector>

#include <array>

namespace nm {

// The draw database file: no header, a plain run of records, each a signed
// 16-bit little-endian Reserved and nine texts of an unsigned 16-bit
// little-endian byte count followed by that many Windows-1252 bytes.
// Positions are 1-based, as the program has always counted them.
namespace DrawFile {

constexpr int kMaxRecords = 32767;
// Record positions are 32-bit: a longer file cannot be addressed.
constexpr qint64 kMaxFileSize = 0x7fffffff;
// Why a file of this size cannot be read as a database: empty when it can.
QString checkFileSize(const QString &fileName, qint64 size);

// The value of a number field (B1..B6, BB): 0 for an empty field (no number),
// the value of a text of digits from 0 to 99 (blanks around allowed), and
// kNotANumber for anything else.
constexpr int kNotANumber = -1;
constexpr int kHighestFieldNumber = 99;
int numberFieldValue(QByteArrayView bytes);
int numberFieldValue(QStringView text);
// How a scan names a number field it cannot count: "its number 123 is
// outside <range>" when the field is digits, else "its number field "x" is
// not a number".
QString unreadableNumberText(const QString &field, const QString &range);

// Appends the bytes of one record to out.
void encodeRecord(const DrawRecord &record, QByteArray &out);
// The same from the nine texts in file order (B1..B6, DrawDay, BB, DrawDate).
// Returns false, appending nothing, when a text cannot be written (see
// checkWritable).
bool encodeFields(qint16 reserved, const std::array<QStringView, DrawRecord::kFieldCount> &fields, QByteArray &out);
QByteArray encodeRecord(const DrawRecord &record);
// The bytes of a whole file holding these records in order.
QByteArray encodeAll(const QVector<DrawRecord> &records);

// Why a draw cannot be written: empty when it can.
QString checkWritable(const DrawRecord &record);

struct Index {
    QVector<qint32> positions;   // 1-based byte position of each whole record
    qint64 wholeLength = 0;      // bytes taken by whole records
    qint64 trailingBytes = 0;    // bytes at the end that are not a whole record
    bool tooManyRecords = false; // more than kMaxRecords whole records (the rest is not indexed)
};
// The number fields of a record as values (B1..B6, then BB), each as
// numberFieldValue gives it: 0 when empty, kNotANumber when not a number.
using NumberValues = std::array<qint8, 7>;
// Finds the whole records without decoding them. When numbers is given, it
// also gets the number values of every whole record, and when weekdays is
// given the weekday each one's day names (weekdayOfDay), read in the same walk.
// Both are emptied first, keeping their memory. positions: a list whose
// memory the index's positions may take over (what it holds is dropped).
Index index(const QByteArray &bytes, QVector<NumberValues> *numbers = nullptr, QVector<qint8> *weekdays = nullptr,
            QVector<qint32> positions = {});

// The fields of the record that starts at offset (0-based) as views into
// bytes, without a copy: the one reader of a record's layout. A record cut
// short by the end of the bytes gives its missing fields empty and its cut
// field as far as it goes; the Reserved of a record shorter than two bytes is 0.
struct RecordFields {
    qint16 reserved = 0;
    std::array<QByteArrayView, DrawRecord::kFieldCount> texts{}; // file order: B1..B6, DrawDay, BB, DrawDate
};
RecordFields recordFields(QByteArrayView bytes, qint64 offset);
// Text i (file order) alone, reading no further than it.
QByteArrayView recordField(QByteArrayView bytes, qint64 offset, int i);

// Decodes the record that starts at data (0-based offset into bytes).
DrawRecord decodeRecord(const QByteArray &bytes, qint64 offset);

struct ParseResult {
    QVector<DrawRecord> records;
    QVector<qint32> positions;
    qint64 wholeLength = 0;
    qint64 trailingBytes = 0;
    bool tooManyRecords = false;
};
// Indexes and decodes every whole record.
ParseResult parse(const QByteArray &bytes);

} // namespace DrawFile
} // namespace nm
