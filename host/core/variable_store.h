// The simulator's variables as the host holds them: id -> value in host units.
//
// The gauges read their variables several times a frame, so a read is an
// index into a table for the small ids the simulator's variables have, and a
// binary search over the few others; the values themselves sit in one vector
// in the order they were first set, which is what all() walks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace core {

class VariableStore {
public:
    using Entry = std::pair<int32_t, double>;

    // A variable never set reads 0.
    double get(int32_t id) const {
        int32_t slot = find(id);
        return slot < 0 ? 0.0 : values_[size_t(slot)].second;
    }
    void set(int32_t id, double value) {
        int32_t slot = find(id);
        if (slot >= 0) {
            values_[size_t(slot)].second = value;
            return;
        }
        slot = int32_t(values_.size());
        values_.emplace_back(id, value);
        if (is_small(id)) {
            small_slots_[size_t(id)] = slot;
        } else {
            other_slots_.insert(lower_bound(id), {id, slot});
        }
    }
    // Every variable set, each once, in the order first set.
    const std::vector<Entry>& all() const { return values_; }

private:
    // Ids below this are found by index; the simulator's variables are below it.
    static constexpr int32_t kSmallIds = 4096;
    static bool is_small(int32_t id) { return id >= 0 && id < kSmallIds; }
    using Slot = std::pair<int32_t, int32_t>; // (id, index in values_)

    std::vector<Slot>::const_iterator lower_bound(int32_t id) const {
        return std::lower_bound(other_slots_.begin(), other_slots_.end(), id,
                                [](const Slot& slot, int32_t wanted) { return slot.first < wanted; });
    }

    int32_t find(int32_t id) const {
        if (is_small(id)) return small_slots_[size_t(id)];
        auto at = lower_bound(id);
        return at != other_slots_.end() && at->first == id ? at->second : -1;
    }

    std::vector<Entry> values_;
    std::vector<int32_t> small_slots_ = std::vector<int32_t>(kSmallIds, -1); // by id: the slot in values_, or -1
    std::vector<Slot> other_slots_;    // sorted by id, for the other ids
};

} // namespace core
