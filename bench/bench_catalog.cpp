// The catalog's two long jobs. The full scan of 2,000 generated MP3 files, 1,600 of them with a
// cover of 300 to 3000 px (some PNG), one file at a time and with files read ahead on worker threads, with the
// share of each kind of work; beside it, in the same run, a bare TagLib loop over the same
// files and the cover work alone; a scan of files whose tag picture is a costly SVG beside one
// of small JPEGs. Then loading a 20,000-track catalog with its genre list,
// against a bare pugixml load of the same file.
#include <benchmark/benchmark.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/fileref.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gio/gio.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "catalog/CatalogDocument.h"
#include "catalog/CatalogLoad.h"
#include "catalog/scan/CoverPicture.h"
#include "catalog/scan/FullScan.h"
#include "catalog/GenreList.h"
#include "catalog/scan/ReadAhead.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/FolderItem.h"
#include "platform/tags/TagLibFileRef.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/Picture.h"
#include "support/MediaFixtures.h"
#include "GeneratedCatalog.h"
#include "GeneratedLibrary.h"

namespace {

namespace fs = std::filesystem;
constexpr int kFiles = 2000;
constexpr int kTracks = 20000;

// One tag picture of each kind the scan meets: a side in pixels, JPEG or PNG.
const std::string& CoverOf(int side, bool png) {
    static std::map<std::pair<int, bool>, std::string> made;
    std::string& bytes = made[{side, png}];
    if (bytes.empty())
        bytes = png ? support::media::MakeCoverPng(side, side)
                    : support::media::MakeCoverJpeg(side, side);
    return bytes;
}

struct Library {
    support::media::MediaScratch scratch;
    std::string music, program;
    std::vector<std::string> paths;
    std::vector<std::string> covers;  // the tag pictures, for the cover work alone

    Library() {
        music = scratch.Path("music/");
        program = scratch.Path("program/");
        fs::create_directories(program + "Catalog");
        support::media::WriteTextFile(program + "Catalog/zvc.jpg", "fallback");
        paths = bench::MakeLibrary(music, kFiles, &covers);
        for (const std::string& path : paths) TagLib::FileRef warm(path.c_str(), false);
    }
};

Library& Files() {
    static Library library;
    return library;
}

void BM_FullScan(benchmark::State& state) {
    Library& lib = Files();
    const int workers = static_cast<int>(state.range(0));
    catalog::ScanHooks hooks;
    int64_t yields = 0;
    hooks.yield = [&] {
        ++yields;
        platform::DesktopApplication::DoEvents();
    };
    std::string label;
    hooks.progressText = [&](const std::string& t) { label = t; };
    catalog::ScanTimings total;
    for (auto _ : state) {
        platform::Array<std::string> tracklist;
        catalog::ScanSettings settings{lib.music, lib.program, workers, 0, {}};
        catalog::FullScan scan(settings, tracklist, hooks);
        const catalog::ScanResult& result = scan.Run();
        if (!result.Succeeded() || result.recorded != kFiles) state.SkipWithError("scan failed");
        const catalog::ScanTimings& t = scan.Timings();
        total.discovery += t.discovery;
        total.reading += t.reading;
        total.xml += t.xml;
        total.yielding += t.yielding;
        total.swap += t.swap;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["files/s"] =
        benchmark::Counter(static_cast<double>(kFiles) * n, benchmark::Counter::kIsRate);
    auto ms = [&](int64_t us) { return static_cast<double>(us) / n / 1000.0; };
    state.counters["walk_ms"] = ms(total.discovery);
    // Tags, cover work and staging the cover file, or with workers the wait for them.
    state.counters["read_ms"] = ms(total.reading);
    state.counters["xml_ms"] = ms(total.xml);
    state.counters["yield_ms"] = ms(total.yielding);
    state.counters["swap_ms"] = ms(total.swap);
    state.counters["yields"] = static_cast<double>(yields) / n;
}
BENCHMARK(BM_FullScan)
    ->Arg(0)
    ->Arg(catalog::ReadAhead::DefaultWorkers())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A stop asked for while the scan reads its files (the program quits, a signal): the time from
// the request, a tenth of the way in, until the scan has returned with its staging gone. The
// program must be gone well within 2 s of a quit.
void BM_ScanStop(benchmark::State& state) {
    Library& lib = Files();
    const int workers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        int lines = 0;
        std::chrono::steady_clock::time_point asked;
        catalog::ScanHooks hooks;
        hooks.yield = [] { platform::DesktopApplication::DoEvents(); };
        hooks.progressText = [&](const std::string&) {
            if (++lines == kFiles / 10) asked = std::chrono::steady_clock::now();
        };
        hooks.stopRequested = [&] { return lines >= kFiles / 10; };
        platform::Array<std::string> tracklist;
        catalog::ScanSettings settings{lib.music, lib.program, workers, 0, {}};
        {
            catalog::FullScan scan(settings, tracklist, hooks);
            if (scan.Run().outcome != catalog::ScanOutcome::Stopped)
                state.SkipWithError("the scan did not stop");
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
        if (fs::exists(lib.program + "Catalog/.scan-staging"))
            state.SkipWithError("the staging was left behind");
    }
}
BENCHMARK(BM_ScanStop)
    ->Arg(0)
    ->Arg(catalog::ReadAhead::DefaultWorkers())
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// What a tag indexer does: every file's tag fields, property map and picture bytes.
void BM_BareTagLib(benchmark::State& state) {
    Library& lib = Files();
    for (auto _ : state) {
        size_t bytes = 0;
        for (const std::string& path : lib.paths) {
            TagLib::MPEG::File file(path.c_str(), false);
            TagLib::Tag* tag = file.tag();
            bytes += tag->title().size() + tag->artist().size() + tag->album().size() +
                     tag->genre().size() + tag->year();
            bytes += file.properties().size();
            if (TagLib::ID3v2::Tag* id3 = file.ID3v2Tag(false)) {
                const auto& frames = id3->frameList("APIC");
                if (!frames.isEmpty())
                    if (auto* pic =
                            dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frames.front()))
                        bytes += pic->picture().size();
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["files/s"] = benchmark::Counter(static_cast<double>(kFiles) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareTagLib)->Unit(benchmark::kMillisecond)->UseRealTime();

// The tag part of reading a file through the tag layer, without the cover work.
void BM_TagLayer(benchmark::State& state) {
    Library& lib = Files();
    for (auto _ : state) {
        size_t bytes = 0;
        for (const std::string& path : lib.paths) {
            auto ref = platform::TagLibFileRef::Open(platform::FolderItem::FromPath(path));
            auto tags = ref->tags();
            bytes += tags->Title().size() + tags->Genre().size() + ref->CoverArt().size();
            bytes += ref->Properties()->KeyCount();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["files/s"] = benchmark::Counter(static_cast<double>(kFiles) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TagLayer)->Unit(benchmark::kMillisecond)->UseRealTime();

// Decoding, stretching to 300 x 300 and encoding the 1,600 mixed covers on one core.
void BM_CoverWork(benchmark::State& state) {
    Library& lib = Files();
    for (auto _ : state) {
        size_t bytes = 0;
        for (const std::string& cover : lib.covers) bytes += catalog::ScanCoverJpeg(cover).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["ms/cover"] = benchmark::Counter(
        static_cast<double>(lib.covers.size()) * state.iterations(),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CoverWork)->Unit(benchmark::kMillisecond)->UseRealTime();

// The scan's cover work for one picture.
void BM_CoverOfSize(benchmark::State& state) {
    const std::string& bytes = CoverOf(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(catalog::ScanCoverJpeg(bytes).size());
}

// The floor for it: GdkPixbuf decoding at the target scale (a PNG has no scaled decode, so
// it decodes whole) and the same JPEG save.
void BM_CoverFloorOfSize(benchmark::State& state) {
    const std::string& bytes = CoverOf(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        GInputStream* in = g_memory_input_stream_new_from_data(bytes.data(),
                                                               gssize(bytes.size()), nullptr);
        GdkPixbuf* pb = gdk_pixbuf_new_from_stream_at_scale(in, catalog::kCoverSide,
                                                            catalog::kCoverSide, FALSE, nullptr,
                                                            nullptr);
        g_object_unref(in);
        gchar* out = nullptr;
        gsize size = 0;
        if (!pb || !gdk_pixbuf_save_to_buffer(pb, &out, &size, "jpeg", nullptr, "quality", "30",
                                              nullptr))
            state.SkipWithError("floor failed");
        benchmark::DoNotOptimize(size);
        g_free(out);
        if (pb) g_object_unref(pb);
    }
}

// Side by side, each size's pair one after the other.
void CoverSizes(benchmark::internal::Benchmark* b) {
    for (auto [side, png] : {std::pair{300, 0}, {500, 0}, {600, 0}, {1000, 0}, {3000, 0},
                             {600, 1}, {1000, 1}})
        b->Args({side, png});
}
BENCHMARK(BM_CoverOfSize)->Apply(CoverSizes)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CoverFloorOfSize)->Apply(CoverSizes)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The full scan of 10 MP3 files whose tag picture is a 300 x 300 SVG of nested <use> groups
// (a few kilobytes drawing ten million rectangles) beside the same files with a small JPEG.
void BM_ScanOfTagPicture(benchmark::State& state) {
    const bool svg = state.range(0) != 0;
    support::media::MediaScratch scratch;
    const std::string music = scratch.Path("music/"), program = scratch.Path("program/");
    fs::create_directories(music);
    fs::create_directories(program + "Catalog");
    support::media::WriteTextFile(program + "Catalog/zvc.jpg", "fallback");
    const std::string picture =
        svg ? support::media::MakeNestedUseSvg(7) : support::media::MakeCoverJpeg(100, 100);
    support::media::TrackTags tags;
    tags.genre = "Pop";
    for (int i = 0; i < 10; ++i) {
        tags.title = "Song " + std::to_string(i);
        support::media::MakeMp3(music + std::to_string(i) + ".mp3", 0.2, tags, picture);
    }
    catalog::ScanHooks hooks;
    for (auto _ : state) {
        platform::Array<std::string> tracklist;
        catalog::FullScan scan({music, program, 0, 0, {}}, tracklist, hooks);
        if (scan.Run().recorded != 10) state.SkipWithError("scan failed");
    }
    state.SetLabel((svg ? "svg " : "jpeg ") + std::to_string(picture.size()) + " bytes");
}
BENCHMARK(BM_ScanOfTagPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

struct BigCatalog {
    support::media::MediaScratch scratch;
    platform::Ref<platform::FolderItem> program;
    std::string file;

    BigCatalog() {
        fs::create_directories(scratch.Path("Catalog"));
        fs::create_directories(scratch.Path("Genre Images"));
        for (int n = 1; n <= 22; ++n)
            support::media::WriteTextFile(
                scratch.Path("Genre Images/default" + std::to_string(n) + ".jpg"),
                support::media::MakeCoverJpeg(240, 240));
        auto doc = bench::MakeCatalog(kTracks, 40, "/music/gone/", scratch.Dir() + "/");
        file = scratch.Path("Catalog/Catalog.xml");
        doc->SaveXml(platform::FolderItem::FromPath(file));
        program = platform::FolderItem::FromPath(scratch.Dir());
    }
};

BigCatalog& Big() {
    static BigCatalog big;
    return big;
}

// The loading steps of the catalog and the genre list, without the tiles.
void BM_LoadCatalog(benchmark::State& state) {
    BigCatalog& big = Big();
    catalog::GenrePictureSources sources{big.program,
                                         [] { return platform::Ref<platform::Picture>(); }};
    for (auto _ : state) {
        platform::Ref<platform::Dictionary> genres;
        catalog::LoadOutcome outcome = catalog::LoadCatalogDocument(
            big.program, [&](platform::Ref<platform::XmlDocument> doc) {
                genres = catalog::BuildGenreList(doc, sources);
            });
        if (!outcome.Loaded() || !genres || genres->KeyCount() != 40)
            state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadCatalog)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two halves of it: the document alone, and the genre list of a loaded document.
void BM_CatalogDocumentOnly(benchmark::State& state) {
    BigCatalog& big = Big();
    for (auto _ : state) {
        catalog::LoadOutcome outcome =
            catalog::LoadCatalogDocument(big.program, [](platform::Ref<platform::XmlDocument>) {});
        if (!outcome.Loaded()) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_CatalogDocumentOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GenreListOnly(benchmark::State& state) {
    BigCatalog& big = Big();
    catalog::GenrePictureSources sources{big.program,
                                         [] { return platform::Ref<platform::Picture>(); }};
    auto doc = platform::New<platform::XmlDocument>();
    doc->LoadXml(platform::FolderItem::FromPath(big.file));
    for (auto _ : state) {
        auto genres = catalog::BuildGenreList(doc, sources);
        if (!genres || genres->KeyCount() != 40) state.SkipWithError("no genre list");
    }
}
BENCHMARK(BM_GenreListOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BarePugixmlLoad(benchmark::State& state) {
    BigCatalog& big = Big();
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_file(big.file.c_str())) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(doc.first_child());
    }
}
BENCHMARK(BM_BarePugixmlLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
