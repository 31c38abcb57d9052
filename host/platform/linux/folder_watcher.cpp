/*
 * Collects file names from an inotify descriptor. watch_folder() opens it non-blocking with a
 * single watch on the folder and hands it to the watcher, which drains it at each poll and closes
 * it when destroyed.
 */
#include "platform/folder_watcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

class InotifyWatcher : public FolderWatcher {
public:
    explicit InotifyWatcher(int fd) : fd_(fd) {}
    ~InotifyWatcher() override { close(fd_); }

    std::vector<std::string> changed_files() override {
        std::vector<std::string> names;
        // Records are read in place, hence the alignment; the kernel returns whole ones only.
        alignas(inotify_event) char buffer[16 * 1024];
        for (;;) {
            ssize_t got = read(fd_, buffer, sizeof buffer);
            if (got <= 0) break; // EAGAIN: nothing more for now
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && !(event->mask & IN_ISDIR)) names.emplace_back(event->name);
                // The length includes the name's padding, so the sum lands on the next record.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    int fd_;
};

} // namespace

std::unique_ptr<FolderWatcher> watch_folder(const std::string& folder, std::string& error) {
    int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    // A finished write, or a file renamed into place as builds and installs do.
    if (inotify_add_watch(fd, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
        // Read before close(), which may overwrite errno.
        error = std::strerror(errno);
        close(fd);
        return nullptr;
    }
    return std::make_unique<InotifyWatcher>(fd);
}

} // namespace platform
