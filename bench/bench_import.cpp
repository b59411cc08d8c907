// The drive import on the real window (offscreen): a drive of 300 tagged MP3 files, 240 of them
// with a 600 x 600 cover, imported into an empty "Imported" each time (files per second); the
// longest gap between event-loop passes while a stick with two 300 MB files is imported. Then
// the longest gap between event-loop passes while a 200 MB file from the page cache is copied,
// by the import's copy on a worker thread serving the loop and, for comparison, by the one-piece copy that
// staging and adverts use.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/Prefs.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/io/FolderItem.h"
#include "platform/io/PlainFileCopy.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopApplication.h"
#include "support/LoopPass.h"
#include "support/MediaFixtures.h"
#include "support/OffscreenDriver.h"
#include "support/WindowState.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kFiles = 300;

struct Setting {
    support::media::MediaScratch scratch;
    std::string program, music, drive;

    explicit Setting(int files = kFiles) {
        program = scratch.Path("program/");
        music = scratch.Path("music/");
        drive = scratch.Path("drive/");
        for (const char* f : {"Catalog", "Genre Images", "Resources", "Advertising Images"})
            fs::create_directories(program + f);
        fs::create_directories(music);
        fs::create_directories(scratch.Path("home"));
        ::setenv("HOME", scratch.Path("home").c_str(), 1);
        support::media::WriteTextFile(program + "Catalog/zvc.jpg", "fallback");
        platform::SetProgramFolder(program);
        test::WriteEveryNamedPicture(program + "Resources");
        const std::string base = scratch.Path("base.mp3");
        support::media::MakeMp3(base, 1.0);
        const std::string cover = support::media::MakeCoverJpeg(600, 600);
        for (int i = 0; i < files; ++i) {
            const std::string folder = drive + "cd" + std::to_string(i % 3 + 1) + "/";
            fs::create_directories(folder);
            const std::string path = folder + "track " + std::to_string(i) + ".mp3";
            fs::copy_file(base, path);
            support::media::TrackTags tags;
            tags.title = "Title " + std::to_string(i);
            tags.artist = "Artist";
            tags.album = "Album";
            tags.genre = "Rock";
            support::media::TagMp3(path, tags, i % 5 != 4 ? cover : std::string());
        }
    }
};

// Before each import: no earlier copies, an empty catalog loaded, and the window painted, as
// the jukebox's window is when a stick goes in.
void EmptyCatalog(const Setting& s, MainWindow& w) {
    fs::remove_all(s.music + "Imported");
    support::media::WriteTextFile(s.program + "Catalog/Catalog.xml", "<Catalog/>");
    w.LoadCatalog();
    for (int i = 0; i < 3; ++i) platform::DesktopApplication::DoEvents();
}

// The window the import runs on, its music folder the setting's.
platform::Ref<MainWindow> ImportWindow(const Setting& s) {
    PreferencesModule::Initialize("Zelvora");
    auto& p = *PreferencesModule::Preferences();
    p["TrackSource"] = s.music;
    p["UpdateAlbumName"] = "New";
    p["NavStyle"] = "jukebox";
    platform::Ref<MainWindow> w = test::MakeQuietWindow();
    w->Popular = platform::New<platform::Dictionary>();
    return w;
}

void BM_ImportDrive(benchmark::State& state) {
    Setting s;
    auto driver = std::make_unique<test::OffscreenDriver>();
    platform::Ref<MainWindow> w = ImportWindow(s);
    for (auto _ : state) {
        state.PauseTiming();
        EmptyCatalog(s, *w);
        state.ResumeTiming();
        w->UpdateCatalog(platform::FolderItem::FromPath(s.drive));
        state.PauseTiming();
        if (MainWindow::Doc->DocumentElement()->ChildCount() != kFiles)
            state.SkipWithError("not every file was imported");
        state.ResumeTiming();
    }
    state.counters["files/s"] = benchmark::Counter(
        static_cast<double>(kFiles) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    test::CloseWindow(w, driver);
    platform::SetProgramFolder("");
}
BENCHMARK(BM_ImportDrive)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A stranger's stick: 300 MB of zeros (sparse) and 300 MB of noise, both named ".mp3", beside
// three good tracks. gap: the longest time between two passes of the event loop while the whole
// import runs, with its start and end as passes.
void BM_LongestGapImportOfAStrangeStick(benchmark::State& state) {
    Setting s(3);
    {
        std::ofstream(s.drive + "zeros.mp3").close();
        fs::resize_file(s.drive + "zeros.mp3", 300u << 20);
        std::ofstream noise(s.drive + "noise.mp3", std::ios::binary);
        std::string block(1 << 20, '\0');
        uint64_t x = 88172645463325252ull;
        for (int i = 0; i < 300; ++i) {
            for (char& c : block) {
                x ^= x << 13, x ^= x >> 7, x ^= x << 17;
                c = static_cast<char>(x);
            }
            noise << block;
        }
    }
    auto driver = std::make_unique<test::OffscreenDriver>();
    platform::Ref<MainWindow> w = ImportWindow(s);
    double longest = 0;
    int imported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EmptyCatalog(s, *w);
        state.ResumeTiming();
        Clock::time_point last = Clock::now();
        auto pass = [&] {
            const Clock::time_point now = Clock::now();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        };
        {
            test::LoopPass probe(pass);
            w->UpdateCatalog(platform::FolderItem::FromPath(s.drive));
        }
        pass();
        imported = MainWindow::Doc->DocumentElement()->ChildCount();
    }
    state.counters["longest_gap_ms"] = longest;
    state.counters["imported"] = imported;
    test::CloseWindow(w, driver);
    platform::SetProgramFolder("");
}
BENCHMARK(BM_LongestGapImportOfAStrangeStick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

struct BigFile {
    support::media::MediaScratch scratch;
    std::string source, target;
    BigFile() {
        source = scratch.Path("big.mp3");
        fs::create_directories(scratch.Path("ours"));
        target = scratch.Path("ours/big.mp3");
        std::ofstream out(source, std::ios::binary);
        const std::string block(1 << 20, 'x');
        for (int i = 0; i < 200; ++i) out << block;
    }
};

void BM_LongestGapPlainCopyTo(benchmark::State& state) {
    BigFile big;
    double longest = 0;
    for (auto _ : state) {
        fs::remove(big.target);
        const Clock::time_point start = Clock::now();
        platform::FolderItem::FromPath(big.source)
            ->CopyTo(platform::FolderItem::FromPath(big.scratch.Path("ours")));
        longest = std::max(
            longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.counters["longest_gap_ms"] = longest;
}
BENCHMARK(BM_LongestGapPlainCopyTo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
