// Memory that ends where a page that faults when touched begins: a write past
// the end of a host text buffer then faults inside the module that wrote it,
// which the fault guard catches, instead of corrupting the host's heap. One
// interface, one implementation per platform (mmap and mprotect; VirtualAlloc
// and VirtualProtect).
#pragma once

#include <cstddef>

namespace platform {

size_t page_size();

// `pairs` pairs of pages, each a zeroed read-write page followed by an
// inaccessible one, for the process's life; null if the system refuses.
char* map_guarded_pages(size_t pairs);

} // namespace platform
