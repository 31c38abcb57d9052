// The course selector's static records as the module declares them, read
// before install so every host-owned field is still as the module left it,
// and its knob handlers called as the host calls them.
#include <gtest/gtest.h>

#include "core/host_service_table.h"
#include "core/panel.h"
#include "gauge_records.h"

namespace {

using namespace gauge_test;

// The accessors fix the numbering the tests rely on: 0 is the root face, 1 the text window, 2 the
// knob. If the module's child list changes order, they must change with it.
class CourseSelectorRecords : public GaugeRecords {
protected:
    CourseSelectorRecords() : GaugeRecords(KORVCRS_MODULE) {}

    StaticImageElement& face() const { return root(); }
    StringElement& window() const { return element<StringElement>(1); }
    MovingImageElement& knob() const { return element<MovingImageElement>(2); }
};

TEST_F(CourseSelectorRecords, HeaderAndFace) {
    expect_gauge_header(header(), "KORVcrs", 100);
    expect_root(face(), header(), 1000, 5u, 2);
    EXPECT_EQ(face().header.next_list[0], &window().header);
    EXPECT_EQ(face().header.next_list[1], &knob().header);
}

TEST_F(CourseSelectorRecords, CourseWindow) {
    const StringElement& w = window();
    expect_element_header(w.header, header(), kString, -1, 5, 18, 6u);
    EXPECT_EQ(w.sources[0].id, 0x2D);
    EXPECT_EQ(w.sources[1].id, 0);
    EXPECT_EQ(w.sources[2].id, 0);
    for (VarCallback* callback : w.var_callbacks) EXPECT_EQ(callback, nullptr);
    EXPECT_NE(w.string_callback, nullptr);
    // The box spans x 5 to 65 (5 + 61 - 1) and rows 18 to 43 (18 + 26 - 1), the dark window
    // FaceLayout expects in the face bitmap, so the two must move together.
    expect_text_style(w, {.box_width = 61,
                          .box_height = 26,
                          .text_colour = RGB(255, 169, 67),
                          .background_colour = RGB(0, 0, 0),
                          .highlight_colour = RGB(255, 169, 67),
                          .font_face = "Courier New",
                          .font_weight = 700,
                          .character_set = 1,
                          .text_format = 0x25u,
                          .character_count = 3});
}

TEST_F(CourseSelectorRecords, CourseKnob) {
    expect_element_header(knob().header, header(), kMovingImage, 3020, 18, 76, 7u);
    expect_knob_axes(knob());
}

TEST_F(CourseSelectorRecords, WindowAndKnobShareOneFailureList) {
    const FailureRecord* list = window().header.failures;
    expect_failure_list(list, {{2, 3, 0}, {1, 3, 0}});
    // Compares addresses, not contents, so the records checked through the window hold for the
    // knob too.
    EXPECT_EQ(knob().header.failures, list);
}

TEST_F(CourseSelectorRecords, MouseList) {
    gauge_->install();
    const core::MouseAreas* areas = gauge_->mouse_areas();
    ASSERT_NE(areas, nullptr);
    const MouseRect* list = areas->outermost().rect;
    constexpr uint32_t kHeld = 0x20200000;
    // Child positions are relative to their parent: the halves, 34 wide each, fill x 0 to 67 of
    // rows 72 to 111. A press at (17, 92) therefore lands in the left half, list[2], and one at
    // (50, 92) in the right, list[3].
    const MouseRow rows[] = {
        parent(0, 0, 0, 0, 0),
        parent(0, 72, 68, 40, 0xA42E), child(0, 0, 34, 40, 2, kHeld), child(34, 0, 34, 40, 1, kHeld), end_of_parent,
        end_of_parent,
        end_of_list,
    };
    expect_mouse_list(list, rows);
    // With one handler for both halves the knob could turn only one way.
    EXPECT_NE(list[2].handler, list[3].handler);
}

// Each half sends its one event with the value 1 and returns 1, whatever point
// and flags it is given.
TEST_F(CourseSelectorRecords, KnobHandlersIgnoreTheirArguments) {
    gauge_->install();
    const MouseRect* list = gauge_->mouse_areas()->outermost().rect;
    MousePoint far_away = {-1000, 5000};
    {
        core::ServiceScope scope(*gauge_);
        EXPECT_EQ(list[2].handler(&far_away, 0), 1);
        EXPECT_EQ(list[3].handler(&far_away, kMouseLeftDrag), 1);
    }
    // Events stand in call order, the left half's 0x1007E first. Comparing the whole list also
    // rejects a repeated or extra event.
    const std::vector<core::KeyEvent> expected = {{0x1007E, 1}, {0x1007F, 1}};
    EXPECT_EQ(panel_.events().events(), expected);
}

} // namespace
