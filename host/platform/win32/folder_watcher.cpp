/*
 * Reports the names of files added, modified or renamed in one folder, without blocking the
 * caller. watch_folder opens the folder and an event, hands both to the watcher and starts the
 * first read; a later changed_files call checks whether that read has finished, turns its records
 * into UTF-8 names and starts another. While pending_ is true, the buffer and the OVERLAPPED
 * belong to the system.
 */
#include "platform/folder_watcher.h"

#include <windows.h>

#include "platform/win32/system_text.h"

namespace platform {
namespace {

// One overlapped ReadDirectoryChangesW always outstanding; each poll takes
// what it has gathered, if it has finished, and starts the next.
class DirectoryWatcher : public FolderWatcher {
public:
    DirectoryWatcher(HANDLE folder, HANDLE event) : folder_(folder) {
        overlapped_.hEvent = event;
    }
    ~DirectoryWatcher() override {
        if (pending_) {
            // The system may still write to buffer_ and overlapped_, both members, so the
            // cancelled read must end before they are freed.
            CancelIo(folder_);
            DWORD ignored;
            GetOverlappedResult(folder_, &overlapped_, &ignored, TRUE);
        }
        CloseHandle(overlapped_.hEvent);
        CloseHandle(folder_);
    }

    bool start() {
        pending_ = ReadDirectoryChangesW(folder_, buffer_, sizeof buffer_, FALSE,
                                     FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE |
                                         FILE_NOTIFY_CHANGE_SIZE,
                                     nullptr, &overlapped_, nullptr) != 0;
        return pending_;
    }

    std::vector<std::string> changed_files() override {
        std::vector<std::string> names;
        DWORD got = 0;
        if (!pending_ || !GetOverlappedResult(folder_, &overlapped_, &got, FALSE)) return names; // still waiting
        for (DWORD at = 0; got > 0;) {
            const auto* info = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(buffer_ + at);
            if (info->Action == FILE_ACTION_ADDED || info->Action == FILE_ACTION_MODIFIED ||
                info->Action == FILE_ACTION_RENAMED_NEW_NAME)
                names.push_back(utf8(std::wstring_view(info->FileName, info->FileNameLength / sizeof(WCHAR))));
            if (info->NextEntryOffset == 0) break;
            at += info->NextEntryOffset;
        }
        // Comes after the names are copied out, since the new read reuses buffer_; if it cannot
        // start, later polls return an empty list.
        start();
        return names;
    }

private:
    HANDLE folder_;
    OVERLAPPED overlapped_{};
    bool pending_ = false;
    alignas(DWORD) BYTE buffer_[16 * 1024];
};

} // namespace

std::unique_ptr<FolderWatcher> watch_folder(const std::string& folder, std::string& error) {
    // CreateFileW opens a directory only with backup semantics; the sharing flags let other
    // programs go on writing, renaming and deleting there.
    HANDLE handle = CreateFileW(wide(folder).c_str(), FILE_LIST_DIRECTORY,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = system_message(GetLastError());
        return nullptr;
    }
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (event == nullptr) {
        error = system_message(GetLastError());
        CloseHandle(handle);
        return nullptr;
    }
    // From here the watcher owns both handles, so the failure path below closes neither itself.
    auto watcher = std::make_unique<DirectoryWatcher>(handle, event);
    if (!watcher->start()) {
        error = system_message(GetLastError());
        return nullptr;
    }
    return watcher;
}

} // namespace platform
