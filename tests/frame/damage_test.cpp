// The damage list: overlapping boxes become one, boxes apart stay apart, and
// past its room every box is still held.
#include <gtest/gtest.h>

#include <vector>

#include "render/damage.h"

namespace {

using render::Damage;
using render::PixelBox;

std::vector<PixelBox> boxes(const Damage& damage) { return {damage.begin(), damage.end()}; }

TEST(Damage, MergesWhatOverlapsAndKeepsWhatIsApart) {
    Damage damage;
    damage.add({0, 0, 10, 10});
    damage.add({20, 0, 10, 10});
    damage.add({}); // nothing
    EXPECT_EQ(boxes(damage), (std::vector<PixelBox>{{0, 0, 10, 10}, {20, 0, 10, 10}}));
    // A box over both joins them, and the merge reaches the one it joins next.
    damage.add({5, 5, 20, 2});
    EXPECT_EQ(boxes(damage), (std::vector<PixelBox>{{0, 0, 30, 10}}));
    // Boxes that only touch stay apart.
    damage.add({30, 0, 5, 5});
    EXPECT_EQ(boxes(damage).size(), 2u);
}

TEST(Damage, BoxesAreMovedToTheGaugesCorner) {
    Damage damage;
    damage.move_to(100, 50);
    damage.add({1, 2, 3, 4});
    EXPECT_EQ(boxes(damage), (std::vector<PixelBox>{{101, 52, 3, 4}}));
}

TEST(Damage, PastItsRoomEverythingIsMergedIntoOneBox) {
    Damage damage;
    for (int32_t i = 0; i <= static_cast<int32_t>(Damage::kRoom); ++i) damage.add({3 * i, 0, 1, 1});
    EXPECT_EQ(boxes(damage), (std::vector<PixelBox>{{0, 0, 3 * static_cast<int32_t>(Damage::kRoom) + 1, 1}}));
}

} // namespace
