// zelvora-artwork: draws every named picture of the interface into a resources folder, or all
// of them onto one labelled contact sheet, or the catalog's fallback pictures into the
// program's folder.
//   zelvora-artwork <output folder>
//   zelvora-artwork --contact-sheet <file.png>
//   zelvora-artwork --program-folder <program folder> <stamp file>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>

#include <pango/pangocairo.h>

#include "ContactSheet.h"
#include "Placement.h"
#include "Render.h"
#include "Save.h"

namespace {

// The main thread's font map and cairo's font caches hold Fontconfig patterns, whose parts the
// leak checker cannot follow: let them go before the process ends, when nothing draws any more.
struct FontCachesRelease {
    ~FontCachesRelease() {
        pango_cairo_font_map_set_default(nullptr);
        cairo_debug_reset_static_data();
    }
};

}  // namespace

int main(int argc, char** argv) {
    using namespace artwork;
    const FontCachesRelease release;
    const bool sheet = argc == 3 && std::strcmp(argv[1], "--contact-sheet") == 0;
    const bool program = argc == 4 && std::strcmp(argv[1], "--program-folder") == 0;
    if (!(argc == 2 && argv[1][0] != '-') && !sheet && !program) {
        std::cerr << "usage: zelvora-artwork <output folder>\n"
                     "       zelvora-artwork --contact-sheet <file.png>\n"
                     "       zelvora-artwork --program-folder <program folder> <stamp file>\n";
        return 2;
    }
    try {
        if (program) {
            for (const std::string& name :
                 PlacePictures(ProgramFolderArt(), argv[2], argv[3]).leftAlone)
                std::cout << "zelvora-artwork: left " << name
                          << " as it is (not drawn by this tool)\n";
            return 0;
        }
        const std::vector<Art> set = OrderedArt();
        if (sheet) {
            SavePicture(ContactSheet(set, RenderAll(set)).get(), argv[2]);
            return 0;
        }
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        ParallelFor(set.size(), [&](std::size_t i) {
            SavePicture(Render(set[i]).get(), folder / (set[i].name + set[i].extension));
        });
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "zelvora-artwork: " << e.what() << '\n';
        return 1;
    }
}
