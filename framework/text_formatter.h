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

// Writes FORMAT with ARGS into BUFFER of SIZE bytes (at least 1), cut to fit
// and always ended by a NUL; returns the characters written. A conversion it
// does not know, or one past the arguments, is written as it stands.
inline int format_into(char* buffer, int size, const char* format, const FormatArg* args, int count) {
    int written = 0;
    auto put = [&](char c) {
        if (written < size - 1) buffer[written++] = c;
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
        int length = 0;
        const char* text = digits;
        bool negative = false;
        switch (*at) {
        case '%':
            put('%');
            continue;
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'c': {
            if (next >= count) break;
            uint32_t value = args[next++].integer;
            if (*at == 'c') {
                digits[length++] = char(value);
                zeros = false;
                break;
            }
            if ((*at == 'd' || *at == 'i') && int32_t(value) < 0) {
                negative = true;
                value = 0u - value;
            }
            uint32_t base = (*at == 'x' || *at == 'X') ? 16 : 10;
            const char* numerals = *at == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            char reversed[12];
            int n = 0;
            do {
                reversed[n++] = numerals[value % base];
                value /= base;
            } while (value != 0);
            while (n > 0) digits[length++] = reversed[--n];
            break;
        }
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
        if (text == digits && length == 0) { // not a conversion: as it stands
            for (const char* c = start; c <= at && *c; ++c) put(*c);
            if (!*at) break;
            continue;
        }
        int pad = width - length - (negative ? 1 : 0);
        if (!left && !zeros)
            for (; pad > 0; --pad) put(' ');
        if (negative) put('-');
        if (!left && zeros)
            for (; pad > 0; --pad) put('0');
        for (int i = 0; i < length; ++i) put(text[i]);
        for (; pad > 0; --pad) put(' ');
    }
    buffer[written] = '\0';
    return written;
}
