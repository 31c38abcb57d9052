/*
 * Maps all pairs as one anonymous, zero-filled block, then withdraws access page by page: with
 * 4096-byte pages, pair 1 starts at 8192 and its inaccessible page at 12288.
 */
#include "platform/guarded_pages.h"

#include <sys/mman.h>
#include <unistd.h>

namespace platform {

size_t page_size() {
    static const size_t size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

char* map_guarded_pages(size_t pairs) {
    size_t page = page_size();
    void* memory = mmap(nullptr, 2 * pairs * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return nullptr;
    char* pages = static_cast<char*>(memory);
    for (size_t i = 0; i < pairs; ++i) mprotect(pages + (2 * i + 1) * page, page, PROT_NONE);
    return pages;
}

} // namespace platform
