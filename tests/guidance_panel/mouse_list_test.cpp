// The guidance panel's mouse-area list record by record, the invariants the
// host relies on, and each child's handler called as the host calls it.
#include <gtest/gtest.h>

#include "core/host_service_table.h"
#include "core/panel.h"
#include "gauge_records.h"

namespace {

using namespace gauge_test;

class GuidancePanelMouseList : public ::testing::Test {
protected:
    void SetUp() override {
        gauge_ = &panel_.load(KORVAP_MODULE);
        list_ = gauge_->mouse_areas()->outermost().rect;
    }

    core::Panel panel_;
    core::Gauge* gauge_ = nullptr;
    const MouseRect* list_ = nullptr;
};

constexpr uint32_t kClick = 0x20000000, kHeld = 0x20200000;

const MouseRow kRows[] = {
    parent(0, 0, 0, 0, 0xA402),
    parent(50, 71, 66, 32, 0xA1E0), child(0, 0, 33, 32, 2, kHeld), child(33, 0, 33, 32, 1, kHeld), end_of_parent,
    parent(140, 53, 23, 25, 0xA403), child(0, 0, 23, 25, 5, kClick), end_of_parent,
    parent(399, 44, 42, 16, 0xA405), child(0, 0, 42, 16, 5, kClick), end_of_parent,
    parent(238, 44, 42, 16, 0xA404), child(0, 0, 42, 16, 5, kClick), end_of_parent,
    parent(163, 21, 23, 25, 0xA443), child(0, 0, 23, 23, 5, kClick), end_of_parent,
    parent(348, 48, 23, 25, 0xA42C), child(0, 0, 23, 25, 5, kClick), end_of_parent,
    parent(385, 77, 66, 32, 0xA430), child(0, 0, 33, 32, 2, kHeld), child(33, 0, 33, 32, 1, kHeld), end_of_parent,
    parent(225, 76, 66, 32, 0xA42F), child(0, 0, 33, 32, 2, kHeld), child(33, 0, 33, 32, 1, kHeld), end_of_parent,
    parent(478, 50, 52, 60, 0xA441), child(0, 0, 52, 30, 2, kHeld), child(0, 30, 52, 30, 1, kHeld), end_of_parent,
    parent(61, 47, 42, 16, 0), child(0, 0, 42, 16, 5, kClick), end_of_parent,
    parent(19, 10, 32, 35, 0), child(0, 0, 32, 35, 5, kClick), end_of_parent,
    parent(312, 81, 23, 25, 0xA42D), child(0, 0, 23, 25, 5, kClick), end_of_parent,
    parent(345, 11, 26, 28, 0xA407), child(0, 0, 26, 28, 5, kClick), end_of_parent,
    parent(310, 45, 26, 28, 0xA408), child(0, 0, 26, 28, 5, kClick), end_of_parent,
    parent(310, 11, 26, 28, 0xA406), child(0, 0, 26, 28, 5, kClick), end_of_parent,
    end_of_parent,
    end_of_list,
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

TEST_F(GuidancePanelMouseList, Records) { expect_mouse_list(list_, kRows); }

// Fifteen groups inside the face, none overlapping another.
TEST_F(GuidancePanelMouseList, GroupsLieInsideTheFaceApart) {
    const auto& groups = gauge_->mouse_areas()->outermost().children;
    ASSERT_EQ(groups.size(), 15u);
    for (size_t i = 0; i < groups.size(); ++i) {
        const core::MouseArea& a = groups[i];
        EXPECT_GE(a.x, 0) << i;
        EXPECT_GE(a.y, 0) << i;
        EXPECT_LE(a.x + a.width, 590) << i;
        EXPECT_LE(a.y + a.height, 115) << i;
        for (size_t j = i + 1; j < groups.size(); ++j) {
            const core::MouseArea& b = groups[j];
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                               b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

// Each child's handler, called in list order with a point far outside its box
// and flags it does not carry, returns 1 and sends its event. Fresh from load:
// IAS mode, every variable 0, so the guarded toggles release, the IAS SELECT
// button (AP off) and the SEL button (nothing engaged) send nothing.
TEST_F(GuidancePanelMouseList, HandlersIgnoreTheirArguments) {
    const std::vector<core::KeyEvent> expected = {
        {0x10169, 1}, {0x10168, 1}, // IAS knob
        {0x1002C, 1},               // AP
        {0x10238, 1},               // ALT SELECT
        {0x1023B, 1},               // HDG SELECT
        {0x10144, 1},               // ATS
        {0x10119, 1},               // LVL
        {0x10165, 1}, {0x10164, 1}, // ALT knob
        {0x10158, 1}, {0x10157, 1}, // HDG knob
        {0x10167, 1}, {0x10166, 1}, // V/S wheel
                                    // IAS SELECT, then SEL: nothing
        {0x10101, 1},               // YD
        {0x100BC, 1},               // APR
        {0x100C0, 1},               // BC
        {0x100C1, 1},               // NAV
    };
    MousePoint far_away = {-1000, 5000};
    int children = 0;
    {
        core::ServiceScope scope(*gauge_);
        for (int i = 0; i < kRowCount; ++i)
            if (list_[i].kind == kMouseChild) {
                EXPECT_EQ(list_[i].handler(&far_away, kMouseLeftDrag), 1) << i;
                ++children;
            }
    }
    EXPECT_EQ(children, 19);
    EXPECT_EQ(panel_.events().events(), expected);
}

} // namespace
