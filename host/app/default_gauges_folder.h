// The gauges folder a command uses without --modules.
#pragma once

#include <string>

namespace app {

// Gauges beside panelhost, as an unpacked release has it (and as the
// simulator names its own), else dist beside it, as a build has it; with
// neither, Gauges, so that what is missing is named as a user knows it.
std::string default_gauges_folder();

} // namespace app
