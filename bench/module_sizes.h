// How much of a gauge module is not its bitmaps: the file's size less the
// bytes its bitmap resources take in it. A native module carries its bitmaps
// as the GaugeBitmaps table of whole .bmp files; a Windows module carries them
// as BITMAP resources in its PE resource section, whose data bytes are
// counted (the resource directory and the version resource count as outside).
#pragma once

#include <cstdint>
#include <string>

namespace bench {

struct ModuleSize {
    uint64_t file = 0;    // bytes of the whole file
    uint64_t bitmaps = 0; // bytes of it that are bitmap resources
    uint64_t outside() const { return file - bitmaps; }
};

// Both throw core::HostError("PATH: reason") for a file that cannot be read
// or is not a module of that kind.
ModuleSize native_module_size(const std::string& path);
ModuleSize windows_module_size(const std::string& path);

} // namespace bench
