// Watching one folder for files that were written or moved into it, so the
// viewer can reload a module the moment a build replaces it: inotify (linux),
// ReadDirectoryChangesW (win32). Polled from the host's loop; never blocks.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class FolderWatcher {
public:
    virtual ~FolderWatcher() = default;

    // File names (without the folder) written, created or moved in since the
    // last call; a name may come more than once.
    virtual std::vector<std::string> changed_files() = 0;
};

// On failure returns null and sets `error` to the system's one-line reason.
std::unique_ptr<FolderWatcher> watch_folder(const std::string& folder, std::string& error);

} // namespace platform
