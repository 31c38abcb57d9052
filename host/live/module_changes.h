// The module files of the gauges folder that a build has replaced: names the
// folder watcher reported, each handed out once it has been quiet for a
// moment, since a build may write a file in several steps.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "live/repeat_clock.h"
#include "platform/folder_watcher.h"

namespace live {

class ModuleChanges {
public:
    static constexpr Milliseconds kQuietMs = 300;

    explicit ModuleChanges(std::unique_ptr<platform::FolderWatcher> watcher) : watcher_(std::move(watcher)) {}

    // File names whose last change lies at least kQuietMs before `now`.
    std::vector<std::string> settled(Milliseconds now);

private:
    std::unique_ptr<platform::FolderWatcher> watcher_;
    std::map<std::string, Milliseconds> last_change_;
};

} // namespace live
