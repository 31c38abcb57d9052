// The time limit's settings and the request to stop, the same on every platform.
#include "platform/call_watch.h"
#include "platform/fault_guard.h"

namespace platform {

void set_call_time_limit(double seconds) { watched_call.limit.store(seconds); }

double call_time_limit() { return watched_call.limit.load(); }

void stop_module_code(const char* why) {
    watched_call.stop_reason.store(why);
    wake_watchdog();
}

} // namespace platform
