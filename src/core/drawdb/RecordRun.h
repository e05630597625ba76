#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QVector>

#include <cstddef>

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

// A record's bytes as a key of the standard hash containers.
struct RecordBytesHash {
    size_t operator()(QByteArrayView v) const { return qHash(v); }
};

} // namespace nm
