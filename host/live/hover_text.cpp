/*
 * Puts together the line for the control under the pointer: the gauge's name, then the help text,
 * then a host-given name where the control's own area has no help id. A text from the module's
 * names file goes before the host's table.
 */
#include "live/hover_text.h"

#include <cstring>

#include "live/author_names.h"
#include "live/help_texts.h"

namespace live {
namespace {

// The host's names for the controls whose areas carry no help id, by the
// gauge and the area's box as its record gives it.
struct UnhelpedControl {
    const char* gauge;
    int32_t x, y, width, height;
    const char* name;
};

// All four numbers must equal the area's record: a box moved by one unit no longer matches, and
// the line then ends with the inherited help.
constexpr UnhelpedControl unhelped_controls[] = {
    {"KORVAP", 19, 10, 32, 35, "IAS/Mach select (SEL)"},
    {"KORVAP", 61, 47, 42, 16, "Speed select (IAS SELECT)"},
};

const char* control_name(const char* gauge, const MouseRect& area) {
    for (const UnhelpedControl& c : unhelped_controls)
        if (std::strcmp(c.gauge, gauge) == 0 && c.x == area.x && c.y == area.y && c.width == area.width &&
            c.height == area.height)
            return c.name;
    return nullptr;
}

} // namespace

std::string hover_text(const PointerHover& hover) {
    if (hover.gauge == nullptr) return {};
    std::string text = hover.gauge->name();
    const AuthorNames& names = author_names(hover.gauge->module());
    auto authors = names.help.find(hover.area.help_id);
    std::string help = authors != names.help.end() ? authors->second : help_text(hover.area.help_id);
    const MouseRect* area = hover.area.parent;
    const char* name = area && area->help_id == 0 ? control_name(hover.gauge->name(), *area) : nullptr;
    // The comma only joins: with no help text before it, the name stands alone after the colon.
    if (name) help += (help.empty() ? "" : ", ") + std::string(name);
    if (!help.empty()) text += ": " + help;
    return text;
}

} // namespace live
