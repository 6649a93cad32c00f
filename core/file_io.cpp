// POSIX file access behind the game's I/O error texts.
#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "game_error.h"

namespace sotsugyo {
namespace {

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

void write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        done += static_cast<std::size_t>(n);
    }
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
        default: return sj<u8"I/O ｴﾗｰ (">() + decimal(err) + ")";
    }
}

std::string read_whole_file(const std::filesystem::path& file) {
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) fail_open(errno, file);
    std::string data;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    if (::close(fd.release()) != 0) fail(errno);
    return data;
}

void replace_file(const std::filesystem::path& link_or_file, const std::string& bytes) {
    // A my.dat that links elsewhere keeps its link: the file it points to is replaced.
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::is_symlink(link_or_file, ec)
                                           ? std::filesystem::weakly_canonical(link_or_file, ec)
                                           : link_or_file;
    mode_t mode = 0644;
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0) {
        // The owner may write anywhere; a file marked read-only still stays untouched.
        if (S_ISDIR(old.st_mode) || (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            fail(EACCES);
        mode = old.st_mode & 07777;
    } else if (errno != ENOENT) {
        fail(errno);
    }

    std::string temp_name = file.string() + ".XXXXXX";
    Fd fd(::mkstemp(temp_name.data()));
    if (fd.get() < 0) fail_open(errno, file);
    try {
        if (::fchmod(fd.get(), mode) != 0) fail(errno);
        write_all(fd.get(), bytes);
        if (::fsync(fd.get()) != 0) fail(errno);
        if (::close(fd.release()) != 0) fail(errno);
        if (::rename(temp_name.c_str(), file.c_str()) != 0) fail(errno);
    } catch (...) {
        ::unlink(temp_name.c_str());
        throw;
    }
}

}  // namespace sotsugyo
