// Modules as PE32 DLLs; their bitmaps are RT_BITMAP resources (bare DIBs).
#include "platform/module_library.h"

#include <windows.h>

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

std::string last_error_text() {
    DWORD code = GetLastError();
    char text[256] = {};
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                             sizeof text, nullptr);
    std::string message(text, n);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    if (message.empty()) message = "cannot load";
    return message + " (error " + std::to_string(code) + ")";
}

} // namespace

std::unique_ptr<ModuleLibrary> open_module_library(const std::string& path, std::string& error) {
    // No dialog boxes for a broken file: report it instead.
    UINT old_mode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE module = LoadLibraryA(path.c_str());
    if (module == nullptr) error = last_error_text();
    SetErrorMode(old_mode);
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
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    if (n == 0 || n >= sizeof path) return ".";
    std::string exe(path, n);
    auto slash = exe.find_last_of("\\/");
    return slash == std::string::npos ? "." : exe.substr(0, slash);
}

} // namespace platform
