/*
 * Turns windows of a parsed panel file into layouts: it loads the gauges into the panel, notes
 * where each goes and works out the window's size. A gauge that cannot be loaded costs a warning
 * and becomes an outline of its place, while a missing window or one without a size throws.
 * Loading several windows together turns those throws into warnings too, so the others still open.
 * Warnings gather in each layout and are then merged with the file's own and sorted by line.
 */
#include "live/panel_layout.h"

#include <algorithm>

#include "core/host_error.h"
#include "panel_file/gauges_folder.h"
#include "panel_file/panel_background.h"

namespace live {
namespace {

// The gauge a placement names, loaded; null when its module is not in the
// gauges folder or cannot be loaded, with the warning and flag set.
core::Gauge* load_gauge(core::Panel& panel, const panel_file::PanelFile& file, const std::string& gauges_dir,
                         const panel_file::GaugePlacement& g, PanelLayout& layout) {
    std::string where = file.path + ":" + std::to_string(g.line) + ": ";
    try {
        std::optional<std::string> module = panel_file::locate_module(gauges_dir, file, g); // names the line itself
        if (!module) {
            layout.warnings.push_back({g.line, where + "module \"" + g.module + "\" is not in the gauges folder " +
                                                   gauges_dir + "; " + g.name() + " is drawn as an outline"});
            layout.modules_missing = true;
            return nullptr;
        }
        // Adds the line to errors of panel.load only; those of locate_module carry it already and
        // would name it twice. What is thrown here lands in the outer catch, so both kinds end as
        // a warning.
        try {
            // The layout keeps a plain pointer to a gauge the panel holds, so it must not be used
            // once that gauge is gone.
            return &panel.load(*module, {g.width, g.height}, g.gauge);
        } catch (const core::HostError& e) {
            throw core::HostError(where + e.what());
        }
    } catch (const core::HostError& e) {
        layout.warnings.push_back({g.line, e.what()});
        layout.gauges_failed = true;
        return nullptr;
    }
}

} // namespace

PanelLayout load_panel_layout(core::Panel& panel, const panel_file::PanelFile& file, const std::string& gauges_dir,
                              int window_number) {
    const panel_file::Window* window = file.window(window_number);
    if (window == nullptr) {
        // Made only to have section() word the number for the message.
        panel_file::Window named;
        named.number = window_number;
        throw core::HostError(file.path + ": no " + named.section() + " panel window");
    }
    PanelLayout layout{.path = file.path, .window = window->number, .title = window->title, .place = window->place};
    layout.background = window->background;
    panel_file::WindowBackground background = panel_file::load_background(file, *window);
    if (background.warning) layout.warnings.push_back({window->background_line, *background.warning});
    layout.background_image = std::move(background.image);
    // Called after the image has moved into the layout, since the pointer must lead to where the
    // image now lives.
    core::Size design = panel_file::design_size(file, *window, layout.background_image ? &*layout.background_image
                                                                                         : nullptr);
    // A gauges folder that cannot be read is said once, not at every line.
    bool folder_read = true;
    // A window without gauges needs no folder, so an unreadable one is not reported for it.
    if (!window->gauges.empty()) try {
            panel_file::folder_entries(gauges_dir);
        } catch (const core::HostError& e) {
            layout.warnings.push_back({0, file.path + ": gauges " + e.what() + "; every gauge is drawn as an outline"});
            layout.gauges_failed = true;
            folder_read = false;
        }
    core::Size box;
    for (const panel_file::GaugePlacement& g : window->gauges) {
        core::Size size;
        core::Gauge* gauge = folder_read ? load_gauge(panel, file, gauges_dir, g, layout) : nullptr;
        if (gauge != nullptr) {
            layout.gauges.push_back({gauge, g.x, g.y});
            size = gauge->display_size();
        } else {
            // A placement without a height becomes a square: width 80 and height 0 give an outline
            // of 80 by 80.
            size = {g.width, g.height > 0 ? g.height : g.width};
            layout.absent.push_back({g.x, g.y, size.width, size.height, g.name()});
        }
        // Grows from the origin to the farthest right and bottom edges: a width of 120 and a gauge
        // 50 wide at x 100 give 150. Absent gauges count too, so a missing module does not shrink
        // the window.
        box = {std::max(box.width, g.x + size.width), std::max(box.height, g.y + size.height)};
    }
    // Each side is chosen by itself: a design of 800 by 0 over a box of 640 by 480 gives 800 by
    // 480.
    layout.size = {design.width > 0 ? design.width : box.width, design.height > 0 ? design.height : box.height};
    if (layout.size.width <= 0 || layout.size.height <= 0)
        throw core::HostError(file.path + ":" + std::to_string(window->line) + ": " + window->section() +
                               " has no size_mm and no gauge to size it by");
    return layout;
}

PanelLayout load_panel_layout(core::Panel& panel, const std::string& panel_path, const std::string& gauges_dir,
                              int window) {
    return load_panel_layout(panel, panel_file::read_panel_file(panel_path), gauges_dir, window);
}

PanelLayouts load_panel_layouts(core::Panel& panel, const panel_file::PanelFile& file, const std::string& gauges_dir,
                                const std::vector<int>& numbers) {
    PanelLayouts layouts;
    // Taken once here, as the layouts carry only the warnings of their own windows.
    layouts.warnings = file.warnings;
    for (int number : numbers) {
        try {
            // The load runs before the element is made, so a window that throws leaves no empty
            // layout behind. The reference holds for this pass only, as the next emplace_back may
            // move the elements.
            PanelLayout& layout = layouts.windows.emplace_back(load_panel_layout(panel, file, gauges_dir, number));
            layouts.warnings.insert(layouts.warnings.end(), layout.warnings.begin(), layout.warnings.end());
            layouts.modules_missing = layouts.modules_missing || layout.modules_missing;
            layouts.gauges_failed = layouts.gauges_failed || layout.gauges_failed;
        } catch (const core::HostError& e) {
            const panel_file::Window* window = file.window(number);
            layouts.warnings.push_back({window ? window->line : 0, std::string(e.what()) + " (left out)"});
        }
    }
    panel_file::sort_by_line(layouts.warnings);
    return layouts;
}

// For layouts the caller holds separately: the file's warnings go in once, however many layouts
// there are. The pointers must not be null.
std::vector<panel_file::Warning> panel_warnings(const panel_file::PanelFile& file,
                                                const std::vector<const PanelLayout*>& layouts) {
    std::vector<panel_file::Warning> warnings = file.warnings;
    for (const PanelLayout* layout : layouts) warnings.insert(warnings.end(), layout->warnings.begin(), layout->warnings.end());
    panel_file::sort_by_line(warnings);
    return warnings;
}

} // namespace live
