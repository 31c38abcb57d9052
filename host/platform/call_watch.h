// The watchdog's reckoning, the same on every platform: it looks at the
// running call a few times within the limit, and a call it has seen running
// for the whole limit is overdue. It then asks that call to stop, again every
// few milliseconds until it ends (a call in host code a module called is
// left to return to module code first).
#pragma once

#include <cstdint>

namespace platform {

class CallWatch {
public:
    // Seconds until the next look.
    static double tick(double limit, bool stopping) {
        if (stopping) return 0.005;
        if (limit <= 0) return 0.5;
        return limit / 4 < 0.002 ? 0.002 : limit / 4;
    }

    // `running` is the serial number of the call running at `now` (0: none).
    bool overdue(uint64_t running, double now, double limit) {
        if (running == 0 || running != watched_) {
            watched_ = running;
            since_ = now;
            return false;
        }
        return limit > 0 && now - since_ >= limit;
    }

private:
    uint64_t watched_ = 0;
    double since_ = 0;
};

} // namespace platform
