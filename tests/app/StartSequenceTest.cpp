// The main window's start sequence on the offscreen backend: first run, terms agreed or not,
// an unreadable settings file, and a second activation that loads nothing again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/App.h"
#include "app/GameForm.h"
#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "catalog/CatalogLoad.h"
#include "catalog/import/ImportJournal.h"
#include "controls/FlatToggleSwitch.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopTextField.h"
#include "mainwindow/MainWindow.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "support/OffscreenDriver.h"
#include "support/TempProgramHome.h"
#include "support/WindowState.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary program home, an App registered as the running application, and
// an offscreen driver whose handler plays the user at the terms form. A test puts its files on
// disk first, then calls Start, which makes the window and runs its start sequence, and afterwards
// checks the window, the loaded document, the preferences or the disk. Files written after Start
// would come too late for what it loads.
class StartSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        temp_.emplace("start");
        root_ = temp_->Root();
        // An ofstream creates no folders, so the settings folder has to stand before a test writes
        // to PrefFile().
        fs::create_directories(root_ / "home" / "Zelvora");
        app_ = platform::New<App>();
        platform::DesktopApplication::Register(app_);
        // The handler reads agree_ when the form is shown, not here, so a test may still change it
        // before Start. The count tells a form that was answered from one that never appeared.
        driver_.OnShowModal<GameForm>([this](GameForm& form) {
            ++termsShown_;
            if (agree_) driver_.Tap(form, 300, 350);
            else form.Close();
        });
    }
    void TearDown() override {
        // The window closes while the temporary home still exists, and temp_ is reset last, so
        // anything written on closing lands in that home.
        if (window_) window_->Close();
        window_ = nullptr;
        test::ForgetWindowState();
        temp_.reset();
    }
    fs::path PrefFile() const { return root_ / "home" / "Zelvora" / "Zelvora.pref"; }
    // Reads the file afresh on each call, so it shows what has been saved rather than what the
    // preferences hold in memory. A missing file gives an empty string.
    std::string OnDisk() const {
        std::ifstream in(PrefFile());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Builds the window and lets its first activation run; the catalog is missing, so its
    // message is answered.
    void Start(int dialogs = 1) {
        // The replies are queued before the window exists, because the start raises its messages
        // while RunPending runs. The count follows the files a test has laid out: 1 for a missing
        // catalog, 0 when a catalog is there, 2 when the settings cannot be read either.
        for (int i = 0; i < dialogs; ++i) driver_.QueueDialogReply({0, ""});
        window_ = platform::DesktopWindow::Make<MainWindow>();
        driver_.RunPending();
    }
    // An absent key reads as false here, so this cannot tell "stored false" from "never stored"; a
    // test that needs the difference looks at the value's type.
    bool Pref(const char* key) {
        return PreferencesModule::Preferences()->Get(key).BooleanValue();
    }

    // Declared first and so destroyed last: app_ and window_ are released while the driver still
    // exists.
    test::OffscreenDriver driver_{false};
    std::optional<test::TempProgramHome> temp_;
    fs::path root_;
    platform::Ref<App> app_;
    platform::Ref<MainWindow> window_;
    int termsShown_ = 0;
    bool agree_ = true;
};

TEST_F(StartSequenceTest, FirstRunWritesDefaultsAndAsksForTheTerms) {
    Start();
    EXPECT_TRUE(window_->DoneLoading);
    EXPECT_EQ(termsShown_, 1);
    ASSERT_FALSE(driver_.DialogRequests().empty());
    EXPECT_NE(driver_.DialogRequests()[0].message.find("Music catalog not found"),
              std::string::npos);
    // Disk and memory differ at this point. The defaults were written with the terms not agreed,
    // and the agreement has so far changed only the value in memory; the file follows once the
    // save delay has been advanced. The four spaces also pin the file's indentation.
    EXPECT_NE(OnDisk().find("    \"GameState\": false"), std::string::npos) << OnDisk();
    EXPECT_TRUE(Pref("GameState"));
    driver_.Advance(App::kSaveDelayMs);
    EXPECT_NE(OnDisk().find("\"GameState\": true"), std::string::npos)
        << "the agreement reaches the file with the debounced save";
}

// A swap cut off before its document moved in: the start puts the old covers back and then
// loads the old catalog.
TEST_F(StartSequenceTest, ACatalogSwapCutOffIsPutRightBeforeTheCatalogLoads) {
    // The state on disk is that of a swap stopped halfway: the new cover is already in Catalog,
    // the old one is set aside in .catalog-old-99-1, and the new document still waits in
    // .scan-staging. Catalog.xml is therefore still the old one.
    const fs::path catalog = temp_->Program() / "Catalog";
    fs::create_directories(catalog / ".scan-staging");
    fs::create_directories(temp_->Program() / ".catalog-old-99-1");
    std::ofstream(catalog / "Catalog.xml") << "<Catalog><Track Genre='Old' TrackId='0'/></Catalog>";
    std::ofstream(catalog / ".scan-staging" / "Catalog.xml") << "<Catalog/>";
    std::ofstream(catalog / "0.jpg") << "new cover";
    std::ofstream(temp_->Program() / ".catalog-old-99-1" / "0.jpg") << "old cover";
    std::ofstream(PrefFile()) << "{\"GameState\": true}";
    Start(0);
    ASSERT_TRUE(MainWindow::Doc);
    EXPECT_EQ(MainWindow::Doc->Xql("//Track[@Genre='Old']")->Length(), 1);
    std::ifstream cover(catalog / "0.jpg");
    std::string text;
    std::getline(cover, text);
    EXPECT_EQ(text, "old cover");
    // Both working folders must be gone, or the next start would find the same half-done swap
    // again.
    EXPECT_FALSE(fs::exists(catalog / ".scan-staging"));
    EXPECT_FALSE(fs::exists(temp_->Program() / ".catalog-old-99-1"));
}

// The catalog read ahead while the window is made is of the cut-off swap's new document; the
// start puts the old one back, and that is the one loaded.
TEST_F(StartSequenceTest, ACatalogReadAheadOfACutOffSwapIsReadAgainOnceItIsPutRight) {
    // Unlike the test above, the folder set aside holds the document itself, so the Genre value
    // tells which of the two was loaded.
    const fs::path catalog = temp_->Program() / "Catalog";
    fs::create_directories(catalog / ".scan-staging");
    fs::create_directories(temp_->Program() / ".catalog-old-99-1");
    std::ofstream(catalog / "Catalog.xml") << "<Catalog><Track Genre='New' TrackId='0'/></Catalog>";
    std::ofstream(catalog / ".scan-staging" / "Catalog.xml") << "<Catalog/>";
    std::ofstream(temp_->Program() / ".catalog-old-99-1" / "Catalog.xml")
        << "<Catalog><Track Genre='Old' TrackId='0'/></Catalog>";
    std::ofstream(PrefFile()) << "{\"GameState\": true}";
    catalog::ReadCatalogAhead(platform::FolderItem::FromPath(temp_->Program().string()));
    // Without this check the test could pass with no catalog read ahead at all, and would prove
    // nothing about dropping a stale one.
    ASSERT_TRUE(catalog::CatalogReadAheadHeld());
    Start(0);
    ASSERT_TRUE(MainWindow::Doc);
    EXPECT_EQ(MainWindow::Doc->Xql("//Track[@Genre='Old']")->Length(), 1);
    EXPECT_FALSE(catalog::CatalogReadAheadHeld());
}

// An import cut off before its catalog was saved: the start takes what it made back before the
// catalog loads, and leaves the owner's files and the catalogued ones.
TEST_F(StartSequenceTest, AnImportCutOffBeforeItsSaveIsTakenBackBeforeTheCatalogLoads) {
    const fs::path catalog = temp_->Program() / "Catalog";
    const fs::path album = root_ / "music" / "Imported" / "New 20";
    const std::string music = (root_ / "music").string() + "/";
    fs::create_directories(album);
    fs::create_directories(catalog);
    std::ofstream(root_ / "music" / "own.mp3") << "the owner's";
    std::ofstream(catalog / "Catalog.xml")
        << "<Catalog><Track TrackId='0' Path='" + (root_ / "music" / "own.mp3").string() +
               "'/></Catalog>";
    {
        // Each file is announced to the journal before it is written, so a stop between the two
        // leaves at most an entry without a file, never a file without an entry. The inner scope
        // ends the object before Start, which then has only the journal's files on disk to go by.
        catalog::ImportJournal run(temp_->Program().string() + "/", music);
        run.WillMakeFolder(album.string());
        run.WillMakeFile((album / "a.mp3").string());
        run.WillMakeTemporary((album / ".zelvora-import-7-1.mp3").string());
        std::ofstream(album / "a.mp3") << "copied and re-tagged";
        std::ofstream(album / ".zelvora-import-7-1.mp3") << "half of the next";
        run.WillMakeFile((catalog / "1.jpg").string());
        std::ofstream(catalog / "1.jpg") << "its cover";
    }
    // The journal counts inside the music folder the settings name, read before it.
    std::ofstream(PrefFile()) << "{\"GameState\": true, \"TrackSource\": \"" + music + "\"}";
    Start(0);
    ASSERT_TRUE(MainWindow::Doc);
    // The one track left is own.mp3. It lies in the music folder but was never announced to the
    // journal, so it must survive.
    EXPECT_EQ(MainWindow::Doc->Xql("//Track")->Length(), 1);
    EXPECT_FALSE(fs::exists(album));
    EXPECT_FALSE(fs::exists(catalog / "1.jpg"));
    EXPECT_TRUE(fs::exists(root_ / "music" / "own.mp3"));
    // The entries are used up, so a later start takes nothing back twice. The folder itself must
    // remain, since is_empty throws on a path that does not exist.
    EXPECT_TRUE(fs::is_empty(catalog / catalog::kImportJournalFolderName));
}

// A catalog save killed before its rename leaves its whole temporary in the catalog folder: the
// start sweeps those files, and only those.
TEST_F(StartSequenceTest, TheCatalogsLeftoverTemporariesGoAtStart) {
    // Each leftover tests one condition of the sweep. Names with six characters after ".tmp-"
    // match, whether the file is half written or empty; "toolong7" has eight and stays. The folder
    // and the symbolic link have matching names but are not regular files, so they stay too.
    const fs::path catalog = temp_->Program() / "Catalog";
    fs::create_directories(catalog / ".Catalog.xml.tmp-Fo1der");
    fs::create_directories(root_ / "elsewhere");
    std::ofstream(catalog / "Catalog.xml")
        << "<Catalog><Track Genre='Kept' TrackId='0'/></Catalog>";
    std::ofstream(catalog / ".Catalog.xml.tmp-a1B2c3") << "<Catalog><Track";
    std::ofstream(catalog / ".Catalog.xml.tmp-Zz9Yy8") << "";
    std::ofstream(catalog / ".Catalog.xml.tmp-toolong7") << "not a temporary of the save";
    std::ofstream(root_ / "elsewhere" / "letter") << "the owner's";
    fs::create_symlink(root_ / "elsewhere" / "letter", catalog / ".Catalog.xml.tmp-L1nk00");
    std::ofstream(PrefFile()) << "{\"GameState\": true}";
    Start(0);
    ASSERT_TRUE(MainWindow::Doc);
    EXPECT_EQ(MainWindow::Doc->Xql("//Track[@Genre='Kept']")->Length(), 1);
    EXPECT_FALSE(fs::exists(catalog / ".Catalog.xml.tmp-a1B2c3"));
    EXPECT_FALSE(fs::exists(catalog / ".Catalog.xml.tmp-Zz9Yy8"));
    EXPECT_TRUE(fs::is_directory(catalog / ".Catalog.xml.tmp-Fo1der"));
    EXPECT_TRUE(fs::is_regular_file(catalog / ".Catalog.xml.tmp-toolong7"));
    // is_symlink looks at the link itself; the next line checks that its target was not deleted
    // through it.
    EXPECT_TRUE(fs::is_symlink(catalog / ".Catalog.xml.tmp-L1nk00"));
    EXPECT_TRUE(fs::exists(root_ / "elsewhere" / "letter"));
}

TEST_F(StartSequenceTest, AgreedTermsAreNotAskedAgain) {
    // FreePlay is stored as false because its default is true: if the defaults were laid over a
    // loaded file, the value would change.
    std::ofstream(PrefFile()) << "{\"GameState\": true, \"FreePlay\": false}";
    Start();
    EXPECT_EQ(termsShown_, 0);
    EXPECT_FALSE(Pref("FreePlay")) << "a loaded file keeps its values";
}

TEST_F(StartSequenceTest, AbsentAgreementReadsAsNotAgreed) {
    std::ofstream(PrefFile()) << "{\"FreePlay\": true}";
    // The handler now closes the form without agreeing, so nothing sets GameState.
    agree_ = false;
    Start();
    EXPECT_EQ(termsShown_, 1);
    EXPECT_FALSE(Pref("GameState"));
}

TEST_F(StartSequenceTest, UnreadableSettingsAreToldStillAskForTermsAndAreNeverWritten) {
    fs::create_directories(PrefFile());  // reading a folder fails with an I/O error
    // Two messages come up in this order: the unreadable settings, then the missing catalog.
    Start(2);
    ASSERT_GE(driver_.DialogRequests().size(), 2u);
    EXPECT_NE(driver_.DialogRequests()[0].message.find("settings file could not be read"),
              std::string::npos);
    EXPECT_EQ(termsShown_, 1) << "a failing step does not skip the terms";
    EXPECT_TRUE(Pref("GameState"));
    // Three occasions for a save are tried with a changed value in memory: the delay running out,
    // the window closing and the application closing. The folder still standing at the file's path
    // shows that none of them replaced it.
    driver_.Advance(App::kSaveDelayMs * 2);
    window_->Close();
    app_->Event_Closing();
    EXPECT_TRUE(fs::is_directory(PrefFile()));
}

TEST_F(StartSequenceTest, SwitchesAndCreditLabelsFollowTheSettings) {
    struct Case {
        const char* file;
        bool freePlay, showVideo;
    };
    const Case cases[] = {
        {"", true, true},  // first run: the defaults
        {"{\"GameState\": true, \"FreePlay\": false, \"ShowVideo\": true}", false, true},
        {"{\"GameState\": true}", false, false},  // absent keys read as false
    };
    // Each round is a whole start of its own within one fixture, so it begins by clearing the
    // settings file and ends by undoing the start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove_all(PrefFile());
        // An empty string means that no file is written, which makes the round a first run.
        if (*c.file) std::ofstream(PrefFile()) << c.file;
        Start();
        EXPECT_EQ(window_->Lookup<FlatToggleSwitch>("FreePlayButton")->Value(), c.freePlay);
        EXPECT_EQ(window_->Lookup<FlatToggleSwitch>("ShowVideoButton")->Value(), c.showVideo);
        for (const char* name : {"CreditLabel", "CreditLabel2", "CredLabel", "Label13"})
            EXPECT_EQ(window_->Lookup<platform::DesktopLabel>(name)->Visible(), !c.freePlay)
                << name;
        // The switches' change handlers store their values back, so the keys exist now.
        EXPECT_EQ(PreferencesModule::Preferences()->Get("FreePlay").GetType(),
                  platform::Variant::Type::Boolean);
        window_->Close();
        driver_.RunPending();
        window_ = nullptr;
        // The store outlives the window, so it is dropped here for the next round to load its own
        // file.
        PreferencesModule::Preferences() = nullptr;
    }
}

TEST_F(StartSequenceTest, LaterActivationsLoadNothing) {
    Start();
    ASSERT_EQ(termsShown_, 1);
    size_t dialogs = driver_.DialogRequests().size();
    // The catalog is still missing, so a second load would raise its message again and the count
    // of dialogs would grow.
    driver_.Activate(*window_);
    driver_.RunPending();
    EXPECT_EQ(termsShown_, 1);
    EXPECT_EQ(driver_.DialogRequests().size(), dialogs);
}

// The start decodes only what its first frame draws: the advert page's picture is read but
// waits until that page is drawn.
TEST_F(StartSequenceTest, PicturesOfPagesNotShownAreDecodedWhenFirstDrawn) {
    auto red = platform::New<platform::Picture>(40, 30);
    {
        // The inner scope releases the Graphics before the picture is saved.
        platform::Ref<platform::Graphics> g = red->Graphics();
        g->SetDrawingColor(platform::Color::RGB(200, 0, 0));
        g->FillRectangle(0, 0, 40, 30);
    }
    ASSERT_TRUE(red->Save(platform::FolderItem::FromPath((temp_->Resources() / "Advert1.png").string()),
                          platform::Picture::Formats::PNG));
    std::ofstream(PrefFile()) << "{\"GameState\": true}";
    Start();
    driver_.Render(*window_);
    platform::Ref<platform::Picture> advert = Pictures::Advert1();
    ASSERT_TRUE(advert);
    EXPECT_FALSE(advert->Decoded());
    // The width is known before the pixels are decoded, so asking for the size does not force the
    // decoding.
    EXPECT_EQ(advert->Width(), 40);
    window_->PagePanel1()->SetSelectedPanelIndex(5);
    driver_.Render(*window_);
    EXPECT_TRUE(advert->Decoded());
    // The mask drops the top byte and leaves red, green and blue: 200 is 0xC8, so RGB(200, 0, 0)
    // reads as 0xC80000. The point (20, 15) is the middle of the 40 by 30 picture.
    EXPECT_EQ(advert->PixelAt(20, 15) & 0xFFFFFF, 0xC80000u);
}

// The folded titles serve only the search: made at the first one, not for the first frame.
TEST_F(StartSequenceTest, TheSearchFormOfTheCatalogIsMadeAtTheFirstSearch) {
    fs::create_directories(temp_->Program() / "Catalog");
    std::ofstream(temp_->Program() / "Catalog" / "Catalog.xml")
        << "<Catalog><Track TrackImage=\"\" Path=\"/m/1.mp3\" Genre=\"Jazz\" Album=\"A\" "
           "Artist=\"B\" Title=\"Caf\u00e9 Noir\" TrackId=\"1\"/></Catalog>";
    std::ofstream(PrefFile()) << "{\"GameState\": true}";
    Start(0);
    ASSERT_TRUE(MainWindow::Doc);
    EXPECT_FALSE(MainWindow::SearchFolds);
    window_->OpenSearch();
    // "CAFE" matches "Café Noir" only if both the case and the accent are folded away.
    window_->SearchText()->SetText("CAFE");
    window_->Search();
    ASSERT_TRUE(MainWindow::SearchFolds);
    ASSERT_TRUE(window_->SearchNodes);
    EXPECT_EQ(window_->SearchNodes->Length(), 1);
}

}  // namespace
