/*
 * Finds coverings (sets of k-number lines over a pool of v numbers that hold every t-subset) in
 * three ways: a greedy choice, simulated annealing of single lines, and annealing of unions of
 * orbits under a permutation group. Lines and subsets are bit masks. Each t-subset is indexed by
 * its colex rank, computed from one shared table of binomials, so per-subset counts live in flat
 * vectors. CoverCounts keeps those counts with a list of uncovered ranks, which Annealer and
 * OrbitAnnealer update move by move. searchCovering and searchOrbitCovering try ever smaller sizes
 * and step halfway back after a failure; searchOrbitCover anneals choices of whole orbits and
 * completes them greedily.
 */
#include "CoveringSearch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <stdexcept>

namespace wheels {
namespace {

// Masks are 32-bit, so numbers run from 0 to 31. Every fixed array and the binomial table are
// sized by this, and greedyCovering accepts pools of at most kMaxPool - 1 numbers.
constexpr int kMaxPool = 32;

// Pascal's triangle up to 32: c[n][r] = c[n-1][r-1] + c[n-1][r], with the second term taken as 0
// when r = n. Example: c[4][2] = c[3][1] + c[3][2] = 3 + 3 = 6. Entries with r > n stay 0 from the
// zero initialiser, and the largest entry, C(32,16), fits a long long with room to spare.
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

// Built once on first use, as a function-local static, and shared by every choose call.
const Binomials &binomials()
{
    static const Binomials b;
    return b;
}

// Zero outside 0 <= r <= n. rankOf relies on this, since C(e, i) with e < i must add nothing.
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
    // Example: {1,3,4} gives C(1,1) + C(3,2) + C(4,3) = 1 + 3 + 4 = 8, and {1,3,4} is indeed rank
    // 8 among the 3-subsets of 0 to 4 in colex order, with {0,1,2} at rank 0. The ranks of the
    // t-subsets of the first v numbers fill 0 to C(v,t) - 1 exactly, which is why they can index
    // vectors of that length.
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
    // Lists the set's elements, lowest first, then walks the index combinations idx[0] < ... <
    // idx[size-1] in lexicographic order.
    int elems[kMaxPool];
    int n = 0;
    for (std::uint32_t s = set; s; s &= s - 1)
        elems[n++] = std::countr_zero(s);
    if (size > n)
        return;
    // Size 0 yields the empty mask once. A size above the set's count yields nothing.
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
        // Finds the rightmost index that can still move up (idx[i] < n - size + i), steps it, and
        // packs the later indices right after it. Example with three elements and size 2: (0,1),
        // (0,2), (1,2); after that no index can move and the walk ends.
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
    // c is the lowest set bit. Adding it carries through the lowest block of ones, and the rest of
    // that block is shifted down to the bottom. Example: 0b0011 gives c = 1, r = 0b0100, and
    // ((0b0111 >> 2) / 1) | r = 0b0101.
    const std::uint32_t c = x & (~x + 1);
    const std::uint32_t r = x + c;
    return (((r ^ x) >> 2) / c) | r;
}

template <class F>
void forEachSetOfSize(int v, int size, F &&f)
{
    // Unlike forEachSubset, size 0 yields nothing here.
    if (size == 0 || size > v)
        return;
    const std::uint64_t end = 1ull << v;
    // Visits masks in colex order, starting from the size lowest bits, so the ranks come out as 0,
    // 1, 2 and so on.
    for (std::uint64_t x = (1ull << size) - 1; x < end; x = nextSameSize(static_cast<std::uint32_t>(x))) {
        f(static_cast<std::uint32_t>(x));
        // Stops at the highest mask, the size ones at the top of the pool, before nextSameSize is
        // applied to it. Its successor would lie outside the pool, and when the block of ones
        // reaches bit 31 the 32-bit addition there wraps.
        if (x == ((1ull << size) - 1) << (v - size))
            break;
    }
}

// Per t-subset (by rank), how many lines hold it, and the list of those no
// line holds, kept so that one of them is picked in constant time.
class CoverCounts {
public:
    // Counts each t-subset of every line, repeated lines included, then lists every rank that no
    // line holds. The rank-to-mask table lets uncoveredSet return a mask without unranking.
    CoverCounts(int v, int t, const std::vector<Line> &lines)
        : m_cover(static_cast<std::size_t>(choose(v, t)), 0), m_where(static_cast<std::size_t>(choose(v, t)), -1)
    {
        for (Line l : lines)
            forEachSubset(l, t, [&](std::uint32_t s) { ++m_cover[rankOf(s)]; });
        for (int r = 0; r < static_cast<int>(m_cover.size()); ++r)
            if (m_cover[r] == 0)
                addUncovered(r);
        // The t-subsets themselves, by rank, to pick an uncovered one.
        m_sets.resize(m_cover.size());
        forEachSetOfSize(v, t, [&](std::uint32_t s) { m_sets[rankOf(s)] = s; });
    }

    // The number of lines that hold the t-subset of this rank.
    int operator[](int rank) const { return m_cover[rank]; }
    bool covered() const { return m_uncovered.empty(); }
    std::size_t uncovered() const { return m_uncovered.size(); }
    // i must be below uncovered(). The list is in no particular order, and both annealers pick
    // from it by a random index.
    std::uint32_t uncoveredSet(std::size_t i) const { return m_sets[m_uncovered[i]]; }

    // A count going from 0 to 1 takes the rank off the uncovered list.
    void add(int rank)
    {
        if (m_cover[rank]++ == 0)
            removeUncovered(rank);
    }

    // Must only be called on a rank whose count is above 0. A count falling to 0 puts the rank
    // back on the list.
    void remove(int rank)
    {
        if (--m_cover[rank] == 0)
            addUncovered(rank);
    }

private:
    // m_where holds each listed rank's position, so both adding and removing cost constant time.
    void addUncovered(int r)
    {
        m_where[r] = static_cast<int>(m_uncovered.size());
        m_uncovered.push_back(r);
    }

    // Moves the last listed rank into the freed slot. Example: removing 5 from [5, 9, 2] gives [2,
    // 9], with 2 now at position 0. When r is itself last, it overwrites its own slot, so
    // m_where[r] must be cleared after m_where[last] is set, as here.
    void removeUncovered(int r)
    {
        const int at = m_where[r];
        const int last = m_uncovered.back();
        m_uncovered[at] = last;
        m_where[last] = at;
        m_uncovered.pop_back();
        m_where[r] = -1;
    }

    // How many lines hold each t-subset, by rank, in 16 bits.
    std::vector<std::uint16_t> m_cover;
    // Position of each rank in m_uncovered, or -1 when the rank is covered.
    std::vector<int> m_where;
    std::vector<int> m_uncovered;
    std::vector<std::uint32_t> m_sets;
};

// The n-th (from 0) lowest set bit of a set, alone.
std::uint32_t nthBit(std::uint32_t set, std::size_t n)
{
    // Clears the n lowest set bits, then isolates the next one. Example: 0b10110 with n = 1 drops
    // bit 1, leaving 0b10100, and returns 0b00100. An n at or above the set's count gives 0.
    for (std::size_t i = 0; i < n; ++i)
        set &= set - 1;
    return set & (~set + 1);
}

// The annealing state: lines and, per t-subset, how many lines hold it.
class Annealer {
public:
    // m_counts is built from m_lines in the initialiser list. This works because m_lines is
    // declared before m_counts.
    Annealer(int v, int k, int t, std::vector<Line> lines, std::mt19937_64 &rng)
        : m_v(v), m_k(k), m_t(t), m_lines(std::move(lines)), m_rng(rng), m_counts(v, t, m_lines)
    {
    }

    bool covered() const { return m_counts.covered(); }
    std::size_t uncovered() const { return m_counts.uncovered(); }
    const std::vector<Line> &lines() const { return m_lines; }

    // Anneals until every t-subset is covered or the moves run out.
    bool run(const SearchOptions &o)
    {
        // Two schedules. With singleCooling there is one geometric fall from hottest to coldest
        // over the whole run; otherwise a fixed factor applies, with a jump back to hottest
        // whenever the temperature drops below coldest.
        double temperature = o.hottest;
        // With one slow cooling, the factor that takes the hottest
        // temperature to the coldest over the run.
        const double steps = static_cast<double>(o.movesPerRun) / std::max(1, o.stepsPerTemperature);
        // Example: hottest 1, coldest 0.01, a million moves and 1000 moves per temperature give
        // 1000 steps and a factor of 0.01^(1/1000), about 0.9954, so the last step reaches 0.01.
        const double factor = o.singleCooling ? std::pow(o.coldest / o.hottest, 1.0 / std::max(1.0, steps)) : o.factor;
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const int lineCount = static_cast<int>(m_lines.size());
        for (std::uint64_t move = 0; move < o.movesPerRun; ++move) {
            if (m_counts.covered())
                return true;
            // The clock is read only once per 2^20 moves (move 0 included), which keeps its cost
            // out of the inner loop.
            if (move % (1u << 20) == 0 && o.timeUp())
                return false;
            if (move % static_cast<std::uint64_t>(o.stepsPerTemperature) == 0 && move > 0) {
                temperature *= factor;
                if (!o.singleCooling && temperature < o.coldest)
                    temperature = o.hottest;
            }
            // An uncovered t-subset and a line that misses it by one number:
            // swapping one of the line's other numbers for the missing one
            // covers it. Such a line is drawn by trying lines at random,
            // which picks each of them equally often.
            const std::uint32_t target = m_counts.uncoveredSet(pick(m_counts.uncovered()));
            int li = -1;
            for (int tries = 0; tries < 4 * lineCount; ++tries) {
                const int i = static_cast<int>(pick(m_lines.size()));
                // A line sharing exactly t - 1 numbers misses the target by one. It cannot share
                // all t, since the target is uncovered.
                if (std::popcount(m_lines[i] & target) == m_t - 1) {
                    li = i;
                    break;
                }
            }
            std::uint32_t add;
            if (li >= 0) {
                add = target & ~m_lines[li];
            } else {
                li = static_cast<int>(pick(m_lines.size()));
                add = nthBit(target & ~m_lines[li], pick(std::popcount(target & ~m_lines[li])));
            }
            const Line line = m_lines[li];
            // spare is never empty: the line holds k numbers and at most t - 1 of them are in the
            // target, leaving at least k - t + 1 to drop. The new line has k numbers again, since
            // drop is on the line and add is not.
            const std::uint32_t spare = line & ~target;
            const std::uint32_t drop = nthBit(spare, pick(std::popcount(spare)));
            // delta is the exact change in the number of uncovered t-subsets. The loss counts
            // those through drop that only this line holds; the gain counts those through add on
            // the new line that no line holds. Counts taken before the swap are valid for the
            // gain, because subsets through add do not contain drop.
            const int delta = lossOf(line, drop) - gainOf((line & ~drop) | add, add);
            // Metropolis rule: a change that is no worse is always taken, and a loss of 2 at
            // temperature 1 is taken with probability e^-2, about 0.135.
            if (delta <= 0 || unit(m_rng) < std::exp(-delta / temperature))
                replace(li, drop, add);
        }
        return m_counts.covered();
    }

private:
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_rng); }

    // t-subsets of the line holding `bit` that only this line covers.
    int lossOf(Line line, std::uint32_t bit) const
    {
        int loss = 0;
        forEachSubset(line & ~bit, m_t - 1, [&](std::uint32_t s) {
            if (m_counts[rankOf(s | bit)] == 1)
                ++loss;
        });
        return loss;
    }

    // t-subsets of the line holding `bit` that no line covers yet.
    int gainOf(Line line, std::uint32_t bit) const
    {
        int gain = 0;
        forEachSubset(line & ~bit, m_t - 1, [&](std::uint32_t s) {
            if (m_counts[rankOf(s | bit)] == 0)
                ++gain;
        });
        return gain;
    }

    void replace(int li, std::uint32_t drop, std::uint32_t add)
    {
        // Only t-subsets through drop or through add change their count. Each old one through drop
        // loses this line, and each new one through add gains it; subsets on both the old and the
        // new line keep their count.
        const Line old = m_lines[li];
        forEachSubset(old & ~drop, m_t - 1, [&](std::uint32_t s) {
            const int r = rankOf(s | drop);
            m_counts.remove(r);
        });
        const Line now = (old & ~drop) | add;
        forEachSubset(now & ~add, m_t - 1, [&](std::uint32_t s) {
            const int r = rankOf(s | add);
            m_counts.add(r);
        });
        m_lines[li] = now;
    }

    int m_v, m_k, m_t;
    std::vector<Line> m_lines;
    // Held by reference, so the successive annealers of one search share one random stream.
    std::mt19937_64 &m_rng;
    CoverCounts m_counts;
};

// A group of permutations of the pool numbers, every element listed (the
// identity first) with its inverse, generated by the permutations given
// (each the list of images of the numbers 0 to v - 1).
class PermutationGroup {
public:
    PermutationGroup(int v, const std::vector<std::vector<int>> &generators)
        : m_v(v)
    {
        // Closes the generators under composition. Each listed element is multiplied by each
        // generator (the generator applied after it), and products not yet seen are appended, so
        // the loop runs until the list stops growing. A finite set closed this way is the whole
        // generated group, inverses included. With no generators, the identity stands alone.
        std::vector<int> identity(static_cast<std::size_t>(v));
        std::iota(identity.begin(), identity.end(), 0);
        std::map<std::vector<int>, int> index;
        std::vector<std::vector<int>> elements{identity};
        index[identity] = 0;
        for (std::size_t e = 0; e < elements.size(); ++e)
            for (const std::vector<int> &g : generators) {
                // Each generator must give an image for every pool number; a wrong length throws
                // before any product is formed.
                if (static_cast<int>(g.size()) != v)
                    throw std::invalid_argument("a permutation of another pool");
                std::vector<int> product(static_cast<std::size_t>(v));
                for (int x = 0; x < v; ++x)
                    product[static_cast<std::size_t>(x)] = g[static_cast<std::size_t>(elements[e][static_cast<std::size_t>(x)])];
                // The map gives each element its index in the list. emplace succeeds only for a
                // new product, which then takes the next index.
                if (index.emplace(product, static_cast<int>(elements.size())).second) {
                    elements.push_back(product);
                    if (elements.size() > 5000)
                        throw std::invalid_argument("group too large");
                }
            }
        // Images are stored row by row, v per element, so element g's images start at g * v.
        for (const std::vector<int> &e : elements)
            m_images.insert(m_images.end(), e.begin(), e.end());
        // Each inverse is found by inverting the images and looking the result up in the map; in a
        // group closed as above, it is always listed.
        for (const std::vector<int> &e : elements) {
            std::vector<int> inverse(static_cast<std::size_t>(v));
            for (int x = 0; x < v; ++x)
                inverse[static_cast<std::size_t>(e[static_cast<std::size_t>(x)])] = x;
            m_inverse.push_back(index.at(inverse));
        }
    }

    int order() const { return static_cast<int>(m_inverse.size()); }
    int inverse(int g) const { return m_inverse[static_cast<std::size_t>(g)]; }

    // The line moved by the g-th element.
    Line apply(Line line, int g) const
    {
        // Maps each number of the line through row g. Because the row is a permutation, the result
        // has as many numbers as the line.
        Line out = 0;
        const int *row = &m_images[static_cast<std::size_t>(g) * static_cast<std::size_t>(m_v)];
        for (; line; line &= line - 1)
            out |= 1u << row[std::countr_zero(line)];
        return out;
    }

private:
    int m_v = 0;
    std::vector<int> m_images;
    std::vector<int> m_inverse;
};

// The annealing state of a covering made of whole orbits and a few free
// lines: each of the first `orbits` base lines stands for its images under
// every element of a group of permutations, the others for themselves alone. A move
// changes one number of a base line, and with it the same number of every
// line of its orbit.
class OrbitAnnealer {
public:
    // m_counts starts empty because m_lines is filled only in the body; it is rebuilt once every
    // line is listed.
    OrbitAnnealer(int v, int k, int t, const PermutationGroup &perm, std::vector<Line> bases, std::size_t orbits,
                  std::mt19937_64 &rng)
        : m_k(k), m_t(t), m_m(perm.order()), m_perm(perm), m_bases(std::move(bases)), m_rng(rng),
          m_counts(v, t, {})
    {
        // The lines of base i sit from m_first[i] onward in element order, so line m_first[i] + g
        // is base i moved by element g. A free line uses element 0, the identity, alone. A base
        // fixed by some elements repeats lines within its orbit, and each copy is counted.
        for (std::size_t i = 0; i < m_bases.size(); ++i) {
            m_first.push_back(static_cast<int>(m_lines.size()));
            m_size.push_back(i < orbits ? m_m : 1);
            for (int g = 0; g < m_size.back(); ++g) {
                m_owner.push_back(static_cast<int>(i));
                m_lines.push_back(m_perm.apply(m_bases[i], g));
            }
        }
        m_counts = CoverCounts(v, t, m_lines);
    }

    // The distinct lines of every orbit.
    std::vector<Line> lines() const
    {
        // Repeated lines of short orbits appear once, so the result may hold fewer lines than the
        // annealed size.
        std::vector<Line> out = m_lines;
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

    bool run(const SearchOptions &o, std::uint64_t moves)
    {
        double temperature = o.hottest;
        const double steps = static_cast<double>(moves) / std::max(1, o.stepsPerTemperature);
        const double factor = o.singleCooling ? std::pow(o.coldest / o.hottest, 1.0 / std::max(1.0, steps)) : o.factor;
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::vector<int> candidates;
        for (std::uint64_t move = 0; move < moves; ++move) {
            if (m_counts.covered())
                return true;
            // A move here changes a whole orbit, so the clock is read every 2^12 moves instead of
            // every 2^20.
            if (move % (1u << 12) == 0 && o.timeUp())
                return false;
            if (move % static_cast<std::uint64_t>(o.stepsPerTemperature) == 0 && move > 0) {
                temperature *= factor;
                if (!o.singleCooling && temperature < o.coldest)
                    temperature = o.hottest;
            }
            const std::uint32_t target = m_counts.uncoveredSet(pick(m_counts.uncovered()));
            // Every line is scanned for those that miss the target by one number, and one of them
            // is picked at random; if there are none, any line is picked.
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
            // i is the base that the line belongs to, and g is the element that made the line from
            // that base.
            const int i = m_owner[static_cast<std::size_t>(j)];
            const int g = j - m_first[static_cast<std::size_t>(i)];
            // The line is the base moved by g, so moving drop and add by g's inverse gives the
            // numbers to swap on the base. Changing the base makes this swap on line j and the
            // corresponding swap on every other line of the orbit.
            const Line old = m_bases[i];
            // The same change made on the base line: both numbers moved back.
            const Line changed = (old & ~m_perm.apply(drop, m_perm.inverse(g))) | m_perm.apply(add, m_perm.inverse(g));
            if (std::popcount(changed) != m_k)
                continue;
            // The change is made in full and the uncovered counts compared, which accounts for
            // repeated lines and for lines of one orbit that share t-subsets. A rejected change is
            // undone by putting the old base back.
            const std::size_t before = m_counts.uncovered();
            replaceOrbit(i, changed);
            // Counted in orbits of t-subsets, so the temperature means what it
            // means for single lines.
            const double delta = (static_cast<double>(m_counts.uncovered()) - static_cast<double>(before))
                                 / m_size[static_cast<std::size_t>(i)];
            // Example: an orbit of 12 lines that leaves 24 more t-subsets uncovered gives delta 2,
            // which is accepted with the same probability as a single line losing 2.
            if (!(delta <= 0 || unit(m_rng) < std::exp(-delta / temperature)))
                replaceOrbit(i, old);
        }
        return m_counts.covered();
    }

private:
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_rng); }

    // All old lines are taken out of the counts before m_lines is overwritten, since their masks
    // are needed to do that. Each new line is then stored and counted, at a cost of size times
    // C(k,t) updates each way.
    void replaceOrbit(int i, Line base)
    {
        const int first = m_first[static_cast<std::size_t>(i)];
        const int size = m_size[static_cast<std::size_t>(i)];
        for (int g = 0; g < size; ++g)
            forEachSubset(m_lines[first + g], m_t, [&](std::uint32_t s) {
                const int r = rankOf(s);
                m_counts.remove(r);
            });
        m_bases[i] = base;
        for (int g = 0; g < size; ++g) {
            m_lines[first + g] = m_perm.apply(base, g);
            forEachSubset(m_lines[first + g], m_t, [&](std::uint32_t s) {
                const int r = rankOf(s);
                m_counts.add(r);
            });
        }
    }

    int m_k, m_t, m_m;
    const PermutationGroup &m_perm;
    std::vector<Line> m_bases;
    std::vector<Line> m_lines;
    std::vector<int> m_owner; // base line of each line
    std::vector<int> m_first; // first line of each base line
    std::vector<int> m_size;  // lines of each base line
    std::mt19937_64 &m_rng;
    CoverCounts m_counts;
};

// Draws numbers until k distinct ones are set, so k must not exceed v for the loop to end.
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
    // Counts, for each t-subset, the lines that hold it, then for each line the t-subsets only it
    // holds. The first line with the fewest is removed, so ties go to the earlier line; removing
    // it leaves exactly that many t-subsets uncovered.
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
    // Isolates the lowest number that is on exactly one of the two lines. Example: {0,2,5} against
    // {0,3,4} first differ at 2, which the first line holds, so it comes first. greedyCovering
    // uses it to sort lines of one size.
    const std::uint32_t lowest = (a ^ b) & (~(a ^ b) + 1);
    return (a & lowest) != 0;
}

long long schoenheimBound(int v, int k, int t)
{
    // Schönheim's bound: L(v,k,t) = ceil(v/k · L(v-1,k-1,t-1)), with L = 1 at t = 0. Example:
    // L(16,4,1) = 4, L(17,5,2) = ceil(68/5) = 14, and L(18,6,3) = ceil(18·14/6) = 42.
    if (t <= 0)
        return 1;
    const long long inner = schoenheimBound(v - 1, k - 1, t - 1);
    // ceil(v / k * inner)
    return (v * inner + k - 1) / k;
}

long long uncoveredCount(int v, int k, int t, const std::vector<Line> &lines)
{
    (void)k;
    // Checks each t-set against every line, which is C(v,t) times the number of lines; k plays no
    // part. t = 0 gives 0, since forEachSetOfSize visits no set of size 0.
    long long missing = 0;
    forEachSetOfSize(v, t, [&](std::uint32_t s) {
        for (Line l : lines)
            if ((l & s) == s)
                return;
        ++missing;
    });
    return missing;
}

std::vector<Line> greedyCovering(int v, int k, int t, std::vector<Line> start)
{
    // A pool above 31 numbers, or a pick or guarantee out of order, throws.
    if (v > kMaxPool - 1 || k > v || t > k)
        throw std::invalid_argument("pool, pick and guarantee out of range");
    std::vector<Line> candidates;
    // Every possible line is a candidate. They are sorted so that, among lines of equal gain, the
    // first in lexicographic order wins, since a later line must gain strictly more to replace it.
    // Each candidate keeps its t-subset ranks, giving C(v,k) lists of C(k,t) ranks in all.
    forEachSetOfSize(v, k, [&](std::uint32_t s) { candidates.push_back(s); });
    std::sort(candidates.begin(), candidates.end(), lexicographicLess);
    std::vector<std::vector<int>> ranks(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i)
        forEachSubset(candidates[i], t, [&](std::uint32_t s) { ranks[i].push_back(rankOf(s)); });
    std::vector<char> covered(static_cast<std::size_t>(choose(v, t)), 0);
    long long left = static_cast<long long>(covered.size());
    // The lines given in start are kept as they are and their t-subsets marked first, so the
    // greedy choice only completes them.
    for (Line l : start)
        forEachSubset(l, t, [&](std::uint32_t s) {
            if (!covered[rankOf(s)]) {
                covered[rankOf(s)] = 1;
                --left;
            }
        });
    std::vector<Line> lines = std::move(start);
    // Each round takes the candidate that covers the most t-subsets still open. Every open
    // t-subset lies on some candidate, so each round covers at least one and the loop ends.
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

namespace {

// The covering less lines, the weakest first, down to `size` lines.
std::vector<Line> shrunkTo(int v, int t, std::vector<Line> lines, std::size_t size)
{
    // Each removal recounts from scratch, so cutting d lines costs d full passes over the
    // covering.
    while (lines.size() > size)
        lines = withoutWeakestLine(v, t, lines);
    return lines;
}

} // namespace

std::vector<Line> searchCovering(int v, int k, int t, const SearchOptions &options, std::vector<Line> start)
{
    // One stream from options.seed drives every run, so the same seed with the same options
    // repeats the search unless the deadline cuts it short.
    std::mt19937_64 rng(options.seed);
    std::vector<Line> best = start.empty() ? greedyCovering(v, k, t) : std::move(start);
    // No covering smaller than the Schönheim bound exists, and none below options.target is
    // sought, so sizes under floor are never tried.
    const long long floor = std::max<long long>(schoenheimBound(v, k, t), options.target);
    if (options.singleCooling) {
        // Size by size: a size that fails is not tried again; after a failure
        // the next try lies halfway between it and the best covering.
        long long failed = floor - 1;
        // failed is the largest size known to fail, starting just under floor. The first try is
        // one line below the best, or options.firstTry if that is lower, and never below floor.
        long long size = static_cast<long long>(best.size()) - 1;
        if (options.firstTry > 0)
            size = std::min<long long>(size, options.firstTry);
        size = std::max(size, floor);
        // Sizes stay strictly between failed and the best size. Example: best 50, firstTry 45
        // fails, so failed = 45 and the next try is 45 + (50 - 45) / 2 = 47. If 47 works, best
        // becomes 47 and 46 is tried; if 46 then fails, the next try would be 47, which is not
        // below the best, so the loop ends.
        while (size > failed && size < static_cast<long long>(best.size()) && !options.timeUp()) {
            bool found = false;
            for (int run = 0; run < options.runsPerSize && !found && !options.timeUp(); ++run) {
                // Each run starts from the best covering, cut down by its weakest lines to the
                // size tried. The annealer keeps its line count, so a success has exactly that
                // size.
                Annealer a(v, k, t, shrunkTo(v, t, best, static_cast<std::size_t>(size)), rng);
                found = a.run(options);
                if (found) {
                    best = a.lines();
                    if (options.improved)
                        options.improved(best);
                }
            }
            if (found) {
                size = static_cast<long long>(best.size()) - 1;
                if (size < floor)
                    break;
            } else {
                failed = size;
                size = size + std::max<long long>(1, (static_cast<long long>(best.size()) - size) / 2);
            }
        }
        return best;
    }
    // Here each round asks for one line fewer. The search ends at floor or at the first size where
    // every run fails.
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

std::vector<Line> searchOrbitCovering(int v, int k, int t, const std::vector<std::vector<int>> &generators,
                                      std::size_t below, const SearchOptions &options)
{
    // Builds the group; this throws for a generator of the wrong length or a group of more than
    // 5000 elements.
    const PermutationGroup group(v, generators);
    const std::size_t m = static_cast<std::size_t>(group.order());
    // The seed is mixed with the group order and every generator image, so different groups
    // searched under one seed get different random streams.
    std::uint64_t salt = m;
    for (const std::vector<int> &g : generators)
        for (int x : g)
            salt = salt * 31 + static_cast<unsigned>(x);
    std::mt19937_64 rng(options.seed ^ (0x9e3779b97f4a7c15ull * salt));
    std::vector<Line> best;
    // With fewer than two lines allowed, no smaller covering is sought and the result is empty.
    if (below < 2)
        return best;
    // A move changes a whole orbit, so a run makes fewer moves than a
    // search of single lines.
    const std::uint64_t moves = std::max<std::uint64_t>(1'000'000, options.movesPerRun / m);
    // Size by size as in the search of single lines: the first at
    // `firstTry` (or one line below `below`), one line fewer after a
    // success, halfway back up after a failure. Each try holds as many whole
    // orbits as fit and free lines for the rest (short orbits can make the
    // covering smaller still).
    std::size_t ceiling = below;
    // A failure at size s marks every size up to s as failed. Sizes at options.target - 1 or below
    // are never tried.
    std::size_t failed = static_cast<std::size_t>(std::max(0, options.target - 1));
    std::size_t size = below - 1;
    if (options.firstTry > 0 && options.freeLines)
        size = std::min<std::size_t>(size, static_cast<std::size_t>(options.firstTry));
    while (size > failed && size < ceiling && !options.timeUp()) {
        // The try holds size / m whole orbits of the full group order and, with freeLines, the
        // remainder as free lines; without freeLines the remainder is left out. Example: m = 12
        // and size 59 with no free lines give 4 orbits, 48 lines.
        const std::size_t orbits = size / m;
        const std::size_t free = options.freeLines ? size - orbits * m : 0;
        // Fewer lines than one whole orbit leaves nothing to try.
        if (orbits == 0)
            break;
        bool found = false;
        for (int run = 0; run < options.runsPerSize && !found && !options.timeUp(); ++run) {
            std::vector<Line> bases;
            for (std::size_t i = 0; i < orbits + free; ++i)
                bases.push_back(randomLine(v, k, rng));
            OrbitAnnealer a(v, k, t, group, std::move(bases), orbits, rng);
            found = a.run(options, moves);
            // A success replaces best only when it has fewer distinct lines. Repeated lines of
            // short orbits can make it smaller than the size tried.
            if (found && (best.empty() || a.lines().size() < best.size()))
                best = a.lines();
        }
        if (!found) {
            failed = size;
            // Moves halfway back towards the smallest success, or towards below if there is none
            // yet.
            size += std::max<std::size_t>(1, (ceiling - size) / 2);
            continue;
        }
        if (options.improved)
            options.improved(best);
        ceiling = best.size();
        // The next try is one line under the best. Without free lines it is rounded down to whole
        // orbits, so with m = 12 a best of 48 next tries 36.
        size = options.freeLines ? best.size() - 1 : ((best.size() - 1) / m) * m;
    }
    return best;
}

namespace {

// Coverings made of orbits, annealed orbit by orbit: the lines fall into
// orbits under the group, and so do the t-subsets; a chosen orbit of lines
// covers the orbits of the t-subsets of its first line.
class OrbitCover {
public:
    OrbitCover(int v, int k, int t, const PermutationGroup &group)
    {
        // Each t-set not yet placed starts a new orbit, and every image of it under the group gets
        // that orbit's id. The ids run from 0 to m_tOrbits - 1.
        std::vector<int> tOrbitOf(static_cast<std::size_t>(choose(v, t)), -1);
        forEachSetOfSize(v, t, [&](std::uint32_t s) {
            if (tOrbitOf[rankOf(s)] >= 0)
                return;
            const int id = m_tOrbits++;
            for (int g = 0; g < group.order(); ++g)
                tOrbitOf[rankOf(group.apply(s, g))] = id;
        });
        // Orbits of lines are built the same way, each listed once with its distinct lines. An
        // orbit's length divides the group order, and it is shorter when some element fixes the
        // first line.
        std::vector<char> seen(static_cast<std::size_t>(choose(v, k)), 0);
        forEachSetOfSize(v, k, [&](std::uint32_t s) {
            if (seen[rankOf(s)])
                return;
            std::vector<Line> orbit;
            for (int g = 0; g < group.order(); ++g) {
                const Line l = group.apply(s, g);
                if (!seen[rankOf(l)]) {
                    seen[rankOf(l)] = 1;
                    orbit.push_back(l);
                }
            }
            // The t-orbits met by the first line are all that the orbit of lines covers, and it
            // covers each of them wholly: if line L holds t-set T, element g moves L to a line of
            // the orbit that holds gT.
            std::vector<int> covers;
            forEachSubset(s, t, [&](std::uint32_t ts) { covers.push_back(tOrbitOf[rankOf(ts)]); });
            std::sort(covers.begin(), covers.end());
            covers.erase(std::unique(covers.begin(), covers.end()), covers.end());
            m_orbits.push_back(std::move(orbit));
            m_covers.push_back(std::move(covers));
        });
        // Inverse lists: for each t-orbit, the line orbits that cover it. Every t-set lies on some
        // line when t ≤ k ≤ v, so no list is empty.
        m_coveredBy.resize(static_cast<std::size_t>(m_tOrbits));
        for (std::size_t o = 0; o < m_covers.size(); ++o)
            for (int c : m_covers[o])
                m_coveredBy[static_cast<std::size_t>(c)].push_back(static_cast<int>(o));
    }

    // `count` orbits of whole size annealed to leave the fewest orbits of
    // t-subsets uncovered: their lines.
    std::vector<Line> anneal(std::size_t count, std::uint64_t moves, const SearchOptions &o, std::mt19937_64 &rng) const
    {
        // Only orbits of the largest length are chosen, so count orbits give count times that many
        // lines. The first choice is random, with repeats allowed.
        std::vector<int> full;
        std::size_t largest = 0;
        for (const auto &orbit : m_orbits)
            largest = std::max(largest, orbit.size());
        for (std::size_t i = 0; i < m_orbits.size(); ++i)
            if (m_orbits[i].size() == largest)
                full.push_back(static_cast<int>(i));
        auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
        std::vector<int> chosen;
        for (std::size_t i = 0; i < count; ++i)
            chosen.push_back(full[pick(full.size())]);
        std::vector<int> cover(static_cast<std::size_t>(m_tOrbits), 0);
        std::vector<int> where(static_cast<std::size_t>(m_tOrbits), -1);
        std::vector<int> uncovered;
        // add and remove keep cover, where and uncovered up to date the same way CoverCounts does,
        // but over orbits of t-subsets.
        auto add = [&](int orbit) {
            for (int c : m_covers[static_cast<std::size_t>(orbit)])
                if (cover[static_cast<std::size_t>(c)]++ == 0) {
                    const int at = where[static_cast<std::size_t>(c)];
                    const int last = uncovered.back();
                    uncovered[static_cast<std::size_t>(at)] = last;
                    where[static_cast<std::size_t>(last)] = at;
                    uncovered.pop_back();
                    where[static_cast<std::size_t>(c)] = -1;
                }
        };
        auto remove = [&](int orbit) {
            for (int c : m_covers[static_cast<std::size_t>(orbit)])
                if (--cover[static_cast<std::size_t>(c)] == 0) {
                    where[static_cast<std::size_t>(c)] = static_cast<int>(uncovered.size());
                    uncovered.push_back(c);
                }
        };
        // Every t-orbit starts uncovered; the chosen orbits are then added.
        for (int c = 0; c < m_tOrbits; ++c) {
            where[static_cast<std::size_t>(c)] = static_cast<int>(uncovered.size());
            uncovered.push_back(c);
        }
        for (int orbit : chosen)
            add(orbit);
        std::vector<int> best = chosen;
        std::size_t bestLeft = uncovered.size();
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const double steps = static_cast<double>(moves) / std::max(1, o.stepsPerTemperature);
        // Always one geometric cooling from hottest to coldest, whatever singleCooling says.
        const double factor = std::pow(o.coldest / o.hottest, 1.0 / std::max(1.0, steps));
        double temperature = o.hottest;
        for (std::uint64_t move = 0; move < moves && !uncovered.empty(); ++move) {
            if (move % (1u << 16) == 0 && o.timeUp())
                break;
            if (move % static_cast<std::uint64_t>(o.stepsPerTemperature) == 0 && move > 0)
                temperature *= factor;
            // An uncovered orbit of t-subsets, a whole orbit of lines that
            // covers it, in place of one of the chosen orbits.
            const int target = uncovered[pick(uncovered.size())];
            const std::vector<int> &by = m_coveredBy[static_cast<std::size_t>(target)];
            // A covering orbit shorter than the largest is passed over, so that every slot holds a
            // full orbit.
            const int in = by[pick(by.size())];
            if (m_orbits[static_cast<std::size_t>(in)].size() != largest)
                continue;
            // The swap is made and measured, then undone if it is rejected. delta counts orbits of
            // t-subsets.
            const std::size_t slot = pick(chosen.size());
            const int out = chosen[slot];
            const std::size_t before = uncovered.size();
            remove(out);
            add(in);
            const double delta = static_cast<double>(uncovered.size()) - static_cast<double>(before);
            if (delta <= 0 || unit(rng) < std::exp(-delta / temperature)) {
                chosen[slot] = in;
                // The best choice seen is kept, since a later move may make things worse. The loop
                // stops early once every t-orbit is covered.
                if (uncovered.size() < bestLeft) {
                    bestLeft = uncovered.size();
                    best = chosen;
                }
            } else {
                remove(in);
                add(out);
            }
        }
        std::vector<Line> lines;
        for (int orbit : best)
            lines.insert(lines.end(), m_orbits[static_cast<std::size_t>(orbit)].begin(),
                         m_orbits[static_cast<std::size_t>(orbit)].end());
        return lines;
    }

    // The length of the longest orbit of lines, which is the m that searchOrbitCover uses.
    std::size_t largestOrbit() const
    {
        std::size_t largest = 0;
        for (const auto &orbit : m_orbits)
            largest = std::max(largest, orbit.size());
        return largest;
    }

private:
    int m_tOrbits = 0;
    std::vector<std::vector<Line>> m_orbits;
    std::vector<std::vector<int>> m_covers;
    std::vector<std::vector<int>> m_coveredBy;
};

} // namespace

std::vector<Line> searchOrbitCover(int v, int k, int t, const std::vector<std::vector<int>> &generators,
                                   std::size_t below, const SearchOptions &options)
{
    const PermutationGroup group(v, generators);
    const OrbitCover cover(v, k, t, group);
    const std::size_t m = cover.largestOrbit();
    std::uint64_t salt = m;
    for (const std::vector<int> &g : generators)
        for (int x : g)
            salt = salt * 37 + static_cast<unsigned>(x);
    // Salted as in searchOrbitCovering but with another multiplier and constant, so the two
    // searches do not share a stream for one group and seed.
    std::mt19937_64 rng(options.seed ^ (0x51afd7ed558ccd1dull * salt));
    std::vector<Line> best;
    // Fewer and fewer whole orbits, each set finished with the lines a
    // greedy choice adds, while that still beats `below`.
    int worse = 0;
    // Starts with as many full orbits as fit in below - 1 lines (below 60 with orbits of 12 starts
    // at 4) and takes one orbit fewer each round. Three rounds in a row that beat neither below
    // nor the best so far end the search.
    for (std::size_t count = (below - 1) / m; count >= 1 && !options.timeUp() && worse < 3; --count) {
        std::vector<Line> found;
        for (int run = 0; run < options.runsPerSize && !options.timeUp(); ++run) {
            // Each run anneals the orbits with a twentieth of the moves per run, at least a
            // million, then completes them greedily. The smallest result over the runs stands for
            // this count.
            std::vector<Line> lines = greedyCovering(v, k, t, cover.anneal(count, std::max<std::uint64_t>(options.movesPerRun / 20, 1'000'000), options, rng));
            if (found.empty() || lines.size() < found.size())
                found = std::move(lines);
        }
        if (found.empty() || found.size() >= below || (!best.empty() && found.size() >= best.size())) {
            ++worse;
            continue;
        }
        worse = 0;
        best = std::move(found);
        if (options.improved)
            options.improved(best);
    }
    return best;
}

std::vector<int> cyclesPermutation(int v, const std::vector<int> &cycles)
{
    // Lays cycles of the given lengths end to end from 0; numbers past them stay fixed. Example: v
    // = 6 and cycles {3, 2} give images [1, 2, 0, 4, 3, 5].
    std::vector<int> images(static_cast<std::size_t>(v));
    std::iota(images.begin(), images.end(), 0);
    int start = 0;
    for (int len : cycles) {
        if (len < 1 || start + len > v)
            throw std::invalid_argument("cycles longer than the pool");
        for (int i = 0; i < len; ++i)
            images[static_cast<std::size_t>(start + i)] = start + (i + 1) % len;
        start += len;
    }
    return images;
}

std::vector<int> affinePermutation(int v, int m, int a, int b)
{
    // Acts as x -> ax + b modulo m on 0 to m - 1 and fixes the numbers from m up.
    if (m < 1 || m > v)
        throw std::invalid_argument("modulus larger than the pool");
    std::vector<int> images(static_cast<std::size_t>(v));
    std::iota(images.begin(), images.end(), 0);
    std::vector<char> hit(static_cast<std::size_t>(m), 0);
    for (int x = 0; x < m; ++x) {
        // The second modulus brings a negative a or b into 0 to m - 1: m = 5, a = 2, b = -1 sends
        // 0 to 4.
        const int y = static_cast<int>(((static_cast<long long>(a) * x + b) % m + m) % m);
        // Two numbers with the same image mean a shares a factor with m: m = 6, a = 2 sends 0 and
        // 3 to the same place.
        if (hit[static_cast<std::size_t>(y)])
            throw std::invalid_argument("multiplier not prime to the modulus");
        hit[static_cast<std::size_t>(y)] = 1;
        images[static_cast<std::size_t>(x)] = y;
    }
    return images;
}

std::vector<int> positions(Line line)
{
    // Numbers from 1, in increasing order: mask 0b1011 gives 1, 2, 4.
    std::vector<int> out;
    for (; line; line &= line - 1)
        out.push_back(std::countr_zero(line) + 1);
    return out;
}

} // namespace wheels
