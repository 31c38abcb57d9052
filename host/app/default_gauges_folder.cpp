/*
 * Chooses between two folders beside the executable by testing the disk; the error_code overloads
 * make a failed lookup count as "not a directory" instead of throwing.
 */
#include "app/default_gauges_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/file_names.h"
#include "platform/module_library.h"

namespace app {

std::string default_gauges_folder() {
    std::string beside = platform::executable_directory();
    std::string gauges = platform::joined(beside, "Gauges"), dist = platform::joined(beside, "dist");
    std::error_code error;
    if (!std::filesystem::is_directory(platform::file_path(gauges), error) &&
        std::filesystem::is_directory(platform::file_path(dist), error))
        return dist;
    return gauges;
}

} // namespace app
