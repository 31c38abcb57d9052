// panelhost inspect: a module's gauge header, element tree and mouse areas in
// readable form, as the host sees them after install.
#include <cstdio>
#include <string>

#include "app/command.h"
#include "app/common_options.h"
#include "app/file_arguments.h"
#include "core/element_kind.h"
#include "core/host_error.h"
#include "core/module.h"
#include "core/number_text.h"
#include "core/panel.h"

namespace app {
namespace {

using namespace core;

const char* const help = R"(usage: panelhost inspect [--modules DIR] [--call-limit S] MODULE

Binds the module file MODULE (a file, or a module's name in the gauges folder
DIR as a panel file names it: KORVcrs finds KORVcrs.gau, else KORVcrs.dll;
default: the Gauges or dist folder beside panelhost), runs its gauge's install routine and prints the
gauge header, every element in draw order (kind, bitmaps with their sizes,
position, image flags, variables, callbacks, ranges or scales, text box, font
and colours, failure list) and the mouse areas indented by nesting.
Sizes and positions are pixels of the gauge's background bitmap.

exit status: 0 printed, 1 the module could not be bound or installed, 2 bad arguments.
)";


// Nine significant digits are enough to tell any two float values apart, and %g drops trailing
// zeros: 1.0 prints as 1, a third as 0.333333333.
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

// Red is the lowest byte and blue the third: 0xFF8000 prints as RGB(0, 128, 255). The top byte is
// left out.
std::string colour(uint32_t c) {
    char text[32];
    std::snprintf(text, sizeof text, "RGB(%u, %u, %u)", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return text;
}

// Each name is added with a space before it, and substr(1) drops the first one. Bits without a
// name here still show in the hex value, which is printed in every case.
std::string image_flags(uint32_t flags) {
    std::string text = hex(flags);
    std::string names;
    if (flags & kImageTransparent) names += " transparent";
    if (flags & kImageErase) names += " erase";
    if (flags & kImageLitAtNight) names += " lit-at-night";
    return names.empty() ? text : text + " (" + names.substr(1) + ")";
}

// An id of 0 stands for no variable and prints as a dash, so a column keeps its place when a slot
// is empty.
std::string variable(const ModuleVar& var) { return var.id == 0 ? "-" : hex(static_cast<uint32_t>(var.id)); }

std::string bitmap(int32_t id, const Bitmap& b) {
    return std::to_string(id) + " (" + std::to_string(b.width) + " x " + std::to_string(b.height) + ")";
}

void print_element(const PlacedElement& e) {
    const ElementHeader& h = *e.element;
    std::printf("  %d %s at (%d, %d) flags %s\n", e.index, element_kind(e.kind).name, h.x, h.y,
                image_flags(h.image_flags).c_str());
    // Each as<T>() call sits under the case for its own kind, which is what makes the typed view
    // fit the element; a new kind needs its own case. The cases that read images[0] rely on that
    // element having at least one image.
    switch (e.kind) {
    case kStaticImage:
        std::printf("      bitmap %s\n", bitmap(h.resource_id, e.images[0]).c_str());
        break;
    case kSlider: {
        const auto& s = e.as<SliderElement>();
        std::printf("      bitmap %s\n", bitmap(h.resource_id, e.images[0]).c_str());
        std::printf("      x: var %s%s scale %s\n", variable(s.x.source).c_str(), s.x.callback ? " callback" : "",
                    number(s.x.scale).c_str());
        std::printf("      y: var %s%s scale %s\n", variable(s.y.source).c_str(), s.y.callback ? " callback" : "",
                    number(s.y.scale).c_str());
        break;
    }
    case kIcon: {
        const auto& icon = e.as<IconElement>();
        std::printf("      images");
        // Runs over the images actually held, not icon.image_count, which is printed separately
        // below so the two can be compared. Each image's resource id is worked out from the
        // element's base id and its index.
        for (size_t k = 0; k < e.images.size(); ++k)
            std::printf(" %s", bitmap(icon_resource(h.resource_id, static_cast<int32_t>(k)), e.images[k]).c_str());
        std::printf("\n      var %s%s switch type %d scale %s offset %s image count %d\n",
                    variable(icon.source).c_str(), icon.callback ? " callback" : "", icon.switch_type,
                    number(icon.scale).c_str(), number(icon.offset).c_str(), icon.image_count);
        break;
    }
    case kMovingImage: {
        const auto& m = e.as<MovingImageElement>();
        // The mask is held apart from the images list, and its resource id is derived from the
        // strip's.
        std::printf("      strip %s, mask %s\n", bitmap(h.resource_id, e.images[0]).c_str(),
                    bitmap(mask_resource(h.resource_id), e.mask).c_str());
        std::printf("      x: var %s%s range %s .. %s\n", variable(m.x.source).c_str(), m.x.callback ? " callback" : "",
                    number(m.x.minimum).c_str(), number(m.x.maximum).c_str());
        std::printf("      y: var %s%s range %s .. %s\n", variable(m.y.source).c_str(), m.y.callback ? " callback" : "",
                    number(m.y.minimum).c_str(), number(m.y.maximum).c_str());
        break;
    }
    case kString: {
        const auto& s = e.as<StringElement>();
        std::printf("      vars");
        // All three slots are printed even when empty, so the position in the line tells which
        // source a variable belongs to.
        for (int k = 0; k < 3; ++k)
            std::printf(" %s%s", variable(s.sources[k]).c_str(), s.var_callbacks[k] ? "+callback" : "");
        std::printf("%s\n", s.string_callback ? ", string callback" : "");
        std::printf("      box %d x %d, %d characters, format %s\n", s.box_width, s.box_height, s.character_count,
                    hex(s.text_format).c_str());
        // The precision stops the read after 32 characters, so a face name that fills 32 bytes
        // needs no terminator.
        std::printf("      font \"%.32s\" weight %d charset %d\n", s.font_face, s.font_weight, s.character_set);
        std::printf("      colours text %s, background %s, highlight %s\n", colour(s.text_colour).c_str(),
                    colour(s.background_colour).c_str(), colour(s.highlight_colour).c_str());
        break;
    }
    }
    if (!e.failures.empty()) {
        std::printf("      failures");
        for (const FailureRecord& f : e.failures) std::printf(" key %d action %d;", f.key, f.action);
        std::printf("\n");
    }
}

const char* cursor_name(int32_t cursor) {
    switch (cursor) {
    case kCursorNone: return "none";
    case kCursorUpArrow: return "up arrow";
    case kCursorDownArrow: return "down arrow";
    case kCursorHand: return "hand";
    }
    // The caller prints the raw number beside this name, so cursors not listed here can still be
    // told apart.
    return "other";
}

// Same scheme as image_flags: with no named bit set, only the hex value is returned.
std::string mouse_flags(uint32_t flags) {
    std::string names;
    if (flags & kMouseLeftClick) names += " click";
    if (flags & kMouseLeftRepeat) names += " repeat";
    if (flags & kMouseLeftDrag) names += " drag";
    return names.empty() ? hex(flags) : hex(flags) + " (" + names.substr(1) + ")";
}

void print_area(const MouseArea& area, int depth) {
    const MouseRect& r = *area.rect;
    // Two spaces for the outermost area and two more for each level: depth 0 gives 2, depth 1
    // gives 4, depth 2 gives 6.
    std::string indent(2 + 2 * static_cast<size_t>(depth), ' ');
    // A child is a leaf and ends the recursion here; a parent prints its own line first and then
    // its children one level deeper, so the output follows the nesting.
    if (area.is_child()) {
        std::printf("%schild (%d, %d, %d, %d) cursor %d (%s) flags %s%s\n", indent.c_str(), r.x, r.y, r.width, r.height,
                    r.cursor, cursor_name(r.cursor), mouse_flags(r.flags).c_str(), r.handler ? " handler" : "");
        return;
    }
    // A zero width and height is labelled as the whole gauge only on the outermost rectangle;
    // deeper down the zeros are printed without a label.
    std::printf("%sparent (%d, %d, %d, %d)%s help %s\n", indent.c_str(), r.x, r.y, r.width, r.height,
                depth == 0 && r.width == 0 && r.height == 0 ? " whole gauge" : "", hex(r.help_id).c_str());
    for (const MouseArea& child : area.children) print_area(child, depth + 1);
}

int inspect(int argc, char** argv) {
    CommonOptions common;
    std::string argument;
    auto read_own = [&](ArgumentCursor& cursor) -> std::string {
        std::string arg = cursor.argument();
        // A lone "-" is not taken as an option and goes on as the module's name. The common
        // options don't reach this reader, since read_command_line takes them first.
        if (arg.size() > 1 && arg[0] == '-') return "unknown option " + arg;
        // The empty string doubles as "not given yet", so an empty argument leaves it unset and
        // ends in the "no module given" error.
        if (!argument.empty()) return "give one module";
        argument = arg;
        return "";
    };
    // A value here is already the exit status: 0 after help, 2 after a usage error.
    if (std::optional<int> done = read_command_line(argc, argv, help, common, read_own)) return *done;
    if (argument.empty()) return usage_error("inspect", "no module given");
    try {
        std::string path = module_argument(argument, common.modules_dir);
        // The gauge below is a reference handed out by this panel, so the panel has to stay in
        // scope until the last line is printed.
        Panel panel;
        Gauge& gauge = panel.add(path);
        // Binding and installing come before the first print, so when either throws HostError,
        // standard output stays empty and only the reason appears on standard error.
        gauge.install();
        const GaugeHeader& h = gauge.header();
        std::printf("module %s\n", path.c_str());
        std::printf("gauge \"%s\" version %s default size %d mm\n", h.name, hex(h.version).c_str(), h.default_size_mm);
        Size bg = gauge.background_size();
        std::printf("background %d x %d\n", bg.width, bg.height);
        std::printf("elements (draw order, 0 is the root):\n");
        for (const PlacedElement& e : gauge.elements()) print_element(e);
        // A null pointer means the gauge has no mouse areas. Having them and having them
        // registered are separate facts, so unregistered areas are still printed, with a note.
        if (const MouseAreas* areas = gauge.mouse_areas()) {
            std::printf("mouse areas%s:\n", gauge.mouse_registered() ? "" : " (not registered)");
            print_area(areas->outermost(), 0);
        } else {
            std::printf("mouse areas: none\n");
        }
        return 0;
    } catch (const HostError& e) {
        // Only HostError ends here; std::bad_alloc passes on to run_command in main.cpp, which
        // also returns 1.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

} // namespace

extern const Command inspect_command = {"inspect", "print a module's gauge, elements and mouse areas", inspect};

} // namespace app
