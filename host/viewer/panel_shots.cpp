#include "viewer/panel_shots.h"

#include <filesystem>

#include "platform/file_names.h"
#include "platform/picture.h"

namespace viewer {

std::string shot_path(const std::string& folder, std::time_t when) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "panel-%Y%m%d-%H%M%S", std::localtime(&when));
    std::filesystem::path dir = platform::file_path(folder);
    std::filesystem::path path = dir / (std::string(stamp) + ".png");
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = dir / (std::string(stamp) + "-" + std::to_string(n) + ".png");
    return platform::file_name(path);
}

std::optional<std::string> take_shot(const PanelWindow& window, const std::string& folder) {
    const WindowPicture& picture = window.picture();
    const ViewFit& fit = window.fit();
    if (!picture.drawn() || fit.width <= 0 || fit.height <= 0) return std::nullopt;
    std::string path = shot_path(folder, std::time(nullptr));
    std::string error;
    if (platform::write_png(path, picture.canvas().row(fit.y) + fit.x, fit.width, fit.height, picture.stride(),
                            error))
        return "F11: wrote " + path;
    return "F11: cannot write " + path + ": " + error;
}

} // namespace viewer
