// The one error type of the host: a one-line message naming the file and what is wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace core {

class HostError : public std::runtime_error {
public:
    explicit HostError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace core
