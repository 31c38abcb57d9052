// A hardware fault inside a gauge's code, caught at the call into the gauge:
// "PROBE_FAULT (probe_fault.gau): element 1's string callback faulted:
// segmentation fault at 0x0". The gauge's state is whatever the fault left;
// whoever catches this reports it and shuts down.
#pragma once

#include "core/host_error.h"

namespace core {

class GaugeFault : public HostError {
public:
    using HostError::HostError;
};

} // namespace core
