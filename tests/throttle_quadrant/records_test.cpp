// The throttle quadrant's static records as the module declares them, read
// before install so every host-owned field is still as the module left it.
#include <gtest/gtest.h>

#include <cstring>

#include "core/panel.h"

namespace {

class QuadrantRecords : public ::testing::Test {
protected:
    void SetUp() override { gauge_ = &panel_.add(QUADRANT_MODULE); }

    const GaugeHeader& header() const { return gauge_->header(); }
    StaticImageElement& background() const {
        return *reinterpret_cast<StaticImageElement*>(*header().element_list);
    }
    // 1-based position in the root's next list: engine 2's lever first.
    SliderElement& lever(int n) const {
        return *reinterpret_cast<SliderElement*>(background().header.next_list[n - 1]);
    }

    panel::Panel panel_;
    panel::Gauge* gauge_ = nullptr;
};

TEST_F(QuadrantRecords, HeaderAndBackground) {
    EXPECT_EQ(header().version, 0x262);
    EXPECT_STREQ(header().name, "TWIN_THROTTLES");
    EXPECT_EQ(header().default_size_mm, 130);
    EXPECT_EQ(header().reserved, 0);
    for (int32_t word : header().further) EXPECT_EQ(word, 0);

    const ElementHeader& root = background().header;
    EXPECT_EQ(root.kind, kStaticImage);
    EXPECT_EQ(root.resource_id, 4096);
    EXPECT_EQ(root.x, 0);
    EXPECT_EQ(root.y, 0);
    EXPECT_EQ(root.image_flags, 1u);
    EXPECT_EQ(root.failures, nullptr);
    EXPECT_EQ(root.gauge, &header());
    EXPECT_EQ(background().loaded_image, nullptr);
    EXPECT_NE(root.next_list[0], nullptr);
    EXPECT_NE(root.next_list[1], nullptr);
    EXPECT_EQ(root.next_list[2], nullptr);
}

TEST_F(QuadrantRecords, Levers) {
    struct Row {
        int n;
        int32_t resource_id, x, variable;
    };
    const double scale = -0.005531;
    for (const Row& row : {Row{1, 12288, 67, 0xA3}, Row{2, 8192, 0, 0x80}}) {
        const SliderElement& e = lever(row.n);
        SCOPED_TRACE(row.n);
        EXPECT_EQ(e.header.kind, kSlider);
        EXPECT_EQ(e.header.resource_id, row.resource_id);
        EXPECT_EQ(e.header.x, row.x);
        EXPECT_EQ(e.header.y, 65);
        EXPECT_EQ(e.header.image_flags, 3u);
        EXPECT_EQ(e.header.gauge, &header());
        EXPECT_EQ(e.x.source.id, 0);
        EXPECT_EQ(e.x.callback, nullptr);
        EXPECT_EQ(e.x.scale, 0.0);
        EXPECT_EQ(e.y.source.id, row.variable);
        EXPECT_EQ(e.y.callback, nullptr);
        // the nearest 64-bit float to -0.005531, bit for bit
        EXPECT_EQ(std::memcmp(&e.y.scale, &scale, sizeof scale), 0) << e.y.scale;

        const FailureRecord* list = e.header.failures;
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list[0].key, 2);
        EXPECT_EQ(list[0].action, 0);
        EXPECT_EQ(list[0].reserved, 0u);
        EXPECT_EQ(list[1].key, 0);
        EXPECT_EQ(list[1].action, 0);
        EXPECT_EQ(list[1].reserved, 0u);
    }
    EXPECT_NE(lever(1).header.failures, lever(2).header.failures);
}

TEST_F(QuadrantRecords, MouseList) {
    gauge_->install();
    const MouseRect* list = gauge_->mouse_areas()->outermost().rect;
    struct Row {
        int32_t kind, x, y, width, height, cursor, help_id;
        uint32_t flags;
        bool handler;
    };
    const Row rows[] = {
        {kMouseParent, 0, 0, 0, 0, -1, 0xA110, 0, false},
        {kMouseChild, 0, 0, 65, 97, 5, 0, 0x20800000, true},
        {kMouseChild, 65, 0, 65, 97, 5, 0, 0x20800000, true},
        {kMouseEndOfParent, 0, 0, 0, 0, -1, 0, 0, false},
        {kMouseEndOfList, 0, 0, 0, 0, -1, 0, 0, false},
    };
    for (int i = 0; i < 5; ++i) {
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
    EXPECT_NE(list[1].handler, list[2].handler);
}

} // namespace
