// File and folder names inside the host are UTF-8 text in std::string, on
// every platform, from the command line to the last system call: on Windows
// the wide (UTF-16) system calls take and give them, converted at the
// system's edge (win32/system_text.h); on Linux a name is its own bytes,
// valid UTF-8 or not, as the system keeps them, and passes through unchanged.
//
// std::filesystem takes and gives names only through these two: its own
// std::string conversions on Windows read the ANSI code page one way and
// write UTF-8 the other, so a name with an accent would not survive a trip.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

inline std::filesystem::path file_path(std::string_view name) {
    return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(name.data()), name.size()));
}

// With the system's own separator (\ on Windows), as messages show it.
inline std::string file_name(const std::filesystem::path& path) {
    std::u8string text = std::filesystem::path(path).make_preferred().u8string();
    return std::string(text.begin(), text.end());
}

// NAME inside FOLDER.
inline std::string joined(std::string_view folder, std::string_view name) {
    return file_name(file_path(folder) / file_path(name));
}

} // namespace platform
