// The host's help texts, by the help ids the gauges' mouse areas carry.
#pragma once

#include <cstdint>
#include <string>

namespace live {

// The text for a help id, or "help 0xID" for one the host has no text for;
// empty for 0 (no help).
std::string help_text(int32_t id);

} // namespace live
