// A probe gauge that changes its icon's record after install: installed with
// two images (300 and 303), its variable callback raises the image count to
// 40 once the heading setting reads 13 and asks for the last of them.
#include "numbers.h"
#include "routines.h"

extern IconElement probe_icon;

static double GAUGE_CALL probe_icon_rule(ModuleVar* var) {
    if (to_int32(var->value) != 13) return var->value;
    probe_icon.image_count = 40;
    return 39;
}

constinit IconElement probe_icon = {
    .header = {.kind = kIcon, .resource_id = 300, .x = 2, .y = 36, .gauge = &gauge_header, .image_flags = 7},
    .source = variable(0x6B),
    .callback = probe_icon_rule,
    .image_count = 2,
};

static constinit ElementHeader* const probe_children[] = {&probe_icon.header, nullptr};

constinit StaticImageElement probe_background = {
    .header = {.kind = kStaticImage, .resource_id = 100, .gauge = &gauge_header, .next_list = probe_children,
               .image_flags = 5},
};

static constinit ElementHeader* element_list = &probe_background.header;

constinit GaugeHeader gauge_header = declare_gauge<GaugeRoutines<>>("PROBE_ICON_COUNT", &element_list, 50);
