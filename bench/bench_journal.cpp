// The start's recovery of an import journal left by a cut-off run.
//
// BM_RecoverImportJournal/N/inside: a journal naming N temporaries of the run's own form, 20 to
// an album folder below "Imported" (inside 1: each there and removed, every one stepped down to
// from the music folder; inside 0: the same names under a music folder of before, each passed
// over and told). Time per recovery, the files made again between runs outside the timing.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "catalog/import/ImportJournal.h"

namespace {

namespace fs = std::filesystem;

void BM_RecoverImportJournal(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool inside = state.range(1) != 0;
    std::string tmpl = (fs::temp_directory_path() / "zelvora-bench-journal-XXXXXX").string();
    const std::string root = ::mkdtemp(tmpl.data());
    const std::string program = root + "/program/", music = root + "/music/";
    const std::string named = inside ? music : root + "/old-music/";
    fs::create_directories(program + "Catalog/.import-journal");
    std::string journal;
    for (int i = 0; i < n; ++i) {
        const std::string path = named + "Imported/New " + std::to_string(i / 20) +
                                 "/.zelvora-import-1-" + std::to_string(i) + ".mp3";
        journal += catalog::JournalLine(catalog::JournalRecord::Temporary, path);
    }
    std::fflush(stderr);
    const int err = ::dup(2);
    std::FILE* devNull = std::freopen("/dev/null", "w", stderr);  // the names told
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < n; ++i) {
            const std::string folder = music + "Imported/New " + std::to_string(i / 20) + "/";
            if (i % 20 == 0) fs::create_directories(folder);
            std::ofstream(folder + ".zelvora-import-1-" + std::to_string(i) + ".mp3") << "x";
        }
        std::ofstream(program + "Catalog/.import-journal/run") << journal;
        state.ResumeTiming();
        benchmark::DoNotOptimize(catalog::RecoverImportJournal(program, music));
        state.PauseTiming();
        // The work was done: the journal is gone, and inside so are the temporaries it named.
        const bool left = inside && (!fs::is_empty(music + "Imported/New 0") ||
                                     !fs::is_empty(music + "Imported/New " +
                                                   std::to_string((n - 1) / 20)));
        if (left || fs::exists(program + "Catalog/.import-journal/run")) {
            state.SkipWithError("the recovery left what its journal named");
            break;
        }
        state.ResumeTiming();
    }
    std::fflush(stderr);
    ::dup2(err, 2);
    ::close(err);
    (void)devNull;
    state.SetItemsProcessed(state.iterations() * n);
    fs::remove_all(root);
}
BENCHMARK(BM_RecoverImportJournal)
    ->ArgsProduct({{60, 2000, 20000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
