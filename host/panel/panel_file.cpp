/*
 * Parses the text of a panel file into windows and their gauges, both in order of number.
 * parse_panel_file follows the current section and hands each entry to a Collector, which picks
 * out the keys it knows in numbered window sections and has a reader for each kind of value check
 * it. A bad value is thrown as a Fault, gains its line number as a LineFault, and leaves as a
 * HostError with the path in front. The first fault ends the parse, so no partial result is
 * returned.
 */
#include "panel/panel_file.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include "core/host_error.h"
#include "core/scenario.h"
#include "panel/config_lines.h"
#include "panel/gauges_folder.h"

namespace panel_file {
namespace {

using panel::HostError;

std::vector<std::string> split_fields(const std::string& value) {
    std::vector<std::string> fields;
    std::stringstream stream(value);
    std::string field;
    while (std::getline(stream, field, ',')) fields.push_back(trim(field));
    // getline yields no field after a final comma, so "1024,768," would pass as two fields. The
    // empty one added here makes three, and size_line refuses it.
    if (!value.empty() && value.back() == ',') fields.push_back("");
    return fields;
}

// "PREFIXdigits" -> the number, or nothing.
std::optional<int> numbered(std::string_view name, std::string_view prefix) {
    // Only the name is lowered, so the prefix must be given in small letters. A name that is the
    // prefix alone has no number.
    if (name.size() <= prefix.size() || lower(name.substr(0, prefix.size())) != prefix) return std::nullopt;
    int n = 0;
    for (char c : name.substr(prefix.size())) {
        // The limit is tested before a digit is added, so n stays at 999999 or below and cannot
        // overflow. A seventh digit, leading zeros aside, means the name is not a numbered one.
        if (!std::isdigit(static_cast<unsigned char>(c)) || n > 99999) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Thrown by the readers of single values, which do not know where in the file they are;
// parse_panel_file catches it and supplies the line of the entry it was reading.
struct Fault {
    int line;
    std::string what;
};

int32_t number_in(const std::string& field, int32_t low, int32_t high, const std::string& what) {
    int32_t n = 0;
    if (!panel::parse_integer(field, n))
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
    // The first ! divides the names, so a further one belongs to the gauge's name.
    size_t bang = fields[0].find('!');
    if (bang == std::string::npos) throw Fault{0, form + "; \"" + fields[0] + "\" has no !"};
    g.module = trim(std::string_view(fields[0]).substr(0, bang));
    g.gauge = trim(std::string_view(fields[0]).substr(bang + 1));
    if (g.module.empty() || g.gauge.empty()) throw Fault{0, form + "; \"" + fields[0] + "\" lacks a name"};
    if (!is_plain_module_name(g.module))
        throw Fault{0, "module \"" + g.module + "\" is a path; name a file of the gauges folder"};
    // A position may be negative, which puts a gauge partly or wholly left of or above the
    // window's origin. With both bounded by kMaxSide, x + width is at most 32768 and cannot
    // overflow.
    g.x = number_in(fields[1], -kMaxSide, kMaxSide, key + " x");
    g.y = number_in(fields[2], -kMaxSide, kMaxSide, key + " y");
    g.width = number_in(fields[3], 1, kMaxSide, key + " width");
    // "KORVAP!KORVAP, 0, 0, 370" has four fields, so its height stays 0; a written height of 0 is
    // refused.
    if (fields.size() == 5) g.height = number_in(fields[4], 1, kMaxSide, key + " height");
    return g;
}

panel::Size size_line(const std::string& key, const std::string& value) {
    std::vector<std::string> fields = split_fields(value);
    if (fields.size() != 2) throw Fault{0, key + ": expected WIDTH,HEIGHT, got \"" + value + "\""};
    // A braced list is evaluated from left to right, so if both numbers are bad the message is
    // about the width.
    return {number_in(fields[0], 1, kMaxSide, key + " width"), number_in(fields[1], 1, kMaxSide, key + " height")};
}

uint32_t colour_line(const std::string& key, const std::string& value) {
    std::vector<std::string> fields = split_fields(value);
    if (fields.size() != 3) throw Fault{0, key + ": expected R,G,B, got \"" + value + "\""};
    uint32_t rgb = 0;
    // Each field moves the earlier ones up a byte: 255,128,0 goes through 0xFF and 0xFF80 to
    // 0xFF8000. The range check keeps a field from spilling into its neighbour.
    for (const std::string& field : fields) rgb = rgb << 8 | static_cast<uint32_t>(number_in(field, 0, 255, key));
    return rgb;
}

struct Collector {
    std::map<int, Window> windows;
    std::map<std::pair<int, std::string>, int> seen; // (window, key) -> line

    void take(const std::string& section, const ConfigLine& line) {
        std::optional<int> window = numbered(section, "window");
        if (!window) return;
        const std::string& name = line.name;
        const std::string& value = line.value;
        std::string key = lower(name);
        std::optional<int> gauge = numbered(key, "gauge");
        // Built from the number, not the spelling, so gauge1 and Gauge01 are the same key and the
        // second is refused as a duplicate.
        std::string identity = gauge ? "gauge" + std::to_string(*gauge) : key;
        if (!gauge && key != "size_mm" && key != "background_color") return;
        // The map spans the whole file, so a key repeated under a second header of the same window
        // is caught too, and emplace hands back the earlier entry for the message.
        auto [first, fresh] = seen.emplace(std::pair{*window, identity}, line.number);
        if (!fresh) throw Fault{0, name + " given twice in [" + section + "] (first on line " +
                                       std::to_string(first->second) + ")"};
        // The window comes into being with its first known key; a section that holds none leaves
        // no window in the result.
        Window& w = windows[*window];
        w.number = *window;
        if (gauge) {
            GaugePlacement g = gauge_line(name, value);
            g.number = *gauge;
            g.line = line.number;
            w.gauges.push_back(std::move(g));
        } else if (key == "size_mm") {
            w.size = size_line(name, value);
        } else {
            w.background = colour_line(name, value);
        }
    }
};

} // namespace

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
        // Numbers are unique within a window, since take refuses repeats, so the order is fully
        // settled although std::sort is not stable.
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
