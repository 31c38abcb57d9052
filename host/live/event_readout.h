// The last key events the gauges sent, each with the variables the aircraft
// model moved in answer, for the viewer's readout and the state dump.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/event_log.h"

namespace live {

struct VariableChange {
    int32_t variable;
    double before;
    double after;
};

struct ReadoutEntry {
    core::KeyEvent event;
    std::vector<VariableChange> changes; // empty: the model changed nothing
};

class EventReadout {
public:
    explicit EventReadout(size_t capacity) : capacity_(capacity) {}

    // Keeps the newest `capacity` entries.
    void add(ReadoutEntry entry);

    const std::deque<ReadoutEntry>& entries() const { return entries_; } // oldest first
    uint64_t total() const { return total_; } // every entry ever added

private:
    size_t capacity_;
    std::deque<ReadoutEntry> entries_;
    uint64_t total_ = 0;
};

// One line: "0x10157 HDG knob, right half = 1: 0x6B heading setting 360 -> 1".
std::string describe(const ReadoutEntry& entry);

} // namespace live
