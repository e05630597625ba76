#include "drawdb/RecordAlignment.h"

#include "drawdb/DrawFile.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nm {
namespace {

// Beyond this many pairs a stretch of records left between two found ones is
// not searched for changed draws: its draws cannot be told apart.
constexpr qint64 kMostPairings = 250000;
// Beyond this many pairs the records of one date (or of the same numbers),
// or the copies of one record, are not searched one against the other.
constexpr qint64 kMostBucketPairs = 10000;
// How alike two records must be to be one draw changed (see similarity()).
constexpr int kSameDrawScore = 7;
// The one record left on each side between two found ones is that draw
// changed when they share this much besides the date (a heavy correction),
// and not when they share next to nothing (a draw removed, another added).
constexpr int kLonePairScore = 4;

// What two records share, as a score: the date counts three, the weekday and
// the bonus one each, and each main number they both hold one.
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

int sharedBesidesDate(const Likeness &a, const Likeness &b)
{
    int score = (a.day == b.day ? 1 : 0) + (a.bonus == b.bonus ? 1 : 0);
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

int similarity(const Likeness &a, const Likeness &b)
{
    return (a.date == b.date ? 3 : 0) + sharedBesidesDate(a, b);
}

// The numbers of a draw whatever their order: what a draw keeps when another
// writer corrects only its date.
quint64 numbersKey(const Likeness &l)
{
    std::array<int, 6> main = l.main;
    std::sort(main.begin(), main.end());
    quint64 key = static_cast<quint64>(l.bonus & 0xff);
    for (int x : main)
        key = (key << 8) | static_cast<quint64>(x & 0xff);
    return key;
}

// An order-kept pairing of the places xs (ascending) with the places ys
// (ascending) that pairs as many as the shorter holds at the least total
// cost(x, y).
template <typename Cost>
std::vector<std::pair<int, int>> cheapestPairing(const std::vector<int> &xs, const std::vector<int> &ys, Cost cost)
{
    const bool swap = xs.size() > ys.size();
    const std::vector<int> &a = swap ? ys : xs;
    const std::vector<int> &b = swap ? xs : ys;
    const auto costOf = [&](size_t i, size_t j) { return swap ? cost(b[j], a[i]) : cost(a[i], b[j]); };
    std::vector<std::pair<int, int>> out;
    if (static_cast<qint64>(a.size()) * static_cast<qint64>(b.size()) > kMostBucketPairs) {
        for (size_t i = 0; i < a.size(); ++i)
            out.emplace_back(swap ? b[i] : a[i], swap ? a[i] : b[i]);
        return out;
    }
    // f[i][j]: the least cost of pairing a[0..i) each with one of b[0..j).
    const size_t w = b.size() + 1;
    constexpr qint64 kNone = std::numeric_limits<qint64>::max() / 4;
    std::vector<qint64> f((a.size() + 1) * w, kNone);
    for (size_t j = 0; j <= b.size(); ++j)
        f[j] = 0;
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = i; j <= b.size(); ++j)
            f[i * w + j] = std::min(f[i * w + j - 1], f[(i - 1) * w + j - 1] + costOf(i - 1, j - 1));
    for (size_t i = a.size(), j = b.size(); i > 0; --j) {
        if (f[i * w + j] == f[(i - 1) * w + j - 1] + costOf(i - 1, j - 1)) {
            out.emplace_back(swap ? b[j - 1] : a[i - 1], swap ? a[i - 1] : b[j - 1]);
            --i;
        }
    }
    return out;
}

} // namespace

int RecordAlignment::to(int i) const
{
    if (i < m_head)
        return i;
    if (i >= m_n - m_tail)
        return i - m_n + m_m;
    return m_to[i - m_head];
}

RecordAlignment::Kind RecordAlignment::kind(int i) const
{
    if (i < m_head || i >= m_n - m_tail)
        return Kind::Same;
    return m_kind[i - m_head];
}

int RecordAlignment::from(int j) const
{
    if (j < m_head)
        return j;
    if (j >= m_m - m_tail)
        return j - m_m + m_n;
    return m_from[j - m_head];
}

void RecordAlignment::match(int i, int j, Kind kind)
{
    m_to[i - m_head] = j;
    m_kind[i - m_head] = kind;
    m_from[j - m_head] = i;
}

RecordAlignment RecordAlignment::given(int m, QVector<qint32> to, QVector<Kind> kind)
{
    RecordAlignment out;
    out.m_n = static_cast<int>(to.size());
    out.m_m = m;
    out.m_from.fill(-1, m);
    for (int i = 0; i < out.m_n; ++i)
        if (to[i] >= 0 && to[i] < m)
            out.m_from[to[i]] = i;
    out.m_to = std::move(to);
    out.m_kind = std::move(kind);
    return out;
}

RecordAlignment RecordAlignment::commonEnds(const RecordRun &before, const RecordRun &after)
{
    RecordAlignment out;
    const int n = before.count();
    const int m = after.count();
    out.m_n = n;
    out.m_m = m;
    // A record holds its own lengths, so records from a common boundary over
    // equal bytes are equal records: the common start and end are counted in
    // whole blocks of bytes, then in records by a search of the positions.
    const QByteArrayView x(before.bytes);
    const QByteArrayView y(after.bytes);
    const qsizetype shorter = std::min(x.size(), y.size());
    const auto equalRun = [&](bool fromEnd) {
        qsizetype same = 0;
        while (same < shorter) {
            const qsizetype block = std::min<qsizetype>(4096, shorter - same);
            const char *px = fromEnd ? x.data() + x.size() - same - block : x.data() + same;
            const char *py = fromEnd ? y.data() + y.size() - same - block : y.data() + same;
            if (std::memcmp(px, py, static_cast<size_t>(block)) == 0) {
                same += block;
                continue;
            }
            if (fromEnd) {
                while (x[x.size() - 1 - same] == y[y.size() - 1 - same])
                    ++same;
            } else {
                while (x[same] == y[same])
                    ++same;
            }
            break;
        }
        return same;
    };
    const qsizetype same = equalRun(false);
    // Records 0..head-1 end within the equal start.
    const auto firstPast = std::upper_bound(before.positions.begin() + std::min(1, n), before.positions.end(),
                                            static_cast<qint32>(same + 1));
    int head = static_cast<int>(firstPast - before.positions.begin()) - 1;
    if (n > 0 && x.size() <= same)
        head = n;
    head = std::max(0, std::min({head, n, m}));
    // The last t records stand alike when the boundary before the t-th
    // from the end is one place in both and within the equal end; when it
    // holds for t it holds for every smaller t.
    const qsizetype sameEnd = equalRun(true);
    const auto endsAlike = [&](int t) {
        const qsizetype fromEndX = x.size() - (before.positions[n - t] - 1);
        const qsizetype fromEndY = y.size() - (after.positions[m - t] - 1);
        return fromEndX == fromEndY && fromEndX <= sameEnd;
    };
    int lo = 0;
    int hi = std::min(n, m) - head;
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (endsAlike(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    out.m_head = head;
    out.m_tail = lo;
    out.m_to.fill(-1, n - head - lo);
    out.m_kind.fill(Kind::Gone, n - head - lo);
    out.m_from.fill(-1, m - head - lo);
    return out;
}

std::vector<int> RecordAlignment::expectedPlaces() const
{
    const int endI = m_n - m_tail;
    std::vector<int> expected(static_cast<size_t>(std::max(0, endI - m_head)));
    int lastI = m_head - 1;
    int lastJ = m_head - 1;
    for (int i = m_head; i < endI; ++i) {
        expected[static_cast<size_t>(i - m_head)] = lastJ + (i - lastI);
        if (matchedBefore(i)) {
            lastI = i;
            lastJ = to(i);
        }
    }
    return expected;
}

void RecordAlignment::matchWholeRecords(const RecordRun &before, const RecordRun &after)
{
    const int endI = m_n - m_tail;
    const int endJ = m_m - m_tail;
    if (m_head >= endI || m_head >= endJ)
        return;
    // Every record between, grouped by its bytes.
    struct Group {
        std::vector<int> before;
        std::vector<int> after;
    };
    std::unordered_map<QByteArrayView, Group, RecordBytesHash> groups;
    groups.reserve(static_cast<size_t>(endI - m_head));
    for (int i = m_head; i < endI; ++i)
        groups[before.record(i)].before.push_back(i);
    std::vector<const Group *> copies;
    for (int j = m_head; j < endJ; ++j) {
        const auto found = groups.find(after.record(j));
        if (found != groups.end())
            found->second.after.push_back(j);
    }
    for (const auto &[bytes, g] : groups) {
        if (g.after.empty())
            continue;
        if (g.before.size() == 1 && g.after.size() == 1)
            match(g.before[0], g.after[0], Kind::Same);
        else
            copies.push_back(&g);
    }
    if (copies.empty())
        return;
    // Records that stand more than once (a draw typed twice): each copy is
    // the one nearest the place the records found around it point to.
    const std::vector<int> expected = expectedPlaces();
    for (const Group *g : copies) {
        const auto pairs = cheapestPairing(g->before, g->after, [&](int i, int j) {
            return static_cast<qint64>(std::abs(expected[static_cast<size_t>(i - m_head)] - j));
        });
        for (const auto &[i, j] : pairs)
            match(i, j, Kind::Same);
    }
}

void RecordAlignment::pairChangedRecords(const RecordRun &before, const RecordRun &after)
{
    const int endI = m_n - m_tail;
    const int endJ = m_m - m_tail;
    std::vector<int> leftBefore;
    std::vector<int> leftAfter;
    for (int i = m_head; i < endI; ++i)
        if (!matchedBefore(i))
            leftBefore.push_back(i);
    for (int j = m_head; j < endJ; ++j)
        if (!matchedAfter(j))
            leftAfter.push_back(j);
    if (leftBefore.empty())
        return;
    // Decoded once each, only the records left.
    std::unordered_map<int, Likeness> likeBefore;
    std::unordered_map<int, Likeness> likeAfter;
    for (int i : leftBefore)
        likeBefore.emplace(i, likenessOf(before.record(i)));
    for (int j : leftAfter)
        likeAfter.emplace(j, likenessOf(after.record(j)));

    // Where each record left would stand by the records found before it.
    const std::vector<int> expected = expectedPlaces();
    const auto expectedPlace = [&](int i) { return expected[static_cast<size_t>(i - m_head)]; };
    // The records of one date, then those of the same numbers, paired most
    // alike first (nearest the expected place among equals).
    const auto pairByKey = [&](auto keyOf) {
        using Key = decltype(keyOf(Likeness{}));
        std::unordered_map<Key, std::pair<std::vector<int>, std::vector<int>>> buckets;
        for (int i : leftBefore)
            if (!matchedBefore(i))
                buckets[keyOf(likeBefore[i])].first.push_back(i);
        for (int j : leftAfter)
            if (!matchedAfter(j))
                if (auto found = buckets.find(keyOf(likeAfter[j])); found != buckets.end())
                    found->second.second.push_back(j);
        for (auto &[key, sides] : buckets) {
            const auto &[is, js] = sides;
            if (js.empty() || static_cast<qint64>(is.size()) * static_cast<qint64>(js.size()) > kMostBucketPairs)
                continue;
            struct Candidate {
                int score;
                int distance;
                int i;
                int j;
            };
            std::vector<Candidate> candidates;
            for (int i : is) {
                const int place = expectedPlace(i);
                for (int j : js)
                    if (const int s = similarity(likeBefore[i], likeAfter[j]); s >= kSameDrawScore)
                        candidates.push_back({s, std::abs(place - j), i, j});
            }
            std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
                return std::tie(b.score, a.distance, a.i) < std::tie(a.score, b.distance, b.i);
            });
            for (const Candidate &c : candidates)
                if (!matchedBefore(c.i) && !matchedAfter(c.j))
                    match(c.i, c.j, Kind::Changed);
        }
    };
    pairByKey([](const Likeness &l) { return qHash(l.date); });
    pairByKey([](const Likeness &l) { return numbersKey(l); });

    // The rest by place: the records left between two found ones, against
    // those left in the gap after the first one's place.
    // Per record of the second run from head on, the first found one from it on.
    std::vector<int> nextFound(static_cast<size_t>(endJ - m_head + 1), endJ);
    for (int j = endJ - 1; j >= m_head; --j)
        nextFound[static_cast<size_t>(j - m_head)] = matchedAfter(j) ? j : nextFound[static_cast<size_t>(j - m_head + 1)];
    for (int i0 = m_head; i0 < endI;) {
        if (matchedBefore(i0)) {
            ++i0;
            continue;
        }
        int i1 = i0;
        while (i1 < endI && !matchedBefore(i1))
            ++i1;
        // The gap after the place of the record found before the stretch;
        // where the other writer turned the order round (the record found
        // after the stretch stands before the one found before it, with only
        // records left between them: a file sorted the other way), the gap
        // between the two, taken in the stretch's order.
        int start = std::max(i0 > 0 ? to(i0 - 1) + 1 : 0, m_head);
        bool turned = false;
        if (i0 > 0 && i1 < m_n) {
            const int before = to(i0 - 1);
            const int after = to(i1);
            turned = after < before && after + 1 >= m_head
                     && nextFound[static_cast<size_t>(after + 1 - m_head)] == before;
            if (turned)
                start = after + 1;
        }
        const int stop = start < endJ ? nextFound[static_cast<size_t>(start - m_head)] : endJ;
        std::vector<int> js;
        for (int j = start; j < stop; ++j)
            if (!matchedAfter(j))
                js.push_back(j);
        if (turned)
            std::reverse(js.begin(), js.end());
        const int h1 = i1 - i0;
        const int h2 = static_cast<int>(js.size());
        if (h2 == 0) {
            i0 = i1;
            continue;
        }
        if (h1 == 1 && h2 == 1) {
            if (sharedBesidesDate(likeBefore[i0], likeAfter[js[0]]) >= kLonePairScore)
                match(i0, js[0], Kind::Changed);
            i0 = i1;
            continue;
        }
        if (static_cast<qint64>(h1) * h2 > kMostPairings) {
            for (int i = i0; i < i1; ++i)
                m_kind[i - m_head] = Kind::Unknown;
            i0 = i1;
            continue;
        }
        // The pairs, in order on both sides, of the highest total likeness.
        const auto cell = [&](std::vector<int> &t, int i, int j) -> int & {
            return t[static_cast<size_t>(i) * static_cast<size_t>(h2 + 1) + static_cast<size_t>(j)];
        };
        std::vector<int> best(static_cast<size_t>(h1 + 1) * static_cast<size_t>(h2 + 1), 0);
        for (int i = 1; i <= h1; ++i) {
            for (int j = 1; j <= h2; ++j) {
                int v = std::max(cell(best, i - 1, j), cell(best, i, j - 1));
                const int s = similarity(likeBefore[i0 + i - 1], likeAfter[js[static_cast<size_t>(j - 1)]]);
                if (s >= kSameDrawScore)
                    v = std::max(v, cell(best, i - 1, j - 1) + s);
                cell(best, i, j) = v;
            }
        }
        for (int i = h1, j = h2; i > 0 && j > 0;) {
            if (cell(best, i, j) == cell(best, i - 1, j)) {
                --i;
            } else if (cell(best, i, j) == cell(best, i, j - 1)) {
                --j;
            } else {
                match(i0 + i - 1, js[static_cast<size_t>(j - 1)], Kind::Changed);
                --i;
                --j;
            }
        }
        i0 = i1;
    }
}

RecordAlignment RecordAlignment::of(const RecordRun &before, const RecordRun &after)
{
    RecordAlignment out = commonEnds(before, after);
    out.matchWholeRecords(before, after);
    out.pairChangedRecords(before, after);
    return out;
}

} // namespace nm
