/*
 * Builds DrawRecord lists for tests in three ways: single draws from given numbers, draws parsed
 * from the shared UK lotto CSV, and seeded pseudo-random draws. writeDrawFile and
 * syntheticDrawBytes turn such lists into database bytes through DrawFile::encodeAll. Every ball
 * and bonus passes through two(), so each is a two-digit zero-filled string. Every date is written
 * dd/MM/yy with a three-letter day from kDays.
 */
#include "DrawFileBuilder.h"

#include "TestPaths.h"
#include "drawdb/DrawFile.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace nm::test {
namespace {
QString two(int n)
{
    // Pads to width 2 with '0', so 7 gives "07" and 49 stays "49"; a value of 100 or more keeps
    // all its digits.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
// Indexed by QDate::dayOfWeek() - 1, because Qt counts Monday as 1 and Sunday as 7.
const char *const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
} // namespace

DrawRecord makeDraw(std::initializer_list<int> mains, int bonus, const QString &day, const QString &date)
{
    DrawRecord r;
    int i = 0;
    for (int n : mains)
        r.ball(i++) = two(n);
    // With fewer than six mains the remaining balls read "00", so {4, 9} gives 04, 09, 00, 00, 00,
    // 00.
    while (i < 6)
        r.ball(i++) = QStringLiteral("00");
    r.BB = two(bonus);
    r.DrawDay = day;
    r.DrawDate = date;
    return r;
}

bool writeDrawFile(const QString &path, const QVector<DrawRecord> &records)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = DrawFile::encodeAll(records);
    // A short write counts as failure, so a file cut short by a size limit returns false.
    return f.write(bytes) == bytes.size();
}

QVector<DrawRecord> ukLottoHistory()
{
    QVector<DrawRecord> out;
    QFile f(QStringLiteral(NM_SHARED_DATA_DIR "/uk-lotto-history.csv"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    // Empty lines are dropped, and the loop starts at 1 to skip the header row.
    const QStringList lines = QString::fromLatin1(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].trimmed().split(u',');
        // A row needs a date, six balls and a bonus in cells 0 to 7; shorter rows and rows whose
        // date fails to parse are skipped rather than ending the read.
        if (cells.size() < 8)
            continue;
        const QDate d = QDate::fromString(cells[0], QStringLiteral("d/M/yyyy"));
        if (!d.isValid())
            continue;
        DrawRecord r;
        for (int b = 0; b < 6; ++b)
            r.ball(b) = two(cells[b + 1].toInt());
        r.BB = two(cells[7].toInt());
        r.DrawDay = QString::fromLatin1(kDays[d.dayOfWeek() - 1]);
        r.DrawDate = d.toString(QStringLiteral("dd/MM/yy"));
        // Prepending lists the rows in the reverse of the file's order.
        out.prepend(r);
    }
    return out;
}

QString sharedDataMissing()
{
    const QString path = QStringLiteral(NM_SHARED_DATA_DIR "/uk-lotto-history.csv");
    if (QFile::exists(path))
        return {};
    return QStringLiteral("the real draw histories are not beside the checkout (../shared/data)");
}

QVector<DrawRecord> syntheticDraws(int n, int highest)
{
    QVector<DrawRecord> out;
    out.reserve(n);
    // A fixed seed makes every call with the same n and highest return the same draws.
    QRandomGenerator rng(12345);
    QDate date(1994, 11, 19);
    for (int k = 0; k < n; ++k) {
        QVector<int> picked;
        // Draws seven distinct values from 1 to highest, six mains and a bonus, so highest must be
        // at least 7 for this loop to finish.
        while (picked.size() < 7) {
            const int v = static_cast<int>(rng.bounded(highest)) + 1;
            if (!picked.contains(v))
                picked << v;
        }
        // Only the six mains are sorted; the seventh value keeps its drawn place as the bonus.
        std::sort(picked.begin(), picked.begin() + 6);
        DrawRecord r;
        for (int b = 0; b < 6; ++b)
            r.ball(b) = two(picked[b]);
        r.BB = two(picked[6]);
        r.DrawDay = QString::fromLatin1(kDays[date.dayOfWeek() - 1]);
        r.DrawDate = date.toString(QStringLiteral("dd/MM/yy"));
        out << r;
        // Gaps alternate between 3 and 4 days: from Saturday 19/11/1994 the next draw falls on
        // Tuesday 22/11, then Saturday 26/11, giving two draws a week.
        date = date.addDays(k % 2 ? 4 : 3);
    }
    return out;
}

QByteArray syntheticDrawBytes(int n)
{
    return DrawFile::encodeAll(syntheticDraws(n));
}

} // namespace nm::test
