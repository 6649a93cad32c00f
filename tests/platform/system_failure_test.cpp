// A failure of each kind keeps its kind through the system's numbering, and the error carries it.
#include <gtest/gtest.h>

#include <set>

#include "platform/system_failure.h"

namespace sotsugyo::platform {
namespace {

// Only these six kinds are checked; a kind missing from this table is not tested.
constexpr FailureKind kKinds[] = {
    FailureKind::not_found, FailureKind::bad_name, FailureKind::too_many_open_files,
    FailureKind::denied,    FailureKind::too_big,  FailureKind::other,
};

TEST(SystemFailure, EachKindHasANumberOfItsOwn) {
    std::set<int> numbers;
    for (const FailureKind kind : kKinds) {
        const Failure failure = failure_of(kind);
        EXPECT_EQ(failure.kind, kind) << static_cast<int>(kind);
        EXPECT_NE(failure.number, 0) << static_cast<int>(kind);
        numbers.insert(failure.number);
    }
    // No two kinds may share a number: if two kinds gave the same number, the set would hold five
    // numbers against six kinds.
    EXPECT_EQ(numbers.size(), std::size(kKinds));
}

TEST(SystemFailure, TheErrorCarriesTheFailureAndSaysIt) {
    for (const FailureKind kind : kKinds) {
        // The error built from a failure must give back the same kind and number, and a non-empty
        // message for each kind.
        const SystemError error(failure_of(kind));
        EXPECT_EQ(error.failure().kind, kind) << static_cast<int>(kind);
        EXPECT_EQ(error.failure().number, failure_of(kind).number) << static_cast<int>(kind);
        EXPECT_STRNE(error.what(), "") << static_cast<int>(kind);
    }
}

}  // namespace
}  // namespace sotsugyo::platform
