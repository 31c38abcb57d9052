#include "panel/panel_file.h"

#include <ini.h>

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
#include "panel/gauges_folder.h"

namespace panel_file {
namespace {

using panel::HostError;

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string trim(std::string_view s) {
    size_t first = 0, last = s.size();
    while (first < last && std::isspace(static_cast<unsigned char>(s[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(s[last - 1]))) --last;
    return std::string(s.substr(first, last - first));
}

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

panel::Size size_line(const std::string& key, const std::string& value) {
    std::vector<std::string> fields = split_fields(value);
    if (fields.size() != 2) throw Fault{0, key + ": expected WIDTH,HEIGHT, got \"" + value + "\""};
    return {number_in(fields[0], 1, kMaxSide, key + " width"), number_in(fields[1], 1, kMaxSide, key + " height")};
}

uint32_t colour_line(const std::string& key, const std::string& value) {
    std::vector<std::string> fields = split_fields(value);
    if (fields.size() != 3) throw Fault{0, key + ": expected R,G,B, got \"" + value + "\""};
    uint32_t rgb = 0;
    for (const std::string& field : fields) rgb = rgb << 8 | static_cast<uint32_t>(number_in(field, 0, 255, key));
    return rgb;
}

// Feeds inih one line at a time, so each key knows its line; a line too long
// for inih's buffer ends the parse with a fault rather than being split.
struct Reader {
    const std::string& text;
    size_t position = 0;
    int line = 0;
    std::optional<Fault> fault;

    static char* read(char* buffer, int size, void* stream) {
        Reader& r = *static_cast<Reader*>(stream);
        if (r.position >= r.text.size() || r.fault) return nullptr;
        size_t end = r.text.find('\n', r.position);
        end = end == std::string::npos ? r.text.size() : end + 1;
        ++r.line;
        if (end - r.position > static_cast<size_t>(size - 1)) {
            r.fault = Fault{r.line, "line longer than " + std::to_string(size - 2) + " characters"};
            return nullptr;
        }
        std::string_view line(r.text.data() + r.position, end - r.position);
        r.position = end;
        // Panel files also comment with //, which inih does not know: such a line reads as empty.
        size_t start = line.find_first_not_of(" \t");
        if (start != std::string_view::npos && line.substr(start, 2) == "//") line = "\n";
        std::memcpy(buffer, line.data(), line.size());
        buffer[line.size()] = '\0';
        return buffer;
    }
};

struct Collector {
    Reader& reader;
    std::map<int, Window> windows;
    std::map<std::pair<int, std::string>, int> seen; // (window, key) -> line
    std::optional<Fault> fault;

    void take(const char* section, const char* name, const char* value) {
        std::optional<int> window = numbered(section, "window");
        if (!window) return;
        std::string key = lower(name);
        std::optional<int> gauge = numbered(key, "gauge");
        std::string identity = gauge ? "gauge" + std::to_string(*gauge) : key;
        if (!gauge && key != "size_mm" && key != "background_color") return;
        auto [first, fresh] = seen.emplace(std::pair{*window, identity}, reader.line);
        if (!fresh) throw Fault{0, std::string(name) + " given twice in [" + section + "] (first on line " +
                                       std::to_string(first->second) + ")"};
        Window& w = windows[*window];
        w.number = *window;
        if (gauge) {
            GaugePlacement g = gauge_line(name, value);
            g.number = *gauge;
            g.line = reader.line;
            w.gauges.push_back(std::move(g));
        } else if (key == "size_mm") {
            w.size = size_line(name, value);
        } else {
            w.background = colour_line(name, value);
        }
    }

    static int handle(void* user, const char* section, const char* name, const char* value) {
        Collector& c = *static_cast<Collector*>(user);
        if (c.fault) return 1;
        try {
            c.take(section, name, value);
        } catch (Fault& f) {
            c.fault = Fault{c.reader.line, f.what};
        }
        return 1;
    }
};

} // namespace

PanelFile parse_panel_file(const std::string& path, const std::string& text) {
    Reader reader{text};
    Collector collector{reader};
    int result = ini_parse_stream(&Reader::read, &reader, &Collector::handle, &collector);
    std::optional<Fault> fault = collector.fault;
    if (reader.fault && (!fault || reader.fault->line < fault->line)) fault = reader.fault;
    if (result > 0 && (!fault || result < fault->line)) fault = Fault{result, "not a [section], key=value or comment line"};
    if (result < 0) fault = Fault{0, "cannot be parsed"};
    if (fault) throw HostError(path + ":" + std::to_string(fault->line) + ": " + fault->what);

    PanelFile file{path, {}};
    for (auto& [number, window] : collector.windows) {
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
