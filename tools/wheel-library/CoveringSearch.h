#pragma once

// Covering designs C(v,k,t): sets of k-element lines over a pool of v numbers
// such that every t numbers of the pool stand together on at least one line.
// A line is a bit mask over the pool (bit i = pool number i + 1).

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace wheels {

using Line = std::uint32_t;

struct SearchOptions {
    std::uint64_t seed = 1;
    // Moves one annealing run may make at a given number of lines.
    std::uint64_t movesPerRun = 4'000'000;
    // Runs tried at one number of lines before the search gives up on it.
    int runsPerSize = 5;
    // Stop once a covering of this many lines is found (0: go on to the bound).
    int target = 0;
    // Annealing schedule: starting temperature, factor applied every
    // `stepsPerTemperature` moves, reheat below `coldest`.
    double hottest = 1.0;
    double factor = 0.995;
    double coldest = 0.05;
    int stepsPerTemperature = 2000;
    // One slow cooling from `hottest` to `coldest` over each run (in place
    // of cooling by `factor` and reheating), and sizes tried one at a time,
    // the first at `firstTry` (0: one line below the start).
    bool singleCooling = false;
    long long firstTry = 0;
    // The orbit search fills up with free lines to one line below the best.
    bool freeLines = true;
    // The search stops at this time with the best covering found so far.
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    // Told of every smaller covering found.
    std::function<void(const std::vector<std::uint32_t> &)> improved;

    bool timeUp() const { return std::chrono::steady_clock::now() >= deadline; }
};

// The Schönheim lower bound on the number of lines.
long long schoenheimBound(int v, int k, int t);

// The number of t-subsets of the pool that no line holds.
long long uncoveredCount(int v, int k, int t, const std::vector<Line> &lines);

// A covering built by taking, again and again, the line that holds the most
// t-subsets not yet covered (the first such line in lexicographic order).
// With `start`, the lines of start come first and the greedy choice adds to them.
std::vector<Line> greedyCovering(int v, int k, int t, std::vector<Line> start = {});

// The smallest covering the search finds: starts from `start` (a covering;
// the greedy one when empty), then removes a line at a time and anneals the
// rest back into a covering, until `runsPerSize` runs fail at one size, the
// Schönheim bound or the target is reached, or the deadline passes. With
// `singleCooling`, each run anneals the best covering cut down to the size
// tried (the weakest lines removed) through one slow cooling: after a success
// the next size is one line fewer, after `runsPerSize` failures halfway back
// towards the best covering, and no size that failed is tried again.
std::vector<Line> searchCovering(int v, int k, int t, const SearchOptions &options,
                                 std::vector<Line> start = {});

// A covering made of whole orbits under the group of permutations of the
// pool numbers (0-based) that the given permutations generate, with fewer
// than `below` lines. With `freeLines`, sizes are tried as in searchCovering
// (from `firstTry`, one line fewer after a success, halfway back after a
// failure), each with the most whole orbits that fit and free lines for the
// rest; without, it is made of whole orbits only, one orbit fewer each time.
// Empty when none is found.
std::vector<Line> searchOrbitCovering(int v, int k, int t, const std::vector<std::vector<int>> &generators,
                                      std::size_t below, const SearchOptions &options);

// A covering made of whole orbits of lines under the group the given
// permutations generate, chosen orbit by orbit by annealing (orbits of
// t-subsets left uncovered count as the cost), then finished by the greedy
// choice of single lines; the number of orbits falls while the result
// shrinks. Empty when nothing under `below` lines is found.
std::vector<Line> searchOrbitCover(int v, int k, int t, const std::vector<std::vector<int>> &generators,
                                   std::size_t below, const SearchOptions &options);

// The permutation with cycles of the given lengths: numbers 0 to cycles[0] - 1
// form the first cycle, the next cycles[1] the second, and so on; numbers past
// them stay fixed.
std::vector<int> cyclesPermutation(int v, const std::vector<int> &cycles);

// x -> a x + b modulo m on the numbers 0 to m - 1; the others stay fixed.
std::vector<int> affinePermutation(int v, int m, int a, int b);

// Order of lines by their position lists, compared position by position.
bool lexicographicLess(Line a, Line b);

// The line as its pool positions, 1-based and ascending.
std::vector<int> positions(Line line);

} // namespace wheels
