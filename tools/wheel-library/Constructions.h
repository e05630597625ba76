#pragma once

// Coverings built from their mathematics rather than found by a search:
// Steiner systems S(t,k,v) (every t numbers on exactly one line) as unions of
// orbits under a permutation group, the derived design at one number, and
// two ways of making a covering out of smaller ones.

#include "CoveringSearch.h"

#include <chrono>
#include <string>
#include <vector>

namespace wheels {

struct Construction {
    std::vector<Line> lines; // empty: none found
    std::string how;         // how it was made, for the size table
};

// Whether q is a power of a prime.
bool isPrimePower(int q);

// Generators of PGL(2,q) (or, with `special`, PSL(2,q)) acting by the maps
// x -> (ax + b)/(cx + d) on the q + 1 points of the projective line over
// GF(q): points 0 to q - 1 are the field elements (0 is zero, 1 is one),
// point q is infinity.
std::vector<std::vector<int>> projectiveLineGroup(int q, bool special);

// Generators of the affine group x -> ax + b of GF(q) on its q elements.
std::vector<std::vector<int>> affineLineGroup(int q);

// Whether the numbers of a Steiner system S(t,k,v) are whole: every i-set,
// i below t, lies on C(v-i, t-i) / C(k-i, t-i) lines.
bool steinerAdmissible(int v, int k, int t);

// A Steiner system made of whole orbits of lines under the group the
// generators generate (an exact cover of the t-sets by orbits, by
// backtracking). Empty when there is none or the deadline passes.
std::vector<Line> steinerFromOrbits(int v, int k, int t, const std::vector<std::vector<int>> &generators,
                                    std::chrono::steady_clock::time_point deadline);

// The smallest covering made of whole orbits of lines under the group the
// generators generate, with at most `maxLines` lines, by branch and bound; the
// best found when the deadline passes. Empty when none is found.
std::vector<Line> coveringFromOrbits(int v, int k, int t, const std::vector<std::vector<int>> &generators,
                                     std::size_t maxLines, std::chrono::steady_clock::time_point deadline);

// The lines through `point`, less that point, over the remaining v - 1
// numbers: the derived design (a Steiner system S(t-1,k-1,v-1) when the
// lines are an S(t,k,v)).
std::vector<Line> derivedAt(const std::vector<Line> &lines, int point);

// A Steiner system S(t,k,v) from the groups this tool knows (projective and
// affine lines, shifts), or (with `derive`) derived from an S(t+1,k+1,v+1)
// built from a group. Empty lines when none is found; each group search
// stops at `secondsEach`.
Construction steinerSystem(int v, int k, int t, double secondsEach, bool derive = true);

// A covering of 18 numbers by lines of 6 guaranteeing 3 (48 lines): the
// affine plane AG(2,3) with two copies of each point. Its 12 lines with both
// copies of their points cover every three numbers over at most two points
// or three points of a line; three numbers over three points off a line lie
// off three lines of the plane, and the six points off each line carry 3
// lines of one copy per point, chosen by a seeded local search so that every
// choice of copies of every such triple is on one of them.
Construction doubledAffinePlane();

// The constructions above that apply to the wheel: a Steiner system, or the
// doubled affine plane for pick 6 guarantee 3 pool 18.
Construction knownConstruction(int v, int k, int t, double secondsEach);

// A covering of v numbers from one of v + 1: one number dropped and, on the
// lines that held it, replaced by another; the lines no longer needed are
// dropped. The best over the number dropped.
std::vector<Line> lessOneNumber(int v, int k, int t, const std::vector<Line> &larger);

// A covering of v numbers as the lines of a (k-1, t-1) covering of the first
// v - 1 numbers with number v added, and a (k, t) covering of the first
// v - 1 numbers.
std::vector<Line> withOneNumberMore(int v, const std::vector<Line> &smallerPickAndMatch,
                                    const std::vector<Line> &samePickAndMatch);

// The lines no longer needed for a covering, dropped one at a time (the
// line holding the fewest t-sets only it holds first).
std::vector<Line> withoutRedundantLines(int v, int t, std::vector<Line> lines);

} // namespace wheels
