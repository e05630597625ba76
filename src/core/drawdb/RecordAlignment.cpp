#include "drawdb/RecordAlignment.h"

#include "drawdb/DrawFile.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace nm {
namespace {

// Beyond this many differing records the runs are taken as unrelated in
// between their common start and end: the search would cost more than it
// tells (a file sorted the other way, say).
constexpr int kMostDifferences = 2000;
// Beyond this many pairs a stretch of differing records is not searched for
// changed draws: they count as gone and new.
constexpr qint64 kMostPairings = 250000;
// How alike two records must be to be one draw changed (see similarity()).
constexpr int kSameDrawScore = 7;

using Matches = std::vector<std::pair<int, int>>;

// The longest run of matching records of x[0..n) and y[0..m) in order
// (Myers' difference search); empty when they differ in more than
// kMostDifferences records.
template <typename Equal>
Matches commonRecords(int n, int m, Equal equal)
{
    const int most = std::min(n + m, kMostDifferences);
    const int offset = most + 1;
    std::vector<int> v(static_cast<size_t>(2 * most + 3), 0);
    std::vector<std::vector<int>> trace; // v over -d..d after each round d
    const auto at = [&](int k) -> int & { return v[static_cast<size_t>(offset + k)]; };
    for (int d = 0; d <= most; ++d) {
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
            int y = x - k;
            while (x < n && y < m && equal(x, y)) {
                ++x;
                ++y;
            }
            at(k) = x;
            if (x >= n && y >= m) {
                // Walk back through the rounds, taking the matches of each.
                Matches out;
                int cx = n;
                int cy = m;
                for (int e = d; e > 0; --e) {
                    const std::vector<int> &prev = trace[static_cast<size_t>(e - 1)];
                    const auto before = [&](int kk) { return prev[static_cast<size_t>(kk + e - 1)]; };
                    const int ck = cx - cy;
                    const int pk = (ck == -e || (ck != e && before(ck - 1) < before(ck + 1))) ? ck + 1 : ck - 1;
                    const int px = before(pk);
                    const int py = px - pk;
                    while (cx > px && cy > py) {
                        out.emplace_back(cx - 1, cy - 1);
                        --cx;
                        --cy;
                    }
                    cx = px;
                    cy = py;
                }
                while (cx > 0 && cy > 0) {
                    out.emplace_back(cx - 1, cy - 1);
                    --cx;
                    --cy;
                }
                std::reverse(out.begin(), out.end());
                return out;
            }
        }
        trace.emplace_back(v.begin() + (offset - d), v.begin() + (offset + d + 1));
    }
    return {};
}

// What two records of one stretch share, as a score: the date counts three,
// the weekday and the bonus one each, and each main number they both hold one.
struct Likeness {
    QByteArrayView date;
    QByteArrayView day;
    int bonus = 0;
    std::array<int, 6> main{};
};

Likeness likenessOf(QByteArrayView record)
{
    const DrawFile::RecordFields f = DrawFile::recordFields(record, 0);
    Likeness l;
    l.date = f.texts[8];
    l.day = f.texts[6].first(std::min<qsizetype>(f.texts[6].size(), 2));
    l.bonus = DrawFile::numberFieldValue(f.texts[7]);
    for (size_t i = 0; i < 6; ++i)
        l.main[i] = DrawFile::numberFieldValue(f.texts[i]);
    return l;
}

int similarity(const Likeness &a, const Likeness &b)
{
    int score = (a.date == b.date ? 3 : 0) + (a.day == b.day ? 1 : 0) + (a.bonus == b.bonus ? 1 : 0);
    std::array<int, 6> used{};
    for (int x : a.main) {
        if (x <= 0)
            continue;
        for (size_t j = 0; j < 6; ++j) {
            if (!used[j] && b.main[j] == x) {
                used[j] = 1;
                ++score;
                break;
            }
        }
    }
    return score;
}

} // namespace

QByteArrayView RecordRun::record(int i) const
{
    const qint64 start = positions[i] - 1;
    const qint64 end = i + 1 < positions.size() ? positions[i + 1] - 1 : bytes.size();
    return QByteArrayView(bytes).sliced(start, end - start);
}

QVector<qint32> RecordRun::identity(int n)
{
    QVector<qint32> out(n);
    for (int i = 0; i < n; ++i)
        out[i] = i;
    return out;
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

RecordAlignment RecordAlignment::of(const RecordRun &before, const RecordRun &after)
{
    const int n = before.count();
    const int m = after.count();
    RecordAlignment out;
    out.to.fill(-1, n);
    out.kind.fill(Kind::Gone, n);
    out.from.fill(-1, m);
    const auto match = [&](int i, int j, Kind kind) {
        out.to[i] = j;
        out.kind[i] = kind;
        out.from[j] = i;
    };

    // The common start and end, found as runs of equal bytes (a record
    // holds its own lengths, so equal bytes from a common boundary are equal
    // records); what lies between is searched.
    const QByteArrayView x(before.bytes);
    const QByteArrayView y(after.bytes);
    const qsizetype shorter = std::min(x.size(), y.size());
    qsizetype same = 0;
    while (same < shorter) {
        // Whole blocks at a time.
        const qsizetype block = std::min<qsizetype>(4096, shorter - same);
        if (std::memcmp(x.data() + same, y.data() + same, static_cast<size_t>(block)) != 0) {
            while (x[same] == y[same])
                ++same;
            break;
        }
        same += block;
    }
    const auto end = [](const RecordRun &r, int i) -> qsizetype {
        return i + 1 < r.count() ? r.positions[i + 1] - 1 : r.bytes.size();
    };
    int head = 0;
    while (head < n && head < m && end(before, head) <= same && end(before, head) == end(after, head))
        ++head;
    qsizetype sameEnd = 0;
    while (sameEnd < shorter) {
        const qsizetype block = std::min<qsizetype>(4096, shorter - sameEnd);
        if (std::memcmp(x.data() + x.size() - sameEnd - block, y.data() + y.size() - sameEnd - block,
                        static_cast<size_t>(block))
            != 0) {
            while (x[x.size() - 1 - sameEnd] == y[y.size() - 1 - sameEnd])
                ++sameEnd;
            break;
        }
        sameEnd += block;
    }
    int tail = 0;
    while (tail < n - head && tail < m - head) {
        const qsizetype fromEndX = x.size() - (before.positions[n - 1 - tail] - 1);
        const qsizetype fromEndY = y.size() - (after.positions[m - 1 - tail] - 1);
        if (fromEndX != fromEndY || fromEndX > sameEnd)
            break;
        ++tail;
    }
    Matches matches;
    matches.reserve(static_cast<size_t>(head + tail));
    for (int i = 0; i < head; ++i)
        matches.emplace_back(i, i);
    const int midN = n - head - tail;
    const int midM = m - head - tail;
    if (midN > 0 && midM > 0) {
        std::vector<size_t> hx(static_cast<size_t>(midN));
        std::vector<size_t> hy(static_cast<size_t>(midM));
        for (int i = 0; i < midN; ++i)
            hx[static_cast<size_t>(i)] = qHash(before.record(head + i));
        for (int j = 0; j < midM; ++j)
            hy[static_cast<size_t>(j)] = qHash(after.record(head + j));
        const Matches middle = commonRecords(midN, midM, [&](int x, int y) {
            return hx[static_cast<size_t>(x)] == hy[static_cast<size_t>(y)]
                && before.record(head + x) == after.record(head + y);
        });
        for (const auto &[x, y] : middle)
            matches.emplace_back(head + x, head + y);
    }
    for (int t = tail; t > 0; --t)
        matches.emplace_back(n - t, m - t);
    for (const auto &[i, j] : matches)
        match(i, j, Kind::Same);

    // Between two matches: the same draw changed, where one is alike enough.
    const auto pairStretch = [&](int i0, int i1, int j0, int j1) {
        const int h1 = i1 - i0;
        const int h2 = j1 - j0;
        if (h1 <= 0 || h2 <= 0)
            return;
        if (h1 == 1 && h2 == 1) {
            match(i0, j0, Kind::Changed);
            return;
        }
        if (static_cast<qint64>(h1) * h2 > kMostPairings)
            return;
        std::vector<Likeness> a(static_cast<size_t>(h1));
        std::vector<Likeness> b(static_cast<size_t>(h2));
        for (int i = 0; i < h1; ++i)
            a[static_cast<size_t>(i)] = likenessOf(before.record(i0 + i));
        for (int j = 0; j < h2; ++j)
            b[static_cast<size_t>(j)] = likenessOf(after.record(j0 + j));
        // The pairs, in order on both sides, of the highest total likeness.
        const auto cell = [&](std::vector<int> &t, int i, int j) -> int & {
            return t[static_cast<size_t>(i) * static_cast<size_t>(h2 + 1) + static_cast<size_t>(j)];
        };
        std::vector<int> best(static_cast<size_t>(h1 + 1) * static_cast<size_t>(h2 + 1), 0);
        for (int i = 1; i <= h1; ++i) {
            for (int j = 1; j <= h2; ++j) {
                int v = std::max(cell(best, i - 1, j), cell(best, i, j - 1));
                const int s = similarity(a[static_cast<size_t>(i - 1)], b[static_cast<size_t>(j - 1)]);
                if (s >= kSameDrawScore)
                    v = std::max(v, cell(best, i - 1, j - 1) + s);
                cell(best, i, j) = v;
            }
        }
        int i = h1;
        int j = h2;
        while (i > 0 && j > 0) {
            if (cell(best, i, j) == cell(best, i - 1, j)) {
                --i;
            } else if (cell(best, i, j) == cell(best, i, j - 1)) {
                --j;
            } else {
                match(i0 + i - 1, j0 + j - 1, Kind::Changed);
                --i;
                --j;
            }
        }
    };
    int pi = -1;
    int pj = -1;
    for (const auto &[i, j] : matches) {
        pairStretch(pi + 1, i, pj + 1, j);
        pi = i;
        pj = j;
    }
    pairStretch(pi + 1, n, pj + 1, m);
    return out;
}

RecordMerge RecordMerge::of(const RecordRun &base, const RecordRun &ours, const RecordRun &theirs)
{
    using Kind = RecordAlignment::Kind;
    RecordAlignment here;
    if (ours.origin.size() == ours.count()) {
        // What this copy changed is known: each record says which it was.
        here.to.fill(-1, base.count());
        here.kind.fill(Kind::Gone, base.count());
        here.from = ours.origin;
        for (int j = 0; j < ours.count(); ++j) {
            const int i = ours.origin[j];
            if (i < 0 || i >= base.count()) {
                here.from[j] = -1;
                continue;
            }
            here.to[i] = j;
            here.kind[i] = base.record(i) == ours.record(j) ? Kind::Same : Kind::Changed;
        }
    } else {
        here = RecordAlignment::of(base, ours);
    }
    const RecordAlignment there = RecordAlignment::of(base, theirs);
    const int n = base.count();
    const int t = theirs.count();
    RecordMerge out;
    std::vector<std::optional<QByteArrayView>> replaced(static_cast<size_t>(t));
    std::vector<char> removed(static_cast<size_t>(t), 0);
    std::vector<QVector<QByteArrayView>> inserted(static_cast<size_t>(t + 1)); // before theirs[p]; t: at the end

    const auto conflict = [&](int i, MergeConflict::Here h, MergeConflict::There th) {
        MergeConflict c;
        c.here = h;
        c.there = th;
        c.baseIndex = i;
        c.stored = DrawFile::decodeRecord(base.bytes, base.positions[i] - 1);
        if (h == MergeConflict::Here::Changed)
            c.ours = DrawFile::decodeRecord(ours.bytes, ours.positions[here.to[i]] - 1);
        if (th == MergeConflict::There::Changed)
            c.theirs = DrawFile::decodeRecord(theirs.bytes, theirs.positions[there.to[i]] - 1);
        out.conflicts.append(c);
    };
    for (int i = 0; i < n; ++i) {
        const Kind mine = here.kind[i];
        if (mine == Kind::Same)
            continue;
        const int at = there.to[i];
        switch (there.kind[i]) {
        case Kind::Same:
            if (mine == Kind::Changed)
                replaced[static_cast<size_t>(at)] = ours.record(here.to[i]);
            else
                removed[static_cast<size_t>(at)] = 1;
            break;
        case Kind::Changed:
            // Both changed it alike: nothing to say.
            if (mine == Kind::Changed && theirs.record(at) == ours.record(here.to[i]))
                break;
            conflict(i, mine == Kind::Changed ? MergeConflict::Here::Changed : MergeConflict::Here::Removed,
                     MergeConflict::There::Changed);
            break;
        case Kind::Gone:
            // Removed on both sides: the same outcome.
            if (mine == Kind::Changed)
                conflict(i, MergeConflict::Here::Changed, MergeConflict::There::Removed);
            break;
        }
    }
    // Draws added here go after the draw they followed here, past what the
    // other writer added there; those added after the last draw read go at
    // the end.
    int anchor = -1; // the base record the draws added here follow
    for (int j = 0; j < ours.count(); ++j) {
        if (here.from[j] >= 0) {
            anchor = here.from[j];
            continue;
        }
        int place = 0;
        if (anchor == n - 1) {
            place = t;
        } else {
            for (int a = anchor; a >= 0; --a) {
                if (there.to[a] >= 0) {
                    place = there.to[a] + 1;
                    break;
                }
            }
        }
        inserted[static_cast<size_t>(place)].append(ours.record(j));
    }
    QVector<QByteArrayView> records;
    QVector<qint32> origin;
    records.reserve(t + ours.count());
    origin.reserve(t + ours.count());
    for (int p = 0; p <= t; ++p) {
        records += inserted[static_cast<size_t>(p)];
        origin.insert(origin.size(), inserted[static_cast<size_t>(p)].size(), -1);
        if (p == t || removed[static_cast<size_t>(p)])
            continue;
        records.append(replaced[static_cast<size_t>(p)].value_or(theirs.record(p)));
        origin.append(p);
    }
    out.merged = RecordRun::of(records);
    out.merged.origin = std::move(origin);
    return out;
}

QString describeDraw(const DrawRecord &record)
{
    QStringList numbers;
    for (int i = 0; i < 6; ++i)
        if (!record.ball(i).trimmed().isEmpty())
            numbers << record.ball(i).trimmed();
    QString text = record.DrawDate.trimmed() + QStringLiteral(" (") + numbers.join(u' ');
    if (record.bonusNumber() != 0)
        text += QStringLiteral(", bonus ") + record.BB.trimmed();
    return text + u')';
}

QString describeConflict(const MergeConflict &c)
{
    const QString draw = QStringLiteral("The draw %1").arg(describeDraw(c.stored));
    const QString there = c.there == MergeConflict::There::Changed
        ? QStringLiteral("was changed by another program (another copy of Numerast, perhaps) to %1")
              .arg(describeDraw(c.theirs))
        : QStringLiteral("was removed by another program (another copy of Numerast, perhaps)");
    const QString here = c.here == MergeConflict::Here::Changed
        ? QStringLiteral("the change made here, to %1, was not saved over it.").arg(describeDraw(c.ours))
        : (c.there == MergeConflict::There::Changed ? QStringLiteral("it was not deleted here.")
                                                     : QString());
    return draw + u' ' + there + QStringLiteral("; ") + here;
}

} // namespace nm
