// The draw file: the index, the decoder and the open database over any bytes.

#include "FuzzCheck.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"

#include <QFile>
#include <QTemporaryDir>

using namespace nm;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const DrawFile::ParseResult parsed = DrawFile::parse(bytes);
    // The parse splits the input into whole records and a trailing remainder, losing no byte.
    NM_FUZZ_CHECK(parsed.wholeLength + parsed.trailingBytes == bytes.size());
    NM_FUZZ_CHECK(parsed.records.size() == parsed.positions.size());
    NM_FUZZ_CHECK(parsed.positions.size() <= DrawFile::kMaxRecords);
    // Every whole record is written back byte for byte as it was read.
    for (qsizetype i = 0; i < parsed.positions.size(); ++i) {
        // Positions are 1-based offsets; each record runs to the next record's start, and the last
        // runs to the end of the whole part.
        const qint64 start = parsed.positions[i] - 1;
        const qint64 end = i + 1 < parsed.positions.size() ? parsed.positions[i + 1] - 1 : parsed.wholeLength;
        NM_FUZZ_CHECK(start >= 0 && start < end && end <= bytes.size());
        // Encoding a decoded record must give back exactly its bytes.
        NM_FUZZ_CHECK(DrawFile::encodeRecord(parsed.records[i]) == bytes.mid(start, end - start));
    }

    // The open database reads the same draws from a file.
    static QTemporaryDir dir;
    // One file, reused and truncated for each input.
    const QString path = dir.filePath(QStringLiteral("Fuzz.dat"));
    {
        QFile f(path);
        NM_FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        NM_FUZZ_CHECK(f.write(bytes) == bytes.size());
    }
    DrawModel model;
    NM_FUZZ_CHECK(model.open(path).isEmpty());
    NM_FUZZ_CHECK(model.count() == parsed.records.size());
    // The model numbers its draws from 1.
    for (int k = 1; k <= model.count(); ++k) {
        const DrawRecord r = model.draw(k);
        NM_FUZZ_CHECK(r == parsed.records[k - 1]);
        const DrawModel::Numbers n = model.numbers(k);
        for (int v : n.main)
            NM_FUZZ_CHECK(v >= DrawFile::kNotANumber && v <= DrawFile::kHighestFieldNumber);
        NM_FUZZ_CHECK(n.bonus >= DrawFile::kNotANumber && n.bonus <= DrawFile::kHighestFieldNumber);
        NM_FUZZ_CHECK(n.main == r.mainNumbers() && n.bonus == r.bonusNumber());
        // The day prefix is the first two characters of the draw day.
        NM_FUZZ_CHECK(model.dayPrefix(k) == r.DrawDay.left(2));
    }
    return 0;
}
