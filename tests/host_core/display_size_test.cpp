// The displayed size a gauge gets, and the conversion of points between
// displayed and background pixels.
#include <gtest/gtest.h>

#include <string>

#include "core/display_size.h"
#include "core/host_error.h"

namespace {

using namespace core;

// Checks the arithmetic that turns a requested size into a displayed one and moves points between
// two scales. A missing height follows from the width and the bitmap's proportions, and a result
// over the limit must throw. Point scaling is tested in two forms, one rounding down and one
// rounding up, and both stop at the ends of the int32 range.
TEST(DisplaySize, WidthAloneKeepsTheBackgroundsProportionsTruncated) {
    struct Case {
        RequestedSize requested;
        Size bitmap, expected;
    } cases[] = {
        {{0, 0}, {130, 195}, {130, 195}},  // nothing given: the bitmap's own size
        {{65, 0}, {130, 195}, {65, 97}},   // 97.5 truncated
        {{260, 0}, {130, 195}, {260, 390}},
        {{32, 0}, {64, 48}, {32, 24}},
        {{32, 40}, {64, 48}, {32, 40}},    // both given: as given
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolve_display_size(c.requested, c.bitmap), c.expected)
            << c.requested.width << " x " << c.requested.height;
}

TEST(DisplaySize, ADerivedHeightBeyondTheLimitIsRefused) {
    // Exactly 16384 is still accepted. Below, 130 x 195 at that width would need a height of 16384
    // * 195 / 130 = 24576.
    EXPECT_EQ(resolve_display_size({16384, 0}, {8192, 8192}), (Size{16384, 16384}));
    for (Size bitmap : {Size{1, 8192}, Size{130, 195}}) {
        try {
            resolve_display_size({16384, 0}, bitmap);
            ADD_FAILURE() << bitmap.width << " x " << bitmap.height << ": accepted";
        } catch (const HostError& e) {
            EXPECT_NE(std::string(e.what()).find("is larger than 16384 pixels a side"), std::string::npos) << e.what();
        }
    }
}

TEST(DisplaySize, ScalingTruncatesTowardMinusInfinity) {
    struct Case {
        // 49 * 195 / 97 is about 98.5 and gives 98. The negative rows matter most: -1 * 65 / 130
        // is -0.5 and must give -1, where plain integer division would give 0.
        int32_t value, to, from, expected;
    } cases[] = {
        {48, 195, 97, 96}, {49, 195, 97, 98}, {32, 130, 65, 64}, {33, 130, 65, 66},
        {-1, 130, 65, -2}, {-1, 65, 130, -1}, {0, 7, 3, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(scale_coordinate(c.value, c.to, c.from), c.expected) << c.value;
}

TEST(DisplaySize, EdgesRoundUpAndFarPointsHoldToTheInt32Range) {
    struct Case {
        // With 1 * 96 / 64 = 1.5 the two results are 1 and 2, with -1.5 they are -2 and -1, and an
        // exact quotient gives the same for both. The last row's product is 2 to the power 34, too
        // large for 32 bits.
        int32_t value, to, from, floor, edge;
    } cases[] = {
        {1, 32, 64, 0, 1},       {1, 96, 64, 1, 2},     {-1, 96, 64, -2, -1}, {2, 32, 64, 1, 1},
        {INT32_MAX, 2, 1, INT32_MAX, INT32_MAX}, {INT32_MIN, 2, 1, INT32_MIN, INT32_MIN},
        {1 << 20, 16384, 1, INT32_MAX, INT32_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scale_coordinate(c.value, c.to, c.from), c.floor) << c.value << " * " << c.to << " / " << c.from;
        EXPECT_EQ(scale_edge(c.value, c.to, c.from), c.edge) << c.value << " * " << c.to << " / " << c.from;
    }
}

} // namespace
