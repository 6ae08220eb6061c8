/*
 * Keeps two processes from using one data folder at once, through an flock on a file inside it
 * that is held as long as the DataFolderLock owns its descriptor.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace app {

std::optional<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder,
                                                   std::string& problem) {
    const std::filesystem::path file = folder / FileName;
    int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        problem = "cannot open " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    int result;
    // A signal can interrupt the call, which is no refusal, so it is tried again.
    do {
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(descriptor);
        problem = error == EWOULDBLOCK
                      ? "another airtime is already using the data folder " + folder.string()
                      : "cannot lock " + file.string() + ": " + std::strerror(error);
        return std::nullopt;
    }
    return DataFolderLock(descriptor);
}

// The source is left with -1, so its destructor does not close the descriptor and drop the lock.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

}  // namespace app
