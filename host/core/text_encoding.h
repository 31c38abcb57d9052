// Text from outside as the host's UTF-8. A panel file's text, whatever its
// editor saved: UTF-8 (with
// or without a byte-order mark), UTF-16 with its mark (Notepad's "Unicode")
// or without it (told by the NUL beside its first character, which is
// ASCII in any panel file), and anything else in the ANSI code page, Windows-1252 where the system's
// is not known (natively always).
#pragma once

#include <string>
#include <string_view>

namespace core {

std::string utf8_text(std::string_view bytes);

// Windows-1252 as UTF-8, its five unassigned bytes as U+FFFD.
std::string utf8_from_windows_1252(std::string_view bytes);

bool is_valid_utf8(std::string_view text);

// The host's UTF-8 as the 8-bit text the text engines draw (a gauge's
// texts are Windows-1252, and so is what the host draws beside them): a
// character the page lacks is "?", and text that is not UTF-8 is kept.
std::string windows_1252_from_utf8(std::string_view text);

// A file name (or any text) to show in a window: itself when it is UTF-8,
// else read as Windows-1252, so that a name a Linux file system keeps in
// another encoding still reads as its letters.
std::string shown_text(std::string_view text);

} // namespace core
