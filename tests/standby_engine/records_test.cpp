// The standby engine indicator's static records as the module declares them
// (read before install, host-owned fields untouched) and its one bitmap.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/panel.h"

namespace {

class StandbyEngineRecords : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        panel_ = new panel::Panel;
        header_ = const_cast<GaugeHeader*>(&panel_->add(LUMO_MODULE).header());
    }
    static void TearDownTestSuite() { delete panel_; }

    static StaticImageElement& root() { return *reinterpret_cast<StaticImageElement*>(*header_->element_list); }
    static StringElement& readout(int n) { return *reinterpret_cast<StringElement*>(root().header.next_list[n - 1]); }

    static panel::Panel* panel_;
    static GaugeHeader* header_;
};

panel::Panel* StandbyEngineRecords::panel_ = nullptr;
GaugeHeader* StandbyEngineRecords::header_ = nullptr;

TEST_F(StandbyEngineRecords, HeaderNamesTheGaugeAndItsSize) {
    EXPECT_EQ(header_->version, 0x262);
    EXPECT_STREQ(header_->name, "KORV_LUMO_MIRDOLA");
    EXPECT_EQ(header_->default_size_mm, 162);
    EXPECT_EQ(header_->reserved, 0);
    for (int32_t word : header_->further) EXPECT_EQ(word, 0);
}

TEST_F(StandbyEngineRecords, RootIsTheTransparentBackgroundWithEightReadouts) {
    const ElementHeader& background = root().header;
    EXPECT_EQ(background.kind, kStaticImage);
    EXPECT_EQ(background.resource_id, 100);
    EXPECT_EQ(background.x, 0);
    EXPECT_EQ(background.y, 0);
    EXPECT_EQ(background.image_flags, 1u);
    EXPECT_EQ(background.failures, nullptr);
    EXPECT_EQ(background.gauge, header_);
    for (int n = 1; n <= 8; ++n) EXPECT_NE(background.next_list[n - 1], nullptr) << n;
    EXPECT_EQ(background.next_list[8], nullptr);
}

struct Row {
    int n;
    int32_t x, y, box_width, box_height, character_count, token;
};

constexpr Row kReadouts[] = {
    {1, 14, 66, 45, 20, 4, 0x8E},  {2, 102, 66, 45, 20, 4, 0xB1},  {3, 14, 95, 44, 19, 3, 0x90},
    {4, 102, 95, 44, 19, 3, 0xB3}, {5, 14, 125, 45, 19, 5, 0x88}, {6, 102, 125, 45, 19, 5, 0xAB},
    {7, 14, 155, 45, 19, 5, 0x87}, {8, 102, 155, 45, 19, 5, 0xAA},
};

TEST_F(StandbyEngineRecords, ReadoutsAreAmberSegmentDigitsInTheirBoxes) {
    for (const Row& row : kReadouts) {
        SCOPED_TRACE("readout " + std::to_string(row.n));
        const StringElement& r = readout(row.n);
        EXPECT_EQ(r.header.kind, kString);
        EXPECT_EQ(r.header.resource_id, -1);
        EXPECT_EQ(r.header.x, row.x);
        EXPECT_EQ(r.header.y, row.y);
        EXPECT_EQ(r.header.gauge, header_);
        EXPECT_EQ(r.header.next_list, nullptr);
        EXPECT_EQ(r.header.image_flags, 6u);
        EXPECT_EQ(r.box_width, row.box_width);
        EXPECT_EQ(r.box_height, row.box_height);
        EXPECT_EQ(r.character_count, row.character_count);
        EXPECT_EQ(r.sources[0].id, row.token);
        EXPECT_EQ(r.sources[1].id, 0x14F);
        EXPECT_EQ(r.sources[2].id, 0);
        for (VarCallback* callback : r.var_callbacks) EXPECT_EQ(callback, nullptr);
        EXPECT_EQ(r.text, nullptr);
        EXPECT_EQ(r.text_colour, RGB(255, 183, 0));
        EXPECT_EQ(r.background_colour, RGB(0, 0, 0));
        EXPECT_EQ(r.highlight_colour, RGB(255, 255, 255));
        EXPECT_EQ(std::string(r.font_face, sizeof r.font_face), std::string("ZovaviZerizad").append(19, '\0'));
        EXPECT_EQ(r.font_weight, 400);
        EXPECT_EQ(r.character_set, 1);
        EXPECT_EQ(r.text_format, 0x25u);
    }
}

TEST_F(StandbyEngineRecords, AllEightShareOneFailureListOfKeyOneActionThree) {
    const FailureRecord* shared = readout(1).header.failures;
    ASSERT_NE(shared, nullptr);
    for (int n = 2; n <= 8; ++n) EXPECT_EQ(readout(n).header.failures, shared) << n;
    EXPECT_EQ(shared[0].key, 1);
    EXPECT_EQ(shared[0].action, 3);
    EXPECT_EQ(shared[0].reserved, 0u);
    EXPECT_EQ(shared[1].key, 0);
    EXPECT_EQ(shared[1].action, 0);
    EXPECT_EQ(shared[1].reserved, 0u);
}

TEST_F(StandbyEngineRecords, EachReadoutHasATextRuleOfItsOwn) {
    std::set<StringCallback*> rules;
    for (int n = 1; n <= 8; ++n) rules.insert(readout(n).string_callback);
    EXPECT_EQ(rules.size(), 8u);
    EXPECT_EQ(rules.count(nullptr), 0u);
}

// A byte copy of a record, padding included, to compare with memcmp.
StringElement copy_of(const StringElement& record) {
    StringElement copy;
    std::memcpy(static_cast<void*>(&copy), &record, sizeof copy);
    return copy;
}

TEST_F(StandbyEngineRecords, EnginePairsDifferOnlyInXTokenAndTextRule) {
    for (int engine1 : {1, 3, 5, 7}) {
        SCOPED_TRACE("readouts " + std::to_string(engine1) + ", " + std::to_string(engine1 + 1));
        const StringElement& one = readout(engine1);
        StringElement two = copy_of(readout(engine1 + 1));
        EXPECT_EQ(two.header.x, one.header.x + 88);
        EXPECT_EQ(two.sources[0].id, one.sources[0].id + 0x23);
        two.header.x = one.header.x;
        two.sources[0].id = one.sources[0].id;
        two.string_callback = one.string_callback;
        EXPECT_EQ(std::memcmp(&two, &one, sizeof two), 0);
    }
}

TEST(StandbyEngineBitmap, BackgroundIsAllBlack) {
    panel::Panel panel;
    const panel::Bitmap& background = panel.load(LUMO_MODULE).element(0)->images[0];
    EXPECT_EQ(background.width, 162);
    EXPECT_EQ(background.height, 205);
    for (uint32_t pixel : background.pixels) ASSERT_EQ(pixel, 0xFF000000u);
}

} // namespace
