// Writes 1.mid, the music of the valedictory speech, from the score in score.cpp.
#include <cstdio>
#include <exception>
#include <fstream>

#include "art/music/arrangement.h"

// Returns 2 for a wrong argument count, 1 when arranging or writing fails (after printing the
// output path and the reason), and 0 once every byte is written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_music OUTPUT.mid\n");
        return 2;
    }
    try {
        // The whole file is built in memory first, so a mistake in the score is thrown here,
        // before the output file is even opened.
        const std::vector<uint8_t> bytes = art::music::arrange(art::music::score());
        std::ofstream file(argv[1], std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        // The stream's state is checked only after the write, so a failure to open and a failed
        // write end up in the same error.
        if (!file) throw std::runtime_error("cannot write the file");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_music: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
