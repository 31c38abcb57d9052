// A library whose static constructor throws, as a gauge written in C++ with
// a global object may: the exception leaves through the loader. Built as an
// ordinary library with the compiler's C++ runtime.
#include <stdexcept>

namespace {

struct Settings {
    Settings() { throw std::runtime_error("settings file not found"); }
};

Settings settings;

} // namespace
