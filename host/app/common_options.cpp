/*
 * Walks a command line in two passes: the first looks for a help request, the second moves one
 * ArgumentCursor along, trying the common options before the command's own reader. Readers answer
 * with a string, empty for accepted and otherwise the complaint, and the first complaint ends the
 * walk as a usage error. The call limit takes effect in the platform layer as soon as it is read,
 * while the folder is left in CommonOptions for the command.
 */
#include "app/common_options.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/command.h"
#include "core/number_text.h"
#include "platform/fault_guard.h"

namespace app {
namespace {

// Printed after each command's help text.
constexpr const char* kCallLimitHelp =
    "\nas every command that runs gauges, also:\n"
    "  --call-limit S     stop a call into a module (a routine, callback, handler,\n"
    "                     module init or deinit, the library's start-up code)\n"
    "                     that has not returned within S seconds and report it\n"
    "                     as a fault of that code (default 1; 0 for no limit)\n";

// How long one call into module code may run before it is stopped and
// reported as "... did not return within N s" (platform/fault_guard.h).
// Up to a day: beyond it no one waits, and the watchdog's arithmetic stays plain.
std::string set_call_limit(const char* value) {
    const char* error = "--call-limit needs a number of seconds from 0 (no limit) to 86400";
    if (value == nullptr) return error;
    char* end = nullptr;
    double seconds = std::strtod(value, &end);
    // The end pointer catches text without a number and trailing text such as "5s". NaN needs the
    // isfinite test, because both range comparisons are false for it.
    if (end == value || *end != '\0' || !std::isfinite(seconds) || seconds < 0 || seconds > 86400)
        return std::string(error) + ", not \"" + value + "\"";
    platform::set_call_time_limit(seconds);
    return "";
}

std::string read_common_or_own(ArgumentCursor& cursor, CommonOptions& common,
                               const std::function<std::string(ArgumentCursor&)>& read_own) {
    std::string arg = cursor.argument();
    if (arg == "--call-limit") return set_call_limit(cursor.take_value());
    constexpr std::string_view modules_is = "--modules=";
    if (arg == "--modules" || arg.starts_with(modules_is)) {
        // In the joined form the pointer points into arg, so it is good only until this function
        // returns; modules_dir takes a copy. A bare "--modules=" gives an empty string, refused
        // like a missing value.
        const char* folder = arg == "--modules" ? cursor.take_value() : arg.c_str() + modules_is.size();
        if (folder == nullptr || *folder == '\0') return "--modules needs a folder";
        common.modules_dir = folder;
        common.modules_given = true;
        return "";
    }
    return read_own(cursor);
}

} // namespace

std::optional<int> read_command_line(int argc, char** argv, std::string_view help, CommonOptions& common,
                                     const std::function<std::string(ArgumentCursor&)>& read_own) {
    // Help is searched for before any option is read, so a bad option ahead of it can't hide it.
    // An option's value that reads "-h" counts as help too.
    for (int i = 1; i < argc; ++i)
        if (is_help(argv[i])) {
            std::fwrite(help.data(), 1, help.size(), stdout);
            std::fputs(kCallLimitHelp, stdout);
            return 0;
        }
    for (ArgumentCursor cursor(argc, argv); cursor.next();) {
        std::string refused = read_common_or_own(cursor, common, read_own);
        if (!refused.empty()) return usage_error(argv[0], refused);
    }
    return std::nullopt;
}

std::string read_scale(ArgumentCursor& cursor, double& scale) {
    const char* value = cursor.take_value();
    // Written as a negated "in range" so that NaN, which fails both comparisons, is refused.
    if (value == nullptr || !core::parse_float(value, scale) || !(scale >= 0.25 && scale <= 8))
        return "--scale needs a number from 0.25 to 8";
    return "";
}

} // namespace app
