// Reading the tags and cover of 1,000 generated MP3 files through the tag layer, against the
// same files read by a bare TagLib loop in the same run.
#include <benchmark/benchmark.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/fileref.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/FolderItem.h"
#include "platform/tags/TagLibFileRef.h"
#include "support/MediaFixtures.h"

namespace {

constexpr int kFiles = 1000;

struct Library {
    support::media::MediaScratch scratch;
    std::vector<std::string> paths;
    size_t coverSize = 0;

    Library() {
        // One encoded tone, copied and tagged a thousand times.
        std::string base = scratch.Path("base.mp3");
        support::media::MakeMp3(base, 1.0);
        std::string cover = support::media::MakeCoverJpeg(300, 300);
        coverSize = cover.size();
        for (int i = 0; i < kFiles; ++i) {
            std::string path = scratch.Path("track" + std::to_string(i) + ".mp3");
            std::filesystem::copy_file(base, path);
            support::media::TrackTags tags;
            tags.title = "Title " + std::to_string(i);
            tags.artist = "Artist " + std::to_string(i % 37);
            tags.album = "Album " + std::to_string(i % 91);
            tags.genre = i % 2 ? "Rock" : "Pop";
            tags.year = 1960 + i % 60;
            support::media::TagMp3(path, tags, cover);
            paths.push_back(path);
        }
        // Read everything once, so the first timed loop does not pay for a cold cache.
        for (const std::string& path : paths) TagLib::FileRef warm(path.c_str(), false);
    }
};

Library& Files() {
    static Library library;
    return library;
}

// What the full scan takes of each file.
void BM_TagLayer(benchmark::State& state) {
    Library& lib = Files();
    for (auto _ : state) {
        size_t bytes = 0;
        for (const std::string& path : lib.paths) {
            auto ref = platform::TagLibFileRef::Open(platform::FolderItem::FromPath(path));
            auto tag = ref->tags();
            bytes += tag->Title().size() + tag->Artist().size() + tag->Album().size() +
                     tag->Genre().size() + static_cast<size_t>(tag->Year());
            auto props = ref->Properties();
            bytes += props->Lookup("GENRE", "").TextListValue().size();
            bytes += ref->CoverArt().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

// The same reads straight from TagLib.
void BM_BareTagLib(benchmark::State& state) {
    Library& lib = Files();
    for (auto _ : state) {
        size_t bytes = 0;
        for (const std::string& path : lib.paths) {
            TagLib::FileRef ref(path.c_str(), false);
            TagLib::Tag* tag = ref.tag();
            bytes += tag->title().to8Bit(true).size() + tag->artist().to8Bit(true).size() +
                     tag->album().to8Bit(true).size() + tag->genre().to8Bit(true).size() +
                     tag->year();
            TagLib::PropertyMap props = ref.file()->properties();
            bytes += props["GENRE"].size();
            auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(ref.file());
            if (mpeg && mpeg->ID3v2Tag()) {
                const auto& frames = mpeg->ID3v2Tag()->frameList("APIC");
                if (!frames.isEmpty())
                    if (auto* pic =
                            dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frames.front()))
                        bytes += std::string(pic->picture().data(), pic->picture().size()).size();
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

// Interleaved and repeated, so neither gains from running first.
BENCHMARK(BM_BareTagLib)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TagLayer)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BareTagLib)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TagLayer)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
