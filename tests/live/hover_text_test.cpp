// What the strip names under the pointer: the host has a text for every help
// id the five gauges carry, and a name for every control whose area has none.
#include <gtest/gtest.h>

#include <functional>

#include "core/mouse_areas.h"
#include "core/panel.h"
#include "live/help_texts.h"
#include "live/hover_text.h"

namespace {

void each_area(const core::MouseArea& area, const std::function<void(const core::MouseArea&)>& visit) {
    visit(area);
    for (const core::MouseArea& inner : area.children) each_area(inner, visit);
}

TEST(HoverText, EveryHelpIdOfTheGaugesHasAText) {
    core::Panel panel;
    for (const char* module : {KORVAP_MODULE, VANTOR_MODULE, LUMO_MODULE, KORVCRS_MODULE, QUADRANT_MODULE}) {
        const core::Gauge& gauge = panel.load(module);
        if (gauge.mouse_areas() == nullptr) continue;
        each_area(gauge.mouse_areas()->outermost(), [&](const core::MouseArea& area) {
            int32_t id = area.rect->help_id;
            if (id != 0) { EXPECT_FALSE(live::help_text(id).starts_with("help 0x")) << gauge.name() << " " << id; }
        });
    }
    EXPECT_EQ(live::help_text(0x1234), "help 0x1234");
}

// Points of the guidance panel's face, shown at its own size.
TEST(HoverText, NamesTheControlUnderThePointer) {
    core::Panel panel;
    core::Gauge& fgp = panel.load(KORVAP_MODULE);
    struct Case {
        int32_t x, y;
        const char* text;
    };
    for (const Case& c : {Case{225 + 50, 76 + 16, "KORVAP: Heading knob"},
                          Case{19 + 5, 10 + 5, "KORVAP: Flight guidance panel, IAS/Mach select (SEL)"},
                          Case{61 + 5, 47 + 5, "KORVAP: Flight guidance panel, Speed select (IAS SELECT)"},
                          Case{560, 60, "KORVAP: Flight guidance panel"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(live::hover_text({&fgp, fgp.hover(c.x, c.y)}), c.text);
    }
    EXPECT_EQ(live::hover_text({}), "");
}

} // namespace
