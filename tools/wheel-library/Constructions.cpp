/*
 * Builds lines, sets of k numbers out of v held as bit masks, so that every t numbers lie on some
 * line. Steiner systems (every t-set exactly once) are found as unions of orbits under small
 * permutation groups, coverings as the smallest union of orbits by branch and bound, and for 18,
 * 6, 3 a doubled AG(2,3) is completed by local search. Groups are given as generator vectors of
 * projective and affine maps over GF(q) built with Field, and orbitOf closes a set under them.
 * Per-t-set tables are indexed by the colex rank from rankOf and sized binomial(v, t). Both
 * searches stop at a steady_clock deadline, and the last helpers prune lines or drop or add one
 * number.
 */
#include "Constructions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <random>
#include <stdexcept>

namespace wheels {
namespace {

// Largest number count the rank table covers; steinerSystem accepts v up to 30 so that its derived
// attempt on v + 1 still fits.
constexpr int kMaxPool = 31;

// Zero for negative n or r, or r > n. After step i, c equals C(n - r + i, i), so each division is
// exact: C(5, 2) runs 1*4/1 = 4, then 4*5/2 = 10.
long long binomial(int n, int r)
{
    if (r < 0 || n < 0 || r > n)
        return 0;
    long long c = 1;
    for (int i = 1; i <= r; ++i)
        c = c * (n - r + i) / i;
    return c;
}

// Colex rank of a set among the sets of its size.
int rankOf(Line set)
{
    // Pascal values C(n, r) for n and r up to kMaxPool, built once on the first call.
    static const auto table = [] {
        std::vector<std::vector<int>> c(kMaxPool + 1, std::vector<int>(kMaxPool + 1, 0));
        for (int n = 0; n <= kMaxPool; ++n)
            for (int r = 0; r <= n; ++r)
                c[n][r] = static_cast<int>(binomial(n, r));
        return c;
    }();
    int r = 0;
    int i = 1;
    // Adds C(e, i) for the i-th smallest element e, i counted from 1, which numbers the sets of
    // one size in colex order: {0,1} is 0, {0,2} is C(0,1) + C(2,2) = 1, {1,2} is 2, {0,3} is 3. A
    // set of size s with all elements below v ranks below C(v, s).
    for (; set; set &= set - 1, ++i)
        r += table[std::countr_zero(set)][i];
    return r;
}

// Calls f on every mask with size bits among the low v bits, in rising numeric order, which is the
// colex order rankOf counts; no call for size 0 or size above v.
template <class F>
void forEachSetOfSize(int v, int size, F &&f)
{
    if (size <= 0 || size > v)
        return;
    // The largest such mask, the size top bits: for v = 4 and size = 2 it is 1100, and the run is
    // 0011, 0101, 0110, 1001, 1010, 1100.
    const std::uint64_t last = ((1ull << size) - 1) << (v - size);
    for (std::uint64_t x = (1ull << size) - 1;;) {
        f(static_cast<Line>(x));
        if (x == last)
            return;
        // Next mask with the same bit count: c is the lowest set bit, r carries it up past the
        // lowest block of ones, and the ones lost from that block return at the bottom. From 0011:
        // c = 1, r = 0100, ((r ^ x) >> 2) / c = 1, giving 0101.
        const std::uint64_t c = x & (~x + 1);
        const std::uint64_t r = x + c;
        x = (((r ^ x) >> 2) / c) | r;
    }
}

// elems holds set's elements in rising order, and each pick of positions maps back to them: for
// {1, 4, 6} and size 2 the calls are {1,4}, {1,6}, {4,6}.
template <class F>
void forEachSubset(Line set, int size, F &&f)
{
    int elems[32];
    int n = 0;
    for (Line s = set; s; s &= s - 1)
        elems[n++] = std::countr_zero(s);
    forEachSetOfSize(n, size, [&](Line pick) {
        Line m = 0;
        for (; pick; pick &= pick - 1)
            m |= 1u << elems[std::countr_zero(pick)];
        f(m);
    });
}

// The set of perm's values at set's elements; perm needs an entry for each element.
Line image(Line set, const std::vector<int> &perm)
{
    Line out = 0;
    for (; set; set &= set - 1)
        out |= 1u << perm[static_cast<std::size_t>(std::countr_zero(set))];
    return out;
}

// GF(q), q = p^n, elements as base-p digit strings of polynomials modulo a
// primitive polynomial; multiplication through powers of the root.
class Field {
public:
    // q must be a prime power: p becomes its smallest divisor and n counts how often p divides it.
    // Throws when no polynomial passes.
    explicit Field(int q)
        : m_q(q)
    {
        for (m_p = 2; q % m_p; ++m_p) {}
        m_n = 0;
        for (int x = q; x > 1; x /= m_p)
            ++m_n;
        // The first monic polynomial of degree n whose root x has order q - 1.
        for (int f = 0; f < q; ++f) {
            // Walks 1, x, x², … reducing by f; f fails once a power is zero or repeats within q -
            // 1 steps, and passes when the next step returns to 1. For q = 4 the first to pass is
            // f = 3 (x² + x + 1), with powers 1, 2, 3.
            std::vector<int> powers;
            std::vector<char> seen(static_cast<std::size_t>(q), 0);
            int e = 1;
            bool ok = true;
            for (int i = 0; i < q - 1 && ok; ++i) {
                if (e == 0 || seen[static_cast<std::size_t>(e)]) {
                    ok = false;
                    break;
                }
                seen[static_cast<std::size_t>(e)] = 1;
                powers.push_back(e);
                e = timesRoot(e, f);
            }
            if (ok && e == 1) {
                // m_exp[i] is root^i and m_log its inverse, -1 at zero; mul and inv rely on both.
                m_exp = powers;
                m_log.assign(static_cast<std::size_t>(q), -1);
                for (int i = 0; i < q - 1; ++i)
                    m_log[static_cast<std::size_t>(m_exp[static_cast<std::size_t>(i)])] = i;
                return;
            }
        }
        throw std::invalid_argument("no primitive polynomial");
    }

    int size() const { return m_q; }
    // For q = 2 the only nonzero element is 1, which then serves as the generator.
    int primitive() const { return m_exp.size() > 1 ? m_exp[1] : 1; }

    // Adds digit by digit modulo p: in GF(4), 2 + 3 is 1, as x plus x + 1 is 1.
    int add(int a, int b) const
    {
        int out = 0;
        for (int place = 1, i = 0; i < m_n; ++i, place *= m_p)
            out += ((a / place % m_p + b / place % m_p) % m_p) * place;
        return out;
    }

    // Negates each digit modulo p; in characteristic 2 every element is its own negative.
    int neg(int a) const
    {
        int out = 0;
        for (int place = 1, i = 0; i < m_n; ++i, place *= m_p)
            out += ((m_p - a / place % m_p) % m_p) * place;
        return out;
    }

    // Adds logarithms modulo q - 1: in GF(4), 2 · 3 is exp[(1 + 2) % 3] = exp[0] = 1.
    int mul(int a, int b) const
    {
        if (a == 0 || b == 0)
            return 0;
        return m_exp[static_cast<std::size_t>((m_log[static_cast<std::size_t>(a)] + m_log[static_cast<std::size_t>(b)]) % (m_q - 1))];
    }

    // Requires a nonzero, since m_log[0] is -1; the % (q - 1) turns exponent q - 1 for a = 1 into
    // 0.
    int inv(int a) const
    {
        return m_exp[static_cast<std::size_t>((m_q - 1 - m_log[static_cast<std::size_t>(a)]) % (m_q - 1))];
    }

private:
    // e times the root, modulo x^n + (the digits of f).
    int timesRoot(int e, int f) const
    {
        // c holds e's digits one place up, i.e. e times x; the coefficient of x^n is then replaced
        // using x^n = -f, and the added p keeps each digit nonnegative.
        std::vector<int> c(static_cast<std::size_t>(m_n) + 1, 0);
        for (int i = 0, x = e; i < m_n; ++i, x /= m_p)
            c[static_cast<std::size_t>(i) + 1] = x % m_p;
        const int top = c[static_cast<std::size_t>(m_n)];
        int out = 0;
        for (int place = 1, i = 0, fx = f; i < m_n; ++i, place *= m_p, fx /= m_p)
            out += (((c[static_cast<std::size_t>(i)] - top * (fx % m_p)) % m_p + m_p) % m_p) * place;
        return out;
    }

    int m_q, m_p = 2, m_n = 1;
    std::vector<int> m_exp, m_log;
};

// x -> (ax + b)/(cx + d) on the projective line (point q is infinity).
std::vector<int> moebius(const Field &f, int a, int b, int c, int d)
{
    // A permutation of q + 1 points, field elements 0..q-1 and q for infinity, when ad - bc is
    // nonzero as in every caller here; a zero denominator sends x to infinity, and infinity goes
    // to a/c, or stays when c is 0.
    const int q = f.size();
    std::vector<int> out(static_cast<std::size_t>(q) + 1);
    for (int x = 0; x <= q; ++x) {
        int y;
        if (x == q) {
            y = c == 0 ? q : f.mul(a, f.inv(c));
        } else {
            const int num = f.add(f.mul(a, x), b);
            const int den = f.add(f.mul(c, x), d);
            y = den == 0 ? q : f.mul(num, f.inv(den));
        }
        out[static_cast<std::size_t>(x)] = y;
    }
    return out;
}

// Closes start under the generators breadth first, so the result begins with start; sorted is a
// copy kept in order for binary-search membership. As the generators permute a finite set, this
// closure is the whole orbit under the group they generate.
std::vector<Line> orbitOf(Line start, const std::vector<std::vector<int>> &generators)
{
    std::vector<Line> orbit{start};
    std::vector<Line> sorted{start};
    for (std::size_t i = 0; i < orbit.size(); ++i)
        for (const std::vector<int> &g : generators) {
            const Line img = image(orbit[i], g);
            const auto at = std::lower_bound(sorted.begin(), sorted.end(), img);
            if (at == sorted.end() || *at != img) {
                sorted.insert(at, img);
                orbit.push_back(img);
            }
        }
    return orbit;
}

// Gives for instance "PSL(2,7)", or "AGL(1,7)" for names starting with A.
std::string groupName(const char *name, int q) { return std::string(name) + "(" + (name[0] == 'A' ? "1," : "2,") + std::to_string(q) + ")"; }

// True only when every line has exactly k numbers, all below v, and each t-set of the v numbers
// lies on exactly one line; cover counts the lines over each t-set by rank.
bool isSteiner(int v, int k, int t, const std::vector<Line> &lines)
{
    std::vector<int> cover(static_cast<std::size_t>(binomial(v, t)), 0);
    for (Line l : lines) {
        if (std::popcount(l) != k || (l >> v) != 0)
            return false;
        bool twice = false;
        forEachSubset(l, t, [&](Line s) { twice |= ++cover[static_cast<std::size_t>(rankOf(s))] > 1; });
        if (twice)
            return false;
    }
    return std::all_of(cover.begin(), cover.end(), [](int c) { return c == 1; });
}

// The exact cover of the orbits of t-sets by orbits of lines.
class OrbitExactCover {
public:
    // Items of the exact cover are the t-set orbits and options the line orbits, each option
    // listing the t-set orbits it covers.
    OrbitExactCover(int v, int k, int t, const std::vector<std::vector<int>> &generators,
                    std::chrono::steady_clock::time_point deadline)
        : m_deadline(deadline)
    {
        // Orbits of t-sets.
        std::vector<int> tOrbit(static_cast<std::size_t>(binomial(v, t)), -1);
        // tOrbit maps a t-set's rank to its orbit index; tSize holds each orbit's size.
        std::vector<int> tSize;
        forEachSetOfSize(v, t, [&](Line s) {
            if (tOrbit[static_cast<std::size_t>(rankOf(s))] >= 0)
                return;
            const std::vector<Line> orbit = orbitOf(s, generators);
            for (Line o : orbit)
                tOrbit[static_cast<std::size_t>(rankOf(o))] = static_cast<int>(tSize.size());
            tSize.push_back(static_cast<int>(orbit.size()));
        });
        m_covered.assign(tSize.size(), 0);
        m_candidates.resize(tSize.size());
        // Orbits of lines, kept when they cover each orbit of t-sets at most once.
        std::vector<char> seen(static_cast<std::size_t>(binomial(v, k)), 0);
        forEachSetOfSize(v, k, [&](Line s) {
            if (seen[static_cast<std::size_t>(rankOf(s))])
                return;
            std::vector<Line> orbit = orbitOf(s, generators);
            // count[i] counts the t-sets of orbit i on this orbit's lines, with repeats. The group
            // permutes both orbits, so each t-set of orbit i lies on equally many of these lines
            // and count[i] is tSize[i] times that number: equal means once each, larger rules the
            // line orbit out of any exact cover.
            std::vector<int> count(tSize.size(), 0);
            for (Line o : orbit) {
                seen[static_cast<std::size_t>(rankOf(o))] = 1;
                forEachSubset(o, t, [&](Line sub) { ++count[static_cast<std::size_t>(tOrbit[static_cast<std::size_t>(rankOf(sub))])]; });
            }
            std::vector<int> covers;
            for (std::size_t i = 0; i < count.size(); ++i) {
                if (count[i] == 0)
                    continue;
                if (count[i] != tSize[i])
                    return; // some t-set on two lines of the orbit
                covers.push_back(static_cast<int>(i));
            }
            // m_candidates[c] lists the kept line orbits that cover t-set orbit c.
            for (int c : covers)
                m_candidates[static_cast<std::size_t>(c)].push_back(static_cast<int>(m_orbits.size()));
            m_orbits.push_back(std::move(orbit));
            m_covers.push_back(std::move(covers));
        });
    }

    // Empty when no exact cover exists or the deadline came first; otherwise every line of each
    // chosen orbit, orbit by orbit.
    std::vector<Line> solve()
    {
        m_chosen.clear();
        if (!search())
            return {};
        std::vector<Line> lines;
        for (int o : m_chosen)
            lines.insert(lines.end(), m_orbits[static_cast<std::size_t>(o)].begin(), m_orbits[static_cast<std::size_t>(o)].end());
        return lines;
    }

private:
    // An orbit fits while none of the t-set orbits it covers is covered yet.
    bool fits(int orbit) const
    {
        for (int c : m_covers[static_cast<std::size_t>(orbit)])
            if (m_covered[static_cast<std::size_t>(c)])
                return false;
        return true;
    }

    bool search()
    {
        // The clock is read only every 4096 nodes; once m_timedOut is set every call returns
        // false, so the whole search unwinds.
        if (++m_nodes % 4096 == 0 && std::chrono::steady_clock::now() >= m_deadline)
            m_timedOut = true;
        if (m_timedOut)
            return false;
        // The orbit of t-sets with the fewest orbits of lines that can still cover it.
        int pick = -1;
        // Picks the uncovered orbit with the fewest fitting candidates; meeting one with none
        // means this branch cannot finish, so it stops at once.
        std::size_t fewest = ~std::size_t{0};
        for (std::size_t c = 0; c < m_covered.size(); ++c) {
            if (m_covered[c])
                continue;
            std::size_t n = 0;
            for (int o : m_candidates[c])
                n += fits(o);
            if (n < fewest) {
                fewest = n;
                pick = static_cast<int>(c);
            }
            if (n == 0)
                return false;
        }
        // No uncovered t-set orbit is left: m_chosen is an exact cover.
        if (pick < 0)
            return true;
        // Each fitting candidate marks its orbits covered and recurses; on failure it is removed
        // and unmarked, restoring m_covered.
        for (int o : m_candidates[static_cast<std::size_t>(pick)]) {
            if (!fits(o))
                continue;
            for (int c : m_covers[static_cast<std::size_t>(o)])
                m_covered[static_cast<std::size_t>(c)] = 1;
            m_chosen.push_back(o);
            if (search())
                return true;
            m_chosen.pop_back();
            for (int c : m_covers[static_cast<std::size_t>(o)])
                m_covered[static_cast<std::size_t>(c)] = 0;
        }
        return false;
    }

    std::chrono::steady_clock::time_point m_deadline;
    std::vector<std::vector<Line>> m_orbits;
    std::vector<std::vector<int>> m_covers;
    std::vector<std::vector<int>> m_candidates;
    std::vector<char> m_covered;
    std::vector<int> m_chosen;
    std::uint64_t m_nodes = 0;
    bool m_timedOut = false;
};

// The smallest union of whole orbits of lines that covers every t-set, by
// branch and bound: an orbit of t-sets still uncovered with the fewest
// orbits of lines over it is covered by each of them in turn (the one that
// covers most first, and none tried again in the branches after it).
class OrbitSetCover {
public:
    // m_perLine, C(k, t), is how many t-sets one line holds, used by the lower bound in search.
    OrbitSetCover(int v, int k, int t, const std::vector<std::vector<int>> &generators)
        : m_perLine(static_cast<int>(binomial(k, t)))
    {
        std::vector<int> tOrbit(static_cast<std::size_t>(binomial(v, t)), -1);
        forEachSetOfSize(v, t, [&](Line s) {
            if (tOrbit[static_cast<std::size_t>(rankOf(s))] >= 0)
                return;
            const std::vector<Line> orbit = orbitOf(s, generators);
            for (Line o : orbit)
                tOrbit[static_cast<std::size_t>(rankOf(o))] = static_cast<int>(m_tSize.size());
            m_tSize.push_back(static_cast<int>(orbit.size()));
        });
        m_candidates.resize(m_tSize.size());
        std::vector<char> seen(static_cast<std::size_t>(binomial(v, k)), 0);
        forEachSetOfSize(v, k, [&](Line s) {
            if (seen[static_cast<std::size_t>(rankOf(s))])
                return;
            std::vector<Line> orbit = orbitOf(s, generators);
            // hit marks the t-set orbits any line of this orbit meets; by the group's symmetry the
            // line orbit then holds every t-set of each marked orbit, so choosing it covers them
            // whole.
            std::vector<char> hit(m_tSize.size(), 0);
            for (Line o : orbit) {
                seen[static_cast<std::size_t>(rankOf(o))] = 1;
                forEachSubset(o, t, [&](Line sub) { hit[static_cast<std::size_t>(tOrbit[static_cast<std::size_t>(rankOf(sub))])] = 1; });
            }
            std::vector<int> covers;
            for (std::size_t i = 0; i < hit.size(); ++i)
                if (hit[i]) {
                    covers.push_back(static_cast<int>(i));
                    m_candidates[i].push_back(static_cast<int>(m_orbits.size()));
                }
            m_orbits.push_back(std::move(orbit));
            m_covers.push_back(std::move(covers));
        });
        // m_cover counts the chosen orbits over each t-set orbit; m_uncovered counts t-sets, not
        // orbits, still uncovered.
        m_cover.assign(m_tSize.size(), 0);
        m_banned.assign(m_orbits.size(), 0);
        m_uncovered = std::accumulate(m_tSize.begin(), m_tSize.end(), 0LL);
    }

    std::vector<Line> solve(std::size_t maxLines, std::chrono::steady_clock::time_point deadline)
    {
        m_deadline = deadline;
        // Only covers of at most maxLines lines are accepted: the result is empty when none was
        // found, and after a timeout it is the best found so far.
        m_best = static_cast<long long>(maxLines) + 1;
        m_bestChoice.clear();
        search(0);
        std::vector<Line> lines;
        for (int o : m_bestChoice)
            lines.insert(lines.end(), m_orbits[static_cast<std::size_t>(o)].begin(), m_orbits[static_cast<std::size_t>(o)].end());
        return lines;
    }

private:
    // Number of t-sets that choosing orbit would newly cover.
    long long gain(int orbit) const
    {
        long long g = 0;
        for (int c : m_covers[static_cast<std::size_t>(orbit)])
            if (m_cover[static_cast<std::size_t>(c)] == 0)
                g += m_tSize[static_cast<std::size_t>(c)];
        return g;
    }

    // by is +1 to add orbit and -1 to take it back; m_uncovered moves only when a t-set orbit's
    // count leaves or reaches 0. Adding an orbit over an uncovered t-set orbit of 12 lowers it by
    // 12; removing the last orbit over it adds 12 back.
    void apply(int orbit, int by)
    {
        for (int c : m_covers[static_cast<std::size_t>(orbit)]) {
            int &n = m_cover[static_cast<std::size_t>(c)];
            if (by > 0 && n == 0)
                m_uncovered -= m_tSize[static_cast<std::size_t>(c)];
            n += by;
            if (by < 0 && n == 0)
                m_uncovered += m_tSize[static_cast<std::size_t>(c)];
        }
    }

    void search(long long weight)
    {
        if (++m_nodes % 4096 == 0 && std::chrono::steady_clock::now() >= m_deadline)
            m_timedOut = true;
        if (m_timedOut)
            return;
        // Every t-set covered: weight, the number of lines chosen, becomes the new best if below
        // m_best.
        if (m_uncovered == 0) {
            if (weight < m_best) {
                m_best = weight;
                m_bestChoice = m_chosen;
            }
            return;
        }
        // Each further line covers at most m_perLine t-sets, so at least ceil(m_uncovered /
        // m_perLine) more are needed: with 10 uncovered and m_perLine 4 that is 3, and the branch
        // is cut when weight + 3 reaches m_best.
        if (weight + (m_uncovered + m_perLine - 1) / m_perLine >= m_best)
            return;
        // m_uncovered is positive here, so pick gets set; when its orbit has no unbanned
        // candidate, order stays empty and the branch ends.
        int pick = -1;
        std::size_t fewest = ~std::size_t{0};
        for (std::size_t c = 0; c < m_cover.size(); ++c) {
            if (m_cover[c])
                continue;
            std::size_t n = 0;
            for (int o : m_candidates[c])
                n += !m_banned[static_cast<std::size_t>(o)];
            if (n < fewest) {
                fewest = n;
                pick = static_cast<int>(c);
            }
        }
        std::vector<std::pair<long long, int>> order;
        for (int o : m_candidates[static_cast<std::size_t>(pick)])
            if (!m_banned[static_cast<std::size_t>(o)])
                order.push_back({-gain(o), o});
        // Gains are negated so the ascending sort tries the largest gain first, ties by lower
        // orbit index.
        std::sort(order.begin(), order.end());
        std::vector<int> banned;
        for (const auto &[g, o] : order) {
            apply(o, 1);
            m_chosen.push_back(o);
            search(weight + static_cast<long long>(m_orbits[static_cast<std::size_t>(o)].size()));
            m_chosen.pop_back();
            apply(o, -1);
            // After its branch o is banned for the siblings that follow, as every cover containing
            // o has been searched; the bans are lifted on return so branches higher up may use o
            // again.
            m_banned[static_cast<std::size_t>(o)] = 1;
            banned.push_back(o);
            if (m_timedOut)
                break;
        }
        for (int o : banned)
            m_banned[static_cast<std::size_t>(o)] = 0;
    }

    long long m_perLine;
    std::vector<int> m_tSize;
    std::vector<std::vector<Line>> m_orbits;
    std::vector<std::vector<int>> m_covers;
    std::vector<std::vector<int>> m_candidates;
    std::vector<int> m_cover;
    std::vector<char> m_banned;
    std::vector<int> m_chosen, m_bestChoice;
    long long m_uncovered = 0;
    long long m_best = 0;
    std::uint64_t m_nodes = 0;
    bool m_timedOut = false;
    std::chrono::steady_clock::time_point m_deadline;
};

// Extends a permutation of its first perm.size() numbers to v numbers, the rest fixed.
std::vector<int> withFixedPoints(std::vector<int> perm, int v)
{
    for (int x = static_cast<int>(perm.size()); x < v; ++x)
        perm.push_back(x);
    return perm;
}

std::string steinerName(int v, int k, int t)
{
    return "S(" + std::to_string(t) + "," + std::to_string(k) + "," + std::to_string(v) + ")";
}

} // namespace

// Strips every factor of the smallest divisor p, which is prime; q is a prime power when 1
// remains: 9 leaves 1, 12 leaves 3.
bool isPrimePower(int q)
{
    if (q < 2)
        return false;
    int p = 2;
    while (q % p)
        ++p;
    while (q % p == 0)
        q /= p;
    return q == 1;
}

// Möbius permutations of the projective line over GF(q): x + 1, a scaling and an inversion. For
// odd q with special, the scaling is by g² and the inversion x → -1/x; otherwise scaling is by the
// primitive element g and inversion x → 1/x.
std::vector<std::vector<int>> projectiveLineGroup(int q, bool special)
{
    const Field f(q);
    const int g = f.primitive();
    const int one = 1;
    if (special && q % 2 == 1)
        return {moebius(f, one, one, 0, one), moebius(f, f.mul(g, g), 0, 0, one), moebius(f, 0, f.neg(one), one, 0)};
    return {moebius(f, one, one, 0, one), moebius(f, g, 0, 0, one), moebius(f, 0, one, one, 0)};
}

// Translation x + 1 and scaling by the primitive element on the q field elements; the last entry,
// infinity, is dropped since both maps fix it.
std::vector<std::vector<int>> affineLineGroup(int q)
{
    const Field f(q);
    std::vector<std::vector<int>> gens = {moebius(f, 1, 1, 0, 1), moebius(f, f.primitive(), 0, 0, 1)};
    for (std::vector<int> &g : gens)
        g.pop_back(); // infinity, fixed
    return gens;
}

// Needs v > k > t ≥ 1 and, for each i < t, C(k - i, t - i) dividing C(v - i, t - i): for v = 7, k
// = 3, t = 2, 3 divides 21 and 2 divides 6.
bool steinerAdmissible(int v, int k, int t)
{
    if (t < 1 || k <= t || v <= k)
        return false;
    for (int i = 0; i < t; ++i)
        if (binomial(v - i, t - i) % binomial(k - i, t - i) != 0)
            return false;
    return true;
}

// Empty when the orbits admit no exact cover or time runs out; a nonempty result is checked with
// isSteiner, and a failed check throws logic_error.
std::vector<Line> steinerFromOrbits(int v, int k, int t, const std::vector<std::vector<int>> &generators,
                                    std::chrono::steady_clock::time_point deadline)
{
    OrbitExactCover cover(v, k, t, generators, deadline);
    std::vector<Line> lines = cover.solve();
    if (!lines.empty() && !isSteiner(v, k, t, lines))
        throw std::logic_error("orbit exact cover is not a Steiner system");
    return lines;
}

// Empty when no cover of at most maxLines lines was found before the deadline.
std::vector<Line> coveringFromOrbits(int v, int k, int t, const std::vector<std::vector<int>> &generators,
                                     std::size_t maxLines, std::chrono::steady_clock::time_point deadline)
{
    OrbitSetCover cover(v, k, t, generators);
    return cover.solve(maxLines, deadline);
}

// Keeps the lines through point, removes it and moves every higher number down one: with point 2,
// {1, 2, 4} becomes {1, 3}. From a Steiner system with t, k, v this gives one with t - 1, k - 1, v
// - 1.
std::vector<Line> derivedAt(const std::vector<Line> &lines, int point)
{
    std::vector<Line> out;
    const Line low = (1u << point) - 1;
    for (Line l : lines)
        if (l >> point & 1u)
            out.push_back((l & low) | ((l >> (point + 1)) << point));
    return out;
}

Construction steinerSystem(int v, int k, int t, double secondsEach, bool derive)
{
    // Larger pools are refused so that rankOf's table, including the v + 1 of the derived attempt,
    // stays within kMaxPool.
    if (v > kMaxPool - 1 || !steinerAdmissible(v, k, t))
        return {};
    struct Group {
        std::string name;
        std::vector<std::vector<int>> generators;
    };
    std::vector<Group> groups;
    // v = q + 1 numbers carry the projective line over GF(q). Groups are tried in the order added,
    // each with its own deadline of secondsEach seconds.
    if (isPrimePower(v - 1)) {
        const int q = v - 1;
        const std::string where = " on the projective line over GF(" + std::to_string(q) + ")";
        if (q % 2 == 1)
            groups.push_back({groupName("PSL", q) + where, projectiveLineGroup(q, true)});
        groups.push_back({groupName(q % 2 ? "PGL" : "PSL", q) + where, projectiveLineGroup(q, false)});
    }
    if (isPrimePower(v))
        groups.push_back({groupName("AGL", v) + " on GF(" + std::to_string(v) + ")", affineLineGroup(v)});
    // The affine group acts on numbers 0..v-2 here, with number v - 1 left fixed.
    if (isPrimePower(v - 1)) {
        std::vector<std::vector<int>> gens;
        for (const std::vector<int> &g : affineLineGroup(v - 1))
            gens.push_back(withFixedPoints(g, v));
        groups.push_back({groupName("AGL", v - 1) + " on GF(" + std::to_string(v - 1) + "), one number fixed", gens});
    }
    groups.push_back({"the shift of all " + std::to_string(v) + " numbers", {cyclesPermutation(v, {v})}});
    groups.push_back({"the shift of " + std::to_string(v - 1) + " numbers, one fixed", {cyclesPermutation(v, {v - 1})}});
    if (v % 2 == 0)
        groups.push_back({"two shifts side by side, of numbers 1-" + std::to_string(v / 2) + " and "
                              + std::to_string(v / 2 + 1) + "-" + std::to_string(v),
                          {cyclesPermutation(v, {v / 2, v / 2})}});
    // The first group whose orbits give a system is returned.
    for (const Group &g : groups) {
        const auto deadline = std::chrono::steady_clock::now()
                              + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(secondsEach));
        std::vector<Line> lines = steinerFromOrbits(v, k, t, g.generators, deadline);
        if (!lines.empty())
            return {std::move(lines), steinerName(v, k, t) + ": orbits of lines under " + g.name};
    }
    // The derived design of a larger Steiner system at its last number.
    if (!derive)
        return {};
    // derive is false here so the larger attempt does not derive again; a found system on numbers
    // 0..v is derived at its last number v and checked.
    if (Construction larger = steinerSystem(v + 1, k + 1, t + 1, secondsEach, false); !larger.lines.empty()) {
        std::vector<Line> lines = derivedAt(larger.lines, v);
        if (isSteiner(v, k, t, lines))
            return {std::move(lines), steinerName(v, k, t) + ": derived from " + larger.how + ", at one number"};
    }
    return {};
}

// Builds 48 lines of 6 out of 18 numbers meant to cover every three numbers, or returns nothing if
// no seed reaches cost 0.
Construction doubledAffinePlane()
{
    // The points (x, y) of AG(2,3) are numbers 3x + y; copy c of point p is
    // number p + 9c.
    std::vector<Line> planeLines;
    // Coordinates are reduced modulo 3 into 0..2, negative ones included.
    auto point = [](int x, int y) { return ((x % 3 + 3) % 3) * 3 + (y % 3 + 3) % 3; };
    // For each intercept b, slopes 0 to 2 give y = b + slope·x and slope 3 the vertical line x =
    // b: 12 lines of 3 points.
    for (int b = 0; b < 3; ++b)
        for (int slope : {0, 1, 2, 3}) {
            Line l = 0;
            for (int i = 0; i < 3; ++i)
                l |= 1u << (slope == 3 ? point(b, i) : point(i, b + slope * i));
            planeLines.push_back(l);
        }
    // all masks the nine plane points of one copy.
    const Line all = (1u << 9) - 1;
    // The triples of the plane not on a line, and for each the lines whose
    // complement holds it.
    std::vector<Line> triples;
    // Three numbers on at most two plane points, or on three collinear ones, already lie on a
    // doubled plane line, so only the 72 non-collinear triples of points need the other lines.
    forEachSetOfSize(9, 3, [&](Line s) {
        if (std::none_of(planeLines.begin(), planeLines.end(), [&](Line l) { return (l & s) == s; }))
            triples.push_back(s);
    });
    // Each plane line carries three copy-choosing lines, 36 in all.
    constexpr int perLine = 3;
    const int functions = static_cast<int>(planeLines.size()) * perLine;
    // choice[f]: bit p set when the line takes copy 1 of point p.
    std::vector<Line> choice(static_cast<std::size_t>(functions), 0);
    // The copy patterns of triple T not taken by any line (8 less those
    // seen); 0 once every triple meets all eight.
    auto missing = [&]() {
        int c = 0;
        for (Line tr : triples) {
            unsigned seen = 0;
            for (std::size_t i = 0; i < planeLines.size(); ++i) {
                // Only plane lines missing the triple count, as only then do all three points lie
                // among the off-line points their chosen lines use.
                if ((planeLines[i] & tr) != 0)
                    continue;
                for (int j = 0; j < perLine; ++j) {
                    const Line copies = choice[i * perLine + static_cast<std::size_t>(j)] & tr;
                    unsigned pattern = 0;
                    int bit = 0;
                    // Bit j of pattern is the copy taken of the triple's j-th smallest point; seen
                    // gathers which of the eight patterns occur.
                    for (Line s = tr; s; s &= s - 1, ++bit)
                        if (copies & s & (~s + 1))
                            pattern |= 1u << bit;
                    seen |= 1u << pattern;
                }
            }
            // Adds 8 less the patterns met, so a cost of 0 means every copy combination of every
            // triple lies on some line.
            c += 8 - std::popcount(seen);
        }
        return c;
    };
    // A local search over the copies (one bit flipped at a time, a worse
    // flip taken with falling probability), seeded so the result repeats.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // Seeds 1 to 20 in turn, each restarting from random choices, so every run yields the same
        // lines.
        std::mt19937_64 rng(seed);
        for (Line &c : choice)
            c = static_cast<Line>(rng()) & all;
        int cost = missing();
        double temperature = 2.0;
        for (long move = 0; move < 2'000'000 && cost > 0; ++move) {
            // A move flips one point's copy in one chosen line; points on that line's own plane
            // line are not used by it and are skipped.
            const std::size_t f = rng() % static_cast<std::size_t>(functions);
            const int p = static_cast<int>(rng() % 9);
            if (planeLines[f / perLine] >> p & 1u)
                continue;
            choice[f] ^= 1u << p;
            const int next = missing();
            // Moves not worse are kept; one worse by d is kept with probability e^(-d/T): about
            // 0.61 at T = 2 and d = 1, about 2e-9 at the floor 0.05.
            if (next <= cost || std::uniform_real_distribution<double>(0, 1)(rng) < std::exp((cost - next) / temperature))
                cost = next;
            else
                choice[f] ^= 1u << p;
            // Temperature falls by a factor 0.99999 each move, never below 0.05.
            temperature = std::max(0.05, temperature * 0.99999);
        }
        if (cost != 0)
            continue;
        // First the 12 plane lines with both copies of their points, p and p + 9, 6 numbers each.
        std::vector<Line> lines;
        for (Line l : planeLines)
            lines.push_back(l | (l << 9));
        for (std::size_t i = 0; i < planeLines.size(); ++i)
            for (int j = 0; j < perLine; ++j) {
                Line line = 0;
                const Line rest = all & ~planeLines[i];
                for (Line s = rest; s; s &= s - 1) {
                    const int p = std::countr_zero(s);
                    // Each point p off plane line i becomes number p or p + 9 as the choice's bit
                    // p says, giving 6 numbers per line.
                    line |= 1u << (p + 9 * static_cast<int>(choice[i * perLine + static_cast<std::size_t>(j)] >> p & 1u));
                }
                lines.push_back(line);
            }
        return {lines, "AG(2,3) doubled: its 12 lines with both copies of their points, and on the six points "
                       "off each line 3 lines of one copy each, the copies chosen by a local search so that "
                       "every three numbers are covered"};
    }
    return {};
}

Construction knownConstruction(int v, int k, int t, double secondsEach)
{
    if (Construction c = steinerSystem(v, k, t, secondsEach); !c.lines.empty())
        return c;
    // When no Steiner system turns up, v = 18, k = 6, t = 3 falls back to the doubled plane.
    if (v == 18 && k == 6 && t == 3)
        return doubledAffinePlane();
    return {};
}

// Counts the lines over each t-set, then drops the first line whose t-sets all lie on another line
// too, rescanning from the start after each drop. The rest covers the same t-sets as the input and
// each line holds a t-set only it covers; which lines go depends on their order.
std::vector<Line> withoutRedundantLines(int v, int t, std::vector<Line> lines)
{
    std::vector<int> cover(static_cast<std::size_t>(binomial(v, t)), 0);
    for (Line l : lines)
        forEachSubset(l, t, [&](Line s) { ++cover[static_cast<std::size_t>(rankOf(s))]; });
    for (;;) {
        std::size_t drop = lines.size();
        for (std::size_t i = 0; i < lines.size() && drop == lines.size(); ++i) {
            bool needed = false;
            forEachSubset(lines[i], t, [&](Line s) { needed |= cover[static_cast<std::size_t>(rankOf(s))] == 1; });
            if (!needed)
                drop = i;
        }
        if (drop == lines.size())
            return lines;
        forEachSubset(lines[drop], t, [&](Line s) { --cover[static_cast<std::size_t>(rankOf(s))]; });
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(drop));
    }
}

// Lines on numbers 0..v lose each number p in turn; numbers above p move down one. A t-set of the
// remaining numbers on a line through p stays on it, since only p left that line. Duplicates go,
// redundant lines are pruned, and the fewest lines over all p are returned, the first p on ties.
std::vector<Line> lessOneNumber(int v, int k, int t, const std::vector<Line> &larger)
{
    std::vector<Line> best;
    for (int p = 0; p <= v; ++p) {
        const Line low = (1u << p) - 1;
        std::vector<Line> lines;
        for (Line l : larger) {
            // A line through p swaps p for the smallest other number it misses: with p = 2 and v =
            // 5, {1, 2, 4} becomes {0, 1, 4}, then {0, 1, 3} after the shift.
            if (l >> p & 1u) {
                l &= ~(1u << p);
                // The first number the line misses takes the dropped one's place.
                for (int x = 0; x <= v; ++x)
                    if (x != p && !(l >> x & 1u)) {
                        l |= 1u << x;
                        break;
                    }
            }
            l = (l & low) | ((l >> (p + 1)) << p);
            // Lines not of k numbers, such as one that held every other number and could not be
            // refilled, are skipped.
            if (std::popcount(l) == k && std::find(lines.begin(), lines.end(), l) == lines.end())
                lines.push_back(l);
        }
        lines = withoutRedundantLines(v, t, std::move(lines));
        if (best.empty() || lines.size() < best.size())
            best = std::move(lines);
    }
    return best;
}

// Adds number v - 1 to each line of the first list and keeps the second as is. If the first covers
// every (t-1)-set and the second every t-set of numbers 0..v-2, then every t-set of v numbers is
// covered: those with v - 1 by the first, the rest by the second.
std::vector<Line> withOneNumberMore(int v, const std::vector<Line> &smallerPickAndMatch,
                                   const std::vector<Line> &samePickAndMatch)
{
    std::vector<Line> lines;
    for (Line l : smallerPickAndMatch)
        lines.push_back(l | (1u << (v - 1)));
    lines.insert(lines.end(), samePickAndMatch.begin(), samePickAndMatch.end());
    return lines;
}

} // namespace wheels
