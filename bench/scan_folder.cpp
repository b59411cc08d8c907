// The full scan from the command line, for comparing it with a music server on one folder:
//   scan_folder make MUSIC FILES   a generated library: MP3s, four in five with a cover of
//                                  300 to 3000 px (some PNG), in artist and album folders
//   scan_folder albums MUSIC FILES albums of ten MP3s, each album with a picture of its own
//   scan_folder plain MUSIC FILES  the same albums without pictures
//   scan_folder scan MUSIC PROGRAM one full scan as the program does it; prints its times
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "catalog/scan/FullScan.h"
#include "catalog/scan/ReadAhead.h"
#include "platform/core/Array.h"
#include "platform/ui/DesktopApplication.h"
#include "GeneratedLibrary.h"

namespace fs = std::filesystem;

namespace {

int Make(const std::string& music, int files, const std::string& kind) {
    if (kind != "make")
        bench::MakeAlbumLibrary(music + "/", files, kind == "albums");
    else
        bench::MakeLibrary(music + "/", files);
    return 0;
}

int Scan(const std::string& music, const std::string& program) {
    fs::create_directories(program + "/Catalog");
    platform::Array<std::string> tracklist;
    catalog::ScanHooks hooks;
    hooks.yield = [] { platform::DesktopApplication::DoEvents(); };
    catalog::ScanSettings settings{music + "/", program + "/", -1, 0, {}};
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
    if ((what == "make" || what == "albums" || what == "plain") && argc == 4)
        return Make(argv[2], std::atoi(argv[3]), what);
    if (what == "scan" && argc == 4) return Scan(argv[2], argv[3]);
    std::fprintf(stderr, "usage: scan_folder make|albums|plain MUSIC FILES | scan MUSIC PROGRAM\n");
    return 2;
}
