/*
 * Builds the XML report of a run as one string and writes it to a file on request. A first pass
 * over the outcomes counts and sums, because the totals stand in the opening tags ahead of the
 * cases; a second pass emits one test case per outcome. Paths and messages go through xml(), which
 * steps by whole characters with the help of utf8_length(). The file is opened only once the whole
 * report stands in memory.
 */
#include "scenario/junit_report.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "core/host_error.h"

namespace scenario {
namespace {

// Bytes of a valid UTF-8 sequence starting at text[i], or 0.
size_t utf8_length(const std::string& text, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so n is 2. A continuation
    // byte such as 0xA9 fits no pattern and gives 0.
    size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Comes before the loop, so that a sequence cut off by the end of the text is refused without
    // reading past it.
    if (n == 0 || i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((byte(i + k) >> 6) != 0x2) return 0;
    return n;
}

// `text` as XML attribute or element text: markup escaped, and what XML cannot
// hold (control characters, bytes that are not UTF-8) as "?".
std::string xml(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        size_t n = utf8_length(text, i);
        char c = text[i];
        // Tab and newline pass; a carriage return becomes "?" like the other control characters.
        if (n == 0 || (n == 1 && static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n')) {
            out += '?';
            // A bad byte costs a single step, so a valid character right after it survives.
            i += n == 0 ? 1 : n;
            continue;
        }
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out.append(text, i, n);
        }
        i += n;
    }
    return out;
}

std::string seconds(double s) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(3);
    out << s;
    return out.str();
}

std::string utc_now() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
#ifdef _WIN32
    gmtime_s(&parts, &now);
#else
    gmtime_r(&now, &parts);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

} // namespace

std::string junit_report(std::span<const FileOutcome> outcomes, const RunOptions& options) {
    size_t failures = 0, errors = 0;
    for (const FileOutcome& o : outcomes) {
        failures += o.result == ScenarioResult::failed;
        errors += o.result == ScenarioResult::unparseable;
    }
    // The start value 0.0 makes the running sum a double; an integer 0 would cut off the fraction
    // at each addition.
    double total = std::accumulate(outcomes.begin(), outcomes.end(), 0.0,
                                   [](double sum, const FileOutcome& o) { return sum + o.seconds; });
    // Used twice, in the outer and the inner suite tag, since the one suite holds all the cases.
    std::string counts = "tests=\"" + std::to_string(outcomes.size()) + "\" failures=\"" + std::to_string(failures) +
                         "\" errors=\"" + std::to_string(errors) + "\" time=\"" + seconds(total) + "\"";
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<testsuites name=\"panelhost run\" " << counts << ">\n"
        << "  <testsuite name=\"panelhost run\" " << counts << " skipped=\"0\" timestamp=\"" << utc_now()
        << "\" hostname=\"localhost\" id=\"0\" package=\"scenarios\">\n"
        << "    <properties>\n"
        << "      <property name=\"modules\" value=\"" << xml(options.modules_dir) << "\"/>\n"
        << "    </properties>\n";
    for (const FileOutcome& o : outcomes) {
        std::filesystem::path path(o.path);
        // For "night/fuel/low.txt" the class name is "fuel" and the case name "low"; a bare
        // "low.txt" has no parent folder and gets "scenarios".
        std::string folder = path.parent_path().filename().string();
        out << "    <testcase name=\"" << xml(path.stem().string()) << "\" classname=\""
            << xml(folder.empty() ? "scenarios" : folder) << "\" file=\"" << xml(o.path) << "\" time=\""
            << seconds(o.seconds) << "\"";
        if (o.result == ScenarioResult::passed) {
            out << "/>\n";
            continue;
        }
        const char* element = o.result == ScenarioResult::failed ? "failure" : "error";
        const char* type = o.result == ScenarioResult::failed ? "unmet expectation" : "unreadable scenario";
        out << ">\n      <" << element << " message=\"" << xml(o.message) << "\" type=\"" << type << "\">"
            << xml(o.message) << "</" << element << ">\n    </testcase>\n";
    }
    out << "    <system-out/>\n    <system-err/>\n  </testsuite>\n</testsuites>\n";
    return out.str();
}

void write_junit_report(const std::string& path, std::span<const FileOutcome> outcomes, const RunOptions& options) {
    std::string text = junit_report(outcomes, options);
    std::ofstream file(path, std::ios::binary);
    // A stream that failed to open skips the write and is still in the failed state at the next
    // check, so both failures end in the same throw.
    if (file) file << text;
    if (!file) throw core::HostError(path + ": cannot write the report: " + std::strerror(errno));
}

} // namespace scenario
