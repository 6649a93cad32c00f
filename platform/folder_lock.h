// One save at a time in a folder, across programs: the temporary names of a save are fixed.
#pragma once

#include <filesystem>

#include "platform/unique_fd.h"

namespace sotsugyo::platform {

// Holds an exclusive lock on `folder` while it exists, waiting for another program's save to
// end first. A folder that cannot be opened for reading (write and search rights only) or
// locked is used without the lock: the save goes on as it would alone.
class FolderLock {
  public:
    explicit FolderLock(const std::filesystem::path& folder);

    // Makes the renames done in the folder last through a crash, where the system lets it; a
    // file that reached its name is saved even when this fails.
    void sync_best_effort() const;

  private:
    UniqueFd fd_;
};

}  // namespace sotsugyo::platform
