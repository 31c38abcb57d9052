#include "live/panel_pointer.h"

namespace live {

bool PlacedGauge::contains(int32_t px, int32_t py) const {
    panel::Size size = gauge->display_size();
    return px >= x && py >= y && px - x < size.width && py - y < size.height;
}

const PlacedGauge* PanelPointer::gauge_at(int32_t x, int32_t y) const {
    for (auto placed = gauges_.rbegin(); placed != gauges_.rend(); ++placed)
        if (placed->contains(x, y)) return &*placed;
    return nullptr;
}

void PanelPointer::press(int32_t x, int32_t y, Milliseconds now) {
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

void PanelPointer::replace(const panel::Gauge& gauge, panel::Gauge& by) {
    for (PlacedGauge& placed : gauges_) {
        if (placed.gauge != &gauge) continue;
        if (held_ == &placed) release();
        placed.gauge = &by;
    }
}

PointerHover PanelPointer::hover(int32_t x, int32_t y) const {
    const PlacedGauge* placed = gauge_at(x, y);
    if (placed == nullptr) return {};
    return {placed->gauge, placed->gauge->hover(x - placed->x, y - placed->y)};
}

} // namespace live
