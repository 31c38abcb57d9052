/*
 * Lays out memory as alternating read-write and no-access pages, so that running off the end of a
 * usable page faults at once.
 */
#include "platform/guarded_pages.h"

#include <windows.h>

namespace platform {

size_t page_size() {
    static const size_t size = [] {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        return static_cast<size_t>(info.dwPageSize);
    }();
    return size;
}

char* map_guarded_pages(size_t pairs) {
    size_t page = page_size();
    void* memory = VirtualAlloc(nullptr, 2 * pairs * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (memory == nullptr) return nullptr;
    char* pages = static_cast<char*>(memory);
    DWORD before;
    // With 4096-byte pages and two pairs, offsets 4096 and 12288 become inaccessible.
    for (size_t i = 0; i < pairs; ++i) VirtualProtect(pages + (2 * i + 1) * page, page, PAGE_NOACCESS, &before);
    return pages;
}

} // namespace platform
