// POSIX file access behind the game's I/O error texts.
#include "core/file_io.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

#include "core/folder_lock.h"
#include "core/game_error.h"
#include "core/unique_fd.h"

namespace sotsugyo {
namespace {

// As many links as the system follows before it calls the chain a loop.
constexpr int kMaxLinkHops = 40;
constexpr std::size_t kReadChunk = 64 * 1024;
// One fixed name, so that a save killed half-way leaves at most one
// temporary file, which the next save removes.
constexpr const char* kTempSuffix = ".new";

[[noreturn]] void fail(int err) {
    throw GameError(io_error_text(err));
}

// A missing file inside a missing folder is reported as a bad path.
[[noreturn]] void fail_open(int err, const std::filesystem::path& file) {
    if (err == ENOENT) {
        std::error_code ec;
        if (!std::filesystem::is_directory(file.parent_path(), ec)) fail(ENOTDIR);
    }
    fail(err);
}

// Reads at most `max_bytes` from `fd`; one byte more, when it comes, tells that there was more.
FileStart read_start(int fd, std::size_t max_bytes) {
    FileStart start;
    std::string& data = start.bytes;
    std::size_t done = 0;
    for (;;) {
        const std::size_t room = std::min(kReadChunk, max_bytes - done);
        if (room == 0) {
            char more = 0;
            ssize_t n = 0;
            while ((n = ::read(fd, &more, 1)) < 0 && errno == EINTR) {
            }
            if (n < 0) fail(errno);
            start.whole = n == 0;
            break;
        }
        data.resize(done + room);
        const ssize_t n = ::read(fd, data.data() + done, room);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    data.resize(done);
    return start;
}

void write_all(int fd, const char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        done += static_cast<std::size_t>(n);
    }
}

// The name a save writes over, with its status when it exists.
struct Target {
    std::filesystem::path file;
    std::optional<struct stat> status;
};

std::filesystem::path link_target(const std::filesystem::path& link) {
    std::array<char, PATH_MAX> buffer{};
    const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (n < 0) fail(errno);
    if (static_cast<std::size_t>(n) == buffer.size()) fail(ENAMETOOLONG);
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

// Follows the links from `path` as the system would, to the first name that is
// no link: a name that does not exist yet ends the chain too (a dangling link).
Target final_target(std::filesystem::path path) {
    for (int hops = 0;; ++hops) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT) return {path, std::nullopt};
            if (errno == ELOOP) fail(EACCES);  // a loop among the folders names no file
            fail_open(errno, path);
        }
        if (!S_ISLNK(status.st_mode)) return {path, status};
        if (hops == kMaxLinkHops) fail(EACCES);  // a loop, or longer than the system would go
        // A relative target is relative to the link's own folder.
        path = path.parent_path() / link_target(path);
    }
}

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
        const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        if (n == 0) break;
        write_all(out.get(), buffer.data(), static_cast<std::size_t>(n));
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

sjis io_error_text(int err) {
    switch (err) {
        case ENOENT: return sj<u8"ﾌｧｲﾙが見つかりません">();
        case ENOTDIR:
        case ENAMETOOLONG: return sj<u8"不正なﾌｧｲﾙ名です">();
        case EMFILE:
        case ENFILE: return sj<u8"ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます">();
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
        case ETXTBSY: return sj<u8"ﾌｧｲﾙへのｱｸｾｽが拒否されました">();
        default: return sj<u8"I/O ｴﾗｰ (">() + decimal(err) + sj<u8")">();
    }
}

FileStart read_file_start(const std::filesystem::path& file, std::size_t max_bytes) {
    // Without blocking, a FIFO that nobody writes to cannot hold the open for ever.
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENXIO) fail(EACCES);  // a socket, or a device with no driver
        fail_open(errno, file);
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) fail(errno);
    if (!S_ISREG(status.st_mode)) fail(EACCES);
    FileStart start = read_start(fd.get(), max_bytes);
    if (::close(fd.release()) != 0) fail(errno);
    return start;
}

std::string read_whole_file(const std::filesystem::path& file, std::size_t max_bytes) {
    FileStart start = read_file_start(file, max_bytes);
    if (!start.whole) fail(EFBIG);
    return std::move(start.bytes);
}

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
            } catch (const GameError&) {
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
    } catch (const GameError&) {
        return false;
    }
}

}  // namespace sotsugyo
