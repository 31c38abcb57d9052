#include "app/default_gauges_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/module_library.h"

namespace app {

std::string default_gauges_folder() {
    std::string beside = platform::executable_directory();
    std::error_code error;
    if (std::filesystem::is_directory(beside + "/Gauges", error)) return beside + "/Gauges";
    return beside + "/dist";
}

} // namespace app
