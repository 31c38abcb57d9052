// A small printf of the modules' own for display texts: the integer and
// string conversions they use (%d %i %u %x %X %c %s %%, the '-' and '0'
// flags and a width), written straight into a host text buffer. It gives the
// same characters as the C library's snprintf for these formats without its
// stream machinery, which costs more than the rest of a gauge's update.
#pragma once

#include <stdint.h>

// One argument of a format: an integer (kept as its 32 bits, read as signed
// or unsigned by the conversion, as printf does) or a string.
struct FormatArg {
    FormatArg(int32_t value) : integer(uint32_t(value)) {}
    FormatArg(uint32_t value) : integer(value) {}
    FormatArg(const char* value) : text(value) {}

    uint32_t integer = 0;
    const char* text = nullptr;
};

namespace text_formatter {

// Writes VALUE's digits in BASE (10 or 16, upper-case numerals if UPPER)
// backwards from END; returns where they begin. Decimals go two at a time.
inline char* digits_before(char* end, uint32_t value, uint32_t base, bool upper) {
    if (base == 10) {
        static const char pairs[] = "00010203040506070809101112131415161718192021222324"
                                    "25262728293031323334353637383940414243444546474849"
                                    "50515253545556575859606162636465666768697071727374"
                                    "75767778798081828384858687888990919293949596979899";
        while (value >= 100) {
            const char* pair = pairs + 2 * (value % 100);
            value /= 100;
            *--end = pair[1];
            *--end = pair[0];
        }
        if (value >= 10) {
            *--end = pairs[2 * value + 1];
            *--end = pairs[2 * value];
        } else {
            *--end = char('0' + value);
        }
        return end;
    }
    const char* numerals = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    do {
        *--end = numerals[value & 15];
        value >>= 4;
    } while (value != 0);
    return end;
}

} // namespace text_formatter

// Writes FORMAT with ARGS into BUFFER of SIZE bytes (at least 1), cut to fit
// and always ended by a NUL; returns the characters written. A conversion it
// does not know, or one past the arguments, is written as it stands.
inline int format_into(char* buffer, int size, const char* format, const FormatArg* args, int count) {
    char* out = buffer;
    char* const end = buffer + size - 1; // the NUL's place
    auto put = [&](char c) {
        if (out < end) *out++ = c;
    };
    int next = 0;
    for (const char* at = format; *at; ++at) {
        if (*at != '%') {
            put(*at);
            continue;
        }
        const char* start = at++;
        bool left = false, zeros = false;
        for (;; ++at) {
            if (*at == '-') left = true;
            else if (*at == '0') zeros = true;
            else break;
        }
        int width = 0;
        for (; *at >= '0' && *at <= '9'; ++at) width = width * 10 + (*at - '0');

        char digits[12];
        char* const digits_end = digits + sizeof digits;
        const char* text = nullptr; // what the conversion writes, `length` characters
        int length = 0;
        bool negative = false;
        switch (*at) {
        case '%':
            put('%');
            continue;
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X': {
            if (next >= count) break;
            uint32_t value = args[next++].integer;
            if ((*at == 'd' || *at == 'i') && int32_t(value) < 0) {
                negative = true;
                value = 0u - value;
            }
            text = text_formatter::digits_before(digits_end, value, *at == 'x' || *at == 'X' ? 16 : 10, *at == 'X');
            length = int(digits_end - text);
            break;
        }
        case 'c':
            if (next >= count) break;
            digits[0] = char(args[next++].integer);
            text = digits;
            length = 1;
            zeros = false;
            break;
        case 's':
            if (next >= count) break;
            text = args[next++].text;
            if (!text) text = "(null)";
            while (text[length]) ++length;
            zeros = false;
            break;
        default:
            break;
        }
        if (text == nullptr) { // not a conversion: as it stands
            for (const char* c = start; c <= at && *c; ++c) put(*c);
            if (!*at) break;
            continue;
        }
        int pad = width - length - (negative ? 1 : 0);
        if (!left && !zeros)
            for (; pad > 0; --pad) put(' ');
        if (negative) put('-');
        if (!left)
            for (; pad > 0; --pad) put('0');
        for (int i = 0; i < length; ++i) put(text[i]);
        for (; pad > 0; --pad) put(' ');
    }
    *out = '\0';
    return int(out - buffer);
}
