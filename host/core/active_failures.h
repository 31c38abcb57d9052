// The simulated failures currently active, by the host's failure key. What an
// element does while one of its keys is active is up to whoever draws it.
#pragma once

#include <cstdint>
#include <set>

namespace core {

class ActiveFailures {
public:
    void set(int32_t key, bool active) {
        if (active) keys_.insert(key);
        else keys_.erase(key);
    }
    bool is_active(int32_t key) const { return keys_.count(key) != 0; }

private:
    std::set<int32_t> keys_;
};

} // namespace core
