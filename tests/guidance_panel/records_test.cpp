// The guidance panel's static records as the module declares them, read
// before install so every host-owned field is still as the module left it,
// and the order of its eleven module variables as the host is handed them.
#include <gtest/gtest.h>

#include "core/panel.h"
#include "gauge_records.h"

namespace {

using namespace gauge_test;

class GuidancePanelRecords : public GaugeRecords {
protected:
    GuidancePanelRecords() : GaugeRecords(KORVAP_MODULE) {}

    StaticImageElement& face() const { return root(); }
};

TEST_F(GuidancePanelRecords, HeaderAndFace) {
    expect_gauge_header(header(), "KORVAP", 370);
    expect_root(face(), header(), 1000, 5u, 17);
}

// The seventeen elements in drawing order: kind, bitmap, position, variables,
// callbacks and flags, all sharing one failure list.
TEST_F(GuidancePanelRecords, ElementTable) {
    struct Row {
        int32_t kind, resource_id, x, y, first_var, second_var;
        bool callback; // string: its string callback; icon: its var callback
        uint32_t flags;
    };
    const Row rows[] = {
        {kString, -1, 390, 18, 0x6D, 0, true, 6},        // ALT window
        {kString, -1, 230, 17, 0x6B, 0, true, 6},        // HDG window
        {kString, -1, 471, 18, 0x78, 0, true, 6},        // V/S window
        {kIcon, 2900, 140, 53, 0x67, 0, false, 7},       // AP light
        {kIcon, 2700, 312, 81, 0x72, 0, false, 7},       // YD light
        {kIcon, 2600, 347, 47, 0x68, 0, false, 7},       // LVL light
        {kIcon, 3000, 400, 49, 0x6C, 0, false, 7},       // ALT SELECT light
        {kIcon, 3000, 237, 47, 0x6A, 0, false, 7},       // HDG SELECT light
        {kIcon, 2520, 312, 13, 0x69, 0, false, 7},       // NAV light
        {kIcon, 2530, 163, 21, 0x7B, 0, false, 7},       // ATS light
        {kString, -1, 60, 16, 0x74, 0x76, true, 6},      // IAS/M window
        {kIcon, 3000, 61, 47, 1, 0, true, 7},            // IAS SELECT light
        {kIcon, 2540, 312, 47, 0x71, 0, false, 7},       // BC light
        {kIcon, 2800, 347, 13, 0x70, 0, false, 7},       // APR light
        {kMovingImage, 3020, 66, 72, 1, 0, true, 7},     // IAS knob
        {kMovingImage, 3020, 241, 76, 1, 0, true, 7},    // HDG knob
        {kMovingImage, 3020, 404, 77, 1, 0, true, 7},    // ALT knob
    };
    const FailureRecord* failures = element<ElementHeader>(1).failures;
    expect_failure_list(failures, {{2, 3, 0}, {1, 3, 0}});
    for (int n = 1; n <= 17; ++n) {
        const Row& e = rows[n - 1];
        const ElementHeader& h = element<ElementHeader>(n);
        SCOPED_TRACE(::testing::Message() << "element " << n);
        expect_element_header(h, header(), e.kind, e.resource_id, e.x, e.y, e.flags);
        EXPECT_EQ(h.failures, failures);
        if (e.kind == kString) {
            const auto& s = element<StringElement>(n);
            EXPECT_EQ(s.sources[0].id, e.first_var);
            EXPECT_EQ(s.sources[1].id, e.second_var);
            EXPECT_EQ(s.sources[2].id, 0);
            EXPECT_NE(s.string_callback, nullptr);
        } else if (e.kind == kIcon) {
            const auto& icon = element<IconElement>(n);
            EXPECT_EQ(icon.source.id, e.first_var);
            EXPECT_EQ(icon.callback != nullptr, e.callback);
            EXPECT_EQ(icon.switch_type, 0);
            EXPECT_EQ(icon.scale, 0.0);
            EXPECT_EQ(icon.offset, 0.0);
            EXPECT_EQ(icon.image_count, 2);
        } else {
            expect_knob_axes(element<MovingImageElement>(n));
        }
    }
    // each knob shows its own counter
    VarCallback* ias = element<MovingImageElement>(15).x.callback;
    EXPECT_NE(ias, element<MovingImageElement>(16).x.callback);
    EXPECT_NE(ias, element<MovingImageElement>(17).x.callback);
    EXPECT_NE(element<MovingImageElement>(16).x.callback, element<MovingImageElement>(17).x.callback);
}

// Amber bold Courier New on black, centred on one line; the HDG window's
// highlight differs; only the IAS/M window has variable callbacks, each
// handing its variable's value through.
TEST_F(GuidancePanelRecords, Windows) {
    struct Row {
        int n, width, characters;
        uint32_t highlight;
    };
    const Row rows[] = {
        {1, 61, 5, RGB(255, 169, 67)},  // ALT
        {2, 49, 3, RGB(255, 169, 11)},  // HDG
        {3, 63, 5, RGB(255, 169, 67)},  // V/S
        {11, 49, 4, RGB(255, 169, 67)}, // IAS/M
    };
    for (const Row& e : rows) {
        const StringElement& w = element<StringElement>(e.n);
        SCOPED_TRACE(::testing::Message() << "element " << e.n);
        expect_text_style(w, {.box_width = e.width,
                              .box_height = 26,
                              .text_colour = RGB(255, 169, 67),
                              .background_colour = RGB(0, 0, 0),
                              .highlight_colour = e.highlight,
                              .font_face = "Courier New",
                              .font_weight = 700,
                              .character_set = 1,
                              .text_format = 0x25u,
                              .character_count = e.characters});
        EXPECT_EQ(w.var_callbacks[2], nullptr);
        if (e.n != 11) {
            EXPECT_EQ(w.var_callbacks[0], nullptr);
            EXPECT_EQ(w.var_callbacks[1], nullptr);
        }
    }
    const StringElement& ias_m = element<StringElement>(11);
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(ias_m.var_callbacks[i], nullptr) << i;
        ModuleVar var = {.id = 0x74, .value = -3.25};
        EXPECT_EQ(ias_m.var_callbacks[i](&var), -3.25) << i;
        EXPECT_EQ(var.value, -3.25) << i;
    }
}

// Registered in their fixed order on initialize, refreshed in the same order,
// through the same records, on update.
TEST_F(GuidancePanelRecords, ModuleVariableOrder) {
    panel_.calls().enable(true);
    gauge_->install();
    gauge_->initialize();
    gauge_->update();
    std::vector<const ModuleVar*> registered, refreshed;
    for (const core::HostCall& call : panel_.calls().calls()) {
        auto* var = reinterpret_cast<const ModuleVar*>(static_cast<uintptr_t>(call.args.at(0)));
        if (call.slot == "initialize_module_var") registered.push_back(var);
        if (call.slot == "lookup_module_var") refreshed.push_back(var);
    }
    const int32_t order[] = {0x6C, 0x6A, 0x67, 0x69, 0x6F, 0x70, 0x71, 0x73, 0x75, 0x74, 0x76};
    ASSERT_EQ(registered.size(), 11u);
    EXPECT_EQ(refreshed, registered);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(registered[i]->id, order[i]) << i;
}

} // namespace
