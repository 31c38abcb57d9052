// The lines of a panel file, as the simulator's configuration files are
// written: "[section]" headers and "key=value" entries, blank lines and
// comment lines (starting with ;, # or //) between them. Lines end in LF or
// CRLF (the text is UTF-8: text_encoding.h makes it so); no line holds a
// NUL byte; leading and trailing blanks never count, so an indented entry is an
// entry like any other. A value ends at a ";" or "//" that follows a blank:
// what comes after is a comment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace panel_file {

// Longest line, not counting its line end.
constexpr size_t kMaxLineLength = 1024;

struct ConfigLine {
    int number = 0;      // 1-based
    bool section = false; // a [section] header: `name` is the section's name
    std::string name;    // the section's name or the entry's key, trimmed
    std::string value;   // the entry's value, trimmed, without its comment
    std::string fault;   // a line that is none of the forms above: why (name and value empty)
};

// Every header, entry and bad line in file order.
std::vector<ConfigLine> read_config_lines(std::string_view text);

std::string trim(std::string_view s);
std::string lower(std::string_view s);

} // namespace panel_file
