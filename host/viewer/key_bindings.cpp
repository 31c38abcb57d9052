/*
 * Looks keys up in the binding table and builds the strip's legend and the help text from the same
 * rows, so what is shown follows what is matched. A lookup tests the rows of one scope, pattern by
 * pattern, and hands back the row. The caller picks the scope and carries out the action.
 */
#include "viewer/key_bindings.h"

#include <algorithm>

namespace viewer {
namespace {

bool matches(const KeyPattern& pattern, const platform::Key& key) {
    using K = platform::Key;
    // The test for an unused slot comes first, since a key that is itself named other would
    // otherwise match every empty slot of a row.
    if (pattern.name == K::other || pattern.name != key.name) return false;
    if (pattern.shift == ShiftRule::with && !key.shift) return false;
    if (pattern.shift == ShiftRule::without && key.shift) return false;
    switch (key.name) {
    case K::letter:
    case K::digit:
    case K::keypad_digit: return key.character >= pattern.first && key.character <= pattern.last;
    case K::function: return key.number >= pattern.first && key.number <= pattern.last;
    default: return true;
    }
}

// `text` from column `start` on, broken at spaces into lines of at most 79
// characters, the lines after the first from column `indent`.
std::string wrapped(std::string_view text, size_t start, size_t indent) {
    constexpr size_t kWidth = 79;
    std::string out;
    size_t column = start;
    bool line_empty = true;
    while (!text.empty()) {
        size_t end = text.find(' ');
        std::string_view word = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // The 1 counts the space before the word: at column 70 a word of 8 letters ends at 79 and
        // stays, one of 9 moves down. A word too long for any line is not cut but stands alone.
        if (!line_empty && column + 1 + word.size() > kWidth) {
            out += '\n' + std::string(indent, ' ');
            column = indent;
            line_empty = true;
        }
        if (!line_empty) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        line_empty = false;
    }
    return out + '\n';
}

} // namespace

bool matches(const KeyBinding& binding, const platform::Key& key) {
    for (const KeyPattern& pattern : binding.keys)
        if (matches(pattern, key)) return true;
    return false;
}

// The result points into the constant table, so it stays valid for the whole run; null means the
// scope has no such key.
const KeyBinding* binding_in(KeyScope scope, const platform::Key& key) {
    for (const KeyBinding& binding : kKeyBindings)
        if (binding.scope == scope && matches(binding, key)) return &binding;
    return nullptr;
}

const std::string& strip_key_legend() {
    // Built on the first call and kept, so callers may hold the reference.
    static const std::string legend = [] {
        std::string text;
        for (const KeyBinding& binding : kKeyBindings)
            if (!binding.legend.empty()) text += (text.empty() ? "" : ", ") + std::string(binding.legend);
        return text;
    }();
    return legend;
}

std::string key_help() {
    constexpr size_t kColumn = 21; // where the options' texts start too
    struct Section {
        KeyScope scope;
        const char* heading;
    };
    const Section sections[] = {
        {KeyScope::viewer, "keys:\n"},
        {KeyScope::variables, "  while the variable panel is shown (V), before the keys above:\n"},
        {KeyScope::entry, "  while a number is typed for a variable, before the keys above:\n"},
    };
    std::string text;
    for (const Section& section : sections) {
        text += section.heading;
        for (const KeyBinding& binding : kKeyBindings) {
            if (binding.scope != section.scope) continue;
            std::string names = "  " + std::string(binding.names);
            // At least one space follows the names. "Z" is padded to column 21, while the 23
            // characters of the indented "1, 2 (or keypad 1, 2)" become 24, and its help starts
            // there with later lines back at 21.
            names.resize(std::max(names.size() + 1, kColumn), ' ');
            text += names + wrapped(binding.help, names.size(), kColumn);
        }
    }
    return text;
}

} // namespace viewer
