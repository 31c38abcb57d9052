/*
 * Splits configuration text into headers and entries, each with its line number, and supplies the
 * trimming and lowering used on them. read_config_lines never stops at a bad line: it records the
 * line with a reason in fault and goes on, so a caller must look at fault before it uses name or
 * value. Blank and comment lines yield nothing but are still counted.
 */
#include "panel_file/config_lines.h"

#include <cctype>

namespace panel_file {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The value up to a comment: ";" or "//" after a blank.
std::string_view without_comment(std::string_view value) {
    // Starts at 1 because a mark needs a blank before it: "0,0,0 ; black" is cut to "0,0,0 ",
    // while "a;b" stays whole. The blank left at the end is for the caller to trim.
    for (size_t i = 1; i < value.size(); ++i) {
        if (!is_blank(value[i - 1])) continue;
        if (value[i] == ';' || value.substr(i, 2) == "//") return value.substr(0, i);
    }
    return value;
}

bool is_comment(std::string_view line) {
    return line.starts_with(';') || line.starts_with('#') || line.starts_with("//");
}

} // namespace

std::string trim(std::string_view s) {
    size_t first = 0, last = s.size();
    while (first < last && std::isspace(static_cast<unsigned char>(s[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(s[last - 1]))) --last;
    return std::string(s.substr(first, last - first));
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<ConfigLine> read_config_lines(std::string_view text) {
    std::vector<ConfigLine> lines;
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // Without a line feed the rest of the text is the last line, and taking all of it ends the
        // loop. A line feed at the very end adds no empty line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (raw.ends_with('\r')) raw.remove_suffix(1);
        // A NUL would end every message that quotes the line before its reason.
        if (raw.find('\0') != std::string_view::npos) {
            lines.push_back({number, false, "", "", "holds a NUL byte: not a text file?"});
            continue;
        }
        // Measured after the CR is gone but before trimming, so indentation counts towards the
        // limit and the line end does not.
        if (raw.size() > kMaxLineLength) {
            lines.push_back({number, false, "", "", "line longer than " + std::to_string(kMaxLineLength) + " characters"});
            continue;
        }
        std::string line = trim(raw);
        if (line.empty() || is_comment(line)) continue;
        if (line.front() == '[') {
            size_t close = line.find(']');
            std::string rest = close == std::string::npos ? "" : trim(std::string_view(line).substr(close + 1));
            // "[Window00] ; main" is a header, but "[Window00] x=1" is a fault: a line that opens
            // with a bracket is never tried as an entry.
            if (close != std::string::npos && (rest.empty() || is_comment(rest))) {
                lines.push_back({number, true, trim(std::string_view(line).substr(1, close - 1)), "", ""});
                continue;
            }
        } else if (size_t equals = line.find('='); equals != std::string::npos && equals > 0) {
            // The first = divides the entry, so "title=a=b" has the value "a=b".
            std::string_view value = without_comment(std::string_view(line).substr(equals + 1));
            lines.push_back({number, false, trim(std::string_view(line).substr(0, equals)), trim(value), ""});
            continue;
        }
        // Reached by a header that is unclosed or followed by other text, a line without =, and
        // one with no key, such as "=5".
        lines.push_back({number, false, "", "", "not a [section], key=value or comment line"});
    }
    return lines;
}

} // namespace panel_file
