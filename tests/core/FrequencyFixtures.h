#pragma once

#include "DrawFileBuilder.h"

#include "drawdb/DrawModel.h"
#include "frequency/FrequencyScanner.h"

#include <QTemporaryDir>

#include <climits>

namespace nm::test {

// A draw model opened on a temporary file holding the given draws.
struct ModelOnDisk {
    QTemporaryDir dir;
    DrawModel model;
    explicit ModelOnDisk(const QVector<DrawRecord> &draws)
    {
        const QString path = dir.filePath(QStringLiteral("UK-Test.dat"));
        writeDrawFile(path, draws);
        model.open(path);
    }
};

// Five draws, two weekdays, numbers up to 49.
inline QVector<DrawRecord> fiveDraws()
{
    return {
        makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Sat"), QStringLiteral("01/01/05")),
        makeDraw({1, 2, 3, 10, 11, 12}, 13, QStringLiteral("Wed"), QStringLiteral("05/01/05")),
        makeDraw({1, 5, 10, 20, 30, 40}, 49, QStringLiteral("Sat"), QStringLiteral("08/01/05")),
        makeDraw({2, 4, 6, 8, 10, 12}, 14, QStringLiteral("Wed"), QStringLiteral("12/01/05")),
        makeDraw({3, 6, 9, 12, 15, 18}, 21, QStringLiteral("Sat"), QStringLiteral("15/01/05")),
    };
}

// Runs a whole scan with the filter, answering any range-change question with answer.
inline ScanResult scanAll(const DrawModel &model, const ScanFilter &filter = {}, bool answer = false)
{
    FrequencyScanner scanner(model);
    scanner.start(filter);
    while (true) {
        const auto status = scanner.step(INT_MAX);
        if (status == FrequencyScanner::Status::RangeChange)
            scanner.resume(answer);
        else
            break;
    }
    return scanner.result();
}

// A result with the given counts (number, count) over the given draws.
inline ScanResult resultWith(std::initializer_list<std::pair<int, int>> counts, int draws)
{
    ScanResult r;
    for (const auto &[n, c] : counts)
        r.counts[static_cast<size_t>(n)] = c;
    r.drawsCounted = draws;
    r.firstDraw = draws > 0 ? 1 : 0;
    r.lastDraw = draws;
    r.rangeEnd = draws;
    return r;
}

} // namespace nm::test
