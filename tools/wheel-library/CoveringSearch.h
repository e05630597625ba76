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
std::vector<Line> greedyCovering(int v, int k, int t);

// The smallest covering the search finds: starts from `start` (a covering;
// the greedy one when empty), then removes a line at a time and anneals the
// rest back into a covering, until `runsPerSize` runs fail at one size, the
// Schönheim bound or the target is reached, or the deadline passes.
std::vector<Line> searchCovering(int v, int k, int t, const SearchOptions &options,
                                 std::vector<Line> start = {});

// A covering made of whole orbits under x -> x + 1 (mod m) of the first m
// pool numbers (the others stay fixed), with fewer than `below` lines: tries
// the most orbits that fit, then one orbit fewer after each success. Empty
// when none is found.
std::vector<Line> searchOrbitCovering(int v, int k, int t, int m, std::size_t below, const SearchOptions &options);

// Order of lines by their position lists, compared position by position.
bool lexicographicLess(Line a, Line b);

// The line as its pool positions, 1-based and ascending.
std::vector<int> positions(Line line);

} // namespace wheels
