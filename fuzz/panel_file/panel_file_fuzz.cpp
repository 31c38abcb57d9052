// Fuzz target: panel files (panel.cfg). Any text must parse or give one
// "PATH:LINE: ..." line. Every placement of a parsed file keeps its numbers in
// range, and the module it names resolves to a file directly inside the
// gauges folder or is refused with one line, never to a file elsewhere (a
// sibling folder and a subfolder hold modules of the same names as bait).
// Every window's background is read from the panel folder or refused with one
// line: bitmaps of the same names outside it are bait of another colour.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/host_error.h"
#include "panel_file/gauges_folder.h"
#include "panel_file/panel_background.h"
#include "panel_file/panel_file.h"

namespace {

namespace fs = std::filesystem;

void expect_one_line(const std::string& message) {
    if (message.empty() || message.find('\n') != std::string::npos) std::abort();
}

// A 1 x 1 24-bit BMP of one grey level.
std::string bitmap_of(unsigned char grey) {
    std::string b(58, '\0');
    const unsigned char header[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                                    1,   0,   0, 0, 1, 0, 0, 0, 1, 0, 24, 0};
    std::copy(std::begin(header), std::end(header), b.begin());
    b[54] = b[55] = b[56] = static_cast<char>(grey);
    return b;
}
constexpr uint32_t kPanelGrey = 0xFF101010;

// A gauges folder with a few modules, and a panel folder with bitmaps; beside
// and below them, files a path could reach.
struct GaugesFolder {
    fs::path root = fs::temp_directory_path() / ("panel_file_fuzz." + std::to_string(getpid()));
    fs::path gauges = root / "gauges";
    fs::path panel = root / "panel";

    GaugesFolder() {
        fs::create_directories(gauges / "sub");
        fs::create_directories(root / "other");
        fs::create_directories(panel / "bitmaps");
        for (const char* name : {"KORVAP.gau", "lumo.dll", "Mixed.GAU", "dots..gau", "sub/KORVAP.gau", "sub/x.gau"})
            std::ofstream(gauges / name) << "module";
        for (const char* name : {"outside.gau", "other/KORVAP.gau", "other/x.gau"}) std::ofstream(root / name) << "bait";
        for (const char* name : {"panel.bmp", "Night.BMP", "bitmaps/day.bmp"})
            std::ofstream(panel / name, std::ios::binary) << bitmap_of(0x10);
        for (const char* name : {"panel.bmp", "outside.bmp", "other/panel.bmp"})
            std::ofstream(root / name, std::ios::binary) << bitmap_of(0xEE);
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
        file = panel_file::parse_panel_file((folder.panel / "panel.cfg").string(), text);
    } catch (const core::HostError& error) {
        expect_one_line(error.what());
        return 0;
    }
    using panel_file::kMaxSide;
    for (const panel_file::Window& window : file.windows) {
        if (window.size.width < 0 || window.size.width > kMaxSide || window.size.height < 0 ||
            window.size.height > kMaxSide || window.background > 0xFFFFFF)
            std::abort();
        panel_file::WindowBackground background = panel_file::load_background(file, window);
        if (background.warning) expect_one_line(*background.warning);
        if (background.image && (background.image->pixels.size() != 1 || background.image->at(0, 0) != kPanelGrey))
            std::abort(); // read from outside the panel folder
        if (background.image && !panel_file::is_panel_folder_name(window.background_file)) std::abort();
        for (const panel_file::GaugePlacement& g : window.gauges) {
            if (g.x < -kMaxSide || g.x > kMaxSide || g.y < -kMaxSide || g.y > kMaxSide || g.width < 1 ||
                g.width > kMaxSide || g.height < 0 || g.height > kMaxSide || g.line < 1)
                std::abort();
            if (!panel_file::is_plain_module_name(g.module)) std::abort();
            try {
                fs::path found = panel_file::find_module(folder.gauges.string(), file, g);
                if (found.parent_path() != folder.gauges || !fs::is_regular_file(found)) std::abort();
            } catch (const core::HostError& error) {
                expect_one_line(error.what());
            }
        }
    }
    return 0;
}
