// lstat() and readlink() hop by hop, so that the name at the end is known before anything is
// written.
#include "platform/link_chain.h"

#include <limits.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/posix_failure.h"

namespace sotsugyo::platform {
namespace {

// As many links as the system follows before it calls the chain a loop.
constexpr int kMaxLinkHops = 40;

std::filesystem::path link_target(const std::filesystem::path& link) {
    std::array<char, PATH_MAX> buffer{};
    const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (n < 0) fail(errno);
    if (static_cast<std::size_t>(n) == buffer.size()) fail(ENAMETOOLONG);
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

}  // namespace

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

}  // namespace sotsugyo::platform
