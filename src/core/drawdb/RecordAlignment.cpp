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

// When a record is as alike as the stored draw changed (see alike()): of the
// k main numbers the stored draw holds, the other record holds all but this
// many, whatever its bonus and weekday ...
constexpr int kNumbersChangedAlone = 1;
// ... or all but this many with the same bonus and the same weekday ...
constexpr int kNumbersChangedBesideBonusAndWeekday = 2;
// ... the latter only for a draw of at least this many numbers; one of fewer
// is alike only to a record holding all of them.
constexpr int kFewestNumbersForTwoChanged = 4;

// What a record holds that tells a draw: its date, its weekday (the first two
// letters of its day), its bonus and its main numbers (0: none).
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

// How many main numbers a draw holds (an empty or unreadable field holds none).
int numberCount(const Likeness &l)
{
    return static_cast<int>(std::count_if(l.main.begin(), l.main.end(), [](int x) { return x > 0; }));
}

// How many of the main numbers of a the record b holds too (as a multiset).
int sharedNumbers(const Likeness &a, const Likeness &b)
{
    int shared = 0;
    std::array<bool, 6> used{};
    for (int x : a.main) {
        if (x <= 0)
            continue;
        for (size_t j = 0; j < 6; ++j) {
            if (!used[j] && b.main[j] == x) {
                used[j] = true;
                ++shared;
                break;
            }
        }
    }
    return shared;
}

// Whether other is as alike the stored draw as that draw changed: of the k
// main numbers stored holds, other holds k-1 or more, or k-2 with the same
// bonus and the same weekday (k of 4 or more; a draw of fewer numbers only
// with all of them). For 6 of 49 draws the chance that two unrelated draws of
// one weekday are alike is about 4 in 100,000.
bool alike(const Likeness &stored, const Likeness &other)
{
    const int k = numberCount(stored);
    const int s = sharedNumbers(stored, other);
    if (k < kFewestNumbersForTwoChanged)
        return s == k;
    if (s >= k - kNumbersChangedAlone)
        return true;
    return s >= k - kNumbersChangedBesideBonusAndWeekday && stored.bonus == other.bonus && stored.day == other.day;
}

// Among records alike, which is the more alike: the date counts three, the
// weekday and the bonus one each, and each main number both hold one.
int likenessScore(const Likeness &a, const Likeness &b)
{
    return (a.date == b.date ? 3 : 0) + (a.day == b.day ? 1 : 0) + (a.bonus == b.bonus ? 1 : 0) + sharedNumbers(a, b);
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
// cost(x, y); only for xs.size() * ys.size() within kMostBucketPairs.
template <typename Cost>
std::vector<std::pair<int, int>> cheapestPairing(const std::vector<int> &xs, const std::vector<int> &ys, Cost cost)
{
    const bool swap = xs.size() > ys.size();
    const std::vector<int> &a = swap ? ys : xs;
    const std::vector<int> &b = swap ? xs : ys;
    const auto costOf = [&](size_t i, size_t j) { return swap ? cost(b[j], a[i]) : cost(a[i], b[j]); };
    std::vector<std::pair<int, int>> out;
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

std::vector<RecordAlignment::Copies> RecordAlignment::matchWholeRecords(const RecordRun &before,
                                                                       const RecordRun &after)
{
    std::vector<Copies> copies = matchUniqueRecords(before, after);
    std::vector<Copies> crowded;
    if (copies.empty())
        return crowded;
    // Records that stand more than once (a draw typed twice): each copy is
    // the one nearest the place the records found around it point to.
    const std::vector<int> expected = expectedPlaces();
    const auto distance = [&](int i, int j) {
        return static_cast<qint64>(std::abs(expected[static_cast<size_t>(i - m_head)] - j));
    };
    for (Copies &c : copies) {
        if (static_cast<qint64>(c.before.size()) * static_cast<qint64>(c.after.size()) > kMostBucketPairs) {
            pairCrowdedCopies(c, expected);
            crowded.push_back(std::move(c));
            continue;
        }
        for (const auto &[i, j] : cheapestPairing(c.before, c.after, distance))
            match(i, j, Kind::Same);
    }
    return crowded;
}

std::vector<RecordAlignment::Copies> RecordAlignment::matchUniqueRecords(const RecordRun &before,
                                                                        const RecordRun &after)
{
    const int endI = m_n - m_tail;
    const int endJ = m_m - m_tail;
    std::vector<Copies> copies;
    if (m_head >= endI || m_head >= endJ)
        return copies;
    // Every record between, grouped by its bytes in an open-addressed table:
    // a slot per group, holding the first and last record of each run, and
    // the records of a group chained in order through next.
    struct Slot {
        quint32 hash = 0;
        qint32 firstBefore = -1; // -1: an empty slot
        qint32 lastBefore = -1;
        qint32 firstAfter = -1;
        qint32 lastAfter = -1;
    };
    const int nBefore = endI - m_head;
    size_t size = 16;
    while (size < 2 * static_cast<size_t>(nBefore))
        size *= 2;
    const size_t mask = size - 1;
    std::vector<Slot> table(size);
    std::vector<qint32> nextBefore(static_cast<size_t>(nBefore), -1);
    std::vector<qint32> nextAfter(static_cast<size_t>(endJ - m_head), -1);
    const auto slotOf = [&](QByteArrayView bytes, quint32 hash) -> Slot & {
        size_t k = hash & mask;
        while (table[k].firstBefore >= 0
               && !(table[k].hash == hash && before.record(table[k].firstBefore) == bytes))
            k = (k + 1) & mask;
        return table[k];
    };
    for (int i = m_head; i < endI; ++i) {
        const QByteArrayView bytes = before.record(i);
        const auto hash = static_cast<quint32>(recordHash(bytes));
        Slot &s = slotOf(bytes, hash);
        if (s.firstBefore < 0) {
            s.hash = hash;
            s.firstBefore = i;
        } else {
            nextBefore[static_cast<size_t>(s.lastBefore - m_head)] = i;
        }
        s.lastBefore = i;
    }
    for (int j = m_head; j < endJ; ++j) {
        const QByteArrayView bytes = after.record(j);
        Slot &s = slotOf(bytes, static_cast<quint32>(recordHash(bytes)));
        if (s.firstBefore < 0)
            continue;
        if (s.firstAfter < 0)
            s.firstAfter = j;
        else
            nextAfter[static_cast<size_t>(s.lastAfter - m_head)] = j;
        s.lastAfter = j;
    }
    for (const Slot &s : table) {
        if (s.firstAfter < 0)
            continue;
        if (s.firstBefore == s.lastBefore && s.firstAfter == s.lastAfter) {
            match(s.firstBefore, s.firstAfter, Kind::Same);
            continue;
        }
        Copies c;
        for (int i = s.firstBefore; i >= 0; i = nextBefore[static_cast<size_t>(i - m_head)])
            c.before.push_back(i);
        for (int j = s.firstAfter; j >= 0; j = nextAfter[static_cast<size_t>(j - m_head)])
            c.after.push_back(j);
        copies.push_back(std::move(c));
    }
    return copies;
}

void RecordAlignment::pairCrowdedCopies(const Copies &c, const std::vector<int> &expected)
{
    // A copy found at the very place the records found around it point to
    // is that copy; those left are paired in order as far as both sides
    // have copies, so that no side keeps copies the other could take.
    for (int i : c.before) {
        const int place = expected[static_cast<size_t>(i - m_head)];
        const auto at = std::lower_bound(c.after.begin(), c.after.end(), place);
        if (at != c.after.end() && *at == place && !matchedAfter(place))
            match(i, place, Kind::Same);
    }
    auto j = c.after.begin();
    for (int i : c.before) {
        if (matchedBefore(i))
            continue;
        while (j != c.after.end() && matchedAfter(*j))
            ++j;
        if (j == c.after.end())
            break;
        match(i, *j++, Kind::Same);
    }
}

void RecordAlignment::settleCrowdedCopies(const std::vector<Copies> &crowded)
{
    // A copy of a record standing too often to be weighed one against the
    // other that is found neither by its bytes nor as changed cannot be told
    // apart from the copies that were: it is unknown, never gone.
    for (const Copies &c : crowded)
        for (int i : c.before)
            if (!matchedBefore(i))
                m_kind[i - m_head] = Kind::Unknown;
}

// The records left after the search by bytes, each decoded once.
struct RecordAlignment::Left {
    std::vector<int> before; // places in the first run, ascending
    std::vector<int> after;  // places in the second run, ascending
    std::unordered_map<int, Likeness> likeBefore;
    std::unordered_map<int, Likeness> likeAfter;
    // Where each record of the first run between head and tail would stand
    // in the second by the records found before it.
    std::vector<int> expected;

    const Likeness &of(int i) const { return likeBefore.at(i); }
    const Likeness &there(int j) const { return likeAfter.at(j); }
    int expectedPlace(int i, int head) const { return expected[static_cast<size_t>(i - head)]; }
};

void RecordAlignment::pairChangedRecords(const RecordRun &before, const RecordRun &after)
{
    const int endI = m_n - m_tail;
    const int endJ = m_m - m_tail;
    Left left;
    for (int i = m_head; i < endI; ++i)
        if (!matchedBefore(i))
            left.before.push_back(i);
    for (int j = m_head; j < endJ; ++j)
        if (!matchedAfter(j))
            left.after.push_back(j);
    if (left.before.empty())
        return;
    for (int i : left.before)
        left.likeBefore.emplace(i, likenessOf(before.record(i)));
    for (int j : left.after)
        left.likeAfter.emplace(j, likenessOf(after.record(j)));
    left.expected = expectedPlaces();
    pairByDate(left);
    pairByNumbers(left);
    pairByPlace(left);
}

void RecordAlignment::pairByDate(const Left &left)
{
    pairInBuckets(left, true);
}

void RecordAlignment::pairByNumbers(const Left &left)
{
    pairInBuckets(left, false);
}

void RecordAlignment::pairInBuckets(const Left &left, bool byDate)
{
    // The records of one date that are alike, or those of all the same
    // numbers and bonus, paired most alike first (nearest the expected place
    // among equals).
    const auto keyOf = [byDate](const Likeness &l) {
        return byDate ? static_cast<quint64>(qHash(l.date)) : numbersKey(l);
    };
    const auto pairs = [byDate](const Likeness &stored, const Likeness &other) {
        return byDate ? stored.date == other.date && alike(stored, other) : numbersKey(stored) == numbersKey(other);
    };
    std::unordered_map<quint64, std::pair<std::vector<int>, std::vector<int>>> buckets;
    for (int i : left.before)
        if (!matchedBefore(i))
            buckets[keyOf(left.of(i))].first.push_back(i);
    for (int j : left.after)
        if (!matchedAfter(j))
            if (auto found = buckets.find(keyOf(left.there(j))); found != buckets.end())
                found->second.second.push_back(j);
    struct Candidate {
        int score;
        int distance;
        int i;
        int j;
    };
    std::vector<Candidate> candidates;
    for (const auto &[key, sides] : buckets) {
        const auto &[is, js] = sides;
        if (js.empty() || static_cast<qint64>(is.size()) * static_cast<qint64>(js.size()) > kMostBucketPairs)
            continue;
        candidates.clear();
        for (int i : is) {
            const int place = left.expectedPlace(i, m_head);
            for (int j : js)
                if (pairs(left.of(i), left.there(j)))
                    candidates.push_back({likenessScore(left.of(i), left.there(j)), std::abs(place - j), i, j});
        }
        std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
            return std::tie(b.score, a.distance, a.i) < std::tie(a.score, b.distance, b.i);
        });
        for (const Candidate &c : candidates)
            if (!matchedBefore(c.i) && !matchedAfter(c.j))
                match(c.i, c.j, Kind::Changed);
    }
}

void RecordAlignment::pairByPlace(const Left &left)
{
    // The rest by place: the records left between two found ones, against
    // those left in the gap after the first one's place.
    const int endI = m_n - m_tail;
    const int endJ = m_m - m_tail;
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
        pairStretch(left, i0, i1, js);
        i0 = i1;
    }
}

void RecordAlignment::pairStretch(const Left &left, int i0, int i1, const std::vector<int> &js)
{
    const int h1 = i1 - i0;
    const int h2 = static_cast<int>(js.size());
    if (h2 == 0)
        return;
    if (static_cast<qint64>(h1) * h2 > kMostPairings) {
        for (int i = i0; i < i1; ++i)
            m_kind[i - m_head] = Kind::Unknown;
        return;
    }
    // The pairs of records alike, in order on both sides, of the highest
    // total likeness (for one record on each side: the two when alike).
    const auto cell = [&](std::vector<int> &t, int i, int j) -> int & {
        return t[static_cast<size_t>(i) * static_cast<size_t>(h2 + 1) + static_cast<size_t>(j)];
    };
    const auto weight = [&](int i, int j) {
        const Likeness &stored = left.of(i0 + i - 1);
        const Likeness &other = left.there(js[static_cast<size_t>(j - 1)]);
        return alike(stored, other) ? 1 + likenessScore(stored, other) : 0;
    };
    std::vector<int> best(static_cast<size_t>(h1 + 1) * static_cast<size_t>(h2 + 1), 0);
    for (int i = 1; i <= h1; ++i) {
        for (int j = 1; j <= h2; ++j) {
            int v = std::max(cell(best, i - 1, j), cell(best, i, j - 1));
            if (const int w = weight(i, j); w > 0)
                v = std::max(v, cell(best, i - 1, j - 1) + w);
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
}

RecordAlignment RecordAlignment::of(const RecordRun &before, const RecordRun &after)
{
    RecordAlignment out = commonEnds(before, after);
    const std::vector<Copies> crowded = out.matchWholeRecords(before, after);
    out.pairChangedRecords(before, after);
    out.settleCrowdedCopies(crowded);
    return out;
}

} // namespace nm
