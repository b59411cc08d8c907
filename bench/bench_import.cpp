// The drive import on the real window (offscreen), run as it runs in the jukebox: on its own
// worker, the window's main loop serving meanwhile.
//
// BM_ImportIntoCatalog/N/stick: a stick (0: three files of three genres, the import genre's
// album; 1: one tagged album of three files) put in with N tracks already in the catalog, five
// times. gap: the longest time the main loop went without a turn, from the drive watch's tick
// that finds the stick to the end of the reload (a 1 ms timer on the loop notes each turn;
// median of the five runs' longest, and the longest of all). worker: the import's CPU time on
// its worker outside the catalog's save and reload; save_reload: that of the save and the
// reload (the file's text made and written, read and parsed again with its genres); bare: one
// plain parse plus text plus write of the same file on this thread; main_cpu: the main
// thread's CPU time during the run (the progress, the entries taken in, the swap and the
// tiles). Medians, in milliseconds.
//
// BM_ImportDrive: 300 tagged files, 240 with a 600 x 600 cover, into an empty catalog (files
// per second). BM_LongestGapImportOfAStrangeStick: 300 MB of zeros and 300 MB of noise named
// like music beside three good tracks (longest gap).
#include <benchmark/benchmark.h>
#include <glib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GeneratedCatalog.h"
#include "app/Prefs.h"
#include "catalog/import/DriveImportRun.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FolderItem.h"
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

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double ThreadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Setting {
    support::media::MediaScratch scratch;
    std::string program, music, drive;

    Setting() {
        program = scratch.Path("program/");
        music = scratch.Path("music/");
        drive = scratch.Path("drive/");
        for (const char* f : {"Catalog", "Genre Images", "Resources", "Advertising Images"})
            fs::create_directories(program + f);
        fs::create_directories(music);
        fs::create_directories(drive);
        fs::create_directories(scratch.Path("home"));
        ::setenv("HOME", scratch.Path("home").c_str(), 1);
        support::media::WriteTextFile(program + "Catalog/zvc.jpg", "fallback");
        platform::SetProgramFolder(program);
        test::WriteEveryNamedPicture(program + "Resources");
    }
    ~Setting() { platform::SetProgramFolder(""); }

    // count tagged tracks on the stick, in folders of three.
    void Stick(int count, bool oneAlbum, bool covers) {
        const std::string base = scratch.Path("base.mp3");
        if (!fs::exists(base)) support::media::MakeMp3(base, 1.0);
        const std::string cover = covers ? support::media::MakeCoverJpeg(600, 600) : "";
        for (int i = 0; i < count; ++i) {
            const std::string folder = drive + "cd" + std::to_string(i % 3 + 1) + "/";
            fs::create_directories(folder);
            const std::string path = folder + "track " + std::to_string(i) + ".mp3";
            fs::copy_file(base, path, fs::copy_options::overwrite_existing);
            support::media::TrackTags tags;
            tags.title = "Title " + std::to_string(i);
            tags.artist = "Artist";
            tags.album = oneAlbum ? "Album" : "Album " + std::to_string(i);
            tags.genre = oneAlbum ? "Rock" : "Genre " + std::to_string(i);
            support::media::TagMp3(path, tags, i % 5 != 4 ? cover : std::string());
        }
    }
};

// The window the import runs on, its music folder the setting's.
platform::Ref<MainWindow> ImportWindow(const Setting& s) {
    PreferencesModule::Initialize("Zelvora");
    auto& p = *PreferencesModule::Preferences();
    p["TrackSource"] = s.music;
    p["UpdateAlbumName"] = "New";
    p["NavStyle"] = "jukebox";
    p["UpdateDrive"] = s.drive;
    platform::Ref<MainWindow> w = test::MakeQuietWindow();
    w->Popular = platform::New<platform::Dictionary>();
    return w;
}

// Before each import: no earlier copies or thumbnails of imports, the catalog's text on disk
// and loaded, and the window painted, as the jukebox's window is when a stick goes in.
void FreshCatalog(const Setting& s, MainWindow& w, const std::string& text) {
    fs::remove_all(s.music + "Imported");
    for (const auto& e : fs::directory_iterator(s.program + "Catalog"))
        if (e.path().filename() != "zvc.jpg") fs::remove_all(e.path());
    support::media::WriteTextFile(s.program + "Catalog/Catalog.xml", text);
    w.LoadCatalog();
    for (int i = 0; i < 3; ++i) platform::DesktopApplication::DoEvents();
}

struct Run {
    double longestGap = 0, mainCpu = 0;
};

// The stick put in, as the drive watch finds it, and the main loop run until the import's end
// is taken in; the longest time between two turns of the loop.
Run ImportMeasured(MainWindow& w) {
    Run run;
    struct Beat {
        Clock::time_point last;
        double longest = 0;
        void operator()() {
            const Clock::time_point now = Clock::now();
            longest = std::max(longest, Ms(now - last));
            last = now;
        }
    } beat{Clock::now()};
    const guint timer = g_timeout_add(
        1,
        [](gpointer data) -> gboolean {
            (*static_cast<Beat*>(data))();
            return G_SOURCE_CONTINUE;
        },
        &beat);
    const double cpu = ThreadCpuMs();
    beat.last = Clock::now();
    w.UpdateInProgress = false;
    w.UpdateTimer_Action(nullptr);
    beat();
    test::RunMainLoopUntil([&w] { return !w.DriveImportJob; });
    beat();
    run.mainCpu = ThreadCpuMs() - cpu;
    g_source_remove(timer);
    run.longestGap = beat.longest;
    return run;
}

// One plain parse of the file, its text made and written back, on this thread.
double BareParseAndWrite(const std::string& file) {
    const double cpu = ThreadCpuMs();
    auto doc = platform::New<platform::XmlDocument>();
    doc->LoadXml(platform::FolderItem::FromPath(file));
    platform::WriteFileAtomically(platform::FolderItem::FromPath(file), doc->ToString());
    return ThreadCpuMs() - cpu;
}

void BM_ImportIntoCatalog(benchmark::State& state) {
    const int tracks = static_cast<int>(state.range(0));
    const bool oneAlbum = state.range(1) == 1;
    Setting s;
    s.Stick(3, oneAlbum, true);
    const std::string text =
        bench::MakeCatalog(tracks, 40, s.music + "Owner/", s.program)->ToString();
    auto driver = std::make_unique<test::OffscreenDriver>();
    platform::Ref<MainWindow> w = ImportWindow(s);
    std::vector<double> gaps, worker, saveReload, bare, mainCpu;
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            state.PauseTiming();
            FreshCatalog(s, *w, text);
            state.ResumeTiming();
            const Run run = ImportMeasured(*w);
            state.PauseTiming();
            const catalog::ImportTimings t = catalog::LastImportTimings();
            if (MainWindow::Doc->DocumentElement()->ChildCount() != tracks + 3)
                state.SkipWithError("not every file was imported");
            gaps.push_back(run.longestGap);
            mainCpu.push_back(run.mainCpu);
            worker.push_back(double(t.total - t.save - t.reload) / 1000.0);
            saveReload.push_back(double(t.save + t.reload) / 1000.0);
            bare.push_back(BareParseAndWrite(s.program + "Catalog/Catalog.xml"));
            state.ResumeTiming();
        }
    }
    state.counters["gap_median_ms"] = Median(gaps);
    state.counters["gap_max_ms"] = *std::max_element(gaps.begin(), gaps.end());
    state.counters["worker_ms"] = Median(worker);
    state.counters["save_reload_ms"] = Median(saveReload);
    state.counters["bare_ms"] = Median(bare);
    state.counters["main_cpu_ms"] = Median(mainCpu);
    test::CloseWindow(w, driver);
}
BENCHMARK(BM_ImportIntoCatalog)
    ->ArgsProduct({{2000, 20000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_ImportDrive(benchmark::State& state) {
    Setting s;
    s.Stick(kFiles, true, true);
    auto driver = std::make_unique<test::OffscreenDriver>();
    platform::Ref<MainWindow> w = ImportWindow(s);
    for (auto _ : state) {
        state.PauseTiming();
        FreshCatalog(s, *w, "<Catalog/>");
        state.ResumeTiming();
        ImportMeasured(*w);
        state.PauseTiming();
        if (MainWindow::Doc->DocumentElement()->ChildCount() != kFiles)
            state.SkipWithError("not every file was imported");
        state.ResumeTiming();
    }
    state.counters["files/s"] = benchmark::Counter(
        static_cast<double>(kFiles) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    test::CloseWindow(w, driver);
}
BENCHMARK(BM_ImportDrive)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_LongestGapImportOfAStrangeStick(benchmark::State& state) {
    Setting s;
    s.Stick(3, true, false);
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
        FreshCatalog(s, *w, "<Catalog/>");
        state.ResumeTiming();
        longest = std::max(longest, ImportMeasured(*w).longestGap);
        imported = MainWindow::Doc->DocumentElement()->ChildCount();
    }
    state.counters["longest_gap_ms"] = longest;
    state.counters["imported"] = imported;
    test::CloseWindow(w, driver);
}
BENCHMARK(BM_LongestGapImportOfAStrangeStick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// A way out (here one that does nothing, so the window stays) held while the import works on a
// 300 MB file: /0 while it is copied (a tagged track repeated to that size), /1 while the drive
// file is looked at (a track followed by 300 MB of zeros, which TagLib walks for frames).
// stop_ms: from the hold to the end of the import, taken back; held_after_ms: from the drive
// watch's tick to the hold.
void BM_StopInTheMiddleOfALargeFile(benchmark::State& state) {
    const bool duringTheLook = state.range(0) == 1;
    Setting s;
    s.Stick(1, true, false);
    const std::string big = s.drive + "cd1/track 0.mp3";
    if (duringTheLook) {
        fs::resize_file(big, fs::file_size(big) + (300u << 20));
    } else {
        const std::string one = s.scratch.Path("one.mp3");
        fs::copy_file(big, one);
        std::ifstream in(one, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        std::ofstream out(big, std::ios::binary | std::ios::app);
        for (size_t written = 0; written < (300u << 20); written += bytes.size()) out << bytes;
    }
    auto driver = std::make_unique<test::OffscreenDriver>();
    platform::Ref<MainWindow> w = ImportWindow(s);
    std::vector<double> stops, starts;
    for (auto _ : state) {
        state.PauseTiming();
        FreshCatalog(s, *w, "<Catalog/>");
        state.ResumeTiming();
        struct Look {
            std::string album;
            bool duringTheLook;
            Clock::time_point tick, held;
            bool done = false;
        } look{s.music + "Imported/New 20", duringTheLook, Clock::now(), {}};
        const guint timer = g_timeout_add(
            1,
            [](gpointer data) -> gboolean {
                auto* l = static_cast<Look*>(data);
                bool hold = false;
                if (l->duringTheLook) {
                    hold = Ms(Clock::now() - l->tick) > 300;
                } else {
                    std::error_code ec;
                    for (const auto& e : fs::directory_iterator(l->album, ec))
                        hold = hold || (e.path().filename().string().front() == '.' &&
                                        e.file_size(ec) > (1u << 20));
                }
                if (hold && !l->done) {
                    l->done = true;
                    l->held = Clock::now();
                    platform::DesktopApplication::WhenLongWorkEnds([] {});
                }
                return G_SOURCE_CONTINUE;
            },
            &look);
        look.tick = Clock::now();
        w->UpdateInProgress = false;
        w->UpdateTimer_Action(nullptr);
        test::RunMainLoopUntil([&w] { return !w->DriveImportJob; });
        g_source_remove(timer);
        if (!look.done || fs::exists(s.music + "Imported/New 20")) state.SkipWithError("not stopped");
        stops.push_back(Ms(Clock::now() - look.held));
        starts.push_back(Ms(look.held - look.tick));
    }
    state.counters["stop_ms"] = Median(stops);
    state.counters["held_after_ms"] = Median(starts);
    test::CloseWindow(w, driver);
}
BENCHMARK(BM_StopInTheMiddleOfALargeFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
