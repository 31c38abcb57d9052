/*
 * Keeps a bounded queue of key events with the variables each one moved, and turns an entry into a
 * single line of text.
 */
#include "live/event_readout.h"

#include <cstdio>

#include "core/number_text.h"
#include "live/host_names.h"

namespace live {

void EventReadout::add(ReadoutEntry entry) {
    // Counted before the capacity test, so total() also covers entries pushed out since and those
    // never stored.
    ++total_;
    // At capacity 0 the size test below would hold for an empty deque, where pop_front is
    // undefined.
    if (capacity_ == 0) return;
    if (entries_.size() == capacity_) entries_.pop_front();
    entries_.push_back(std::move(entry));
}

namespace {

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

} // namespace

std::string describe(const ReadoutEntry& entry) {
    const char* name = key_event_name(entry.event.id);
    std::string line = core::hex(entry.event.id) + ' ' + (name ? name : "(unknown event)") + " = " +
                       std::to_string(entry.event.value) + ':';
    if (entry.changes.empty()) return line + " no change";
    for (size_t i = 0; i < entry.changes.size(); ++i) {
        const VariableChange& c = entry.changes[i];
        line += (i == 0 ? " " : ", ") + describe_variable(c.variable) + " " + number(c.before) + " -> " +
                number(c.after);
    }
    return line;
}

} // namespace live
