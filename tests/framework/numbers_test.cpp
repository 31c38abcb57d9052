// The modules' own conversions: defined results where a bare cast is not.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

TEST(Numbers, RoundHalfUpTakesExactHalvesTowardPlusInfinity) {
    const Conversion cases[] = {
        {0.5, 1}, {1.5, 2}, {2.5, 3}, {-0.5, 0}, {-1.5, -1}, {-2.5, -2},
        {0.49999999999999994, 0}, {2.4, 2}, {-2.6, -3}, {7.0, 7}, {std::nan(""), 0},
        // beyond the int32 range: its nearest end, never a step past it
        {2147483646.5, INT32_MAX}, {2147483647.5, INT32_MAX}, {1e300, INT32_MAX}, {inf, INT32_MAX},
        {-2147483647.6, INT32_MIN}, {-2147483648.6, INT32_MIN}, {-1e300, INT32_MIN}, {-inf, INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(round_half_up(c.value), c.expected) << "value " << c.value;
}

TEST(Numbers, RoundHalfEvenTakesExactHalvesToTheEvenNeighbour) {
    const Conversion cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.6, 3}, {-2.4, -2}, {1234.5, 1234}, {1235.5, 1236}, {std::nan(""), 0},
        // beyond the int32 range: its nearest end, never a step past it
        {2147483646.5, 2147483646}, {2147483647.5, INT32_MAX}, {1e300, INT32_MAX}, {inf, INT32_MAX},
        {-2147483647.5, -2147483648}, {-2147483648.6, INT32_MIN}, {-1e300, INT32_MIN}, {-inf, INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(round_half_even(c.value), c.expected) << "value " << c.value;
}

} // namespace
