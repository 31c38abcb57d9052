// Modules as PE32 DLLs; their bitmaps are RT_BITMAP resources (bare DIBs).
#include "platform/module_library.h"

#include <windows.h>

#include "platform/win32/system_text.h"

namespace platform {
namespace {

class Win32ModuleLibrary final : public ModuleLibrary {
public:
    explicit Win32ModuleLibrary(HMODULE module) : module_(module) {}
    ~Win32ModuleLibrary() override { FreeLibrary(module_); }
    Win32ModuleLibrary(const Win32ModuleLibrary&) = delete;
    Win32ModuleLibrary& operator=(const Win32ModuleLibrary&) = delete;

    void* find_symbol(const char* name) const override {
        return reinterpret_cast<void*>(GetProcAddress(module_, name));
    }
    void* resource_handle() const override { return module_; }

private:
    HMODULE module_;
};

// Why LoadLibraryW failed, in the words of what a gauge builder has in hand:
// the system's own texts for these name a "%1" or a module it does not say.
std::string load_failure(DWORD code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return "file not found";
    case ERROR_BAD_EXE_FORMAT: return "not a 32-bit Windows DLL";
    case ERROR_MOD_NOT_FOUND: return "a DLL it needs is missing";
    case ERROR_DLL_INIT_FAILED: return "its start-up routine (DllMain) failed";
    default: return system_message(code) + " (error " + std::to_string(code) + ")";
    }
}

} // namespace

const char* const kLibraryKind = "DLL";

std::unique_ptr<ModuleLibrary> open_module_library(const std::string& path, std::string& error,
                                                   const StartUpGuard& guard) {
    std::wstring file = wide(path);
    HMODULE module = nullptr;
    DWORD failure = 0;
    // No dialog boxes for a broken file: report it instead.
    UINT old_mode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    auto load = [&] {
        module = LoadLibraryW(file.c_str());
        if (module == nullptr) failure = GetLastError();
    };
    try {
        if (guard) guard(load);
        else load();
    } catch (...) {
        SetErrorMode(old_mode);
        throw;
    }
    SetErrorMode(old_mode);
    if (module == nullptr) error = load_failure(failure);
    if (module == nullptr) return nullptr;
    return std::make_unique<Win32ModuleLibrary>(module);
}

std::optional<BitmapResource> find_bitmap(void* resource_handle, std::int32_t id) {
    if (id < 0 || id > 0xFFFF) return std::nullopt; // resource numbers are 16-bit
    auto module = static_cast<HMODULE>(resource_handle);
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), reinterpret_cast<LPCSTR>(RT_BITMAP));
    if (found == nullptr) return std::nullopt;
    HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) return std::nullopt;
    return BitmapResource{static_cast<const unsigned char*>(data), SizeofResource(module, found), false};
}

std::string executable_directory() {
    std::wstring path(32768, L'\0'); // the longest path the system has
    DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0 || n >= path.size()) return ".";
    path.resize(n);
    auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? "." : utf8(std::wstring_view(path).substr(0, slash));
}

} // namespace platform
