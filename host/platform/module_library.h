// Loading a gauge module and finding its bitmaps: one interface, one
// implementation per platform (platform/posix, platform/win32), picked by the
// build; the running executable's folder from platform/linux or platform/win32.
//
// Kept free of the module records and of any system header, so that both the
// platform-neutral core and the system-facing implementations can include it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// An open module library; closing it unloads the module.
class ModuleLibrary {
public:
    virtual ~ModuleLibrary() = default;

    // Address of an exported data record, or null when the module has no such export.
    virtual void* find_symbol(const char* name) const = 0;

    // The handle the module's install routine receives and passes on to
    // element-list install: the module handle on Windows, the exported
    // GaugeBitmaps table elsewhere (null when the module has none).
    virtual void* resource_handle() const = 0;
};

// What the system calls such a library, for messages: "DLL", "shared object".
extern const char* const kLibraryKind;

// Runs `load`, the loader's own call, which runs the library's start-up code
// (static constructors, the library entry): the host hands in its fault
// guard, which throws when that code goes wrong.
using StartUpGuard = std::function<void(const std::function<void()>& load)>;

// Opens the library at `path`: dlopen(RTLD_NOW | RTLD_LOCAL) or LoadLibraryW,
// inside `guard` when one is given. On failure returns null and sets `error`
// to the system's one-line reason.
std::unique_ptr<ModuleLibrary> open_module_library(const std::string& path, std::string& error,
                                                   const StartUpGuard& guard = {});

// A bitmap resource as the module carries it.
struct BitmapResource {
    const unsigned char* data;
    std::size_t size;
    bool has_file_header; // whole .bmp file (embedded table) or bare DIB (PE resource)
};

// Finds bitmap `id` among the resources behind `resource_handle`.
std::optional<BitmapResource> find_bitmap(void* resource_handle, std::int32_t id);

// Folder of the running executable, for finding the modules folder beside it.
std::string executable_directory();

} // namespace platform
