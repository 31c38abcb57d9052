#include "live/gauge_reload.h"

#include <exception>
#include <filesystem>
#include <random>
#include <system_error>

#include "core/host_error.h"
#include "core/module.h"
#include "platform/file_names.h"
#include "platform/module_library.h"

namespace live {

GaugeReloader::~GaugeReloader() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

// A copy under a name of its own, in a folder only this process writes to.
std::string GaugeReloader::copy_of(const std::string& path) {
    std::error_code error;
    if (folder_.empty()) {
        std::random_device random;
        std::filesystem::path temp = std::filesystem::temp_directory_path(error);
        for (int attempt = 0; attempt < 16 && folder_.empty() && !error; ++attempt) {
            std::filesystem::path candidate = temp / ("panelhost-reload-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate, error)) folder_ = candidate;
        }
        if (folder_.empty())
            throw core::HostError(path + ": cannot make a folder for reloaded modules" +
                                   (error ? ": " + error.message() : std::string()));
    }
    std::filesystem::path source = platform::file_path(path);
    std::filesystem::path copy = folder_ / source.stem();
    copy += "-";
    copy += std::to_string(++copies_);
    copy += source.extension();
    std::filesystem::copy_file(source, copy, error);
    if (error) throw core::HostError(path + ": cannot copy for reloading: " + error.message());
    return platform::file_name(copy);
}

std::shared_ptr<core::Module> GaugeReloader::bind_copy(const std::string& path) {
    std::string copy = copy_of(path);
    std::unique_ptr<platform::ModuleLibrary> library;
    std::exception_ptr failed;
    try {
        library = core::open_module_file(copy, path);
    } catch (...) {
        failed = std::current_exception();
    }
    std::error_code ignored;
    std::filesystem::remove(platform::file_path(copy), ignored); // a loaded library keeps its mapping (not on Windows: left to ~)
    if (failed) std::rethrow_exception(failed);
    return std::make_shared<core::Module>(path, std::move(library));
}

std::vector<GaugeReloader::Replaced> GaugeReloader::reload(core::Panel& panel, const std::string& path) {
    std::vector<core::Gauge*> of_file;
    for (const auto& gauge : panel.gauges())
        if (gauge->module().path() == path) of_file.push_back(gauge.get());
    if (of_file.empty()) return {};

    std::shared_ptr<core::Module> module = bind_copy(path);

    // Every new gauge is installed before the old ones go: one that fails
    // leaves all the old gauges running, as they share their module's state.
    std::vector<core::Gauge*> fresh = panel.replace(of_file, module);
    std::vector<Replaced> replaced;
    for (size_t i = 0; i < of_file.size(); ++i) replaced.push_back({of_file[i], fresh[i]});
    return replaced;
}

} // namespace live
