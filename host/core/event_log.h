// Key events the gauges send, in order, and an optional listener (the aircraft
// model) told of each one as it arrives.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace core {

struct KeyEvent {
    int32_t id;
    int32_t value;
    bool operator==(const KeyEvent&) const = default;
};

class EventLog {
public:
    using Listener = std::function<void(const KeyEvent&)>;

    // The listener runs inside the trigger-key-event service, on the host's thread.
    void set_listener(Listener listener) { listener_ = std::move(listener); }

    void append(KeyEvent event) {
        events_.push_back(event);
        if (listener_) listener_(event);
    }

    const std::vector<KeyEvent>& events() const { return events_; }

    // Hands over the events logged so far and forgets them.
    std::vector<KeyEvent> take() { return std::exchange(events_, {}); }

    // Forgets the events logged so far, keeping their room for the next ones.
    void clear() { events_.clear(); }

private:
    std::vector<KeyEvent> events_;
    Listener listener_;
};

} // namespace core
