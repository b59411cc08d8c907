// The removal of imported albums after the "Yes", without a window: which files it deletes and
// which it keeps because a link lies on the way, and a folder removed whole that is swapped for
// a link while its files go.
#include "catalog/import/ImportRemoval.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "catalog/import/DriveImportJournals.h"
#include "catalog/import/ImportJournal.h"
#include "catalog/import/ImportRemovalJournal.h"
#include "catalog/import/ImportSteps.h"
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

// Before the catalog that no longer lists them is saved, the journal beside it names the album
// folders that go whole and the files that go alone, and says the list is whole; it is still
// there once the save is done and gone once they are deleted.
TEST_F(RemovalOnDisk, TheJournalNamesWhatGoesBeforeTheCatalogIsSaved) {
    WriteTextFile(imported_ + "New 20/a.mp3", "x");
    WriteTextFile(imported_ + "Live/01.mp3", "x");
    WriteTextFile(imported_ + "Live/r.mp3", "x");
    WriteTextFile(scratch_.Path("Catalog.xml"), "<Catalog/>");
    const std::string journal = scratch_.Path(".removal-journal/removal");
    std::vector<std::pair<std::string, std::string>> seen;  // step, the journal then
    bool listedAtNoted = false;
    catalog::SetImportStepHook([&](std::string_view step) {
        std::ifstream in(journal);
        seen.emplace_back(std::string(step),
                          std::string(std::istreambuf_iterator<char>(in), {}));
        if (step == catalog::import_step::kRemovalNoted) {
            std::ifstream c(scratch_.Path("Catalog.xml"));
            listedAtNoted = std::string(std::istreambuf_iterator<char>(c), {}) == "<Catalog/>";
        }
    });
    const RemovalResult r = Remove(Track("New", imported_ + "New 20/a.mp3", 0) +
                                   Track("New", imported_ + "Live/01.mp3", 1) +
                                   Track("Rock", imported_ + "Live/r.mp3", 2));
    catalog::SetImportStepHook(nullptr);
    EXPECT_EQ(r.outcome, RemovalOutcome::Removed);
    const std::string lines = "D " + imported_ + "New 20\nF " + imported_ + "Live/01.mp3\nS \n";
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen.front(), std::make_pair(std::string("removal-noted"), lines));
    EXPECT_TRUE(listedAtNoted);  // the catalog not saved yet
    EXPECT_EQ(seen[1], std::make_pair(std::string("removal-saved"), lines));
    EXPECT_EQ(seen.back(), std::make_pair(std::string("removal-done"), lines));
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_FALSE(fs::exists(imported_ + "New 20"));
    EXPECT_FALSE(fs::exists(imported_ + "Live/01.mp3"));
}

// A journal left by a removal cut off: what it names goes only when the list was whole, the
// path lies below "Imported" in its normal form, no link is on the way and the catalog lists
// nothing there; the rest is named and kept, and the journal goes.
TEST_F(RemovalOnDisk, ACutRemovalIsFinishedOnlyInsideTheImportFolder) {
    struct Case {
        const char* what;
        Texts records;      // the journal's lines
        std::string listed; // the catalog's tracks
        Texts gone, kept;   // below the scratch folder
        catalog::RemovalRecovery end;
    };
    // "@" stands for the scratch folder: a record without it is a relative path.
    const std::string rec = "@music/Imported/", imp = "music/Imported/";
    for (const Case& c : {
             Case{"saved: the album and the single file go",
                  {"D " + rec + "New 20", "F " + rec + "Live/01.mp3", "S "},
                  "",
                  {imp + "New 20", imp + "Live/01.mp3"},
                  {imp + "Live/r.mp3"},
                  catalog::RemovalRecovery::Finished},
             Case{"the list not whole: the save had not begun",
                  {"D " + rec + "New 20", "F " + rec + "Live/01.mp3"},
                  "",
                  {},
                  {imp + "New 20/a.mp3", imp + "Live/01.mp3"},
                  catalog::RemovalRecovery::Dropped},
             Case{"still listed: the save did not happen",
                  {"D " + rec + "New 20", "F " + rec + "Live/01.mp3", "S "},
                  Track("New", rec + "New 20/a.mp3", 0) + Track("New", rec + "Live/01.mp3", 1),
                  {},
                  {imp + "New 20/a.mp3", imp + "Live/01.mp3"},
                  catalog::RemovalRecovery::Finished},
             Case{"outside once made normal, relative, no album folder",
                  {"F @music/Own/own.mp3", "F " + rec + "../Own/own.mp3", "D " + rec + "New 20/..",
                   "F " + rec + "Live/./01.mp3", "F " + imp + "Live/r.mp3", "D " + rec + "Live/cd1",
                   "D @nas", "S "},
                  "",
                  {imp + "Live/01.mp3"},
                  {"music/Own/own.mp3", imp + "Live/r.mp3", imp + "Live/cd1/x.mp3",
                   imp + "New 20/a.mp3", "nas/x.mp3"},
                  catalog::RemovalRecovery::Finished},
             Case{"a link on the way",
                  {"F " + rec + "Linked/x.mp3", "D " + rec + "Linked", "S "},
                  "",
                  {imp + "Linked"},
                  {"nas/x.mp3"},
                  catalog::RemovalRecovery::Finished},
         }) {
        SCOPED_TRACE(c.what);
        fs::remove_all(scratch_.Path("music"));
        fs::remove_all(nas_);
        for (const char* f : {"music/Imported/New 20/a.mp3", "music/Imported/Live/01.mp3",
                              "music/Imported/Live/r.mp3", "music/Imported/Live/cd1/x.mp3",
                              "music/Own/own.mp3", "nas/x.mp3"})
            WriteTextFile(scratch_.Path(f), "x");
        fs::create_directory_symlink(nas_, imported_ + "Linked");
        auto full = [&](std::string text) {
            for (size_t at; (at = text.find('@')) != std::string::npos;)
                text.replace(at, 1, scratch_.Path(""));
            return text;
        };
        std::string journal;
        for (const std::string& line : c.records) journal += full(line) + "\n";
        WriteTextFile(scratch_.Path(".removal-journal/removal"), journal);
        WriteTextFile(scratch_.Path("Catalog.xml"), "<Catalog>" + full(c.listed) + "</Catalog>");
        testing::internal::CaptureStderr();
        const catalog::RemovalRecovery end =
            catalog::FinishInterruptedRemoval(scratch_.Path(""), music_);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(end, c.end) << err;
        for (const std::string& f : c.gone)
            EXPECT_FALSE(fs::exists(fs::symlink_status(scratch_.Path(f)))) << f;
        for (const std::string& f : c.kept) EXPECT_TRUE(fs::exists(scratch_.Path(f))) << f;
        EXPECT_FALSE(fs::exists(scratch_.Path(".removal-journal/removal")));
        EXPECT_EQ(catalog::StuckJournalWarning(), "");
    }
}

// A journal that cannot be read or removed, or a catalog that cannot be read to tell what
// stays: nothing is deleted, the journal stays, and the banner's text says why until a later
// try puts it right.
TEST_F(RemovalOnDisk, AJournalThatCannotBePutRightStaysAndIsTold) {
    struct Case {
        const char* what;
        std::function<void()> plant;
        std::string told;
    };
    const std::string folder = scratch_.Path(".removal-journal");
    const std::string journal = folder + "/removal";
    auto whole = [&] { WriteTextFile(journal, "D " + imported_ + "New 20\nS \n"); };
    for (const Case& c : {
             Case{"a folder under its name",
                  [&] { WriteTextFile(journal + "/x", "x"); },
                  "Catalog/.removal-journal/removal is a folder"},
             Case{"its folder a link",
                  [&] {
                      WriteTextFile(nas_ + "removal", "D " + imported_ + "New 20\nS \n");
                      fs::create_directory_symlink(nas_, folder);
                  },
                  "Catalog/.removal-journal is a link"},
             Case{"the file a link",
                  [&] {
                      WriteTextFile(nas_ + "journal", "D " + imported_ + "New 20\nS \n");
                      fs::create_directories(folder);
                      fs::create_symlink(nas_ + "journal", journal);
                  },
                  "Catalog/.removal-journal/removal is a link"},
             Case{"the catalog unreadable",
                  [&] {
                      whole();
                      WriteTextFile(scratch_.Path("Catalog.xml"), "<Catalog>");
                  },
                  "the catalog cannot be read"},
         }) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::remove_all(nas_);
        fs::create_directories(nas_);
        WriteTextFile(scratch_.Path("Catalog.xml"), "<Catalog/>");
        WriteTextFile(imported_ + "New 20/a.mp3", "x");
        c.plant();
        testing::internal::CaptureStderr();
        EXPECT_EQ(catalog::FinishInterruptedRemoval(scratch_.Path(""), music_),
                  catalog::RemovalRecovery::Stuck);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(fs::exists(imported_ + "New 20/a.mp3"));
        EXPECT_TRUE(fs::exists(fs::symlink_status(journal)));
        EXPECT_EQ(catalog::StuckJournalWarning(), "Removal journal stuck: " + c.told);
        // Put right: the next try finishes it and the banner tells nothing more.
        fs::remove_all(folder);
        whole();
        WriteTextFile(scratch_.Path("Catalog.xml"), "<Catalog/>");
        EXPECT_EQ(catalog::FinishInterruptedRemoval(scratch_.Path(""), music_),
                  catalog::RemovalRecovery::Finished);
        EXPECT_FALSE(fs::exists(imported_ + "New 20"));
        EXPECT_EQ(catalog::StuckJournalWarning(), "");
    }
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
