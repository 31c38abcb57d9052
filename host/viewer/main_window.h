// The main panel window (window 00, else the file's first): a panel window
// whose desktop window also holds the strip under the panel and, on V, the
// variable panel beside it. Its desktop window opens with the viewer, at the
// panel's size times --scale with the strip under it, and stays open for the
// strip while its panel is hidden; closing it ends the session.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "live/variable_list.h"
#include "viewer/panel_window.h"
#include "viewer/variable_panel.h"

namespace viewer {

class MainWindow final : public PanelWindow {
public:
    // `strip_text` gives the strip's text each time it is drawn.
    MainWindow(live::PanelLayout layout, platform::TextEngine& fonts, platform::WindowSystem& system,
               const std::string& title, double scale, bool panel_shown,
               std::function<const StatusText&()> strip_text);

    // Its panel shown or hidden; the desktop window stays.
    void show(platform::WindowSystem& system, double scale) override;
    void hide() override;
    platform::WindowSize own_size(double scale) const override;

    bool strip_shown() const { return strip_shown_; }
    void toggle_strip();

    VariablePanel& variables() { return variables_; }
    const VariablePanel& variables() const { return variables_; }
    // Shows the variable panel with `lines`, the window wider by its width as
    // far as `screen` has room (the panel's fit shrinks for the rest), or hides it.
    void toggle_variables(std::vector<live::VariableLine> lines, const platform::Rect& screen);
    // The gauge whose lines stand out in the variable panel, if any.
    void set_highlighted(const core::Gauge* gauge) { highlighted_ = gauge; }

    bool click_beside(int32_t x, int32_t y) override;

protected:
    WindowArrangement arrange(platform::WindowSize size) const override;
    const StatusText& strip_text() override { return strip_text_(); }
    render::PixelBox draw_side(WindowPicture& picture, const render::PixelBox& side, bool whole,
                               bool fresh) override;

private:
    int32_t side_width() const { return variables_.shown() ? VariablePanel::kWidth : 0; }

    std::function<const StatusText&()> strip_text_;
    bool strip_shown_ = true;
    VariablePanel variables_;
    int32_t width_before_variables_ = 0; // the window's width when the variable panel opened
    const core::Gauge* highlighted_ = nullptr;
};

} // namespace viewer
