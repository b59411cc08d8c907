// The catalog search on the real window, offscreen: a two-letter search of 20,000 tracks (the
// query and the grid of results, as the search key runs them), a search of every track of
// 20,000 and 100,000 until its first screen is painted, with the memory it holds beside the
// genres, the memory a search of 10,000 results leaves behind once the guest is back on the
// genres, and the fold of titles made of long runs of combining marks.
#include <benchmark/benchmark.h>

#include <chrono>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Prefs.h"
#include "browse/SearchFold.h"
#include "browse/SearchIndex.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "support/OffscreenDriver.h"
#include "BenchJukebox.h"

namespace {

using namespace platform;

Ref<Picture> Cover(int i) {
    auto p = New<Picture>(300, 300);
    auto g = p->Graphics();
    g->SetDrawingColor(Color::RGB(i * 37 % 256, i * 91 % 256, i * 13 % 256));
    g->FillRectangle(0, 0, 300, 300);
    return p;
}

// First words of the titles: the first `loves` tracks start with "Love", every tenth of the
// others with "The", the rest with one of 40 words (so "SO" finds one in 40 of them).
const char* const kWords[] = {
    "Alpha", "Bright", "Candle", "Dawn", "Echo", "Fire", "Gold", "Harbor", "Iron", "Jade",
    "Kite", "Lantern", "Moon", "North", "Ocean", "Paper", "Quiet", "River", "Silver", "Tide",
    "Under", "Velvet", "Winter", "Yellow", "Zero", "Amber", "Blue", "Crystal", "Desert", "Ember",
    "Forest", "Glass", "Hollow", "Island", "Jungle", "Kingdom", "Meadow", "Night", "Orchid",
    "Solar"};

// A title of `bytes` bytes of two alternating marks of different classes (U+0301 and U+0316,
// two bytes each), so that putting them in canonical order moves every other one, after the
// letter `base` ("" for none).
std::string Marks(const std::string& base, std::size_t bytes) {
    std::string out = base;
    while (out.size() + 4 <= base.size() + bytes) out += "\u0301\u0316";
    return out;
}

struct Library : bench::ProgramFolder {
    Ref<XmlDocument> doc;

    // With `odd` titles in place of the first ones.
    Library(int tracks, int loves, const std::vector<std::string>& odd = {})
        : bench::ProgramFolder("search", Cover) {
        std::string xml = "<Catalog>";
        for (int i = 0; i < tracks; ++i) {
            const std::string id = std::to_string(i);
            if (i < 400)
                std::ofstream(dir + "Catalog/" + id + ".jpg", std::ios::binary)
                    << Cover(i)->ToData(Picture::Formats::JPEG, 30);
            std::string title = i < loves ? "Love" : i % 10 == 0 ? "The" : kWords[i % 40];
            title += " Song " + id;
            if (static_cast<std::size_t>(i) < odd.size()) title = odd[static_cast<std::size_t>(i)];
            const std::string genre = "Genre " + std::to_string(i % 12);
            xml += "<Track TrackImage=\"" + dir + "Catalog/" + id + ".jpg\" Path=\"" + dir +
                   "music/" + id + ".mp3\" Genre=\"" + genre + "\" Album=\"Album " +
                   std::to_string(i / 12) + "\" Artist=\"Artist " + std::to_string(i % 300) +
                   "\" Title=\"" + title + "\" TrackId=\"" + id + "\"/>";
        }
        doc = New<XmlDocument>();
        doc->LoadXml(xml + "</Catalog>");
    }
};

struct Jukebox : bench::Jukebox {
    explicit Jukebox(const Library& lib) : bench::Jukebox(lib.doc) {
        auto genres = New<Dictionary>();
        for (int g = 0; g < 12; ++g) genres->SetValue("Genre " + std::to_string(g), Cover(g));
        win->GenreList = genres;
        win->TypeOfTile = "genre";
        win->PrepareSearch();  // as the first search after loading leaves it
        win->MakeTiles();
        driver.RunPending();
        driver.Render(*win);
    }
    // The search page with the text typed, as the guest leaves it before the search key.
    void Typed(const std::string& text) {
        win->OpenSearch();
        win->SearchText()->SetText(text);
    }
};

// Resident memory of the process in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The search key on a two-letter text: the query on 20,000 tracks and the grid of its results
// (450, 1,800 and 2,000 of them; two blanks find all 20,000).
void BM_SearchTwoLetters(benchmark::State& state) {
    static const char* const kTexts[] = {"SO", "TH", "LO", "  "};
    const char* text = kTexts[state.range(0)];
    Library lib(20000, 2000);
    Jukebox box(lib);
    for (auto _ : state) {
        state.PauseTiming();
        box.Typed(text);
        state.ResumeTiming();
        box.win->Search();
    }
    state.SetLabel(text);
    state.counters["results"] = box.win->Tiles.Count();
}
BENCHMARK(BM_SearchTwoLetters)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The search form of 20,000 titles and artists, made at the first search after a load; with
// one title of 320 KB of marks alone among them (1), or with 1,000 titles of 1,024 marks each
// (2).
void BM_SearchFolds(benchmark::State& state) {
    std::vector<std::string> odd;
    if (state.range(0) == 1) odd.push_back(Marks("", 320 * 1024));
    if (state.range(0) == 2) odd.assign(1000, Marks("", 2 * 1024));
    Library lib(20000, 2000, odd);
    for (auto _ : state) benchmark::DoNotOptimize(browse::SearchIndex(lib.doc));
    state.SetLabel(state.range(0) == 0 ? "ordinary" : state.range(0) == 1 ? "one 320 KB title"
                                                                            : "1,000 of 1,024 marks");
}
BENCHMARK(BM_SearchFolds)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The fold of one title of alternating marks, 32 KB and 320 KB: after a Latin letter (the
// marks are taken off), after a Cyrillic one and alone (the marks are kept and put in order).
// The time per byte stays the same from the small title to the large one.
void BM_FoldMarks(benchmark::State& state) {
    static const char* const kBases[] = {"a", "\u0438", ""};
    const std::string text =
        Marks(kBases[state.range(0)], static_cast<std::size_t>(state.range(1)) * 1024);
    for (auto _ : state) benchmark::DoNotOptimize(browse::FoldForSearch(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    state.SetLabel(state.range(0) == 0 ? "after a" : state.range(0) == 1 ? "after и" : "alone");
}
BENCHMARK(BM_FoldMarks)
    ->ArgsProduct({{0, 1, 2}, {32, 320, 3200}})
    ->Unit(benchmark::kMillisecond);

// The first search after a load, the search key until its results are painted ("SO" finds one
// title in 40 of 20,000), with and without a title of 320 KB of marks in the catalog.
void BM_FirstSearchPainted(benchmark::State& state) {
    std::vector<std::string> odd;
    if (state.range(0) == 1) odd.push_back(Marks("", 320 * 1024));
    Library lib(20000, 0, odd);
    Jukebox box(lib);
    for (auto _ : state) {
        state.PauseTiming();
        box.win->SearchFolds.reset();
        box.win->Back();
        box.driver.RunPending();
        box.driver.Render(*box.win);
        box.Typed("SO");
        state.ResumeTiming();
        box.win->Search();
        box.driver.RunPending();
        box.driver.Render(*box.win);
    }
    state.counters["results"] = box.win->Tiles.Count();
    state.SetLabel(state.range(0) ? "with the 320 KB title" : "without");
}
BENCHMARK(BM_FirstSearchPainted)->DenseRange(0, 1)->Iterations(5)->Unit(benchmark::kMillisecond);

// Two blanks find every track: the search key until the first screen of results is painted,
// and what the results hold beside the genres page (resident memory, first screen drawn).
void BM_SearchEveryTrackPainted(benchmark::State& state) {
    const int tracks = static_cast<int>(state.range(0));
    Library lib(tracks, tracks / 10);
    Jukebox box(lib);
    const double genres = ResidentMiB();
    // The first search after loading also folds the catalog's titles and artists.
    box.win->SearchFolds.reset();
    box.Typed("  ");
    const auto start = std::chrono::steady_clock::now();
    box.win->Search();
    box.driver.RunPending();
    box.driver.Render(*box.win);
    const double first =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    double most = 0;
    for (auto _ : state) {
        state.PauseTiming();
        box.win->Back();
        box.driver.RunPending();
        box.driver.Render(*box.win);
        box.Typed("  ");
        state.ResumeTiming();
        box.win->Search();
        box.driver.RunPending();
        box.driver.Render(*box.win);
        state.PauseTiming();
        most = std::max(most, ResidentMiB() - genres);
        state.ResumeTiming();
    }
    state.counters["results"] = box.win->Tiles.Count();
    state.counters["tiles_made"] = box.win->Tiles.MadeCount();
    state.counters["MiB_genres"] = genres;
    state.counters["MiB_over_genres"] = most;
    state.counters["first_search_ms"] = first;
}
BENCHMARK(BM_SearchEveryTrackPainted)
    ->Arg(20000)
    ->Arg(100000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Resident memory on the genres before a search of 10,000 results, after it and the way back
// (its first screen of tiles drawn), and after five more of them.
void BM_SearchMemory(benchmark::State& state) {
    Library lib(20000, 10000);
    Jukebox box(lib);
    int results = 0;
    auto searchAndBack = [&box, &results] {
        box.Typed("LO");
        box.win->Search();
        results = box.win->Tiles.Count();
        box.driver.Render(*box.win);
        box.win->Back();
        box.driver.RunPending();
        box.driver.Render(*box.win);
    };
    for (auto _ : state) {
        const double before = ResidentMiB();
        searchAndBack();
        const double afterOne = ResidentMiB();
        for (int i = 0; i < 5; ++i) searchAndBack();
        const double afterSix = ResidentMiB();
        state.counters["results"] = results;
        state.counters["MiB_before"] = before;
        state.counters["MiB_after_one"] = afterOne - before;
        state.counters["MiB_five_more"] = afterSix - afterOne;
    }
}
BENCHMARK(BM_SearchMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
