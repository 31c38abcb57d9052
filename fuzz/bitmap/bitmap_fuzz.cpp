// Fuzz target: the core's bitmap decoder. The first byte says whether the rest
// is a whole .bmp file (a native module's embedded bitmap) or a bare DIB (a PE
// bitmap resource). Any bytes must decode to a whole bitmap or give a one-line
// HostError, reading nothing outside the input.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/bitmap.h"
#include "core/host_error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool file_header = data[0] & 1;
    try {
        core::Bitmap bitmap = core::decode_bitmap(data + 1, size - 1, file_header);
        if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.width > core::kMaxBitmapSide ||
            bitmap.height > core::kMaxBitmapSide ||
            bitmap.pixels.size() != static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height))
            std::abort();
        for (uint32_t pixel : bitmap.pixels)
            if (pixel >> 24 != 0xFF) std::abort();
    } catch (const core::HostError& error) {
        if (std::string(error.what()).find('\n') != std::string::npos) std::abort();
    }
    return 0;
}
