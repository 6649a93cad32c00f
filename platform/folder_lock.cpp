// flock() on a descriptor of the folder itself: Linux locks folders like files, and a lock
// dies with the program that held it, so a killed save never leaves the folder locked.
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace sotsugyo::platform {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_.get() < 0) return;
    while (::flock(fd_.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
}

void FolderLock::sync_best_effort() const {
    if (fd_.get() >= 0) ::fsync(fd_.get());
}

}  // namespace sotsugyo::platform
