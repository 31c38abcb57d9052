// The windows' events, from the thread their messages come to to the
// program's: the window procedures push them, wait_event takes them. The
// program sleeps on a condition variable until one comes or its time is up,
// which under wine is a futex of its own, no request to wine's server.
#pragma once

#include <windows.h>

#include <deque>

#include "platform/window.h"

namespace platform {

class EventQueue {
public:
    EventQueue() = default;
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    void push(const Event& event) {
        AcquireSRWLockExclusive(&lock_);
        events_.push_back(event);
        ReleaseSRWLockExclusive(&lock_);
        WakeConditionVariable(&arrived_);
    }

    // The first event queued, waiting for one until `now()` (milliseconds)
    // reaches `deadline`; false when none came by then.
    template <class Clock>
    bool take(Event& event, uint64_t deadline, const Clock& now) {
        AcquireSRWLockExclusive(&lock_);
        // The wait may end early without an event: the clock says how long is left.
        for (uint64_t t = now(); events_.empty() && t < deadline; t = now())
            SleepConditionVariableSRW(&arrived_, &lock_, static_cast<DWORD>(deadline - t), 0);
        bool taken = !events_.empty();
        if (taken) {
            event = events_.front();
            events_.pop_front();
        }
        ReleaseSRWLockExclusive(&lock_);
        return taken;
    }

private:
    SRWLOCK lock_ = SRWLOCK_INIT;
    CONDITION_VARIABLE arrived_ = CONDITION_VARIABLE_INIT;
    std::deque<Event> events_;
};

} // namespace platform
