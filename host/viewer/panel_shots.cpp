#include "viewer/panel_shots.h"

#include <filesystem>

#include "platform/file_names.h"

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

} // namespace viewer
