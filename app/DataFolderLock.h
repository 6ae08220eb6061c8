#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// One game per data folder: two processes writing the same progress would undo each other.
// The lock is an flock on an open descriptor of "airtime.lock" in the folder, so it goes with
// the process however it ends (a process killed with -9 leaves no stale lock), and the file
// itself is never removed.
class DataFolderLock {
public:
    static constexpr const char* FileName = "airtime.lock";

    // The lock, or nothing with `problem` saying why (another process holds it, or the file
    // cannot be made).
    static std::optional<DataFolderLock> Take(const std::filesystem::path& folder,
                                              std::string& problem);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

}  // namespace app
