/*
 * Turns a window's file= name into a decoded bitmap, and works out the size its gauges are laid
 * out in. load_background vets the name, looks it up below the panel file's folder, then reads and
 * decodes it. The helpers report failure by throwing HostError, which load_background turns into a
 * warning, so a bad background costs the picture and not the panel. design_size is a separate step
 * that takes the bitmap's proportions, and its HostError goes to the caller.
 */
#include "panel_file/panel_background.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "core/host_error.h"
#include "panel_file/gauges_folder.h"
#include "platform/file_names.h"

namespace panel_file {
namespace {

namespace fs = std::filesystem;

// A BMP of the largest size the decoder takes, 24 bits a pixel, with room for
// its headers and palette: no background file needs to be read past this.
constexpr uintmax_t kMaxBackgroundBytes = uintmax_t{core::kMaxBitmapSide} * core::kMaxBitmapSide * 3 + 65536;

// The added "/" flushes the last part, and empty parts are dropped: "a//b\c.bmp" gives a, b,
// c.bmp.
std::vector<std::string> parts_of(const std::string& name) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : name + "/") {
        if (c != '/' && c != '\\') {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(std::move(part));
            part.clear();
        }
    }
    return parts;
}

// The file NAME names inside FOLDER; throws HostError("reason") when there is none.
std::string find_background(const std::string& folder, const std::string& name) {
    // NAME must have passed is_panel_folder_name: that keeps ".." out of the joins below and
    // guarantees the part that back() needs.
    std::vector<std::string> parts = parts_of(name);
    std::string dir = folder;
    for (size_t i = 0; i + 1 < parts.size(); ++i) dir = platform::joined(dir, parts[i]);
    std::optional<std::string> found = find_in_folder(dir, {parts.back()});
    if (found) return *found;
    std::error_code ignored;
    fs::file_status status = fs::status(platform::file_path(platform::joined(dir, parts.back())), ignored);
    // A folder also exists, so this test has to come before the next one.
    if (fs::is_directory(status)) throw core::HostError("is a folder, not a bitmap file");
    if (fs::exists(status)) throw core::HostError("is not a file (a pipe, socket or device)");
    throw core::HostError("is not in the panel folder " + folder);
}

core::Bitmap read_bitmap(const std::string& path) {
    std::error_code error;
    // The size is checked before the read, so an oversized file is never loaded into memory.
    uintmax_t size = fs::file_size(platform::file_path(path), error);
    if (error) throw core::HostError("cannot be read: " + error.message());
    if (size > kMaxBackgroundBytes)
        throw core::HostError("is " + std::to_string(size) + " bytes, more than a bitmap of " +
                               std::to_string(core::kMaxBitmapSide) + " pixels a side holds");
    std::ifstream in(platform::file_path(path), std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) throw core::HostError("cannot be read");
    return core::decode_bitmap(bytes.data(), bytes.size(), true);
}

} // namespace

bool is_panel_folder_name(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    // Taken as unsigned, the bytes of UTF-8 letters are above 0x7F and pass; as signed chars they
    // could be negative and fall below 0x20.
    for (unsigned char c : name)
        if (c == ':' || c < 0x20 || c == 0x7F) return false;
    std::vector<std::string> parts = parts_of(name);
    if (parts.empty()) return false;
    // Whole parts are compared, so "a..b.bmp" passes and "x/../y.bmp" does not.
    for (const std::string& part : parts)
        if (part == "..") return false;
    return true;
}

// At most one of image and warning is set; both stay empty when the window has no file=.
WindowBackground load_background(const PanelFile& file, const Window& window) {
    WindowBackground background;
    if (window.background_file.empty()) return background;
    std::string where = file.path + ":" + std::to_string(window.background_line) + ": background \"" +
                        window.background_file + "\" ";
    if (!is_panel_folder_name(window.background_file)) {
        background.warning = where + "is a path out of the panel folder; name a file in it";
        return background;
    }
    // A bare "panel.cfg" has an empty parent path, which stands for the current folder.
    fs::path parent = platform::file_path(file.path).parent_path();
    std::string folder = platform::file_name(parent.empty() ? fs::path(".") : parent);
    try {
        background.image = read_bitmap(find_background(folder, window.background_file));
    } catch (const core::HostError& e) {
        background.warning = where + e.what();
    }
    return background;
}

core::Size design_size(const PanelFile& file, const Window& window, const core::Bitmap* background) {
    core::Size size = window.size;
    if (size.width == 0 || size.height > 0 || background == nullptr) return size;
    // Multiplied before dividing, in 64 bits: width 1024 with an 800 x 600 bitmap gives 1024 * 600
    // / 800 = 768.
    int64_t height = int64_t{size.width} * background->height / background->width;
    if (height > kMaxSide)
        throw core::HostError(file.path + ":" + std::to_string(window.line) + ": " + window.section() + " size_mm " + std::to_string(size.width) +
                               " and its background of " + std::to_string(background->width) + " x " +
                               std::to_string(background->height) + " make a height of " + std::to_string(height) +
                               ", more than " + std::to_string(kMaxSide));
    // A very flat bitmap can truncate to 0, which would read as "no height given": width 1000 with
    // 4000 x 2 gives 0, so 1 is used.
    size.height = std::max(1, static_cast<int32_t>(height));
    return size;
}

} // namespace panel_file
