// make_art: draws every picture, sheet, the seal and the icons into the folders it is given.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "art/bmp_file.h"
#include "art/catalogue.h"
#include "art/contact_sheet.h"
#include "art/lettering.h"
#include "art/placements.h"

namespace {

// Printed with the program name in place of %s.
constexpr const char* kUsage =
    "usage: %s --gothic FONT --mincho FONT [--cg DIR] [--resources DIR] [--icons DIR]"
    " [--contact-sheet FILE] [--placements DIR]\n"
    "Draws the scene pictures into the cg folder, the sheets and the seal into the resource\n"
    "folder's sheets/ and pictures/, the icons, the contact sheet, and the overlays as the window\n"
    "places them, one PNG each: those asked for.\n";

using Options = std::map<std::string, std::string>;

// The folder option that each kind of artwork is written under, and its sub-folder there.
std::pair<const char*, const char*> destination(art::Kind kind) {
    // Icons, and any kind not listed, go under --icons with no sub-folder.
    switch (kind) {
        case art::Kind::scene: return {"--cg", ""};
        case art::Kind::sheet: return {"--resources", "/sheets"};
        case art::Kind::resource: return {"--resources", "/pictures"};
        case art::Kind::icon: break;
    }
    return {"--icons", ""};
}

void write(const art::Artwork& art, const Options& options) {
    const auto [option, sub_folder] = destination(art.kind);
    // When the folder option for this kind was not given, the artwork is skipped without being
    // drawn.
    if (!options.count(option)) return;
    const std::string path = options.at(option) + sub_folder + "/" + art.file;
    const art::Canvas picture = art.draw();
    // Sheets are saved as 8-bit BMP, scenes and resources as 24-bit BMP, and icons as PNG. A
    // failed PNG save throws.
    if (art.kind == art::Kind::sheet) return art::save_bmp8(picture, path);
    if (art.kind != art::Kind::icon) return art::save_bmp24(picture, path);
    if (!picture.image().save(QString::fromStdString(path), "PNG"))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    // The application object comes first, since the fonts and painters used later need it.
    QGuiApplication app(argc, argv);
    Options options;
    // Arguments are read as option–value pairs, and a repeated option keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    // An even argc means an odd count of arguments, so one would be left without a value.
    if (argc % 2 == 0 || !options.count("--gothic") || !options.count("--mincho")) {
        std::fprintf(stderr, kUsage, argv[0]);
        return 2;
    }
    // Any failure while loading fonts or writing files prints a message and exits with 1. Usage
    // errors exit with 2.
    try {
        // The faces are loaded before the catalogue is drawn, because artwork may contain
        // lettering.
        art::load_faces(QString::fromStdString(options["--gothic"]),
                        QString::fromStdString(options["--mincho"]));
        for (const art::Artwork& art : art::catalogue()) write(art, options);
        if (options.count("--contact-sheet")) art::save_contact_sheet(options["--contact-sheet"]);
        if (options.count("--placements")) art::save_placements(options["--placements"]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
