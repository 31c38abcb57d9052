/*
 * Translates panel points into a gauge's own by subtracting its corner, and passes each gesture to
 * the gauge and to the observer. A press picks the gauge and stores it in held_; move, tick and
 * release then act on held_ alone, whatever lies under the pointer. The wheel leaves held_ and the
 * repeat clock untouched and plays complete gestures of its own: clicks on a knob half, or a drag
 * of a lever. Since held_ points into gauges_, that vector must not be resized during a gesture.
 */
#include "live/panel_pointer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/display_size.h"
#include "core/mouse_areas.h"

namespace live {
namespace {

// A lever handler's range: 0 at the gauge's bottom edge to this at its top.
constexpr double kLeverTravel = 16383.0;
constexpr double kLeverNotch = kLeverTravel / 32.0;

// The knob or wheel half in `parent` that turns the way the wheel turned.
const core::MouseArea* half_toward(const core::MouseArea& parent, int notches) {
    int32_t cursor = notches > 0 ? kCursorUpArrow : kCursorDownArrow;
    for (const core::MouseArea& area : parent.children)
        if (area.is_child() && area.rect->cursor == cursor) return &area;
    return nullptr;
}

// The lever drawn across a column of the background: a slider's knob.
const core::PlacedElement* lever_at(const core::Gauge& gauge, int32_t background_x) {
    // Only the column is tested, so the pointer may be anywhere along the lever's height. A knob
    // at slider_x 40 and 10 wide takes columns 40 to 49.
    for (const core::PlacedElement& element : gauge.elements())
        if (element.kind == kSlider && !element.images.empty() && background_x >= element.slider_x &&
            background_x < element.slider_x + element.images[0].width)
            return &element;
    return nullptr;
}

} // namespace

bool PlacedGauge::contains(int32_t px, int32_t py) const {
    core::Size size = gauge->display_size();
    return px >= x && py >= y && px - x < size.width && py - y < size.height;
}

const PlacedGauge* PanelPointer::gauge_at(int32_t x, int32_t y) const {
    for (auto placed = gauges_.rbegin(); placed != gauges_.rend(); ++placed)
        if (placed->contains(x, y)) return &*placed;
    return nullptr;
}

void PanelPointer::press(int32_t x, int32_t y, Milliseconds now) {
    // Ends a gesture still open, so its gauge gets a release before another press.
    release();
    held_ = gauge_at(x, y);
    if (held_ == nullptr) return;
    if (observer_) observer_->pressed(*held_->gauge, x - held_->x, y - held_->y);
    held_->gauge->press(x - held_->x, y - held_->y);
    repeat_.start(now);
}

void PanelPointer::move(int32_t x, int32_t y) {
    if (held_ == nullptr) return;
    if (observer_) observer_->dragged(*held_->gauge, x - held_->x, y - held_->y);
    held_->gauge->drag(x - held_->x, y - held_->y);
}

void PanelPointer::release() {
    if (held_ != nullptr) {
        // The gauge goes first, because the recorder checks the gathered key events once told of
        // the release, and those sent while releasing must be among them.
        held_->gauge->release();
        if (observer_) observer_->released(*held_->gauge);
    }
    held_ = nullptr;
    repeat_.stop();
}

void PanelPointer::tick(Milliseconds now) {
    if (held_ == nullptr || !repeat_.take_due(now)) return;
    if (observer_) observer_->repeated(*held_->gauge);
    held_->gauge->repeat();
}

void PanelPointer::replace(const core::Gauge& gauge, core::Gauge& by) {
    for (PlacedGauge& placed : gauges_) {
        if (placed.gauge != &gauge) continue;
        // Released while the placement still points at the old gauge, which must therefore be
        // alive here.
        if (held_ == &placed) release();
        placed.gauge = &by;
    }
}

void PanelPointer::wheel(int32_t x, int32_t y, int notches) {
    const PlacedGauge* placed = gauge_at(x, y);
    if (held_ != nullptr || notches == 0 || placed == nullptr || !placed->gauge->mouse_live()) return;
    core::Gauge& gauge = *placed->gauge;
    x -= placed->x;
    y -= placed->y;
    auto point = gauge.to_background(x, y);
    if (!point) return;
    const core::MouseAreas& areas = *gauge.mouse_areas();
    const core::MouseArea* child = areas.child_at(point->first, point->second);
    if (child == nullptr) return;
    if (child->rect->flags & kMouseLeftDrag) return move_lever(gauge, x, y, point->first, notches);
    const core::MouseArea* parent = areas.parent_at(point->first, point->second);
    const core::MouseArea* half = parent ? half_toward(*parent, notches) : nullptr;
    if (half == nullptr) return;
    core::Size display = gauge.display_size(), background = gauge.background_size();
    // The areas are in background pixels but press takes displayed ones, so the half's centre is
    // scaled.
    int32_t half_x = core::scale_coordinate(half->x + half->width / 2, display.width, background.width);
    int32_t half_y = core::scale_coordinate(half->y + half->height / 2, display.height, background.height);
    for (int i = 0; i < std::abs(notches); ++i) {
        if (observer_) observer_->pressed(gauge, half_x, half_y);
        gauge.press(half_x, half_y);
        gauge.release();
        if (observer_) observer_->released(gauge);
    }
}

// The lever's handler maps the gauge's height to its travel, so the notches
// become a drag to the height of the value they give.
void PanelPointer::move_lever(core::Gauge& gauge, int32_t x, int32_t y, int32_t background_x, int notches) {
    const core::PlacedElement* lever = lever_at(gauge, background_x);
    if (lever == nullptr) return;
    // Until the element's value changes, further notches add to what was sent: from 4096 one notch
    // sends about 4608, and the next goes on to about 5120 rather than 4608 again.
    double from = lever == wheeled_.element && lever->value_y == wheeled_.seen ? wheeled_.sent : lever->value_y;
    double to = std::clamp(from + notches * kLeverNotch, 0.0, kLeverTravel);
    wheeled_ = {lever, lever->value_y, to};
    auto height = static_cast<double>(gauge.display_size().height);
    // y grows downwards, so the value is inverted: 4608 on a gauge 200 high gives 144, and full
    // travel gives 0.
    auto to_y = static_cast<int32_t>(std::lround(height * (1.0 - to / kLeverTravel)));
    if (observer_) observer_->grabbed(gauge, x, y);
    gauge.grab(x, y);
    if (observer_) observer_->dragged(gauge, x, to_y);
    gauge.drag(x, to_y);
    gauge.release();
    if (observer_) observer_->released(gauge);
}

PointerHover PanelPointer::hover(int32_t x, int32_t y) const {
    const PlacedGauge* placed = gauge_at(x, y);
    if (placed == nullptr) return {};
    return {placed->gauge, placed->gauge->hover(x - placed->x, y - placed->y)};
}

} // namespace live
