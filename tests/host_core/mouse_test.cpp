// Mouse lists: reading nested boxes, hit tests, hover, and what the full probe
// gauge's handlers see. Clicks and drags end to end are in the probe scenarios.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/host_error.h"
#include "core/mouse_areas.h"
#include "core/panel.h"

namespace {

using namespace core;

// Feeds hand-written mouse lists to the area reader, then drives a loaded probe gauge with pointer
// actions. In the first group the handler serves only to fill the child records; the tests look at
// which record is hit, which help id applies and which lists are refused. In the second group
// press, drag, repeat and release act on the gauge in sequence, and the key events it sends show
// which handler calls took effect. Pointer positions there are in displayed pixels, which equal
// background pixels unless a display size is requested.
int32_t GAUGE_CALL handler(MousePoint*, uint32_t) { return 1; }

const std::string full_path = TEST_MODULES_DIR "/probe_full.gau";

TEST(MouseAreas, NestedBoxesAreRelativeToTheirParent) {
    // The outermost parent has no size of its own and covers the whole 64 x 48 gauge. The group at
    // (10, 20) puts its second child at x = 25 to 39, and the child at (2, 2) in the group at 50
    // lies at (52, 2).
    const MouseRect list[] = {
        mouse_parent(0, 0, 0, 0, 0x10),
        mouse_parent(10, 20, 30, 10, 0x11),
        mouse_child(0, 0, 15, 10, kCursorDownArrow, kMouseLeftClick, handler),
        mouse_child(15, 0, 15, 10, kCursorUpArrow, kMouseLeftClick, handler),
        mouse_end_of_parent,
        mouse_parent(50, 0, 10, 10, 0),
        mouse_child(2, 2, 6, 6, kCursorHand, kMouseLeftClick, handler),
        mouse_end_of_parent,
        mouse_end_of_parent,
        mouse_end_of_list,
    };
    MouseAreas areas(list, {64, 48});
    struct Case {
        // Boxes include their left and top edges but not their right and bottom ones: x = 39 is
        // still a hit and 40 is not, and (63, 47) is inside while x = 64 gets no help at all.
        int32_t x, y;
        const MouseRect* child;
        int32_t help;
    } cases[] = {
        {10, 20, &list[2], 0x11}, {24, 29, &list[2], 0x11}, {25, 20, &list[3], 0x11}, // the seam: right half
        {39, 29, &list[3], 0x11}, {40, 20, nullptr, 0x10},  {10, 30, nullptr, 0x10},
        {52, 2, &list[6], 0x10},  {51, 2, nullptr, 0x10},   // a group with help 0 shows the gauge's help
        {0, 0, nullptr, 0x10},    {63, 47, nullptr, 0x10},  {64, 10, nullptr, 0}, {-1, 10, nullptr, 0},
    };
    for (const Case& c : cases) {
        const MouseArea* found = areas.child_at(c.x, c.y);
        // The area found points back at the caller's own record, so the list has to outlive the
        // areas built from it.
        EXPECT_EQ(found ? found->rect : nullptr, c.child) << c.x << ", " << c.y;
        EXPECT_EQ(areas.help_at(c.x, c.y), c.help) << c.x << ", " << c.y;
    }
}

TEST(MouseAreas, OverlappingChildrenGoToTheFirstInListOrder) {
    const MouseRect list[] = {
        mouse_parent(0, 0, 0, 0, 0),
        mouse_child(0, 0, 20, 20, kCursorHand, kMouseLeftClick, handler),
        mouse_child(10, 10, 20, 20, kCursorHand, kMouseLeftClick, handler),
        mouse_end_of_parent,
        mouse_end_of_list,
    };
    MouseAreas areas(list, {64, 48});
    // The children share x and y from 10 to 19, so (15, 15) lies in both and the earlier one wins.
    // (25, 25) lies only in the second.
    EXPECT_EQ(areas.child_at(15, 15)->rect, &list[1]);
    EXPECT_EQ(areas.child_at(25, 25)->rect, &list[2]);
}

TEST(MouseAreas, RefusesListsWhoseParentsDoNotBalance) {
    const MouseRect child = mouse_child(0, 0, 4, 4, kCursorHand, kMouseLeftClick, handler);
    const MouseRect parent = mouse_parent(0, 0, 0, 0, 0);
    // Copied from a valid end record, so that the kind is the only thing wrong with it.
    MouseRect unknown = mouse_end_of_parent;
    unknown.kind = 9;
    struct Case {
        const char* name;
        std::vector<MouseRect> list;
        // Record numbers in the reasons count from one and include the end markers: in the open
        // parent case, record 3 is the end of the list.
        const char* reason;
    } cases[] = {
        {"child first", {child, mouse_end_of_list}, "record 1: kind 2, expected an outermost parent"},
        {"open parent", {parent, child, mouse_end_of_list}, "record 3: end of list with 1 parent(s) still open"},
        {"extra end", {parent, mouse_end_of_parent, mouse_end_of_parent, mouse_end_of_list},
         "record 3: end of parent without an open parent"},
        {"after the outermost", {parent, mouse_end_of_parent, child, mouse_end_of_list},
         "record 3: lies outside the outermost parent"},
        {"unknown kind", {parent, unknown, mouse_end_of_parent, mouse_end_of_list}, "record 2: unknown kind 9"},
    };
    for (const Case& c : cases) {
        try {
            MouseAreas areas(c.list.data(), {64, 48});
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const HostError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(MouseAreas, RefusesBoxesFarBeyondTheGauge) {
    // Each box alone is an int32; placed in its parent the first lies past the int32 range.
    const MouseRect beyond[] = {
        mouse_parent(0, 0, 0, 0, 0),
        mouse_parent(25, 0, 10, 10, 0),
        mouse_child(INT32_MAX, 0, 4, 4, kCursorHand, kMouseLeftClick, handler),
        mouse_end_of_parent,
        mouse_end_of_parent,
        mouse_end_of_list,
    };
    // Here the corner is fine and the width alone reaches too far, so far edges must be checked as
    // well as corners.
    const MouseRect huge[] = {
        mouse_parent(0, 0, INT32_MAX, 8, 0),
        mouse_end_of_parent,
        mouse_end_of_list,
    };
    // Only a pointer is passed and no length; the end-of-list record is what stops the reading.
    for (const MouseRect* list : {beyond, huge}) {
        try {
            MouseAreas areas(list, {64, 48});
            ADD_FAILURE() << "accepted";
        } catch (const HostError& e) {
            EXPECT_NE(std::string(e.what()).find("lies beyond 1048576 pixels of the gauge"), std::string::npos)
                << e.what();
        }
    }
}

class FullProbe : public ::testing::Test {
protected:
    std::vector<KeyEvent> events() { return panel.events().take(); }
    Panel panel;
};

TEST_F(FullProbe, HoverShowsTheChildsCursorAndTheInnermostHelp) {
    Gauge& gauge = panel.load(full_path);
    struct Case {
        int32_t x, y;
        int32_t cursor, help;
    } cases[] = {
        {18, 40, kCursorDownArrow, 0xA001}, {24, 40, kCursorUpArrow, 0xA001}, {20, 46, kCursorNone, 0xA000},
        {50, 5, kCursorHand, 0xA000},       {2, 2, kCursorNone, 0xA000},      {70, 5, kCursorNone, 0},
    };
    for (const Case& c : cases) {
        Hover hover = gauge.hover(c.x, c.y);
        EXPECT_EQ(hover.cursor, c.cursor) << c.x << ", " << c.y;
        EXPECT_EQ(hover.help_id, c.help) << c.x << ", " << c.y;
    }
    gauge.kill();
    // The same point showed the down arrow before the kill.
    EXPECT_EQ(gauge.hover(18, 40).cursor, kCursorNone); // an unregistered list shows nothing
}

TEST_F(FullProbe, AHeldButtonRepeatsOnlyWhileThePointerStaysOnItsChild) {
    Gauge& gauge = panel.load(full_path);
    // The press itself sends the first event; the two repeats that succeed add the others.
    EXPECT_TRUE(gauge.press(26, 40));
    EXPECT_TRUE(gauge.repeat());
    EXPECT_FALSE(gauge.drag(40, 40)); // the knob takes no drags, but the pointer has left it
    EXPECT_FALSE(gauge.repeat());
    // Coming back onto the child while the button is still held lets it repeat again, without a
    // new press.
    gauge.drag(28, 40);
    EXPECT_TRUE(gauge.repeat());
    gauge.release();
    EXPECT_FALSE(gauge.repeat());
    // Exactly three events: the refused repeats, both drags and the release sent none.
    EXPECT_EQ(events(), (std::vector<KeyEvent>(3, {0x102, 1})));
}

TEST_F(FullProbe, BackgroundRecordFollowsTheDisplaySize) {
    Gauge& gauge = panel.load(full_path, {32, 0});
    // The module's own root record is read through its header. The pointer is taken once and used
    // again after the resize, so the host must update that same record in place.
    auto* root = reinterpret_cast<StaticImageElement*>(*gauge.header().element_list);
    EXPECT_EQ(root->loaded_image->width, 32);
    EXPECT_EQ(root->loaded_image->height, 24);
    // The displayed image is 32 x 24, but the background size keeps reporting the bitmap's own
    // pixels.
    EXPECT_EQ(gauge.background_size(), (Size{64, 48}));
    gauge.set_display_size({128, 0});
    EXPECT_EQ(root->loaded_image->height, 96);
    // The display is twice the background's width, so x is halved. The vertical result depends on
    // the displayed height: 24 of 96 is a quarter of the way, which takes the value from 1000 to
    // 750.
    gauge.press(100, 0); // background (50, 0): the lever; its handler divides by 96
    gauge.drag(100, 24);
    EXPECT_EQ(events(), (std::vector<KeyEvent>{{0x103, 1000}, {0x103, 750}}));
}

TEST_F(FullProbe, ListenerHearsEachKeyEventAsItIsSent) {
    std::vector<KeyEvent> heard;
    // The listener is set before the gauge is loaded, so it is in place for the press and for the
    // repeat, and each adds one event.
    panel.events().set_listener([&](const KeyEvent& e) { heard.push_back(e); });
    Gauge& gauge = panel.load(full_path);
    gauge.press(18, 40);
    gauge.repeat();
    EXPECT_EQ(heard, (std::vector<KeyEvent>{{0x101, 1}, {0x101, 1}}));
}

} // namespace
