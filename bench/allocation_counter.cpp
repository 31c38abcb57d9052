/*
 * Replaces the allocating functions with wrappers that count a call while the switch is on and
 * then pass it to glibc's own allocator. The switch and the total are atomics shared by all
 * threads.
 */
#include "allocation_counter.h"

#include <cerrno>
#include <cstddef>

#include <atomic>

// The wrappers need these glibc entry points, as calling malloc from inside malloc would recurse
// without end.
extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);
extern "C" void* __libc_memalign(size_t, size_t);

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void count() {
    // Relaxed order is enough for a plain tally, since no other data is published through it.
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

extern "C" void* malloc(size_t size) {
    count();
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t n, size_t size) {
    count();
    return __libc_calloc(n, size);
}
extern "C" void* realloc(void* p, size_t size) {
    count();
    return __libc_realloc(p, size);
}
extern "C" void* memalign(size_t alignment, size_t size) {
    count();
    return __libc_memalign(alignment, size);
}
extern "C" int posix_memalign(void** out, size_t alignment, size_t size) {
    count();
    *out = __libc_memalign(alignment, size);
    return *out ? 0 : ENOMEM;
}
extern "C" void* aligned_alloc(size_t alignment, size_t size) {
    count();
    return __libc_memalign(alignment, size);
}

namespace bench {

void start_counting_allocations() {
    // Cleared before the switch goes on, so that no new allocation is wiped from the total.
    allocations = 0;
    counting = true;
}

long stop_counting_allocations() {
    counting = false;
    return allocations;
}

} // namespace bench
