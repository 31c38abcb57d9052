// The course selector's static records as the module declares them, read
// before install so every host-owned field is still as the module left it,
// and its knob handlers called as the host calls them.
#include <gtest/gtest.h>

#include <cstring>

#include "core/host_service_table.h"
#include "core/panel.h"

namespace {

class CourseSelectorRecords : public ::testing::Test {
protected:
    void SetUp() override { gauge_ = &panel_.add(KORVCRS_MODULE); }

    const GaugeHeader& header() const { return gauge_->header(); }
    StaticImageElement& face() const { return *reinterpret_cast<StaticImageElement*>(*header().element_list); }
    StringElement& window() const { return *reinterpret_cast<StringElement*>(face().header.next_list[0]); }
    MovingImageElement& knob() const { return *reinterpret_cast<MovingImageElement*>(face().header.next_list[1]); }

    panel::Panel panel_;
    panel::Gauge* gauge_ = nullptr;
};

TEST_F(CourseSelectorRecords, HeaderAndFace) {
    EXPECT_EQ(header().version, 0x262);
    EXPECT_STREQ(header().name, "KORVcrs");
    EXPECT_EQ(header().default_size_mm, 100);
    EXPECT_EQ(header().reserved, 0);
    for (int32_t word : header().further) EXPECT_EQ(word, 0);

    const ElementHeader& root = face().header;
    EXPECT_EQ(root.kind, kStaticImage);
    EXPECT_EQ(root.resource_id, 1000);
    EXPECT_EQ(root.x, 0);
    EXPECT_EQ(root.y, 0);
    EXPECT_EQ(root.image_flags, 5u);
    EXPECT_EQ(root.failures, nullptr);
    EXPECT_EQ(root.gauge, &header());
    EXPECT_EQ(face().loaded_image, nullptr);
    EXPECT_EQ(root.next_list[0], &window().header);
    EXPECT_EQ(root.next_list[1], &knob().header);
    EXPECT_EQ(root.next_list[2], nullptr);
}

TEST_F(CourseSelectorRecords, CourseWindow) {
    const StringElement& w = window();
    EXPECT_EQ(w.header.kind, kString);
    EXPECT_EQ(w.header.resource_id, -1);
    EXPECT_EQ(w.header.x, 5);
    EXPECT_EQ(w.header.y, 18);
    EXPECT_EQ(w.header.image_flags, 6u);
    EXPECT_EQ(w.header.gauge, &header());
    EXPECT_EQ(w.sources[0].id, 0x2D);
    EXPECT_EQ(w.sources[1].id, 0);
    EXPECT_EQ(w.sources[2].id, 0);
    for (VarCallback* callback : w.var_callbacks) EXPECT_EQ(callback, nullptr);
    EXPECT_NE(w.string_callback, nullptr);
    EXPECT_EQ(w.text, nullptr);
    EXPECT_EQ(w.box_width, 61);
    EXPECT_EQ(w.box_height, 26);
    EXPECT_EQ(w.text_colour, RGB(255, 169, 67));
    EXPECT_EQ(w.background_colour, RGB(0, 0, 0));
    EXPECT_EQ(w.highlight_colour, RGB(255, 169, 67));
    EXPECT_STREQ(w.font_face, "Courier New");
    for (size_t i = std::strlen(w.font_face); i < sizeof w.font_face; ++i) EXPECT_EQ(w.font_face[i], 0) << i;
    EXPECT_EQ(w.font_weight, 700);
    EXPECT_EQ(w.character_set, 1);
    EXPECT_EQ(w.text_format, 0x25u);
    EXPECT_EQ(w.character_count, 3);
}

TEST_F(CourseSelectorRecords, CourseKnob) {
    const MovingImageElement& k = knob();
    EXPECT_EQ(k.header.kind, kMovingImage);
    EXPECT_EQ(k.header.resource_id, 3020);
    EXPECT_EQ(k.header.x, 18);
    EXPECT_EQ(k.header.y, 76);
    EXPECT_EQ(k.header.image_flags, 7u);
    EXPECT_EQ(k.header.gauge, &header());
    EXPECT_EQ(k.x.source.id, 1);
    EXPECT_NE(k.x.callback, nullptr);
    EXPECT_EQ(k.x.minimum, 0.0);
    EXPECT_EQ(k.x.maximum, 11.0);
    EXPECT_EQ(k.y.source.id, 0);
    ASSERT_NE(k.y.callback, nullptr);
    EXPECT_EQ(k.y.minimum, 0.0);
    EXPECT_EQ(k.y.maximum, 0.0);
    ModuleVar unused = {};
    EXPECT_EQ(k.y.callback(&unused), 1.0);
}

TEST_F(CourseSelectorRecords, WindowAndKnobShareOneFailureList) {
    const FailureRecord* list = window().header.failures;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(knob().header.failures, list);
    const FailureRecord expected[] = {{2, 3, 0}, {1, 3, 0}, {0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i].key, expected[i].key) << i;
        EXPECT_EQ(list[i].action, expected[i].action) << i;
        EXPECT_EQ(list[i].reserved, 0u) << i;
    }
}

TEST_F(CourseSelectorRecords, MouseList) {
    gauge_->install();
    const panel::MouseAreas* areas = gauge_->mouse_areas();
    ASSERT_NE(areas, nullptr);
    const MouseRect* list = areas->outermost().rect;
    struct Row {
        int32_t kind, x, y, width, height, cursor, help_id;
        uint32_t flags;
        bool handler;
    };
    const Row rows[] = {
        {kMouseParent, 0, 0, 0, 0, -1, 0, 0, false},
        {kMouseParent, 0, 72, 68, 40, -1, 0xA42E, 0, false},
        {kMouseChild, 0, 0, 34, 40, 2, 0, 0x20200000, true},
        {kMouseChild, 34, 0, 34, 40, 1, 0, 0x20200000, true},
        {kMouseEndOfParent, 0, 0, 0, 0, -1, 0, 0, false},
        {kMouseEndOfParent, 0, 0, 0, 0, -1, 0, 0, false},
        {kMouseEndOfList, 0, 0, 0, 0, -1, 0, 0, false},
    };
    for (int i = 0; i < 7; ++i) {
        const MouseRect& r = list[i];
        const Row& e = rows[i];
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(r.kind, e.kind);
        EXPECT_EQ(r.x, e.x);
        EXPECT_EQ(r.y, e.y);
        EXPECT_EQ(r.width, e.width);
        EXPECT_EQ(r.height, e.height);
        EXPECT_EQ(r.cursor, e.cursor);
        EXPECT_EQ(r.help_id, e.help_id);
        EXPECT_EQ(r.flags, e.flags);
        EXPECT_EQ(r.event_id, 0);
        EXPECT_EQ(r.handler != nullptr, e.handler);
        EXPECT_EQ(r.extra_data, 0u);
    }
    EXPECT_NE(list[2].handler, list[3].handler);
}

// Each half sends its one event with the value 1 and returns 1, whatever point
// and flags it is given.
TEST_F(CourseSelectorRecords, KnobHandlersIgnoreTheirArguments) {
    gauge_->install();
    const MouseRect* list = gauge_->mouse_areas()->outermost().rect;
    MousePoint far_away = {-1000, 5000};
    {
        panel::ServiceScope scope(*gauge_);
        EXPECT_EQ(list[2].handler(&far_away, 0), 1);
        EXPECT_EQ(list[3].handler(&far_away, kMouseLeftDrag), 1);
    }
    const std::vector<panel::KeyEvent> expected = {{0x1007E, 1}, {0x1007F, 1}};
    EXPECT_EQ(panel_.events().events(), expected);
}

} // namespace
