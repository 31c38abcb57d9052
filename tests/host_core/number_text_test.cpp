// The number forms every reader shares (panel files, scenarios, the command
// line) and the hex the host writes.
#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"

using core::parse_count;
using core::parse_float;
using core::parse_integer;

// Checks which words the number readers accept and what the writers produce, with the limits of
// each type tested on both sides. Readers report failure through their return value, and the
// number is looked at only after success. The three readers differ on purpose in what they take: a
// sign is fine for an integer but not for a count.
TEST(NumberText, IntegersInDecimalOrHexWithinThirtyTwoBits) {
    struct Case {
        const char* word;
        bool ok;
        int32_t value;
    } cases[] = {
        {"0", true, 0},           {"-12", true, -12},         {"+7", true, 7},
        {"0x1011C", true, 0x1011C}, {"0XfF", true, 255},      {"0xFFFFFFFF", true, -1},
        {"2147483647", true, INT32_MAX}, {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0}, {"0x100000000", false, 0},  {"", false, 0},
        {"0x", false, 0},         {"-", false, 0},            {"12a", false, 0},
        {" 1", false, 0},         {"1.5", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        int32_t got = 0;
        ASSERT_EQ(parse_integer(c.word, got), c.ok);
        if (c.ok) { EXPECT_EQ(got, c.value); }
    }
}

TEST(NumberText, FloatsReadBackWhatFormatFloatWrites) {
    for (double v : {0.0, -0.5, 1e-300, 4.9e-324, 0.1, 1.0 / 3, 123456789.125, -HUGE_VAL, HUGE_VAL}) {
        double back = 0;
        ASSERT_TRUE(parse_float(core::format_float(v), back)) << core::format_float(v);
        // The comparison is exact, so the text must carry enough digits for values such as 1/3 and
        // the smallest denormal.
        EXPECT_EQ(back, v);
    }
    double v = 0;
    // NaN cannot join the loop above, because it is not equal even to itself.
    EXPECT_TRUE(parse_float("nan", v) && std::isnan(v));
    EXPECT_TRUE(parse_float("0x10", v) && v == 16);
    for (const char* bad : {"", "1e999", "1,5", "0.5x", "infinity"}) EXPECT_FALSE(parse_float(bad, v)) << bad;
}

TEST(NumberText, CountsAreWholeNumbersFromZero) {
    uint64_t n = 0;
    EXPECT_TRUE(parse_count("18446744073709551615", n) && n == UINT64_MAX);
    EXPECT_TRUE(parse_count("0x10", n) && n == 16);
    EXPECT_TRUE(parse_count("010", n) && n == 10); // decimal, not octal
    for (const char* bad : {"", "-1", "+1", "18446744073709551616", "0x", "1e3", " 1"})
        EXPECT_FALSE(parse_count(bad, n)) << bad;
}

TEST(NumberText, Hex) {
    EXPECT_EQ(core::hex(0x1011C), "0x1011C");
    EXPECT_EQ(core::hex(0), "0x0");
    EXPECT_EQ(core::hex(static_cast<uint32_t>(-1)), "0xFFFFFFFF");
    // The second argument is a minimum number of digits, filled with zeros on the left.
    EXPECT_EQ(core::hex(0xFF, 6), "0x0000FF");
    EXPECT_EQ(core::signed_hex(0x262), "0x262");
    // The minus sign goes before the prefix, and the digits here are lower case, unlike those from
    // hex.
    EXPECT_EQ(core::signed_hex(-0x1f), "-0x1f");
}
