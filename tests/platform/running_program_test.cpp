// What the system tells of the running program: its own file and its environment.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/environment.h"
#include "platform/program_file.h"

namespace sotsugyo::platform {
namespace {

// The path must be absolute, name the test binary itself, point at a regular file, and already be
// canonical, so that no symlink or dot segment is left unresolved.
TEST(RunningProgram, ItsFileIsThisTestProgram) {
    const auto file = program_file();
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(file->is_absolute()) << *file;
    EXPECT_EQ(file->filename(), "platform_tests");
    EXPECT_TRUE(std::filesystem::is_regular_file(*file)) << *file;
    EXPECT_EQ(std::filesystem::canonical(*file), *file);
}

TEST(RunningProgram, ReadsItsEnvironmentAsItIsNow) {
    constexpr const char* kName = "SOTSUGYO_PLATFORM_TEST";
    const struct {
        const char* value;  // null: unset
    } cases[] = {{"a value"}, {""}, {nullptr}};
    for (const auto& c : cases) {
        if (c.value)
            ASSERT_EQ(::setenv(kName, c.value, 1), 0);
        else
            ASSERT_EQ(::unsetenv(kName), 0);
        const char* read = environment_variable(kName);
        if (c.value) {
            // ASSERT stops the case on null before EXPECT_STREQ would read through it.
            ASSERT_NE(read, nullptr) << c.value;
            EXPECT_STREQ(read, c.value);
        } else {
            EXPECT_EQ(read, nullptr);
        }
    }
}

}  // namespace
}  // namespace sotsugyo::platform
