// The full scan through the real main window on the offscreen backend: what the progress
// window and the scan button show while it runs, the catalog it leaves, and the failures that
// keep the old catalog, close the progress window and give the button back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/MusicLibrary.h"
#include "catalog/WindowProgram.h"
#include "support/LoopPass.h"
#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "catalog/scan/CatalogStaging.h"
#include "catalog/scan/FullScan.h"
#include "catalog/ScanDialog.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/ApplicationDialogs.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopProgressBar.h"
#include "platform/ui/DesktopUIControl.h"
#include "platform/ui/Picture.h"
#include "support/MediaFixtures.h"
#include "support/OffscreenDriver.h"
#include "support/WindowState.h"

namespace {

namespace fs = std::filesystem;
using platform::DesktopApplication;
using platform::FolderItem;
using platform::Ref;
using support::media::WriteTextFile;
using Texts = std::vector<std::string>;

// What the operator sees at one moment of the scan.
struct Moment {
    Ref<ScanDialog> progress;  // the progress window, when one is open
    bool progressOpen = false;
    std::string label;
    bool indeterminate = true;
    double value = 0;
    bool scanButtonEnabled = true;
};

class ScanWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        program_ = catalogtest::MakeWindowProgram(scratch_);
        driver_ = std::make_unique<test::OffscreenDriver>();
        PreferencesModule::Initialize("Zelvora");
        auto& p = *PreferencesModule::Preferences();
        test::UseBrowsingPreferences(p);
        p["TrackSource"] = "/the/old/music/";
        p["Popular"] = "1,4";
        window_ = test::MakeQuietWindow();
        window_->Popular = platform::New<platform::Dictionary>();
        window_->Popular->SetValue("1", 4);
    }
    void TearDown() override {
        probe_.reset();
        ScanDialog::CloseInstance();
        test::CloseWindow(window_, driver_);
        platform::SetProgramFolder("");
    }

    MainWindow& Window() { return *window_; }
    Ref<platform::DesktopUIControl> ScanButton() {
        return window_->Lookup<platform::DesktopUIControl>("ScanButton");
    }
    // Records the window at every yield of the scan; `also` runs after each record.
    void Watch(std::function<void(const Moment&)> also = {}) {
        probe_ = std::make_unique<test::LoopPass>([this, also] {
            Moment m;
            if (Ref<ScanDialog> d = ScanDialog::OpenInstance()) {
                m.progress = d;
                m.progressOpen = true;
                m.label = d->ScanLabel()->Text();
                m.indeterminate = d->ScanProgressBar()->Indeterminate();
                m.value = d->ScanProgressBar()->Value();
            }
            if (auto button = ScanButton()) m.scanButtonEnabled = button->Enabled();
            moments_.push_back(m);
            if (also) also(m);
        });
        driver_->RunPending();  // arms the probe: the scan's first yield is seen
        moments_.clear();
    }
    void Scan(const std::string& folder) {
        Window().MakeCatalog(FolderItem::FromPath(folder));
        probe_.reset();
    }
    // The labels written, each once, in the order they first appeared ("Progress", the design
    // text of a new window, left out).
    Texts Labels() const {
        Texts out;
        for (const Moment& m : moments_)
            if (m.progressOpen && m.label != "Progress" && (out.empty() || out.back() != m.label))
                out.push_back(m.label);
        return out;
    }
    // A catalog of two tracks with covers, loaded into the window.
    void WithOldCatalog() {
        WriteTextFile(program_ + "Catalog/Catalog.xml",
                      "<Catalog><Track Genre='Old' TrackId='0' Path='/x/0.mp3'/>"
                      "<Track Genre='Old' TrackId='1' Path='/x/1.mp3'/></Catalog>");
        WriteTextFile(program_ + "Catalog/0.jpg", "old cover");
        WriteTextFile(program_ + "Catalog/1.jpg", "old cover");
        Window().LoadCatalog();
        ASSERT_TRUE(MainWindow::Doc);
        oldDoc_ = MainWindow::Doc;
    }
    void ExpectOldCatalogKept() {
        EXPECT_EQ(MainWindow::Doc.get(), oldDoc_.get());
        auto onDisk = platform::New<platform::XmlDocument>();
        onDisk->LoadXml(FolderItem::FromPath(program_ + "Catalog/Catalog.xml"));
        EXPECT_EQ(onDisk->Xql("//Track[@Genre='Old']")->Length(), 2);
        EXPECT_TRUE(fs::exists(program_ + "Catalog/0.jpg"));
        EXPECT_TRUE(fs::exists(program_ + "Catalog/1.jpg"));
        EXPECT_EQ((*PreferencesModule::Preferences())["TrackSource"].StringValue(),
                  "/the/old/music/");
        EXPECT_EQ(Window().Popular->KeyCount(), 1);
        EXPECT_EQ((*PreferencesModule::Preferences())["Popular"].StringValue(), "1,4");
    }
    // Small MP3s with covers in a folder of their own; returns its path with "/".
    std::string Folder(const std::string& name, int files) {
        std::string folder = scratch_.Path(name);
        fs::create_directories(folder);
        for (int i = 0; i < files; ++i) {
            support::media::TrackTags t;
            t.title = name + " " + std::to_string(i);
            t.genre = i % 2 ? "Jazz" : "Pop";
            catalogtest::WriteMp3(folder + "/" + std::to_string(i) + ".mp3", t,
                                  support::media::MakeCoverJpeg(40, 40));
        }
        return folder + "/";
    }
    int OpenWindows() const { return static_cast<int>(DesktopApplication::Windows().size()); }

    support::media::MediaScratch scratch_;
    std::string program_;
    std::unique_ptr<test::OffscreenDriver> driver_;
    Ref<MainWindow> window_;
    Ref<platform::XmlDocument> oldDoc_;
    std::unique_ptr<test::LoopPass> probe_;
    std::vector<Moment> moments_;
};

TEST_F(ScanWindow, ScanShowsItsProgressWithTheButtonOffAndLoadsTheNewCatalog) {
    WithOldCatalog();
    const std::string music = scratch_.Path("music");
    fs::create_directories(music);
    const std::vector<catalogtest::LibraryFile> files = catalogtest::MakeMusicLibrary(music);
    int recorded = 0;
    std::set<std::string> genres;  // the letters a to z folded, as the genre list keys them
    for (const auto& f : files) {
        recorded += f.recorded;
        std::string key = f.genre;
        for (char& c : key)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (f.recorded && !key.empty()) genres.insert(key);
    }
    const int found = static_cast<int>(catalogtest::WalkOrder(music).size());
    ASSERT_GE(recorded, 40);
    driver_->QueueDialogReply({0, ""});
    Watch();
    Scan(music + "/");

    ASSERT_FALSE(moments_.empty());
    for (const Moment& m : moments_) EXPECT_FALSE(m.scanButtonEnabled);
    // Discovery counts up on an indeterminate bar; then each file's percent of the files
    // recorded before it, label first, then the bar.
    const Texts labels = Labels();
    ASSERT_GT(labels.size(), static_cast<std::size_t>(found));
    for (int n = 1; n <= found; ++n)
        EXPECT_EQ(labels[n - 1], "Discovering files " + std::to_string(n));
    int last = 0;
    for (std::size_t i = found; i < labels.size(); ++i) {
        ASSERT_EQ(labels[i].rfind("Reading tags %", 0), 0u) << labels[i];
        const int percent = std::stoi(labels[i].substr(14));
        EXPECT_GE(percent, last);
        EXPECT_LT(percent, 100);
        last = percent;
        bool barShown = false;
        for (const Moment& m : moments_)
            barShown = barShown || (m.label == labels[i] && !m.indeterminate && m.value == percent);
        EXPECT_TRUE(barShown) << labels[i];
    }
    EXPECT_EQ(labels[found], "Reading tags %0");
    EXPECT_GT(last, 90);
    // Discovery closed its window: reading shows in a new one.
    Ref<ScanDialog> discovering, reading;
    for (const Moment& m : moments_) {
        if (m.label.rfind("Discovering", 0) == 0) {
            discovering = m.progress;
            EXPECT_TRUE(m.indeterminate);
        }
        if (m.label.rfind("Reading", 0) == 0 && !reading) reading = m.progress;
    }
    ASSERT_TRUE(discovering && reading);
    EXPECT_NE(discovering.get(), reading.get());
    EXPECT_TRUE(discovering->IsClosed());

    // Afterwards: no progress window, the button back, the new catalog shown.
    EXPECT_FALSE(ScanDialog::OpenInstance());
    EXPECT_EQ(OpenWindows(), 1);
    EXPECT_TRUE(ScanButton()->Enabled());
    EXPECT_EQ(Window().Tracklist.Count(), 0);
    ASSERT_TRUE(MainWindow::Doc);
    EXPECT_NE(MainWindow::Doc.get(), oldDoc_.get());
    EXPECT_EQ(MainWindow::Doc->Xql("//Track")->Length(), recorded);
    EXPECT_EQ(Window().TypeOfTile, "genre");
    ASSERT_TRUE(Window().GenreList);
    EXPECT_EQ(Window().GenreList->KeyCount(), static_cast<int>(genres.size()));
    EXPECT_EQ(Window().Popular->KeyCount(), 0);
    EXPECT_EQ((*PreferencesModule::Preferences())["Popular"].StringValue(), "");
    EXPECT_EQ((*PreferencesModule::Preferences())["TrackSource"].StringValue(), music + "/");
    EXPECT_FALSE(fs::exists(program_ + "Catalog/" + catalog::kStagingFolderName));
    // The one cover that could not be read is told at the end.
    ASSERT_EQ(driver_->DialogRequests().size(), 1u);
    EXPECT_EQ(driver_->DialogRequests()[0].kind, "MessageBox");
    EXPECT_EQ(driver_->DialogRequests()[0].message, "Music catalog made");
    EXPECT_EQ(driver_->DialogRequests()[0].explanation,
              "1 cover could not be read. Its track shows the standard cover");
    EXPECT_TRUE(driver_->Unhandled().empty());
}

TEST_F(ScanWindow, EmptyFolderClosesTheProgressWindowAfterTheWalkForGood) {
    WithOldCatalog();
    std::string music = scratch_.Path("empty/");
    fs::create_directories(music);
    WriteTextFile(music + "notes.txt", "no music");
    Watch();
    Scan(music);
    EXPECT_EQ(Labels(), Texts{});
    EXPECT_FALSE(ScanDialog::OpenInstance());
    EXPECT_TRUE(ScanButton()->Enabled());
    EXPECT_EQ(MainWindow::Doc->Xql("//Track")->Length(), 0);
    EXPECT_FALSE(fs::exists(program_ + "Catalog/0.jpg"));
    EXPECT_TRUE(driver_->DialogRequests().empty());
}

// Each way a scan can fail: what the operator is told, and what stays.
TEST_F(ScanWindow, FailedScanKeepsTheOldCatalogAndPutsTheWindowBack) {
    struct Case {
        const char* name;
        std::function<std::string()> music;       // the folder to scan
        std::function<void(const Moment&)> also;  // what happens meanwhile
        std::function<bool(const std::string&)> told;  // what the operator is told holds
    };
    auto is = [](std::function<std::string()> expected) {
        return [expected](const std::string& told) { return told == expected(); };
    };
    std::string drive, save;
    const std::vector<Case> cases = {
        {"folder missing", [&] { return scratch_.Path("no such folder/"); }, {},
         is([&] {
             return catalog::ScanWalkFailedMessage(
                 FolderItem::FromPath(scratch_.Path("no such folder/"))->NativePath());
         })},
        // The file found gone, or the folder, is named.
        {"drive pulled while tags are read", [&] { return drive = Folder("drive", 4); },
         [&](const Moment& m) {
             if (m.label.rfind("Reading tags", 0) == 0) fs::remove_all(drive);
         },
         [&](const std::string& told) {
             for (const char* gone : {"", "0.mp3", "1.mp3", "2.mp3", "3.mp3"})
                 if (told == catalog::ScanWalkFailedMessage(drive + gone)) return true;
             return false;
         }},
        {"document cannot be saved", [&] { return save = Folder("save", 2); },
         [&](const Moment&) {
             fs::create_directories(program_ + "Catalog/" + catalog::kStagingFolderName +
                                    "/Catalog.xml/x");
         },
         is([] { return catalog::kScanFailedMessage; })},
    };
    WithOldCatalog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        moments_.clear();
        const std::string music = c.music();
        // The message comes once the progress window has closed and the button is back.
        std::vector<Moment> atMessage;
        std::vector<platform::DialogRequest> messages;
        platform::SetDialogAnswerer([&](const platform::DialogRequest& r) {
            Moment m;
            m.progressOpen = static_cast<bool>(ScanDialog::OpenInstance());
            m.scanButtonEnabled = ScanButton()->Enabled();
            atMessage.push_back(m);
            messages.push_back(r);
            return std::optional<platform::DialogReply>(platform::DialogReply{0, ""});
        });
        // Nothing empties the list before a walk; a failure does.
        if (!c.also) Window().Tracklist.Add("left over");
        Watch(c.also);
        Scan(music);
        platform::SetDialogAnswerer(nullptr);

        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, "MessageBox");
        EXPECT_TRUE(c.told(messages[0].message + "\n\n" + messages[0].explanation))
            << messages[0].explanation;
        EXPECT_FALSE(atMessage[0].progressOpen);
        EXPECT_TRUE(atMessage[0].scanButtonEnabled);
        EXPECT_FALSE(ScanDialog::OpenInstance());
        EXPECT_TRUE(ScanButton()->Enabled());
        EXPECT_EQ(Window().Tracklist.Count(), 0);
        fs::remove_all(program_ + "Catalog/" + catalog::kStagingFolderName);
        ExpectOldCatalogKept();
        EXPECT_EQ(OpenWindows(), 1);
    }
    EXPECT_TRUE(driver_->Unhandled().empty());
}

// A quit, a window-manager close or a signal (which quits) while the walk goes on (files are
// read meanwhile) or while tags are recorded: the scan stops at the next entry or file, the old
// catalog stays whole, and then the program goes.
class ScanWindowQuit
    : public ScanWindow,
      public ::testing::WithParamInterface<std::tuple<const char*, const char*>> {};

TEST_P(ScanWindowQuit, StopsTheScanAtTheNextFileAndKeepsTheOldCatalog) {
    const std::string how = std::get<0>(GetParam());
    const std::string when = std::get<1>(GetParam());
    WithOldCatalog();
    std::string music = Folder("music", 6);
    bool asked = false;
    std::size_t askedAt = 0;
    Watch([&](const Moment& m) {
        if (asked || m.label != when) return;
        asked = true;
        askedAt = moments_.size();
        if (how != "Quit") driver_->CloseButton(Window());
        if (how != "Close") DesktopApplication::Quit();
    });
    Scan(music);
    ASSERT_TRUE(asked);
    // The file being read when the request came was the last: one more yield at most.
    EXPECT_LE(moments_.size(), askedAt + 1);
    EXPECT_FALSE(fs::exists(program_ + "Catalog/" + catalog::kStagingFolderName));
    ExpectOldCatalogKept();
    EXPECT_TRUE(Window().IsClosed());
    EXPECT_FALSE(DesktopApplication::LongWorkInProgress());
    EXPECT_FALSE(ScanDialog::OpenInstance());
    EXPECT_EQ(OpenWindows(), 0);
    EXPECT_TRUE(driver_->DialogRequests().empty());
    // A scan asked for now does not start, and opens nothing.
    Window().MakeCatalog(FolderItem::FromPath(music));
    EXPECT_EQ(OpenWindows(), 0);
    EXPECT_TRUE(driver_->Unhandled().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ScanWindowQuit,
    ::testing::Combine(::testing::Values("Quit", "Close", "CloseAndQuit"),
                       ::testing::Values("Discovering files 3", "Reading tags %16")),
    [](const auto& info) {
        return std::string(std::get<0>(info.param)) +
               (std::get<1>(info.param)[0] == 'D' ? "DuringTheWalk" : "WhileReading");
    });

TEST_F(ScanWindow, WindowClosedOutrightDuringTheScanGetsNoProgressWindowBack) {
    WithOldCatalog();
    std::string music = Folder("music", 4);
    bool closed = false;
    std::size_t closedAt = 0;
    Watch([&](const Moment& m) {
        if (closed || m.label.rfind("Reading tags", 0) != 0) return;
        closed = true;
        closedAt = moments_.size();
        Window().Close();  // not a request the layer could hold
    });
    Scan(music);
    ASSERT_TRUE(closed);
    EXPECT_FALSE(ScanDialog::OpenInstance());
    EXPECT_EQ(OpenWindows(), 0);
    ASSERT_LE(closedAt, moments_.size());
    for (std::size_t i = closedAt; i < moments_.size(); ++i) EXPECT_FALSE(moments_[i].progressOpen);
    // The scan stopped: the next start finds the old catalog.
    auto onDisk = platform::New<platform::XmlDocument>();
    onDisk->LoadXml(FolderItem::FromPath(program_ + "Catalog/Catalog.xml"));
    EXPECT_EQ(onDisk->Xql("//Track[@Genre='Old']")->Length(), 2);
    EXPECT_FALSE(fs::exists(program_ + "Catalog/" + catalog::kStagingFolderName));
    EXPECT_FALSE(DesktopApplication::LongWorkInProgress());
    EXPECT_TRUE(driver_->Unhandled().empty());
}

TEST_F(ScanWindow, ScanDoesNotStartWhileOtherLongWorkRuns) {
    WithOldCatalog();
    std::string music = Folder("music", 2);
    DesktopApplication::BeginLongWork();  // an import, say
    Watch();
    Scan(music);
    DesktopApplication::EndLongWork();
    EXPECT_TRUE(moments_.empty());
    ExpectOldCatalogKept();
    EXPECT_TRUE(ScanButton()->Enabled());
    EXPECT_TRUE(driver_->DialogRequests().empty());
}

TEST_F(ScanWindow, GetAllFilesAppendsAndTellsAFailedWalkApart) {
    std::string music = Folder("walk", 3);
    Window().Tracklist.Add("earlier");
    Watch();
    EXPECT_TRUE(Window().GetAllFiles(music));
    EXPECT_EQ(Window().Tracklist.Count(), 4);
    EXPECT_EQ(Window().Tracklist.Items().front(), "earlier");
    EXPECT_EQ(Labels(),
              (Texts{"Discovering files 1", "Discovering files 2", "Discovering files 3"}));
    EXPECT_FALSE(ScanDialog::OpenInstance());  // closed when the walk went through
    EXPECT_FALSE(Window().GetAllFiles(scratch_.Path("gone/")));
    EXPECT_EQ(Window().Tracklist.Count(), 4);
}

}  // namespace
