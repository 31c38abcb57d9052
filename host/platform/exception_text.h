// The C++ exception in flight, in words, for the fault guards of both
// platforms: "a C++ exception (std::runtime_error: settings file not found)".
// Only inside a catch block or a terminate handler.
#pragma once

#include <string>

namespace platform {

std::string current_exception_text();

} // namespace platform
