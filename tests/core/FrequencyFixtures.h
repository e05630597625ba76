#pragma once

#include "DrawFileBuilder.h"
#include "FiveDraws.h"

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
