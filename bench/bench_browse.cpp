// The tile grid's costs on the offscreen backend: building 200 album tiles and 10,000 track
// tiles, one frame after a finger drag over a full grid, and the memory a tile takes.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/NamedPictures.h"
#include "browse/TileContainer.h"
#include "browse/TileGrid.h"
#include "browse/TileHost.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "support/OffscreenDriver.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;
using namespace browse;

class GridWindow : public DesktopWindow {
public:
    Ref<DesktopCanvas> canvas;

protected:
    void Layout() override { SetSize(983, 558); }
    void CreateControls() override {
        canvas = Add<DesktopCanvas>("Canvas1");
        canvas->SetBounds(0, -1, 983, 447);
    }
};

struct NoHost : TileHost {
    std::string TypeOfTile() const override { return "searchtrack"; }
    void SetClickTime(int64_t) override {}
    std::string Filter(const std::string& t) const override { return t; }
    void SetClickPath(const std::string&) override {}
    void SetChosenTrack(const std::string&, const std::string&, const std::string&, const std::string&,
                        const Ref<Picture>&) override {}
    void Browsing() override {}
};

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
struct Library {
    std::string dir;
    Ref<XmlDocument> doc;

    Library(int tracks, int albums) {
        char tmpl[] = "/tmp/zelvora-bench-browse-XXXXXX";
        dir = std::string(::mkdtemp(tmpl)) + "/";
        fs::create_directories(dir + "Catalog");
        fs::create_directories(dir + "Genre Images");
        fs::create_directories(dir + "Resources");
        SetProgramFolder(dir);
        std::ofstream(dir + "Resources/zvc.png", std::ios::binary) << Cover(0)->ToData(Picture::Formats::PNG);
        std::ofstream(dir + "Catalog/zvc.jpg", std::ios::binary) << Cover(1)->ToData(Picture::Formats::JPEG, 30);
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
                   ".mp3\" Genre=\"Pop\" Album=\"Album " + std::to_string(a) + "\" Artist=\"Artist " +
                   std::to_string(a) + "\" Title=\"Title " + id + "\" TrackId=\"" + id + "\"/>";
        }
        xml += "</Catalog>";
        doc = New<XmlDocument>();
        doc->LoadXml(xml);
    }
    ~Library() {
        SetProgramFolder("");
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

struct Grid {
    test::OffscreenDriver driver;
    Ref<GridWindow> win = DesktopWindow::Make<GridWindow>();
    std::vector<Ref<TileContainer>> tiles;
    std::shared_ptr<NoHost> host = std::make_shared<NoHost>();

    TileGridBuilder Builder() {
        tiles.clear();
        return TileGridBuilder(win->canvas, {AutoTileSize(447, 2), 10, 2}, host,
                               std::make_shared<TilePictureLoader>(),
                               [this](const Ref<TileContainer>& t) { tiles.push_back(t); });
    }
    void Clear() {
        for (auto& t : tiles) t->Close();
        tiles.clear();
        driver.RunPending();
    }
};

// Bytes in use on the heap (small blocks and mapped ones alike).
double HeapKiB() {
    struct mallinfo2 m = ::mallinfo2();
    return double(m.uordblks + m.hblkhd) / 1024;
}

void BM_MakeAlbumTiles(benchmark::State& state) {
    Library lib(200, 200);
    Grid grid;
    for (auto _ : state) {
        TileGridBuilder b = grid.Builder();
        AddAlbumTiles(b, CollectAlbums(lib.doc->Xql("//Track[@Genre='Pop']")));
        state.PauseTiming();
        grid.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_MakeAlbumTiles)->Unit(benchmark::kMillisecond);

void BM_MakeSearchTiles(benchmark::State& state) {
    const int n = int(state.range(0));
    Library lib(n, 200);
    Grid grid;
    for (auto _ : state) {
        TileGridBuilder b = grid.Builder();
        AddTrackTiles(b, lib.doc->Xql("//Track[starts-with(translate(@Title, 'T', 't'), 't')]"));
        state.PauseTiming();
        grid.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_MakeSearchTiles)->Arg(10000)->Unit(benchmark::kMillisecond);

// Closing the 10,000 tiles of a search result, first to last, as the next rebuild does.
void BM_ClearSearchTiles(benchmark::State& state) {
    Library lib(10000, 200);
    Grid grid;
    for (auto _ : state) {
        state.PauseTiming();
        TileGridBuilder b = grid.Builder();
        AddTrackTiles(b, lib.doc->Xql("//Track"));
        state.ResumeTiming();
        for (auto& t : grid.tiles) t->Close();
        grid.tiles.clear();
        grid.driver.RunPending();
    }
}
BENCHMARK(BM_ClearSearchTiles)->Unit(benchmark::kMillisecond);

// One frame after the finger moved 40 px over a grid of 10,000 tiles: the tiles move, the new
// column's pictures are made on first show, the window repaints what changed.
void BM_ScrolledFrame(benchmark::State& state) {
    const bool fresh = state.range(0) != 0;
    Library lib(10000, 200);
    Grid grid;
    TileGridBuilder b = grid.Builder();
    AddTrackTiles(b, lib.doc->Xql("//Track"));
    grid.driver.Render(*grid.win);
    int step = 0;
    for (auto _ : state) {
        // Fresh: always on to unseen columns; warm: back and forth over shown ones.
        int dx = fresh ? -40 : ((step++ / 20) % 2 ? 40 : -40);
        grid.win->canvas->Scroll(dx, 0);
        benchmark::DoNotOptimize(grid.driver.Render(*grid.win));
    }
}
BENCHMARK(BM_ScrolledFrame)->Arg(0)->Arg(1)->ArgNames({"fresh"})->Unit(benchmark::kMillisecond);

// Heap memory per tile: 10,000 tiles built (no pictures yet), then 200 of them with their
// pictures made (at most TilePictureLoader::kKeptPictures are kept at once).
void BM_MemoryPerTile(benchmark::State& state) {
    Library lib(10000, 200);
    Grid grid;
    for (auto _ : state) {
        grid.Clear();
        const double before = HeapKiB();
        TileGridBuilder b = grid.Builder();
        AddTrackTiles(b, lib.doc->Xql("//Track"));
        const double built = HeapKiB();
        for (int i = 0; i < 200; ++i) grid.tiles[i]->TrackImageCanvas()->Picture();
        const double pictured = HeapKiB();
        state.counters["KiB_per_tile"] = (built - before) / 10000;
        state.counters["KiB_per_picture"] = (pictured - built) / 200;
    }
}
BENCHMARK(BM_MemoryPerTile)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
