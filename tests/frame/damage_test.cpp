// The damage list: overlapping boxes of one gauge become one, boxes apart
// stay apart however many there are, and other gauges' boxes are kept apart.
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

// Boxes of another gauge are not merged with this one's, overlapping or not;
// a box that grows by a merge reaches a box of its group passed before it.
TEST(Damage, MergesOnlyWithinAGaugesGroup) {
    Damage damage;
    damage.add({0, 0, 10, 10});
    damage.move_to(0, 0);
    damage.add({20, 0, 10, 10});
    damage.add({40, 0, 10, 10});
    damage.add({5, 0, 20, 1}); // over the first group's box and the second's
    EXPECT_EQ(boxes(damage), (std::vector<PixelBox>{{0, 0, 10, 10}, {40, 0, 10, 10}, {5, 0, 25, 10}}));
    damage.add({24, 5, 17, 1}); // the grown box and the one beyond it
    EXPECT_EQ(boxes(damage), (std::vector<PixelBox>{{0, 0, 10, 10}, {5, 0, 45, 10}}));
}

TEST(Damage, ManyBoxesApartStayApart) {
    Damage damage;
    for (int32_t i = 0; i < 1000; ++i) damage.add({3 * i, 0, 1, 1});
    EXPECT_EQ(damage.size(), 1000u);
    damage.clear();
    EXPECT_TRUE(damage.empty());
}

} // namespace
