// Modules as ELF shared objects; their bitmaps are the exported GaugeBitmaps table.
#include "platform/module_library.h"

#include <dlfcn.h>

#include "embedded_bitmaps.h"

namespace platform {
namespace {

class PosixModuleLibrary final : public ModuleLibrary {
public:
    explicit PosixModuleLibrary(void* handle) : handle_(handle) {}
    ~PosixModuleLibrary() override { dlclose(handle_); }
    PosixModuleLibrary(const PosixModuleLibrary&) = delete;
    PosixModuleLibrary& operator=(const PosixModuleLibrary&) = delete;

    void* find_symbol(const char* name) const override { return dlsym(handle_, name); }
    void* resource_handle() const override { return find_symbol(GAUGE_BITMAP_TABLE_NAME); }

private:
    void* handle_;
};

} // namespace

const char* const kLibraryKind = "shared object";

std::unique_ptr<ModuleLibrary> open_module_library(const std::string& path, std::string& error,
                                                   const StartUpGuard& guard) {
    // A bare file name would make dlopen search the library path; keep it a path.
    std::string where = path.find('/') == std::string::npos ? "./" + path : path;
    void* handle = nullptr;
    auto load = [&] { handle = dlopen(where.c_str(), RTLD_NOW | RTLD_LOCAL); };
    if (guard) guard(load);
    else load();
    if (handle == nullptr) {
        const char* reason = dlerror();
        error = reason != nullptr ? reason : "cannot load";
        // dlerror starts with the path, which the caller names already.
        if (error.rfind(where + ": ", 0) == 0) error.erase(0, where.size() + 2);
        return nullptr;
    }
    return std::make_unique<PosixModuleLibrary>(handle);
}

std::optional<BitmapResource> find_bitmap(void* resource_handle, std::int32_t id) {
    auto* entry = static_cast<const EmbeddedBitmap*>(resource_handle);
    if (entry == nullptr) return std::nullopt;
    for (; entry->data != nullptr; ++entry) {
        if (entry->id == id) return BitmapResource{entry->data, entry->size, true};
    }
    return std::nullopt;
}

} // namespace platform
