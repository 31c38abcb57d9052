#include "render/gauge_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/panel.h"
#include "render/failure_effect.h"

namespace render {
namespace {

size_t index_of(Lighting lighting) { return lighting == Lighting::day ? 0 : 1; }

PixelStyle style_of(const panel::PlacedElement& placed, Lighting lighting) {
    uint32_t flags = placed.element->image_flags;
    return {(flags & kImageTransparent) != 0, colour_filter(lighting, (flags & kImageLitAtNight) != 0)};
}

// A strip offset as the sampler uses it: rounding noise of the range division
// snapped away, so that the value k of a knob shows exactly frame k.
double settled_offset(double offset) {
    if (!std::isfinite(offset)) return 0;
    double whole = std::round(offset);
    return std::fabs(offset - whole) < 1e-6 ? whole : offset;
}

// The strip pixel under each displayed pixel of a window along one axis:
// displayed pixel p shows the strip point (p / k) - window + offset.
void sample_axis(const AxisScale& axis, int32_t first, int32_t window, double offset, std::vector<int32_t>& out) {
    for (size_t i = 0; i < out.size(); ++i) {
        int32_t displayed = first + static_cast<int32_t>(i);
        out[i] = axis.source(displayed) - window + static_cast<int32_t>(std::floor(axis.source_fraction(displayed) + offset));
    }
}

} // namespace

bool GaugePainter::up_to_date() const {
    auto elements = gauge_.elements();
    return elements.data() == elements_.data() && elements.size() == elements_.size() &&
           gauge_.display_size() == display_;
}

void GaugePainter::prepare() {
    auto elements = gauge_.elements();
    if (elements.data() != elements_.data() || elements.size() != elements_.size())
        shown_.assign(elements.size(), Shown{});
    elements_ = elements;
    display_ = gauge_.display_size();
    scale_ = DisplayScale::of(gauge_.background_size(), display_);
    lit_ = {};
    views_.clear();
    views_.resize(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        const panel::PlacedElement& placed = elements[i];
        ElementView& view = views_[i];
        view.placed = &placed;
        const ElementHeader& header = *placed.element;
        switch (placed.kind) {
        case kStaticImage:
        case kSlider:
        case kIcon:
            view.home = displayed_box(scale_, header.x, header.y, placed.images[0].width, placed.images[0].height);
            break;
        case kMovingImage:
            view.home = displayed_box(scale_, header.x, header.y, placed.mask.width, placed.mask.height);
            view.strip_columns.resize(static_cast<size_t>(std::max(view.home.width, 0)));
            view.strip_rows.resize(static_cast<size_t>(std::max(view.home.height, 0)));
            break;
        case kString: {
            const auto& string = placed.as<StringElement>();
            view.home = displayed_box(scale_, header.x, header.y, string.box_width, string.box_height);
            std::string_view face(string.font_face, strnlen(string.font_face, sizeof string.font_face));
            const ResolvedFont& font = fonts_.resolve({face, string.font_weight, string.character_set});
            view.text = TextBox(font.face, view.home, string.character_count, string.text_format);
            break;
        }
        }
    }
}

void GaugePainter::prepare_lighting(ElementView& view, Lighting lighting) {
    const panel::PlacedElement& placed = *view.placed;
    const ElementHeader& header = *placed.element;
    PixelStyle style = style_of(placed, lighting);
    size_t l = index_of(lighting);
    switch (placed.kind) {
    case kStaticImage:
    case kSlider:
    case kIcon:
        view.images[l].clear();
        for (const panel::Bitmap& bitmap : placed.images)
            view.images[l].push_back(scale_image(bitmap, header.x, header.y, scale_, style));
        break;
    case kMovingImage:
        view.strip[l] = style_pixels(placed.images[0], style);
        break;
    case kString:
        break;
    }
}

void GaugePainter::paint(Canvas& canvas, Lighting lighting) {
    PixelTarget target = canvas.target(0, 0, gauge_.display_size());
    paint(target, lighting);
}

void GaugePainter::paint(PixelTarget& target, Lighting lighting) {
    if (!gauge_.installed()) {
        elements_ = {}; // whatever is installed next is prepared afresh
        return;
    }
    if (!up_to_date()) prepare();
    if (display_.width <= 0 || display_.height <= 0) return;
    size_t l = index_of(lighting);
    if (!lit_[l]) {
        for (ElementView& view : views_) prepare_lighting(view, lighting);
        lit_[l] = true;
    }

    const panel::ActiveFailures& failures = gauge_.panel().failures();
    for (size_t i = 0; i < views_.size(); ++i) {
        const panel::PlacedElement& placed = *views_[i].placed;
        FailureEffect effect = failure_effect(placed.failures, failures);
        if (effect == FailureEffect::blank) continue;
        Shown& shown = shown_[i];
        if (effect == FailureEffect::none) {
            shown.icon_image = placed.icon_image;
            shown.slider_dx = placed.slider_x - placed.element->x;
            shown.slider_dy = placed.slider_y - placed.element->y;
            shown.offset_x = placed.offset_x;
            shown.offset_y = placed.offset_y;
            if (const char* text = placed.text_data()) std::memcpy(shown.text.data(), text, shown.text.size());
        }
        paint_element(target, views_[i], shown, lighting);
    }
}

void GaugePainter::paint_element(PixelTarget& target, ElementView& view, const Shown& shown, Lighting lighting) {
    const panel::PlacedElement& placed = *view.placed;
    bool erase = (placed.element->image_flags & kImageErase) != 0;
    const auto& images = view.images[index_of(lighting)];
    switch (placed.kind) {
    case kStaticImage:
    case kIcon: {
        size_t k = std::min(static_cast<size_t>(std::max(shown.icon_image, 0)), images.size() - 1);
        const ScaledImage& image = images[placed.kind == kIcon ? k : 0];
        if (image.box.empty()) return;
        if (erase) target.fill(image.box, 0);
        target.blit(image.pixels, image.box.x, image.box.y);
        break;
    }
    case kSlider: {
        const ScaledImage& image = images[0];
        if (image.box.empty()) return;
        PixelBox box = image.box;
        box.x += scale_.x.displacement(shown.slider_dx);
        box.y += scale_.y.displacement(shown.slider_dy);
        if (erase) target.fill(box, 0);
        target.blit(image.pixels, box.x, box.y);
        break;
    }
    case kMovingImage:
        paint_strip(target, view, shown, lighting);
        break;
    case kString:
        paint_text(target, view, shown, lighting);
        break;
    }
}

void GaugePainter::paint_strip(PixelTarget& target, ElementView& view, const Shown& shown, Lighting lighting) {
    if (view.home.empty()) return;
    const ElementHeader& header = *view.placed->element;
    const PixelImage& strip = view.strip[index_of(lighting)];
    if (header.image_flags & kImageErase) target.fill(view.home, 0);
    sample_axis(scale_.x, view.home.x, header.x, settled_offset(shown.offset_x), view.strip_columns);
    sample_axis(scale_.y, view.home.y, header.y, settled_offset(shown.offset_y), view.strip_rows);
    for (int32_t row = 0; row < view.home.height; ++row) {
        int32_t strip_y = view.strip_rows[static_cast<size_t>(row)];
        if (strip_y < 0 || strip_y >= strip.height) continue;
        int32_t y = view.home.y + row;
        for (int32_t column = 0; column < view.home.width; ++column) {
            int32_t strip_x = view.strip_columns[static_cast<size_t>(column)], x = view.home.x + column;
            if (strip_x < 0 || strip_x >= strip.width || !target.contains(x, y)) continue;
            uint32_t pixel = strip.at(strip_x, strip_y);
            if (!is_clear(pixel)) target.at(x, y) = pixel;
        }
    }
}

void GaugePainter::paint_text(PixelTarget& target, ElementView& view, const Shown& shown, Lighting lighting) {
    if (view.home.empty()) return;
    const panel::PlacedElement& placed = *view.placed;
    const auto& string = placed.as<StringElement>();
    uint32_t flags = placed.element->image_flags;
    ColourFilter filter = colour_filter(lighting, (flags & kImageLitAtNight) != 0);
    if (flags & kImageErase) target.fill(view.home, 0);
    Rgb background = rgb_from_colorref(string.background_colour);
    // A transparent element leaves a pure black background undrawn, like any black pixel.
    if (!((flags & kImageTransparent) && background == 0)) target.fill(view.home, filter.apply(background));
    std::string_view text(shown.text.data(), strnlen(shown.text.data(), shown.text.size()));
    view.text.draw(target, text, filter.apply(rgb_from_colorref(string.text_colour)));
}

} // namespace render
