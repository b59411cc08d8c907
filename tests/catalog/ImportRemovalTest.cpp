// The removal of imported albums after the "Yes", without a window: which files it deletes and
// which it keeps because a link lies on the way, and a folder removed whole that is swapped for
// a link while its files go.
#include "catalog/ImportRemoval.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/FolderRemoval.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"
#include "support/MediaFixtures.h"

namespace {

namespace fs = std::filesystem;
using catalog::RemovalOutcome;
using catalog::RemovalResult;
using platform::FolderItem;
using Texts = std::vector<std::string>;

void WriteTextFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    support::media::WriteTextFile(path, text);
}

class RemovalOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        music_ = scratch_.Path("music/");
        imported_ = music_ + "Imported/";
        nas_ = scratch_.Path("nas/");
        fs::create_directories(imported_);
        fs::create_directories(nas_);
    }
    static std::string Track(const std::string& genre, const std::string& path, int id) {
        return "<Track Genre='" + genre + "' Album='A' Path='" + path + "' TrackId='" +
               std::to_string(id) + "'/>";
    }
    // Runs the removal of genre "New" over a catalog of tracks; err_ gets what it wrote.
    RemovalResult Remove(const std::string& tracks) {
        doc_ = platform::New<platform::XmlDocument>();
        doc_->LoadXml("<Catalog>" + tracks + "</Catalog>");
        testing::internal::CaptureStderr();
        const RemovalResult r = catalog::RemoveImportedAlbums(
            *doc_, "New", music_, FolderItem::FromPath(scratch_.Path("Catalog.xml")));
        err_ = testing::internal::GetCapturedStderr();
        return r;
    }
    Texts Ids() const {
        Texts ids;
        auto tracks = doc_->Xql("//Track");
        for (int i = 0; i < tracks->Length(); ++i)
            ids.push_back(tracks->Item(i)->GetAttribute("TrackId"));
        return ids;
    }

    support::media::MediaScratch scratch_;
    std::string music_, imported_, nas_, err_;
    platform::Ref<platform::XmlDocument> doc_;
};

// The file's own folder is a link to another disk: the track leaves the catalog, the file on
// the other disk stays and is named, whether the link is an album folder a kept track holds or
// a folder deeper down.
TEST_F(RemovalOnDisk, AFileWhoseOwnFolderIsALinkIsKept) {
    struct Case {
        const char* what;
        std::string link;  // below "Imported", to the other disk
        bool keptBeside;   // a kept track's file lies beside the removed one
    };
    for (const Case& c : {Case{"an album folder a kept track holds", "Shared", true},
                          Case{"a disc folder of an album", "Album/cd1", false}}) {
        SCOPED_TRACE(c.what);
        fs::remove_all(imported_);
        fs::remove_all(nas_);
        WriteTextFile(nas_ + "x.mp3", "x");
        WriteTextFile(nas_ + "keep.mp3", "k");
        fs::create_directories(fs::path(imported_ + c.link).parent_path());
        fs::create_directory_symlink(nas_, imported_ + c.link);
        const std::string x = imported_ + c.link + "/x.mp3";
        std::string tracks = Track("New", x, 0);
        if (c.keptBeside) tracks += Track("Rock", imported_ + c.link + "/keep.mp3", 1);
        const RemovalResult r = Remove(tracks);
        EXPECT_EQ(r.outcome, RemovalOutcome::Removed);
        EXPECT_EQ(r.kept, 1);
        EXPECT_NE(err_.find(x + " lies beyond a link"), std::string::npos) << err_;
        EXPECT_TRUE(fs::exists(nas_ + "x.mp3"));
        EXPECT_TRUE(fs::exists(nas_ + "keep.mp3"));
        EXPECT_TRUE(fs::is_symlink(imported_ + c.link));
        EXPECT_EQ(Ids(), c.keptBeside ? Texts{"1"} : Texts{});
    }
}

// "Imported" itself is a link to another disk that holds an import-genre album: nothing behind
// it is deleted, neither the album that would go whole nor a file that would go alone.
TEST_F(RemovalOnDisk, AnImportedFolderThatIsALinkKeepsEverythingBehindIt) {
    fs::remove(imported_);
    for (const char* f : {"New 20/a.mp3", "New 20/b.mp3", "Live/01.mp3", "Live/r.mp3"})
        WriteTextFile(nas_ + f, "x");
    fs::create_directory_symlink(nas_, imported_.substr(0, imported_.size() - 1));
    const RemovalResult r = Remove(Track("New", imported_ + "New 20/a.mp3", 0) +
                                   Track("New", imported_ + "New 20/b.mp3", 1) +
                                   Track("New", imported_ + "Live/01.mp3", 2) +
                                   Track("Rock", imported_ + "Live/r.mp3", 3));
    EXPECT_EQ(r.outcome, RemovalOutcome::Removed);
    EXPECT_EQ(r.kept, 2);  // the folder "New 20" and the file "Live/01.mp3"
    EXPECT_NE(err_.find(imported_ + "New 20 lies beyond a link"), std::string::npos) << err_;
    EXPECT_NE(err_.find(imported_ + "Live/01.mp3 lies beyond a link"), std::string::npos) << err_;
    for (const char* f : {"New 20/a.mp3", "New 20/b.mp3", "Live/01.mp3", "Live/r.mp3"})
        EXPECT_TRUE(fs::exists(nas_ + f)) << f;
    EXPECT_EQ(Ids(), Texts{"3"});
}

// Files and folders that are no longer there are no failure: the tracks still go.
TEST_F(RemovalOnDisk, WhatIsAlreadyGoneIsNoFailure) {
    WriteTextFile(imported_ + "Live/r.mp3", "x");
    const RemovalResult r = Remove(Track("New", imported_ + "New 20/a.mp3", 0) +
                                   Track("New", imported_ + "Live/01.mp3", 1) +
                                   Track("New", imported_ + "Gone/cd1/a.mp3", 2) +
                                   Track("Rock", imported_ + "Live/r.mp3", 3));
    EXPECT_EQ(r.outcome, RemovalOutcome::Removed);
    EXPECT_EQ(r.kept, 0);
    EXPECT_EQ(err_, "");
    EXPECT_TRUE(fs::exists(imported_ + "Live/r.mp3"));
    EXPECT_EQ(Ids(), Texts{"3"});
}

// The album folder is swapped for a link to another disk once its first file is gone, as a
// racing process could: the files still to go are never looked for behind the link.
TEST(FolderRemovalSwap, AFolderSwappedForALinkWhileItsFilesGoIsNeverFollowed) {
    support::media::MediaScratch scratch;
    const std::string album = scratch.Path("Album"), nas = scratch.Path("nas/");
    constexpr int kFiles = 3000;  // enough deletions left for the swap to land among them
    fs::create_directories(album);
    fs::create_directories(nas);
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "f" + std::to_string(i) + ".mp3";
        WriteTextFile(album + "/" + name, "x");
        WriteTextFile(nas + name, "x");
    }
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, album.c_str(), IN_DELETE), 0);
    bool swapped = false;
    std::thread swapper([&] {
        pollfd p{watch, POLLIN, 0};
        if (::poll(&p, 1, 10000) != 1) return;
        fs::rename(album, scratch.Path("Album away"));
        fs::create_directory_symlink(nas, album);
        swapped = true;
    });
    platform::DeleteEntireFolder(FolderItem::FromPath(album), true);
    swapper.join();
    ::close(watch);
    ASSERT_TRUE(swapped);
    int left = 0;
    for (const auto& e : fs::directory_iterator(nas)) left += e.is_regular_file();
    EXPECT_EQ(left, kFiles);
    EXPECT_TRUE(fs::is_symlink(album));
}

}  // namespace
