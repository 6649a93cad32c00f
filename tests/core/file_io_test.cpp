// Reading and atomically replacing files, with the game's error texts.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <map>

#include "core/file_io.h"
#include "core/io_error_text.h"
#include "tests/core/errors.h"
#include "tests/core/harness.h"

namespace sotsugyo {
namespace {

using testing::error_of;
using testing::kNoError;
using testing::ProgramFolder;

// Each path fails for its own reason: a file that is absent, a path through a folder that does not
// exist, a path that goes on past the regular file my.dat as if it were a folder, and a folder
// opened as a file; each must give its own player-facing text.
TEST(FileIo, ReadFailuresSayWhy) {
    ProgramFolder folder;
    std::filesystem::create_directory(folder.path() / "a_folder");
    const struct {
        std::filesystem::path file;
        sjis text;
    } cases[] = {
        {folder.path() / "absent.dat", sj<u8"ﾌｧｲﾙが見つかりません">()},
        {folder.path() / "no_such_folder" / "my.dat", sj<u8"不正なﾌｧｲﾙ名です">()},
        {folder.path() / "my.dat" / "my.dat", sj<u8"不正なﾌｧｲﾙ名です">()},
        {folder.path() / "a_folder", sj<u8"ﾌｧｲﾙへのｱｸｾｽが拒否されました">()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(error_of([&] { read_whole_file(c.file, 100); }), c.text) << c.file;
}

// Sizes sit exactly at the limit and one byte over it. Equal reads whole; one more is refused as
// too_big. For example, 4 bytes with limit 4 reads, and 5 bytes with limit 4 fails; an empty file
// with limit 0 still reads.
TEST(FileIo, ReadStopsOneBytePastTheLimit) {
    const struct {
        std::size_t size;
        std::size_t limit;
    } cases[] = {
        {0, 0}, {1, 0}, {4, 4}, {5, 4}, {200000, 200000}, {200001, 200000},
    };
    for (const auto& c : cases) {
        const std::string bytes(c.size, 'x');
        ProgramFolder folder(bytes);
        std::string read;
        const sjis error = error_of([&] { read = read_whole_file(folder.save_file(), c.limit); });
        // A read within the limit must return every byte unchanged, not just succeed.
        if (c.size <= c.limit) {
            EXPECT_EQ(error, kNoError) << c.size << " bytes, limit " << c.limit;
            EXPECT_TRUE(read == bytes) << c.size << " bytes, limit " << c.limit;
        } else {
            EXPECT_EQ(error, io_error_text(platform::FailureKind::too_big))
                << c.size << " bytes, limit " << c.limit;
        }
    }
}

// read_file_start is given the same sizes and never refuses. It returns the first `limit` bytes
// and sets `whole` only when nothing was cut off. For example, 300000 bytes with limit 70000 gives
// 70000 bytes and whole false.
TEST(FileIo, ReadsTheStartOfALongerFile) {
    const struct {
        std::size_t size;
        std::size_t limit;
    } cases[] = {
        {0, 0}, {1, 0}, {4, 4}, {5, 4}, {200000, 200000}, {200001, 200000}, {300000, 70000},
    };
    for (const auto& c : cases) {
        std::string bytes(c.size, 'x');
        // Every 997th byte gets a letter, so a read that returned the wrong stretch of the file,
        // not only the wrong length, would differ from the expected start.
        for (std::size_t i = 0; i < c.size; i += 997) bytes[i] = static_cast<char>('a' + i % 26);
        ProgramFolder folder(bytes);
        const FileStart start = read_file_start(folder.save_file(), c.limit);
        // substr(0, limit) with a limit past the end gives the whole string, so the cases with
        // size ≤ limit expect all the bytes.
        EXPECT_TRUE(start.bytes == bytes.substr(0, c.limit))
            << c.size << " bytes, limit " << c.limit;
        EXPECT_EQ(start.whole, c.size <= c.limit) << c.size << " bytes, limit " << c.limit;
    }
}

// Reading this process's memory from address 0, which nothing maps, fails with EIO (5): a read
// error the game has no words for shows the system's number.
TEST(FileIo, ReadErrorShowsTheSystemsNumber) {
    EXPECT_EQ(error_of([] { read_whole_file("/proc/self/mem", 100); }), sj<u8"I/O ｴﾗｰ (5)">());
}

TEST(FileIo, TooManyOpenFilesIsNamed) {
    ProgramFolder folder;
    // Made first: the first conversion to code page 932 opens files of its own, and so do the
    // sanitizers when they first check an object of a type, here the refusal a failed read throws.
    const sjis too_many = sj<u8"ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます">();
    // This failing read runs while descriptors remain, so its refusal has been thrown once before
    // the limit drops.
    EXPECT_EQ(error_of([&] { read_whole_file(folder.path() / "absent.dat", 100); }),
              sj<u8"ﾌｧｲﾙが見つかりません">());
    rlimit old_limit{};
    ::getrlimit(RLIMIT_NOFILE, &old_limit);
    rlimit none_left = old_limit;
    // With the soft limit at zero, any open by this process fails because there are no descriptors
    // left.
    none_left.rlim_cur = 0;
    // Only the read runs without descriptors: the sanitizers need some to look at the failure.
    std::exception_ptr failure;
    ::setrlimit(RLIMIT_NOFILE, &none_left);
    // The exception is only stored here. Comparing its message runs after the limit is restored,
    // since that work may itself need descriptors.
    try {
        read_whole_file(folder.save_file(), 100);
    } catch (...) {
        failure = std::current_exception();
    }
    ::setrlimit(RLIMIT_NOFILE, &old_limit);
    // Rethrowing lets error_of read the stored message. If the read unexpectedly succeeded,
    // `failure` is empty and error_of gives kNoError, so the comparison fails.
    EXPECT_EQ(error_of([&] {
                  if (failure) std::rethrow_exception(failure);
              }),
              too_many);
}

TEST(FileIo, ReplaceWritesTheNewContentAndKeepsTheMode) {
    ProgramFolder folder;
    ::chmod(folder.save_file().c_str(), 0640);
    replace_file(folder.save_file(), "new\r\n");
    EXPECT_EQ(folder.saved_bytes(), "new\r\n");
    struct stat st {};
    ::stat(folder.save_file().c_str(), &st);
    // The 07777 mask keeps the permission and special bits and drops the file-type bits from
    // st_mode.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              2);  // cg/ and my.dat: no temporary file left behind
}

// ProgramFolder(std::nullopt) writes no my.dat, so the save has nothing to replace.
TEST(FileIo, ReplaceCreatesAMissingFile) {
    ProgramFolder folder(std::nullopt);
    replace_file(folder.save_file(), "x");
    EXPECT_EQ(folder.saved_bytes(), "x");
}

// The save file becomes a relative link to a file in another folder. The save must write the
// target and leave the link itself a link.
TEST(FileIo, ReplaceKeepsALinkAndWritesWhereItPoints) {
    ProgramFolder folder;
    std::filesystem::create_directory(folder.path() / "elsewhere");
    std::filesystem::rename(folder.save_file(), folder.path() / "elsewhere" / "real.dat");
    std::filesystem::create_symlink("elsewhere/real.dat", folder.save_file());
    replace_file(folder.save_file(), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.save_file()));
    EXPECT_EQ(folder.saved_bytes(), "new");
}

// In each case my.dat is a link that must be followed to the regular file it finally names. That
// file is created when the last link dangles, and every link stays in place.
TEST(FileIo, ReplaceFollowsLinksToTheFileTheyName) {
    const struct {
        const char* name;
        std::map<std::string, std::string> links;  // in the program folder, relative targets
        const char* written;                       // the file that receives the bytes
    } cases[] = {
        {"a dangling link", {{"my.dat", "real.dat"}}, "real.dat"},
        {"a link into a folder, then a link relative to that folder",
         {{"my.dat", "elsewhere/link.dat"}, {"elsewhere/link.dat", "../real.dat"}},
         "real.dat"},
        {"a dangling link into a folder", {{"my.dat", "elsewhere/new.dat"}}, "elsewhere/new.dat"},
    };
    for (const auto& c : cases) {
        ProgramFolder folder(std::nullopt);
        std::filesystem::create_directory(folder.path() / "elsewhere");
        // create_symlink stores the target text as given, so each relative target resolves from
        // the folder holding the link.
        for (const auto& [link, target] : c.links)
            std::filesystem::create_symlink(target, folder.path() / link);
        replace_file(folder.save_file(), "new");
        for (const auto& [link, target] : c.links)
            EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / link))
                << c.name << ": " << link;
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / c.written)) << c.name;
        EXPECT_EQ(folder.saved_bytes(), "new") << c.name;
    }
}

// Every name under `folder` with what it is: a link's target, a file's mode and bytes, a folder.
std::map<std::string, std::string> contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        if (S_ISLNK(st.st_mode)) {
            out[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
        } else if (S_ISREG(st.st_mode)) {
            std::ifstream in(entry.path(), std::ios::binary);
            out[name] = "file " + std::to_string(st.st_mode & 07777) + " " +
                        std::string(std::istreambuf_iterator<char>(in), {});
        } else {
            // Other kinds, such as folders and FIFOs, are compared by their type bits only. A
            // folder's children still appear as their own entries, because the iteration recurses.
            out[name] = "kind " + std::to_string(st.st_mode & S_IFMT);
        }
    }
    return out;
}

// A null device made in `folder` where the system allows it, else the system's
// own: a save that wrongly replaced a device then harms only the test's copy.
std::filesystem::path null_device_in(const std::filesystem::path& folder) {
    const std::filesystem::path own = folder / "null";
    // mknod of a character device usually needs privilege. When it fails, the test falls back to
    // the system's device, which the check after RefusedSaveChangesNothing's loop covers.
    if (::mknod(own.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) return own;
    return "/dev/null";
}

// Runs in an empty working folder, to show that nothing is written there.
class InEmptyWorkingFolder {
  public:
    // mkdtemp fills in the XXXXXX of its argument in place, hence a mutable string and
    // pattern.data(). The process's working folder then moves into the new folder until
    // destruction.
    InEmptyWorkingFolder() : old_(std::filesystem::current_path()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sotsugyo-cwd-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        std::filesystem::current_path(path_);
    }
    // The old working folder is restored before the temporary one is removed.
    ~InEmptyWorkingFolder() {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(path_);
    }
    InEmptyWorkingFolder(const InEmptyWorkingFolder&) = delete;
    InEmptyWorkingFolder& operator=(const InEmptyWorkingFolder&) = delete;
    bool still_empty() const { return std::filesystem::is_empty(path_); }

  private:
    std::filesystem::path old_;
    std::filesystem::path path_;
};

// Each case turns my.dat, or the place of its temporary file, into something a save must not
// replace or write through. The save must be refused as access denied, with every name, mode, byte
// and link target in the folder unchanged and nothing created in the working folder.
TEST(FileIo, RefusedSaveChangesNothing) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path& folder)> make;
    } cases[] = {
        {"a link to a device",
         [](const auto& f) {
             std::filesystem::remove(f / "my.dat");
             std::filesystem::create_symlink(null_device_in(f), f / "my.dat");
         }},
        {"a link loop",
         [](const auto& f) {
             std::filesystem::remove(f / "my.dat");
             std::filesystem::create_symlink("loop.dat", f / "my.dat");
             std::filesystem::create_symlink("my.dat", f / "loop.dat");
         }},
        {"a link to itself",
         [](const auto& f) {
             std::filesystem::remove(f / "my.dat");
             // The target is the link's own absolute path, so resolving it never reaches a file.
             std::filesystem::create_symlink(f / "my.dat", f / "my.dat");
         }},
        {"a folder",
         [](const auto& f) {
             std::filesystem::remove(f / "my.dat");
             std::filesystem::create_directory(f / "my.dat");
         }},
        {"a FIFO",
         [](const auto& f) {
             std::filesystem::remove(f / "my.dat");
             ::mkfifo((f / "my.dat").c_str(), 0644);
         }},
        {"a read-only file", [](const auto& f) { ::chmod((f / "my.dat").c_str(), 0444); }},
        {"a folder where the temporary file goes",
         [](const auto& f) { std::filesystem::create_directories(f / "my.dat.new" / "inside"); }},
    };
    for (const auto& c : cases) {
        ProgramFolder folder;
        c.make(folder.path());
        const auto before = contents(folder.path());
        // The empty working folder exists only while this case's save runs, so a save that wrote a
        // relative path would leave a name there.
        InEmptyWorkingFolder working;
        EXPECT_EQ(error_of([&] { replace_file(folder.save_file(), "new"); }),
                  sj<u8"ﾌｧｲﾙへのｱｸｾｽが拒否されました">())
            << c.name;
        EXPECT_EQ(contents(folder.path()), before) << c.name;
        EXPECT_TRUE(working.still_empty()) << c.name;
    }
    // The system's device, when it stood in for the test's own, is still one.
    struct stat null_device {};
    // This runs after every case. A save that replaced the link's target instead of refusing would
    // have changed /dev/null when it was the fallback.
    ASSERT_EQ(::stat("/dev/null", &null_device), 0);
    EXPECT_TRUE(S_ISCHR(null_device.st_mode));
}

// A killed save may leave my.dat.new behind as a file, a link, a FIFO or a read-only file. The
// next save must succeed and remove it without touching anything it points to.
TEST(FileIo, TemporaryFileOfAKilledSaveIsReplaced) {
    const struct {
        const char* name;
        std::function<void(const ProgramFolder& folder)> make;
    } cases[] = {
        {"a half-written file", [](const auto& f) { f.write("my.dat.new", "half"); }},
        {"a link to another file",
         [](const auto& f) {
             f.write("other.dat", "other");
             std::filesystem::create_symlink("other.dat", f.path() / "my.dat.new");
         }},
        {"a FIFO", [](const auto& f) { ::mkfifo((f.path() / "my.dat.new").c_str(), 0644); }},
        {"a read-only file",
         [](const auto& f) {
             f.write("my.dat.new", "half");
             ::chmod((f.path() / "my.dat.new").c_str(), 0444);
         }},
    };
    for (const auto& c : cases) {
        ProgramFolder folder;
        c.make(folder);
        // Both my.dat and my.dat.new are dropped from the expected map, but only my.dat from the
        // result. Any my.dat.new still present therefore makes the maps differ, and other.dat must
        // keep "other".
        auto expected = contents(folder.path());
        expected.erase("my.dat.new");
        expected.erase("my.dat");
        replace_file(folder.save_file(), "new");
        EXPECT_EQ(folder.saved_bytes(), "new") << c.name;
        auto after = contents(folder.path());
        after.erase("my.dat");
        EXPECT_EQ(after, expected) << c.name;
    }
}

// The save must move the old my.dat into my.dat.bak. Each case starts from an old file with mode
// 0644 and lists only the entries that change; everything else, such as an older backup when there
// was no save, must stay as it was.
TEST(FileIo, ReplaceKeepsWhatItReplacesAsTheBackup) {
    const struct {
        const char* name;
        std::function<void(const ProgramFolder& folder)> make;
        std::map<std::string, std::string> expected;  // what differs from the folder before
    } cases[] = {
        {"a save over a save",
         [](const auto&) {},
         {{"my.dat", "file 420 new"}, {"my.dat.bak", "file 420 old"}}},
        {"an older backup",
         [](const auto& f) { f.write("my.dat.bak", "older"); },
         {{"my.dat", "file 420 new"}, {"my.dat.bak", "file 420 old"}}},
        {"the temporary file of a killed backup",
         [](const auto& f) { f.write("my.dat.bak.new", "half"); },
         {{"my.dat", "file 420 new"}, {"my.dat.bak", "file 420 old"}}},
        {"a backup that is a link of the file, as a save killed before its rename leaves it",
         [](const auto& f) {
             std::filesystem::remove(f.path() / "my.dat.bak");
             std::filesystem::create_hard_link(f.save_file(), f.path() / "my.dat.bak");
         },
         {{"my.dat", "file 420 new"}, {"my.dat.bak", "file 420 old"}}},
        {"no save yet: an older backup stays",
         [](const auto& f) {
             std::filesystem::remove(f.save_file());
             f.write("my.dat.bak", "older");
         },
         {{"my.dat", "file 420 new"}}},
        {"a save through a link: the file it names",
         [](const auto& f) {
             std::filesystem::create_directory(f.path() / "elsewhere");
             std::filesystem::rename(f.save_file(), f.path() / "elsewhere" / "real.dat");
             std::filesystem::create_symlink("elsewhere/real.dat", f.save_file());
         },
         {{"elsewhere/real.dat", "file 420 new"}, {"my.dat.bak", "file 420 old"}}},
        {"a folder in the backup's place: the save goes on",
         [](const auto& f) { std::filesystem::create_directories(f.path() / "my.dat.bak" / "in"); },
         {{"my.dat", "file 420 new"}}},
    };
    for (const auto& c : cases) {
        ProgramFolder folder;
        // The save is rewritten as "old" with mode 0644, which the expected entries read as "file
        // 420 old".
        folder.write("my.dat", "old");
        ::chmod(folder.save_file().c_str(), 0644);
        c.make(folder);
        auto expected = contents(folder.path());
        // A stale my.dat.bak.new must be gone after a successful save.
        expected.erase("my.dat.bak.new");
        for (const auto& [name, what] : c.expected) expected[name] = what;
        replace_file(folder.save_file(), "new", folder.path() / "my.dat.bak");
        EXPECT_EQ(contents(folder.path()), expected) << c.name;
    }
}

// A refused save must not move the old file into the backup either, so "older" stays in
// my.dat.bak.
TEST(FileIo, RefusedSaveLeavesTheBackupAlone) {
    ProgramFolder folder;
    folder.write("my.dat.bak", "older");
    ::chmod(folder.save_file().c_str(), 0444);
    const auto before = contents(folder.path());
    EXPECT_EQ(
        error_of([&] { replace_file(folder.save_file(), "new", folder.path() / "my.dat.bak"); }),
        sj<u8"ﾌｧｲﾙへのｱｸｾｽが拒否されました">());
    EXPECT_EQ(contents(folder.path()), before);
}

TEST(FileIo, ReadOnlyFileIsRefusedAndKept) {
    ProgramFolder folder;
    ::chmod(folder.save_file().c_str(), 0444);
    EXPECT_EQ(error_of([&] { replace_file(folder.save_file(), "new"); }),
              sj<u8"ﾌｧｲﾙへのｱｸｾｽが拒否されました">());
    EXPECT_EQ(folder.saved_bytes(), testing::kFreshSave);
}

TEST(FileIo, MissingFolderIsABadFileName) {
    ProgramFolder folder;
    EXPECT_EQ(error_of([&] { replace_file(folder.path() / "gone" / "my.dat", "x"); }),
              sj<u8"不正なﾌｧｲﾙ名です">());
}

// A write that fails half-way (here: the file size limit) leaves the old file whole.
TEST(FileIo, FailureHalfWayKeepsTheOldContent) {
    ProgramFolder folder;
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    // Only 16 bytes may be written, far short of the 100-byte save.
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const sjis error = error_of([&] { replace_file(folder.save_file(), std::string(100, 'x')); });
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    // EFBIG has no text of its own in the game, so the message shows its number.
    EXPECT_EQ(error, sj<u8"I/O ｴﾗｰ (">() + sjis::from_bytes(std::to_string(EFBIG) + ")"));
    EXPECT_EQ(folder.saved_bytes(), testing::kFreshSave);
    // Two entries means cg/ and my.dat only: the failed temporary file was removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              2);
}

// keep_copy copies a regular file, directly or through links, to my.dat.unread and returns true.
// For no file, a dangling link, a folder or a FIFO it returns false and changes nothing; a stale
// my.dat.unread.new is gone in every case.
TEST(FileIo, KeepsACopyOfARegularFileOnly) {
    const struct {
        const char* name;
        std::function<void(const ProgramFolder& folder)> make;
        std::optional<std::string> kept;  // the file whose mode and bytes the copy has
    } cases[] = {
        {"a file", [](const auto& f) { f.write("my.dat", "bytes"); }, "my.dat"},
        {"an older copy is replaced",
         [](const auto& f) {
             f.write("my.dat", "bytes");
             f.write("my.dat.unread", "older");
         },
         "my.dat"},
        {"the temporary file of a killed copy",
         [](const auto& f) {
             f.write("my.dat", "bytes");
             f.write("my.dat.unread.new", "half");
         },
         "my.dat"},
        {"a copy that already is a link of the file",
         [](const auto& f) {
             f.write("my.dat", "bytes");
             std::filesystem::create_hard_link(f.save_file(), f.path() / "my.dat.unread");
         },
         "my.dat"},
        {"a link: the file it names",
         [](const auto& f) {
             std::filesystem::create_directory(f.path() / "elsewhere");
             f.write("elsewhere/real.dat", "real");
             std::filesystem::create_symlink("elsewhere/real.dat", f.save_file());
         },
         "elsewhere/real.dat"},
        {"no file", [](const auto&) {}, std::nullopt},
        {"a dangling link",
         [](const auto& f) { std::filesystem::create_symlink("gone.dat", f.save_file()); },
         std::nullopt},
        {"a folder", [](const auto& f) { std::filesystem::create_directory(f.save_file()); },
         std::nullopt},
        {"a FIFO", [](const auto& f) { ::mkfifo(f.save_file().c_str(), 0644); }, std::nullopt},
    };
    for (const auto& c : cases) {
        ProgramFolder folder(std::nullopt);
        c.make(folder);
        const std::filesystem::path copy = folder.path() / "my.dat.unread";
        auto expected = contents(folder.path());
        expected.erase("my.dat.unread.new");
        // The copy's entry must equal the kept file's "file <mode> <bytes>" text, so mode and
        // bytes are both checked.
        if (c.kept) expected["my.dat.unread"] = expected.at(*c.kept);
        EXPECT_EQ(keep_copy(folder.save_file(), copy), c.kept.has_value()) << c.name;
        EXPECT_EQ(contents(folder.path()), expected) << c.name;
    }
}

}  // namespace
}  // namespace sotsugyo
