#include "drawdb/RecordRun.h"

namespace nm {

QByteArrayView RecordRun::record(int i) const
{
    const qint64 start = positions[i] - 1;
    const qint64 end = i + 1 < positions.size() ? positions[i + 1] - 1 : bytes.size();
    return QByteArrayView(bytes).sliced(start, end - start);
}

RecordRun RecordRun::of(const QVector<QByteArrayView> &records)
{
    RecordRun run;
    qsizetype total = 0;
    for (QByteArrayView r : records)
        total += r.size();
    run.bytes.reserve(total);
    run.positions.reserve(records.size());
    for (QByteArrayView r : records) {
        run.positions.append(static_cast<qint32>(run.bytes.size() + 1));
        run.bytes.append(r);
    }
    return run;
}

} // namespace nm
