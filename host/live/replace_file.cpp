/*
 * Puts new contents in place through a file named path plus ".part", and can test beforehand
 * whether that would work. Both functions use that one name, so two writers of the same path must
 * not overlap. A failed write or rename removes the part file and throws.
 */
#include "live/replace_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/host_error.h"
#include "platform/file_names.h"

namespace live {

namespace fs = std::filesystem;

void replace_file(const std::string& path, const std::function<void(std::ostream&)>& write) {
    std::string part = path + ".part";
    {
        std::ofstream out(platform::file_path(part), std::ios::binary | std::ios::trunc);
        if (out) write(out);
        // Buffered output may fail only now, on a full disk for instance, so the check comes
        // after.
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(platform::file_path(part), ignored);
            throw core::HostError(path + ": cannot write " + part);
        }
    }
    std::error_code error;
    fs::rename(platform::file_path(part), platform::file_path(path), error);
    if (error) {
        std::error_code ignored;
        fs::remove(platform::file_path(part), ignored);
        throw core::HostError(path + ": cannot rename " + part + " into place: " + error.message());
    }
}

std::string replace_file_problem(const std::string& path) {
    fs::path folder = platform::file_path(path).parent_path();
    if (folder.empty()) folder = ".";
    std::error_code error;
    if (!fs::is_directory(folder, error)) return "folder " + platform::file_name(folder) + " does not exist";
    if (fs::is_directory(platform::file_path(path), error)) return path + " is a folder";
    fs::path part = platform::file_path(path + ".part");
    bool existed = fs::exists(part, error);
    // Append mode keeps the contents of a part file already there, and only one the probe created
    // is removed.
    std::ofstream probe(part, std::ios::binary | std::ios::app);
    if (!probe) return "cannot create files in folder " + platform::file_name(folder);
    probe.close();
    if (!existed) fs::remove(part, error);
    return {};
}

} // namespace live
