/*
 * Adds the kernel and user time of all the process's threads, so the sum can outrun the wall
 * clock; a failed query gives 0.
 */
#include "platform/process_clock.h"

#include <windows.h>

namespace platform {

double process_cpu_seconds() {
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
    // FILETIMEs count 100 ns.
    auto seconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

} // namespace platform
