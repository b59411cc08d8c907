// The tile grid's costs on the real window, offscreen: MakeTiles for the 200 albums of a genre
// and for 10,000 search results (clearing the previous grid included), clearing such a grid
// alone, one frame after a finger drag over a full grid, and the memory a tile takes.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "browse/TileContainer.h"
#include "mainwindow/MainWindow.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopScrollbar.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "support/OffscreenDriver.h"
#include "BenchJukebox.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;
using namespace browse;

Ref<Picture> Cover(int i) {
    auto p = New<Picture>(300, 300);
    auto g = p->Graphics();
    g->SetDrawingColor(Color::RGB(i * 37 % 256, i * 91 % 256, i * 13 % 256));
    g->FillRectangle(0, 0, 300, 300);
    g->SetDrawingColor(Color::RGB(255, 255, 255));
    g->FillOval(50, 50, 200, 200);
    return p;
}

// A program folder with a catalog of `tracks` tracks in `albums` albums of one genre, each
// album in its own folder with a cover, each track with its own 300 × 300 cover (quality 30).
struct Library : bench::ProgramFolder {
    Ref<XmlDocument> doc;

    Library(int tracks, int albums) : bench::ProgramFolder("browse", Cover) {
        std::string xml = "<Catalog>";
        for (int i = 0; i < tracks; ++i) {
            const int a = i % albums;
            const std::string folder = dir + "music/album" + std::to_string(a) + "/";
            if (i < albums) {
                fs::create_directories(folder);
                std::ofstream(folder + "cover.jpg", std::ios::binary)
                    << Cover(a)->ToData(Picture::Formats::JPEG, 80);
            }
            const std::string id = std::to_string(i);
            if (i < 2000)  // enough distinct covers for the frames to decode fresh ones
                std::ofstream(dir + "Catalog/" + id + ".jpg", std::ios::binary)
                    << Cover(i)->ToData(Picture::Formats::JPEG, 30);
            xml += "<Track TrackImage=\"" + dir + "Catalog/" + id + ".jpg\" Path=\"" + folder + id +
                   ".mp3\" Genre=\"Pop\" Album=\"Album " + std::to_string(a) +
                   "\" Artist=\"Artist " + std::to_string(a) + "\" Title=\"Title " + id +
                   "\" TrackId=\"" + id + "\"/>";
        }
        xml += "</Catalog>";
        doc = New<XmlDocument>();
        doc->LoadXml(xml);
    }
};

// The main window with the library as its catalog, the browse settings of a first run and
// automatic tile size in two rows.
struct Jukebox : bench::Jukebox {
    explicit Jukebox(const Library& lib) : bench::Jukebox(lib.doc) { driver.RunPending(); }
    Ref<DesktopScrollbar> Scroll() { return win->Lookup<DesktopScrollbar>("Scrollbar1"); }
};

// Bytes in use on the heap (small blocks and mapped ones alike).
double HeapKiB() {
    struct mallinfo2 m = ::mallinfo2();
    return double(m.uordblks + m.hblkhd) / 1024;
}

void BM_MakeTilesAlbums(benchmark::State& state) {
    Library lib(200, 200);
    Jukebox box(lib);
    box.win->TypeOfTile = "album";
    box.win->ClickPath = "Pop";
    for (auto _ : state) box.win->MakeTiles();
    state.counters["tiles"] = box.win->Tiles.Count();
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_MakeTilesAlbums)->Unit(benchmark::kMillisecond);

void BM_MakeTilesSearch(benchmark::State& state) {
    const int n = int(state.range(0));
    Library lib(n, 200);
    Jukebox box(lib);
    box.win->SearchNodes = lib.doc->Xql("//Track[starts-with(translate(@Title, 'T', 't'), 't')]");
    box.win->TypeOfTile = "searchtrack";
    for (auto _ : state) box.win->MakeTiles();
    state.counters["tiles"] = box.win->Tiles.Count();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_MakeTilesSearch)->Arg(10000)->Unit(benchmark::kMillisecond);

// Clearing a grid of search results alone (the building is not timed).
void BM_ClearTiles(benchmark::State& state) {
    const int n = int(state.range(0));
    Library lib(n, 200);
    Jukebox box(lib);
    box.win->SearchNodes = lib.doc->Xql("//Track");
    box.win->TypeOfTile = "searchtrack";
    for (auto _ : state) {
        state.PauseTiming();
        box.win->MakeTiles();
        state.ResumeTiming();
        box.win->ClearTiles();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ClearTiles)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);

// One frame after the finger moved 40 px over the 10,000 tiles: the scroll bar's change moves
// every tile, the pictures of a column coming into view are made (fresh) or were kept (warm),
// and the window repaints what changed.
void BM_ScrolledFrame(benchmark::State& state) {
    const bool fresh = state.range(0) != 0;
    Library lib(10000, 200);
    Jukebox box(lib);
    box.win->SearchNodes = lib.doc->Xql("//Track");
    box.win->TypeOfTile = "searchtrack";
    box.win->MakeTiles();
    box.driver.Render(*box.win);
    int x = 900, step = 0;
    box.driver.Press(*box.win, x, 200);
    for (auto _ : state) {
        if (fresh && box.Scroll()->Value() > 90000) {
            state.PauseTiming();
            box.driver.Release(*box.win, x, 200);
            box.Scroll()->SetValue(0);
            box.driver.Render(*box.win);
            x = 900;
            box.driver.Press(*box.win, x, 200);
            state.ResumeTiming();
        }
        // Fresh: always on to unseen columns; warm: back and forth over shown ones.
        int dx = fresh ? -40 : ((step++ / 10) % 2 ? 40 : -40);
        if (fresh && x + dx < 100) {
            state.PauseTiming();
            box.driver.Release(*box.win, x, 200);
            x = 900;
            box.driver.Press(*box.win, x, 200);
            state.ResumeTiming();
        }
        x += dx;
        box.driver.Drag(*box.win, x, 200);
        benchmark::DoNotOptimize(box.driver.Render(*box.win));
    }
    box.driver.Release(*box.win, x, 200);
}
BENCHMARK(BM_ScrolledFrame)->Arg(0)->Arg(1)->ArgNames({"fresh"})->Unit(benchmark::kMillisecond);

// Heap memory per tile: 10,000 tiles built (no pictures yet), then 200 of them with their
// pictures made (at most TilePictureLoader::kKeptPictures are kept at once).
void BM_MemoryPerTile(benchmark::State& state) {
    Library lib(10000, 200);
    Jukebox box(lib);
    box.win->SearchNodes = lib.doc->Xql("//Track");
    for (auto _ : state) {
        box.win->TypeOfTile = "nothing";
        box.win->MakeTiles();
        box.driver.RunPending();
        const double before = HeapKiB();
        box.win->TypeOfTile = "searchtrack";
        box.win->MakeTiles();
        const double built = HeapKiB();
        for (int i = 0; i < 200; ++i) box.win->Tiles[i]->TrackImageCanvas()->Picture();
        const double pictured = HeapKiB();
        state.counters["KiB_per_tile"] = (built - before) / 10000;
        state.counters["KiB_per_picture"] = (pictured - built) / 200;
    }
}
BENCHMARK(BM_MemoryPerTile)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
