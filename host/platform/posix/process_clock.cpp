/*
 * Adds the user and system times getrusage gives for this process, each joined from whole seconds
 * and microseconds.
 */
#include "platform/process_clock.h"

#include <sys/resource.h>

namespace platform {

double process_cpu_seconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace platform
