// Fuzz target for the import's text parsing: any bytes, read as a text file of
// draw results and as a results file, then cut into rows, checked, inverted
// and laid out as database records. Nothing may crash, and the one-pass
// reading of plain ASCII must give what the three cleaners give.
#include "FuzzCheck.h"

#include "drawdb/DrawFile.h"
#include "import/ImportDatabase.h"
#include "import/ImportRows.h"
#include "import/ImportText.h"
#include "import/ResultsFile.h"

#include <QString>

#include <algorithm>

namespace {

bool plainAscii(const QByteArray &bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

void checkRows(const QStringList &lines, nm::DateOrder order)
{
    QVector<nm::ImportRow> rows = nm::SplitThemUp(lines, order);
    nm::moveBonusColumn(rows, rows.size() % 7);
    const nm::ImportCheckResult first = nm::checkImportRows(rows, order);
    if (first.code == nm::ImportCheck::Descending) {
        nm::invertImportRows(rows);
        nm::checkImportRows(rows, order);
    }
    QByteArray bytes;
    qsizetype written = 0;
    for (const nm::ImportRow &row : rows) {
        const nm::DrawRecord record = nm::ImportDatabase::recordOf(row);
        if (nm::DrawFile::encodeFields(0, {record.B1, record.B2, record.B3, record.B4, record.B5, record.B6,
                                           record.DrawDay, record.BB, record.DrawDate},
                                       bytes))
            ++written;
    }
    const nm::DrawFile::Index index = nm::DrawFile::index(bytes);
    NM_FUZZ_CHECK(index.trailingBytes == 0);
    NM_FUZZ_CHECK(index.positions.size() == std::min<qsizetype>(written, nm::DrawFile::kMaxRecords));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the delimiter the user typed and the date order.
    const QChar delimiter = QChar(static_cast<char16_t>(data[0] & 0x7f));
    const nm::DateOrder order = data[0] & 0x80 ? nm::DateOrder::DayFirst : nm::DateOrder::MonthFirst;
    const QByteArray bytes = nm::fuzz::bytesOf(data + 1, size - 1);

    const nm::ImportTextResult read = nm::ImportTextFile(bytes, delimiter);
    if (plainAscii(bytes)) {
        const nm::ImportTextResult full = nm::ImportTextFile(QString::fromLatin1(bytes), delimiter);
        NM_FUZZ_CHECK(read.outcome == full.outcome);
        NM_FUZZ_CHECK(read.lines == full.lines);
        NM_FUZZ_CHECK(read.nameHint == full.nameHint);
    }
    checkRows(read.lines, order);

    const nm::ResultsFileResult results = nm::Loadlistb(bytes, QString());
    checkRows(results.entries, order);
    return 0;
}
