// Writes a generated catalog for the start benchmark:
//   write_catalog PROGRAM TRACKS   PROGRAM/Catalog/Catalog.xml with TRACKS tracks in 25 genres
//                                  (their media files under PROGRAM/music are not made)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/io/FolderItem.h"
#include "GeneratedCatalog.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_catalog PROGRAM TRACKS\n");
        return 2;
    }
    const std::string program = std::string(argv[1]) + "/";
    std::filesystem::create_directories(program + "Catalog");
    auto doc = bench::MakeCatalog(std::atoi(argv[2]), 25, program + "music/", program);
    doc->SaveXml(platform::FolderItem::FromPath(program + "Catalog/Catalog.xml"));
    return 0;
}
