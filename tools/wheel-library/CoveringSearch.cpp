#include "CoveringSearch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>
#include <stdexcept>

namespace wheels {
namespace {

constexpr int kMaxPool = 32;

struct Binomials {
    long long c[kMaxPool + 1][kMaxPool + 1] = {};
    Binomials()
    {
        for (int n = 0; n <= kMaxPool; ++n) {
            c[n][0] = 1;
            for (int r = 1; r <= n; ++r)
                c[n][r] = c[n - 1][r - 1] + (r <= n - 1 ? c[n - 1][r] : 0);
        }
    }
};

const Binomials &binomials()
{
    static const Binomials b;
    return b;
}

long long choose(int n, int r)
{
    if (r < 0 || n < 0 || r > n)
        return 0;
    return binomials().c[n][r];
}

// Colex rank of a set among the sets of its size: sum of C(e_i, i) over its
// elements e_1 < e_2 < ... (counting i from 1).
int rankOf(std::uint32_t set)
{
    long long r = 0;
    int i = 1;
    while (set) {
        const int e = std::countr_zero(set);
        r += choose(e, i);
        ++i;
        set &= set - 1;
    }
    return static_cast<int>(r);
}

// Every subset of `set` with `size` elements, passed to f as a mask.
template <class F>
void forEachSubset(std::uint32_t set, int size, F &&f)
{
    int elems[kMaxPool];
    int n = 0;
    for (std::uint32_t s = set; s; s &= s - 1)
        elems[n++] = std::countr_zero(s);
    if (size > n)
        return;
    if (size == 0) {
        f(0u);
        return;
    }
    int idx[kMaxPool];
    for (int i = 0; i < size; ++i)
        idx[i] = i;
    for (;;) {
        std::uint32_t m = 0;
        for (int i = 0; i < size; ++i)
            m |= 1u << elems[idx[i]];
        f(m);
        int i = size - 1;
        while (i >= 0 && idx[i] == n - size + i)
            --i;
        if (i < 0)
            return;
        ++idx[i];
        for (int j = i + 1; j < size; ++j)
            idx[j] = idx[j - 1] + 1;
    }
}

// Next set of the same size in colex order (Gosper).
std::uint32_t nextSameSize(std::uint32_t x)
{
    const std::uint32_t c = x & (~x + 1);
    const std::uint32_t r = x + c;
    return (((r ^ x) >> 2) / c) | r;
}

template <class F>
void forEachSetOfSize(int v, int size, F &&f)
{
    if (size == 0 || size > v)
        return;
    const std::uint64_t end = 1ull << v;
    for (std::uint64_t x = (1ull << size) - 1; x < end; x = nextSameSize(static_cast<std::uint32_t>(x))) {
        f(static_cast<std::uint32_t>(x));
        if (x == ((1ull << size) - 1) << (v - size))
            break;
    }
}

// The annealing state: lines and, per t-subset, how many lines hold it.
class Annealer {
public:
    Annealer(int v, int k, int t, std::vector<Line> lines, std::mt19937_64 &rng)
        : m_v(v), m_k(k), m_t(t), m_lines(std::move(lines)), m_rng(rng),
          m_cover(static_cast<std::size_t>(choose(v, t)), 0),
          m_where(static_cast<std::size_t>(choose(v, t)), -1)
    {
        for (Line l : m_lines)
            forEachSubset(l, t, [&](std::uint32_t s) { ++m_cover[rankOf(s)]; });
        for (int r = 0; r < static_cast<int>(m_cover.size()); ++r)
            if (m_cover[r] == 0)
                addUncovered(r);
        // The t-subsets themselves, by rank, to pick an uncovered one.
        m_sets.resize(m_cover.size());
        forEachSetOfSize(v, t, [&](std::uint32_t s) { m_sets[rankOf(s)] = s; });
    }

    bool covered() const { return m_uncovered.empty(); }
    std::size_t uncovered() const { return m_uncovered.size(); }
    const std::vector<Line> &lines() const { return m_lines; }

    // Anneals until every t-subset is covered or the moves run out.
    bool run(const SearchOptions &o)
    {
        double temperature = o.hottest;
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::vector<int> candidates;
        candidates.reserve(m_lines.size());
        for (std::uint64_t move = 0; move < o.movesPerRun; ++move) {
            if (m_uncovered.empty())
                return true;
            if (move % (1u << 20) == 0 && o.timeUp())
                return false;
            if (move % static_cast<std::uint64_t>(o.stepsPerTemperature) == 0 && move > 0) {
                temperature *= o.factor;
                if (temperature < o.coldest)
                    temperature = o.hottest;
            }
            // An uncovered t-subset and a line that misses it by one number:
            // swapping one of the line's other numbers for the missing one covers it.
            const std::uint32_t target = m_sets[m_uncovered[pick(m_uncovered.size())]];
            candidates.clear();
            for (int i = 0; i < static_cast<int>(m_lines.size()); ++i)
                if (std::popcount(m_lines[i] & target) == m_t - 1)
                    candidates.push_back(i);
            int li;
            std::uint32_t add;
            if (!candidates.empty()) {
                li = candidates[pick(candidates.size())];
                add = target & ~m_lines[li];
            } else {
                li = static_cast<int>(pick(m_lines.size()));
                add = nthBit(target & ~m_lines[li], pick(std::popcount(target & ~m_lines[li])));
            }
            const Line line = m_lines[li];
            const std::uint32_t spare = line & ~target;
            const std::uint32_t drop = nthBit(spare, pick(std::popcount(spare)));
            const int delta = lossOf(line, drop) - gainOf((line & ~drop) | add, add);
            if (delta <= 0 || unit(m_rng) < std::exp(-delta / temperature))
                replace(li, drop, add);
        }
        return m_uncovered.empty();
    }

private:
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_rng); }

    static std::uint32_t nthBit(std::uint32_t set, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i)
            set &= set - 1;
        return set & (~set + 1);
    }

    // t-subsets of the line holding `bit` that only this line covers.
    int lossOf(Line line, std::uint32_t bit) const
    {
        int loss = 0;
        forEachSubset(line & ~bit, m_t - 1, [&](std::uint32_t s) {
            if (m_cover[rankOf(s | bit)] == 1)
                ++loss;
        });
        return loss;
    }

    // t-subsets of the line holding `bit` that no line covers yet.
    int gainOf(Line line, std::uint32_t bit) const
    {
        int gain = 0;
        forEachSubset(line & ~bit, m_t - 1, [&](std::uint32_t s) {
            if (m_cover[rankOf(s | bit)] == 0)
                ++gain;
        });
        return gain;
    }

    void replace(int li, std::uint32_t drop, std::uint32_t add)
    {
        const Line old = m_lines[li];
        forEachSubset(old & ~drop, m_t - 1, [&](std::uint32_t s) {
            const int r = rankOf(s | drop);
            if (--m_cover[r] == 0)
                addUncovered(r);
        });
        const Line now = (old & ~drop) | add;
        forEachSubset(now & ~add, m_t - 1, [&](std::uint32_t s) {
            const int r = rankOf(s | add);
            if (m_cover[r]++ == 0)
                removeUncovered(r);
        });
        m_lines[li] = now;
    }

    void addUncovered(int r)
    {
        m_where[r] = static_cast<int>(m_uncovered.size());
        m_uncovered.push_back(r);
    }

    void removeUncovered(int r)
    {
        const int at = m_where[r];
        const int last = m_uncovered.back();
        m_uncovered[at] = last;
        m_where[last] = at;
        m_uncovered.pop_back();
        m_where[r] = -1;
    }

    int m_v, m_k, m_t;
    std::vector<Line> m_lines;
    std::mt19937_64 &m_rng;
    std::vector<std::uint16_t> m_cover;
    std::vector<int> m_where;
    std::vector<int> m_uncovered;
    std::vector<std::uint32_t> m_sets;
};

// The annealing state of a covering made of whole orbits: each base line
// stands for itself shifted by 0 to m - 1 (x -> x + g mod m on the first m
// pool numbers; the others stay). A move changes one number of a base line,
// and with it the same number of every line of its orbit.
class OrbitAnnealer {
public:
    OrbitAnnealer(int v, int k, int t, int m, std::vector<Line> bases, std::mt19937_64 &rng)
        : m_v(v), m_k(k), m_t(t), m_m(m), m_bases(std::move(bases)), m_rng(rng),
          m_cover(static_cast<std::size_t>(choose(v, t)), 0),
          m_where(static_cast<std::size_t>(choose(v, t)), -1)
    {
        for (std::size_t i = 0; i < m_bases.size(); ++i)
            for (int g = 0; g < m_m; ++g)
                m_lines.push_back(shift(m_bases[i], g));
        for (Line l : m_lines)
            forEachSubset(l, t, [&](std::uint32_t s) { ++m_cover[rankOf(s)]; });
        for (int r = 0; r < static_cast<int>(m_cover.size()); ++r)
            if (m_cover[r] == 0)
                addUncovered(r);
        m_sets.resize(m_cover.size());
        forEachSetOfSize(v, t, [&](std::uint32_t s) { m_sets[rankOf(s)] = s; });
    }

    // The distinct lines of every orbit.
    std::vector<Line> lines() const
    {
        std::vector<Line> out = m_lines;
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

    bool run(const SearchOptions &o)
    {
        double temperature = o.hottest;
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::vector<int> candidates;
        for (std::uint64_t move = 0; move < o.movesPerRun; ++move) {
            if (m_uncovered.empty())
                return true;
            if (move % (1u << 16) == 0 && o.timeUp())
                return false;
            if (move % static_cast<std::uint64_t>(o.stepsPerTemperature) == 0 && move > 0) {
                temperature *= o.factor;
                if (temperature < o.coldest)
                    temperature = o.hottest;
            }
            const std::uint32_t target = m_sets[m_uncovered[pick(m_uncovered.size())]];
            candidates.clear();
            for (int j = 0; j < static_cast<int>(m_lines.size()); ++j)
                if (std::popcount(m_lines[j] & target) == m_t - 1)
                    candidates.push_back(j);
            const int j = candidates.empty() ? static_cast<int>(pick(m_lines.size())) : candidates[pick(candidates.size())];
            const Line line = m_lines[j];
            const std::uint32_t missing = target & ~line;
            const std::uint32_t add = nthBit(missing, pick(std::popcount(missing)));
            const std::uint32_t spare = line & ~target;
            const std::uint32_t drop = nthBit(spare, pick(std::popcount(spare)));
            const int i = j / m_m;
            const int g = j % m_m;
            const Line old = m_bases[i];
            const Line changed = (old & ~shift(drop, m_m - g)) | shift(add, m_m - g);
            if (std::popcount(changed) != m_k)
                continue;
            const std::size_t before = m_uncovered.size();
            replaceOrbit(i, changed);
            // Counted in orbits of t-subsets, so the temperature means what it
            // means for single lines.
            const double delta = (static_cast<double>(m_uncovered.size()) - static_cast<double>(before)) / m_m;
            if (!(delta <= 0 || unit(m_rng) < std::exp(-delta / temperature)))
                replaceOrbit(i, old);
        }
        return m_uncovered.empty();
    }

private:
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_rng); }

    static std::uint32_t nthBit(std::uint32_t set, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i)
            set &= set - 1;
        return set & (~set + 1);
    }

    Line shift(Line line, int g) const
    {
        const Line moving = line & ((1u << m_m) - 1);
        const Line fixed = line & ~((1u << m_m) - 1);
        const Line rotated = ((moving << g) | (moving >> (m_m - g))) & ((1u << m_m) - 1);
        return g % m_m == 0 ? line : rotated | fixed;
    }

    void replaceOrbit(int i, Line base)
    {
        for (int g = 0; g < m_m; ++g)
            forEachSubset(m_lines[i * m_m + g], m_t, [&](std::uint32_t s) {
                const int r = rankOf(s);
                if (--m_cover[r] == 0)
                    addUncovered(r);
            });
        m_bases[i] = base;
        for (int g = 0; g < m_m; ++g) {
            m_lines[i * m_m + g] = shift(base, g);
            forEachSubset(m_lines[i * m_m + g], m_t, [&](std::uint32_t s) {
                const int r = rankOf(s);
                if (m_cover[r]++ == 0)
                    removeUncovered(r);
            });
        }
    }

    void addUncovered(int r)
    {
        m_where[r] = static_cast<int>(m_uncovered.size());
        m_uncovered.push_back(r);
    }

    void removeUncovered(int r)
    {
        const int at = m_where[r];
        const int last = m_uncovered.back();
        m_uncovered[at] = last;
        m_where[last] = at;
        m_uncovered.pop_back();
        m_where[r] = -1;
    }

    int m_v, m_k, m_t, m_m;
    std::vector<Line> m_bases;
    std::vector<Line> m_lines;
    std::mt19937_64 &m_rng;
    std::vector<std::uint16_t> m_cover;
    std::vector<int> m_where;
    std::vector<int> m_uncovered;
    std::vector<std::uint32_t> m_sets;
};

Line randomLine(int v, int k, std::mt19937_64 &rng)
{
    std::uniform_int_distribution<int> number(0, v - 1);
    Line l = 0;
    while (std::popcount(l) < k)
        l |= 1u << number(rng);
    return l;
}

// The covering without the line whose loss uncovers the fewest t-subsets.
std::vector<Line> withoutWeakestLine(int v, int t, const std::vector<Line> &lines)
{
    std::vector<int> cover(static_cast<std::size_t>(choose(v, t)), 0);
    for (Line l : lines)
        forEachSubset(l, t, [&](std::uint32_t s) { ++cover[rankOf(s)]; });
    std::size_t weakest = 0;
    int fewest = 1 << 30;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int only = 0;
        forEachSubset(lines[i], t, [&](std::uint32_t s) { only += cover[rankOf(s)] == 1; });
        if (only < fewest) {
            fewest = only;
            weakest = i;
        }
    }
    std::vector<Line> out = lines;
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(weakest));
    return out;
}

} // namespace

bool lexicographicLess(Line a, Line b)
{
    // Both lists agree below the lowest differing number; the line that
    // holds that number comes first.
    if (a == b)
        return false;
    const std::uint32_t lowest = (a ^ b) & (~(a ^ b) + 1);
    return (a & lowest) != 0;
}

long long schoenheimBound(int v, int k, int t)
{
    if (t <= 0)
        return 1;
    const long long inner = schoenheimBound(v - 1, k - 1, t - 1);
    // ceil(v / k * inner)
    return (v * inner + k - 1) / k;
}

long long uncoveredCount(int v, int k, int t, const std::vector<Line> &lines)
{
    (void)k;
    long long missing = 0;
    forEachSetOfSize(v, t, [&](std::uint32_t s) {
        for (Line l : lines)
            if ((l & s) == s)
                return;
        ++missing;
    });
    return missing;
}

std::vector<Line> greedyCovering(int v, int k, int t)
{
    if (v > kMaxPool - 1 || k > v || t > k)
        throw std::invalid_argument("pool, pick and guarantee out of range");
    std::vector<Line> candidates;
    forEachSetOfSize(v, k, [&](std::uint32_t s) { candidates.push_back(s); });
    std::sort(candidates.begin(), candidates.end(), lexicographicLess);
    std::vector<std::vector<int>> ranks(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i)
        forEachSubset(candidates[i], t, [&](std::uint32_t s) { ranks[i].push_back(rankOf(s)); });
    std::vector<char> covered(static_cast<std::size_t>(choose(v, t)), 0);
    long long left = static_cast<long long>(covered.size());
    std::vector<Line> lines;
    while (left > 0) {
        std::size_t best = 0;
        int bestGain = -1;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            int gain = 0;
            for (int r : ranks[i])
                gain += !covered[r];
            if (gain > bestGain) {
                bestGain = gain;
                best = i;
            }
        }
        lines.push_back(candidates[best]);
        for (int r : ranks[best])
            if (!covered[r]) {
                covered[r] = 1;
                --left;
            }
    }
    return lines;
}

std::vector<Line> searchCovering(int v, int k, int t, const SearchOptions &options, std::vector<Line> start)
{
    std::mt19937_64 rng(options.seed);
    std::vector<Line> best = start.empty() ? greedyCovering(v, k, t) : std::move(start);
    const long long floor = std::max<long long>(schoenheimBound(v, k, t), options.target);
    while (static_cast<long long>(best.size()) > floor && !options.timeUp()) {
        // Each run starts afresh from the best covering less one line: the
        // weakest line first, a random one after a failed run.
        bool found = false;
        for (int run = 0; run < options.runsPerSize && !found && !options.timeUp(); ++run) {
            std::vector<Line> trial = best;
            if (run == 0) {
                trial = withoutWeakestLine(v, t, best);
            } else {
                trial.erase(trial.begin()
                            + static_cast<std::ptrdiff_t>(
                                std::uniform_int_distribution<std::size_t>(0, trial.size() - 1)(rng)));
            }
            Annealer a(v, k, t, std::move(trial), rng);
            found = a.run(options);
            if (found) {
                best = a.lines();
                if (options.improved)
                    options.improved(best);
            }
        }
        if (!found)
            break;
    }
    return best;
}

std::vector<Line> searchOrbitCovering(int v, int k, int t, int m, std::size_t below, const SearchOptions &options)
{
    std::mt19937_64 rng(options.seed ^ (0x9e3779b97f4a7c15ull * static_cast<unsigned>(m)));
    std::vector<Line> best;
    // The most orbits that still give fewer lines than `below`, then fewer.
    for (std::size_t orbits = (below - 1) / static_cast<std::size_t>(m); orbits >= 1 && !options.timeUp(); --orbits) {
        bool found = false;
        for (int run = 0; run < options.runsPerSize && !found && !options.timeUp(); ++run) {
            std::vector<Line> bases;
            for (std::size_t i = 0; i < orbits; ++i)
                bases.push_back(randomLine(v, k, rng));
            OrbitAnnealer a(v, k, t, m, std::move(bases), rng);
            found = a.run(options);
            if (found)
                best = a.lines();
        }
        if (!found)
            break;
        if (options.improved)
            options.improved(best);
    }
    return best;
}

std::vector<int> positions(Line line)
{
    std::vector<int> out;
    for (; line; line &= line - 1)
        out.push_back(std::countr_zero(line) + 1);
    return out;
}

} // namespace wheels
