// --call-limit SECONDS, on every command that runs gauges: how long one call
// into module code may run before it is stopped and reported as
// "... did not return within N s" (platform/fault_guard.h).
#pragma once

#include <optional>
#include <string>

namespace app {

// Printed after each command's help text.
constexpr const char* kCallLimitHelp =
    "\nas every command that runs gauges, also:\n"
    "  --call-limit S     stop a call into a module (a routine, callback, handler,\n"
    "                     module init or deinit, the library's start-up code)\n"
    "                     that has not returned within S seconds and report it\n"
    "                     as a fault of that code (default 1; 0 for no limit)\n";

// When argv[i] is --call-limit, takes its value (moving i past it) and sets
// the limit: "" when set, else what is wrong. Nothing for another argument.
std::optional<std::string> take_call_limit(int argc, char** argv, int& i);

} // namespace app
