#include "live/replace_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/host_error.h"

namespace live {

void replace_file(const std::string& path, const std::function<void(std::ostream&)>& write) {
    std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (out) write(out);
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            throw panel::HostError(path + ": cannot write " + part);
        }
    }
    std::error_code error;
    std::filesystem::rename(part, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        throw panel::HostError(path + ": cannot rename " + part + " into place: " + error.message());
    }
}

} // namespace live
