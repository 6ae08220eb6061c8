#pragma once

// Replaces the global allocation functions with counting ones, so a benchmark can prove that a
// hot path allocates nothing. Include it from exactly one file of a benchmark executable.

#include <atomic>
#include <cstdlib>
#include <new>

// The operators pair malloc with free on purpose; GCC cannot see that the replacements match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench_support {
inline std::atomic<long long> allocations{0};
inline long long AllocationCount() { return allocations.load(std::memory_order_relaxed); }
}  // namespace bench_support

void* operator new(std::size_t size) {
    bench_support::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
