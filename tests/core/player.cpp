// A child process drops the superuser's rights for good before it acts, so the test itself keeps
// them to clean up.
#include "tests/core/player.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/core/errors.h"

namespace sotsugyo::testing {
namespace {

// The user and group ids the child switches to.
struct Ids {
    uid_t uid;
    gid_t gid;
};

// Takes the ids of the "nobody" entry in the user database, or 65534 for both when there is no
// such entry.
Ids player_ids() {
    if (const passwd* nobody = ::getpwnam("nobody")) return {nobody->pw_uid, nobody->pw_gid};
    return {65534, 65534};
}

}  // namespace

bool running_as_superuser() {
    return ::geteuid() == 0;
}

// lchown changes a link itself rather than what it points to; ASSERT_EQ returns from this void
// function on failure.
void hand_to_player(const std::filesystem::path& path) {
    if (!running_as_superuser()) return;
    const Ids player = player_ids();
    ASSERT_EQ(::lchown(path.c_str(), player.uid, player.gid), 0) << path;
}

sjis error_as_player(const std::function<void()>& action) {
    int message[2];
    if (::pipe(message) != 0) {
        ADD_FAILURE() << "pipe";
        return kNoError;
    }
    // The child drops supplementary groups, then the group, then the user, since once the user id
    // is given up the group can no longer be changed; its exit status is 3 when dropping fails, 2
    // when something other than a GameError escapes, 4 when the message cannot be written.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(message[0]);
        int status = 0;
        if (running_as_superuser()) {
            const Ids player = player_ids();
            if (::setgroups(0, nullptr) != 0 || ::setgid(player.gid) != 0 ||
                ::setuid(player.uid) != 0)
                ::_exit(3);
        }
        try {
            const sjis text = error_of(action);
            if (::write(message[1], text.bytes().data(), text.size()) < 0) status = 4;
        } catch (...) {
            status = 2;
        }
        ::_exit(status);
    }
    ::close(message[1]);
    std::string text;
    char buffer[256];
    // The parent closed its write end, so read gives 0 once the child exits and its end closes;
    // the message may come in several pieces.
    for (ssize_t n; (n = ::read(message[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(message[0]);
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the player's action ended with status " << status;
    return sjis::from_bytes(text);
}

}  // namespace sotsugyo::testing
