// The full scan of a generated library: what the catalog and its covers hold, the order and
// numbering, the progress it reports, and what is left behind when it fails.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "catalog/MusicLibrary.h"
#include "catalog/CatalogDocument.h"
#include "catalog/scan/CatalogStaging.h"
#include "catalog/scan/CoverPicture.h"
#include "catalog/scan/FullScan.h"
#include "catalog/scan/MediaFileReading.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Utf8.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"
#include "platform/tags/FakeTagReader.h"
#include "platform/tags/TagReader.h"
#include "platform/ui/Picture.h"
#include "support/FileOpenWatch.h"
#include "support/MediaFixtures.h"

namespace {

namespace fs = std::filesystem;
using catalog::FullScan;
using catalog::ScanOutcome;
using catalogtest::LibraryFile;
using platform::Ref;
using platform::XmlDocument;
using support::media::MediaScratch;
using support::media::WriteTextFile;
using Texts = std::vector<std::string>;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Bytes this process has read from files so far.
std::uint64_t BytesRead() {
    std::ifstream io("/proc/self/io");
    for (std::string line; std::getline(io, line);)
        if (line.rfind("rchar:", 0) == 0) return std::stoull(line.substr(6));
    return 0;
}

Texts Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename());
    return Texts(names.begin(), names.end());
}

// A program folder with its Catalog folder and fallback cover, and a log of the hooks.
class ScanTest : public ::testing::Test {
  protected:
    ScanTest() {
        fs::create_directories(Program("Catalog"));
        WriteTextFile(Program("Catalog/zvc.jpg"), "fallback");
        hooks_.yield = [this] {
            log_.push_back("yield");
            if (onYield_) onYield_();
        };
        hooks_.showProgress = [this] { log_.push_back("show"); };
        hooks_.closeProgress = [this] { log_.push_back("close"); };
        hooks_.progressText = [this](const std::string& t) { log_.push_back(t); };
        hooks_.progressBar = [this](int p) { log_.push_back("bar " + std::to_string(p)); };
    }
    std::string Program(const std::string& rel = "") const {
        return scratch_.Path("program/" + rel);
    }
    const catalog::ScanResult& Scan(const std::string& folder, int workers = 0) {
        catalog::ScanSettings settings;
        settings.musicFolderPath = folder;
        settings.programFolderPath = Program();
        settings.workers = workers;
        scan_ = std::make_unique<FullScan>(settings, tracklist_, hooks_);
        return scan_->Run();
    }
    Ref<XmlDocument> Catalog() const {
        auto doc = platform::New<XmlDocument>();
        doc->LoadXml(platform::FolderItem::FromPath(Program("Catalog/Catalog.xml")));
        return doc;
    }
    // An earlier catalog of three tracks with covers, to see what a failed scan keeps.
    void WithOldCatalog() {
        WriteTextFile(Program("Catalog/Catalog.xml"),
                      "<Catalog><Track TrackId='0'/><Track TrackId='1'/><Track TrackId='2'/>"
                      "</Catalog>");
        for (int i = 0; i < 3; ++i)
            WriteTextFile(Program("Catalog/" + std::to_string(i) + ".jpg"), "old cover");
    }
    void ExpectOldCatalogKept() {
        EXPECT_EQ(Names(Program("Catalog")),
                  (Texts{"0.jpg", "1.jpg", "2.jpg", "Catalog.xml", "zvc.jpg"}));
        EXPECT_EQ(Catalog()->Xql("//Track")->Length(), 3);
        EXPECT_EQ(Slurp(Program("Catalog/1.jpg")), "old cover");
    }
    // Small MP3 files in a folder of their own.
    std::string Folder(const std::string& name, int files, bool covers = true) {
        std::string folder = scratch_.Path(name);
        fs::create_directories(folder);
        for (int i = 0; i < files; ++i) {
            support::media::TrackTags t;
            t.title = name + " " + std::to_string(i);
            t.genre = "Pop";
            catalogtest::WriteMp3(folder + "/" + std::to_string(i) + ".mp3", t,
                                  covers ? support::media::MakeCoverJpeg(50, 50) : "");
        }
        return folder + "/";
    }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const std::string& e : log_) n += e == entry;
        return n;
    }

    MediaScratch scratch_;
    catalog::ScanHooks hooks_;
    Texts log_;
    std::function<void()> onYield_;
    platform::Array<std::string> tracklist_;
    std::unique_ptr<FullScan> scan_;
};

// The library is made once for the tests that only read it.
class LibraryScan : public ScanTest {
  protected:
    static void SetUpTestSuite() { library_ = new catalogtest::SharedMusicLibrary; }
    static void TearDownTestSuite() { delete library_; }
    static std::string Music() { return library_->Music(); }
    static const LibraryFile* Expected(const std::string& path) {
        for (const LibraryFile& f : library_->Files())
            if (Music() + f.relativePath == path) return &f;
        return nullptr;
    }

    static catalogtest::SharedMusicLibrary* library_;
};
catalogtest::SharedMusicLibrary* LibraryScan::library_ = nullptr;

TEST_F(LibraryScan, CatalogHoldsEveryAudioFileInWalkOrderWithItsValuesAndCover) {
    // Left from before: an old cover, a stray file and a folder of the operator's.
    WriteTextFile(Program("Catalog/77.jpg"), "old");
    WriteTextFile(Program("Catalog/notes.txt"), "old");
    WriteTextFile(Program("Catalog/ZVC.JPG"), "kept in any case");
    fs::create_directory(Program("Catalog/keep"));

    const catalog::ScanResult& result = Scan(Music());
    ASSERT_TRUE(result.Succeeded()) << result.detail;
    EXPECT_EQ(tracklist_.Count(), 0);

    Texts expectedOrder;
    for (const std::string& path : catalogtest::WalkOrder(Music()))
        if (Expected(path)->recorded) expectedOrder.push_back(path);
    ASSERT_GE(expectedOrder.size(), 45u);
    EXPECT_EQ(result.found, static_cast<int>(library_->Files().size()));  // given up ones included
    EXPECT_EQ(result.recorded, static_cast<int>(expectedOrder.size()));
    EXPECT_EQ(result.unreadableCovers, 1);

    auto doc = Catalog();
    EXPECT_EQ(doc->DocumentElement()->Name(), "Catalog");
    auto tracks = doc->Xql("//Track");
    ASSERT_EQ(tracks->Length(), static_cast<int>(expectedOrder.size()));
    std::set<std::string> covers;
    for (int i = 0; i < tracks->Length(); ++i) {
        auto t = tracks->Item(i);
        const std::string id = std::to_string(i);
        SCOPED_TRACE(t->GetAttribute("Path"));
        ASSERT_EQ(catalog::TrackFilePath(*t), expectedOrder[i]);
        EXPECT_TRUE(platform::IsValidUtf8(t->GetAttribute("Path")));
        const LibraryFile& f = *Expected(expectedOrder[i]);
        Texts names;
        for (int a = 0; a < t->AttributeCount(); ++a) names.push_back(t->AttributeName(a));
        Texts expectedNames = {"TrackImage", "Path", "Format", "Year", "SubGenre", "Genre",
                               "AlbumArtist", "Album", "Artist", "Title", "TrackId"};
        if (!platform::IsValidUtf8(expectedOrder[i]))
            expectedNames.insert(expectedNames.begin() + 2, "PathBytes");
        EXPECT_EQ(names, expectedNames);
        EXPECT_EQ(t->GetAttribute("TrackImage"), Program("Catalog/" + id + ".jpg"));
        EXPECT_EQ(t->GetAttribute("Format"), f.relativePath.substr(f.relativePath.size() - 3));
        EXPECT_EQ(t->GetAttribute("Year"), f.year);
        EXPECT_EQ(t->GetAttribute("SubGenre"), "");
        EXPECT_EQ(t->GetAttribute("Genre"), f.genre);
        EXPECT_EQ(t->GetAttribute("AlbumArtist"), "");
        EXPECT_EQ(t->GetAttribute("Album"), f.album);
        EXPECT_EQ(t->GetAttribute("Artist"), f.artist);
        EXPECT_EQ(t->GetAttribute("Title"), f.title);
        EXPECT_EQ(t->GetAttribute("TrackId"), id);
        const std::string cover = Program("Catalog/" + id + ".jpg");
        ASSERT_EQ(fs::exists(cover), f.cover);
        if (f.cover) {
            covers.insert(id + ".jpg");
            auto picture = platform::Picture::Open(platform::FolderItem::FromPath(cover));
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->Width(), 300);
            EXPECT_EQ(picture->Height(), 300);
        }
    }
    EXPECT_TRUE(platform::IsValidUtf8(Slurp(Program("Catalog/Catalog.xml"))));
    // Besides the covers only the fallback cover, the document and the folder are left.
    Texts expectedNames(covers.begin(), covers.end());
    for (const char* kept : {"Catalog.xml", "ZVC.JPG", "keep", "zvc.jpg"})
        expectedNames.push_back(kept);
    std::sort(expectedNames.begin(), expectedNames.end());
    EXPECT_EQ(Names(Program("Catalog")), expectedNames);
    EXPECT_EQ(Slurp(Program("Catalog/zvc.jpg")), "fallback");
}

TEST_F(LibraryScan, ReadingAheadOnWorkersMakesTheSameCatalogAndCovers) {
    ASSERT_TRUE(Scan(Music(), 0).Succeeded());
    const std::string sequential = Slurp(Program("Catalog/Catalog.xml"));
    std::map<std::string, std::string> covers;
    for (const std::string& name : Names(Program("Catalog")))
        covers[name] = Slurp(Program("Catalog/" + name));
    const Texts sequentialLog = log_;

    log_.clear();
    ASSERT_TRUE(Scan(Music(), 6).Succeeded());
    EXPECT_EQ(Slurp(Program("Catalog/Catalog.xml")), sequential);
    for (const std::string& name : Names(Program("Catalog")))
        EXPECT_EQ(Slurp(Program("Catalog/" + name)), covers[name]) << name;
    EXPECT_EQ(Names(Program("Catalog")).size(), covers.size());
    // The same texts, bars and yields in the same order, and more yields where the scan served
    // the window while a file was still being read.
    Texts extra;
    std::size_t matched = 0;
    for (const std::string& e : log_) {
        if (matched < sequentialLog.size() && e == sequentialLog[matched])
            ++matched;
        else
            extra.push_back(e);
    }
    EXPECT_EQ(matched, sequentialLog.size());
    EXPECT_EQ(extra, Texts(extra.size(), "yield"));
}

// The scan reads the music folder and never opens a file of it for writing, so a folder watch
// sees no file written and a read-only folder reads as any other.
TEST_F(LibraryScan, TheScanOpensEveryMusicFileForReadingOnly) {
    support::FileOpenWatch watch(library_->Dir());
    ASSERT_TRUE(Scan(Music(), 3).Succeeded());
    std::map<std::string, support::FileOpenWatch::Opens> opens;
    for (const auto& [path, o] : watch.Take()) opens[fs::canonical(path)] = o;
    for (const LibraryFile& f : library_->Files()) {
        SCOPED_TRACE(f.relativePath);
        const std::string real = fs::canonical(Music() + f.relativePath);
        ASSERT_EQ(opens.count(real), 1u);
        EXPECT_GT(opens[real].readOnly, 0);
    }
    for (const auto& [path, o] : opens) EXPECT_EQ(o.forWriting, 0) << path;
}

TEST_F(LibraryScan, SecondScanRenumbersFromZeroAndDropsTheFirstScansCovers) {
    ASSERT_TRUE(Scan(Music()).Succeeded());
    const int first = Catalog()->Xql("//Track")->Length();
    ASSERT_TRUE(Scan(Music() + "Jazz/").Succeeded());
    auto tracks = Catalog()->Xql("//Track");
    ASSERT_EQ(tracks->Length(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(tracks->Item(i)->GetAttribute("TrackId"), std::to_string(i));
        EXPECT_EQ(tracks->Item(i)->GetAttribute("Genre"), "Jazz and Blues");
    }
    EXPECT_GT(first, 6);
    // The Jazz files have no covers: every cover of the first scan is gone.
    EXPECT_EQ(Names(Program("Catalog")), (Texts{"Catalog.xml", "zvc.jpg"}));
}

TEST_F(ScanTest, ProgressCountsFoundFilesThenRecordedPercent) {
    std::string music = Folder("four", 4, false);
    ASSERT_TRUE(Scan(music).Succeeded());
    // Walk: show, per entry a yield (with a text for each file found), then close.
    ASSERT_GE(log_.size(), 2u);
    EXPECT_EQ(log_.front(), "show");
    Texts reading(std::find(log_.begin(), log_.end(), "close") + 1, log_.end());
    Texts discovery(log_.begin() + 1, std::find(log_.begin(), log_.end(), "close"));
    EXPECT_EQ(discovery, (Texts{"Discovering files 1", "yield", "Discovering files 2", "yield",
                                "Discovering files 3", "yield", "Discovering files 4", "yield"}));
    EXPECT_EQ(reading, (Texts{"Reading tags %0", "yield", "bar 0", "yield",    //
                              "Reading tags %25", "yield", "bar 25", "yield",  //
                              "Reading tags %50", "yield", "bar 50", "yield",  //
                              "Reading tags %75", "yield", "bar 75", "yield"}));
}

TEST_F(ScanTest, PercentIsTruncatedAndCountsOnlyRecordedTracks) {
    std::string music = Folder("three", 2, false);
    WriteTextFile(music + "bad.mp3", "no audio");
    ASSERT_TRUE(Scan(music).Succeeded());
    Texts texts;
    for (const std::string& e : log_)
        if (e.rfind("Reading tags", 0) == 0) texts.push_back(e);
    ASSERT_EQ(texts.size(), 3u);
    // The bad file, wherever the walk put it, leaves the percent where it was.
    std::set<Texts> possible = {{"Reading tags %0", "Reading tags %0", "Reading tags %33"},
                                {"Reading tags %0", "Reading tags %33", "Reading tags %33"},
                                {"Reading tags %0", "Reading tags %33", "Reading tags %66"}};
    EXPECT_TRUE(possible.count(texts)) << texts[0] << texts[1] << texts[2];
    EXPECT_EQ(Catalog()->Xql("//Track")->Length(), 2);
}

TEST_F(ScanTest, EmptyFolderWritesAnEmptyCatalogAndClosesProgressAfterTheWalk) {
    WithOldCatalog();
    fs::create_directory(scratch_.Path("empty"));
    const auto& result = Scan(scratch_.Path("empty") + "/");
    ASSERT_TRUE(result.Succeeded());
    EXPECT_EQ(log_, (Texts{"show", "close"}));
    EXPECT_EQ(Catalog()->DocumentElement()->ChildCount(), 0);
    EXPECT_EQ(Names(Program("Catalog")), (Texts{"Catalog.xml", "zvc.jpg"}));
}

TEST_F(ScanTest, FolderThatCannotBeOpenedFailsAndKeepsTheOldCatalog) {
    WithOldCatalog();
    for (const std::string& folder : {scratch_.Path("missing/"), Program("Catalog/zvc.jpg")}) {
        log_.clear();
        const auto& result = Scan(folder);
        EXPECT_EQ(result.outcome, ScanOutcome::WalkFailed) << folder;
        EXPECT_EQ(result.message, catalog::ScanWalkFailedMessage(folder));
        EXPECT_EQ(log_.back(), "close");
        EXPECT_EQ(tracklist_.Count(), 0);
        ExpectOldCatalogKept();
    }
}

// A stop asked for while walking or reading tags ends the scan before the next entry or file,
// with nothing to tell; asked for after the last file, before the swap.
TEST_F(ScanTest, StopAskedForEndsTheScanAtTheNextStepAndKeepsTheOldCatalog) {
    WithOldCatalog();
    const std::string music = Folder("stop", 3);
    for (const char* when : {"Discovering files 1", "bar 0", "bar 66"}) {
        SCOPED_TRACE(when);
        log_.clear();
        bool stop = false;
        hooks_.stopRequested = [&] { return stop; };
        onYield_ = [&] { stop = stop || log_[log_.size() - 2] == when; };
        const auto& result = Scan(music);
        EXPECT_EQ(result.outcome, ScanOutcome::Stopped);
        EXPECT_EQ(result.message, "");
        // Nothing was written or read after the stop.
        EXPECT_EQ(log_.back(), "close");
        EXPECT_EQ(log_[log_.size() - 2], "yield");
        EXPECT_EQ(log_[log_.size() - 3], when);
        EXPECT_EQ(tracklist_.Count(), 0);
        EXPECT_FALSE(fs::exists(Program("Catalog/") + catalog::kStagingFolderName));
        ExpectOldCatalogKept();
    }
}

// With workers the files found are read while the walk goes on, each once; recording still
// follows the walk: TrackIds in walk order, the percent counted over the whole list.
TEST_F(ScanTest, FilesAreReadDuringTheWalkAndRecordedInWalkOrderAfterIt) {
    for (const char* sub : {"early/one", "early/two/deeper", "early/three"}) Folder(sub, 10, false);
    const std::string music = scratch_.Path("early/");
    const Texts walk = catalogtest::WalkOrder(music);
    ASSERT_EQ(walk.size(), 30u);
    for (int workers : {0, 1, 6}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        log_.clear();
        std::mutex lock;
        std::condition_variable opening;
        Texts opened;
        platform::SetTagReaderOpener([&](const std::string& path) {
            std::lock_guard guard(lock);
            opened.push_back(path);
            opening.notify_all();
            return std::unique_ptr<platform::TagReader>();  // TagLib's own
        });
        std::size_t openedInTheWalk = 0;
        onYield_ = [&] {
            if (log_[log_.size() - 2] != "Discovering files 30") return;
            std::unique_lock guard(lock);
            if (workers > 0)
                opening.wait_for(guard, std::chrono::seconds(20), [&] { return !opened.empty(); });
            openedInTheWalk = opened.size();
        };
        const catalog::ScanResult& result = Scan(music, workers);
        platform::SetTagReaderOpener(nullptr);
        ASSERT_TRUE(result.Succeeded()) << result.detail;
        EXPECT_EQ(openedInTheWalk > 0, workers > 0);
        Texts each = opened, all = walk;
        std::sort(each.begin(), each.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(each, all);

        auto tracks = Catalog()->Xql("//Track");
        ASSERT_EQ(tracks->Length(), 30);
        Texts reading, expected;
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(tracks->Item(i)->GetAttribute("Path"), walk[i]);
            EXPECT_EQ(tracks->Item(i)->GetAttribute("TrackId"), std::to_string(i));
            expected.push_back("Reading tags %" + std::to_string(i * 100 / 30));
        }
        for (const std::string& e : log_)
            if (e.rfind("Reading tags", 0) == 0) reading.push_back(e);
        EXPECT_EQ(reading, expected);
    }
}

// A stop asked for during the walk ends the reads started early: those under way are finished,
// no other file is read, and the old catalog stays.
TEST_F(ScanTest, StopDuringTheWalkEndsTheReadsStartedEarly) {
    WithOldCatalog();
    const std::string music = scratch_.Path("stopped/");
    fs::create_directories(music);
    for (int i = 0; i < 40; ++i) WriteTextFile(music + std::to_string(i) + ".mp3", "");
    auto file = std::make_shared<platform::FakeTagFile>();
    for (int workers : {1, 4}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        log_.clear();
        std::mutex lock;
        std::condition_variable changed;
        int started = 0, underWay = 0;
        bool released = false;
        // Every read waits until the progress window has closed: the stop is under way then.
        platform::SetTagReaderOpener([&](const std::string&) {
            std::unique_lock guard(lock);
            ++started;
            ++underWay;
            changed.notify_all();
            changed.wait(guard, [&] { return released; });
            --underWay;
            return std::make_unique<platform::FakeTagReader>(file);
        });
        hooks_.closeProgress = [&] {
            log_.push_back("close");
            std::lock_guard guard(lock);
            released = true;
            changed.notify_all();
        };
        bool stop = false;
        hooks_.stopRequested = [&] { return stop; };
        onYield_ = [&] {
            if (log_[log_.size() - 2] != "Discovering files 20") return;
            std::unique_lock guard(lock);
            changed.wait_for(guard, std::chrono::seconds(20), [&] { return started > 0; });
            stop = true;
        };
        const catalog::ScanResult& result = Scan(music, workers);
        platform::SetTagReaderOpener(nullptr);
        EXPECT_EQ(result.outcome, ScanOutcome::Stopped);
        std::lock_guard guard(lock);
        EXPECT_GE(started, 1);
        EXPECT_LE(started, workers);  // only the reads under way when it stopped
        EXPECT_EQ(underWay, 0);       // and those were over when the scan returned
        EXPECT_EQ(log_.back(), "close");
        EXPECT_EQ(Count("Reading tags %0"), 0);
        EXPECT_EQ(tracklist_.Count(), 0);
        EXPECT_FALSE(fs::exists(Program("Catalog/") + catalog::kStagingFolderName));
        ExpectOldCatalogKept();
    }
}

// A file that is still being read when its turn comes does not hold the window: the scan
// serves its events until the reading is there, and a stop asked for meanwhile is carried out
// (the reading under way is finished first).
TEST_F(ScanTest, AFileStillBeingReadLetsTheWindowServeItsEventsAndAStop) {
    WithOldCatalog();
    const std::string music = Folder("held", 3, false);
    const Texts walk = catalogtest::WalkOrder(music);
    const int heldAt = static_cast<int>(std::find(walk.begin(), walk.end(), music + "1.mp3") - walk.begin());
    for (int workers : {1, 4})
        for (bool stopMeanwhile : {false, true}) {
            SCOPED_TRACE(std::to_string(workers) + (stopMeanwhile ? " workers, stop" : " workers"));
            log_.clear();
            std::mutex lock;
            std::condition_variable changed;
            bool held = false, released = false;
            platform::SetTagReaderOpener([&](const std::string& path) {
                if (path != music + "1.mp3") return std::unique_ptr<platform::TagReader>();
                std::unique_lock guard(lock);
                held = true;
                // Bounded, so that a scan that waits here ends the test instead of hanging it.
                changed.wait_for(guard, std::chrono::seconds(5), [&] { return released; });
                return std::unique_ptr<platform::TagReader>();
            });
            bool stop = false;
            hooks_.stopRequested = [&] { return stop; };
            int heldYields = 0;
            onYield_ = [&] {
                // Only while the scan waits for the held file (those before it are recorded).
                if (scan_->CurrentPhase() != FullScan::Phase::Recording ||
                    scan_->Recorded() != heldAt)
                    return;
                std::lock_guard guard(lock);
                if (!held || released || ++heldYields < 3) return;
                stop = stopMeanwhile;
                released = true;
                changed.notify_all();
            };
            const catalog::ScanResult& result = Scan(music, workers);
            platform::SetTagReaderOpener(nullptr);
            EXPECT_EQ(heldYields, 3);
            if (stopMeanwhile) {
                EXPECT_EQ(result.outcome, ScanOutcome::Stopped);
                ExpectOldCatalogKept();
                continue;
            }
            ASSERT_TRUE(result.Succeeded()) << result.detail;
            auto tracks = Catalog()->Xql("//Track");
            ASSERT_EQ(tracks->Length(), 3);
            std::set<std::string> titles;
            for (int i = 0; i < 3; ++i) titles.insert(tracks->Item(i)->GetAttribute("Title"));
            EXPECT_EQ(titles, (std::set<std::string>{"held 0", "held 1", "held 2"}));
            EXPECT_EQ(Count("Reading tags %33"), 1);
            WithOldCatalog();
        }
}

// A large file of zeros named like audio beside the tracks (a download not yet written, a disk
// image) is passed over after a look at its first bytes and named; the tracks are recorded.
TEST_F(ScanTest, ALargeFileOfZerosBesideTheTracksIsNamedAndPassedOver) {
    const std::string music = Folder("zeros", 3, false);
    for (const char* name : {"big.mp3", "big.mp4"}) {
        WriteTextFile(music + name, "");
        fs::resize_file(music + name, std::uintmax_t{2} << 30);  // sparse
    }
    for (int workers : {0, 4}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        ::testing::internal::CaptureStderr();
        const catalog::ScanResult& result = Scan(music, workers);
        const std::string told = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(result.Succeeded()) << result.detail;
        EXPECT_EQ(result.found, 5);
        EXPECT_EQ(result.recorded, 3);
        std::set<std::string> paths;
        auto tracks = Catalog()->Xql("//Track");
        for (int i = 0; i < tracks->Length(); ++i) paths.insert(tracks->Item(i)->GetAttribute("Path"));
        EXPECT_EQ(paths, (std::set<std::string>{music + "0.mp3", music + "1.mp3", music + "2.mp3"}));
        for (const char* name : {"big.mp3", "big.mp4"})
            EXPECT_NE(told.find(music + name), std::string::npos) << name << ": " << told;
    }
}

// A stop asked for while a long file is being read (frames at its start, then a quarter of a
// gigabyte of zeros TagLib looks through for the last frame) ends that reading too: the scan
// does not wait for it to read the whole file.
TEST_F(ScanTest, AStopWhileALongFileIsReadEndsThatReading) {
    WithOldCatalog();
    const std::string music = scratch_.Path("long/");
    fs::create_directories(music);
    support::media::WriteShortMp3(music + "long.mp3");
    fs::resize_file(music + "long.mp3", fs::file_size(music + "long.mp3") + (std::uintmax_t{256} << 20));
    bool stop = false;
    hooks_.stopRequested = [&] { return stop; };
    // Only a take still waiting for the file yields before its progress line.
    onYield_ = [&] {
        stop = stop || (scan_->CurrentPhase() == FullScan::Phase::Recording &&
                        Count("Reading tags %0") == 0);
    };
    const std::uint64_t before = BytesRead();
    const catalog::ScanResult& result = Scan(music, 1);
    EXPECT_EQ(result.outcome, ScanOutcome::Stopped);
    EXPECT_LT(BytesRead() - before, std::uint64_t{64} << 20);
    ExpectOldCatalogKept();
}

// Linked folders are walked as the music server walks them: each real folder once, a loop and
// a link to a folder above the music folder not entered.
TEST_F(ScanTest, LinkedFoldersAreScannedOnceEachWithoutLooping) {
    const std::string music = Folder("linked", 2);
    const std::string outside = Folder("outside", 1);
    fs::create_directory_symlink(outside, music + "link");
    fs::create_directory_symlink(outside, music + "again");
    fs::create_directory_symlink(music, music + "loop");
    fs::create_directory_symlink(scratch_.Dir(), music + "up");
    const auto& result = Scan(music);
    ASSERT_TRUE(result.Succeeded()) << result.detail;
    auto tracks = Catalog()->Xql("//Track");
    Texts titles;
    for (int i = 0; i < tracks->Length(); ++i)
        titles.push_back(tracks->Item(i)->GetAttribute("Title"));
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (Texts{"linked 0", "linked 1", "outside 0"}));
}

// Folders made in parent that its listing gives in the order of the stems: the walk reports a
// folder's entries in the listing's order, so the names are tried until it agrees.
Texts FoldersInListingOrder(const std::string& parent, const Texts& stems) {
    for (int attempt = 0; attempt < 500; ++attempt) {
        Texts names;
        for (const std::string& stem : stems) {
            names.push_back(stem + "-" + std::to_string(attempt));
            fs::create_directory(parent + names.back());
        }
        Texts listed;
        for (const auto& e : fs::directory_iterator(parent))
            if (std::find(names.begin(), names.end(), e.path().filename()) != names.end())
                listed.push_back(e.path().filename());
        if (listed == names) return names;
        for (const std::string& name : names) fs::remove(parent + name);
    }
    ADD_FAILURE() << "no names the listing gives in order";
    return stems;
}

// Makes folders below parent, one inside the other, and in the innermost a copy of a playable
// MP3 whose path is length bytes long, longer than a path the system opens (PATH_MAX): the
// folders are made and the file written each through the folder that holds it.
std::string MakeOverlongPath(const std::string& parent, std::size_t length) {
    const std::string name = "long.mp3";
    std::string path = parent;
    int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY);
    while (path.size() + 1 + name.size() < length) {
        const std::size_t room = length - path.size() - 2 - name.size();
        // No folder name shorter than 16 bytes is left for the last step.
        const std::string folder(room > 255 ? (room - 255 < 16 ? 200 : 255) : room, 'f');
        EXPECT_EQ(::mkdirat(fd, folder.c_str(), 0755), 0);
        const int inner = ::openat(fd, folder.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = inner;
        path += "/" + folder;
    }
    const std::string mp3 = [] {
        MediaScratch scratch;
        support::media::WriteShortMp3(scratch.Path("short.mp3"));
        return Slurp(scratch.Path("short.mp3"));
    }();
    const int file = ::openat(fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    EXPECT_EQ(::write(file, mp3.data(), mp3.size()), static_cast<ssize_t>(mp3.size()));
    ::close(file);
    ::close(fd);
    return path + "/" + name;
}

// An entry still there that leads nowhere is a file that cannot be read, not one that went
// away: a dangling link, a link loop and a path too long to open are passed over and named,
// and the walk goes on past them to the folders after them.
TEST_F(ScanTest, LinksThatLeadNowhereAndOverlongPathsArePassedOverAndNamed) {
    const std::string music = scratch_.Path("stale/");
    fs::create_directories(music);
    const Texts folders = FoldersInListingOrder(music, {"before", "deep", "after"});
    for (const std::string& folder : {folders[0], folders[2]})
        for (int i = 0; i < 2; ++i) {
            support::media::TrackTags t;
            t.title = folder.substr(0, folder.find('-')) + " " + std::to_string(i);
            catalogtest::WriteMp3(music + folder + "/" + std::to_string(i) + ".mp3", t);
        }
    fs::create_symlink(scratch_.Path("nowhere.mp3"), music + "dangling.mp3");
    fs::create_symlink("loop.mp3", music + "loop.mp3");
    const std::string overlong = MakeOverlongPath(music + folders[1], 5000);
    ASSERT_EQ(overlong.size(), 5000u);
    for (int workers : {0, 2}) {
        SCOPED_TRACE(workers);
        testing::internal::CaptureStderr();
        const auto& result = Scan(music, workers);
        const std::string told = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(result.Succeeded()) << result.detail;
        EXPECT_EQ(result.found, 7);
        auto tracks = Catalog()->Xql("//Track");
        Texts titles;
        for (int i = 0; i < tracks->Length(); ++i)
            titles.push_back(tracks->Item(i)->GetAttribute("Title"));
        EXPECT_EQ(titles, (Texts{"before 0", "before 1", "after 0", "after 1"})) << "in walk order";
        for (const std::string& entry :
             {music + "dangling.mp3 cannot be read (a link: No such file or directory)",
              music + "loop.mp3 cannot be read (a link: Too many levels of symbolic links)",
              overlong + " cannot be read (File name too long)"})
            EXPECT_NE(told.find(entry), std::string::npos) << entry << "\n" << told.substr(0, 300);
    }
}

// A folder reached by its own name and through a link is catalogued under its own name, so
// removing the link loses no track. Pop/ holds the same pair the other way round by name, so
// one of the two is met link first whatever the listing order.
TEST_F(ScanTest, AFolderBesideALinkToItIsCataloguedUnderItsOwnName) {
    const std::string music = scratch_.Path("both/");
    Folder("both/Rock", 2, false);
    fs::create_directory_symlink(music + "Rock", music + "dup");
    fs::create_directories(music + "Pop");
    fs::create_directory_symlink(music + "Pop/dup", music + "Pop/Rock");
    Folder("both/Pop/dup", 1, false);
    const auto& result = Scan(music);
    ASSERT_TRUE(result.Succeeded()) << result.detail;
    auto tracks = Catalog()->Xql("//Track");
    Texts paths;
    for (int i = 0; i < tracks->Length(); ++i)
        paths.push_back(tracks->Item(i)->GetAttribute("Path").substr(music.size()));
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (Texts{"Pop/dup/0.mp3", "Rock/0.mp3", "Rock/1.mp3"}));
}

// As an unprivileged user (CI runs as root, which reads every folder): 0 when the scan fails on
// the folder it cannot read and names it.
[[noreturn]] void ScanAsNobody(const std::string& music, const std::string& program) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
    platform::Array<std::string> list;
    catalog::FullScan scan({music, program, 0, 0, {}}, list, {});
    const catalog::ScanResult& result = scan.Run();
    if (result.outcome != ScanOutcome::WalkFailed) ::_exit(11);
    if (result.message != catalog::ScanWalkFailedMessage(music + "Locked")) {
        std::fprintf(stderr, "%s\n", result.message.c_str());
        ::_exit(12);
    }
    // The operator reads the folder's own path in the message.
    if (result.message.find("Could not read " + music + "Locked.") == std::string::npos)
        ::_exit(13);
    ::_exit(0);
}

TEST_F(ScanTest, UnreadableSubFolderFailsTheScanAndIsNamed) {
    WithOldCatalog();
    const std::string music = Folder("locked music", 2);
    Folder("locked music/Locked", 1);
    for (const auto& e : fs::recursive_directory_iterator(scratch_.Dir()))
        fs::permissions(e.path(), e.is_directory() ? fs::perms::all : fs::perms(0666));
    fs::permissions(scratch_.Dir(), fs::perms(0755));
    fs::permissions(music + "Locked", fs::perms::none);
    EXPECT_EXIT(ScanAsNobody(music, Program()), ::testing::ExitedWithCode(0), "");
    fs::permissions(music + "Locked", fs::perms::all);
    ExpectOldCatalogKept();
}

TEST_F(ScanTest, FolderGoneDuringTheWalkFailsAndKeepsTheOldCatalog) {
    WithOldCatalog();
    // walk/ holds only sub/, which holds only deeper/: after the first entry sub/ has been
    // listed and deeper/ is next, so removing it then makes the walk fail on it.
    Folder("walk/sub/deeper", 3);
    std::string music = scratch_.Path("walk/");
    onYield_ = [&] { fs::remove_all(scratch_.Path("walk/sub/deeper")); };
    const auto& result = Scan(music);
    EXPECT_EQ(result.outcome, ScanOutcome::WalkFailed) << result.detail;
    EXPECT_EQ(log_.back(), "close");
    EXPECT_EQ(tracklist_.Count(), 0);
    EXPECT_EQ(Count("Reading tags %0"), 0);
    ExpectOldCatalogKept();
}

TEST_F(ScanTest, FolderGoneWhileTagsAreReadFailsAndKeepsTheOldCatalog) {
    WithOldCatalog();
    std::string music = Folder("drive", 4);
    bool reading = false;
    hooks_.progressBar = [&](int) {
        if (!reading) fs::remove_all(scratch_.Path("drive"));  // pulled out after the first
        reading = true;
    };
    const auto& result = Scan(music, 2);
    EXPECT_EQ(result.outcome, ScanOutcome::WalkFailed) << result.detail;
    EXPECT_EQ(tracklist_.Count(), 0);
    ExpectOldCatalogKept();
    EXPECT_FALSE(fs::exists(Program("Catalog/") + catalog::kStagingFolderName));
}

TEST_F(ScanTest, FilesGoneWhileTagsAreReadFailEvenWhenTheFolderStays) {
    WithOldCatalog();
    std::string music = Folder("mount", 4);
    bool reading = false;
    hooks_.progressBar = [&](int) {
        if (!reading)  // a mount point left behind by a drive that was pulled out
            for (int i = 0; i < 4; ++i) fs::remove(music + std::to_string(i) + ".mp3");
        reading = true;
    };
    const auto& result = Scan(music);
    EXPECT_EQ(result.outcome, ScanOutcome::WalkFailed) << result.detail;
    EXPECT_EQ(log_.back(), "close");
    ExpectOldCatalogKept();
}

TEST_F(ScanTest, DocumentThatCannotBeSavedFailsAndKeepsTheOldCatalog) {
    WithOldCatalog();
    std::string music = Folder("save", 2);
    // Something in the way of the staged document.
    onYield_ = [&] {
        fs::create_directories(Program("Catalog/") + catalog::kStagingFolderName +
                               "/Catalog.xml/x");
    };
    const auto& result = Scan(music);
    EXPECT_EQ(result.outcome, ScanOutcome::Failed);
    EXPECT_EQ(result.message, catalog::kScanFailedMessage);
    EXPECT_EQ(log_.back(), "close");
    EXPECT_EQ(tracklist_.Count(), 0);
    fs::remove_all(Program("Catalog/") + catalog::kStagingFolderName);
    ExpectOldCatalogKept();
}

TEST_F(ScanTest, MissingCatalogFolderFailsBeforeTheWalk) {
    fs::remove_all(Program("Catalog"));
    const auto& result = Scan(Folder("any", 1));
    EXPECT_EQ(result.outcome, ScanOutcome::Failed);
    EXPECT_EQ(log_, (Texts{"close"}));
    EXPECT_FALSE(fs::exists(Program("Catalog")));
}

// The track plays all the same: it is kept, shows the fallback cover, and the next track's
// number and cover are its own.
TEST_F(ScanTest, FileWithABrokenTagPictureIsKeptWithoutACover) {
    std::string music = Folder("skip", 0);
    support::media::TrackTags t;
    t.title = "Broken cover";
    catalogtest::WriteMp3(music + "broken.mp3", t, std::string("\xFF\xD8 not a jpeg", 12));
    // A tag picture far too large to decode is no cover either, nor is a vector picture.
    int other = 0;
    for (const std::string& picture :
         {support::media::MakeBlackPng(16000, 16000), support::media::MakeSmallSvg()}) {
        const std::string otherMusic = Folder("other" + std::to_string(other++), 0);
        catalogtest::WriteMp3(otherMusic + "other.mp3", t, picture);
        const catalog::ScanResult otherResult = Scan(otherMusic);
        ASSERT_TRUE(otherResult.Succeeded());
        EXPECT_EQ(otherResult.recorded, 1);
        EXPECT_EQ(otherResult.unreadableCovers, 1);
        EXPECT_EQ(Names(Program("Catalog")), (Texts{"Catalog.xml", "zvc.jpg"}));
    }

    const catalog::ScanResult& result = Scan(music);
    ASSERT_TRUE(result.Succeeded());
    EXPECT_EQ(result.recorded, 1);
    EXPECT_EQ(result.unreadableCovers, 1);
    auto tracks = Catalog()->Xql("//Track");
    ASSERT_EQ(tracks->Length(), 1);
    EXPECT_EQ(tracks->Item(0)->GetAttribute("Title"), "Broken cover");
    EXPECT_EQ(tracks->Item(0)->GetAttribute("TrackImage"), Program("Catalog/0.jpg"));
    EXPECT_EQ(Names(Program("Catalog")), (Texts{"Catalog.xml", "zvc.jpg"}));
    EXPECT_EQ(catalog::ScanClosingMessage(result),
              "Music catalog made\n\n1 cover could not be read. Its track shows the standard "
              "cover");
    catalog::ScanResult two = result;
    two.unreadableCovers = 2;
    EXPECT_EQ(catalog::ScanClosingMessage(two),
              "Music catalog made\n\n2 covers could not be read. Their tracks show the "
              "standard cover");
    two.unreadableCovers = 0;
    EXPECT_EQ(catalog::ScanClosingMessage(two), "");
}

// Each tag text is cut to its first 1,024 code points before it is filtered, so the stored
// text is the cut one's filtered form; a genre of one text in a list is cut the same.
TEST_F(ScanTest, TagTextsAreCutTo1024CodePointsBeforeTheFilter) {
    std::string music = Folder("long", 0);
    const std::string a1020(1020, 'a'), e1024 = [] {
        std::string e;
        for (int i = 0; i < 1024; ++i) e += "\u00e9";
        return e;
    }();
    support::media::TrackTags t;
    t.title = a1020 + "(b)" + std::string(10, 'c');  // cut after "(b)c", then filtered
    t.artist = e1024 + "&tail";
    t.album = e1024;
    t.properties["GENRE"] = {a1020 + "-Pop-" + std::string(2000, 'z'), "Other"};
    catalogtest::WriteMp3(music + "long.mp3", t);
    ASSERT_TRUE(Scan(music).Succeeded());
    auto tracks = Catalog()->Xql("//Track");
    ASSERT_EQ(tracks->Length(), 1);
    EXPECT_EQ(tracks->Item(0)->GetAttribute("Title"), a1020 + "bc");
    EXPECT_EQ(tracks->Item(0)->GetAttribute("Artist"), e1024);
    EXPECT_EQ(tracks->Item(0)->GetAttribute("Album"), e1024);
    EXPECT_EQ(tracks->Item(0)->GetAttribute("Genre"), a1020 + "Pop");
}

// A tag text with an invalid sequence keeps its valid parts, the sequence shown as U+FFFD.
TEST_F(ScanTest, ATagTextWithAnInvalidSequenceKeepsItsValidParts) {
    std::string music = Folder("invalid", 0);
    support::media::WriteMp3WithTag(
        music + "invalid.mp3",
        support::media::Id3v2Tag(4, {{"TIT2", std::string("\x03" "Caf\xC3\xA9 \xFF bar", 12)},
                                     {"TPE1", std::string("\x01\xFF\xFE" "A\0\x00\xDC", 7)}}));
    ASSERT_TRUE(Scan(music).Succeeded());
    auto tracks = Catalog()->Xql("//Track");
    ASSERT_EQ(tracks->Length(), 1);
    EXPECT_EQ(tracks->Item(0)->GetAttribute("Title"), "Caf\u00e9 \uFFFD bar");
    EXPECT_EQ(tracks->Item(0)->GetAttribute("Artist"), "A\uFFFD");
}

// A front cover that cannot be read (broken or empty) gives way to the next picture of the tag;
// only a track none of whose pictures can be read shows the fallback.
TEST_F(ScanTest, AFrontCoverThatCannotBeReadGivesWayToTheNextPicture) {
    const std::string broken("\xFF\xD8 not a jpeg", 12);
    const std::string back = support::media::MakeCoverJpeg(40, 40, 1);
    const std::string artist = support::media::MakeCoverJpeg(40, 40, 2);
    constexpr int kFront = 3, kBack = 4, kArtist = 8;
    for (int workers : {0, 4}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        const std::string music = scratch_.Path("fronts" + std::to_string(workers) + "/");
        fs::create_directories(music);
        auto track = [&](const std::string& name,
                         const std::vector<std::pair<int, std::string>>& pictures) {
            support::media::TrackTags t;
            t.title = name;
            catalogtest::WriteMp3(music + name + ".mp3", t);
            for (const auto& [type, picture] : pictures)
                support::media::AddMp3Picture(music + name + ".mp3", type, picture);
        };
        // Six files share the broken front, so that with workers one may wait on another's.
        for (int i = 0; i < 6; ++i)
            track("a" + std::to_string(i), {{kBack, back}, {kFront, broken}});
        track("b", {{kFront, ""}, {kArtist, artist}});
        track("c", {{kFront, broken}, {kFront, broken + "!"}, {kBack, broken + "?"}});
        const catalog::ScanResult& result = Scan(music, workers);
        ASSERT_TRUE(result.Succeeded()) << result.detail;
        EXPECT_EQ(result.recorded, 8);
        EXPECT_EQ(result.unreadableCovers, 1);
        auto tracks = Catalog()->Xql("//Track");
        ASSERT_EQ(tracks->Length(), 8);
        for (int i = 0; i < 8; ++i) {
            const std::string title = tracks->Item(i)->GetAttribute("Title");
            SCOPED_TRACE(title);
            const std::string cover = Program("Catalog/" + std::to_string(i) + ".jpg");
            if (title == "c")
                EXPECT_FALSE(fs::exists(cover));
            else
                EXPECT_TRUE(Slurp(cover) == catalog::ScanCoverJpeg(title == "b" ? artist : back));
        }
    }
}

// Only what is no regular file is told as such (the scan says so when it skips it): a file
// that is missing or cannot be opened is not.
TEST(MediaFileReading, OnlyAFifoOrADeviceIsNoRegularFile) {
    MediaScratch scratch;
    const std::string fifo = scratch.Path("pipe.mp3"), folder = scratch.Path("folder.mp3");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder);
    const struct {
        std::string path;
        bool notRegular;
    } cases[] = {
        {fifo, true}, {"/dev/null", true}, {scratch.Path("missing.mp3"), false}, {folder, false}};
    for (const auto& c : cases) {
        const catalog::MediaFileReading r = catalog::ReadMediaFile(c.path);
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_EQ(r.notRegular, c.notRegular) << c.path;
    }
}

TEST_F(ScanTest, AbandonedFileLeavesNoTrackAndNoCoverForTheNext) {
    // A fails after its cover was decoded (its properties cannot be read); B has no cover.
    std::string music = scratch_.Path("fake/");
    fs::create_directories(music + "sub");
    WriteTextFile(music + "a.mp3", "");
    WriteTextFile(music + "sub/b.mp3", "");
    auto a = std::make_shared<platform::FakeTagFile>();
    a->title = "A";
    a->cover = support::media::MakeCoverJpeg(20, 20);
    a->propertiesFail = true;
    auto b = std::make_shared<platform::FakeTagFile>();
    b->title = "B";
    b->genre = "Soul";
    platform::SetTagReaderOpener([&](const std::string& path) {
        return std::make_unique<platform::FakeTagReader>(path == music + "a.mp3" ? a : b);
    });
    const auto& result = Scan(music);
    platform::SetTagReaderOpener(nullptr);
    ASSERT_TRUE(result.Succeeded());
    auto tracks = Catalog()->Xql("//Track");
    ASSERT_EQ(tracks->Length(), 1);
    auto track = tracks->Item(0);
    EXPECT_EQ(track->GetAttribute("Title"), "B");
    EXPECT_EQ(track->GetAttribute("TrackId"), "0");
    EXPECT_EQ(track->GetAttribute("Genre"), "Soul");
    EXPECT_EQ(track->AttributeCount(), 11);
    EXPECT_FALSE(fs::exists(Program("Catalog/0.jpg")));
}

TEST_F(ScanTest, CoverIsStretchedOverTheWholeSquare) {
    std::string music = Folder("wide", 0);
    catalogtest::WriteMp3(music + "w.mp3", {}, support::media::MakeCoverPng(600, 400));
    ASSERT_TRUE(Scan(music).Succeeded());
    auto cover = platform::Picture::Open(platform::FolderItem::FromPath(Program("Catalog/0.jpg")));
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->Width(), 300);
    EXPECT_EQ(cover->Height(), 300);
    // The gradient's corners land in the square's corners: nothing is cut or padded.
    auto source = platform::Picture::FromData(support::media::MakeCoverPng(600, 400));
    auto near = [](uint32_t a, uint32_t b) {
        for (int shift : {0, 8, 16}) {
            int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
            if (d > 40 || d < -40) return false;
        }
        return true;
    };
    EXPECT_TRUE(near(cover->PixelAt(2, 2), source->PixelAt(4, 3)));
    EXPECT_TRUE(near(cover->PixelAt(297, 297), source->PixelAt(595, 396)));
    EXPECT_TRUE(near(cover->PixelAt(2, 297), source->PixelAt(4, 396)));
}

TEST_F(ScanTest, StepByStepReportsItsPhases) {
    std::string music = Folder("steps", 2, false);
    catalog::ScanSettings settings{music, Program(), 0, 0, {}};
    FullScan scan(settings, tracklist_, hooks_);
    EXPECT_EQ(scan.CurrentPhase(), FullScan::Phase::NotStarted);
    EXPECT_EQ(scan.Step(), FullScan::Phase::Discovering);
    while (scan.CurrentPhase() == FullScan::Phase::Discovering) scan.Step();
    EXPECT_EQ(scan.CurrentPhase(), FullScan::Phase::Recording);
    EXPECT_EQ(tracklist_.Count(), 2);
    scan.Step();
    EXPECT_EQ(scan.Recorded(), 1);
    EXPECT_EQ(scan.Document()->Xql("//Track")->Length(), 1);
    scan.Step();
    EXPECT_EQ(scan.Step(), FullScan::Phase::Finished);
    EXPECT_TRUE(scan.Result().Succeeded());
    EXPECT_EQ(scan.Result().recorded, 2);
    EXPECT_EQ(tracklist_.Count(), 0);
}

}  // namespace
