// POSIX file access behind the game's I/O error texts.
#include "file_io.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <utility>

#include "game_error.h"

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

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

// Reads `fd` to its end, failing as soon as it gave more than `max_bytes`.
std::string read_capped(int fd, std::size_t max_bytes) {
    std::string data;
    std::size_t done = 0;
    for (;;) {
        // Asking for one byte past the limit tells a longer file from one of exactly the limit.
        const std::size_t room = std::min(kReadChunk - 1, max_bytes - done) + 1;
        data.resize(done + room);
        const ssize_t n = ::read(fd, data.data() + done, room);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
        if (done > max_bytes) fail(EFBIG);
    }
    data.resize(done);
    return data;
}

void write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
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

// Copies the regular file `from` to the new file `to` and flushes it.
void copy_file_to(const std::filesystem::path& from, const std::string& to) {
    Fd in(::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.get() < 0) fail(errno);
    struct stat status {};
    if (::fstat(in.get(), &status) != 0) fail(errno);
    if (!S_ISREG(status.st_mode)) fail(EACCES);
    const std::string bytes = read_capped(in.get(), static_cast<std::size_t>(status.st_size));
    Fd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  status.st_mode & 07777));
    if (out.get() < 0) fail(errno);
    write_all(out.get(), bytes);
    if (::fsync(out.get()) != 0) fail(errno);
    if (::close(out.release()) != 0) fail(errno);
}

// Puts the current content of `file` into `backup` whole or not at all: a hard link (or, where
// the file system has none, a flushed copy) under a temporary name, renamed over the backup.
// Best effort: a backup that cannot be made must not stop the save it comes with.
void keep_previous(const std::filesystem::path& file, const std::filesystem::path& backup) {
    const std::string temp_name = backup.string() + kTempSuffix;
    try {
        if (::unlink(temp_name.c_str()) != 0 && errno != ENOENT) fail(errno);
        if (::link(file.c_str(), temp_name.c_str()) != 0) copy_file_to(file, temp_name);
        if (::rename(temp_name.c_str(), backup.c_str()) != 0) fail(errno);
    } catch (const GameError&) {
        ::unlink(temp_name.c_str());
    }
}

// Makes the rename itself last through a crash.
void sync_folder(const std::filesystem::path& folder) {
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) fail(errno);
    if (::fsync(fd.get()) != 0) fail(errno);
    if (::close(fd.release()) != 0) fail(errno);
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

std::string read_whole_file(const std::filesystem::path& file, std::size_t max_bytes) {
    // Without blocking, a FIFO that nobody writes to cannot hold the open for ever.
    Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENXIO) fail(EACCES);  // a socket, or a device with no driver
        fail_open(errno, file);
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) fail(errno);
    if (!S_ISREG(status.st_mode)) fail(EACCES);
    std::string data = read_capped(fd.get(), max_bytes);
    if (::close(fd.release()) != 0) fail(errno);
    return data;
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
        // The owner may write anywhere; a file marked read-only still stays untouched.
        if (!S_ISREG(target.status->st_mode) ||
            (target.status->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            fail(EACCES);
        mode = target.status->st_mode & 07777;
    }

    const std::filesystem::path& file = target.file;
    const std::string temp_name = file.string() + kTempSuffix;
    if (::unlink(temp_name.c_str()) != 0 && errno != ENOENT) fail(errno);
    Fd fd(::open(temp_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                 S_IRUSR | S_IWUSR));
    if (fd.get() < 0) fail_open(errno, file);
    try {
        if (::fchmod(fd.get(), mode) != 0) fail(errno);
        write_all(fd.get(), bytes);
        if (::fsync(fd.get()) != 0) fail(errno);
        if (::close(fd.release()) != 0) fail(errno);
        if (backup && target.status) keep_previous(file, *backup);
        if (::rename(temp_name.c_str(), file.c_str()) != 0) fail(errno);
    } catch (...) {
        ::unlink(temp_name.c_str());
        throw;
    }
    sync_folder(file.parent_path());
}

}  // namespace sotsugyo
