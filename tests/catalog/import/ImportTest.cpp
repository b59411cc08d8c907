// The import from drives on the real main window (offscreen): the drive watch, the import of a
// generated drive into the catalog and onto disk, the tags written back into the copies, the
// advert branch, the room question, the removal of imported albums, the drive list with the
// shell replaced, and the names from a drive's tags that must stay inside "Imported".
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "catalog/MusicLibrary.h"
#include "catalog/WindowProgram.h"
#include "support/LoopPass.h"
#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "catalog/CatalogDocument.h"
#include "catalog/CatalogLoad.h"
#include "catalog/import/DriveImportRun.h"
#include "catalog/import/ImportJournal.h"
#include "catalog/import/ImportSteps.h"
#include "catalog/ScanDialog.h"
#include "controls/MessageContainer.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FakeShellRunner.h"
#include "platform/io/DiskFlush.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/io/ShellRunner.h"
#include "platform/tags/TagLibFileRef.h"
#include "platform/tags/TagReader.h"
#include "platform/ui/ApplicationDialogs.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopListBox.h"
#include "platform/ui/Picture.h"
#include "support/AsNobody.h"
#include "support/MediaFixtures.h"
#include "support/OffscreenDriver.h"
#include "support/WindowState.h"

namespace {

namespace fs = std::filesystem;
using platform::FolderItem;
using platform::Ref;
using support::media::TrackTags;
using support::media::WriteTextFile;
using Texts = std::vector<std::string>;

// A look at the window after each progress line the import shows, the import waiting for it.
class ProgressWatch {
  public:
    explicit ProgressWatch(std::function<void()> look) {
        catalog::SetImportProgressWatch(std::move(look));
    }
    ~ProgressWatch() { catalog::SetImportProgressWatch(nullptr); }
    ProgressWatch(const ProgressWatch&) = delete;
    ProgressWatch& operator=(const ProgressWatch&) = delete;
};

class Import : public ::testing::Test {
  protected:
    void SetUp() override {
        program_ = catalogtest::MakeWindowProgram(scratch_);
        music_ = scratch_.Path("music/");
        drive_ = scratch_.Path("drive/");
        fs::create_directories(program_ + "Advertising Images");
        fs::create_directories(music_);
        fs::create_directories(drive_);
        driver_ = std::make_unique<test::OffscreenDriver>();
        PreferencesModule::Initialize("Zelvora");
        auto& p = *PreferencesModule::Preferences();
        p["NavStyle"] = "jukebox";
        p["TileSpacing"] = 10;
        p["TileSize"] = 250;
        p["TileWidth"] = 200;
        p["NavigationMethod"] = "album";
        p["TrackSource"] = music_;
        p["UpdateAlbumName"] = "New";
        p["UpdateDrive"] = drive_;
        window_ = test::MakeQuietWindow();
        window_->Popular = platform::New<platform::Dictionary>();
        WithCatalog(
            "<Track Genre='Pop' Album='A' TrackId='0' Path='/x/0.mp3'/>"
            "<Track Genre='Pop' Album='A' TrackId='1' Path='/x/1.mp3'/>");
    }
    void TearDown() override {
        platform::SetShellRunner(nullptr);
        ScanDialog::CloseInstance();
        test::CloseWindow(window_, driver_);
        platform::SetProgramFolder("");
    }

    MainWindow& W() { return *window_; }
    PreferencesModule::Prefs& Prefs() { return *PreferencesModule::Preferences(); }
    // Twenty import albums, "New 1" to "New 20", each folder with its one track: the catalog's
    // elements for them.
    std::string TwentyImportAlbums() {
        std::string tracks;
        for (int n = 1; n <= 20; ++n) {
            const std::string album = "New " + std::to_string(n);
            tracks += "<Track Genre='New' Album='" + album + "' TrackId='" + std::to_string(n) +
                      "' Path='" + music_ + "Imported/" + album + "/t.mp3'/>";
            fs::create_directories(music_ + "Imported/" + album);
            WriteTextFile(music_ + "Imported/" + album + "/t.mp3", "x");
        }
        return tracks;
    }
    // A file where the catalog folder was, so that nothing can be stored there; the folder is
    // kept aside until PutTheCatalogFolderBack.
    void PutAFileWhereTheCatalogFolderIs() {
        fs::rename(program_ + "Catalog", scratch_.Path("catalog-away"));
        WriteTextFile(program_ + "Catalog", "a file where the catalog folder was");
    }
    void PutTheCatalogFolderBack() {
        fs::remove(program_ + "Catalog");
        fs::rename(scratch_.Path("catalog-away"), program_ + "Catalog");
    }
    void WithCatalog(const std::string& tracks) {
        WriteTextFile(program_ + "Catalog/Catalog.xml", "<Catalog>" + tracks + "</Catalog>");
        W().LoadCatalog();
        ASSERT_TRUE(MainWindow::Doc);
    }
    Ref<platform::XmlDocument> OnDisk() {
        auto doc = platform::New<platform::XmlDocument>();
        doc->LoadXml(FolderItem::FromPath(program_ + "Catalog/Catalog.xml"));
        return doc;
    }
    static Texts Attributes(const Ref<platform::XmlNode>& n, const Texts& names) {
        Texts out;
        for (const auto& name : names) out.push_back(n->GetAttribute(name));
        return out;
    }
    void Mp3(const std::string& path, const std::string& title, const std::string& genre,
             const std::string& album, const std::string& cover = {}) {
        TrackTags t;
        t.title = title;
        t.artist = "The Band";
        t.genre = genre;
        t.album = album;
        t.year = 1999;
        fs::create_directories(fs::path(path).parent_path());
        catalogtest::WriteMp3(path, t, cover);
    }
    // One tick of the drive watch; an import it starts has ended when it returns.
    void Tick() {
        W().UpdateTimer_Action(nullptr);
        WaitForTheImport(W());
    }
    static void WaitForTheImport(MainWindow& w) {
        test::RunMainLoopUntil([&w] { return !w.DriveImportJob; });
    }
    void ImportFrom(const std::string& drive) {
        W().UpdateCatalog(FolderItem::FromPath(drive));
        WaitForTheImport(W());
    }
    // The drive taken out and put back, one tick each.
    void Reinsert() {
        fs::rename(drive_, scratch_.Path("out"));
        Tick();
        fs::rename(scratch_.Path("out"), drive_);
        Tick();
    }
    std::string Banner() { return W().MessageContainer1()->Message(); }
    // "Delete imported albums" pressed; the removal it starts on its worker has ended when this
    // returns.
    void PressDelete() {
        W().DeleteUpdatesButton_MouseDown(nullptr, 0, 0);
        test::RunMainLoopUntil([this] { return !W().RemovalJob; });
    }
    // The catalog file becomes a folder that holds a file: no file can be renamed over it.
    void FailTheCatalogsSave() {
        fs::remove(program_ + "Catalog/Catalog.xml");
        fs::create_directory(program_ + "Catalog/Catalog.xml");
        WriteTextFile(program_ + "Catalog/Catalog.xml/in the way", "x");
    }
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Three tracks on a drive that was out and is back: the next watch tick imports them.
    void ThreeTracksOnTheDriveInserted() {
        for (int i = 0; i < 3; ++i) Mp3(drive_ + std::to_string(i) + ".mp3", "T", "G", "A");
        fs::rename(drive_, scratch_.Path("out"));
        Tick();
        fs::rename(scratch_.Path("out"), drive_);
    }
    void RunImport() {
        driver_->RunPending();
        Tick();
    }
    void ExitButtonDuringTheImport(bool power);
    static Ref<platform::TagLibTag> TagsOf(const std::string& path) {
        return platform::TagLibFileRef::Open(FolderItem::FromPath(path))->tags();
    }

    support::media::MediaScratch scratch_;
    std::string program_, music_, drive_;
    std::unique_ptr<test::OffscreenDriver> driver_;
    Ref<MainWindow> window_;
};

TEST_F(Import, ADriveInAtStartIsTakenUpOnlyAfterItWasOutAndBack) {
    Mp3(drive_ + "a.mp3", "One", "Pop", "X");
    Tick();
    EXPECT_TRUE(W().DriveInserted);
    EXPECT_TRUE(W().UpdateInProgress);
    EXPECT_FALSE(fs::exists(music_ + "Imported"));

    Reinsert();
    EXPECT_TRUE(fs::exists(music_ + "Imported/New 20/a.mp3"));
    EXPECT_EQ(OnDisk()->Xql("//Track")->Length(), 3);
    // Staying in gives no second import.
    Tick();
    Tick();
    EXPECT_EQ(OnDisk()->Xql("//Track")->Length(), 3);
}

TEST_F(Import, TheWindowsTimerWatchesOnceASecond) {
    Mp3(drive_ + "a.mp3", "One", "Pop", "X");
    fs::rename(drive_, scratch_.Path("out"));
    driver_->Advance(1000);
    EXPECT_FALSE(W().UpdateInProgress);
    fs::rename(scratch_.Path("out"), drive_);
    driver_->Advance(1000);
    WaitForTheImport(W());
    EXPECT_TRUE(W().DriveInserted);
    EXPECT_TRUE(fs::exists(music_ + "Imported/New 20/a.mp3"));
}

TEST_F(Import, AnEmptyChoiceIsNoDrive) {
    Prefs()["UpdateDrive"] = std::string();
    Tick();
    EXPECT_FALSE(W().DriveInserted);
    EXPECT_FALSE(W().UpdateInProgress);
    Tick();
    EXPECT_FALSE(fs::exists(music_ + "Imported"));
}

TEST_F(Import, AnInsertionDuringOtherLongWorkWaitsForIt) {
    Mp3(drive_ + "a.mp3", "One", "Pop", "X");
    fs::rename(drive_, scratch_.Path("out"));
    Tick();
    fs::rename(scratch_.Path("out"), drive_);
    platform::DesktopApplication::BeginLongWork();
    Tick();
    Tick();
    EXPECT_FALSE(W().UpdateInProgress);  // the insertion is still to be taken up
    EXPECT_FALSE(fs::exists(music_ + "Imported"));
    platform::DesktopApplication::EndLongWork();
    Tick();
    EXPECT_TRUE(fs::exists(music_ + "Imported/New 20/a.mp3"));
}

TEST_F(Import, AMixedDriveBecomesTheNextImportAlbumWithTagsWrittenBack) {
    const std::string cover = support::media::MakeCoverJpeg(64, 48);
    Mp3(drive_ + "a.mp3", "It's (One)", "Pop", "X", cover);
    Mp3(drive_ + "sub/b.mp3", "Two", "Rock", "Y");
    Mp3(drive_ + "sub/c.mp3", "Three", "Jazz", "Z");
    Reinsert();

    const std::string album = music_ + "Imported/New 20/";
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) EXPECT_TRUE(fs::exists(album + name));
    EXPECT_TRUE(fs::exists(album + "New.jpg"));
    auto doc = OnDisk();
    auto tracks = doc->Xql("//Track[@Genre='New']");
    ASSERT_EQ(tracks->Length(), 3);
    Ref<platform::XmlNode> first = doc->Xql("//Track[@Title='Its One']")->Item(0);
    Texts order;
    for (int i = 0; i < first->AttributeCount(); ++i) order.push_back(first->AttributeName(i));
    EXPECT_EQ(order, (Texts{"TrackImage", "Path", "Format", "Year", "SubGenre", "Genre", "Album",
                            "AlbumArtist", "Artist", "Title", "TrackId"}));
    Texts ids, paths;  // in the drive's walk order
    for (int i = 0; i < 3; ++i) {
        ids.push_back(tracks->Item(i)->GetAttribute("TrackId"));
        paths.push_back(tracks->Item(i)->GetAttribute("Path"));
        EXPECT_EQ(tracks->Item(i)->GetAttribute("Album"), "New 20");
    }
    EXPECT_EQ(ids, (Texts{"2", "3", "4"}));
    const std::string id = first->GetAttribute("TrackId");
    EXPECT_EQ(
        Attributes(first, {"TrackImage", "Path", "Format", "Year", "Artist"}),
        (Texts{program_ + "Catalog/" + id + ".jpg", album + "a.mp3", "mp3", "1999", "The Band"}));
    // The cover thumbnail at the picture's own size; no file for a copy without a picture.
    auto thumb = platform::Picture::Open(FolderItem::FromPath(program_ + "Catalog/" + id + ".jpg"));
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->Width(), 64);
    for (const std::string& other : ids) {
        if (other != id) {
            EXPECT_FALSE(fs::exists(program_ + "Catalog/" + other + ".jpg"));
        }
    }
    // The copies carry the catalog's genre and album; the drive's own files are untouched.
    for (const std::string& path : paths) {
        EXPECT_EQ(TagsOf(path)->Genre(), "New");
        EXPECT_EQ(TagsOf(path)->Album(), "New 20");
    }
    EXPECT_EQ(TagsOf(drive_ + "sub/b.mp3")->Genre(), "Rock");
    EXPECT_EQ(Banner(), "Update finished");
    EXPECT_TRUE(W().Tracklist.Count() == 0);
    EXPECT_FALSE(ScanDialog::OpenInstance());
    // The reloaded catalog has the new genre.
    EXPECT_EQ(MainWindow::Doc->Xql("//Track[@Genre='New']")->Length(), 3);
}

// A copy's front cover that cannot be read (broken or empty) gives way to the next picture of
// its tag: the copy is entered with that picture's thumbnail.
TEST_F(Import, AFrontCoverThatCannotBeReadGivesWayToTheNextPicture) {
    Mp3(drive_ + "a.mp3", "A", "Pop", "X");
    support::media::AddMp3Picture(drive_ + "a.mp3", 4, support::media::MakeCoverJpeg(64, 48));
    support::media::AddMp3Picture(drive_ + "a.mp3", 3, "these bytes are no picture");
    Mp3(drive_ + "b.mp3", "B", "Rock", "Y");
    support::media::AddMp3Picture(drive_ + "b.mp3", 3, "");
    support::media::AddMp3Picture(drive_ + "b.mp3", 8, support::media::MakeCoverPng(30, 20));
    Reinsert();
    EXPECT_EQ(Banner(), "Update finished");
    for (const auto& [title, width] : {std::pair{"A", 64}, std::pair{"B", 30}}) {
        SCOPED_TRACE(title);
        auto entry = OnDisk()->Xql(std::string("//Track[@Title='") + title + "']");
        ASSERT_EQ(entry->Length(), 1);
        const std::string thumbPath = entry->Item(0)->GetAttribute("TrackImage");
        auto thumb = platform::Picture::Open(FolderItem::FromPath(thumbPath));
        ASSERT_TRUE(thumb);
        EXPECT_EQ(thumb->Width(), width);
    }
}

TEST_F(Import, ACopyThatCannotBeEnteredLeavesNoElementAndNoNumberGap) {
    Mp3(drive_ + "a.mp3", "A", "Pop", "X", support::media::MakeCoverJpeg(20, 20));
    Mp3(drive_ + "b.mp3", "B", "Rock", "Y", "these bytes are no picture");
    Mp3(drive_ + "c.mp3", "C", "Jazz", "Z", support::media::MakeCoverJpeg(20, 20));
    Reinsert();
    auto doc = OnDisk();
    auto tracks = doc->Xql("//Track[@Genre='New']");
    ASSERT_EQ(tracks->Length(), 2);
    EXPECT_EQ(doc->Xql("//Track[@Title='B']")->Length(), 0);
    EXPECT_EQ(doc->Xql("//Track[not(@TrackId)]")->Length(), 0);
    Texts ids{tracks->Item(0)->GetAttribute("TrackId"), tracks->Item(1)->GetAttribute("TrackId")};
    EXPECT_EQ(ids, (Texts{"2", "3"}));
    // Each number's cover is its own track's.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(fs::exists(program_ + "Catalog/" + ids[i] + ".jpg"));
    EXPECT_FALSE(fs::exists(program_ + "Catalog/4.jpg"));
    EXPECT_EQ(Banner(), "Update finished: 2 of 3 imported, 1 skipped");
}

// A genre of the catalog with its own picture keeps it through an import, though a picture lies
// beside its first track: only a genre without one gets the picture beside its first track.
TEST_F(Import, AGenresOwnPictureStaysThroughAnImport) {
    const std::string own = support::media::MakeCoverJpeg(30, 30);
    const std::string beside = support::media::MakeCoverJpeg(20, 20);
    Mp3(music_ + "Own/pop.mp3", "Pop song", "Pop", "A");
    WriteTextFile(music_ + "Own/folder.jpg", beside);
    WriteTextFile(program_ + "Genre Images/Pop.jpg", own);
    WithCatalog("<Track Genre='Pop' Album='A' TrackId='0' Path='" + music_ + "Own/pop.mp3'/>");
    Mp3(drive_ + "a.mp3", "One", "Rock", "Live");
    Reinsert();
    ASSERT_EQ(OnDisk()->Xql("//Track[@Title='One']")->Length(), 1);
    EXPECT_EQ(Slurp(program_ + "Genre Images/Pop.jpg"), own);
}

// The disk as a cut leaves it just before the catalog's rename, and just after: put right as
// the next start does, the first is as before the run, the second as after it. The journal says
// the save has begun before the rename, so a saved run is never taken back.
TEST_F(Import, ACutJustBeforeOrAfterTheCatalogsRenameIsWhollyBeforeOrWhollyAfter) {
    Mp3(drive_ + "a.mp3", "One", "Rock", "Live", support::media::MakeCoverJpeg(20, 20));
    Mp3(drive_ + "b.mp3", "Two", "Rock", "Live");
    fs::create_directories(music_ + "Imported");
    const std::string catalogFolder = program_ + "Catalog", held = scratch_.Path("held/");
    const auto copyOptions = fs::copy_options::recursive | fs::copy_options::copy_symlinks;
    auto state = [&] {
        std::map<std::string, std::string> files;
        for (const std::string& root : {music_, catalogFolder + "/"})
            for (const auto& e : fs::recursive_directory_iterator(root)) {
                const std::string rel = e.path().string();
                if (rel.find("/.import-journal") != std::string::npos) continue;
                files[rel] = e.is_directory() ? "/" : Slurp(rel);
            }
        return files;
    };
    auto hold = [&](const std::string& moment) {
        fs::create_directories(held + moment);
        fs::copy(music_, held + moment + "/music", copyOptions);
        fs::copy(catalogFolder, held + moment + "/Catalog", copyOptions);
    };
    auto putBack = [&](const std::string& moment) {
        fs::remove_all(music_);
        fs::remove_all(catalogFolder);
        fs::copy(held + moment + "/music", music_, copyOptions);
        fs::copy(held + moment + "/Catalog", catalogFolder, copyOptions);
    };
    const auto before = state();
    std::mutex m;
    std::string moment;  // the last one held
    platform::SetDiskFlushWatch([&](const std::string& path) {
        std::lock_guard lock(m);
        const fs::path p = fs::path(path).lexically_normal();
        if (moment.empty() && p.filename() == "Catalog.xml") {
            hold("renaming");  // the new catalog flushed under its temporary name
            moment = "renaming";
        } else if (moment == "renaming" && p == fs::path(catalogFolder).lexically_normal()) {
            hold("renamed");
            moment = "renamed";
        }
    });
    Reinsert();
    platform::SetDiskFlushWatch(nullptr);
    ASSERT_EQ(moment, "renamed");
    ASSERT_EQ(OnDisk()->Xql("//Track[@Album='Live']")->Length(), 2);
    const auto after = state();
    auto start = [&] {
        const catalog::JournalRecovery r = catalog::RecoverImportJournal(program_, music_);
        platform::RemoveLeftoverTemporaries(FolderItem::FromPath(catalogFolder + "/Catalog.xml"));
        return r;
    };
    putBack("renaming");
    EXPECT_EQ(start(), catalog::JournalRecovery::TakenBack);
    EXPECT_EQ(state(), before);
    putBack("renamed");
    EXPECT_EQ(start(), catalog::JournalRecovery::Kept);
    EXPECT_EQ(state(), after);
}

// A catalogued file whose name is not UTF-8 (its bytes kept in PathBytes) is listed, however
// Path shows it: it is not taken as an earlier import's leftover, its tags stay as they are,
// and the drive's file of the same bytes is copied beside it.
TEST_F(Import, ACataloguedFileWhoseNameIsNotUtf8IsNoLeftOver) {
    const std::string name = "caf\xe9.mp3";  // Latin-1
    Mp3(drive_ + name, "One", "Rock", "Live");
    Mp3(drive_ + "two.mp3", "Two", "Rock", "Live");
    const std::string album = music_ + "Imported/Live/";
    fs::create_directories(album);
    fs::copy_file(drive_ + name, album + name);
    auto doc = catalog::NewCatalogDocument();
    catalog::TrackFields listed;
    listed.path = album + name;
    listed.genre = "Rock";
    listed.album = "Live";
    listed.title = "Listed";
    listed.trackId = "0";
    catalog::AppendTrack(*doc, listed);
    doc->SaveXml(FolderItem::FromPath(program_ + "Catalog/Catalog.xml"));
    W().LoadCatalog();
    ASSERT_EQ(catalog::TrackFilePath(*MainWindow::Doc->Xql("//Track")->Item(0)), album + name);
    Reinsert();
    EXPECT_EQ(Slurp(album + name), Slurp(drive_ + name)) << "the listed file was written over";
    EXPECT_TRUE(fs::exists(album + "caf\xe9 (2).mp3"));
    int listedTimes = 0;
    auto tracks = OnDisk()->Xql("//Track");
    for (int i = 0; i < tracks->Length(); ++i)
        if (catalog::TrackFilePath(*tracks->Item(i)) == album + name) ++listedTimes;
    EXPECT_EQ(listedTimes, 1);
    EXPECT_EQ(tracks->Length(), 3);
    EXPECT_EQ(Banner(), "Update finished");
}

// An album folder that holds a picture of the cover's name already: the owner's file stays,
// the stick's (or the built-in one) is not copied, and standard error says so; also when the
// run is taken back.
TEST_F(Import, TheAlbumCoverNeverReplacesAPictureOfTheAlbumFolder) {
    struct Case {
        const char* album;   // the stick's album tag ("" for a mixed stick: New 20)
        const char* cover;   // the stick's picture beside its music ("" for none)
        const char* ownName; // the owner's picture in the album folder
    };
    for (const Case& c : {Case{"Greatest Hits", "cover.jpg", "cover.jpg"},
                          Case{"", "", "New.jpg"}}) {
        SCOPED_TRACE(c.ownName);
        fs::remove_all(drive_);
        fs::remove_all(music_ + "Imported");
        fs::create_directories(music_ + "Imported");
        const std::string album = *c.album ? c.album : "New 20";
        Mp3(drive_ + "cd/1.mp3", "One", *c.album ? "Pop" : "Jazz", *c.album ? c.album : "X");
        Mp3(drive_ + "cd/2.mp3", "Two", "Pop", *c.album ? c.album : "Y");
        if (*c.cover) WriteTextFile(drive_ + "cd/" + c.cover, "the stick's cover");
        const std::string owners = music_ + "Imported/" + album + "/" + c.ownName;
        fs::create_directories(music_ + "Imported/" + album);
        WriteTextFile(owners, "the owner's own picture");
        for (bool saved : {true, false}) {
            SCOPED_TRACE(saved ? "saved" : "taken back");
            WithCatalog("");
            const std::string before = Slurp(program_ + "Catalog/Catalog.xml");
            if (!saved) FailTheCatalogsSave();
            testing::internal::CaptureStderr();
            Reinsert();
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(Slurp(owners), "the owner's own picture");
            EXPECT_NE(err.find(c.ownName), std::string::npos) << err;
            EXPECT_EQ(Banner(), saved ? "Update finished" : "Update failed");
            if (!saved) {
                fs::remove_all(program_ + "Catalog/Catalog.xml");
                WriteTextFile(program_ + "Catalog/Catalog.xml", before);
            }
        }
    }
}

// A reader of the copies whose write-back writes half the file and fails, as on a disk that
// fills up meanwhile: Save reports it, or throws.
class CutOnSave : public platform::TagReader {
  public:
    CutOnSave(const std::string& path, bool throws)
        : path_(path), throws_(throws), real_(platform::OpenTagLibReader(path)) {}
    bool HasTag() const override { return real_->HasTag(); }
    std::string Title() const override { return real_->Title(); }
    std::string Artist() const override { return real_->Artist(); }
    std::string Album() const override { return real_->Album(); }
    std::string Genre() const override { return real_->Genre(); }
    int Year() const override { return real_->Year(); }
    bool HoldsAudio() const override { return real_->HoldsAudio(); }
    Ref<platform::Dictionary> Properties() const override { return real_->Properties(); }
    std::string CoverArt() const override { return real_->CoverArt(); }
    std::vector<std::string> CoverArts() const override { return real_->CoverArts(); }
    void SetProperties(const platform::Dictionary& entries) override {
        real_->SetProperties(entries);
    }
    bool Save() override {
        fs::resize_file(path_, fs::file_size(path_) / 2);
        if (throws_) throw platform::IOException("No space left on device", ENOSPC);
        return false;
    }

  private:
    std::string path_;
    bool throws_;
    std::unique_ptr<platform::TagReader> real_;
};

// A write-back that fails part-way leaves the copy with the drive's bytes, whole and playable;
// its entry is completed all the same, and standard error names the failure.
TEST_F(Import, AWriteBackThatFailsPartWayLeavesTheCopyAsItWas) {
    for (bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "Save throws" : "Save reports failure");
        fs::remove_all(drive_);
        fs::remove_all(music_ + "Imported");
        fs::create_directories(music_ + "Imported");
        WithCatalog("");
        Mp3(drive_ + "a.mp3", "One", "Pop", "X");
        Mp3(drive_ + "b.mp3", "Two", "Rock", "Y");
        const std::string imported = music_ + "Imported/";
        // The first copy whose tags are written back is cut.
        int copies = 0;
        platform::SetTagReaderOpener(
            [&](const std::string& path) -> std::unique_ptr<platform::TagReader> {
                if (path.rfind(imported, 0) != 0 || copies++ > 0) return nullptr;
                return std::make_unique<CutOnSave>(path, throws);
            });
        testing::internal::CaptureStderr();
        Reinsert();
        const std::string err = testing::internal::GetCapturedStderr();
        platform::SetTagReaderOpener(nullptr);
        const std::string album = imported + "New 20/";
        auto doc = OnDisk();
        ASSERT_EQ(doc->Xql("//Track[@Album='New 20' and @Genre='New']")->Length(), 2);
        int whole = 0, written = 0;
        for (const char* name : {"a.mp3", "b.mp3"}) {
            if (Slurp(album + name) == Slurp(drive_ + name)) ++whole;
            if (TagsOf(album + name)->Album() == "New 20") ++written;
        }
        EXPECT_EQ(whole, 1) << "one copy keeps the drive's bytes";
        EXPECT_EQ(written, 1) << "the other carries the catalog's album";
        EXPECT_NE(err.find("keeps the drive's tags"), std::string::npos) << err;
        EXPECT_EQ(Banner(), "Update finished");
    }
}

// A thumbnail that cannot be written (a folder stands in its place) leaves the track with the
// fallback cover: the entry is made, nothing half-written stays, standard error names it.
TEST_F(Import, AThumbnailThatCannotBeWrittenIsToldAndLeavesTheFallbackCover) {
    Mp3(drive_ + "a.mp3", "One", "Pop", "X", support::media::MakeCoverJpeg(20, 20));
    Mp3(drive_ + "b.mp3", "Two", "Rock", "Y", support::media::MakeCoverJpeg(20, 20, 1));
    const std::string blocked = program_ + "Catalog/2.jpg";  // the first copy's number
    fs::create_directories(blocked + "/in the way");
    testing::internal::CaptureStderr();
    Reinsert();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(blocked + " could not be written"), std::string::npos) << err;
    auto doc = OnDisk();
    ASSERT_EQ(doc->Xql("//Track[@Genre='New']")->Length(), 2);
    EXPECT_EQ(doc->Xql("//Track[@TrackId='2']")->Item(0)->GetAttribute("TrackImage"), blocked);
    EXPECT_TRUE(platform::Picture::Open(FolderItem::FromPath(program_ + "Catalog/3.jpg")));
    for (const auto& e : fs::directory_iterator(program_ + "Catalog"))
        EXPECT_EQ(e.path().filename().string().rfind(".zelvora", 0), std::string::npos)
            << e.path();
    EXPECT_EQ(Banner(), "Update finished");
}

TEST_F(Import, ATaggedAlbumKeepsItsGenreAndAlbumAndTheCoverBesideIt) {
    Mp3(drive_ + "cd/1.mp3", "One", "Rock & Roll", "Live (1999)");
    Mp3(drive_ + "cd/2.mp3", "Two", "ROCK & ROLL", "Live (1999)");
    WriteTextFile(drive_ + "cd/front.JPG", "cover bytes");
    Reinsert();
    const std::string album = music_ + "Imported/Live (1999)/";
    EXPECT_TRUE(fs::exists(album + "1.mp3"));
    EXPECT_TRUE(fs::exists(album + "front.JPG"));
    EXPECT_FALSE(fs::exists(album + "New.jpg"));
    auto tracks = OnDisk()->Xql("//Track[@Album='Live 1999']");
    ASSERT_EQ(tracks->Length(), 2);
    // Each copy's own genre tag, filtered.
    EXPECT_EQ(OnDisk()->Xql("//Track[@Genre='Rock and Roll' and @Title='One']")->Length(), 1);
    EXPECT_EQ(OnDisk()->Xql("//Track[@Genre='ROCK and ROLL' and @Title='Two']")->Length(), 1);
    EXPECT_EQ(TagsOf(album + "1.mp3")->Album(), "Live 1999");
}

// A drive's tag texts are cut to their first 1,024 code points before the filter, as the
// scan cuts them; what is written back into a copy is the cut text, so tags and entry agree.
TEST_F(Import, TagTextsAreCutTo1024CodePointsAndTheCopyGetsTheCutGenre) {
    const std::string g1020(1020, 'g');
    const std::string genre = g1020 + "(&)" + std::string(3000, 'x');  // cut after "(&)x"
    const std::string title = std::string(1023, 't') + "-" + std::string(50, 'u');
    Mp3(drive_ + "1.mp3", title, genre, "Live");
    Mp3(drive_ + "2.mp3", "Two", genre, "Live");
    Reinsert();
    EXPECT_EQ(Banner(), "Update finished");
    auto tracks = OnDisk()->Xql("//Track[@Album='Live']");
    ASSERT_EQ(tracks->Length(), 2);
    const std::string album = music_ + "Imported/Live/";
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(tracks->Item(i)->GetAttribute("Genre"), g1020 + "andx");
        const std::string path = tracks->Item(i)->GetAttribute("Path");
        EXPECT_EQ(TagsOf(path)->Genre(), g1020 + "andx") << path;
        EXPECT_EQ(TagsOf(path)->Album(), "Live");
    }
    EXPECT_EQ(OnDisk()->Xql("//Track[@Title='" + std::string(1023, 't') + "']")->Length(), 1);
}

TEST_F(Import, AlbumTagsThatWouldLeaveImportedCopyNothing) {
    for (const std::string& evil : Texts{"../../outside", "..", "/tmp/abs", ".", " .. ",
                                         std::string(300, 'a')}) {
        SCOPED_TRACE(evil);
        fs::remove_all(drive_);
        Mp3(drive_ + "1.mp3", "One", "G", evil);
        Mp3(drive_ + "2.mp3", "Two", "G", evil);
        Reinsert();
        EXPECT_EQ(OnDisk()->Xql("//Track")->Length(), 2);  // saved, unchanged
        EXPECT_TRUE(fs::is_empty(music_ + "Imported"));
        EXPECT_FALSE(fs::exists(scratch_.Path("outside")));
        EXPECT_FALSE(fs::exists(music_ + "1.mp3"));
        EXPECT_FALSE(fs::exists(scratch_.Path("1.mp3")));
        EXPECT_EQ(Banner(), "Update failed");
    }
}

// The second file of a name is copied under the next free number, no longer left out.
TEST_F(Import, ASecondFileOfTheSameNameDoesNotReplaceTheFirstCopy) {
    Mp3(drive_ + "a/song.mp3", "First", "Pop", "X");
    Mp3(drive_ + "b/song.mp3", "Second", "Rock", "Y");
    Reinsert();
    auto doc = OnDisk();
    ASSERT_EQ(doc->Xql("//Track[@Genre='New']")->Length(), 2);
    const std::string album = music_ + "Imported/New 20/";
    for (const char* name : {"song.mp3", "song (2).mp3"}) {
        SCOPED_TRACE(name);
        auto entry = doc->Xql("//Track[@Path=\"" + album + name + "\"]");
        ASSERT_EQ(entry->Length(), 1);
        EXPECT_EQ(TagsOf(album + name)->Title(), entry->Item(0)->GetAttribute("Title"));
    }
    EXPECT_EQ(Banner(), "Update finished");
}

TEST_F(Import, TwoDiscsKeepEveryTrackAndTheSameStickAgainCopiesBesideThem) {
    Mp3(drive_ + "cd1/01.mp3", "One", "Rock", "Live");
    Mp3(drive_ + "cd2/01.mp3", "Other One", "Rock", "Live");
    Mp3(drive_ + "cd2/02.mp3", "Two", "Rock", "Live");
    Reinsert();
    const std::string album = music_ + "Imported/Live/";
    Texts titles;
    for (const char* name : {"01.mp3", "01 (2).mp3", "02.mp3"}) titles.push_back(TagsOf(album + name)->Title());
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (Texts{"One", "Other One", "Two"}));
    EXPECT_EQ(OnDisk()->Xql("//Track[@Album='Live']")->Length(), 3);

    // Every name is listed from the first time: nothing is copied over it, the copies go
    // beside under the next free numbers.
    Reinsert();
    EXPECT_EQ(OnDisk()->Xql("//Track[@Album='Live']")->Length(), 6);
    for (const char* name : {"01 (3).mp3", "01 (4).mp3", "02 (2).mp3"})
        EXPECT_TRUE(fs::exists(album + name)) << name;
    EXPECT_EQ(Banner(), "Update finished");
}

// An earlier import cut off before its catalog was saved left copies no track lists: one with
// the drive file's bytes is taken as its copy; a file of other bytes is never copied over.
TEST_F(Import, AFileAnEarlierImportLeftIsTakenWhenItHoldsTheSameBytesElseNumbered) {
    Mp3(drive_ + "01.mp3", "One", "Rock", "Live");
    Mp3(drive_ + "02.mp3", "Two", "Rock", "Live");
    const std::string album = music_ + "Imported/Live/";
    fs::create_directories(album);
    fs::copy_file(drive_ + "01.mp3", album + "01.mp3");
    WriteTextFile(album + "02.mp3", "the owner's own file");
    Reinsert();
    std::ifstream owners(album + "02.mp3");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(owners), {}), "the owner's own file");
    EXPECT_FALSE(fs::exists(album + "01 (2).mp3"));
    auto doc = OnDisk();
    EXPECT_EQ(doc->Xql("//Track[@Path=\"" + album + "01.mp3\" and @Title='One']")->Length(), 1);
    EXPECT_EQ(doc->Xql("//Track[@Path=\"" + album + "02 (2).mp3\" and @Title='Two']")->Length(), 1);
    EXPECT_EQ(Banner(), "Update finished");
    // The file that gave way is gone once the catalog lists its successor; so is the journal.
    Texts names;
    for (const auto& e : fs::directory_iterator(album)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Texts{"01.mp3", "02 (2).mp3", "02.mp3", "New.jpg"}));
    EXPECT_TRUE(fs::is_empty(program_ + "Catalog/.import-journal"));
}

TEST_F(Import, FilesWithoutAudioAreSkippedAndCountedAndTwinsPassedOver) {
    for (const char* name : {"01.mp3", "02.mp3", "03.mp3"})
        Mp3(drive_ + name, name, "Rock", "Live");
    WriteTextFile(drive_ + "._01.mp3",
                  std::string("\x00\x05\x16\x07\x00\x02\x00\x00", 8) + "Mac OS X");
    WriteTextFile(drive_ + "notes.mp3", "this is no audio\n");
    WriteTextFile(drive_ + ".mp3", "");
    WriteTextFile(drive_ + "clip.mp4", "no film either");
    Reinsert();
    // Still one tagged album, with no blank track.
    auto doc = OnDisk();
    EXPECT_EQ(doc->Xql("//Track[@Album='Live']")->Length(), 3);
    EXPECT_EQ(doc->Xql("//Track[@Genre='New']")->Length(), 0);
    for (const char* name : {"._01.mp3", "notes.mp3", ".mp3", "clip.mp4"})
        EXPECT_FALSE(fs::exists(music_ + "Imported/Live/" + std::string(name))) << name;
    EXPECT_EQ(Banner(), "Update finished: 3 of 6 imported, 3 skipped");
}

TEST_F(Import, UntaggedPlayableFilesAreStillImported) {
    support::media::MakeMp3(drive_ + "plain.mp3", 0.3);
    support::media::MakeSilentMp4(drive_ + "plain.mp4", 0.3);
    Mp3(drive_ + "tagged.mp3", "Tagged", "Rock", "Live");
    Reinsert();
    EXPECT_EQ(OnDisk()->Xql("//Track[@Album='New 20']")->Length(), 3);
    EXPECT_TRUE(fs::exists(music_ + "Imported/New 20/plain.mp3"));
    EXPECT_TRUE(fs::exists(music_ + "Imported/New 20/plain.mp4"));
    EXPECT_EQ(Banner(), "Update finished");
}

TEST_F(Import, ADriveOfFilesWithoutAudioImportsNothingAndSaysSo) {
    WriteTextFile(drive_ + "a.mp3", "text");
    WriteTextFile(drive_ + "b.mp3", "");
    Reinsert();
    EXPECT_EQ(OnDisk()->Xql("//Track")->Length(), 2);
    EXPECT_TRUE(fs::is_empty(music_ + "Imported"));
    EXPECT_EQ(Banner(), "Update failed");
}

TEST_F(Import, LinksFifosAndDevicesOnADriveAreNeverOpened) {
    const std::string elsewhere = scratch_.Path("elsewhere/");
    Mp3(elsewhere + "private.mp3", "Private", "Rock", "Live");
    WriteTextFile(elsewhere + "secret.jpg", "a picture from elsewhere");
    Mp3(drive_ + "1.mp3", "One", "Rock", "Live");
    Mp3(drive_ + "2.mp3", "Two", "Rock", "Live");
    ASSERT_EQ(::mkfifo((drive_ + "2fifo.mp3").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", drive_ + "2zero.mp3");
    fs::create_symlink(elsewhere + "private.mp3", drive_ + "3link.mp3");
    fs::create_symlink(elsewhere + "secret.jpg", drive_ + "aaa.jpg");
    fs::create_symlink("/dev/zero", drive_ + "zero.jpg");
    Reinsert();
    const std::string album = music_ + "Imported/Live/";
    Texts names;
    for (const auto& e : fs::directory_iterator(album)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Texts{"1.mp3", "2.mp3", "New.jpg"}));
    EXPECT_EQ(OnDisk()->Xql("//Track[@Album='Live']")->Length(), 2);
    // The genre picture comes from the album's own cover, not from the linked one.
    std::ifstream genrePicture(program_ + "Genre Images/Rock.jpg");
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(genrePicture), {}),
              "a picture from elsewhere");
    EXPECT_EQ(Banner(), "Update finished");
}

TEST_F(Import, AnAdvertDriveGivesOnlyItsRegularPictures) {
    WriteTextFile(scratch_.Path("elsewhere.jpg"), "a picture from elsewhere");
    WriteTextFile(drive_ + "ad.jpg", "a");
    fs::create_symlink("/dev/zero", drive_ + "zero.jpg");
    fs::create_symlink(scratch_.Path("elsewhere.jpg"), drive_ + "link.png");
    ASSERT_EQ(::mkfifo((drive_ + "fifo.png").c_str(), 0644), 0);
    Reinsert();
    Texts names;
    for (const auto& e : fs::directory_iterator(program_ + "Advertising Images"))
        names.push_back(e.path().filename());
    EXPECT_EQ(names, (Texts{"ad.jpg"}));
    EXPECT_EQ(Banner(), "Update finished");
}

// A picture that cannot be copied (its name is a folder among the adverts) is counted and
// named; every other is copied, and "._" twins are no pictures.
TEST_F(Import, AnAdvertDriveCopiesEveryPictureItCanAndCountsTheRest) {
    for (const char* name : {"a.jpg", "b.jpg", "c.png", "d.jpg"}) WriteTextFile(drive_ + name, name);
    WriteTextFile(drive_ + "._a.jpg", "twin");
    fs::create_directories(program_ + "Advertising Images/b.jpg");
    const int before = W().AdList.Count();
    testing::internal::CaptureStderr();
    Reinsert();
    const std::string err = testing::internal::GetCapturedStderr();
    for (const char* name : {"a.jpg", "c.png", "d.jpg"})
        EXPECT_TRUE(fs::is_regular_file(program_ + "Advertising Images/" + name)) << name;
    EXPECT_FALSE(fs::exists(program_ + "Advertising Images/._a.jpg"));
    EXPECT_NE(err.find(drive_ + "b.jpg"), std::string::npos) << err;
    EXPECT_EQ(Banner(), "Update finished: 3 of 4 imported, 1 skipped");
    EXPECT_EQ(W().AdList.Count(), before + 4);  // the list read once more, the folder in it
}

// The copies are made aside: while a large file's copy is under way (held at its flush to the
// disk until the window has had a turn), the window is served and sees the copy in the making.
TEST_F(Import, TheCopyOfALargeFileServesTheWindowOnTheWay) {
    Mp3(drive_ + "big.mp3", "Big", "Rock", "Live");
    Mp3(drive_ + "small.mp3", "Small", "Rock", "Live");
    std::ofstream(drive_ + "big.mp3", std::ios::binary | std::ios::app)
        << std::string(4 * 1024 * 1024, '\0');
    fs::rename(drive_, scratch_.Path("out"));
    Tick();
    fs::rename(scratch_.Path("out"), drive_);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex m;
    std::condition_variable served;
    bool servedMidCopy = false, looked = false;
    std::atomic<bool> asked{false};
    platform::SetDiskFlushWatch([&](const std::string& path) {
        std::error_code ec;
        // Once, at the copy's first flush.
        if (asked || std::this_thread::get_id() == mainThread || !fs::is_regular_file(path, ec) ||
            fs::file_size(path, ec) < 4 * 1024 * 1024 ||
            path.find("/Imported/Live/.") == std::string::npos)
            return;
        asked = true;
        // On the import's worker: the window looks at the album folder in a pass of its loop.
        using Look = std::function<void()>;
        g_idle_add_full(
            G_PRIORITY_DEFAULT,
            [](gpointer data) -> gboolean {
                (*static_cast<Look*>(data))();
                return G_SOURCE_REMOVE;
            },
            new Look([&, path] {
                std::lock_guard lock(m);
                servedMidCopy = fs::exists(path);
                looked = true;
                served.notify_all();
            }),
            [](gpointer data) { delete static_cast<Look*>(data); });
        std::unique_lock lock(m);
        served.wait_for(lock, std::chrono::seconds(30), [&] { return looked; });
    });
    Tick();
    platform::SetDiskFlushWatch(nullptr);
    EXPECT_TRUE(servedMidCopy);
    EXPECT_EQ(OnDisk()->Xql("//Track[@Title='Big']")->Length(), 1);
}

// A file-size limit for the process stands in for a full disk: writes past it fail.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldSignal_);
    }

  private:
    struct rlimit old_;
    sighandler_t oldSignal_;
};

TEST_F(Import, ADiskThatTakesNoMoreStopsTheCopyingAndTheCopiesMadeAreEntered) {
    for (const char* name : {"1.mp3", "2.mp3", "3.mp3"}) Mp3(drive_ + name, name, "Rock", "Live");
    std::ofstream(drive_ + "2.mp3", std::ios::binary | std::ios::app)
        << std::string(2 * 1024 * 1024, '\0');
    const Texts order = catalogtest::WalkOrder(drive_);
    int before = 0;
    while (fs::path(order[before]).filename() != "2.mp3") ++before;
    {
        FileSizeLimit limit(1024 * 1024);
        Reinsert();
    }
    const std::string album = music_ + "Imported/Live/";
    EXPECT_FALSE(fs::exists(album + "2.mp3"));
    for (int i = before + 1; i < 3; ++i)
        EXPECT_FALSE(fs::exists(album + fs::path(order[i]).filename().string()));
    for (const auto& e : fs::directory_iterator(album))
        EXPECT_NE(e.path().filename().string().front(), '.') << "a temporary file is left";
    EXPECT_EQ(OnDisk()->Xql("//Track[@Album='Live']")->Length(), before);
    EXPECT_EQ(Banner(), before == 0 ? std::string("Update failed")
                                    : "Update finished: " + std::to_string(before) +
                                          " of 3 imported, " + std::to_string(3 - before) +
                                          " skipped");
}

TEST_F(Import, NoMusicFillsTheAdvertPictures) {
    WriteTextFile(drive_ + "ad.jpg", "a");
    WriteTextFile(drive_ + "AD2.PNG", "b");
    WriteTextFile(drive_ + "notes.txt", "c");
    WriteTextFile(drive_ + "x.jpeg", "d");
    fs::create_directories(drive_ + "deep");
    WriteTextFile(drive_ + "deep/in.jpg", "e");
    const int before = W().AdList.Count();
    Reinsert();
    EXPECT_TRUE(fs::exists(program_ + "Advertising Images/ad.jpg"));
    EXPECT_TRUE(fs::exists(program_ + "Advertising Images/AD2.PNG"));
    EXPECT_FALSE(fs::exists(program_ + "Advertising Images/notes.txt"));
    EXPECT_FALSE(fs::exists(program_ + "Advertising Images/x.jpeg"));
    EXPECT_FALSE(fs::exists(program_ + "Advertising Images/in.jpg"));
    EXPECT_EQ(W().AdList.Count(), before + 2);
    EXPECT_EQ(Banner(), "Update finished");
}

TEST_F(Import, NoMusicFolderYetEndsInFailureAndSaysWhy) {
    Mp3(drive_ + "a.mp3", "One", "Pop", "X");
    fs::create_directories(program_ + "music");
    for (const std::string& source : Texts{"", scratch_.Path("gone/"), "music/"}) {
        SCOPED_TRACE(source);
        Prefs()["TrackSource"] = source;
        testing::internal::CaptureStderr();
        Reinsert();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Banner(), "Update failed");
        EXPECT_NE(err.find("a full scan"), std::string::npos) << err;
        EXPECT_EQ(W().Tracklist.Count(), 0);
        EXPECT_EQ(OnDisk()->Xql("//Track")->Length(), 2);
        EXPECT_FALSE(fs::exists(scratch_.Path("gone")));
        EXPECT_FALSE(fs::exists(program_ + "music/Imported")) << "a relative path is no folder";
    }
}

// "Imported" made a link to elsewhere: what it leads to is not the import folder, where the
// run's journal could take back what the run made there. Nothing is copied.
TEST_F(Import, AnImportFolderThatIsALinkImportsNothing) {
    Mp3(drive_ + "a.mp3", "One", "Pop", "X");
    fs::create_directories(scratch_.Path("elsewhere"));
    fs::create_directory_symlink(scratch_.Path("elsewhere"), music_ + "Imported");
    testing::internal::CaptureStderr();
    Reinsert();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Banner(), "Update failed");
    EXPECT_NE(err.find("is a link"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_empty(scratch_.Path("elsewhere")));
    EXPECT_EQ(OnDisk()->Xql("//Track")->Length(), 2);
}

// An album folder below "Imported" that is a link to elsewhere: the run's copies would land
// where a take-back never goes, so none is made there.
TEST_F(Import, AnAlbumFolderThatIsALinkGetsNoCopies) {
    Mp3(drive_ + "a.mp3", "One", "Rock", "Live");
    Mp3(drive_ + "b.mp3", "Two", "Rock", "Live");
    fs::create_directories(scratch_.Path("elsewhere"));
    fs::create_directories(music_ + "Imported");
    fs::create_directory_symlink(scratch_.Path("elsewhere"), music_ + "Imported/Live");
    Reinsert();
    EXPECT_EQ(Banner(), "Update failed");
    EXPECT_TRUE(fs::is_empty(scratch_.Path("elsewhere")));
    EXPECT_EQ(OnDisk()->Xql("//Track")->Length(), 2);
}

// Another system's waste bins and indexes on a stick are not its music.
TEST_F(Import, WasteBinsAndIndexesOfOtherSystemsAreNotWalked) {
    Mp3(drive_ + "a.mp3", "One", "Rock", "Live");
    for (const char* bin : {".Trashes/501/", ".Trash-1000/files/", "$RECYCLE.BIN/S-1-5/",
                            "System Volume Information/", ".Spotlight-V100/", ".fseventsd/"})
        Mp3(drive_ + bin + "waste.mp3", bin, "Rock", "Live");
    Mp3(drive_ + "Trashes/kept.mp3", "Kept", "Rock", "Live");
    Reinsert();
    auto doc = OnDisk();
    EXPECT_EQ(doc->Xql("//Track[@Album='Live']")->Length(), 2);
    EXPECT_EQ(doc->Xql("//Track[@Title='Kept']")->Length(), 1);
    EXPECT_EQ(Banner(), "Update finished");
}

// No file of the drive is opened on the main thread: reading a large one would freeze the
// window for as long as it takes.
TEST_F(Import, NoDriveFileIsOpenedOnTheMainThread) {
    Mp3(drive_ + "a.mp3", "One", "Rock", "Live");
    Mp3(drive_ + "sub/b.mp3", "Two", "Pop", "Other");
    WriteTextFile(drive_ + "notes.mp3", "no audio");
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex m;
    Texts onMain, opened;
    platform::SetTagReaderOpener([&](const std::string& path) {
        std::lock_guard lock(m);
        opened.push_back(path);
        if (std::this_thread::get_id() == mainThread) onMain.push_back(path);
        return std::unique_ptr<platform::TagReader>();
    });
    Reinsert();
    platform::SetTagReaderOpener(nullptr);
    EXPECT_EQ(onMain, Texts{});
    EXPECT_GE(opened.size(), 3u + 2u);  // each drive file, then each copy
    EXPECT_EQ(Banner(), "Update finished: 2 of 3 imported, 1 skipped");
}

// The catalog grows with every import: the reload after one reads and parses it aside, as the
// start does, instead of pausing the window for as long as the catalog is large.
TEST_F(Import, TheCatalogIsReadAgainOffTheMainThread) {
    Mp3(drive_ + "a.mp3", "One", "Rock", "Live");
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex m;
    int onMain = 0;
    catalog::SetCatalogParseWatch([&] {
        std::lock_guard lock(m);
        if (std::this_thread::get_id() == mainThread) ++onMain;
    });
    const Ref<platform::XmlDocument> before = MainWindow::Doc;
    Reinsert();
    catalog::SetCatalogParseWatch(nullptr);
    EXPECT_EQ(Banner(), "Update finished");
    EXPECT_EQ(onMain, 0);
    // Another document than the one the copies were entered into: the file as written, read
    // and parsed on the run's thread and carried by its result.
    EXPECT_NE(MainWindow::Doc.shared(), before.shared());
    EXPECT_EQ(MainWindow::Doc->Xql("//Track[@Title='One']")->Length(), 1);
}

// Nothing of the import waits on the disk on the main thread: a copy, a thumbnail, the album
// cover, the folders they are named in, the catalog or a new genre's picture flushed there
// would freeze the window for as long as the disk is slow. And every copy is on the disk with
// the tags written back (its bytes flushed as they end up), and its name in its folder, before
// the catalog that lists it.
TEST_F(Import, NothingIsFlushedToDiskOnTheMainThreadAndEachCopyIsFlushedAsItIsListed) {
    Mp3(drive_ + "a.mp3", "One", "Rock", "Live", support::media::MakeCoverJpeg(20, 20));
    Mp3(drive_ + "b.mp3", "Two", "Pop", "Other");
    const std::thread::id mainThread = std::this_thread::get_id();
    const std::string genrePictures = program_ + "Genre Images/";
    std::mutex m;
    Texts onMain, flushed;
    std::set<std::string> flushedBytes;  // of each file as it was flushed
    platform::SetDiskFlushWatch([&](const std::string& path) {
        std::lock_guard lock(m);
        const std::string name = (path.rfind(genrePictures, 0) == 0 ? "Genre Images/" : "") +
                                 fs::path(path).filename().string();
        flushed.push_back(name);
        if (std::this_thread::get_id() == mainThread) onMain.push_back(name);
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) {
            std::ifstream in(path, std::ios::binary);
            flushedBytes.insert(std::string(std::istreambuf_iterator<char>(in), {}));
        }
    });
    Reinsert();
    platform::SetDiskFlushWatch(nullptr);
    EXPECT_EQ(onMain, Texts{});
    const std::string album = music_ + "Imported/New 20/";
    for (const std::string& file : {album + "a.mp3", album + "b.mp3", album + "New.jpg",
                                    program_ + "Catalog/2.jpg"}) {
        std::ifstream in(file, std::ios::binary);
        EXPECT_TRUE(flushedBytes.count(std::string(std::istreambuf_iterator<char>(in), {})))
            << file << " is not on the disk as it is";
    }
    // The album folder after its copies got their names, the catalog's folder after the
    // thumbnail got its own.
    for (const char* name : {"New 20", "Catalog", "Catalog.xml", "Genre Images/New.jpg"})
        EXPECT_NE(std::find(flushed.begin(), flushed.end(), name), flushed.end()) << name;
    EXPECT_EQ(Banner(), "Update finished");
}

// The catalog cannot be saved after the copies: nothing of the run is left, in memory or on
// disk, and the stick imports whole once the catalog can be saved again.
TEST_F(Import, ACatalogThatCannotBeSavedTakesTheRunBack) {
    const std::string cover = support::media::MakeCoverJpeg(20, 20);
    Mp3(drive_ + "a.mp3", "One", "Pop", "X", cover);
    Mp3(drive_ + "b.mp3", "Two", "Rock", "Y");
    const std::string saved = Slurp(program_ + "Catalog/Catalog.xml");
    FailTheCatalogsSave();
    testing::internal::CaptureStderr();
    Reinsert();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Banner(), "Update failed");
    EXPECT_NE(err.find("catalog could not be saved"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_empty(music_ + "Imported"));
    EXPECT_FALSE(fs::exists(program_ + "Catalog/2.jpg")) << "the thumbnail goes too";
    EXPECT_TRUE(fs::is_empty(program_ + "Catalog/.import-journal"));
    EXPECT_EQ(MainWindow::Doc->Xql("//Track")->Length(), 2);
    fs::remove_all(program_ + "Catalog/Catalog.xml");
    WriteTextFile(program_ + "Catalog/Catalog.xml", saved);

    Reinsert();
    EXPECT_EQ(Banner(), "Update finished");
    EXPECT_EQ(OnDisk()->Xql("//Track[@Album='New 20']")->Length(), 2);
    EXPECT_EQ(MainWindow::Doc->Xql("//Track[@Album='New 20']")->Length(), 2);
    EXPECT_FALSE(fs::exists(music_ + "Imported/New 20/a (2).mp3"));
}

// Each name is noted in the catalog folder before its item is made: where no note can be
// made, nothing is copied.
TEST_F(Import, WithoutARoomForItsJournalTheRunCopiesNothing) {
    Mp3(drive_ + "a.mp3", "One", "Pop", "X");
    PutAFileWhereTheCatalogFolderIs();
    testing::internal::CaptureStderr();
    Reinsert();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Banner(), "Update failed");
    EXPECT_NE(err.find("no journal for the run"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_empty(music_ + "Imported"));
    EXPECT_EQ(MainWindow::Doc->Xql("//Track")->Length(), 2);
}

// What a failed save takes back is only what the run made: an unscanned file of the owner's
// with a drive file's bytes (taken as that file's copy), and catalogued tracks with the bytes
// of drive files, one of them with a name that is not UTF-8, are all there afterwards, as
// they were, and nothing of the run is left beside them.
TEST_F(Import, AFailedSaveTakesBackOnlyWhatTheRunMade) {
    const std::string album = music_ + "Imported/Live/";
    const Texts names = {"a.mp3", "b\xff.mp3", "c.mp3"};
    fs::create_directories(album);
    for (const std::string& name : names) {
        Mp3(drive_ + name, "Song " + name.substr(0, 1), "Rock", "Live");
        fs::copy_file(drive_ + name, album + name);
    }
    auto doc = catalog::NewCatalogDocument();
    for (int i = 1; i <= 2; ++i) {
        catalog::TrackFields f;
        f.path = album + names[i];
        f.genre = "Rock";
        f.album = "Live";
        f.trackId = std::to_string(i - 1);
        catalog::AppendTrack(*doc, f);
    }
    doc->SaveXml(FolderItem::FromPath(program_ + "Catalog/Catalog.xml"));
    W().LoadCatalog();
    // Each file by its name, its size and a digest of its bytes.
    auto look = [](const std::string& path) {
        const std::string bytes = Slurp(path);
        return std::to_string(bytes.size()) + " " + std::to_string(std::hash<std::string>{}(bytes));
    };
    std::map<std::string, std::string> before;
    for (const std::string& name : names) before[name] = look(album + name);
    FailTheCatalogsSave();
    Reinsert();
    EXPECT_EQ(Banner(), "Update failed");
    std::map<std::string, std::string> after;
    for (const auto& e : fs::directory_iterator(album))
        after[e.path().filename().string()] = look(e.path().string());
    EXPECT_EQ(after, before);
}

TEST_F(Import, ProgressCountsTheFilesDoneAgainstAllFound) {
    for (int i = 0; i < 4; ++i)
        Mp3(drive_ + std::to_string(i) + ".mp3", "T", std::string("G").append(std::to_string(i)), "A");
    fs::rename(drive_, scratch_.Path("out"));
    Tick();
    fs::rename(scratch_.Path("out"), drive_);
    Texts labels;
    std::vector<double> bars;
    auto probe = std::make_unique<ProgressWatch>([&] {
        if (Ref<ScanDialog> d = ScanDialog::OpenInstance()) {
            const std::string text = d->ScanLabel()->Text();
            if (text.rfind("Copying", 0) != 0 && text.rfind("Reading", 0) != 0) return;
            if (labels.empty() || labels.back() != text) labels.push_back(text);
            if (!d->ScanProgressBar()->Indeterminate())
                bars.push_back(d->ScanProgressBar()->Value());
        }
    });
    driver_->RunPending();
    Tick();
    probe.reset();
    EXPECT_EQ(labels, (Texts{"Copying files %0", "Copying files %25", "Copying files %50",
                             "Copying files %75", "Reading tags %0", "Reading tags %25",
                             "Reading tags %50", "Reading tags %75"}));
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars.back(), 75);
    EXPECT_FALSE(ScanDialog::OpenInstance());
}

// Nothing of a run stopped on the way out is left: no album folder, no copy (whole or under
// its temporary name), no entry, the catalog file as it was.
#define EXPECT_NOTHING_OF_THE_RUN()                                      \
    do {                                                                \
        EXPECT_TRUE(fs::is_empty(music_ + "Imported"));                 \
        EXPECT_EQ(OnDisk()->Xql("//Track")->Length(), 2);               \
        EXPECT_FALSE(platform::DesktopApplication::LongWorkInProgress()); \
        EXPECT_FALSE(ScanDialog::OpenInstance());                       \
    } while (0)

// A quit or a close while the import copies stops it; what it made is taken back, then the
// program goes.
TEST_F(Import, QuitAndCloseDuringTheImportStopItAndTakeItBack) {
    for (int i = 0; i < 3; ++i) Mp3(drive_ + std::to_string(i) + ".mp3", "T", "G", "A");
    fs::rename(drive_, scratch_.Path("out"));
    Tick();
    fs::rename(scratch_.Path("out"), drive_);
    int copyingLines = 0;
    auto probe = std::make_unique<ProgressWatch>([&] {
        Ref<ScanDialog> d = ScanDialog::OpenInstance();
        if (!d || d->ScanLabel()->Text().rfind("Copying", 0) != 0) return;
        if (++copyingLines > 1) return;
        driver_->CloseButton(W());
        platform::DesktopApplication::Quit();
    });
    driver_->RunPending();
    Tick();
    probe.reset();
    EXPECT_EQ(copyingLines, 1);  // no file copied after it
    EXPECT_NOTHING_OF_THE_RUN();
    EXPECT_TRUE(W().IsClosed());
    EXPECT_TRUE(platform::DesktopApplication::Quitting());
}

// A quit in the middle of one large file's copy stops it there: the copy looks for a stop
// between its chunks.
TEST_F(Import, AQuitInTheMiddleOfALargeFileStopsItsCopy) {
    Mp3(drive_ + "a.mp3", "One", "Rock", "Live");
    std::ofstream(drive_ + "a.mp3", std::ios::binary | std::ios::app).close();
    fs::resize_file(drive_ + "a.mp3", fs::file_size(drive_ + "a.mp3") + (256u << 20));
    fs::rename(drive_, scratch_.Path("out"));
    Tick();
    fs::rename(scratch_.Path("out"), drive_);
    // The main loop looks every millisecond for the copy under way in the album folder.
    struct Look {
        std::string album;
        bool quit = false;
    } look{music_ + "Imported/New 20"};
    const guint source = g_timeout_add(
        1,
        [](gpointer data) -> gboolean {
            auto* l = static_cast<Look*>(data);
            std::error_code ec;
            for (const auto& e : fs::directory_iterator(l->album, ec))
                if (!l->quit && e.path().filename().string().front() == '.' &&
                    e.file_size(ec) > 0) {
                    l->quit = true;
                    platform::DesktopApplication::Quit();
                }
            return G_SOURCE_CONTINUE;
        },
        &look);
    Tick();
    g_source_remove(source);
    ASSERT_TRUE(look.quit);
    EXPECT_NOTHING_OF_THE_RUN();
    EXPECT_TRUE(platform::DesktopApplication::Quitting());
}

// A quit while the room question is open answers it No: nothing is removed, nothing imported.
TEST_F(Import, AQuitWhileTheRoomQuestionIsOpenAnswersItNo) {
    WithCatalog(TwentyImportAlbums());
    Mp3(drive_ + "a.mp3", "One", "Pop", "X");
    int asked = 0;
    platform::SetDialogAnswerer([&](const platform::DialogRequest&) {
        ++asked;
        platform::DesktopApplication::Quit();
        return std::optional<platform::DialogReply>(platform::DialogReply{0, {}});  // "Yes"
    });
    Reinsert();
    platform::SetDialogAnswerer(nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(OnDisk()->Xql("//Track")->Length(), 20);
    for (int n = 1; n <= 20; ++n)
        EXPECT_TRUE(fs::exists(music_ + "Imported/New " + std::to_string(n) + "/t.mp3")) << n;
    EXPECT_FALSE(fs::exists(music_ + "Imported/New 20/a.mp3"));
    EXPECT_TRUE(platform::DesktopApplication::Quitting());
    EXPECT_FALSE(platform::DesktopApplication::LongWorkInProgress());
}

// A quit from a timer while a question nobody answers is open (the import's room question, or
// the delete button's): the question closes as No, so nothing is removed and the program goes.
class QuitAtAnOpenQuestion : public Import {
  protected:
    void Run(bool fromTheImport) {
        WithCatalog(TwentyImportAlbums());
        Mp3(drive_ + "a.mp3", "One", "Pop", "X");
        int asked = 0;
        bool closed = false;
        // The question stays open, serving the main loop as a shown dialog does, until its
        // loop is ended; "Yes" were it still open after ten seconds.
        platform::SetDialogAnswerer([&](const platform::DialogRequest&) {
            ++asked;
            bool ended = false;
            {
                platform::NestedLoopScope open([&ended] { ended = true; });
                g_timeout_add(
                    1,
                    [](gpointer) -> gboolean {
                        platform::DesktopApplication::Quit();
                        return G_SOURCE_REMOVE;
                    },
                    nullptr);
                support::media::RunMainLoopUntil([&ended] { return ended; }, 10000);
            }
            closed = ended;
            return std::optional<platform::DialogReply>(platform::DialogReply{ended ? -1 : 0, {}});
        });
        if (fromTheImport) Reinsert();
        else PressDelete();
        platform::SetDialogAnswerer(nullptr);
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(closed);
        EXPECT_EQ(OnDisk()->Xql("//Track")->Length(), 20);
        for (int n = 1; n <= 20; ++n)
            EXPECT_TRUE(fs::exists(music_ + "Imported/New " + std::to_string(n) + "/t.mp3")) << n;
        EXPECT_FALSE(fs::exists(music_ + "Imported/New 20/a.mp3"));
        EXPECT_TRUE(platform::DesktopApplication::Quitting());
        EXPECT_FALSE(platform::DesktopApplication::LongWorkInProgress());
    }
};

TEST_F(QuitAtAnOpenQuestion, TheRoomQuestionClosesAsNo) { Run(true); }

TEST_F(QuitAtAnOpenQuestion, TheDeleteButtonsQuestionClosesAsNo) { Run(false); }

TEST_F(Import, TheDeleteButtonDoesNothingWhileAnImportRuns) {
    for (int i = 0; i < 3; ++i)
        Mp3(drive_ + std::to_string(i) + ".mp3", "T", std::string("G").append(std::to_string(i)), "A");
    fs::rename(drive_, scratch_.Path("out"));
    Tick();
    fs::rename(scratch_.Path("out"), drive_);
    driver_->QueueDialogReply(platform::DialogReply{0, {}});  // "Yes", were it asked
    bool pressed = false;
    auto probe = std::make_unique<ProgressWatch>([&] {
        Ref<ScanDialog> d = ScanDialog::OpenInstance();
        if (pressed || !d || d->ScanLabel()->Text() != "Reading tags %33") return;
        pressed = true;
        W().DeleteUpdatesButton_MouseDown(nullptr, 0, 0);
    });
    driver_->RunPending();
    Tick();
    probe.reset();
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(driver_->DialogRequests().empty());
    EXPECT_EQ(OnDisk()->Xql("//Track[@Genre='New']")->Length(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(fs::exists(music_ + "Imported/New 20/" + std::to_string(i) + ".mp3"));
}

// A shell that looks at the world when a command starts.
class LookingShell : public platform::FakeShellRunner {
  public:
    std::function<void()> onStart;
    std::unique_ptr<platform::ShellProcess> Start(const std::string& command,
                                                  int timeLimitMs) override {
        if (onStart) onStart();
        return FakeShellRunner::Start(command, timeLimitMs);
    }
};

// The exit button touched while the import copies: the import stops and takes back what it
// made, then the window closes or the shutdown command runs.
void Import::ExitButtonDuringTheImport(bool power) {
    MainWindow& w = W();
    auto shell = std::make_shared<LookingShell>();
    bool takenBackFirst = false;
    shell->onStart = [&] { takenBackFirst = fs::is_empty(music_ + "Imported"); };
    platform::SetShellRunner(shell);
    (*PreferencesModule::Preferences())["CloseButtonShutsdown"] = power;
    ThreeTracksOnTheDriveInserted();
    bool asked = false, heldAfter = true;
    auto probe = std::make_unique<ProgressWatch>([&] {
        Ref<ScanDialog> d = ScanDialog::OpenInstance();
        if (!d || d->ScanLabel()->Text().rfind("Copying", 0) != 0) return;
        if (asked) {
            heldAfter = heldAfter && !w.IsClosed() && shell->Commands().empty();
            return;
        }
        asked = true;
        w.ExitButton_MouseDown(nullptr, 0, 0);
    });
    RunImport();
    probe.reset();
    ASSERT_TRUE(asked);
    EXPECT_TRUE(heldAfter);
    EXPECT_NOTHING_OF_THE_RUN();
    EXPECT_EQ(w.IsClosed(), !power);
    EXPECT_EQ(shell->Commands(), power ? Texts{"sudo shutdown now"} : Texts{});
    if (power) {
        EXPECT_TRUE(takenBackFirst);
    }
}

TEST_F(Import, TheExitButtonSetToCloseStopsTheImport) { ExitButtonDuringTheImport(false); }

TEST_F(Import, TheExitButtonSetToPowerStopsTheImport) { ExitButtonDuringTheImport(true); }

TEST_F(Import, NineteenImportAlbumsCountedByNameInAnyCaseAskNothing) {
    std::string tracks;
    for (int n = 1; n <= 19; ++n)
        tracks += "<Track Genre='New' Album='New " + std::to_string(n) + "' TrackId='" +
                  std::to_string(n) + "'/>";
    tracks += "<Track Genre='New' Album='new 5' TrackId='20'/>";  // the same album
    tracks += "<Track Genre='new' Album='Other' TrackId='21'/>";  // another genre
    WithCatalog(tracks);
    Mp3(drive_ + "a.mp3", "One", "Pop", "X");
    Reinsert();
    EXPECT_TRUE(driver_->DialogRequests().empty());
    EXPECT_TRUE(fs::exists(music_ + "Imported/New 1/a.mp3"));
    EXPECT_EQ(OnDisk()->Xql("//Track[@Album='New 1' and @TrackId='22']")->Length(), 1);
}

TEST_F(Import, ADriveThatCannotBeWalkedIsNeitherEmptyNorImported) {
    const int before = W().AdList.Count();
    ImportFrom(scratch_.Path("gone"));
    EXPECT_EQ(Banner(), "Update failed");  // not the advert branch's "Update finished"
    EXPECT_EQ(W().AdList.Count(), before);
    EXPECT_EQ(W().Tracklist.Count(), 0);
    EXPECT_FALSE(ScanDialog::OpenInstance());
    EXPECT_FALSE(platform::DesktopApplication::LongWorkInProgress());
}

// Runs the import of the drive as uid 65534, to whom permissions apply (root reads every
// folder), and ends the process with 0 when the readable music was imported.
[[noreturn]] void ImportAsNobody(MainWindow& w, const std::string& drive, const std::string& album) {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(test::kNobody) != 0 || ::setuid(test::kNobody) != 0))
        ::_exit(90);
    w.UpdateCatalog(FolderItem::FromPath(drive));
    test::RunMainLoopUntil([&w] { return !w.DriveImportJob; });
    if (!fs::exists(album + "a.mp3") || !fs::exists(album + "b.mp3")) ::_exit(1);
    if (w.MessageContainer1()->Message() != "Update finished") ::_exit(2);
    if (MainWindow::Doc->Xql("//Track[@Album='Live']")->Length() != 2) ::_exit(3);
    ::_exit(0);
}

TEST_F(Import, AFolderThatCannotBeReadIsSkippedNamedAndTheRestImported) {
    Mp3(drive_ + "a.mp3", "One", "Rock", "Live");
    Mp3(drive_ + "more/b.mp3", "Two", "Rock", "Live");
    Mp3(drive_ + "lost+found/c.mp3", "Three", "Rock", "Live");
    // Everything the import reads and writes is the unprivileged user's, but for the folder
    // that ext4 keeps for root alone.
    for (const auto& e : fs::recursive_directory_iterator(scratch_.Dir()))
        ASSERT_EQ(::lchown(e.path().c_str(), test::kNobody, test::kNobody), 0);
    ASSERT_EQ(::lchown(scratch_.Dir().c_str(), test::kNobody, test::kNobody), 0);
    ASSERT_EQ(::chown((drive_ + "lost+found").c_str(), 0, 0), 0);
    fs::permissions(drive_ + "lost+found", fs::perms::owner_all);
    // The child starts threads of its own: it is a new run of this test, not a fork of a
    // process that has threads already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ImportAsNobody(W(), drive_, music_ + "Imported/Live/"),
                ::testing::ExitedWithCode(0), "lost\\+found");
}

TEST_F(Import, AFailedRunCopiesNothingWithoutACatalogAndLeavesNoProgressWindow) {
    Mp3(drive_ + "1.mp3", "One", "G", "Album");
    Mp3(drive_ + "2.mp3", "Two", "G", "Album");
    MainWindow::Doc = nullptr;
    // The run's error reaches the application's handler when its end is taken in.
    ImportFrom(drive_);
    ASSERT_EQ(driver_->Unhandled().size(), 1u);
    EXPECT_EQ(driver_->Unhandled()[0].rfind("NilObjectException", 0), 0u) << driver_->Unhandled()[0];
    driver_->ClearUnhandled();
    EXPECT_FALSE(fs::exists(music_ + "Imported/Album"));
    EXPECT_EQ(W().Tracklist.Count(), 0);
    EXPECT_FALSE(ScanDialog::OpenInstance());
    EXPECT_FALSE(platform::DesktopApplication::LongWorkInProgress());
}

TEST_F(Import, ACopyWithoutAPictureDoesNotInheritAnOldCoverOfItsNumber) {
    WriteTextFile(program_ + "Catalog/2.jpg", "cover of a removed track");
    Mp3(drive_ + "a.mp3", "One", "Pop", "X");
    Reinsert();
    ASSERT_EQ(OnDisk()->Xql("//Track[@TrackId='2']")->Length(), 1);
    EXPECT_FALSE(fs::exists(program_ + "Catalog/2.jpg"));
}

TEST_F(Import, TheRemovalIsNotOfferedWhileAScanRuns) {
    platform::DesktopApplication::BeginLongWork();
    EXPECT_FALSE(W().DeleteUpdates());
    platform::DesktopApplication::EndLongWork();
    EXPECT_TRUE(driver_->DialogRequests().empty());
}

// Twenty import albums, their folders, a folder of another genre below "Imported" and a file
// that one album folder links to.
class ImportAlbums : public Import {
  protected:
    void SetUp() override {
        Import::SetUp();
        std::string tracks = TwentyImportAlbums();
        tracks += "<Track Genre='New' Album='../Keep' TrackId='21' Path='" + music_ +
                  "Imported/../Keep/precious.mp3'/>";
        tracks += "<Track Genre='Pop' Album='Own' TrackId='22' Path='" + music_ +
                  "Imported/Own/o.mp3'/>";
        fs::create_directories(music_ + "Imported/Own");
        fs::create_directories(music_ + "Keep");
        WriteTextFile(music_ + "Keep/precious.mp3", "p");
        fs::create_directory_symlink(music_ + "Keep", music_ + "Imported/New 3/link");
        WithCatalog(tracks);
    }
    void Answer(int button) { driver_->QueueDialogReply(platform::DialogReply{button, {}}); }
};

TEST_F(ImportAlbums, NoKeepsEverything) {
    Answer(1);
    EXPECT_FALSE(W().DeleteUpdates());
    ASSERT_EQ(driver_->DialogRequests().size(), 1u);
    const auto& ask = driver_->DialogRequests()[0];
    EXPECT_EQ(ask.message, "Delete imported album's to make room for new ones ?\n");
    EXPECT_EQ(ask.explanation, "WARNING, this will delete the files from your computer");
    EXPECT_EQ(ask.buttons, (Texts{"Yes", "No"}));
    EXPECT_EQ(MainWindow::Doc->Xql("//Track")->Length(), 22);
    EXPECT_TRUE(fs::exists(music_ + "Imported/New 1"));
}

TEST_F(ImportAlbums, YesRemovesTheImportGenreAndOnlyItsFolders) {
    Answer(0);
    PressDelete();
    EXPECT_EQ(Banner(), "Finished");
    // The track whose path leads out of "Imported" stays, and so does its file.
    EXPECT_EQ(OnDisk()->Xql("//Track")->Length(), 2);
    EXPECT_EQ(MainWindow::Doc->Xql("//Track[@Album='Own']")->Length(), 1);
    for (int n = 1; n <= 20; ++n)
        EXPECT_FALSE(fs::exists(music_ + "Imported/New " + std::to_string(n)));
    EXPECT_TRUE(fs::exists(music_ + "Imported/Own"));
    EXPECT_TRUE(fs::exists(music_ + "Keep/precious.mp3"));  // neither "../Keep" nor the link
}

// The catalog the removal is tried on: a Rock album and an import of genre "New" sharing
// Imported/Live, an import album whose folder name the filter changed beside a Jazz album of
// the filtered name, and the owner's own track tagged "New".
class ImportRemoval : public Import {
  protected:
    void SetUp() override {
        Import::SetUp();
        const std::string imp = music_ + "Imported/";
        const Texts files = {imp + "Live/r1.mp3",         imp + "Live/r2.mp3",
                             imp + "Live/01.mp3",         imp + "Live/01 (2).mp3",
                             imp + "Live/New.jpg",        imp + "Rock and Roll/j.mp3",
                             imp + "Rock & Roll/a.mp3",   imp + "Rock & Roll/New.jpg",
                             music_ + "Own/own.mp3",      program_ + "Imported/Live/01.mp3"};
        for (const std::string& f : files) {
            fs::create_directories(fs::path(f).parent_path());
            WriteTextFile(f, "x");
        }
        auto track = [](const std::string& genre, const std::string& album,
                        const std::string& path, int id) {
            return "<Track Genre='" + genre + "' Album='" + album + "' Path='" + path +
                   "' TrackId='" + std::to_string(id) + "'/>";
        };
        WithCatalog(track("Rock", "Live", imp + "Live/r1.mp3", 0) +
                    track("Rock", "Live", imp + "Live/r2.mp3", 1) +
                    track("New", "Live", imp + "Live/01.mp3", 2) +
                    track("New", "Live", imp + "Live/01 (2).mp3", 3) +
                    track("Jazz", "Rock and Roll", imp + "Rock and Roll/j.mp3", 4) +
                    track("New", "Rock and Roll", imp + "Rock & Roll/a.mp3", 5) +
                    track("New", "Mine", music_ + "Own/own.mp3", 6));
    }
    void Answer(int button) { driver_->QueueDialogReply(platform::DialogReply{button, {}}); }
    Texts Ids() {
        Texts ids;
        auto tracks = OnDisk()->Xql("//Track");
        for (int i = 0; i < tracks->Length(); ++i)
            ids.push_back(tracks->Item(i)->GetAttribute("TrackId"));
        return ids;
    }
};

TEST_F(ImportRemoval, YesTakesOnlyImportTracksBelowImportedAndSparesFoldersOfKeptTracks) {
    Answer(0);
    PressDelete();
    EXPECT_EQ(Banner(), "Finished");
    EXPECT_EQ(Ids(), (Texts{"0", "1", "4", "6"}));
    const std::string imp = music_ + "Imported/";
    for (const char* kept : {"Live/r1.mp3", "Live/r2.mp3", "Rock and Roll/j.mp3"})
        EXPECT_TRUE(fs::exists(imp + kept)) << kept;
    EXPECT_FALSE(fs::exists(imp + "Live/01.mp3"));
    EXPECT_FALSE(fs::exists(imp + "Live/01 (2).mp3"));
    EXPECT_FALSE(fs::exists(imp + "Rock & Roll"));
    EXPECT_TRUE(fs::exists(music_ + "Own/own.mp3"));
    EXPECT_TRUE(fs::exists(imp));
}

// A folder below "Imported" that is a link to another disk: a kept track lives there beside
// a sub-folder holding an import-genre track. The track leaves the catalog, its file stays.
TEST_F(ImportRemoval, NothingIsDeletedThroughALinkBelowImported) {
    const std::string nas = scratch_.Path("nas/");
    const std::string shared = music_ + "Imported/Shared/";
    for (const char* f : {"keep.mp3", "sub/x.mp3"}) {
        fs::create_directories(fs::path(nas + f).parent_path());
        WriteTextFile(nas + f, "x");
    }
    fs::create_directory_symlink(nas, music_ + "Imported/Shared");
    WithCatalog("<Track Genre='Rock' Album='K' Path='" + shared + "keep.mp3' TrackId='0'/>"
                "<Track Genre='New' Album='N' Path='" + shared + "sub/x.mp3' TrackId='1'/>"
                "<Track Genre='New' Album='Live' Path='" + music_ +
                "Imported/Live/01.mp3' TrackId='2'/>");
    Answer(0);
    testing::internal::CaptureStderr();
    PressDelete();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Banner(), "Finished: 1 file kept");
    EXPECT_NE(err.find(shared + "sub/x.mp3"), std::string::npos) << err;
    EXPECT_TRUE(fs::exists(nas + "sub/x.mp3"));
    EXPECT_TRUE(fs::exists(nas + "keep.mp3"));
    EXPECT_FALSE(fs::exists(music_ + "Imported/Live/01.mp3"));
    EXPECT_EQ(Ids(), (Texts{"0"}));
}

// An album folder that goes whole, with a link inside it or itself a link to another disk
// where an import-genre track lies: the link goes as a link, the other disk keeps its file.
TEST_F(ImportRemoval, AFolderThatGoesWholeIsNeverEnteredThroughALink) {
    struct Case {
        const char* name;
        std::string link;     // below "Imported", to the other disk
        std::string farFile;  // on the other disk, listed through the link
        Texts ownFiles;       // below "Imported" itself
    };
    const std::string imp = music_ + "Imported/";
    for (const Case& c : {Case{"a link inside", "Album/Shared", "sub/x.mp3", {"Album/y.mp3"}},
                          Case{"itself a link", "Linked", "x.mp3", {}}}) {
        SCOPED_TRACE(c.name);
        const std::string nas = scratch_.Path(std::string("nas ") + c.name + "/");
        fs::create_directories(fs::path(nas + c.farFile).parent_path());
        WriteTextFile(nas + c.farFile, "x");
        fs::create_directories(fs::path(imp + c.link).parent_path());
        fs::create_directory_symlink(nas, imp + c.link);
        Texts listed = c.ownFiles;
        listed.push_back(c.link + "/" + c.farFile);
        std::string tracks;
        for (size_t i = 0; i < listed.size(); ++i) {
            if (i < c.ownFiles.size()) WriteTextFile(imp + listed[i], "x");
            tracks += "<Track Genre='New' Album='A' Path='" + imp + listed[i] + "' TrackId='" +
                      std::to_string(i) + "'/>";
        }
        WithCatalog(tracks);
        Answer(0);
        PressDelete();
        EXPECT_EQ(Banner(), "Finished");
        EXPECT_TRUE(fs::exists(nas + c.farFile));
        EXPECT_FALSE(fs::exists(fs::symlink_status(imp + c.link)));
        for (const std::string& f : c.ownFiles) EXPECT_FALSE(fs::exists(imp + f)) << f;
        EXPECT_EQ(Ids(), Texts{});
    }
}

// A listed file that cannot be deleted (a folder holding a file stands under its name): the
// removal says "Failed" and names it; the rest goes, and no journal stays behind.
TEST_F(ImportRemoval, AListedFileThatCannotBeDeletedSaysFailedAndNamesIt) {
    const std::string imp = music_ + "Imported/";
    fs::remove(imp + "Live/01.mp3");
    fs::create_directory(imp + "Live/01.mp3");
    WriteTextFile(imp + "Live/01.mp3/in the way", "x");
    Answer(0);
    testing::internal::CaptureStderr();
    PressDelete();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Banner(), "Failed");
    EXPECT_NE(err.find(imp + "Live/01.mp3 could not be deleted"), std::string::npos) << err;
    EXPECT_EQ(Ids(), (Texts{"0", "1", "4", "6"}));
    EXPECT_FALSE(fs::exists(imp + "Live/01 (2).mp3"));
    EXPECT_FALSE(fs::exists(imp + "Rock & Roll"));
    EXPECT_FALSE(fs::exists(program_ + "Catalog/.removal-journal/removal"));
}

// The removal's reading, saving and deleting run on its worker: the main thread only asks, swaps
// in the catalog the removal parsed and shows the banner.
TEST_F(ImportRemoval, TheRemovalRunsOnAWorkerAndTheWindowOnlySwapsItsCatalogIn) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex m;
    int steps = 0, stepsOnMain = 0, parsedOnMain = 0;
    catalog::SetImportStepHook([&](std::string_view step) {
        std::lock_guard lock(m);
        if (step.substr(0, 8) != "removal-") return;
        ++steps;
        if (std::this_thread::get_id() == mainThread) ++stepsOnMain;
    });
    catalog::SetCatalogParseWatch([&] {
        if (std::this_thread::get_id() == mainThread) ++parsedOnMain;
    });
    const Ref<platform::XmlDocument> before = MainWindow::Doc;
    Answer(0);
    PressDelete();
    catalog::SetImportStepHook(nullptr);
    catalog::SetCatalogParseWatch(nullptr);
    EXPECT_EQ(Banner(), "Finished");
    EXPECT_GE(steps, 4);  // noted, saved, each deletion, done
    EXPECT_EQ(stepsOnMain, 0);
    EXPECT_EQ(parsedOnMain, 0);
    EXPECT_NE(MainWindow::Doc.shared(), before.shared());
    EXPECT_EQ(MainWindow::Doc->Xql("//Track")->Length(), 4);
    EXPECT_EQ(before->Xql("//Track")->Length(), 7);  // the old catalog was only read
}

TEST_F(ImportRemoval, AMusicFolderThatIsNoFullPathOfAFolderDeletesNothingAndSaysFailed) {
    for (const std::string& source :
         Texts{"", "music/", scratch_.Path("gone/"), music_ + "Own/own.mp3/"}) {
        SCOPED_TRACE(source);
        Prefs()["TrackSource"] = source;
        Answer(0);
        PressDelete();
        EXPECT_EQ(Banner(), "Failed");
        EXPECT_EQ(Ids().size(), 7u);
        EXPECT_TRUE(fs::exists(music_ + "Imported/Live/01.mp3"));
        EXPECT_TRUE(fs::exists(program_ + "Imported/Live/01.mp3"));
    }
}

TEST_F(ImportRemoval, ACatalogThatCannotBeStoredDeletesNothingAndSaysFailed) {
    PutAFileWhereTheCatalogFolderIs();
    Answer(0);
    PressDelete();
    EXPECT_EQ(Banner(), "Failed");
    EXPECT_EQ(MainWindow::Doc->Xql("//Track")->Length(), 7);
    EXPECT_TRUE(fs::exists(music_ + "Imported/Live/01.mp3"));
    EXPECT_TRUE(fs::exists(music_ + "Imported/Rock & Roll/a.mp3"));
    PutTheCatalogFolderBack();
}

TEST_F(ImportAlbums, AFailedRemovalForRoomImportsNothingBesideWhatIsLeft) {
    Mp3(drive_ + "a.mp3", "One", "Pop", "X");
    fs::rename(drive_, scratch_.Path("out"));
    Tick();
    fs::rename(scratch_.Path("out"), drive_);
    PutAFileWhereTheCatalogFolderIs();
    Answer(0);
    Tick();
    EXPECT_EQ(driver_->DialogRequests().size(), 1u);
    EXPECT_EQ(Banner(), "Failed");
    EXPECT_TRUE(fs::exists(music_ + "Imported/New 20/t.mp3"));
    EXPECT_FALSE(fs::exists(music_ + "Imported/New 20/a.mp3"));
    PutTheCatalogFolderBack();
}

TEST_F(ImportAlbums, TheTwentyFirstAlbumAsksForRoom) {
    Mp3(drive_ + "a.mp3", "One", "Pop", "X");
    Answer(1);
    Reinsert();
    EXPECT_EQ(driver_->DialogRequests().size(), 1u);
    EXPECT_FALSE(fs::exists(music_ + "Imported/New 20/a.mp3"));
    EXPECT_EQ(W().Tracklist.Count(), 0);

    Answer(0);
    Reinsert();
    EXPECT_TRUE(fs::exists(music_ + "Imported/New 20/a.mp3"));
    // The one import track left is the one whose path leads out of "Imported".
    auto tracks = OnDisk()->Xql("//Track[@Genre='New' and @Album='New 20']");
    ASSERT_EQ(tracks->Length(), 1);
    // Tracks up to 22 were in the catalog: the new one takes a number none of them had.
    EXPECT_EQ(tracks->Item(0)->GetAttribute("TrackId"), "23");
}

TEST_F(Import, TheDriveListComesFromTheBlockDeviceListing) {
    auto fake = std::make_shared<platform::FakeShellRunner>();
    platform::FakeShellRunner::Response r;
    r.output = "MOUNTPOINT\n/\n/boot\n\n" + drive_ + "\n[SWAP]\n";
    r.runningPolls = 3;
    fake->SetResponse("lsblk -o MOUNTPOINT", r);
    platform::SetShellRunner(fake);
    auto list = W().DriveListBox();
    list->AddRow("stale");
    W().RefreshButton_MouseDown(nullptr, 0, 0);
    EXPECT_EQ(fake->Commands(), (Texts{"lsblk -o MOUNTPOINT"}));
    ASSERT_EQ(list->RowCount(), 1);
    EXPECT_EQ(list->CellTextAt(0, 0), drive_);
    EXPECT_EQ(list->SelectedRowCount(), 0);

    // Choosing it blocks the watch until the drive has been out; clearing forgets it.
    Prefs()["UpdateDrive"] = std::string();
    W().UpdateInProgress = false;
    EXPECT_TRUE(W().SelectDriveButton_MouseDown(nullptr, 0, 0));  // nothing selected
    EXPECT_EQ(Prefs()["UpdateDrive"].StringValue(), "");
    list->SetSelectedRowIndex(0);
    EXPECT_TRUE(W().SelectDriveButton_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(Prefs()["UpdateDrive"].StringValue(), drive_);
    EXPECT_TRUE(W().UpdateInProgress);
    EXPECT_EQ(Banner(), "Saved, remove drive now");
    EXPECT_FALSE(W().ClearDriveButton_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(Prefs()["UpdateDrive"].StringValue(), "");
    EXPECT_EQ(Banner(), "Drive cleared");

    EXPECT_EQ(fake->TimeLimits(), (std::vector<int>{5000}));

    platform::FakeShellRunner::Response broken;
    broken.failToStart = true;
    fake->SetResponse("lsblk -o MOUNTPOINT", broken);
    W().GetDrives();
    EXPECT_EQ(list->RowCount(), 0);
}

TEST_F(Import, ADriveListThatTakesTooLongListsNothingAndSaysSo) {
    auto fake = std::make_shared<platform::FakeShellRunner>();
    platform::FakeShellRunner::Response slow;
    slow.output = "MOUNTPOINT\n" + drive_ + "\n";
    slow.runningPolls = 3;
    slow.timesOut = true;
    fake->SetResponse("lsblk -o MOUNTPOINT", slow);
    platform::SetShellRunner(fake);
    W().DriveListBox()->AddRow("stale");
    W().GetDrives();
    EXPECT_EQ(fake->TimeLimits(), (std::vector<int>{5000}));
    EXPECT_EQ(W().DriveListBox()->RowCount(), 0);
    EXPECT_EQ(Banner(), "No drive list");
}

TEST_F(Import, ARefreshWhileTheListIsReadIsIgnored) {
    auto fake = std::make_shared<platform::FakeShellRunner>();
    platform::FakeShellRunner::Response r;
    r.output = "MOUNTPOINT\n/media/a\n/media/b\n";
    r.runningPolls = 5;
    fake->SetResponse("lsblk -o MOUNTPOINT", r);
    platform::SetShellRunner(fake);
    bool pressed = false;
    auto probe = std::make_unique<test::LoopPass>([&] {
        if (pressed || fake->Commands().empty()) return;
        pressed = true;
        W().RefreshButton_MouseDown(nullptr, 0, 0);
    });
    W().RefreshButton_MouseDown(nullptr, 0, 0);
    probe.reset();
    ASSERT_TRUE(pressed);
    EXPECT_EQ(fake->Commands().size(), 1u);
    auto list = W().DriveListBox();
    ASSERT_EQ(list->RowCount(), 2);
    EXPECT_EQ(list->CellTextAt(0, 0), "/media/a");
    EXPECT_EQ(list->CellTextAt(1, 0), "/media/b");
    // Once it is done, a refresh lists again.
    W().RefreshButton_MouseDown(nullptr, 0, 0);
    EXPECT_EQ(fake->Commands().size(), 2u);
    EXPECT_EQ(list->RowCount(), 2);
}

}  // namespace
