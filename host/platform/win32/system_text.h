// Text at the edge of the Win32 API: the host's UTF-8 (file_names.h) to the
// wide calls' UTF-16 and back, and the system's reasons for a failure.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace platform {

std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view text);

// The system's one-line reason for error `code`, without its final full stop.
std::string system_message(DWORD code);

} // namespace platform
