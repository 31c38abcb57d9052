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
            throw core::HostError(path + ": cannot write " + part);
        }
    }
    std::error_code error;
    std::filesystem::rename(part, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        throw core::HostError(path + ": cannot rename " + part + " into place: " + error.message());
    }
}

std::string replace_file_problem(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code error;
    if (!fs::is_directory(folder, error)) return "folder " + folder.string() + " does not exist";
    if (fs::is_directory(path, error)) return path + " is a folder";
    std::string part = path + ".part";
    bool existed = fs::exists(part, error);
    std::ofstream probe(part, std::ios::binary | std::ios::app);
    if (!probe) return "cannot create files in folder " + folder.string();
    probe.close();
    if (!existed) fs::remove(part, error);
    return {};
}

} // namespace live
