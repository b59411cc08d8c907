// "Delete imported albums" with 20,000 tracks in the catalog (ZELVORA_BENCH_TRACKS for another
// count): 20 import albums of 12 files each (on disk), the rest of the owner's tracks in album
// folders below "Imported" too, so every album folder the removal keeps is one it has to tell
// apart. The press of the delete button with "Yes" answered until the window has swapped in the
// catalog the removal's worker saved and parsed, with the longest gap between two polls of the
// main loop meanwhile (counter max_gap_ms); and the removal's own steps alone (the walk, the
// plan, the journal, the save and the deletions).
#include <benchmark/benchmark.h>

#include <glib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Prefs.h"
#include "catalog/CatalogDocument.h"
#include "catalog/import/ImportRemoval.h"
#include "controls/MessageContainer.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/ApplicationDialogs.h"
#include "platform/ui/DesktopApplication.h"
#include "support/MediaFixtures.h"
#include "support/LoopPass.h"
#include "support/OffscreenDriver.h"
#include "support/WindowState.h"
#include "GeneratedCatalog.h"

namespace {

namespace fs = std::filesystem;
const int kTracks = [] {
    const char* n = std::getenv("ZELVORA_BENCH_TRACKS");
    return n && std::atoi(n) > 1000 ? std::atoi(n) : 20000;
}();
constexpr int kAlbums = 20;
constexpr int kPerAlbum = 12;

struct Setting {
    support::media::MediaScratch scratch;
    std::string program, music, catalogText;

    Setting() {
        program = scratch.Path("program/");
        music = scratch.Path("music/");
        for (const char* f : {"Catalog", "Genre Images", "Resources"})
            fs::create_directories(program + f);
        fs::create_directories(music + "Imported");
        fs::create_directories(scratch.Path("home"));
        ::setenv("HOME", scratch.Path("home").c_str(), 1);
        support::media::WriteTextFile(program + "Catalog/zvc.jpg", "fallback");
        platform::SetProgramFolder(program);
        test::WriteEveryNamedPicture(program + "Resources");
        auto doc = bench::MakeCatalog(kTracks - kAlbums * kPerAlbum, 20, music + "Imported/",
                                      program);
        for (int i = 0; i < kAlbums * kPerAlbum; ++i) {
            catalog::TagValues tags;
            tags.title = "Imported " + std::to_string(i);
            tags.artist = "Someone";
            tags.album = AlbumOf(i);
            tags.genre = "New";
            catalog::AppendTrack(*doc, catalog::ScannedTrackFields(FileOf(i), kTracks + i,
                                                                   program, tags),
                                 catalog::AttributeOrder::Import);
        }
        catalogText = doc->ToString();
    }
    static std::string AlbumOf(int i) { return "New " + std::to_string(i / kPerAlbum + 1); }
    std::string FileOf(int i) const {
        return music + "Imported/" + AlbumOf(i) + "/" + std::to_string(i % kPerAlbum) + ".mp3";
    }
    // The import albums' files back on disk and the catalog as it was.
    void Restore() const {
        for (int i = 0; i < kAlbums * kPerAlbum; ++i) {
            fs::create_directories(fs::path(FileOf(i)).parent_path());
            support::media::WriteTextFile(FileOf(i), "x");
        }
        support::media::WriteTextFile(program + "Catalog/Catalog.xml", catalogText);
    }
    bool Removed() const {
        return !fs::exists(music + "Imported/" + AlbumOf(0)) &&
               !fs::exists(music + "Imported/" + AlbumOf(kAlbums * kPerAlbum - 1));
    }
};

void BM_RemoveImportedAlbums(benchmark::State& state) {
    Setting s;
    auto doc = platform::New<platform::XmlDocument>();
    const auto catalogFile = platform::FolderItem::FromPath(s.program + "Catalog/Catalog.xml");
    for (auto _ : state) {
        state.PauseTiming();
        s.Restore();
        doc->LoadXml(s.catalogText);
        state.ResumeTiming();
        const catalog::RemovalResult r =
            catalog::RemoveImportedAlbums(*doc, "New", s.music, catalogFile);
        state.PauseTiming();
        if (r.outcome != catalog::RemovalOutcome::Removed || !s.Removed())
            state.SkipWithError("the import albums were not removed");
        state.ResumeTiming();
    }
    platform::SetProgramFolder("");
}
BENCHMARK(BM_RemoveImportedAlbums)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

gint64 g_longestGapUs = 0;

void BM_DeleteImportedAlbumsPress(benchmark::State& state) {
    Setting s;
    auto driver = std::make_unique<test::OffscreenDriver>();
    PreferencesModule::Initialize("Zelvora");
    auto& p = *PreferencesModule::Preferences();
    p["TrackSource"] = s.music;
    p["UpdateAlbumName"] = "New";
    test::UseBrowsingPreferences(p);
    platform::Ref<MainWindow> w = test::MakeQuietWindow();
    w->Popular = platform::New<platform::Dictionary>();
    for (auto _ : state) {
        state.PauseTiming();
        s.Restore();
        w->LoadCatalog();
        for (int i = 0; i < 3; ++i) platform::DesktopApplication::DoEvents();
        driver->QueueDialogReply(platform::DialogReply{0, {}});
        // A poll of the main loop every millisecond it is free: the gaps between them are the
        // times the main thread was held.
        gint64 last = g_get_monotonic_time();
        guint poll = g_timeout_add(1, [](gpointer at) -> gboolean {
            auto& previous = *static_cast<gint64*>(at);
            const gint64 now = g_get_monotonic_time();
            g_longestGapUs = std::max(g_longestGapUs, now - previous);
            previous = now;
            return G_SOURCE_CONTINUE;
        }, &last);
        state.ResumeTiming();
        w->DeleteUpdatesButton_MouseDown(nullptr, 0, 0);
        const gint64 pressReturned = g_get_monotonic_time();
        g_longestGapUs = std::max(g_longestGapUs, pressReturned - last);
        last = pressReturned;
        test::RunMainLoopUntil([&] { return !w->RemovalJob; });
        state.PauseTiming();
        g_longestGapUs = std::max(g_longestGapUs, g_get_monotonic_time() - last);
        g_source_remove(poll);
        if (!s.Removed() || w->MessageContainer1()->Message() != "Finished")
            state.SkipWithError("the import albums were not removed");
        state.ResumeTiming();
    }
    state.counters["max_gap_ms"] = g_longestGapUs / 1000.0;
    test::CloseWindow(w, driver);
    platform::SetProgramFolder("");
}
BENCHMARK(BM_DeleteImportedAlbumsPress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
