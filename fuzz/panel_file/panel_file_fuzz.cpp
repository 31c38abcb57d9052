// Fuzz target: panel files (panel.cfg). Any text must parse or give one
// "PATH:LINE: ..." line. Every placement of a parsed file keeps its numbers in
// range, and the module it names resolves to a file directly inside the
// gauges folder or is refused with one line, never to a file elsewhere (a
// sibling folder and a subfolder hold modules of the same names as bait).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/host_error.h"
#include "panel/gauges_folder.h"
#include "panel/panel_file.h"

namespace {

namespace fs = std::filesystem;

void expect_one_line(const std::string& message) {
    if (message.empty() || message.find('\n') != std::string::npos) std::abort();
}

// A gauges folder with a few modules; beside it and below it, files a path could reach.
struct GaugesFolder {
    fs::path root = fs::temp_directory_path() / ("panel_file_fuzz." + std::to_string(getpid()));
    fs::path gauges = root / "gauges";

    GaugesFolder() {
        fs::create_directories(gauges / "sub");
        fs::create_directories(root / "other");
        for (const char* name : {"KORVAP.gau", "lumo.dll", "Mixed.GAU", "dots..gau", "sub/KORVAP.gau", "sub/x.gau"})
            std::ofstream(gauges / name) << "module";
        for (const char* name : {"outside.gau", "other/KORVAP.gau", "other/x.gau"}) std::ofstream(root / name) << "bait";
    }
    ~GaugesFolder() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

const GaugesFolder folder;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    panel_file::PanelFile file;
    try {
        file = panel_file::parse_panel_file("fuzz.cfg", text);
    } catch (const panel::HostError& error) {
        expect_one_line(error.what());
        return 0;
    }
    using panel_file::kMaxSide;
    for (const panel_file::Window& window : file.windows) {
        if (window.size.width < 0 || window.size.width > kMaxSide || window.size.height < 0 ||
            window.size.height > kMaxSide || window.background > 0xFFFFFF)
            std::abort();
        for (const panel_file::GaugePlacement& g : window.gauges) {
            if (g.x < -kMaxSide || g.x > kMaxSide || g.y < -kMaxSide || g.y > kMaxSide || g.width < 1 ||
                g.width > kMaxSide || g.height < 0 || g.height > kMaxSide || g.line < 1)
                std::abort();
            if (!panel_file::is_plain_module_name(g.module)) std::abort();
            try {
                fs::path found = panel_file::find_module(folder.gauges.string(), file, g);
                if (found.parent_path() != folder.gauges || !fs::is_regular_file(found)) std::abort();
            } catch (const panel::HostError& error) {
                expect_one_line(error.what());
            }
        }
    }
    return 0;
}
