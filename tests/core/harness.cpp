// The program folder and game harness shared by the core tests.
#include "tests/core/harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <iterator>

#include "core/picture_files.h"

namespace sotsugyo::testing {

// Each folder is a fresh mkdtemp folder holding a tiny bitmap for every scene picture. my.dat is
// written only when `save` has a value.
ProgramFolder::ProgramFolder(const std::optional<std::string>& save) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "sotsugyo-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    std::filesystem::create_directory(path_ / picture_files::kSceneFolder);
    for (const char* name : picture_files::kScenePictures)
        write(std::filesystem::path(picture_files::kSceneFolder) / name, tiny_bitmap());
    if (save) write("my.dat", *save);
}

// Owner permissions are added back to the folder first, so removal works even after a test
// restricted it. The error_code overloads keep the destructor from throwing.
ProgramFolder::~ProgramFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string ProgramFolder::saved_bytes() const {
    std::ifstream in(save_file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ProgramFolder::write(const std::filesystem::path& relative, const std::string& bytes) const {
    std::ofstream(path_ / relative, std::ios::binary) << bytes;
}

// The display's yes/no question takes the next queued answer, and with none queued it answers no.
// display and game both use folder.path(), so folder must be built before them.
Harness::Harness(const std::optional<std::string>& save)
    : folder(save),
      display(folder.path(),
              [this](const sjis&) {
                  if (answers.empty()) return false;
                  const bool yes = answers.front();
                  answers.pop_front();
                  return yes;
              }),
      game(display, folder.path()) {}

void Harness::start(uint32_t seed) {
    game.start(seed);
}

namespace {

// A scene is left by Next when it is enabled. Otherwise a fight is ended by zeroing the enemy's HP
// and ticking the status, and any other scene by standing up; each way then proceeds.
void leave_scene(Harness& h) {
    const Controls& c = h.display.controls();
    if (c.next_b.enabled) {
        h.game.proceed();
    } else if (h.state().teki_max != 0) {
        h.state().teki_hp = 0;
        h.game.status_tick();
        h.game.proceed();
    } else {
        h.game.stand_up();
        h.game.proceed();
    }
}

}  // namespace

void walk_to(Harness& h, int scene) {
    // Walking stops after 300 steps, so a scene that is never reached fails the assertion instead
    // of looping forever.
    for (int guard = 0; h.state().scene != scene && guard < 300; ++guard) leave_scene(h);
    ASSERT_EQ(h.state().scene, scene);
}

std::vector<Event::Kind> kinds(const std::vector<Event>& events) {
    std::vector<Event::Kind> out;
    for (const Event& e : events) out.push_back(e.kind);
    return out;
}

}  // namespace sotsugyo::testing
