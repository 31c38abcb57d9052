// The modules' own conversions: defined results where a bare cast is not.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine_readings.h"
#include "numbers.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct Conversion {
    double value;
    int32_t expected;
};

TEST(Numbers, ToInt32TruncatesTowardZeroAndHoldsTheEnds) {
    const Conversion cases[] = {
        {0.0, 0},          {-0.0, 0},          {0.99, 0},           {-0.99, 0},
        {359.9, 359},      {-359.9, -359},     {std::nan(""), 0},   {inf, INT32_MAX},
        {-inf, INT32_MIN}, {1e300, INT32_MAX}, {-1e300, INT32_MIN}, {2147483647.0, INT32_MAX},
        {2147483646.9, 2147483646}, {2147483648.0, INT32_MAX}, {-2147483648.0, INT32_MIN},
        {-2147483647.9, -2147483647}, {-2147483649.0, INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(to_int32(c.value), c.expected) << "value " << c.value;
}

struct Hundredths {
    double value;
    int32_t up, to_even;
};

TEST(Numbers, NearestHundredthsRoundTheExactValueOfTheDouble) {
    const Hundredths cases[] = {
        // exact halves: up goes toward +infinity, to_even to the even count
        {1.125, 113, 112}, {1.375, 138, 138}, {-1.125, -112, -112}, {0.125, 13, 12}, {-0.125, -12, -12},
        // the product in doubles lands on a half the value is not at
        {14592 * 6.4 / 65536, 143, 143}, // 1.42500000000000004...
        {11008 * 6.4 / 65536, 107, 107}, // 1.07499999999999995...
        {-11008 * 6.4 / 65536, -107, -107},
        {80.095, 8009, 8009},               // 80.09499999999999886..., its product in doubles 8009.5
        {0.0, 0, 0}, {-0.0, 0, 0}, {4.9e-324, 0, 0}, {0.95, 95, 95}, {9.9951171875, 1000, 1000},
        {std::nan(""), 0, 0}, {-std::nan(""), 0, 0},
        // beyond the int32 range: its nearest end, never a step past it
        {21474836.46875, INT32_MAX, INT32_MAX}, {21474836.484375, INT32_MAX, INT32_MAX},
        {-21474836.484375, INT32_MIN, INT32_MIN}, {-21474836.4921875, INT32_MIN, INT32_MIN},
        {33554432.0, INT32_MAX, INT32_MAX}, {1e300, INT32_MAX, INT32_MAX}, {inf, INT32_MAX, INT32_MAX},
        {-1e300, INT32_MIN, INT32_MIN}, {-inf, INT32_MIN, INT32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nearest_hundredths(c.value, Halves::up), c.up) << "value " << c.value;
        EXPECT_EQ(nearest_hundredths(c.value, Halves::to_even), c.to_even) << "value " << c.value;
    }
}

// A double's 53 bits times 100 need 60: the x87 long double holds the product
// exactly, so it can say where the value lies against the half.
int32_t reference_hundredths(double v, Halves halves) {
    static_assert(std::numeric_limits<long double>::digits >= 60);
    long double exact = static_cast<long double>(v) * 100;
    long double below = std::floor(exact);
    long double rest = exact - below;
    bool up = rest > 0.5L || (rest == 0.5L && (halves == Halves::up || std::fmod(below, 2.0L) != 0));
    return static_cast<int32_t>(below) + (up ? 1 : 0);
}

// Every whole token of the engine variables the readouts round, as both gauges
// and their three rules see it.
TEST(Numbers, NearestHundredthsMatchExactRoundingForEveryWholeToken) {
    for (int32_t token = -65536; token <= 65536; ++token) {
        double ratio = pressure_ratio(token), percent = spool_percent(token);
        ASSERT_EQ(nearest_hundredths(ratio, Halves::up), reference_hundredths(ratio, Halves::up)) << "EPR " << token;
        ASSERT_EQ(nearest_hundredths(magnitude(ratio), Halves::to_even),
                  reference_hundredths(magnitude(ratio), Halves::to_even)) << "EPR " << token;
        ASSERT_EQ(nearest_hundredths(magnitude(percent), Halves::to_even),
                  reference_hundredths(magnitude(percent), Halves::to_even)) << "percent " << token;
    }
}

} // namespace
