// libFuzzer entry: any bytes as the input of JSON mode, played on a fresh program folder. The
// game never fails, every output line is one whole frame (at most one for the start and one for
// each input line), and no frame grows with the input: a long line costs no more than its cap.
// A byte 0xF8 followed by a byte n stands for (n + 1) KiB of the byte before it (up to four times
// the cap in all), so that short inputs reach lines longer than the cap (0xF8 is never UTF-8, so
// no real text is lost).
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "core/my_dat.h"
#include "core/picture_files.h"
#include "tests/core/tiny_bitmap.h"
#include "tests/text/json_value.h"
#include "text/line_input.h"
#include "text/modes.h"

namespace {

constexpr char kStretch = '\xF8';
constexpr std::size_t kStretchUnit = 1024;
// Four pieces of the cap are enough to cross it twice; more would only slow the fuzzing down.
constexpr std::size_t kMostStretched = 4 * sotsugyo::kMaxLineBytes;
// An unknown line shows at most the cap, each byte at most six characters as an escape.
constexpr std::size_t kLongestFrame = 6 * sotsugyo::kMaxLineBytes + 64 * 1024;

// One program folder for the whole run, made on first use and removed when the fuzzer exits.
class ProgramFolder {
  public:
    ProgramFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sotsugyo-fuzz-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        const std::filesystem::path cg = path_ / sotsugyo::picture_files::kSceneFolder;
        std::filesystem::create_directory(cg);
        for (const char* name : sotsugyo::picture_files::kScenePictures)
            std::ofstream(cg / name, std::ios::binary) << sotsugyo::testing::tiny_bitmap();
    }
    ~ProgramFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

const std::filesystem::path& program_folder() {
    static const ProgramFolder folder;
    return folder.path();
}

std::string stretched(std::string_view data) {
    std::string out;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i] == kStretch && i + 1 < data.size() && !out.empty()) {
            const std::size_t copies =
                (static_cast<unsigned char>(data[i + 1]) + std::size_t{1}) * kStretchUnit;
            const std::size_t room = kMostStretched - std::min(kMostStretched, out.size());
            out.append(std::min(copies, room), out.back());
            ++i;
        } else {
            out += data[i];
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string input = stretched({reinterpret_cast<const char*>(data), size});
    const std::filesystem::path& folder = program_folder();
    std::ofstream(folder / "my.dat", std::ios::binary | std::ios::trunc)
        << sotsugyo::write_my(sotsugyo::fresh_record());

    sotsugyo::Options options;
    options.dir = folder;
    std::istringstream in(input);
    std::ostringstream out;
    if (sotsugyo::run_json_mode(options, 42, in, out) != 0) std::abort();

    std::size_t lines = 1;
    for (const char c : input) lines += c == '\n';
    std::istringstream frames(out.str());
    std::size_t count = 0;
    for (std::string frame; std::getline(frames, frame); ++count) {
        if (frame.size() > kLongestFrame || !frame.starts_with("{\"events\":[") ||
            !frame.ends_with("}}"))
            std::abort();
        // Read whole where the input's own bytes come back (an unknown line), and the first frame:
        // reading every frame would take most of the time that fuzzing has.
        if (count > 0 && frame.find("\"event\":\"unknown\"") == std::string::npos) continue;
        const auto parsed = sotsugyo::testing::Json::parse(frame);  // a bad frame throws: a finding
        if (!parsed.has("events") || !parsed.has("state") || !parsed.has("saved") ||
            !parsed.has("controls"))
            std::abort();
    }
    if (count < 1 || count > lines + 1) std::abort();
    return 0;
}
