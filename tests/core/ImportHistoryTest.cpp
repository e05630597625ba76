/*
 * End-to-end import of a shared lottery history CSV that lists its newest draw first. The text is
 * read, the header line is removed once the check refuses it, the bonus step is applied, and the
 * descending list is inverted until the check verifies it. The written database is then parsed and
 * compared, draw by draw, with an independent reading of the same CSV. The test is skipped when
 * the shared data folder is not present.
 */
#include "DrawFileBuilder.h"
#include "TempProgramFolder.h"
#include "TestPaths.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "import/ImportDatabase.h"
#include "import/ImportRows.h"
#include "import/ImportText.h"
#include "shell/Settings.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

using namespace nm;

namespace {

// `NM_SHARED_DATA_DIR` is a string literal macro pasted in front of the file name.
const QString kHistory = QStringLiteral(NM_SHARED_DATA_DIR "/uk-lotto-history.csv");

QString two(int n)
{
    // Zero-pads to two digits, for example 7 gives "07". It is also used for years after `% 100`,
    // so 2025 gives "25".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The file read on its own terms: "Date,V2..V8", D/M/YYYY, newest first.
QVector<DrawRecord> readHistoryDirectly(const QByteArray &bytes)
{
    // `QDate::dayOfWeek` runs from 1 for Monday to 7 for Sunday, hence the `- 1` when indexing
    // this table.
    static const char *const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    QVector<DrawRecord> out;
    const QList<QByteArray> lines = bytes.split('\n');
    // Starting at 1 skips the header line. Lines without exactly eight cells, such as an empty
    // last line, are skipped.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> cells = lines[i].trimmed().split(',');
        if (cells.size() != 8)
            continue;
        const QList<QByteArray> dmy = cells[0].split('/');
        // The date cell is D/M/YYYY, so the parts are passed to `QDate` in reverse order as year,
        // month, day.
        const QDate date(dmy.value(2).toInt(), dmy.value(1).toInt(), dmy.value(0).toInt());
        std::array<int, 6> mains{};
        for (int b = 0; b < 6; ++b)
            mains[static_cast<size_t>(b)] = cells[b + 1].toInt();
        // Main numbers are sorted to match the order the import stores them in; the bonus is kept
        // apart.
        std::sort(mains.begin(), mains.end());
        DrawRecord r;
        for (int b = 0; b < 6; ++b)
            r.ball(b) = two(mains[static_cast<size_t>(b)]);
        r.BB = two(cells[7].toInt());
        r.DrawDay = QString::fromLatin1(days[date.dayOfWeek() - 1]);
        r.DrawDate = QStringLiteral("%1/%2/%3").arg(two(date.day()), two(date.month()), two(date.year() % 100));
        // Prepending turns the file's newest-first order into the oldest-first order the database
        // holds.
        out.prepend(r);
    }
    return out;
}

TEST(ImportHistory, UkLottoHistoryBecomesADatabaseInDateOrder)
{
    if (const QString missing = test::sharedDataMissing(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    QFile file(kHistory);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    test::TempProgramFolder folder;

    const ImportTextResult read = ImportTextFile(bytes, QChar(u','));
    ASSERT_EQ(read.outcome, ImportTextResult::Outcome::Read);
    // 3039 lines are the header plus 3038 draws.
    ASSERT_EQ(read.lines.size(), 3039);
    // The header line holds no date: the check refuses it until the user removes it.
    QVector<ImportRow> rows = SplitThemUp(read.lines, DateOrder::DayFirst);
    EXPECT_EQ(checkImportRows(rows, DateOrder::DayFirst).code, ImportCheck::NoDay);

    QStringList lines = read.lines;
    lines.removeFirst();
    rows = SplitThemUp(lines, DateOrder::DayFirst);
    // Index 6 is the BB column's own index, which the `AlreadyInBB` case in the row tests shows
    // leaves rows unchanged.
    moveBonusColumn(rows, 6);
    const ImportCheckResult first = checkImportRows(rows, DateOrder::DayFirst);
    // The history lists its newest draw first, so the check reports `Descending` until the rows
    // are inverted.
    ASSERT_EQ(first.code, ImportCheck::Descending);
    invertImportRows(rows);
    const ImportCheckResult second = checkImportRows(rows, DateOrder::DayFirst);
    ASSERT_EQ(second.code, ImportCheck::Verified);
    // Day-first dates that pass the check set the `unitedKingdom` flag.
    EXPECT_TRUE(second.unitedKingdom);

    const DrawModel none;
    const auto target = ImportDatabase::target(QStringLiteral("UK-Lotto-History"), none, Settings());
    ASSERT_TRUE(target.error.isEmpty());
    ASSERT_EQ(ImportDatabase::write(target.path, rows), QString());

    QFile written(target.path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const DrawFile::ParseResult parsed = DrawFile::parse(written.readAll());
    // Zero trailing bytes means the file ends exactly on a record boundary.
    EXPECT_EQ(parsed.trailingBytes, 0);
    const QVector<DrawRecord> expected = readHistoryDirectly(bytes);
    ASSERT_EQ(expected.size(), 3038);
    ASSERT_EQ(parsed.records.size(), 3038);
    for (qsizetype k = 0; k < expected.size(); ++k)
        ASSERT_EQ(parsed.records[k], expected[k]) << "draw " << k + 1 << " " << expected[k].DrawDate.toStdString();
    EXPECT_EQ(parsed.records.first().DrawDate, QStringLiteral("19/11/94"));
    EXPECT_EQ(parsed.records.last().DrawDate, QStringLiteral("01/02/25"));
}

} // namespace
