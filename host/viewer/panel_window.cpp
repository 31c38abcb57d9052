/*
 * Paints a panel into its own canvas and carries the changes on to a desktop window. A frame
 * paints the canvas, then present shares out the client area at its current size, updates the
 * picture and hands over only the changed boxes. Pointer positions are turned into panel points
 * through the fit that the last present stored, so they match what is on the screen. Derived
 * windows add a strip or side panel by overriding the arrangement and drawing hooks that present
 * calls.
 */
#include "viewer/panel_window.h"

#include <algorithm>

#include "live/layout_painter.h"
#include "panel_file/window_placement.h"

namespace viewer {

PanelWindow::PanelWindow(live::PanelLayout layout, platform::TextEngine& fonts)
    : fonts_(fonts), layout_(std::move(layout)), pointer_(layout_.gauges), canvas_(layout_.size), picture_(fonts) {
    make_painter();
}

// The painter is filled from the layout only here, so a gauge swapped in the layout reaches the
// painting through a new painter.
void PanelWindow::make_painter() {
    painter_ = std::make_unique<render::PanelPainter>(fonts_, layout_.background);
    live::add_layout(*painter_, layout_);
}

std::string window_title(const live::PanelLayout& layout) {
    if (!layout.title.empty()) return layout.title;
    panel_file::Window section;
    section.number = layout.window;
    return section.section();
}

void PanelWindow::open_desktop(platform::WindowSystem& system, const std::string& title, platform::WindowSize size) {
    platform::Rect screen = system.screen();
    // Placement is given only the screen's size, so the screen's corner is added afterwards: a box
    // at x 100 on a screen starting at 1920 opens at 2020.
    panel_file::ScreenBox box = panel_file::place_window(layout_.place, {size.width, size.height},
                                                         {screen.width, screen.height});
    platform::WindowPlace place{.corner = platform::ScreenPoint{screen.x + box.x, screen.y + box.y},
                                .owner = owner_ ? owner_->desktop() : nullptr};
    desktop_ = system.open_window(title, {box.width, box.height}, place);
}

platform::WindowSize PanelWindow::own_size(double scale) const {
    // The casts drop the fraction: 1001 pixels at a scale of 1.5 give 1501.
    return {static_cast<int32_t>(layout_.size.width * scale), static_cast<int32_t>(layout_.size.height * scale)};
}

void PanelWindow::show(platform::WindowSystem& system, double scale) {
    open_desktop(system, title(), own_size(scale));
    shown_ = true;
    picture_.show_whole();
}

void PanelWindow::hide() {
    pointer_.release();
    picture_.let_go();
    desktop_.reset();
    shown_ = false;
    // Drops the closed window's fit, so later points are not measured against it.
    arrangement_ = {};
}

void PanelWindow::frame(render::Lighting lighting) {
    if (shown_) {
        painter_->paint(canvas_, lighting);
        present(painter_->changed());
    } else if (desktop_) {
        // The panel is hidden but the desktop window is still open: the canvas is left unpainted
        // and only what surrounds it is brought up to date.
        present_changes();
    }
}

void PanelWindow::present_whole() {
    picture_.show_whole();
    present(render::Damage{});
}

void PanelWindow::present_changes() { present(render::Damage{}); }

WindowArrangement PanelWindow::arrange(platform::WindowSize size) const {
    return {.fit = ViewFit::fit(layout_.size, {size.width, size.height}), .strip = {}, .side = {}};
}

const StatusText& PanelWindow::strip_text() {
    static const StatusText none;
    return none;
}

render::PixelBox PanelWindow::draw_side(WindowPicture&, const render::PixelBox&, bool, bool) { return {}; }

// Only the panel's changed boxes are drawn again, scaled, with the strip's
// changed lines and the side panel's changed rows.
void PanelWindow::present(const render::Damage& panel_changes) {
    // Needs an open desktop window. The arrangement follows the size of the pixels lent for this
    // present, so a resize takes effect here.
    platform::WindowPixels window = desktop_->lend_pixels();
    arrangement_ = arrange(window.size);
    const render::PixelBox& side = arrangement_.side;
    bool whole = picture_.update(window, arrangement_.fit, canvas_, panel_changes, arrangement_.strip, strip_text());
    // When the picture was drawn whole, the side panel has to paint all its rows again, not just
    // the changed ones.
    if (!side.empty() && picture_.drawn()) {
        render::PixelBox rows = draw_side(picture_, side, whole, false);
        // The rows count from the side panel's corner: y 40 in a side box starting at y 10 is
        // marked at 50.
        if (!rows.empty()) picture_.mark_changed({side.x + rows.x, side.y + rows.y, rows.width, rows.height});
    }
    auto changed = picture_.changed();
    if (changed.empty()) return;
    desktop_->present(changed);
    // Set once, by the first present that had something to show; hiding and showing again keeps
    // it.
    if (!first_shown_) first_shown_ = std::chrono::system_clock::now();
}

void PanelWindow::write_fresh_picture(const std::string& path, render::Lighting lighting) {
    if (!desktop_) return;
    platform::WindowSize size = desktop_->size();
    if (size.width <= 0 || size.height <= 0) return;
    // Works on local objects throughout, so the window's own canvas, picture and arrangement stay
    // as the last frame left them.
    render::PanelPainter painter(fonts_, layout_.background);
    live::add_layout(painter, layout_);
    render::Canvas panel(layout_.size);
    painter.paint(panel, lighting);
    render::Canvas window({size.width, size.height});
    WindowPicture picture(fonts_);
    WindowArrangement arranged = arrange(size);
    picture.update(canvas_pixels(window), arranged.fit, panel, painter.changed(), arranged.strip, strip_text());
    if (!arranged.side.empty()) draw_side(picture, arranged.side, true, true);
    window.write_png(path);
}

bool PanelWindow::inside(int32_t x, int32_t y) const {
    const ViewFit& f = arrangement_.fit;
    // The right and bottom edges are outside: with x 10 and width 100, 109 is inside and 110 is
    // not.
    return x >= f.x && y >= f.y && x < f.x + f.width && y < f.y + f.height;
}

// Unlike hover, press, move and wheel pass on points beside the panel too, without testing
// inside().
void PanelWindow::press(int32_t x, int32_t y, live::Milliseconds now) {
    PanelPoint p = fit().to_panel(x, y);
    pointer_.press(p.x, p.y, now);
}

void PanelWindow::move(int32_t x, int32_t y) {
    PanelPoint p = fit().to_panel(x, y);
    pointer_.move(p.x, p.y);
}

void PanelWindow::wheel(int32_t x, int32_t y, int notches) {
    PanelPoint p = fit().to_panel(x, y);
    pointer_.wheel(p.x, p.y, notches);
}

live::PointerHover PanelWindow::hover(int32_t x, int32_t y) const {
    if (!inside(x, y)) return {};
    PanelPoint p = fit().to_panel(x, y);
    return pointer_.hover(p.x, p.y);
}

void PanelWindow::replace(const core::Gauge& old_gauge, core::Gauge& new_gauge) {
    bool placed_here = false;
    // Goes through all placements, so a gauge standing in several places is switched in each of
    // them.
    for (live::PlacedGauge& g : layout_.gauges)
        if (g.gauge == &old_gauge) {
            g.gauge = &new_gauge;
            placed_here = true;
        }
    if (!placed_here) return;
    pointer_.replace(old_gauge, new_gauge);
    make_painter();
}

void PanelWindow::gauges_stopped() {
    // Looks at the present state, not at a change: another call while a gauge here is stopped
    // builds the painter again.
    if (std::any_of(layout_.gauges.begin(), layout_.gauges.end(),
                    [](const live::PlacedGauge& g) { return g.gauge->stopped(); }))
        make_painter();
}

} // namespace viewer
