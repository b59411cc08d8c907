// The start on a preference file that has grown huge (an edited or damaged kiosk file): the
// settings loader with every default in the file plus 40,000 or 400,000 members of no use,
// which stand before the settings, so every lookup passes them. The goal for 400,000 members
// (16 MB) is a start within 2 s. Beside it the store's Load alone, and the text read whole.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BenchJukebox.h"
#include "app/Prefs.h"
#include "platform/data/JSONItem.h"
#include "platform/ui/Picture.h"
#include "settings/PreferenceDefaults.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

Ref<Picture> Cover(int) { return New<Picture>(8, 8); }

// A home whose Zelvora.pref holds `extra` members "Extra0"... and then every default.
struct LargeHome {
    std::string home;

    explicit LargeHome(int extra) {
        std::string tmpl = "/tmp/zelvora-bench-prefs-XXXXXX";
        home = ::mkdtemp(tmpl.data());
        fs::create_directories(home + "/Zelvora");
        std::string text = "{\n";
        for (int i = 0; i < extra; ++i)
            text += "    \"Extra" + std::to_string(i) + "\": \"a value of no use\",\n";
        JSONItem defaults;
        defaults.SetCompact(false);
        for (const auto& entry : settings::PreferenceDefaults())
            defaults.SetValue(std::string(entry.key), settings::DefaultValue(entry));
        defaults.SetValue("GameState", true);
        std::string members = defaults.ToString();
        text += members.substr(2);  // past its own "{\n"
        std::ofstream(home + "/Zelvora/Zelvora.pref") << text;
        ::setenv("HOME", home.c_str(), 1);
    }
    ~LargeHome() {
        std::error_code ec;
        fs::remove_all(home, ec);
    }
};

void BM_StartOnLargeFile(benchmark::State& state) {
    LargeHome home(static_cast<int>(state.range(0)));
    bench::ProgramFolder folder("prefs", Cover);
    bench::Jukebox jukebox(New<XmlDocument>());
    for (auto _ : state) jukebox.win->GetSettings();
    state.counters["file MB"] =
        double(fs::file_size(home.home + "/Zelvora/Zelvora.pref")) / (1024 * 1024);
}
BENCHMARK(BM_StartOnLargeFile)->Arg(40000)->Arg(400000)->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_LoadLargeFile(benchmark::State& state) {
    LargeHome home(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PreferencesModule::Prefs prefs("Zelvora");
        benchmark::DoNotOptimize(prefs.Load());
    }
}
BENCHMARK(BM_LoadLargeFile)->Arg(40000)->Arg(400000)->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The whole text read as one JSON value, as the drive's file step and the tests read it.
void BM_ReadLargeFileWhole(benchmark::State& state) {
    LargeHome home(static_cast<int>(state.range(0)));
    std::ifstream in(home.home + "/Zelvora/Zelvora.pref");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state) {
        JSONItem item;
        item.Load(text);
        benchmark::DoNotOptimize(item.HasName("Credit"));
    }
}
BENCHMARK(BM_ReadLargeFileWhole)->Arg(40000)->Arg(400000)->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
