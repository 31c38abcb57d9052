// Module code that went wrong at the call into it, caught by the guard:
// "PROBE_FAULT (probe_fault.gau): element 1's string callback faulted:
// segmentation fault at 0x0", "... update routine did not return within 1 s".
// The module's state is whatever the abandoned call left; whoever catches
// this reports it and stops using that module.
#pragma once

#include <string>

#include "core/host_error.h"
#include "platform/fault_guard.h"

namespace core {

class GaugeFault : public HostError {
public:
    using HostError::HostError;
};

// What befell the code, after its name: "faulted: segmentation fault at 0x0",
// "did not return within 0.2 s", "threw a C++ exception (...)".
std::string fault_text(const platform::Fault& fault);

} // namespace core
