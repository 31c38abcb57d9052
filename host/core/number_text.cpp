/*
 * Converts between numbers and their text: the parsers accept a word only if all of it is a number
 * in range and return false otherwise, and the formatters give the matching spellings. parse_float
 * hands hex words to parse_integer, so both read them alike.
 */
#include "core/number_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace core {

// Decimal or 0x-hex, with an optional sign.
bool parse_integer(const std::string& word, int32_t& out) {
    size_t i = 0;
    bool negative = false;
    if (i < word.size() && (word[i] == '-' || word[i] == '+')) negative = word[i++] == '-';
    int base = 10;
    // A bare "0x" has no digit after it, so it is read as decimal and refused at the x.
    if (word.size() - i > 2 && word[i] == '0' && (word[i + 1] == 'x' || word[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= word.size()) return false;
    long long v = 0;
    for (; i < word.size(); ++i) {
        char c = word[i];
        int digit = c >= '0' && c <= '9'                 ? c - '0'
                    : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                         : -1;
        if (digit < 0) return false;
        v = v * base + digit;
        // Checked after each digit, so `v` cannot overflow however long the word is.
        if (v > 0xFFFFFFFFLL) return false;
    }
    if (negative) v = -v;
    // Hex may spell any 32-bit pattern (0xFFFFFFFF is -1); decimal must fit int32.
    if (base == 16 && !negative && v > INT32_MAX) v -= 0x100000000LL;
    // Decimal 4294967295 passes the digit loop but is refused here. 0x80000000 has already become
    // -2147483648 and passes, while -0xFFFFFFFF does not. `out` is untouched on failure.
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
    return true;
}

// Decimal, nan, inf, -inf, or an integer as above.
bool parse_float(const std::string& word, double& out) {
    if (word == "nan") return (out = std::nan(""), true);
    if (word == "inf" || word == "+inf") return (out = HUGE_VAL, true);
    if (word == "-inf") return (out = -HUGE_VAL, true);
    int32_t integer = 0;
    if (word.size() > 2 && word.find_first_of("xX") != std::string::npos)
        return parse_integer(word, integer) && (out = integer, true);
    // Keeps out what strtod would also take, such as leading spaces or "infinity".
    if (word.empty() || word.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    // strtod sets errno only on an error, so an old ERANGE must be cleared first.
    errno = 0;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    // Underflow (a denormal such as 4.9e-324) is a value; overflow is not.
    bool overflow = errno == ERANGE && std::isinf(out);
    // The end test refuses words like "1-2" or "1e", where strtod stops early. `out` has been
    // written even when this returns false.
    return end == word.c_str() + word.size() && !overflow;
}

std::string format_float(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    char text[32];
    // Gives the shortest text that reads back as the same double, so 0.1 stays "0.1". It adds no
    // terminating null, hence the end pointer below.
    auto result = std::to_chars(text, text + sizeof text, v);
    return std::string(text, result.ptr);
}

bool parse_count(const std::string& word, uint64_t& out) {
    int base = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X') ? 16 : 10;
    // from_chars does not take a 0x prefix itself, so it is skipped here.
    const char* first = word.data() + (base == 16 ? 2 : 0);
    const char* last = word.data() + word.size();
    if (first == last || *first == '+' || *first == '-') return false;
    auto [end, error] = std::from_chars(first, last, out, base);
    // A value beyond 64 bits sets `error`; trailing characters leave `end` short of `last`.
    return error == std::errc() && end == last;
}

// `digits` is the least number of digits, zero-filled: 15 with 4 digits gives 0x000F. The buffer
// has room for 13.
std::string hex(uint32_t v, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, static_cast<unsigned>(v));
    return text;
}

std::string signed_hex(int64_t v) {
    char text[24];
    // The sign goes before the prefix, so -16 reads -0x10 rather than a two's complement pattern.
    std::snprintf(text, sizeof text, v < 0 ? "-0x%llx" : "0x%llx", static_cast<unsigned long long>(v < 0 ? -v : v));
    return text;
}

} // namespace core
