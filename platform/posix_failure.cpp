// Sorts errno values into the kinds the game has words for; the rest keep only their number.
#include "platform/posix_failure.h"

#include <cerrno>

namespace sotsugyo::platform {
namespace {

FailureKind kind_of(int err) {
    switch (err) {
        case ENOENT: return FailureKind::not_found;
        case ENOTDIR:
        case ENAMETOOLONG: return FailureKind::bad_name;
        case EMFILE:
        case ENFILE: return FailureKind::too_many_open_files;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
        case ETXTBSY: return FailureKind::denied;
        case EFBIG: return FailureKind::too_big;
        default: return FailureKind::other;
    }
}

}  // namespace

Failure failure_from_errno(int err) {
    return {kind_of(err), err};
}

void fail(int err) {
    throw SystemError(failure_from_errno(err));
}

void fail_open(int err, const std::filesystem::path& file) {
    if (err == ENOENT) {
        std::error_code ec;
        if (!std::filesystem::is_directory(file.parent_path(), ec)) fail(ENOTDIR);
    }
    fail(err);
}

}  // namespace sotsugyo::platform
