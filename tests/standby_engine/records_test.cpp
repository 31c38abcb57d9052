// The standby engine indicator's static records as the module declares them
// (read before install, host-owned fields untouched) and its one bitmap.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/panel.h"
#include "gauge_records.h"

namespace {

using namespace gauge_test;

class StandbyEngineRecords : public GaugeRecords {
protected:
    StandbyEngineRecords() : GaugeRecords(LUMO_MODULE) {}

    // The cast behind element<> is unchecked, so n must be 1 to 8 here. That the record really is
    // a string element is established by the kind compared in expect_element_header.
    StringElement& readout(int n) const { return element<StringElement>(n); }
};

TEST_F(StandbyEngineRecords, HeaderNamesTheGaugeAndItsSize) {
    expect_gauge_header(header(), "KORV_LUMO_MIRDOLA", 162);
}

TEST_F(StandbyEngineRecords, RootIsTheTransparentBackgroundWithEightReadouts) {
    expect_root(root(), header(), 100, 1u, 8);
}

struct Row {
    int n;
    int32_t x, y, box_width, box_height, character_count, token;
};

// Odd n is the left column at x 14, even n the right one at x 102. Within a row of the gauge the
// right token is the left one plus 0x23, as in 0x8E and 0xB1.
constexpr Row kReadouts[] = {
    {1, 14, 66, 45, 20, 4, 0x8E},  {2, 102, 66, 45, 20, 4, 0xB1},  {3, 14, 95, 44, 19, 3, 0x90},
    {4, 102, 95, 44, 19, 3, 0xB3}, {5, 14, 125, 45, 19, 5, 0x88}, {6, 102, 125, 45, 19, 5, 0xAB},
    {7, 14, 155, 45, 19, 5, 0x87}, {8, 102, 155, 45, 19, 5, 0xAA},
};

TEST_F(StandbyEngineRecords, ReadoutsAreAmberSegmentDigitsInTheirBoxes) {
    for (const Row& row : kReadouts) {
        SCOPED_TRACE("readout " + std::to_string(row.n));
        // A reference into the module's own record, not a copy, because the header check compares
        // addresses such as the owning gauge's.
        const StringElement& r = readout(row.n);
        expect_element_header(r.header, header(), kString, -1, row.x, row.y, 6u);
        EXPECT_EQ(r.sources[0].id, row.token);
        EXPECT_EQ(r.sources[1].id, 0x14F);
        EXPECT_EQ(r.sources[2].id, 0);
        for (VarCallback* callback : r.var_callbacks) EXPECT_EQ(callback, nullptr);
        expect_text_style(r, {.box_width = row.box_width,
                              .box_height = row.box_height,
                              .text_colour = RGB(255, 183, 0),
                              .background_colour = RGB(0, 0, 0),
                              .highlight_colour = RGB(255, 255, 255),
                              .font_face = "ZovaviZerizad",
                              .font_weight = 400,
                              .character_set = 1,
                              .text_format = 0x25u,
                              .character_count = row.character_count});
    }
}

TEST_F(StandbyEngineRecords, AllEightShareOneFailureListOfKeyOneActionThree) {
    // The contents are checked once, on readout 1. The loop then compares only pointers, which is
    // enough to show that the other seven use the very same list.
    const FailureRecord* shared = readout(1).header.failures;
    expect_failure_list(shared, {{1, 3, 0}});
    for (int n = 2; n <= 8; ++n) EXPECT_EQ(readout(n).header.failures, shared) << n;
}

TEST_F(StandbyEngineRecords, EachReadoutHasATextRuleOfItsOwn) {
    // The set drops duplicates, so eight entries mean eight different callbacks. A single null
    // would still count as one entry, hence the separate check for it.
    std::set<StringCallback*> rules;
    for (int n = 1; n <= 8; ++n) rules.insert(readout(n).string_callback);
    EXPECT_EQ(rules.size(), 8u);
    EXPECT_EQ(rules.count(nullptr), 0u);
}

TEST_F(StandbyEngineRecords, EnginePairsDifferOnlyInXTokenAndTextRule) {
    for (int engine1 : {1, 3, 5, 7}) {
        SCOPED_TRACE("readouts " + std::to_string(engine1) + ", " + std::to_string(engine1 + 1));
        const StringElement& one = readout(engine1);
        // A byte copy, so the fields expected to differ can be overwritten without touching the
        // module's record, and padding still matches in the memcmp below.
        StringElement two = copy_of(readout(engine1 + 1));
        EXPECT_EQ(two.header.x, one.header.x + 88);
        EXPECT_EQ(two.sources[0].id, one.sources[0].id + 0x23);
        // With x, token and text rule made equal, any byte that still differs is an unexpected
        // difference. For readouts 1 and 2 the values replaced are x 102 by 14 and token 0xB1 by
        // 0x8E.
        two.header.x = one.header.x;
        two.sources[0].id = one.sources[0].id;
        two.string_callback = one.string_callback;
        EXPECT_EQ(std::memcmp(&two, &one, sizeof two), 0);
    }
}

// Uses load() on a panel of its own instead of the fixture, which only adds the module and works
// on its raw records; here the decoded image is needed.
TEST(StandbyEngineBitmap, BackgroundIsAllBlack) {
    core::Panel panel;
    const core::Bitmap& background = panel.load(LUMO_MODULE).element(0)->images[0];
    EXPECT_EQ(background.width, 162);
    EXPECT_EQ(background.height, 205);
    // The pixels are opaque black, alpha 0xFF, so the transparency seen in the picture is not
    // stored in the bitmap's alpha. ASSERT stops at the first of up to 33210 mismatches.
    for (uint32_t pixel : background.pixels) ASSERT_EQ(pixel, 0xFF000000u);
}

} // namespace
