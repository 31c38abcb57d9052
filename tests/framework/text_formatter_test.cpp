// The modules' own formatter against the C library's snprintf, over the
// formats the gauges use and the edge values of their arguments.
#include "text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// The C library's answer, through vsnprintf: the formats come from the
// tables below, and a format without arguments ("100%%") is one too.
int c_library_format(char* out, size_t size, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int written = vsnprintf(out, size, format, arguments);
    va_end(arguments);
    return written;
}

template <class... Args>
void expect_as_snprintf(const char* format, Args... args) {
    char ours[kTextBufferSize], theirs[kTextBufferSize];
    int written = format_text(ours, format, args...);
    c_library_format(theirs, sizeof theirs, format, args...);
    EXPECT_STREQ(ours, theirs) << "format \"" << format << "\"";
    EXPECT_EQ(written, int(std::string(theirs).size())) << "format \"" << format << "\"";
}

TEST(TextFormatter, IntegersAsSnprintf) {
    const char* formats[] = {"%d",  "%i",   "%3d",  "%03d",  "%05d", ".%02d", "%d.%d", "%-5d|",
                             "%1d", "%12d", "%012d", "%05d ft", "%u", "%02u", "%x", "%08X", "%c"};
    const int values[] = {0, 1, -1, 7, -7, 42, 99, 100, 359, -359, 12345, -12345, 99999, -100000,
                          INT_MAX, INT_MIN, INT_MIN + 1};
    for (const char* format : formats)
        for (int value : values) {
            if (format[1] == 'c' && (value <= 0 || value > 126)) continue; // a NUL or byte ends the text
            bool pair = std::string(format).find("%d.%d") != std::string::npos;
            if (pair) expect_as_snprintf(format, value, value % 10);
            else expect_as_snprintf(format, value);
        }
}

TEST(TextFormatter, HundredthsStringsAndPercent) {
    const unsigned sizes[] = {0u, 5u, 112u, 4294967295u};
    for (unsigned size : sizes)
        for (const char* sign : {"", "-"})
            expect_as_snprintf("%s%u.%02u", sign, size / 100, size % 100);
    expect_as_snprintf("%s", "");
    expect_as_snprintf("%5s|%-5s|", "ab", "cd");
    expect_as_snprintf("100%%");
    expect_as_snprintf("%% %d %%", -3);
    expect_as_snprintf("plain text");
    expect_as_snprintf("");
}

TEST(TextFormatter, CutToTheBufferAndEnded) {
    std::string long_text(100, 'x');
    char buffer[kTextBufferSize + 8];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    int written = format_text(buffer, "%s%d", long_text.c_str(), 5);
    EXPECT_EQ(written, kTextBufferSize - 1);
    EXPECT_EQ(std::string(buffer), long_text.substr(0, kTextBufferSize - 1));
    EXPECT_EQ(buffer[kTextBufferSize], '#'); // nothing past the host's buffer
}

TEST(TextFormatter, WhatItDoesNotConvertStandsAsWritten) {
    char buffer[kTextBufferSize];
    format_text(buffer, "%d %d", 1);
    EXPECT_STREQ(buffer, "1 %d");
    format_text(buffer, "%5.2f|%", 1);
    EXPECT_STREQ(buffer, "%5.2f|%");
}

} // namespace
