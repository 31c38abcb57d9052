/*
 * Words a caught fault as a predicate, chosen by its kind, so a caller can put the failing code's
 * name in front.
 */
#include "core/gauge_fault.h"

#include <cstdio>

namespace core {

std::string fault_text(const platform::Fault& fault) {
    switch (fault.kind) {
    case platform::Fault::Kind::fault: return "faulted: " + fault.what;
    case platform::Fault::Kind::exception: return "threw " + fault.what;
    case platform::Fault::Kind::time_limit: {
        char seconds[32];
        // The limit is read here, not taken from the fault; %g drops trailing zeros, so 1.0 prints
        // as "1".
        std::snprintf(seconds, sizeof seconds, "%g", platform::call_time_limit());
        return std::string("did not return within ") + seconds + " s";
    }
    case platform::Fault::Kind::stopped: return "was stopped: " + fault.what;
    }
    // Reached only by a kind with no case above, leaving its text without a verb.
    return fault.what;
}

} // namespace core
