// The full scan from the command line, for comparing it with a music server on one folder:
//   scan_folder make MUSIC FILES   a generated library: MP3s, four in five with a cover of
//                                  300 to 3000 px (some PNG), in artist and album folders
//   scan_folder scan MUSIC PROGRAM one full scan as the program does it; prints its times
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "catalog/FullScan.h"
#include "catalog/ReadAhead.h"
#include "platform/core/Array.h"
#include "platform/ui/DesktopApplication.h"
#include "support/MediaFixtures.h"

namespace fs = std::filesystem;

namespace {

int Make(const std::string& music, int files) {
    support::media::MediaScratch scratch;
    const std::string base = scratch.Path("base.mp3");
    support::media::MakeMp3(base, 1.0);
    const std::pair<int, bool> kinds[] = {{300, false}, {500, false}, {600, false},
                                          {1000, false}, {300, false}, {500, false},
                                          {600, true},   {1000, false}, {500, false},
                                          {600, false}, {300, false}, {3000, false}};
    std::string covers[std::size(kinds)];
    for (std::size_t k = 0; k < std::size(kinds); ++k)
        covers[k] = kinds[k].second ? support::media::MakeCoverPng(kinds[k].first, kinds[k].first)
                                    : support::media::MakeCoverJpeg(kinds[k].first, kinds[k].first);
    int withCover = 0;
    for (int i = 0; i < files; ++i) {
        const std::string folder = music + "/Artist " + std::to_string(i % 40) + "/Album " +
                                   std::to_string(i % 160) + "/";
        fs::create_directories(folder);
        const std::string path = folder + "track " + std::to_string(i) + ".mp3";
        fs::copy_file(base, path, fs::copy_options::overwrite_existing);
        support::media::TrackTags tags;
        tags.title = "Title " + std::to_string(i);
        tags.artist = "Artist " + std::to_string(i % 40);
        tags.album = "Album " + std::to_string(i % 160);
        tags.genre = "Genre " + std::to_string(i % 25);
        tags.year = 1960 + i % 60;
        std::string cover;
        if (i % 5 != 4) cover = covers[withCover++ % std::size(kinds)];
        support::media::TagMp3(path, tags, cover);
    }
    return 0;
}

int Scan(const std::string& music, const std::string& program) {
    fs::create_directories(program + "/Catalog");
    platform::Array<std::string> tracklist;
    catalog::ScanHooks hooks;
    hooks.yield = [] { platform::DesktopApplication::DoEvents(); };
    catalog::ScanSettings settings{music + "/", program + "/", -1, 0};
    const auto start = std::chrono::steady_clock::now();
    catalog::FullScan scan(settings, tracklist, hooks);
    const catalog::ScanResult& result = scan.Run();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!result.Succeeded()) {
        std::fprintf(stderr, "scan failed: %s\n", result.detail.c_str());
        return 1;
    }
    const catalog::ScanTimings& t = scan.Timings();
    std::printf("scan_ms %.1f tracks %d workers %d walk_ms %.1f read_wait_ms %.1f xml_ms %.1f "
                "yield_ms %.1f swap_ms %.1f\n",
                ms, result.recorded, catalog::ReadAhead::DefaultWorkers(), t.discovery / 1000.0,
                t.reading / 1000.0, t.xml / 1000.0, t.yielding / 1000.0, t.swap / 1000.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "make" && argc == 4) return Make(argv[2], std::atoi(argv[3]));
    if (what == "scan" && argc == 4) return Scan(argv[2], argv[3]);
    std::fprintf(stderr, "usage: scan_folder make MUSIC FILES | scan MUSIC PROGRAM\n");
    return 2;
}
