#include "viewer/panel_window.h"

#include "live/layout_painter.h"

namespace viewer {

PanelWindow::PanelWindow(core::Panel& panel, const panel_file::PanelFile& file, const std::string& gauges_dir,
                         int number, platform::TextEngine& fonts)
    : fonts_(fonts), layout_(live::load_panel_layout(panel, file, gauges_dir, number)), pointer_(layout_.gauges),
      canvas_(layout_.size), picture_(fonts) {
    make_painter();
}

void PanelWindow::make_painter() {
    painter_ = std::make_unique<render::PanelPainter>(fonts_, layout_.background);
    live::add_layout(*painter_, layout_);
}

std::string PanelWindow::title() const {
    if (!layout_.title.empty()) return layout_.title;
    panel_file::Window section;
    section.number = layout_.window;
    return section.section();
}

void PanelWindow::show(platform::WindowSystem& system, double scale) {
    desktop_ = system.open_window(title(), {static_cast<int32_t>(layout_.size.width * scale),
                                            static_cast<int32_t>(layout_.size.height * scale)});
}

void PanelWindow::hide() {
    pointer_.release();
    desktop_.reset();
    fit_ = {};
}

void PanelWindow::frame(render::Lighting lighting) {
    painter_->paint(canvas_, lighting);
    present(painter_->changed());
}

void PanelWindow::present() {
    picture_.show_whole();
    present(render::Damage{});
}

// As the main window shows its panel: only the changed boxes, scaled; no strip.
void PanelWindow::present(const render::Damage& changes) {
    platform::WindowSize size = desktop_->size();
    fit_ = ViewFit::fit(layout_.size, {size.width, size.height});
    picture_.update(size, fit_, canvas_, changes, StripLayout{}, StatusText{});
    auto changed = picture_.changed();
    if (!changed.empty()) desktop_->present(picture_.pixels(), size, picture_.stride(), changed);
}

bool PanelWindow::inside(int32_t x, int32_t y) const {
    return x >= fit_.x && y >= fit_.y && x < fit_.x + fit_.width && y < fit_.y + fit_.height;
}

void PanelWindow::press(int32_t x, int32_t y, live::Milliseconds now) {
    PanelPoint p = fit_.to_panel(x, y);
    pointer_.press(p.x, p.y, now);
}

void PanelWindow::move(int32_t x, int32_t y) {
    PanelPoint p = fit_.to_panel(x, y);
    pointer_.move(p.x, p.y);
}

void PanelWindow::wheel(int32_t x, int32_t y, int notches) {
    PanelPoint p = fit_.to_panel(x, y);
    pointer_.wheel(p.x, p.y, notches);
}

live::PointerHover PanelWindow::hover(int32_t x, int32_t y) const {
    if (!inside(x, y)) return {};
    PanelPoint p = fit_.to_panel(x, y);
    return pointer_.hover(p.x, p.y);
}

void PanelWindow::replace(const core::Gauge& old_gauge, core::Gauge& new_gauge) {
    bool placed_here = false;
    for (live::PlacedGauge& g : layout_.gauges)
        if (g.gauge == &old_gauge) {
            g.gauge = &new_gauge;
            placed_here = true;
        }
    if (!placed_here) return;
    pointer_.replace(old_gauge, new_gauge);
    make_painter();
}

} // namespace viewer
