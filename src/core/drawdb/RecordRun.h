#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QVector>

#include <cstddef>
#include <cstring>

namespace nm {

// A run of whole records as the draw file holds them: the bytes and each
// record's 1-based position in them (as DrawModel keeps them).
struct RecordRun {
    QByteArray bytes;
    QVector<qint32> positions;
    // Per record, the 0-based record of the run it was made from that it
    // stands for (-1: a new one), so that the changes a copy made itself are
    // known, never guessed. Empty: each record stands for itself.
    QVector<qint32> origin;

    int count() const { return static_cast<int>(positions.size()); }
    // Record i (0-based) as its bytes, without a copy.
    QByteArrayView record(int i) const;
    // What record i stands for (see origin).
    int originOf(int i) const { return origin.isEmpty() ? i : origin[i]; }
    // The run made of these records, in this order.
    static RecordRun of(const QVector<QByteArrayView> &records);
};

// A quick hash of a record's bytes, eight at a time: records are short, and
// a search hashes every record of two runs. Equal bytes hash alike; the
// bytes themselves are compared wherever two hashes meet.
inline quint64 recordHash(QByteArrayView v)
{
    constexpr quint64 kMix = 0x9E3779B97F4A7C15ull;
    quint64 h = static_cast<quint64>(v.size()) * kMix;
    const char *p = v.data();
    qsizetype left = v.size();
    for (; left >= 8; left -= 8, p += 8) {
        quint64 w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * kMix;
        h ^= h >> 29;
    }
    if (left > 0) {
        quint64 w = 0;
        std::memcpy(&w, p, static_cast<size_t>(left));
        h = (h ^ w) * kMix;
        h ^= h >> 29;
    }
    return h ^ (h >> 32);
}

// A record's bytes as a key of the standard hash containers.
struct RecordBytesHash {
    size_t operator()(QByteArrayView v) const { return static_cast<size_t>(recordHash(v)); }
};

} // namespace nm
