// libFuzzer entry: any bytes as my.dat. What the reader accepts is written strictly and reads
// back to the same record; and a start of the bytes that the reader calls complete gives the
// record of the whole, as the load of a file longer than its limit relies on.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/game_error.h"
#include "core/my_dat.h"

namespace {

// Reads `data`; none when the reader refuses it.
bool read(std::string_view data, sotsugyo::SavedRecord& record, bool& complete) {
    try {
        complete = sotsugyo::read_my(data, record);
        return true;
    } catch (const sotsugyo::GameError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    sotsugyo::SavedRecord record;
    bool complete = false;
    if (!read(bytes, record, complete)) return 0;

    const std::string written = sotsugyo::write_my(record);
    sotsugyo::SavedRecord again;
    bool again_complete = false;
    if (!read(written, again, again_complete) || !again_complete ||
        sotsugyo::write_my(again) != written)
        std::abort();

    for (const std::size_t cut : {size / 2, size - (size > 0 ? 1 : 0)}) {
        sotsugyo::SavedRecord start;
        bool start_complete = false;
        if (read(bytes.substr(0, cut), start, start_complete) && start_complete &&
            sotsugyo::write_my(start) != written)
            std::abort();
    }
    return 0;
}
