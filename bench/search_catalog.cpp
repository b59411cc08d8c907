// One search on the real window from the command line, for comparing it with a music server's
// search of the same library:
//   search_catalog PROGRAM TEXT   the catalog of PROGRAM loaded as at start (offscreen), then
//                                 TEXT searched from the search key until the first screen of
//                                 results is painted; prints its time and the results
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/ui/DesktopLabel.h"
#include "BenchJukebox.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: search_catalog PROGRAM TEXT\n");
        return 2;
    }
    platform::SetProgramFolder(std::string(argv[1]) + "/");
    bench::Jukebox box(nullptr);
    box.win->LoadCatalog();
    box.driver.RunPending();
    box.driver.Render(*box.win);
    box.win->OpenSearch();
    box.win->SearchText()->SetText(argv[2]);
    box.driver.RunPending();
    const auto start = std::chrono::steady_clock::now();
    box.win->Search();
    box.driver.RunPending();
    box.driver.Render(*box.win);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("search_ms %.1f results %d\n", ms, box.win->Tiles.Count());
    return box.win->Tiles.Count() > 0 ? 0 : 1;
}
