// The x87 control word `panelhost run --x87` and `soak --x87` give module
// code, by name: a precision, single (24-bit significands), double (53) or
// extended (64), then optionally a rounding mode, -down (toward -infinity),
// -up (toward +infinity) or -chop (toward zero); round to nearest without one.
// `single` is what a 3-D driver of the era leaves a host with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The host's word with the named precision and rounding in place of its own
// (exception masks kept); nothing for a name that is none of the above.
std::optional<uint16_t> x87_control_word_named(std::string_view name, uint16_t host_word);

// From now on every call into module code runs with the named word, the host's
// own code with the word in force now. Returns why it cannot, or "" when set.
std::string use_x87_setting(std::string_view name);

// For help texts and errors.
constexpr const char* kX87SettingNames = "single, double or extended, optionally with -down, -up or -chop";

} // namespace core
