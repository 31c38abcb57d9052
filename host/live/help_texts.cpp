/*
 * Looks a help id up in a small fixed table, row by row, and falls back to the id in hex so that
 * one without a text still shows something.
 */
#include "live/help_texts.h"

#include "core/number_text.h"

namespace live {
namespace {

struct HelpText {
    int32_t id;
    const char* text;
};

constexpr HelpText texts[] = {
    {0xA402, "Flight guidance panel"},
    {0xA1E0, "IAS/Mach knob"},
    {0xA403, "Autopilot engage (AP)"},
    {0xA443, "Autothrottle (ATS)"},
    {0xA405, "Altitude hold select (ALT SELECT)"},
    {0xA404, "Heading select (HDG SELECT)"},
    {0xA42C, "Level change (LVL)"},
    {0xA430, "Altitude knob"},
    {0xA42F, "Heading knob"},
    {0xA441, "Vertical speed wheel"},
    {0xA42D, "Yaw damper (YD)"},
    {0xA407, "Approach (APR)"},
    {0xA408, "Back course (BC)"},
    {0xA406, "Navigation (NAV)"},
    {0xA42E, "Course selector knob"},
    {0xA110, "Throttle levers"},
};

} // namespace

std::string help_text(int32_t id) {
    // Tested before the search, as the fallback would make a text even of 0; hover_text relies on
    // the empty result to leave out its colon.
    if (id == 0) return {};
    for (const HelpText& t : texts)
        if (t.id == id) return t.text;
    return "help " + core::hex(id);
}

} // namespace live
