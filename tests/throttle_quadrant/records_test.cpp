// The throttle quadrant's static records as the module declares them, read
// before install so every host-owned field is still as the module left it.
#include <gtest/gtest.h>

#include <cstring>

#include "core/panel.h"
#include "gauge_records.h"

namespace {

using namespace gauge_test;

class QuadrantRecords : public GaugeRecords {
protected:
    QuadrantRecords() : GaugeRecords(QUADRANT_MODULE) {}

    StaticImageElement& background() const { return root(); }
    // 1-based position in the root's next list: engine 2's lever first.
    SliderElement& lever(int n) const { return element<SliderElement>(n); }
};

TEST_F(QuadrantRecords, HeaderAndBackground) {
    expect_gauge_header(header(), "TWIN_THROTTLES", 130);
    expect_root(background(), header(), 4096, 1u, 2);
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
        expect_element_header(e.header, header(), kSlider, row.resource_id, row.x, 65, 3u);
        EXPECT_EQ(e.x.source.id, 0);
        EXPECT_EQ(e.x.callback, nullptr);
        EXPECT_EQ(e.x.scale, 0.0);
        EXPECT_EQ(e.y.source.id, row.variable);
        EXPECT_EQ(e.y.callback, nullptr);
        // the nearest 64-bit float to -0.005531, bit for bit
        EXPECT_EQ(std::memcmp(&e.y.scale, &scale, sizeof scale), 0) << e.y.scale;
        expect_failure_list(e.header.failures, {{2, 0, 0}});
    }
    EXPECT_NE(lever(1).header.failures, lever(2).header.failures);
}

TEST_F(QuadrantRecords, MouseList) {
    gauge_->install();
    const MouseRect* list = gauge_->mouse_areas()->outermost().rect;
    constexpr uint32_t kClickOrDrag = 0x20800000;
    const MouseRow rows[] = {
        parent(0, 0, 0, 0, 0xA110),
        child(0, 0, 65, 97, 5, kClickOrDrag),
        child(65, 0, 65, 97, 5, kClickOrDrag),
        end_of_parent,
        end_of_list,
    };
    expect_mouse_list(list, rows);
    EXPECT_NE(list[1].handler, list[2].handler);
}

} // namespace
