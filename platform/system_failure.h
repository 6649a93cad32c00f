// What went wrong when the system refused a file operation, in words of no particular system.
#pragma once

#include <stdexcept>

namespace sotsugyo::platform {

enum class FailureKind {
    not_found,            // no file of that name
    bad_name,             // a name the system cannot take: a missing folder on the way, too long
    too_many_open_files,  // the program or the whole system has no file left to open
    denied,               // no right to it, or something that is no regular file in its place
    too_big,              // past the file size limit
    other,                // anything else: only its number tells
};

struct Failure {
    FailureKind kind;
    // The system's own number for it, which is all there is to say of the kind `other`.
    int number;
};

// The failure of `kind` as the system numbers it; `other` is an input/output error.
Failure failure_of(FailureKind kind);

// Thrown by the operations of platform/ when the system refuses them.
class SystemError : public std::runtime_error {
  public:
    explicit SystemError(Failure failure);
    const Failure& failure() const { return failure_; }

  private:
    Failure failure_;
};

}  // namespace sotsugyo::platform
