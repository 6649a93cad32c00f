// Build tool: puts the my.dat of a fresh game into the program folder, only when there is none
// there yet. An existing my.dat is the player's progress, and no build may touch it.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/my_dat.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fresh_save PROGRAM_FOLDER/my.dat\n");
        return 2;
    }
    const int fd = ::open(argv[1], O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) return 0;
    if (fd < 0) {
        std::fprintf(stderr, "make_fresh_save: %s: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    const std::string bytes = sotsugyo::write_my(sotsugyo::fresh_record());
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (::close(fd) != 0 || !written) {
        std::fprintf(stderr, "make_fresh_save: %s: %s\n", argv[1], std::strerror(errno));
        ::unlink(argv[1]);
        return 1;
    }
    return 0;
}
