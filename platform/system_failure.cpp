// The failure of a kind, numbered as this system numbers it, and the error that carries it.
#include "platform/system_failure.h"

#include <cerrno>
#include <system_error>

#include "platform/posix_failure.h"

namespace sotsugyo::platform {

Failure failure_of(FailureKind kind) {
    switch (kind) {
        case FailureKind::not_found: return failure_from_errno(ENOENT);
        case FailureKind::bad_name: return failure_from_errno(ENOTDIR);
        case FailureKind::too_many_open_files: return failure_from_errno(EMFILE);
        case FailureKind::denied: return failure_from_errno(EACCES);
        case FailureKind::too_big: return failure_from_errno(EFBIG);
        case FailureKind::other: break;
    }
    return failure_from_errno(EIO);
}

SystemError::SystemError(Failure failure)
    : std::runtime_error(std::generic_category().message(failure.number)), failure_(failure) {}

}  // namespace sotsugyo::platform
