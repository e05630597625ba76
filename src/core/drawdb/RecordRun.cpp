/*
 * Turns a run's bytes and 1-based positions back into record views, and packs a list of records
 * into one run; origin is left empty, so each built record stands for itself.
 */
#include "drawdb/RecordRun.h"

#include <cstring>

namespace nm {

QByteArrayView RecordRun::record(int i) const
{
    const qint64 start = positions[i] - 1;
    // The last record runs to the end of the bytes: positions {1, 4} over 9 bytes give record 0 as
    // bytes 0-2 and record 1 as bytes 3-8.
    const qint64 end = i + 1 < positions.size() ? positions[i + 1] - 1 : bytes.size();
    return QByteArrayView(bytes).sliced(start, end - start);
}

RecordRun RecordRun::of(const QVector<QByteArrayView> &records)
{
    RecordRun run;
    qsizetype total = 0;
    for (QByteArrayView r : records)
        total += r.size();
    // Sized once and filled in place: a merge builds a run of every record.
    run.bytes.resize(total);
    run.positions.resize(records.size());
    char *out = run.bytes.data();
    qint32 *position = run.positions.data();
    qsizetype at = 0;
    for (QByteArrayView r : records) {
        *position++ = static_cast<qint32>(at + 1);
        if (!r.isEmpty())
            std::memcpy(out + at, r.data(), static_cast<size_t>(r.size()));
        at += r.size();
    }
    return run;
}

} // namespace nm
