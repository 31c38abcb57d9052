/*
 * Writes each shown window's panel to a PNG straight out of the picture the window already holds,
 * so a shot repaints nothing. The clock is read once for the whole batch, and the outcome comes
 * back as one line of text.
 */
#include "viewer/panel_shots.h"

#include <filesystem>

#include "platform/file_names.h"
#include "platform/picture.h"

namespace viewer {

std::string shot_path(const std::string& folder, std::time_t when, const std::string& suffix) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "panel-%Y%m%d-%H%M%S", std::localtime(&when));
    std::filesystem::path dir = platform::file_path(folder);
    std::string name = stamp + suffix;
    std::filesystem::path path = dir / (name + ".png");
    // Tries -w03, then -w03-2, then -w03-3 until a name is free, so a second shot in the same
    // second overwrites nothing.
    for (int n = 2; std::filesystem::exists(path); ++n) path = dir / (name + "-" + std::to_string(n) + ".png");
    return platform::file_name(path);
}

std::optional<std::string> take_shots(const std::vector<std::unique_ptr<PanelWindow>>& windows,
                                      const std::string& folder) {
    std::time_t now = std::time(nullptr);
    std::string wrote, failed;
    for (const auto& w : windows) {
        const WindowPicture& picture = w->picture();
        const ViewFit& fit = w->fit();
        if (!w->shown() || !picture.drawn() || fit.width <= 0 || fit.height <= 0) continue;
        std::string number = std::to_string(w->number());
        std::string path = shot_path(folder, now, w == windows.front() ? "" : "-w" + std::string(number.size() < 2, '0') + number);
        std::string error;
        // The panel's top left corner inside the window's picture. The stride stays the whole
        // picture's, so each row written skips what lies beside the panel.
        const uint32_t* panel = picture.pixels() + static_cast<ptrdiff_t>(fit.y) * picture.stride() + fit.x;
        if (platform::write_png(path, panel, fit.width, fit.height, picture.stride(), error))
            wrote += (wrote.empty() ? "" : ", ") + path;
        else if (failed.empty())
            failed = path + ": " + error;
    }
    // One failure takes over the notice even when other files were written; the loop has still
    // tried every window.
    if (!failed.empty()) return "F11: cannot write " + failed;
    if (wrote.empty()) return std::nullopt;
    return "F11: wrote " + wrote;
}

} // namespace viewer
