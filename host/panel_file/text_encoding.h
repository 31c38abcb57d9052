// The text of a panel file as UTF-8, whatever its editor saved: UTF-8 (with
// or without a byte-order mark), UTF-16 with its mark (Notepad's "Unicode")
// or without it (told by the NUL beside its first character, which is
// ASCII in any panel file), and anything else in the ANSI code page, Windows-1252 where the system's
// is not known (natively always).
#pragma once

#include <string>
#include <string_view>

namespace panel_file {

std::string utf8_text(std::string_view bytes);

// Windows-1252 as UTF-8, its five unassigned bytes as U+FFFD.
std::string utf8_from_windows_1252(std::string_view bytes);

bool is_valid_utf8(std::string_view text);

} // namespace panel_file
