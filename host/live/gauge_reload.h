// Reloading a rebuilt gauge module in place, while the panel runs.
//
// Libraries are bound from private copies of the module files: the system
// loader hands back the library already loaded for a file name it has seen;
// the new binding must be checked, installed and initialized while the old
// one still runs, so that a module which fails leaves the old gauge as it
// was; and a build can write over a file no process has mapped (Windows
// refuses to replace a loaded library's file, and writing into one changes
// the code under the running gauge). Every gauge of that module file is replaced in its place in the load
// order; the store, the model and the other gauges are not touched.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/panel.h"

namespace live {

class GaugeReloader {
public:
    GaugeReloader() = default;
    ~GaugeReloader(); // removes the copies' folder
    GaugeReloader(const GaugeReloader&) = delete;
    GaugeReloader& operator=(const GaugeReloader&) = delete;

    struct Replaced {
        const core::Gauge* old_gauge; // gone: only for finding its place
        core::Gauge* new_gauge;
    };

    // Binds the module file at `path` from a private copy, as a Panel binder
    // does; the module keeps `path` as its own. Throws HostError("PATH: reason").
    std::shared_ptr<core::Module> bind_copy(const std::string& path);

    // Reloads every gauge of `panel` bound from the module file `path`; none
    // is an empty list. Throws HostError("PATH: reason") when the file cannot
    // be bound or a gauge of it cannot be installed from it (every gauge left
    // as it was).
    std::vector<Replaced> reload(core::Panel& panel, const std::string& path);

private:
    std::string copy_of(const std::string& path);

    std::filesystem::path folder_; // made at the first reload
    int copies_ = 0;
};

} // namespace live
