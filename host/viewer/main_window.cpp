/*
 * Arranges the panel, the strip below it and the variable panel at the right in one desktop
 * window. Toggling either extra changes its state first and then presents, and arrange works out
 * the areas from that state and the window's size. Hiding the panel leaves the desktop window
 * open.
 */
#include "viewer/main_window.h"

namespace viewer {

MainWindow::MainWindow(live::PanelLayout layout, platform::TextEngine& fonts, platform::WindowSystem& system,
                       const std::string& title, double scale, bool panel_shown,
                       std::function<const StatusText&()> strip_text)
    : PanelWindow(std::move(layout), fonts), strip_text_(std::move(strip_text)), variables_(fonts) {
    // The desktop window must be open before its minimum size can be set.
    open_desktop(system, title, own_size(scale));
    desktop()->set_minimum_size(minimum_window(this->layout().size));
    set_shown(panel_shown);
}

// The panel at `scale` with the strip under it.
platform::WindowSize MainWindow::own_size(double scale) const {
    platform::WindowSize panel = PanelWindow::own_size(scale);
    // The strip's height is needed to know the window's height, so it is measured against a
    // provisional one: a panel 400 high asks with 600.
    return {panel.width, panel.height + strip_layout({panel.width, panel.height * 3 / 2}, true).height};
}

void MainWindow::show(platform::WindowSystem&, double) { set_shown(true); }

void MainWindow::hide() {
    pointer().release();
    set_shown(false);
}

void MainWindow::toggle_strip() {
    strip_shown_ = !strip_shown_;
    present_changes();
}

void MainWindow::toggle_variables(std::vector<live::VariableLine> lines, const platform::Rect& screen) {
    variables_.toggle();
    platform::WindowSize size = desktop()->size();
    // The toggle has already happened, so this asks about the new state.
    if (variables_.shown()) {
        variables_.set_lines(std::move(lines));
        width_before_variables_ = size.width;
        // Widening stops at the screen's width, but a window already wider than the screen keeps
        // its width instead of shrinking.
        desktop()->resize({std::min(size.width + VariablePanel::kWidth, std::max(size.width, screen.width)), size.height});
    } else {
        desktop()->resize({width_before_variables_, size.height});
    }
    present_changes();
}

// The variable panel's area, as the client area's size is now and the strip
// was last presented.
bool MainWindow::click_beside(int32_t x, int32_t y) {
    platform::WindowSize size = desktop()->size();
    // The strip runs under the variable panel too, so clicks at its height are left to others.
    if (!variables_.shown() || x < size.width - side_width() || y >= size.height - arrangement().strip.height)
        return false;
    variables_.select_row(y);
    present_changes();
    return true;
}

WindowArrangement MainWindow::arrange(platform::WindowSize size) const {
    WindowArrangement a;
    a.strip = strip_layout(size, strip_shown_);
    int32_t panel_height = size.height - a.strip.height;
    // While the panel is hidden the fit keeps its default.
    if (shown()) a.fit = ViewFit::fit(layout().size, {size.width - side_width(), panel_height});
    // A window too narrow or too low for it gets no side area, though the variable panel still
    // counts as shown.
    if (variables_.shown() && size.width > side_width() && panel_height > 0)
        a.side = {size.width - side_width(), 0, side_width(), panel_height};
    return a;
}

render::PixelBox MainWindow::draw_side(WindowPicture& picture, const render::PixelBox& side, bool whole,
                                       bool fresh) {
    render::PixelTarget target = picture.target(side);
    if (fresh) {
        variables_.draw(target, side.height, highlighted_);
        return {};
    }
    return variables_.draw_changes(target, side.height, highlighted_, whole);
}

} // namespace viewer
