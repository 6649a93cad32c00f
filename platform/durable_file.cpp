// Write, fsync, rename: the new content reaches its name whole or not at all, under the lock of
// its folder, with the old content kept by a hard link or a flushed copy.
#include "platform/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/descriptor_io.h"
#include "platform/folder_lock.h"
#include "platform/link_chain.h"
#include "platform/posix_failure.h"
#include "platform/unique_fd.h"

namespace sotsugyo::platform {
namespace {

// One fixed name, so that a save killed half-way leaves at most one
// temporary file, which the next save removes.
constexpr const char* kTempSuffix = ".new";

// A file that exists is replaced only when it is a regular file that this program may write:
// renaming over it would otherwise overwrite what its owner or its mode protects. The mode is
// checked too, since the system lets the superuser write anything.
void check_replaceable(const Target& target) {
    const struct stat& status = *target.status;
    if (!S_ISREG(status.st_mode) || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        fail(EACCES);
    if (::faccessat(AT_FDCWD, target.file.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        fail(errno);
}

// Copies the regular file `from` to the new file `to` piece by piece and flushes it.
void copy_file_to(const std::filesystem::path& from, const std::string& to) {
    UniqueFd in(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.get() < 0) fail(errno);
    struct stat status {};
    if (::fstat(in.get(), &status) != 0) fail(errno);
    if (!S_ISREG(status.st_mode)) fail(EACCES);
    UniqueFd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        status.st_mode & 07777));
    if (out.get() < 0) fail(errno);
    std::array<char, kReadChunk> buffer{};
    for (;;) {
        const std::size_t n = read_some(in.get(), buffer.data(), buffer.size());
        if (n == 0) break;
        write_all(out.get(), buffer.data(), n);
    }
    if (::fsync(out.get()) != 0) fail(errno);
    if (::close(out.release()) != 0) fail(errno);
}

// Puts the current content of the regular file `file` into `copy` whole or not at all: a hard
// link (or, where the file system has none, a flushed copy) under a temporary name, renamed over
// the copy. The caller holds the lock of the copy's folder, whose temporary name is fixed.
void put_beside(const std::filesystem::path& file, const std::filesystem::path& copy) {
    const std::string temp_name = copy.string() + kTempSuffix;
    try {
        if (::unlink(temp_name.c_str()) != 0 && errno != ENOENT) fail(errno);
        if (::link(file.c_str(), temp_name.c_str()) != 0) copy_file_to(file, temp_name);
        if (::rename(temp_name.c_str(), copy.c_str()) != 0) fail(errno);
    } catch (...) {
        ::unlink(temp_name.c_str());
        throw;
    }
    // When the copy already was a link of the same file (a save killed between its backup and
    // its rename leaves that), rename() keeps both names: the temporary one must still go.
    ::unlink(temp_name.c_str());
}

}  // namespace

void replace_file(const std::filesystem::path& link_or_file, const std::string& bytes,
                  const std::optional<std::filesystem::path>& backup) {
    // An absolute path, so that no failure can fall back on the working folder.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(link_or_file, ec);
    if (ec) fail(ec.value());
    const Target target = final_target(absolute);
    mode_t mode = 0644;
    if (target.status) {
        check_replaceable(target);
        mode = target.status->st_mode & 07777;
    }

    const std::filesystem::path& file = target.file;
    const std::string temp_name = file.string() + kTempSuffix;
    // Another program's save would remove this one's temporary file, or rename it half-written.
    const FolderLock lock(file.parent_path());
    if (::unlink(temp_name.c_str()) != 0 && errno != ENOENT) fail(errno);
    UniqueFd fd(::open(temp_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       S_IRUSR | S_IWUSR));
    if (fd.get() < 0) fail_open(errno, file);
    try {
        if (::fchmod(fd.get(), mode) != 0) fail(errno);
        write_all(fd.get(), bytes.data(), bytes.size());
        if (::fsync(fd.get()) != 0) fail(errno);
        if (::close(fd.release()) != 0) fail(errno);
        if (backup && target.status) {
            try {
                put_beside(file, *backup);
            } catch (const SystemError&) {
                // Best effort: a backup that cannot be made must not stop the save it comes with.
            }
        }
        if (::rename(temp_name.c_str(), file.c_str()) != 0) fail(errno);
    } catch (...) {
        ::unlink(temp_name.c_str());
        throw;
    }
    lock.sync_best_effort();
}

bool keep_copy(const std::filesystem::path& file, const std::filesystem::path& copy) {
    try {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
        if (ec) return false;
        const Target target = final_target(absolute);
        if (!target.status || !S_ISREG(target.status->st_mode)) return false;
        const FolderLock lock(copy.parent_path());
        put_beside(target.file, copy);
        lock.sync_best_effort();
        return true;
    } catch (const SystemError&) {
        return false;
    }
}

}  // namespace sotsugyo::platform
