#include "render/gauge_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

#include "core/panel.h"
#include "render/failure_effect.h"

namespace render {
namespace {

size_t index_of(Lighting lighting) { return lighting == Lighting::day ? 0 : 1; }

PixelStyle style_of(const core::PlacedElement& placed, Lighting lighting) {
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

// Whether a text fills its box with its background colour: a transparent
// element leaves a pure black background undrawn, like any black pixel.
bool draws_background(const core::PlacedElement& text) {
    return !((text.element->image_flags & kImageTransparent) &&
             rgb_from_colorref(text.as<StringElement>().background_colour) == 0);
}

// The window columns first .. end - 1 of `count` that show a strip pixel:
// the strip columns under a window only grow from left to right, so they
// are one run.
std::pair<int32_t, int32_t> columns_on_strip(const int32_t* columns, int32_t count, int32_t strip_width) {
    int32_t first = 0, end = count;
    while (first < end && columns[first] < 0) ++first;
    while (end > first && columns[end - 1] >= strip_width) --end;
    return {first, end};
}

std::string_view text_of(const std::array<char, core::TextBuffer::kSize>& text) {
    return {text.data(), strnlen(text.data(), text.size())};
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
    ++static_stamp_;
    static_elements_ = 0;
    while (static_elements_ < elements.size() && elements[static_elements_].kind == kStaticImage &&
           elements[static_elements_].failures.empty())
        ++static_elements_;
    views_.clear();
    views_.resize(elements.size());
    // A window or text box is worked out only as far as it lies on the gauge:
    // a text is sized and rasterised for the part of its box that shows.
    const PixelBox gauge_box = {0, 0, display_.width, display_.height};
    for (size_t i = 0; i < elements.size(); ++i) {
        const core::PlacedElement& placed = elements[i];
        ElementView& view = views_[i];
        view.placed = &placed;
        // Read again here, with install's bounds: the module may have moved it since.
        view.left_out = placed.left_out || !core::within_art_reach(*placed.element);
        if (view.left_out) continue; // never drawn
        const ElementHeader& header = *placed.element;
        switch (placed.kind) {
        case kStaticImage:
        case kSlider:
        case kIcon:
            view.home = displayed_box(scale_, header.x, header.y, placed.images[0].width, placed.images[0].height);
            break;
        case kMovingImage:
            view.home = intersect(displayed_box(scale_, header.x, header.y, placed.mask.width, placed.mask.height),
                                  gauge_box);
            view.strip_columns = StripAxis(scale_.x, view.home.x, view.home.width, header.x);
            view.strip_rows = StripAxis(scale_.y, view.home.y, view.home.height, header.y);
            break;
        case kString: {
            const auto& string = placed.as<StringElement>();
            view.home = intersect(displayed_box(scale_, header.x, header.y, string.box_width, string.box_height),
                                  gauge_box);
            std::string_view face(string.font_face, strnlen(string.font_face, sizeof string.font_face));
            view.text = TextBox(fonts_, {face, string.font_weight, string.character_set}, view.home,
                                string.character_count, string.text_format);
            break;
        }
        }
    }
}

void GaugePainter::prepare_lighting(ElementView& view, Lighting lighting) {
    const core::PlacedElement& placed = *view.placed;
    const ElementHeader& header = *placed.element;
    PixelStyle style = style_of(placed, lighting);
    size_t l = index_of(lighting);
    if (view.left_out) return;
    switch (placed.kind) {
    case kStaticImage:
    case kSlider:
    case kIcon:
        view.images[l].clear();
        for (const core::Bitmap& bitmap : placed.images) {
            // A slider moves, so its image is made whole; the others as far as the gauge.
            PixelBox within = placed.kind == kSlider
                                  ? displayed_box(scale_, header.x, header.y, bitmap.width, bitmap.height)
                                  : PixelBox{0, 0, display_.width, display_.height};
            view.images[l].push_back(shelf_->scaled(bitmap, header.x, header.y, scale_, style, within));
        }
        break;
    case kMovingImage:
        view.strip[l] = shelf_->styled(placed.images[0], style);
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
    refresh(lighting);
    draw(target);
}

void GaugePainter::refresh(Lighting lighting, Damage* changes) {
    auto add = [&](const PixelBox& box) {
        if (changes != nullptr) changes->add(box);
    };
    if (!gauge_.installed()) {
        if (!elements_.empty()) ++static_stamp_;
        elements_ = {}; // whatever is installed next is prepared afresh
        add(covered_);
        covered_ = {};
        return;
    }
    bool whole = !up_to_date() || lighting_ != lighting;
    if (!up_to_date()) prepare();
    lighting_ = lighting;
    if (whole) {
        add(covered_);
        covered_ = {0, 0, display_.width, display_.height};
        add(covered_);
    }
    if (covered_.empty()) return;
    size_t l = index_of(lighting);
    if (!lit_[l]) {
        for (ElementView& view : views_) prepare_lighting(view, lighting);
        lit_[l] = true;
    }

    const core::ActiveFailures& failures = gauge_.panel().failures();
    for (size_t i = 0; i < views_.size(); ++i) {
        ElementView& view = views_[i];
        const core::PlacedElement& placed = *view.placed;
        FailureEffect effect = failure_effect(placed.failures, failures);
        Shown now = shown_[i];
        now.drawn = effect != FailureEffect::blank && !view.left_out && !placed.left_out;
        if (effect == FailureEffect::none) {
            now.icon_image = placed.icon_image;
            now.slider_dx = placed.slider_x - placed.element->x;
            now.slider_dy = placed.slider_y - placed.element->y;
            now.offset_x = placed.offset_x;
            now.offset_y = placed.offset_y;
            if (const char* text = placed.text_data()) std::memcpy(now.text.data(), text, now.text.size());
        }
        bool changed = whole || !same_picture(view, shown_[i], now);
        shown_[i] = now;
        if (!changed) continue;
        PixelBox before = view.box;
        view.box = now.drawn ? footprint(view, now) : PixelBox{};
        take(view, now);
        view.solid = paints_every_pixel(view) ? view.box : PixelBox{};
        if (!whole) {
            add(before);
            if (!(view.box == before)) add(view.box);
        }
    }
}

bool GaugePainter::same_picture(const ElementView& view, const Shown& before, const Shown& now) const {
    if (before.drawn != now.drawn) return false;
    if (!now.drawn) return true; // nothing shown either time
    switch (view.placed->kind) {
    case kIcon:
        return &image_shown(view, before) == &image_shown(view, now);
    case kSlider:
        return scale_.x.displacement(before.slider_dx) == scale_.x.displacement(now.slider_dx) &&
               scale_.y.displacement(before.slider_dy) == scale_.y.displacement(now.slider_dy);
    case kMovingImage:
        return settled_offset(before.offset_x) == settled_offset(now.offset_x) &&
               settled_offset(before.offset_y) == settled_offset(now.offset_y);
    case kString:
        return text_of(before.text) == text_of(now.text);
    case kStaticImage:
        return true; // it shows the same wherever it is drawn
    }
    return true;
}

const ScaledImage& GaugePainter::image_shown(const ElementView& view, const Shown& shown) const {
    const auto& images = view.images[index_of(*lighting_)];
    size_t k = view.placed->kind == kIcon ? static_cast<size_t>(std::max(shown.icon_image, 0)) : 0;
    return *images[std::min(k, images.size() - 1)];
}

// Where an image element's image is drawn: a slider's moved from its home.
PixelBox GaugePainter::image_box(const ElementView& view, const Shown& shown) const {
    PixelBox box = image_shown(view, shown).box;
    if (view.placed->kind == kSlider) {
        box.x += scale_.x.displacement(shown.slider_dx);
        box.y += scale_.y.displacement(shown.slider_dy);
    }
    return box;
}

// The pixels an element covers, within the gauge's box.
PixelBox GaugePainter::footprint(const ElementView& view, const Shown& shown) const {
    switch (view.placed->kind) {
    case kStaticImage:
    case kIcon:
    case kSlider:
        return intersect(image_box(view, shown), covered_);
    case kMovingImage:
    case kString:
        break;
    }
    return intersect(view.home, covered_); // its window or text box
}

// Whether an element's paint sets every pixel of its box, whatever lay there.
bool GaugePainter::paints_every_pixel(const ElementView& view) const {
    const core::PlacedElement& placed = *view.placed;
    uint32_t flags = placed.element->image_flags;
    switch (placed.kind) {
    case kStaticImage:
    case kIcon:
    case kSlider:
        return !(flags & kImageTransparent); // its scaled image has no clear pixel
    case kString:
        return draws_background(placed);
    case kMovingImage: // as slid now: a strip leaves what lies beyond its ends
        return !(flags & kImageTransparent) && view.strip_columns.within(placed.images[0].width) &&
               view.strip_rows.within(placed.images[0].height);
    }
    return false;
}

// What draw needs of a new picture: a strip's sampling, a text's layout.
void GaugePainter::take(ElementView& view, const Shown& shown) {
    switch (view.placed->kind) {
    case kMovingImage: {
        size_t l = index_of(*lighting_);
        // Sampled at the first slide, and again once a sideways slide has stopped.
        bool slid = view.strip_columns.slide_to(settled_offset(shown.offset_x));
        if (slid && view.columns_placed) view.sampled_made = {};
        else if (!view.sampled_made[l]) sample_columns(view, l);
        view.columns_placed = true;
        view.strip_rows.slide_to(settled_offset(shown.offset_y));
        break;
    }
    case kString:
        view.text.lay_out(text_of(shown.text));
        break;
    case kStaticImage:
    case kIcon:
    case kSlider:
        break;
    }
}

// Every strip row at the window's columns that show the strip. A strip
// shown at its own width is copied from itself and needs none.
void GaugePainter::sample_columns(ElementView& view, size_t lighting) const {
    const PixelImage& strip = *view.strip[lighting];
    const std::vector<int32_t>& columns = view.strip_columns.pixels();
    auto [first, end] = columns_on_strip(columns.data(), static_cast<int32_t>(columns.size()), strip.width);
    view.sampled_made[lighting] = true;
    if (first == end || columns[end - 1] - columns[first] == end - 1 - first) {
        view.sampled[lighting] = {};
        return;
    }
    PixelImage& sampled = view.sampled[lighting];
    if (sampled.width != end - first || sampled.height != strip.height) sampled = PixelImage(end - first, strip.height);
    view.sampled_first = first;
    for (int32_t y = 0; y < strip.height; ++y) {
        const uint32_t* in = strip.pixels.data() + static_cast<size_t>(y) * strip.width;
        uint32_t* out = sampled.row(y);
        for (int32_t i = first; i < end; ++i) out[i - first] = in[columns[i]];
    }
}

bool GaugePainter::draw(PixelTarget& target, size_t first, size_t end) const {
    if (covered_.empty() || target.clip().empty()) return false; // not installed, shown at no size, or not reached
    bool reached = false;
    for (size_t i = first; i < std::min(end, views_.size()); ++i)
        if (overlap(views_[i].box, target.clip())) {
            paint_element(target, views_[i], shown_[i]);
            reached = true;
        }
    return reached;
}

std::optional<size_t> GaugePainter::covering(const PixelBox& box) const {
    if (box.empty() || !(intersect(covered_, box) == box)) return std::nullopt;
    for (size_t i = views_.size(); i-- > 0;)
        if (intersect(views_[i].solid, box) == box) return i;
    return std::nullopt;
}

void GaugePainter::paint_element(PixelTarget& target, const ElementView& view, const Shown& shown) const {
    const core::PlacedElement& placed = *view.placed;
    switch (placed.kind) {
    case kStaticImage:
    case kIcon:
    case kSlider: {
        PixelBox box = image_box(view, shown);
        const ScaledImage& image = image_shown(view, shown);
        target.blit(image.pixels, image.runs, box.x, box.y);
        break;
    }
    case kMovingImage:
        paint_strip(target, view);
        break;
    case kString:
        paint_text(target, view);
        break;
    }
}

void GaugePainter::paint_strip(PixelTarget& target, const ElementView& view) const {
    size_t l = index_of(*lighting_);
    const PixelImage& strip = *view.strip[l];
    PixelBox area = intersect(view.home, target.clip());
    // The area is cut to the columns that show the strip.
    const int32_t* columns = view.strip_columns.pixels().data() + (area.x - view.home.x);
    auto [first, end] = columns_on_strip(columns, area.width, strip.width);
    if (first == end) return;
    // Shown at the strip's own width, the columns are one run of the strip's,
    // copied as they are where the strip has no clear pixel; a scaled strip
    // whose columns were sampled is one run of its sampled rows.
    const PixelImage* source = &strip;
    int32_t start = columns[first]; // the source column under the area's column `first`, for a run
    bool run = columns[end - 1] - columns[first] == end - 1 - first;
    if (!run && view.sampled_made[l]) {
        source = &view.sampled[l];
        start = area.x - view.home.x + first - view.sampled_first;
        run = true;
    }
    bool opaque = !(view.placed->element->image_flags & kImageTransparent);
    const int32_t* rows = view.strip_rows.pixels().data() + (area.y - view.home.y);
    for (int32_t y = area.y; y < area.y + area.height; ++y) {
        int32_t strip_y = rows[y - area.y];
        if (strip_y < 0 || strip_y >= strip.height) continue;
        const uint32_t* in = source->pixels.data() + static_cast<size_t>(strip_y) * source->width;
        uint32_t* out = &target.at(area.x, y);
        // Where the strip is shown larger, a strip row covers several window
        // rows: an opaque one sets them alike, so the one above is copied.
        if (opaque && y > area.y && rows[y - area.y - 1] == strip_y)
            std::copy_n(&target.at(area.x, y - 1) + first, end - first, out + first);
        else if (run && opaque) std::copy_n(in + start, end - first, out + first);
        else if (run) blit_row(out + first, in + start, end - first);
        else if (opaque) // every strip pixel is opaque: it is what is shown
            for (int32_t i = first; i < end; ++i) out[i] = in[columns[i]];
        else
            for (int32_t i = first; i < end; ++i) out[i] = over(in[columns[i]], out[i]);
    }
}

void GaugePainter::paint_text(PixelTarget& target, const ElementView& view) const {
    const core::PlacedElement& placed = *view.placed;
    const auto& string = placed.as<StringElement>();
    uint32_t flags = placed.element->image_flags;
    ColourFilter filter = colour_filter(*lighting_, (flags & kImageLitAtNight) != 0);
    Rgb colour = filter.apply(rgb_from_colorref(string.text_colour));
    if (draws_background(placed))
        view.text.draw_filled(target, colour, filter.apply(rgb_from_colorref(string.background_colour)));
    else
        view.text.draw(target, colour);
}

} // namespace render
