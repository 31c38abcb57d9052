/*
 * Each report restarts a file's quiet time, and its name is handed out once that has run: reported
 * at 1000 and 1200, it comes out from 1500 on.
 */
#include "live/module_changes.h"

namespace live {

std::vector<std::string> ModuleChanges::settled(Milliseconds now) {
    for (std::string& name : watcher_->changed_files()) last_change_[std::move(name)] = now;
    std::vector<std::string> names;
    for (auto change = last_change_.begin(); change != last_change_.end();) {
        if (now - change->second < kQuietMs) {
            ++change;
            continue;
        }
        names.push_back(change->first);
        change = last_change_.erase(change);
    }
    return names;
}

} // namespace live
