// Compares two pictures of one panel pixel by pixel, apart from its text
// boxes: the boxes come from the panel itself, loaded here from the native
// gauges folder and placed as the renderer places them.
//
// usage: panel_parity A.png B.png PANEL.cfg GAUGES_DIR [DIFF.png]
// Prints how many pixels differ inside text boxes and outside them, and
// writes DIFF.png (the differing pixels red outside the boxes, yellow inside,
// all else A dimmed) when asked. Exit status: 0 no pixel differs outside the
// text boxes, 1 some do or the pictures differ in size, 2 bad arguments or
// unreadable files.
#include <cairo.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/host_error.h"
#include "core/panel.h"
#include "live/panel_layout.h"
#include "render/display_scale.h"

namespace {

struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

Surface read_png(const char* path) {
    Surface png(cairo_image_surface_create_from_png(path));
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "panel_parity: %s: %s\n", path, cairo_status_to_string(cairo_surface_status(png.get())));
        return nullptr;
    }
    // Whatever the file's format, the pixels as 0xAARRGGBB words.
    int w = cairo_image_surface_get_width(png.get()), h = cairo_image_surface_get_height(png.get());
    Surface argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    cairo_t* cr = cairo_create(argb.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, png.get(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(argb.get());
    return argb;
}

uint32_t pixel(cairo_surface_t* s, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    return reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(s))[x];
}

// Every string element's box in panel pixels, as each gauge is placed and sized.
std::vector<render::PixelBox> text_boxes(const live::PanelLayout& layout) {
    std::vector<render::PixelBox> boxes;
    for (const live::PlacedGauge& placed : layout.gauges) {
        const core::Gauge& gauge = *placed.gauge;
        render::DisplayScale scale = render::DisplayScale::of(gauge.background_size(), gauge.display_size());
        for (const core::PlacedElement& element : gauge.elements()) {
            if (element.kind != kString) continue;
            const auto& string = element.as<StringElement>();
            render::PixelBox box = render::displayed_box(scale, element.element->x, element.element->y,
                                                         string.box_width, string.box_height);
            boxes.push_back({placed.x + box.x, placed.y + box.y, box.width, box.height});
        }
    }
    return boxes;
}

bool inside(const std::vector<render::PixelBox>& boxes, int x, int y) {
    for (const render::PixelBox& b : boxes)
        if (x >= b.x && y >= b.y && x < b.x + b.width && y < b.y + b.height) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: panel_parity A.png B.png PANEL.cfg GAUGES_DIR [DIFF.png]\n");
        return 2;
    }
    Surface a = read_png(argv[1]), b = read_png(argv[2]);
    if (!a || !b) return 2;
    int w = cairo_image_surface_get_width(a.get()), h = cairo_image_surface_get_height(a.get());
    if (w != cairo_image_surface_get_width(b.get()) || h != cairo_image_surface_get_height(b.get())) {
        std::printf("the pictures differ in size: %d x %d and %d x %d\n", w, h, cairo_image_surface_get_width(b.get()),
                    cairo_image_surface_get_height(b.get()));
        return 1;
    }
    std::vector<render::PixelBox> boxes;
    core::Panel panel;
    try {
        boxes = text_boxes(live::load_panel_layout(panel, argv[3], argv[4]));
    } catch (const core::HostError& e) {
        std::fprintf(stderr, "panel_parity: %s\n", e.what());
        return 2;
    }

    Surface diff(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    auto* out = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(diff.get()));
    int out_stride = cairo_image_surface_get_stride(diff.get()) / 4;
    long in_boxes = 0, outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t pa = pixel(a.get(), x, y), pb = pixel(b.get(), x, y);
            bool text = inside(boxes, x, y);
            uint32_t shown = 0xFF000000u | ((pa >> 2) & 0x003F3F3Fu);
            if (pa != pb) {
                (text ? in_boxes : outside)++;
                shown = text ? 0xFFFFFF00u : 0xFFFF0000u;
            }
            out[y * out_stride + x] = shown;
        }
    cairo_surface_mark_dirty(diff.get());
    if (argc == 6 && cairo_surface_write_to_png(diff.get(), argv[5]) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "panel_parity: %s: cannot write the picture\n", argv[5]);
        return 2;
    }
    std::printf("%d x %d pixels, %zu text boxes: %ld pixels differ inside the text boxes, %ld outside them\n", w, h,
                boxes.size(), in_boxes, outside);
    return outside == 0 ? 0 : 1;
}
