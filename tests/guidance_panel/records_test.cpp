// The guidance panel's static records as the module declares them, read
// before install so every host-owned field is still as the module left it,
// and the order of its eleven module variables as the host is handed them.
#include <gtest/gtest.h>

#include <cstring>

#include "core/panel.h"

namespace {

class GuidancePanelRecords : public ::testing::Test {
protected:
    void SetUp() override { gauge_ = &panel_.add(KORVAP_MODULE); }

    const GaugeHeader& header() const { return gauge_->header(); }
    StaticImageElement& face() const { return *reinterpret_cast<StaticImageElement*>(*header().element_list); }
    // 1-based, as the panel's element table counts.
    template <class T>
    T& element(int n) const { return *reinterpret_cast<T*>(face().header.next_list[n - 1]); }

    panel::Panel panel_;
    panel::Gauge* gauge_ = nullptr;
};

TEST_F(GuidancePanelRecords, HeaderAndFace) {
    EXPECT_EQ(header().version, 0x262);
    EXPECT_STREQ(header().name, "KORVAP");
    EXPECT_EQ(header().default_size_mm, 370);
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
    for (int n = 1; n <= 17; ++n) EXPECT_NE(root.next_list[n - 1], nullptr) << n;
    EXPECT_EQ(root.next_list[17], nullptr);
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
    ASSERT_NE(failures, nullptr);
    const FailureRecord expected_failures[] = {{2, 3, 0}, {1, 3, 0}, {0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(failures[i].key, expected_failures[i].key) << i;
        EXPECT_EQ(failures[i].action, expected_failures[i].action) << i;
        EXPECT_EQ(failures[i].reserved, 0u) << i;
    }
    for (int n = 1; n <= 17; ++n) {
        const Row& e = rows[n - 1];
        const ElementHeader& h = element<ElementHeader>(n);
        SCOPED_TRACE(::testing::Message() << "element " << n);
        EXPECT_EQ(h.kind, e.kind);
        EXPECT_EQ(h.resource_id, e.resource_id);
        EXPECT_EQ(h.x, e.x);
        EXPECT_EQ(h.y, e.y);
        EXPECT_EQ(h.image_flags, e.flags);
        EXPECT_EQ(h.special_flags, 0u);
        EXPECT_EQ(h.reserved, 0);
        EXPECT_EQ(h.gauge, &header());
        EXPECT_EQ(h.failures, failures);
        EXPECT_EQ(h.next_list, nullptr);
        EXPECT_EQ(h.host_link, nullptr);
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
            const auto& knob = element<MovingImageElement>(n);
            EXPECT_EQ(knob.x.source.id, 1);
            EXPECT_NE(knob.x.callback, nullptr);
            EXPECT_EQ(knob.x.minimum, 0.0);
            EXPECT_EQ(knob.x.maximum, 11.0);
            EXPECT_EQ(knob.y.source.id, 0);
            ASSERT_NE(knob.y.callback, nullptr);
            EXPECT_EQ(knob.y.minimum, 0.0);
            EXPECT_EQ(knob.y.maximum, 0.0);
            ModuleVar unused = {};
            EXPECT_EQ(knob.y.callback(&unused), 1.0);
        }
    }
    // each knob shows its own counter
    const VarCallback* ias = element<MovingImageElement>(15).x.callback;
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
        EXPECT_EQ(w.text, nullptr);
        EXPECT_EQ(w.box_width, e.width);
        EXPECT_EQ(w.box_height, 26);
        EXPECT_EQ(w.text_colour, RGB(255, 169, 67));
        EXPECT_EQ(w.background_colour, RGB(0, 0, 0));
        EXPECT_EQ(w.highlight_colour, e.highlight);
        EXPECT_STREQ(w.font_face, "Courier New");
        for (size_t i = std::strlen(w.font_face); i < sizeof w.font_face; ++i) EXPECT_EQ(w.font_face[i], 0) << i;
        EXPECT_EQ(w.font_weight, 700);
        EXPECT_EQ(w.character_set, 1);
        EXPECT_EQ(w.text_format, 0x25u);
        EXPECT_EQ(w.character_count, e.characters);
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
    for (const panel::HostCall& call : panel_.calls().calls()) {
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
