// A scan works on each distinct tag picture once: tracks with the same picture get identical
// cover files, different pictures never share one (not even when their digests agree), and
// every track whose picture cannot be read is still counted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalog/MusicLibrary.h"
#include "catalog/scan/CatalogStaging.h"
#include "catalog/scan/CoverPicture.h"
#include "catalog/scan/FullScan.h"
#include "catalog/scan/ScanCovers.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"
#include "platform/io/UnsyncedFile.h"
#include "platform/ui/Picture.h"
#include "support/MediaFixtures.h"

namespace {

namespace fs = std::filesystem;
using support::media::MediaScratch;
using Pictures = std::vector<std::string>;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The scan's own cover work, counting how often each picture (by its name) is worked on.
struct CountedSteps {
    explicit CountedSteps(const std::map<std::string, std::string>& n) : names(n) {}
    const std::map<std::string, std::string>& names;  // name to picture
    std::mutex lock;
    std::map<std::string, int> encoded;
    catalog::CoverSteps Steps(bool forgedDigest) {
        catalog::CoverSteps steps;
        steps.encode = [this](const std::string& picture) {
            {
                std::lock_guard guard(lock);
                for (const auto& [name, bytes] : names)
                    if (bytes == picture) ++encoded[name];
            }
            return catalog::ScanCoverJpeg(picture);
        };
        // Every picture of one length looks the same by its digest.
        if (forgedDigest) steps.digest = [](std::string_view) { return std::uint64_t{7}; };
        return steps;
    }
};

TEST(ScanCovers, EachDistinctPictureIsWorkedOnOnceAndNeverShared) {
    MediaScratch scratch;
    const std::string program = scratch.Path("program/");
    fs::create_directories(program + "Catalog");
    // Two pictures of the same length that differ in their pixels, and a broken one.
    const std::string a = support::media::MakeCoverPng(40, 40, 1);
    const std::string b = support::media::MakeCoverPng(40, 40, 2);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_NE(a, b);
    const std::string broken("\xFF\xD8 not a jpeg", 12);
    const std::map<std::string, std::string> albums = {{"a", a}, {"b", b}, {"broken", broken}};
    const std::string music = scratch.Path("music/");
    for (const auto& [album, picture] : albums) {
        fs::create_directories(music + album);
        for (int i = 0; i < 5; ++i)
            catalogtest::WriteMp3(music + album + "/" + std::to_string(i) + ".mp3", {}, picture);
    }

    std::vector<std::string> sameAsA;  // the cover files of album a
    for (int workers : {0, 6})
        for (bool forged : {false, true}) {
            SCOPED_TRACE(std::to_string(workers) + (forged ? " workers, forged digest" : " workers"));
            CountedSteps counted(albums);
            platform::Array<std::string> tracklist;
            catalog::ScanSettings settings{music, program, workers, 0, counted.Steps(forged)};
            catalog::FullScan scan(settings, tracklist, {});
            const catalog::ScanResult& result = scan.Run();
            ASSERT_TRUE(result.Succeeded()) << result.detail;
            EXPECT_EQ(result.recorded, 15);
            EXPECT_EQ(result.unreadableCovers, 5);
            EXPECT_EQ(counted.encoded,
                      (std::map<std::string, int>{{"a", 1}, {"b", 1}, {"broken", 1}}));

            auto doc = platform::New<platform::XmlDocument>();
            doc->LoadXml(platform::FolderItem::FromPath(program + "Catalog/Catalog.xml"));
            auto tracks = doc->Xql("//Track");
            ASSERT_EQ(tracks->Length(), 15);
            sameAsA.clear();
            for (int i = 0; i < tracks->Length(); ++i) {
                const std::string path = tracks->Item(i)->GetAttribute("Path");
                const std::string album = fs::path(path).parent_path().filename();
                const std::string cover = program + "Catalog/" + std::to_string(i) + ".jpg";
                SCOPED_TRACE(path);
                if (album == "broken") {
                    EXPECT_FALSE(fs::exists(cover));
                } else {
                    // The same bytes as the picture's own cover: nothing of the other album's.
                    EXPECT_EQ(Slurp(cover), catalog::ScanCoverJpeg(albums.at(album)));
                    if (album == "a") sameAsA.push_back(cover);
                }
            }
        }
    // Either writer of cover files, replacing one track's cover, leaves the others with the same
    // picture as they were.
    ASSERT_EQ(sameAsA.size(), 5u);
    platform::New<platform::Picture>(10, 10)->Save(platform::FolderItem::FromPath(sameAsA[0]),
                                                   platform::Picture::Formats::JPEG, 100);
    platform::WriteFileUnsynced(platform::FolderItem::FromPath(sameAsA[1]), "another cover");
    for (int i = 2; i < 5; ++i) EXPECT_EQ(Slurp(sameAsA[i]), catalog::ScanCoverJpeg(a));
}

// A file whose picture is still being worked on for another one does not hold its reader up:
// it is settled when taken, with that file's cover.
TEST(ScanCovers, PictureBeingWorkedOnIsSettledWithTheFirstFilesCover) {
    MediaScratch scratch;
    const std::string program = scratch.Path("program/");
    fs::create_directories(program + "Catalog");
    catalog::CatalogStaging staging(program);
    staging.Prepare();
    std::promise<void> arrived, release;
    std::shared_future<void> released = release.get_future().share();
    int encoded = 0;
    catalog::CoverSteps steps;
    steps.encode = [&](const std::string&) {
        ++encoded;
        arrived.set_value();
        released.wait();
        return std::string("cover bytes");
    };
    catalog::ScanCovers covers(staging, steps);
    catalog::StagedCover first;
    std::thread reader([&] { first = covers.Stage(0, "picture"); });
    arrived.get_future().wait();
    const catalog::StagedCover second = covers.Stage(1, "picture");
    EXPECT_TRUE(second.waiting);
    release.set_value();
    reader.join();
    const catalog::StagedCover settled = covers.Settle(1);
    EXPECT_EQ(encoded, 1);
    ASSERT_FALSE(first.name.empty());
    EXPECT_EQ(settled.name, first.name);
    EXPECT_FALSE(settled.unreadable);
    EXPECT_EQ(Slurp(staging.StagingFolder()->Path() + "/" + first.name), "cover bytes");
}

// A file whose first picture is being worked on for another file, and cannot be read, is settled
// with the next of its pictures.
TEST(ScanCovers, AWaitingPictureThatCannotBeReadGivesWayToTheNext) {
    MediaScratch scratch;
    const std::string program = scratch.Path("program/");
    fs::create_directories(program + "Catalog");
    catalog::CatalogStaging staging(program);
    staging.Prepare();
    std::promise<void> arrived, release;
    std::shared_future<void> released = release.get_future().share();
    catalog::CoverSteps steps;
    steps.encode = [&](const std::string& picture) {
        if (picture != "broken") return "cover of " + picture;
        arrived.set_value();
        released.wait();
        return std::string();
    };
    catalog::ScanCovers covers(staging, steps);
    catalog::StagedCover first;
    std::thread reader([&] { first = covers.Stage(0, Pictures{"broken"}); });
    arrived.get_future().wait();
    const catalog::StagedCover second = covers.Stage(1, Pictures{"broken", "back"});
    EXPECT_TRUE(second.waiting);
    release.set_value();
    reader.join();
    EXPECT_TRUE(first.unreadable);
    const catalog::StagedCover settled = covers.Settle(1);
    EXPECT_FALSE(settled.unreadable);
    ASSERT_FALSE(settled.name.empty());
    EXPECT_EQ(Slurp(staging.StagingFolder()->Path() + "/" + settled.name), "cover of back");
    // Without a waiting picture the first that can be read is taken at once; none: unreadable.
    const catalog::StagedCover third = covers.Stage(2, Pictures{"broken", "front", "back"});
    EXPECT_EQ(Slurp(staging.StagingFolder()->Path() + "/" + third.name), "cover of front");
    EXPECT_TRUE(covers.Stage(3, Pictures{"broken"}).unreadable);
    const catalog::StagedCover none = covers.Stage(4, Pictures{});
    EXPECT_FALSE(none.unreadable);
    EXPECT_TRUE(none.name.empty());
}

}  // namespace
