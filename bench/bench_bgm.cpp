// The background-music list after a catalog load: GetBgmList's work over 20,000 tracks in 200
// genres (every genre chosen), the same list built by one query per genre, and in the same run
// one bare pugixml pass over the same document that reads each track's genre and path.
#include <benchmark/benchmark.h>

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "GeneratedCatalog.h"
#include "bgm/BgmList.h"
#include "platform/core/Array.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/data/XmlNodeList.h"

namespace {

constexpr int kTracks = 20000;
constexpr int kGenres = 200;

struct Catalog {
    platform::Ref<platform::XmlDocument> doc;
    pugi::xml_document bare;
    std::vector<std::string> genres;

    Catalog() {
        auto built = bench::MakeCatalog(kTracks, kGenres, "/music/", "/program/");
        auto list = platform::New<platform::Dictionary>();
        for (int g = 0; g < kGenres; ++g) list->SetValue("Genre " + std::to_string(g), 0);
        genres = bgm::ChosenGenres(true, list.get(), "");
        // Both read from the same text, as the catalog is loaded from its file.
        const std::string text = built->ToString();
        doc = platform::New<platform::XmlDocument>();
        doc->LoadXml(text);
        bare.load_string(text.c_str());
    }
};

Catalog& Big() {
    static Catalog big;
    return big;
}

void BM_GetBgmList(benchmark::State& state) {
    Catalog& big = Big();
    for (auto _ : state) {
        platform::Array<std::string> paths;
        bgm::AppendGenrePaths(big.doc.get(), big.genres, paths);
        if (paths.Count() != kTracks) state.SkipWithError("wrong list");
    }
}
BENCHMARK(BM_GetBgmList)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same without freeing the list built (the next GetBgmList frees it).
void BM_GetBgmListBuildOnly(benchmark::State& state) {
    Catalog& big = Big();
    for (auto _ : state) {
        auto paths = std::make_unique<platform::Array<std::string>>();
        bgm::AppendGenrePaths(big.doc.get(), big.genres, *paths);
        state.PauseTiming();
        paths.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GetBgmListBuildOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the list cost before: one query per genre.
void BM_OneQueryPerGenre(benchmark::State& state) {
    Catalog& big = Big();
    for (auto _ : state) {
        platform::Array<std::string> paths;
        for (const std::string& genre : big.genres) {
            auto nodes = big.doc->XPathQuery(bgm::GenreTracksQuery(genre));
            for (int i = 0; i < nodes->Length(); ++i)
                paths.Add(nodes->Item(i)->GetAttribute("Path"));
        }
        if (paths.Count() != kTracks) state.SkipWithError("wrong list");
    }
}
BENCHMARK(BM_OneQueryPerGenre)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BarePugixmlPass(benchmark::State& state) {
    Catalog& big = Big();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (pugi::xml_node track : big.bare.document_element().children("Track"))
            bytes += std::char_traits<char>::length(track.attribute("Genre").value()) +
                     std::char_traits<char>::length(track.attribute("Path").value());
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_BarePugixmlPass)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
