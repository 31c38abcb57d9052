/*
 * Converts text between UTF-8, UTF-16 and Windows-1252. Incoming bytes go through a chain of
 * tests, from byte-order marks to the 8-bit fallback, and the first that fits decides how they are
 * decoded. The UTF-16 and Windows-1252 decoders both work out code points and hand them to one
 * UTF-8 writer. The strict UTF-8 check steers the choice, and the way back to Windows-1252 relies
 * on it to walk its input without bounds checks.
 */
#include "core/text_encoding.h"

#include <cstdint>
#include <optional>

#include "platform/ansi_code_page.h"

namespace core {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// Windows-1252's 0x80 .. 0x9F; its other bytes are Latin-1's code points.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Lead byte first, then six bits to each following byte: 0x20AC becomes E2 82 AC. Nothing is
// checked here, so callers must pass no surrogate and nothing above 0x10FFFF.
void append_utf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16 in the byte order of its mark (already taken off); a lone
// surrogate or an odd last byte is U+FFFD.
std::string utf8_from_utf16(std::string_view bytes, bool big_endian) {
    auto unit = [&](size_t i) -> uint32_t {
        auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return big_endian ? (a << 8 | b) : (b << 8 | a);
    };
    std::string out;
    out.reserve(bytes.size() / 2);
    size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        uint32_t c = unit(i);
        // The bound on i + 3 comes before unit(i + 2) so that a high surrogate at the end of the
        // text reads nothing past it. The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            // Only this one unit is used up, so whatever follows a lone surrogate is still decoded
            // on its own.
            c = kReplacement;
        }
        append_utf8(out, c);
    }
    if (i < bytes.size()) append_utf8(out, kReplacement);
    return out;
}

} // namespace

bool is_valid_utf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length; 0 marks a byte that cannot start a character,
        // such as a continuation byte 0x80 .. 0xBF.
        size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        // Strips the length marker: the mask is 0x1F for two bytes, 0x0F for three and 0x07 for
        // four.
        uint32_t code = length == 1 ? c : c & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        // No overlong forms, surrogates or code points past U+10FFFF.
        constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // C0 AF, for one, decodes to 0x2F, below the 0x80 that two bytes must reach, and is
        // refused.
        if (code < kLeast[length] || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) return false;
        i += length;
    }
    return true;
}

std::string utf8_from_windows_1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        auto c = static_cast<unsigned char>(b);
        append_utf8(out, c >= 0x80 && c < 0xA0 ? kWindows1252High[c - 0x80] : c);
    }
    return out;
}

std::string windows_1252_from_utf8(std::string_view text) {
    if (!is_valid_utf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // Plain comparisons are enough, since the check above has ruled out bad lead bytes and
        // cut-off sequences.
        size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t code = length == 1 ? c : c & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        char byte = '?';
        // Code points 0x80 .. 0x9F are left out because the page uses those bytes for other
        // characters; they end as "?".
        if (code < 0x80 || (code >= 0xA0 && code < 0x100)) {
            byte = static_cast<char>(code);
        } else {
            // U+2019 stands at index 18 and so becomes byte 0x92. U+FFFD must not match, or it
            // would turn into one of the unassigned bytes that the table marks with it.
            for (int k = 0; k < 32; ++k)
                if (kWindows1252High[k] == code && code != kReplacement) byte = static_cast<char>(0x80 + k);
        }
        out += byte;
    }
    return out;
}

std::string shown_text(std::string_view text) {
    return is_valid_utf8(text) ? std::string(text) : utf8_from_windows_1252(text);
}

std::string utf8_text(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return utf8_from_utf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return utf8_from_utf16(bytes.substr(2), true);
    // No text in any 8-bit page starts with a NUL or puts one second.
    auto ascii = [](char c) { return c > 0 && static_cast<unsigned char>(c) < 0x80; };
    // These two tests must precede the UTF-8 check: NUL is valid UTF-8, so unmarked UTF-16 holding
    // only ASCII would pass there and keep its NULs.
    if (bytes.size() >= 2 && ascii(bytes[0]) && bytes[1] == '\0') return utf8_from_utf16(bytes, false);
    if (bytes.size() >= 2 && bytes[0] == '\0' && ascii(bytes[1])) return utf8_from_utf16(bytes, true);
    if (is_valid_utf8(bytes)) return std::string(bytes);
    if (std::optional<std::string> converted = platform::utf8_from_ansi_code_page(bytes)) return *converted;
    return utf8_from_windows_1252(bytes);
}

} // namespace core
