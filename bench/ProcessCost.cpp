/*
 * Counts every malloc, calloc and realloc in the process and forwards each one to the C library's
 * own entry point. ProcessCost::now reads the kernel's usage figures for the process together with
 * these counts. Because every figure only grows, the cost of a span is the difference between two
 * snapshots. CostMeter keeps such differences summed and reports them as per-iteration averages.
 */
#include "ProcessCost.h"

#include <sys/resource.h>

#include <atomic>
#include <cstddef>

// The allocator's entry points, counted: the benchmark program's own
// definitions stand for the C library's in every library it loads, and
// hand each request on to the C library's allocator unchanged.
extern "C" {
void *__libc_malloc(std::size_t size) noexcept;
void *__libc_calloc(std::size_t count, std::size_t size) noexcept;
void *__libc_realloc(void *p, std::size_t size) noexcept;
}

namespace {

// Relaxed atomics are enough because the counters are plain tallies that any thread may bump;
// nothing else is ordered by them.
std::atomic<std::int64_t> g_allocations{0};
std::atomic<std::int64_t> g_allocatedBytes{0};

void count(std::size_t bytes)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    g_allocatedBytes.fetch_add(static_cast<std::int64_t>(bytes), std::memory_order_relaxed);
}

} // namespace

extern "C" {

// free is not wrapped here, so both totals only grow and count requests, not memory still held.
void *malloc(std::size_t size) noexcept
{
    count(size);
    return __libc_malloc(size);
}

void *calloc(std::size_t n, std::size_t size) noexcept
{
    count(n * size);
    return __libc_calloc(n, size);
}

void *realloc(void *p, std::size_t size) noexcept
{
    // Each realloc counts as one allocation of its full new size: growing a block from 100 to 150
    // bytes adds 150.
    count(size);
    return __libc_realloc(p, size);
}

} // extern "C"

namespace nm::bench {

ProcessCost ProcessCost::now()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    ProcessCost c;
    // The kernel's fault count is cumulative since the process started, which is why costs are
    // taken as differences of snapshots.
    c.minorFaults = usage.ru_minflt;
    // Converts seconds and microseconds to milliseconds: 2 s and 500 µs give 2000.5 ms.
    c.systemMs = static_cast<double>(usage.ru_stime.tv_sec) * 1000.0 + static_cast<double>(usage.ru_stime.tv_usec) / 1000.0;
    c.allocations = g_allocations.load(std::memory_order_relaxed);
    c.allocatedBytes = g_allocatedBytes.load(std::memory_order_relaxed);
    return c;
}

ProcessCost &ProcessCost::operator+=(const ProcessCost &o)
{
    minorFaults += o.minorFaults;
    systemMs += o.systemMs;
    allocations += o.allocations;
    allocatedBytes += o.allocatedBytes;
    return *this;
}

ProcessCost ProcessCost::operator-(const ProcessCost &o) const
{
    // The braces fill the fields in their declared order: faults, system time, allocations, bytes.
    return {minorFaults - o.minorFaults, systemMs - o.systemMs, allocations - o.allocations,
            allocatedBytes - o.allocatedBytes};
}

void CostMeter::report(benchmark::State &state) const
{
    using benchmark::Counter;
    // kAvgIterations divides each total by the iteration count: 3,000 faults over 10 iterations
    // reports 300.
    state.counters["minflt"] = Counter(static_cast<double>(m_total.minorFaults), Counter::kAvgIterations);
    state.counters["sys_ms"] = Counter(m_total.systemMs, Counter::kAvgIterations);
    state.counters["allocs"] = Counter(static_cast<double>(m_total.allocations), Counter::kAvgIterations);
    state.counters["alloc_kb"] = Counter(static_cast<double>(m_total.allocatedBytes) / 1024.0, Counter::kAvgIterations);
}

} // namespace nm::bench
