/*
 * Reads panel.cfg text into a PanelFile, keeping what is good and warning about the rest. The text
 * is made UTF-8, cut into lines, and each line goes through Collector::take in file order. The
 * value readers throw Fault for a bad value; take catches it and records a warning with what the
 * line costs. Windows and warnings are filtered against [Window Titles] after the last line, since
 * that section may stand anywhere in the file. HostError is kept for a file that cannot be read or
 * has no window section.
 */
#include "panel_file/panel_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include "core/host_error.h"
#include "core/number_text.h"
#include "core/text_encoding.h"
#include "panel_file/config_lines.h"
#include "panel_file/gauges_folder.h"
#include "platform/file_names.h"

namespace panel_file {
namespace {

using core::HostError;

// An empty value gives no fields at all, so the callers' field counts refuse it.
std::vector<std::string> split_fields(const std::string& value) {
    std::vector<std::string> fields;
    std::stringstream stream(value);
    std::string field;
    while (std::getline(stream, field, ',')) fields.push_back(trim(field));
    // getline yields nothing after a final comma; without this "1,2," would pass as two fields
    // instead of three.
    if (!value.empty() && value.back() == ',') fields.push_back("");
    return fields;
}

// "PREFIXdigits" -> the number, or nothing.
std::optional<int> numbered(std::string_view name, std::string_view prefix) {
    // Only NAME is lowered, so PREFIX must be given in lower case. At least one digit has to
    // follow it.
    if (name.size() <= prefix.size() || lower(name.substr(0, prefix.size())) != prefix) return std::nullopt;
    int n = 0;
    for (char c : name.substr(prefix.size())) {
        // Tested before the multiplication, this holds n to 999999 at most, so it cannot overflow;
        // leading zeros are free, and "00" and "0" are the same number.
        if (!std::isdigit(static_cast<unsigned char>(c)) || n > 99999) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// A bad value, and why.
struct Fault {
    // Holds the reason alone; Collector::warn puts the path and line in front.
    std::string what;
};

// Both bounds are allowed values.
int32_t number_in(const std::string& field, int32_t low, int32_t high, const std::string& what) {
    int32_t n = 0;
    if (!core::parse_integer(field, n))
        throw Fault{what + " \"" + field + "\" is not a number"};
    if (n < low || n > high)
        throw Fault{what + " " + field + " is not between " + std::to_string(low) + " and " + std::to_string(high)};
    return n;
}


GaugePlacement gauge_line(const std::string& key, const std::string& value) {
    const std::string form = key + ": expected module!gauge, x, y, width[, height]";
    std::vector<std::string> fields = split_fields(value);
    // Four fields leave height at 0, the mark for "not given"; a written 0 is refused below, so
    // the two cannot be confused.
    if (fields.size() < 4 || fields.size() > 5) throw Fault{form + ", got \"" + value + "\""};
    GaugePlacement g;
    // The first ! divides the names: "a!b!c" is module a, gauge b!c.
    size_t bang = fields[0].find('!');
    if (bang == std::string::npos) throw Fault{form + "; \"" + fields[0] + "\" has no !"};
    g.module = trim(std::string_view(fields[0]).substr(0, bang));
    g.gauge = trim(std::string_view(fields[0]).substr(bang + 1));
    if (g.module.empty() || g.gauge.empty()) throw Fault{form + "; \"" + fields[0] + "\" lacks a name"};
    if (!is_plain_module_name(g.module))
        throw Fault{"module \"" + g.module + "\" is a path; name a file of the gauges folder"};
    // Positions may be negative, so a gauge can start left of or above the panel's origin.
    g.x = number_in(fields[1], -kMaxSide, kMaxSide, key + " x");
    g.y = number_in(fields[2], -kMaxSide, kMaxSide, key + " y");
    g.width = number_in(fields[3], 1, kMaxSide, key + " width");
    if (fields.size() == 5) g.height = number_in(fields[4], 1, kMaxSide, key + " height");
    return g;
}

// A height of 0 in the result means that one number was given; design_size then fills it from the
// background.
core::Size size_line(const std::string& key, const std::string& value) {
    std::vector<std::string> fields = split_fields(value);
    if (fields.size() == 1) return {number_in(fields[0], 1, kMaxSide, key + " width"), 0};
    if (fields.size() != 2) throw Fault{key + ": expected WIDTH[,HEIGHT], got \"" + value + "\""};
    return {number_in(fields[0], 1, kMaxSide, key + " width"), number_in(fields[1], 1, kMaxSide, key + " height")};
}

uint32_t colour_line(const std::string& key, const std::string& value) {
    std::vector<std::string> fields = split_fields(value);
    if (fields.size() != 3) throw Fault{key + ": expected R,G,B, got \"" + value + "\""};
    uint32_t rgb = 0;
    // Each field shifts the earlier ones up a byte: 255,128,0 goes 0xFF, 0xFF80, 0xFF8000.
    for (const std::string& field : fields) rgb = rgb << 8 | static_cast<uint32_t>(number_in(field, 0, 255, key));
    return rgb;
}

std::array<double, 2> pair_line(const std::string& key, const std::string& value) {
    std::vector<std::string> fields = split_fields(value);
    std::array<double, 2> pair{};
    // NaN has to be stopped here: every range comparison in fraction_pair is false for it, so it
    // would pass as a fraction.
    if (fields.size() != 2 || !core::parse_float(fields[0], pair[0]) || !core::parse_float(fields[1], pair[1]) ||
        !std::isfinite(pair[0]) || !std::isfinite(pair[1]))
        throw Fault{key + ": expected two numbers, got \"" + value + "\""};
    return pair;
}

// An empty file= is refused with a warning, since an empty background_file already means that none
// was given.
std::string text_line(const std::string& key, const std::string& value) {
    if (value.empty()) throw Fault{key + " is empty"};
    return value;
}

// What a bad line costs its window.
enum class Loss { line, gauge, window };

std::string loss_text(Loss loss, const Window& w) {
    switch (loss) {
    case Loss::gauge: return " (the gauge is left out)";
    case Loss::window: return " (" + w.section() + " is left out)";
    case Loss::line: break;
    }
    return " (read past)";
}

// Two fractions of the screen: 0 to 1, or above 0 to 1 when `above_zero`.
std::array<double, 2> fraction_pair(const std::string& key, const std::string& value, bool above_zero) {
    std::array<double, 2> pair = pair_line(key, value);
    for (double f : pair)
        if (f > 1 || (above_zero ? f <= 0 : f < 0))
            throw Fault{key + " " + value + " is not " + (above_zero ? "above 0 and up to 1" : "between 0 and 1") +
                               " (a fraction of the screen)"};
    return pair;
}

// One [WindowNN] key into its window; false for a key read past. A bad value
// throws Fault, `loss` saying what it costs.
bool window_key(Window& w, const std::string& key, const ConfigLine& line, Loss& loss) {
    // The name as written goes into messages; `key` is its lower-case form, used for matching.
    const std::string& name = line.name;
    const std::string& value = line.value;
    if (std::optional<int> gauge = numbered(key, "gauge")) {
        // Set before the value is read: if gauge_line throws, the caller's handler still sees what
        // the line costs.
        loss = Loss::gauge;
        GaugePlacement g = gauge_line(name, value);
        g.number = *gauge;
        g.line = line.number;
        w.gauges.push_back(std::move(g));
    } else if (key == "size_mm") {
        loss = Loss::window;
        w.size = size_line(name, value);
    } else if (key == "background_color") {
        w.background = colour_line(name, value);
    } else if (key == "file") {
        w.background_file = text_line(name, value);
        // load_background names this line in its warnings.
        w.background_line = line.number;
    } else if (key == "position") {
        w.place.position = number_in(value, 0, 8, name);
    } else if (key == "visible") {
        w.visible = number_in(value, 0, 1, name) == 1;
    } else if (key == "ident") {
        w.ident = text_line(name, value);
    } else if (key == "window_size") {
        w.place.window_size = fraction_pair(name, value, true);
    } else if (key == "window_pos") {
        w.place.window_pos = fraction_pair(name, value, false);
    } else {
        // The caller does not record such a key, so repeating it gives no warning.
        return false;
    }
    return true;
}

// Gathers what the lines say until the whole file is read. The map keeps windows in number order,
// whatever order their sections come in.
struct Collector {
    std::string path;
    std::map<int, Window> windows;
    std::set<int> left_out; // windows a bad line leaves out
    std::optional<std::map<int, std::string>> titles; // once [Window Titles] is read
    std::map<std::pair<int, std::string>, int> seen;  // (window, key) -> line
    // Each with the window its line is in, if any: the lines of a section no
    // title names are read past without a word.
    std::vector<std::pair<std::optional<int>, Warning>> warnings;

    // The window number is stored beside the warning because whether its section counts is not
    // known until the titles are complete.
    void warn(std::optional<int> window, int line, const std::string& what) {
        warnings.push_back({window, {line, path + ":" + std::to_string(line) + ": " + what}});
    }

    void take(const std::string& section, const ConfigLine& line) {
        std::optional<int> window = numbered(section, "window");
        // Comes first, so the name and value of a faulty line are never used.
        if (!line.fault.empty()) return warn(window, line.number, line.fault + " (read past)");
        if (line.section) {
            if (std::optional<int> n = numbered(line.name, "window")) {
                // The header alone creates the window, so a section without keys still counts as
                // one. A repeated header adds to the same window and keeps the first line number.
                Window& w = windows[*n];
                w.number = *n;
                if (w.line == 0) w.line = line.number;
            }
            return;
        }
        if (lower(section) == "window titles") {
            // Set by a line inside the section, not by its header: an empty [Window Titles] leaves
            // titles unset, and then every [WindowNN] section counts.
            if (!titles) titles.emplace();
            if (std::optional<int> n = numbered(line.name, "window")) (*titles)[*n] = line.value;
            return;
        }
        if (!window) return;
        std::string key = lower(line.name);
        std::optional<int> gauge = numbered(key, "gauge");
        // Rebuilt from the number, so gauge1 and Gauge01 count as the same key.
        std::string identity = gauge ? "gauge" + std::to_string(*gauge) : key;
        Window& w = windows[*window];
        // The value is tried on a scratch window first, so a bad or repeated line leaves the real
        // one untouched.
        Window candidate;
        Loss loss = Loss::line;
        try {
            if (!window_key(candidate, key, line, loss)) return;
        } catch (Fault& f) {
            // A bad line also claims its key. After size_mm=abc the window is left out, and a
            // later good size_mm is reported as a repeat. After a good size_mm, a bad one costs
            // just its own line.
            auto [first, fresh] = seen.emplace(std::pair{*window, identity}, line.number);
            if (fresh && loss == Loss::window) left_out.insert(*window);
            return warn(window, line.number, f.what + loss_text(fresh ? loss : Loss::line, w));
        }
        auto [first, fresh] = seen.emplace(std::pair{*window, identity}, line.number);
        if (!fresh)
            return warn(window, line.number, line.name + " given twice in [" + section + "] (first on line " +
                                                 std::to_string(first->second) + ")" + loss_text(Loss::line, w));
        // The same line has just been read into the candidate without a Fault; this run stores it
        // for good.
        window_key(w, key, line, loss);
    }
};

} // namespace

void sort_by_line(std::vector<Warning>& warnings) {
    std::stable_sort(warnings.begin(), warnings.end(), [](const Warning& a, const Warning& b) { return a.line < b.line; });
}

std::string Window::section() const {
    std::string digits = std::to_string(number);
    // The size test keeps the unsigned subtraction from wrapping for three digits or more: 7 gives
    // [Window07], 123 gives [Window123].
    return "[Window" + std::string(digits.size() < 2 ? 2 - digits.size() : 0, '0') + digits + "]";
}

// Null when no window has the number. The pointer leads into `windows` and lasts as long as that
// vector is left unchanged.
const Window* PanelFile::window(int number) const {
    for (const Window& w : windows)
        if (w.number == number) return &w;
    return nullptr;
}

std::vector<const Window*> PanelFile::visible_windows() const {
    std::vector<const Window*> shown;
    for (const Window& w : windows)
        if (w.visible.value_or(false)) shown.push_back(&w);
    // Without a window 00 the first one is shown, so the result is empty only when the panel has
    // no windows.
    if (shown.empty() && !windows.empty()) shown.push_back(window(0) ? window(0) : &windows.front());
    return shown;
}

PanelFile parse_panel_file(const std::string& path, const std::string& text) {
    Collector collector{path};
    std::string section;
    for (const ConfigLine& line : read_config_lines(core::utf8_text(text))) {
        // A header is taken under the section before it; its own name applies from the next line
        // on.
        collector.take(section, line);
        if (line.section) section = line.name;
    }
    // Tested before the titles are applied: a file whose sections are all untitled gives a
    // PanelFile without windows, not an error.
    if (collector.windows.empty()) throw HostError(path + ": no [WindowNN] section: not a panel file");

    auto is_window = [&](int number) { return !collector.titles || collector.titles->contains(number); };
    PanelFile file{path, {}, {}};
    // Warnings of windows in left_out are kept, as they tell why the window is missing.
    for (auto& [window, warning] : collector.warnings)
        if (!window || is_window(*window)) file.warnings.push_back(std::move(warning));
    for (auto& [number, window] : collector.windows) {
        if (!is_window(number) || collector.left_out.contains(number)) continue; // a section no title names is no panel window
        // is_window has just confirmed the number, so at() finds it.
        if (collector.titles) window.title = collector.titles->at(number);
        // Take refuses repeated gauge numbers, so no two compare equal and the sort need not be
        // stable.
        std::sort(window.gauges.begin(), window.gauges.end(),
                  [](const GaugePlacement& a, const GaugePlacement& b) { return a.number < b.number; });
        file.windows.push_back(std::move(window));
    }
    return file;
}

PanelFile read_panel_file(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(platform::file_path(path), error)) throw HostError(path + ": no such file or folder");
    // Binary mode hands utf8_text the bytes unchanged; Windows text mode would translate line
    // ends, which damages UTF-16.
    std::ifstream in(platform::file_path(path), std::ios::binary);
    if (!in) throw HostError(path + ": cannot be read");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse_panel_file(path, text);
}

} // namespace panel_file
