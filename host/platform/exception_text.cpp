/*
 * Describes the exception being handled by its demangled type, then rethrows it to reach what() if
 * it derives from std::exception.
 */
#include "platform/exception_text.h"

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <typeinfo>

namespace platform {

std::string current_exception_text() {
    std::string text = "a C++ exception";
    std::type_info* type = abi::__cxa_current_exception_type();
    if (type == nullptr) return text;
    int status = 0;
    char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
    text += " (";
    // Demangling can fail and return null; the raw type name then serves.
    text += name != nullptr ? name : type->name();
    std::free(name);
    try {
        throw;
    } catch (const std::exception& e) {
        text += ": ";
        text += e.what();
    } catch (...) {
    }
    return text + ")";
}

} // namespace platform
