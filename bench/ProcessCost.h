#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace nm::bench {

// What the process spent beyond wall time, read before and after the part
// of an iteration that is measured: minor page faults (memory the kernel
// hands out afresh: a large block freed and taken again costs one per page
// touched), processor time in the kernel, and the allocations made
// (malloc, calloc and realloc of every library in the process, Qt's
// containers included).
struct ProcessCost {
    std::int64_t minorFaults = 0;
    double systemMs = 0.0;
    std::int64_t allocations = 0;
    std::int64_t allocatedBytes = 0;

    static ProcessCost now();
    ProcessCost &operator+=(const ProcessCost &o);
    ProcessCost operator-(const ProcessCost &o) const;
};

// Sums what each measured part cost; report() puts the sums per iteration
// into the benchmark's counters: "minflt", "sys_ms", "allocs" and
// "alloc_kb".
class CostMeter {
public:
    void start() { m_at = ProcessCost::now(); }
    void stop() { m_total += ProcessCost::now() - m_at; }
    template <class F> void measure(F &&f)
    {
        start();
        f();
        stop();
    }
    void report(benchmark::State &state) const;

private:
    ProcessCost m_at;
    ProcessCost m_total;
};

} // namespace nm::bench
