// The watchdog's reckoning, the same on every platform: it looks at the
// running call a few times within the limit, and a call it has seen running
// for the whole limit is overdue. It then asks that call to stop, again every
// few milliseconds until it ends (a call in host code a module called is
// left to return to module code first).
#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

// What the watchdog and the guarded thread share; the host makes its guarded
// calls on one thread.
struct WatchedCall {
    std::atomic<double> limit{1.0};             // seconds, 0 for none
    std::atomic<uint64_t> running{0};           // the outermost guarded call's serial number, 0 between calls
    uint64_t serial = 0;                        // the guarded thread's count of its calls
    std::atomic<const char*> stop_reason{nullptr}; // set for good by stop_module_code

    // Called by the guarded thread around each call, `watched` when it is
    // the outermost on the watched thread.
    void begin(bool watched) {
        if (watched) running.store(++serial, std::memory_order_relaxed);
    }
    void end(bool watched) {
        if (watched) running.store(0, std::memory_order_relaxed);
    }
    // The running call counts as a new one: the watchdog's reckoning starts again.
    void restart(bool watched) {
        if (watched && running.load(std::memory_order_relaxed) != 0)
            running.store(++serial, std::memory_order_relaxed);
    }
};
inline WatchedCall watched_call;

// Wakes the watchdog to look at the call at once; safe in a signal handler.
// One per platform, beside its watchdog.
void wake_watchdog();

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
