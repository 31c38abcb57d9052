/*
 * Finds, parses and caches the optional names file beside a module. A lookup derives the file's
 * path from the module's, then returns the cached names unless a second has passed and the file's
 * write time differs, in which case it parses the file again. Each parse is kept as a new version
 * beside the older ones, so references already handed out stay good.
 */
#include "live/author_names.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/number_text.h"
#include "platform/file_names.h"

namespace live {

std::string author_names_path(const std::string& module_path) {
    std::filesystem::path path = platform::file_path(module_path);
    // Only the last extension is replaced, and a name without one gains it: "flaps" gives
    // "flaps.names".
    path.replace_extension(".names");
    return platform::file_name(path);
}

AuthorNames read_author_names(const std::string& path, std::vector<std::string>& warnings) {
    AuthorNames names;
    std::ifstream in(platform::file_path(path), std::ios::binary);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The file is opened in binary mode, so CRLF line ends leave a carriage return to take
        // off.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The cut falls at the first # anywhere in the line, so a text cannot contain one.
        if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string kind, id_word, rest;
        if (!(words >> kind)) continue;
        words >> id_word;
        std::getline(words >> std::ws, rest);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
        int32_t id = 0;
        double step = 0;
        auto warn = [&](const std::string& why) {
            warnings.push_back(path + ":" + std::to_string(number) + ": " + why);
        };
        if (kind != "help" && kind != "variable" && kind != "step") {
            warn("not help, variable or step: " + kind);
        } else if (!core::parse_integer(id_word, id)) {
            warn(kind + " needs an id (decimal or 0x hex), got \"" + id_word + "\"");
        } else if (rest.empty()) {
            warn(kind + " " + id_word + " needs " + (kind == "step" ? "a step" : "a text"));
        } else if (kind == "help") {
            // A repeated id overwrites the earlier entry, here and in the other two maps.
            names.help[id] = rest;
        } else if (kind == "variable") {
            names.variables[id] = rest;
        } else if (core::parse_float(rest, step) && step > 0 && step < 1e300) {
            // The bounds also refuse what parse_float accepts as numbers: nan fails step > 0 and
            // inf fails the upper limit.
            names.steps[id] = step;
        } else {
            warn("step " + id_word + " needs a positive number, got \"" + rest + "\"");
        }
    }
    return names;
}

namespace {

struct NamesFile {
    // A deque, because push_back leaves references to its existing elements valid, where a vector
    // could move them.
    std::deque<AuthorNames> versions; // the newest last; older ones stay for those still holding them
    std::filesystem::file_time_type written{};
    std::chrono::steady_clock::time_point looked{};
};

std::filesystem::file_time_type write_time(const std::string& path) {
    std::error_code error;
    auto time = std::filesystem::last_write_time(platform::file_path(path), error);
    // A missing file reads as the default time, so its absence counts as unchanged until the file
    // appears.
    return error ? std::filesystem::file_time_type{} : time;
}

} // namespace

const AuthorNames& author_names(const core::Module& module) {
    static std::map<std::string, NamesFile> files;
    std::string path = author_names_path(module.path());
    auto now = std::chrono::steady_clock::now();
    auto [entry, first] = files.try_emplace(path);
    NamesFile& file = entry->second;
    if (!first && now - file.looked < std::chrono::seconds(1)) return file.versions.back();
    // Noted even when the file proves unchanged, so the disk is asked at most once a second per
    // path.
    file.looked = now;
    auto written = write_time(path);
    if (!first && written == file.written) return file.versions.back();
    // This time was taken before the read, so a save made during the read shows a newer time at a
    // later look and is picked up then.
    file.written = written;
    std::vector<std::string> warnings;
    file.versions.push_back(read_author_names(path, warnings));
    for (const std::string& warning : warnings) std::fprintf(stderr, "%s\n", warning.c_str());
    return file.versions.back();
}

} // namespace live
