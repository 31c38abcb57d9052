#include "app/call_limit_option.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/fault_guard.h"

namespace app {

std::optional<std::string> take_call_limit(int argc, char** argv, int& i) {
    if (std::strcmp(argv[i], "--call-limit") != 0) return std::nullopt;
    const char* error = "--call-limit needs a number of seconds from 0 (no limit) to 86400";
    if (++i == argc) return error;
    char* end = nullptr;
    double seconds = std::strtod(argv[i], &end);
    // Up to a day: beyond it no one waits, and the watchdog's arithmetic stays plain.
    if (end == argv[i] || *end != '\0' || !std::isfinite(seconds) || seconds < 0 || seconds > 86400)
        return std::string(error) + ", not \"" + argv[i] + "\"";
    platform::set_call_time_limit(seconds);
    return "";
}

} // namespace app
