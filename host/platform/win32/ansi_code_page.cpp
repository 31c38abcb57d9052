/*
 * Recodes text from the system's ANSI code page to UTF-8 by way of UTF-16, or returns nothing if
 * empty, already 1252 or not convertible.
 */
#include "platform/ansi_code_page.h"

#include <windows.h>

#include "platform/win32/system_text.h"

namespace platform {

std::optional<std::string> utf8_from_ansi_code_page(std::string_view bytes) {
    if (bytes.empty() || GetACP() == 1252) return std::nullopt;
    // Without a buffer the call only returns the length needed.
    int size = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    if (size <= 0) return std::nullopt;
    std::wstring text(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), size);
    return utf8(text);
}

} // namespace platform
