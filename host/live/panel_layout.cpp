#include "live/panel_layout.h"

#include <algorithm>
#include <cstdio>

#include "core/host_error.h"
#include "panel/gauges_folder.h"
#include "panel/panel_file.h"

namespace live {

PanelLayout load_panel_layout(panel::Panel& panel, const std::string& panel_path, const std::string& gauges_dir,
                              int window_number) {
    panel_file::PanelFile file = panel_file::read_panel_file(panel_path);
    char section[32];
    std::snprintf(section, sizeof section, "[Window%02d]", window_number);
    auto window = std::find_if(file.windows.begin(), file.windows.end(),
                               [&](const panel_file::Window& w) { return w.number == window_number; });
    if (window == file.windows.end()) throw panel::HostError(panel_path + ": no " + section + " section");

    PanelLayout layout{.path = panel_path, .gauges = {}, .size = window->size, .background = window->background};
    for (const panel_file::GaugePlacement& g : window->gauges) {
        panel::Gauge* gauge = nullptr;
        try {
            std::string module = panel_file::find_module(gauges_dir, file, g); // names the line itself
            try {
                gauge = &panel.load(module, {g.width, g.height}, g.gauge);
            } catch (const panel::HostError& e) {
                throw panel::HostError(panel_path + ":" + std::to_string(g.line) + ": " + e.what());
            }
        } catch (const panel::HostError& e) {
            layout.warnings.push_back(e.what());
            continue;
        }
        layout.gauges.push_back({gauge, g.x, g.y});
        if (window->size.width == 0) {
            layout.size.width = std::max(layout.size.width, g.x + gauge->display_size().width);
            layout.size.height = std::max(layout.size.height, g.y + gauge->display_size().height);
        }
    }
    if (layout.size.width <= 0 || layout.size.height <= 0)
        throw panel::HostError(panel_path + ": " + section + " has no size_mm and no gauge to size it by");
    return layout;
}

} // namespace live
