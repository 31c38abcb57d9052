// Readable names for the host numbers the five gauges use: the key events
// they send and the simulator variables they read, for the viewer's readout.
#pragma once

#include <cstdint>
#include <string>

namespace live {

// The control and action behind a key event, e.g. "HDG knob, right half";
// null for an event no gauge sends.
const char* key_event_name(int32_t id);

// What a simulator variable holds, e.g. "heading setting"; null if no gauge reads it.
const char* variable_name(int32_t id);

// How far + and - move a variable: one unit of what it shows; 1 for an unnamed one.
double variable_step(int32_t id);

// "0x6B heading setting", or just the number for an unnamed one.
std::string describe_variable(int32_t id);

} // namespace live
