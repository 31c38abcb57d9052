/*
 * Finds the loaded modules that bear the given file name, has the reloader rebind their gauges,
 * and passes each old and new pair to the windows and the recorder.
 */
#include "viewer/module_reload.h"

#include <algorithm>
#include <filesystem>

#include "core/host_error.h"
#include "platform/file_names.h"

namespace viewer {

std::optional<std::string> reload_module(const std::string& name, live::GaugeReloader& reloader,
                                         core::Panel& panel, const std::vector<std::unique_ptr<PanelWindow>>& windows,
                                         live::SessionRecorder* recorder) {
    // Paths are collected before any reload, because reloading replaces the very gauges they are
    // read from. Each is listed once however many gauges share the module.
    std::vector<std::string> paths;
    for (const auto& w : windows)
        for (const live::PlacedGauge& g : w->layout().gauges) {
            const std::string& path = g.gauge->module().path();
            if (platform::file_name(platform::file_path(path).filename()) == name &&
                std::find(paths.begin(), paths.end(), path) == paths.end())
                paths.push_back(path);
        }
    std::optional<std::string> notice;
    for (const std::string& path : paths) {
        // Catching inside the loop lets the remaining paths reload after one has failed.
        try {
            for (const live::GaugeReloader::Replaced& r : reloader.reload(panel, path)) {
                for (const auto& w : windows) w->replace(*r.old_gauge, *r.new_gauge);
                // Recording is optional, so the recorder may be null.
                if (recorder) recorder->reloaded(*r.old_gauge, *r.new_gauge);
            }
            notice = "reloaded " + name;
        } catch (const core::HostError& e) {
            notice = std::string("reload failed, the old gauge runs on: ") + e.what();
        }
    }
    return notice;
}

} // namespace viewer
