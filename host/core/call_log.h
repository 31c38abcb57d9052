// Every host service call a module makes, in order: slot name and arguments
// (pointers as addresses, integers as themselves), so tests can check the exact
// order of host calls per routine. Off unless enabled: a long-running viewer
// would only grow it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

struct HostCall {
    std::string_view slot; // "element_list_update", "trigger_key_event", ...
    std::vector<int64_t> args;
};

class CallLog {
public:
    void enable(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

    void record(std::string_view slot, std::initializer_list<int64_t> args) {
        if (enabled_) calls_.push_back({slot, args});
    }

    const std::vector<HostCall>& calls() const { return calls_; }

    // Hands over the calls logged so far and forgets them.
    std::vector<HostCall> take() { return std::exchange(calls_, {}); }

private:
    bool enabled_ = false;
    std::vector<HostCall> calls_;
};

// A pointer argument as the call log keeps it.
inline int64_t address_of(const void* p) { return static_cast<int64_t>(reinterpret_cast<uintptr_t>(p)); }

} // namespace core
