#include "panel_file/panel_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include "core/host_error.h"
#include "core/number_text.h"
#include "panel_file/config_lines.h"
#include "panel_file/gauges_folder.h"

namespace panel_file {
namespace {

using core::HostError;

std::vector<std::string> split_fields(const std::string& value) {
    std::vector<std::string> fields;
    std::stringstream stream(value);
    std::string field;
    while (std::getline(stream, field, ',')) fields.push_back(trim(field));
    if (!value.empty() && value.back() == ',') fields.push_back("");
    return fields;
}

// "PREFIXdigits" -> the number, or nothing.
std::optional<int> numbered(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || lower(name.substr(0, prefix.size())) != prefix) return std::nullopt;
    int n = 0;
    for (char c : name.substr(prefix.size())) {
        if (!std::isdigit(static_cast<unsigned char>(c)) || n > 99999) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

struct Fault {
    int line;
    std::string what;
};

int32_t number_in(const std::string& field, int32_t low, int32_t high, const std::string& what) {
    int32_t n = 0;
    if (!core::parse_integer(field, n))
        throw Fault{0, what + " \"" + field + "\" is not a number"};
    if (n < low || n > high)
        throw Fault{0, what + " " + field + " is not between " + std::to_string(low) + " and " + std::to_string(high)};
    return n;
}


GaugePlacement gauge_line(const std::string& key, const std::string& value) {
    const std::string form = key + ": expected module!gauge, x, y, width[, height]";
    std::vector<std::string> fields = split_fields(value);
    if (fields.size() < 4 || fields.size() > 5) throw Fault{0, form + ", got \"" + value + "\""};
    GaugePlacement g;
    size_t bang = fields[0].find('!');
    if (bang == std::string::npos) throw Fault{0, form + "; \"" + fields[0] + "\" has no !"};
    g.module = trim(std::string_view(fields[0]).substr(0, bang));
    g.gauge = trim(std::string_view(fields[0]).substr(bang + 1));
    if (g.module.empty() || g.gauge.empty()) throw Fault{0, form + "; \"" + fields[0] + "\" lacks a name"};
    if (!is_plain_module_name(g.module))
        throw Fault{0, "module \"" + g.module + "\" is a path; name a file of the gauges folder"};
    g.x = number_in(fields[1], -kMaxSide, kMaxSide, key + " x");
    g.y = number_in(fields[2], -kMaxSide, kMaxSide, key + " y");
    g.width = number_in(fields[3], 1, kMaxSide, key + " width");
    if (fields.size() == 5) g.height = number_in(fields[4], 1, kMaxSide, key + " height");
    return g;
}

core::Size size_line(const std::string& key, const std::string& value) {
    std::vector<std::string> fields = split_fields(value);
    if (fields.size() == 1) return {number_in(fields[0], 1, kMaxSide, key + " width"), 0};
    if (fields.size() != 2) throw Fault{0, key + ": expected WIDTH[,HEIGHT], got \"" + value + "\""};
    return {number_in(fields[0], 1, kMaxSide, key + " width"), number_in(fields[1], 1, kMaxSide, key + " height")};
}

uint32_t colour_line(const std::string& key, const std::string& value) {
    std::vector<std::string> fields = split_fields(value);
    if (fields.size() != 3) throw Fault{0, key + ": expected R,G,B, got \"" + value + "\""};
    uint32_t rgb = 0;
    for (const std::string& field : fields) rgb = rgb << 8 | static_cast<uint32_t>(number_in(field, 0, 255, key));
    return rgb;
}

std::array<double, 2> pair_line(const std::string& key, const std::string& value) {
    std::vector<std::string> fields = split_fields(value);
    std::array<double, 2> pair{};
    if (fields.size() != 2 || !core::parse_float(fields[0], pair[0]) || !core::parse_float(fields[1], pair[1]) ||
        !std::isfinite(pair[0]) || !std::isfinite(pair[1]))
        throw Fault{0, key + ": expected two numbers, got \"" + value + "\""};
    return pair;
}

std::string text_line(const std::string& key, const std::string& value) {
    if (value.empty()) throw Fault{0, key + " is empty"};
    return value;
}

// One [WindowNN] key into its window; false for a key read past.
bool window_key(Window& w, const std::string& key, const ConfigLine& line) {
    const std::string& name = line.name;
    const std::string& value = line.value;
    if (std::optional<int> gauge = numbered(key, "gauge")) {
        GaugePlacement g = gauge_line(name, value);
        g.number = *gauge;
        g.line = line.number;
        w.gauges.push_back(std::move(g));
    } else if (key == "size_mm") {
        w.size = size_line(name, value);
    } else if (key == "background_color") {
        w.background = colour_line(name, value);
    } else if (key == "file") {
        w.background_file = text_line(name, value);
        w.background_line = line.number;
    } else if (key == "position") {
        w.position = number_in(value, 0, 8, name);
    } else if (key == "visible") {
        w.visible = number_in(value, 0, 1, name) == 1;
    } else if (key == "ident") {
        w.ident = text_line(name, value);
    } else if (key == "window_size") {
        w.window_size = pair_line(name, value);
    } else if (key == "window_pos") {
        w.window_pos = pair_line(name, value);
    } else {
        return false;
    }
    return true;
}

struct Collector {
    std::map<int, Window> windows;
    std::optional<std::map<int, std::string>> titles; // once [Window Titles] is read
    std::map<std::pair<int, std::string>, int> seen;  // (window, key) -> line

    void take(const std::string& section, const ConfigLine& line) {
        if (lower(section) == "window titles") {
            if (!titles) titles.emplace();
            if (std::optional<int> window = numbered(line.name, "window")) (*titles)[*window] = line.value;
            return;
        }
        std::optional<int> window = numbered(section, "window");
        if (!window) return;
        std::string key = lower(line.name);
        std::optional<int> gauge = numbered(key, "gauge");
        std::string identity = gauge ? "gauge" + std::to_string(*gauge) : key;
        Window& w = windows[*window];
        w.number = *window;
        if (!window_key(w, key, line)) return;
        auto [first, fresh] = seen.emplace(std::pair{*window, identity}, line.number);
        if (!fresh) throw Fault{0, line.name + " given twice in [" + section + "] (first on line " +
                                       std::to_string(first->second) + ")"};
    }
};

} // namespace

std::string Window::section() const {
    std::string digits = std::to_string(number);
    return "[Window" + std::string(digits.size() < 2 ? 2 - digits.size() : 0, '0') + digits + "]";
}

const Window* PanelFile::window(int number) const {
    for (const Window& w : windows)
        if (w.number == number) return &w;
    return nullptr;
}

std::vector<const Window*> PanelFile::visible_windows() const {
    std::vector<const Window*> shown;
    for (const Window& w : windows)
        if (w.visible.value_or(false)) shown.push_back(&w);
    if (shown.empty() && !windows.empty()) shown.push_back(window(0) ? window(0) : &windows.front());
    return shown;
}

PanelFile parse_panel_file(const std::string& path, const std::string& text) {
    Collector collector;
    try {
        std::string section;
        for (const ConfigLine& line : read_config_lines(text)) {
            if (line.section) {
                section = line.name;
                continue;
            }
            try {
                collector.take(section, line);
            } catch (Fault& f) {
                throw LineFault{line.number, f.what};
            }
        }
    } catch (const LineFault& f) {
        throw HostError(path + ":" + std::to_string(f.line) + ": " + f.what);
    }

    PanelFile file{path, {}};
    for (auto& [number, window] : collector.windows) {
        if (collector.titles) {
            auto title = collector.titles->find(number);
            if (title == collector.titles->end()) continue; // a section no title names is no panel window
            window.title = title->second;
        }
        std::sort(window.gauges.begin(), window.gauges.end(),
                  [](const GaugePlacement& a, const GaugePlacement& b) { return a.number < b.number; });
        file.windows.push_back(std::move(window));
    }
    return file;
}

PanelFile read_panel_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw HostError(path + ": cannot be read");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse_panel_file(path, text);
}

} // namespace panel_file
