// Builds the shipped wheel library: one covering design per pick (4, 5, 6),
// guarantee (3, 4, 5, below the pick) and pool (pick + 1 to 20) that fits in
// 255 lines, written as a wheels.ini, with a table of each wheel's size beside
// the best known size and the Schönheim bound.
//
//   wheel-library --out wheels.ini --table sizes.md --csv sizes.csv
//                 [--best-known best-known.md] [--keep old-wheels.ini]... [--merge] [--fresh]
//                 [--effort N] [--threads N] [--only PICK,MATCH,POOL]... [--seed N] [--minutes M]
//                 [--skip PICK,MATCH,POOL]... [--orbits] [--cycles LEN,LEN,...]... [--whole-orbits]
//                 [--aim PERCENT] [--reheat] [--affine MODULUS,MULTIPLIER]... [--orbit-sets]
//                 [--construct] [--projective Q]... [--xor N]... [--orbit-cover] [--orbit-seconds S]
//
// --construct first builds the wheels that have a construction: Steiner
// systems as orbits under a group, and wheels made from the wheels of one
// number more or fewer (see Constructions.h); they run again after the
// searches. --projective adds PSL(2,Q) on the projective line over GF(Q)
// (the first Q + 1 numbers) to the groups of the orbit search, --xor the
// translations x -> x XOR c of the first N numbers (N a power of two);
// --orbit-cover finds, under each group, the smallest covering made of whole
// orbits by branch and bound (at most --orbit-seconds each, 60 by default).
// --keep (any number of times) takes the smallest wheel of earlier libraries:
// each search starts from it (from the greedy covering with --fresh) and the
// result is never larger, so a longer run can only make the library smaller.
// --merge writes the kept wheels without searching. --only searches the named
// wheels and keeps the others, --skip searches all but the named ones.
// --orbits first looks for coverings made of whole orbits under a shift of
// the pool numbers (of all of them, and of all but the last); --cycles (any
// number of times) adds a permutation of its own, given by its cycle lengths,
// for the wheels whose pool holds them, and --affine the group of the maps
// x -> MULTIPLIER^i x + b modulo MODULUS on the first MODULUS numbers.
// --orbit-sets chooses whole orbits of lines by annealing and finishes them
// with greedy single lines, in place of annealing the lines of the orbits. The orbit search tries one line fewer
// each time, whole orbits and free lines for the rest; --whole-orbits keeps
// to whole orbits. The search tries one size at a time with one slow cooling
// per run, the first size at the best known (--aim: that many percent above
// it); --reheat goes back to many short coolings one line at a time. --minutes caps each wheel's search. The outputs are rewritten whenever a
// wheel gets smaller.

#include "Constructions.h"
#include "CoveringSearch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

using namespace wheels;

namespace {

constexpr int kMaxLines = 255;
constexpr int kMaxPool = 20;

struct Kind {
    int pick;
    int match;
    bool operator<(const Kind &o) const { return std::tie(pick, match) < std::tie(o.pick, o.match); }
};

// Pick 6 first (the usual lottery), then 5 and 4; guarantee ascending.
const Kind kKinds[] = {{6, 3}, {6, 4}, {6, 5}, {5, 3}, {5, 4}, {4, 3}};

struct Job {
    int pick, match, pool;
    std::optional<long long> bestKnown;
    long long bound = 0;
    std::string bestKnownText; // as the best-known table writes it
    std::string madeBy;        // how the wheel was made
    std::vector<Line> start;
    std::vector<Line> result;
    double seconds = 0;
};

using Key = std::tuple<int, int, int>; // pick, match, pool

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string trim(const std::string &s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// The trimmed cells of a markdown table row "| a | b |".
std::vector<std::string> tableCells(const std::string &row)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream cs(row.substr(1));
    while (std::getline(cs, cell, '|'))
        cells.push_back(trim(cell));
    return cells;
}

struct BestKnown {
    long long size = 0;
    bool upperOnly = false; // "≤ N": a size some search reached, smaller may exist
    std::string text;       // as the table writes it
};

// The best-known tables: markdown tables whose header names columns
// "C(v,K,T) best known" (first column v), or columns "pick", "guarantee", "v"
// and "best known". A cell "≤ N" is an upper bound only; "N (S(t,k,v))" a
// Steiner system.
std::map<Key, BestKnown> readBestKnown(const std::string &path)
{
    std::map<Key, BestKnown> out;
    std::istringstream in(readFile(path));
    std::string line;
    std::vector<std::pair<int, Kind>> columns;
    int pickCol = -1, matchCol = -1, poolCol = -1, bestCol = -1;
    bool inTable = false;
    const std::regex header(R"(C\(v,(\d+),(\d+)\) best known)");
    const std::regex sizeCell(R"(^(≤\s*)?(\d+))");
    auto parse = [&](const std::string &cell) -> std::optional<BestKnown> {
        std::smatch m;
        if (!std::regex_search(cell, m, sizeCell))
            return std::nullopt;
        return BestKnown{std::stoll(m[2]), m[1].matched, cell};
    };
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] != '|') {
            inTable = false;
            continue;
        }
        const std::vector<std::string> cells = tableCells(line);
        if (!inTable) {
            // A header row.
            inTable = true;
            columns.clear();
            pickCol = matchCol = poolCol = bestCol = -1;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const int col = static_cast<int>(i);
                std::smatch m;
                if (std::regex_search(cells[i], m, header))
                    columns.push_back({col, Kind{std::stoi(m[1]), std::stoi(m[2])}});
                else if (cells[i] == "pick")
                    pickCol = col;
                else if (cells[i] == "guarantee")
                    matchCol = col;
                else if (cells[i] == "v")
                    poolCol = col;
                else if (cells[i] == "best known")
                    bestCol = col;
            }
            continue;
        }
        auto number = [&](int col) {
            return col >= 0 && col < static_cast<int>(cells.size()) && !cells[col].empty()
                           && std::isdigit(static_cast<unsigned char>(cells[col][0]))
                       ? std::stoi(cells[col])
                       : -1;
        };
        if (pickCol >= 0 && matchCol >= 0 && poolCol >= 0 && bestCol >= 0) {
            const int p = number(pickCol), m = number(matchCol), v = number(poolCol);
            if (p < 0 || m < 0 || v < 0 || bestCol >= static_cast<int>(cells.size()))
                continue;
            if (const auto b = parse(cells[bestCol]))
                out[{p, m, v}] = *b;
            continue;
        }
        const int v = number(0);
        if (v < 0)
            continue;
        for (const auto &[col, kind] : columns)
            if (col < static_cast<int>(cells.size()))
                if (const auto b = parse(cells[col]))
                    out[{kind.pick, kind.match, v}] = *b;
    }
    return out;
}

// How each wheel of an earlier size table was made ("made by" column), with
// the number of lines it had then.
std::map<Key, std::pair<std::size_t, std::string>> readMadeBy(const std::string &path)
{
    std::map<Key, std::pair<std::size_t, std::string>> out;
    std::istringstream in(readFile(path));
    std::string line;
    int madeCol = -1;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] != '|')
            continue;
        const std::vector<std::string> cells = tableCells(line);
        if (madeCol < 0) {
            for (std::size_t i = 0; i < cells.size(); ++i)
                if (cells[i] == "made by")
                    madeCol = static_cast<int>(i);
            continue;
        }
        if (cells.size() <= static_cast<std::size_t>(madeCol) || cells.size() < 4 || cells[0].empty()
            || !std::isdigit(static_cast<unsigned char>(cells[0][0])))
            continue;
        out[{std::stoi(cells[0]), std::stoi(cells[1]), std::stoi(cells[2])}]
            = {static_cast<std::size_t>(std::stoul(cells[3])), cells[static_cast<std::size_t>(madeCol)]};
    }
    return out;
}

// The hand-written part of an earlier size table: everything from the
// "## Notes" heading on, kept when the table is rewritten.
std::string notesOf(const std::string &path)
{
    const std::string text = readFile(path);
    const auto at = text.find("\n## Notes");
    return at == std::string::npos ? std::string() : text.substr(at);
}

// The wheels of an earlier library, by pick, match and pool.
std::map<Key, std::vector<Line>> readLibrary(const std::string &path)
{
    std::map<Key, std::vector<Line>> out;
    std::istringstream in(readFile(path));
    std::string line;
    std::map<std::string, std::string> values;
    std::vector<Line> lines;
    auto flush = [&]() {
        if (values.count("pick") && values.count("match") && values.count("pool") && !lines.empty()) {
            const Key key{std::atoi(values["pick"].c_str()), std::atoi(values["match"].c_str()),
                          std::atoi(values["pool"].c_str())};
            out[key] = lines;
        }
        values.clear();
        lines.clear();
    };
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty())
            continue;
        if (line[0] == '[') {
            flush();
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = trim(line.substr(0, eq));
        const std::string value = trim(line.substr(eq + 1));
        if (!key.empty() && std::isdigit(static_cast<unsigned char>(key[0]))) {
            Line l = 0;
            std::istringstream ps(value);
            std::string p;
            while (std::getline(ps, p, ','))
                l |= 1u << (std::atoi(p.c_str()) - 1);
            lines.push_back(l);
        } else {
            values[key] = value;
        }
    }
    flush();
    return out;
}

long long choose(int n, int r)
{
    long long c = 1;
    for (int i = 1; i <= r; ++i)
        c = c * (n - r + i) / i;
    return c;
}

// Schedule settings given on the command line, for trying schedules out.
struct Overrides {
    double hottest = 0, factor = 0, coldest = 0;
    long long steps = 0, moves = 0;
    int runs = 0;
    unsigned long long seed = 0;
    bool wholeOrbits = false;
    bool reheat = false;
    int aim = 0;
};
Overrides g_overrides;

// How hard to search: harder for larger wheels, and for the sizes the
// best-known table says a fast cooling does not reach.
SearchOptions optionsFor(const Job &job, int effort)
{
    SearchOptions o;
    o.seed = 1000003ull * static_cast<unsigned>(job.pick) + 1009ull * static_cast<unsigned>(job.match)
             + static_cast<unsigned>(job.pool);
    const long long size = job.bestKnown ? *job.bestKnown : job.bound;
    o.target = job.bestKnown ? static_cast<int>(*job.bestKnown) : 0;
    if (g_overrides.reheat) {
        // Many short coolings, each from the best covering less one line.
        o.movesPerRun = static_cast<std::uint64_t>(effort) * 40'000ull * static_cast<std::uint64_t>(std::max(10ll, size));
        o.runsPerSize = 3;
        o.hottest = 0.4;
        o.factor = 0.999;
        o.coldest = 0.1;
        o.stepsPerTemperature = 2000;
    } else {
        // One slow cooling per run through the temperatures where coverings
        // of about the best-known size turn up (around 0.3 for pick 6).
        o.singleCooling = true;
        o.movesPerRun = static_cast<std::uint64_t>(effort) * 100'000ull * static_cast<std::uint64_t>(std::max(10ll, size));
        o.runsPerSize = 2;
        o.hottest = 0.45;
        o.coldest = 0.2;
        o.stepsPerTemperature = 1000;
        // The first size tried: the best known, or as much above it as
        // --aim asks.
        if (job.bestKnown)
            o.firstTry = (*job.bestKnown * (100 + g_overrides.aim)) / 100;
    }
    if (g_overrides.hottest > 0) o.hottest = g_overrides.hottest;
    if (g_overrides.factor > 0) o.factor = g_overrides.factor;
    if (g_overrides.coldest > 0) o.coldest = g_overrides.coldest;
    if (g_overrides.steps > 0) o.stepsPerTemperature = static_cast<int>(g_overrides.steps);
    if (g_overrides.moves > 0) o.movesPerRun = static_cast<std::uint64_t>(g_overrides.moves);
    if (g_overrides.runs > 0) o.runsPerSize = g_overrides.runs;
    o.seed += g_overrides.seed;
    o.freeLines = !g_overrides.wholeOrbits;
    return o;
}

std::string wheelName(int pick, int match, int pool, std::size_t lines)
{
    return "Pick " + std::to_string(pick) + ", " + std::to_string(match) + " if " + std::to_string(match) + " ] "
           + std::to_string(pool) + " pool " + std::to_string(lines) + " lines";
}

std::string libraryText(const std::vector<const Job *> &jobs)
{
    std::ostringstream o;
    o << "[Wheels]\r\nwheelcount=" << jobs.size() << "\r\n";
    int section = 0;
    for (const Job *j : jobs) {
        std::vector<Line> lines = j->result;
        std::sort(lines.begin(), lines.end(), lexicographicLess);
        o << "\r\n[" << ++section << "]\r\n";
        o << "Wheelname=" << wheelName(j->pick, j->match, j->pool, lines.size()) << "\r\n";
        o << "pick=" << j->pick << "\r\nmatch=" << j->match << "\r\npool=" << j->pool << "\r\n";
        // The number of match-sized combinations of the pool the wheel covers.
        o << "combos=" << choose(j->pool, j->match) << "\r\n";
        o << "tickets=" << lines.size() << "\r\n";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            o << (i + 1) << '=';
            const std::vector<int> p = positions(lines[i]);
            for (std::size_t n = 0; n < p.size(); ++n)
                o << (n ? "," : "") << p[n];
            o << "\r\n";
        }
    }
    return o.str();
}

std::string tableText(const std::vector<Job> &jobs, const std::string &notes)
{
    std::ostringstream o;
    o << "# Sizes of the shipped wheels\n\n"
         "Written by tools/wheel-library (see tools/wheel-library/README.md). Each wheel is a\n"
         "covering: every `match` numbers of the pool stand together on at least one line.\n"
         "\"best known\" is the smallest size known for that covering (../shared/wheels/best-known.md;\n"
         "\"≤\" marks a size some search reached, where smaller may exist; S(t,k,v) a Steiner\n"
         "system, which no covering can beat); the Schönheim bound is the proven floor. Wheels\n"
         "over 255 lines are not shipped. \"made by\" tells how the wheel was built; the notes\n"
         "below give the reason where a wheel stays above the best known.\n\n"
         "| pick | match | pool | lines | best known | over best | Schönheim bound | shipped | made by |\n"
         "|---|---|---|---|---|---|---|---|---|\n";
    for (const Job &j : jobs) {
        const long long n = static_cast<long long>(j.result.size());
        std::string over;
        if (j.bestKnown) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%+.1f %%", 100.0 * static_cast<double>(n - *j.bestKnown)
                                                          / static_cast<double>(*j.bestKnown));
            over = buf;
        }
        o << "| " << j.pick << " | " << j.match << " | " << j.pool << " | " << n << " | "
          << j.bestKnownText << " | " << over << " | " << j.bound << " | "
          << (n <= kMaxLines ? "yes" : "no") << " | " << j.madeBy << " |\n";
    }
    o << notes;
    return o.str();
}

std::string csvText(const std::vector<const Job *> &jobs)
{
    std::ostringstream o;
    o << "pick,match,pool,lines,best_known,schoenheim\n";
    for (const Job *j : jobs)
        o << j->pick << ',' << j->match << ',' << j->pool << ',' << j->result.size() << ','
          << (j->bestKnown ? std::to_string(*j->bestKnown) : "") << ',' << j->bound << '\n';
    return o.str();
}

bool writeFile(const std::string &path, const std::string &text)
{
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out)
            return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

const Job *findJob(const std::vector<Job> &jobs, int pick, int match, int pool)
{
    for (const Job &j : jobs)
        if (j.pick == pick && j.match == match && j.pool == pool && !j.result.empty())
            return &j;
    return nullptr;
}

// Wheels built from their mathematics: Steiner systems as orbits under a
// group, then, until nothing gets smaller, a wheel of one number more less
// that number, and the lines of a wheel of one number fewer beside those of
// the wheel of one pick and guarantee less with the new number added. Each is
// checked to cover and taken only when smaller than the wheel at hand.
template <class Chosen>
void buildConstructions(std::vector<Job> &jobs, const Chosen &chosen, bool steiner)
{
    auto take = [](Job &j, std::vector<Line> lines, const std::string &how) {
        if (lines.empty() || (!j.result.empty() && lines.size() >= j.result.size()))
            return false;
        if (uncoveredCount(j.pool, j.pick, j.match, lines) != 0) {
            std::cerr << "pick " << j.pick << " match " << j.match << " pool " << j.pool << ": " << how
                      << " is not a covering\n";
            return false;
        }
        std::cerr << "pick " << j.pick << " match " << j.match << " pool " << j.pool << ": " << lines.size()
                  << " lines from " << how << std::endl;
        j.result = std::move(lines);
        j.madeBy = how;
        return true;
    };
    for (Job &j : jobs)
        if (steiner && chosen(j) && (j.result.empty() || static_cast<long long>(j.result.size()) > j.bound)) {
            Construction c = knownConstruction(j.pool, j.pick, j.match, 20.0);
            take(j, std::move(c.lines), c.how);
        }
    for (bool changed = true; changed;) {
        changed = false;
        for (Job &j : jobs) {
            if (!chosen(j))
                continue;
            if (const Job *larger = findJob(jobs, j.pick, j.match, j.pool + 1))
                changed |= take(j, lessOneNumber(j.pool, j.pick, j.match, larger->result),
                                "the pool " + std::to_string(j.pool + 1) + " wheel less one number");
            const Job *smaller = findJob(jobs, j.pick - 1, j.match - 1, j.pool - 1);
            const Job *fewer = findJob(jobs, j.pick, j.match, j.pool - 1);
            if (smaller && fewer)
                changed |= take(j, withoutRedundantLines(j.pool, j.match, withOneNumberMore(j.pool, smaller->result, fewer->result)),
                                "pick " + std::to_string(j.pick - 1) + " guarantee " + std::to_string(j.match - 1) + " pool "
                                    + std::to_string(j.pool - 1) + " with number " + std::to_string(j.pool)
                                    + " added, and the pool " + std::to_string(j.pool - 1) + " wheel");
        }
    }
}

int usage()
{
    std::cerr << "usage: wheel-library --out wheels.ini --table sizes.md --csv sizes.csv\n"
                 "       [--best-known best-known.md] [--keep old.ini]... [--merge] [--fresh]\n"
                 "       [--effort N] [--threads N] [--only PICK,MATCH,POOL]... [--skip PICK,MATCH,POOL]...\n"
                 "       [--seed N] [--minutes M] [--orbits] [--cycles LEN,LEN,...]... [--whole-orbits]\n"
                 "       [--aim PERCENT] [--reheat] [--affine MODULUS,MULTIPLIER]... [--orbit-sets] [--construct]\n"
                 "       [--projective Q]... [--xor N]... [--orbit-cover] [--orbit-seconds S]\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    std::string out, table, csv, bestKnownPath;
    std::vector<std::string> keep;
    bool merge = false;
    std::vector<std::string> only, skip;
    double minutes = 0;
    bool fresh = false;
    bool construct = false;
    bool orbitCover = false;
    double orbitSeconds = 60;
    std::vector<int> projectiveLines;
    std::vector<int> xorGroups;
    bool orbits = false;
    bool orbitsBySet = false;
    std::vector<std::vector<int>> cycleTypes;
    std::vector<std::pair<int, int>> affineGroups; // modulus, multiplier
    int effort = 10;
    int threads = 2;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--out") out = next();
        else if (a == "--table") table = next();
        else if (a == "--csv") csv = next();
        else if (a == "--best-known") bestKnownPath = next();
        else if (a == "--keep") keep.push_back(next());
        else if (a == "--merge") merge = true;
        else if (a == "--effort") effort = std::max(1, std::atoi(next().c_str()));
        else if (a == "--threads") threads = std::max(1, std::atoi(next().c_str()));
        else if (a == "--only") only.push_back(next());
        else if (a == "--skip") skip.push_back(next());
        else if (a == "--minutes") minutes = std::atof(next().c_str());
        else if (a == "--fresh") fresh = true;
        else if (a == "--construct") construct = true;
        else if (a == "--orbit-cover") orbitCover = true;
        else if (a == "--xor") {
            const int n = std::atoi(next().c_str());
            if (n < 2 || (n & (n - 1)) != 0 || n > kMaxPool)
                return usage();
            xorGroups.push_back(n);
        }
        else if (a == "--orbit-seconds") orbitSeconds = std::atof(next().c_str());
        else if (a == "--projective") {
            const int q = std::atoi(next().c_str());
            if (!isPrimePower(q) || q + 1 > kMaxPool)
                return usage();
            projectiveLines.push_back(q);
        }
        else if (a == "--orbits") orbits = true;
        else if (a == "--whole-orbits") g_overrides.wholeOrbits = true;
        else if (a == "--orbit-sets") orbitsBySet = true;
        else if (a == "--reheat") g_overrides.reheat = true;
        else if (a == "--aim") g_overrides.aim = std::max(0, std::atoi(next().c_str()));
        else if (a == "--cycles") {
            std::vector<int> lengths;
            std::istringstream ls(next());
            std::string n;
            while (std::getline(ls, n, ','))
                if (const int len = std::atoi(n.c_str()); len > 0)
                    lengths.push_back(len);
            if (lengths.empty())
                return usage();
            cycleTypes.push_back(lengths);
        } else if (a == "--affine") {
            int m = 0, mult = 0;
            if (std::sscanf(next().c_str(), "%d,%d", &m, &mult) != 2 || m < 2)
                return usage();
            affineGroups.push_back({m, mult});
        }
        else if (a == "--hot") g_overrides.hottest = std::atof(next().c_str());
        else if (a == "--factor") g_overrides.factor = std::atof(next().c_str());
        else if (a == "--cold") g_overrides.coldest = std::atof(next().c_str());
        else if (a == "--steps") g_overrides.steps = std::atoll(next().c_str());
        else if (a == "--moves") g_overrides.moves = std::atoll(next().c_str());
        else if (a == "--runs") g_overrides.runs = std::atoi(next().c_str());
        else if (a == "--seed") g_overrides.seed = std::strtoull(next().c_str(), nullptr, 10);
        else return usage();
    }
    if (out.empty() && only.empty())
        return usage();
    if (merge && keep.empty())
        return usage();

    const std::map<Key, BestKnown> bestKnown = bestKnownPath.empty() ? std::map<Key, BestKnown>{} : readBestKnown(bestKnownPath);
    // How the kept wheels were made, and the notes, from the table this run rewrites.
    const auto madeBy = table.empty() ? std::map<Key, std::pair<std::size_t, std::string>>{} : readMadeBy(table);
    const std::string notes = table.empty() ? std::string() : notesOf(table);
    // The smallest covering of each wheel among the earlier libraries.
    std::map<Key, std::vector<Line>> kept;
    for (const std::string &path : keep)
        for (auto &[key, lines] : readLibrary(path)) {
            const auto &[p, m, v] = key;
            if (uncoveredCount(v, p, m, lines) != 0) {
                std::cerr << path << ": pick " << p << " match " << m << " pool " << v << " is not a covering\n";
                continue;
            }
            auto it = kept.find(key);
            if (it == kept.end() || lines.size() < it->second.size())
                kept[key] = lines;
        }

    std::vector<Job> jobs;
    for (const Kind &kind : kKinds)
        for (int pool = kind.pick + 1; pool <= kMaxPool; ++pool) {
            Job j{kind.pick, kind.match, pool, std::nullopt, schoenheimBound(pool, kind.pick, kind.match), {}, {}, {}, {}, 0};
            if (j.bound > kMaxLines)
                continue;
            if (auto it = bestKnown.find({j.pick, j.match, j.pool}); it != bestKnown.end()) {
                j.bestKnown = it->second.size;
                j.bestKnownText = it->second.text;
            }
            if (auto it = kept.find({j.pick, j.match, j.pool}); it != kept.end()) {
                j.start = it->second;
                const auto made = madeBy.find({j.pick, j.match, j.pool});
                j.madeBy = made != madeBy.end() && made->second.first == j.start.size() ? made->second.second
                                                                                         : std::string("annealing search");
            }
            jobs.push_back(std::move(j));
        }
    // With --only, the named wheels are searched; the others keep their wheel
    // of the earlier library (and are left out when it has none).
    std::vector<Key> chosenKeys, skippedKeys;
    for (auto [names, keys] : {std::pair{&only, &chosenKeys}, std::pair{&skip, &skippedKeys}})
        for (const std::string &o : *names) {
            int p = 0, m = 0, v = 0;
            if (std::sscanf(o.c_str(), "%d,%d,%d", &p, &m, &v) != 3)
                return usage();
            keys->push_back({p, m, v});
        }
    auto listed = [](const std::vector<Key> &keys, const Job &j) {
        return std::find(keys.begin(), keys.end(), Key{j.pick, j.match, j.pool}) != keys.end();
    };
    auto chosen = [&](const Job &j) {
        if (merge || listed(skippedKeys, j))
            return false;
        return chosenKeys.empty() || listed(chosenKeys, j);
    };
    for (Job &j : jobs)
        j.result = j.start;
    std::erase_if(jobs, [&](const Job &j) { return j.result.empty() && !chosen(j); });
    if (construct)
        buildConstructions(jobs, chosen, true);
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (chosen(jobs[i]))
            order.push_back(i);

    // Largest first, so the long searches start early.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return jobs[a].bound > jobs[b].bound; });

    // The outputs are rewritten whenever a wheel gets smaller, so a long run
    // can be stopped without losing what it found.
    std::mutex guard;
    auto writeOutputs = [&]() {
        std::vector<const Job *> shipped;
        std::vector<Job> listed;
        for (const Job &j : jobs)
            if (!j.result.empty()) {
                listed.push_back(j);
                if (static_cast<long long>(j.result.size()) <= kMaxLines)
                    shipped.push_back(&j);
            }
        bool ok = true;
        if (!out.empty())
            ok = writeFile(out, libraryText(shipped)) && ok;
        if (!table.empty())
            ok = writeFile(table, tableText(listed, notes)) && ok;
        if (!csv.empty())
            ok = writeFile(csv, csvText(shipped)) && ok;
        if (!ok)
            std::cerr << "could not write the outputs" << std::endl;
        return ok;
    };

    std::atomic<std::size_t> nextJob{0};
    const auto deadlineFor = [&]() {
        return minutes > 0 ? std::chrono::steady_clock::now()
                                 + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(minutes * 60.0))
                           : std::chrono::steady_clock::time_point::max();
    };
    auto worker = [&]() {
        for (std::size_t n; (n = nextJob++) < order.size();) {
            Job &j = jobs[order[n]];
            const auto began = std::chrono::steady_clock::now();
            SearchOptions options = optionsFor(j, effort);
            options.deadline = deadlineFor();
            std::string how = "orbit search";
            options.improved = [&](const std::vector<Line> &lines) {
                std::lock_guard lock(guard);
                if (j.result.empty() || lines.size() < j.result.size()) {
                    j.result = lines;
                    j.madeBy = how;
                    writeOutputs();
                }
            };
            std::vector<Line> start = fresh || j.result.empty() ? greedyCovering(j.pool, j.pick, j.match) : j.result;
            // Whole orbits under a shift of all numbers, or of all but one,
            // and under the groups given on the command line.
            std::vector<std::vector<std::vector<int>>> groups;
            if (orbits)
                for (int m : {j.pool, j.pool - 1})
                    groups.push_back({cyclesPermutation(j.pool, {m})});
            for (const std::vector<int> &c : cycleTypes)
                if (std::accumulate(c.begin(), c.end(), 0) <= j.pool)
                    groups.push_back({cyclesPermutation(j.pool, c)});
            for (const auto &[m, mult] : affineGroups)
                if (m <= j.pool)
                    groups.push_back({affinePermutation(j.pool, m, 1, 1), affinePermutation(j.pool, m, mult, 0)});
            for (const int q : projectiveLines)
                if (q + 1 <= j.pool) {
                    std::vector<std::vector<int>> gens;
                    for (const std::vector<int> &g : projectiveLineGroup(q, true)) {
                        std::vector<int> p = g;
                        for (int x = q + 1; x < j.pool; ++x)
                            p.push_back(x);
                        gens.push_back(std::move(p));
                    }
                    groups.push_back(std::move(gens));
                }
            for (const int n : xorGroups)
                if (n <= j.pool) {
                    std::vector<std::vector<int>> gens;
                    for (int bit = 1; bit < n; bit <<= 1) {
                        std::vector<int> p(static_cast<std::size_t>(j.pool));
                        std::iota(p.begin(), p.end(), 0);
                        for (int x = 0; x < n; ++x)
                            p[static_cast<std::size_t>(x)] = x ^ bit;
                        gens.push_back(std::move(p));
                    }
                    groups.push_back(std::move(gens));
                }
            for (const auto &generators : groups) {
                std::vector<Line> cyclic;
                if (orbitCover) {
                    const auto until = std::min(options.deadline, std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(orbitSeconds)));
                    cyclic = coveringFromOrbits(j.pool, j.pick, j.match, generators, start.size() - 1, until);
                    if (!cyclic.empty() && options.improved)
                        options.improved(cyclic);
                } else {
                    cyclic = orbitsBySet ? searchOrbitCover(j.pool, j.pick, j.match, generators, start.size(), options)
                                         : searchOrbitCovering(j.pool, j.pick, j.match, generators, start.size(), options);
                }
                if (!cyclic.empty() && cyclic.size() < start.size())
                    start = std::move(cyclic);
            }
            how = j.madeBy.starts_with("orbit search") ? "orbit search and annealing" : "annealing search";
            std::vector<Line> found = searchCovering(j.pool, j.pick, j.match, options, start);
            j.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            const long long missing = uncoveredCount(j.pool, j.pick, j.match, found);
            std::lock_guard lock(guard);
            if (missing) {
                std::cerr << "pick " << j.pick << " match " << j.match << " pool " << j.pool << ": NOT A COVERING\n";
                std::abort();
            }
            if (j.result.empty() || found.size() < j.result.size()) {
                j.result = std::move(found);
                j.madeBy = how;
            }
            std::cerr << "pick " << j.pick << " match " << j.match << " pool " << j.pool << ": " << j.result.size()
                      << " lines (best known " << (j.bestKnown ? std::to_string(*j.bestKnown) : "-") << ", bound "
                      << j.bound << ", kept " << (j.start.empty() ? "-" : std::to_string(j.start.size())) << ") in "
                      << j.seconds << " s" << std::endl;
            writeOutputs();
        }
    };
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i)
        pool.emplace_back(worker);
    for (std::thread &t : pool)
        t.join();
    // The searches' wheels make new constructions possible.
    if (construct)
        buildConstructions(jobs, chosen, false);

    std::cout << tableText(jobs, notes);
    if (!writeOutputs())
        return 1;
    return 0;
}
