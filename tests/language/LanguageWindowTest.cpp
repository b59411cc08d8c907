// The language file on the real main window, offscreen: Load relabels the keys and captions or
// gives the whole built-in set, the language button stores and applies a chosen file, and the
// settings loader applies the stored one at start.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/FileTypes.h"
#include "app/Prefs.h"
#include "keyboard/Keyboard.h"
#include "language/LanguageLines.h"
#include "mainwindow/WindowFixture.h"
#include "platform/core/Pair.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "settings/SettingsAtStart.h"
#include "support/AsNobody.h"
#include "support/WaitingFifo.h"

namespace fs = std::filesystem;
using languagetest::GoodLines;
using languagetest::WriteLines;
using platform::DesktopLabel;

namespace {

constexpr int kSettingsMenuPage = 1;

class LanguageWindowTest : public windowtest::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        language_ = program_ / "Language";
        fs::create_directories(language_);
        // Registered at start by the program.
        TextFileType::_Initialize();
    }
    Keyboard& Kb() { return *Window().Keyboard1(); }
    std::string Label(int key) { return (*Kb().Keys())[key - 1]->Left().StringValue(); }
    std::string Value(int key) { return (*Kb().Keys())[key - 1]->Right().StringValue(); }
    int Size(int key) { return (*Kb().SizeList())[key - 1]; }
    std::string File(const std::string& name, const std::vector<std::string>& lines,
                     const char* end = "\n") {
        std::string path = (language_ / name).string();
        WriteLines(path, lines, end);
        return path;
    }

    struct Shown {
        std::string text;
        float size;
    };
    // The ten targets, in table order (the nothing-found text has no size).
    std::vector<Shown> Captions() {
        MainWindow& w = Window();
        std::vector<Shown> shown;
        for (auto label : {w.ArtistLabel(), w.TitleLabel()})
            shown.push_back({label->Text(), label->FontSize()});
        shown.push_back({w.NothingFoundText, 0});
        for (auto label : {w.popularTextButton(), w.RejectTextButton(), w.SearchTextButton(),
                           w.BackTextButton(), w.PauseTextButton(), w.CredLabel(), w.Label13()})
            shown.push_back({label->Text(), label->FontSize()});
        return shown;
    }
    void ExpectFileSet() {
        EXPECT_EQ(Kb().Keys()->Count(), 44);
        EXPECT_EQ(Kb().SizeList()->Count(), 44);
        EXPECT_EQ(Label(1), "k1");
        EXPECT_EQ(Size(44), 74);
        std::vector<Shown> c = Captions();
        const char* texts[] = {"Kuenstler", "Titel",   "NICHTS GEFUNDEN", "BELIEBT",
                               "WEITER",    "SUCHE",   "ZURUECK",         "HALT",
                               "Guthaben",  "Guthaben"};
        for (size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].text, texts[i]) << i;
        EXPECT_FLOAT_EQ(c[0].size, 18);
        EXPECT_FLOAT_EQ(c[1].size, 19);
        for (size_t i = 3; i <= 7; ++i) EXPECT_FLOAT_EQ(c[i].size, 18 + float(i)) << i;
    }
    void ExpectBuiltInSet() {
        ASSERT_EQ(Kb().Keys()->Count(), 44);
        ASSERT_EQ(Kb().SizeList()->Count(), 44);
        EXPECT_EQ(Label(1), "1");
        EXPECT_EQ(Label(11), "\xE2\x86\x90");
        EXPECT_EQ(Value(11), "backspace");
        EXPECT_EQ(Value(23), "hide");
        EXPECT_EQ(Size(11), 52);
        EXPECT_EQ(Size(44), 35);
        std::vector<Shown> c = Captions();
        const char* texts[] = {"Artist", "Title", "NOTHING FOUND", "POPULAR", "NEXT",
                               "SEARCH", "BACK",  "PAUSE",         "Credit",  "Credit"};
        for (size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].text, texts[i]) << i;
        EXPECT_FLOAT_EQ(c[0].size, 20);
        EXPECT_FLOAT_EQ(c[1].size, 20);
        for (size_t i = 3; i <= 7; ++i) EXPECT_FLOAT_EQ(c[i].size, 22) << i;
    }

    fs::path language_;
};

TEST_F(LanguageWindowTest, BuiltWindowHoldsTheBuiltInSet) {
    ExpectBuiltInSet();
    // Captions changed by hand come back with the built-in set, run once or twice.
    Window().CredLabel()->SetText("x");
    Window().ArtistLabel()->SetFontSize(9);
    Window().NothingFoundText = "y";
    Kb().LoadDefaults();
    Kb().LoadDefaults();
    ExpectBuiltInSet();
}

TEST_F(LanguageWindowTest, GoodFileRelabelsKeysAndCaptions) {
    const std::string path = File("Deutsch.txt", GoodLines());
    Kb().Load(path);
    ExpectFileSet();
    // The same file again: still 44 entries each.
    Kb().Load(path);
    ExpectFileSet();
    // Any line end gives the same.
    Kb().Load(File("cr.txt", GoodLines(), "\r"));
    ExpectFileSet();
    Kb().Load(File("crlf.txt", GoodLines(), "\r\n"));
    ExpectFileSet();
}

TEST_F(LanguageWindowTest, OnlyTextAndSizeOfTheCaptionsChange) {
    // Free play hides the credit captions; the reject option off disables its label.
    MainWindow& w = Window();
    w.CredLabel()->SetVisible(false);
    w.Label13()->SetVisible(false);
    w.RejectTextButton()->SetEnabled(false);
    w.RejectTextButton()->SetText("");
    Kb().Load(File("Deutsch.txt", GoodLines()));
    EXPECT_FALSE(w.CredLabel()->Visible());
    EXPECT_FALSE(w.Label13()->Visible());
    EXPECT_FALSE(w.RejectTextButton()->Enabled());
    ExpectFileSet();
    Kb().LoadDefaults();
    EXPECT_FALSE(w.Label13()->Visible());
    EXPECT_FALSE(w.RejectTextButton()->Enabled());
    EXPECT_EQ(w.RejectTextButton()->Text(), "NEXT");
}

TEST_F(LanguageWindowTest, FileThatDoesNotServeGivesTheWholeBuiltInSet) {
    std::vector<std::string> badCredit = GoodLines();
    badCredit[61] = "";
    std::vector<std::string> badTitle = GoodLines();
    badTitle[48] = "c,Titel";
    std::vector<std::string> short53 = GoodLines();
    short53.resize(53);
    const std::string cases[] = {
        (language_ / "missing.txt").string(),
        language_.string(),  // a folder: there, but cannot be read as a file
        File("credit.txt", badCredit),
        File("title.txt", badTitle),
        File("short.txt", short53),
        File("empty.txt", {}),
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        Kb().Load(File("Deutsch.txt", GoodLines()));
        EXPECT_NO_THROW(Kb().Load(path));
        ExpectBuiltInSet();
    }
}

TEST_F(LanguageWindowTest, AFifoOrAFileOverOneMebibyteGivesTheBuiltInSetAtOnce) {
    MakePrefs();
    test::WaitingFifo fifo((language_ / "fifo.txt").string());
    // Good lines first, then padding to 2 MB: only the length makes it no language file.
    std::vector<std::string> big = GoodLines();
    big.push_back(std::string(2'000'000, ','));
    const std::string bigFile = File("big.txt", big);
    for (const std::string& path : {fifo.Path(), bigFile}) {
        SCOPED_TRACE(path);
        Kb().Load(File("Deutsch.txt", GoodLines()));
        EXPECT_NO_THROW(Kb().Load(path));
        ExpectBuiltInSet();
        // The same through the language button.
        Kb().Load(File("Deutsch.txt", GoodLines()));
        Driver().QueueDialogReply({0, path});
        EXPECT_TRUE(Window().LanguageButton_MouseDown(Window().LanguageButton().get(), 5, 5));
        Driver().RunPending();  // the chosen file is read on a worker
        ExpectBuiltInSet();
    }
    EXPECT_FALSE(fifo.LetAReaderGo());
}

TEST_F(LanguageWindowTest, UnreadableFileGivesTheBuiltInSet) {
    const std::string path = File("locked.txt", GoodLines());
    ::chmod(path.c_str(), 0);
    const std::string readable = File("Deutsch.txt", GoodLines());
    // Root reads every file: the load runs as uid 65534, its checks reported by the exit code.
    int code = test::ExitCodeAsNobody([&] {
        Kb().Load(readable);
        ExpectFileSet();
        EXPECT_NO_THROW(Kb().Load(path));
        ExpectBuiltInSet();
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(code, 0) << "the child's failures are printed above";
}

TEST_F(LanguageWindowTest, PathWithNoFileReferenceGoesToTheCaller) {
    Kb().Load(File("Deutsch.txt", GoodLines()));
    EXPECT_THROW(Kb().Load(std::string("/tmp/a\0b", 8)), platform::RuntimeException);
    ExpectFileSet();
}

TEST_F(LanguageWindowTest, SizesOutsideOneToFourHundredAreHeldThereWhenDrawn) {
    std::vector<std::string> lines = GoodLines();
    lines[1] = "x,y,WWW,z,0,w,";      // key 1 at size 0: drawn at 1 px, next to nothing
    lines[2] = "x,y,WWW,z,-40,w,";    // key 2 below it likewise
    lines[3] = "x,y,WWW,z,30,w,";     // key 3 as a reference
    lines[47] = "c,Kuenstler,c,5000";  // the artist selector's caption
    lines[48] = "c,Titel,c,0";
    MakePrefs();
    ShowPage(4);
    Window().SetSize(983, 558);
    Kb().Load(File("Deutsch.txt", lines));
    // The lists keep what the file says.
    EXPECT_EQ(Size(1), 0);
    EXPECT_EQ(Size(2), -40);
    EXPECT_FLOAT_EQ(Window().ArtistLabel()->FontSize(), 400);
    EXPECT_FLOAT_EQ(Window().TitleLabel()->FontSize(), 1);
    // Label pixels in the keyboard's text colour on each key's face.
    auto shot = Driver().Render(Window());
    const uint32_t text = Kb().TextColor().ToInteger() & 0xFFFFFF;
    auto labelPixels = [&](int key) {
        auto k = Kb().KeyCanvas(key);
        int n = 0;
        for (int y = 10; y < k->Height() - 10; ++y)
            for (int x = 10; x < k->Width() - 10; ++x)
                n += (shot->PixelAt(k->WindowLeft() + x, k->WindowTop() + y) & 0xFFFFFF) == text;
        return n;
    };
    EXPECT_GT(labelPixels(3), 50);
    EXPECT_LT(labelPixels(1), 5) << "size 0 drawn at the system size";
    EXPECT_LT(labelPixels(2), 5);
}

TEST_F(LanguageWindowTest, KeysDrawTheFilesLabelsAndHideOnHide) {
    std::vector<std::string> lines = GoodLines();
    lines[1] = "x,y,Eins,z,30,w,HIDE";
    MakePrefs();
    ShowPage(4);
    Window().SetSize(983, 558);
    Driver().Render(Window());
    Kb().Load(File("Deutsch.txt", lines));
    Driver().Render(Window());
    EXPECT_FALSE(Kb().Key1()->Visible());
    // Key 23 hid itself with the built-in set and stays hidden under the file's label.
    EXPECT_EQ(Label(23), "k23");
    EXPECT_FALSE(Kb().Key23()->Visible());
    EXPECT_TRUE(Kb().Key2()->Visible());
}

TEST_F(LanguageWindowTest, ButtonStoresAndAppliesTheChosenFile) {
    MakePrefs();
    const std::string path = File("Deutsch.txt", GoodLines());
    Driver().QueueDialogReply({0, path});
    EXPECT_TRUE(Window().LanguageButton_MouseDown(Window().LanguageButton().get(), 5, 5));
    ASSERT_EQ(Driver().DialogRequests().size(), 1u);
    const platform::DialogRequest& r = Driver().DialogRequests()[0];
    EXPECT_EQ(r.kind, "OpenFileDialog");
    EXPECT_EQ(r.title, "Select a language text file");
    EXPECT_EQ(fs::path(r.initialFolder), language_);
    EXPECT_EQ(r.filter, "text/plain");
    EXPECT_EQ((*PreferencesModule::Preferences())["LanguageFile"].StringValue(), path);
    Driver().RunPending();  // the chosen file is read on a worker
    ExpectFileSet();

    // A file from elsewhere that does not serve: stored all the same, the built-in set shown.
    const std::string other = (root_ / "other.txt").string();
    WriteLines(other, {"only a header"});
    Driver().QueueDialogReply({0, other});
    EXPECT_TRUE(Window().LanguageButton_MouseDown(Window().LanguageButton().get(), 5, 5));
    EXPECT_EQ((*PreferencesModule::Preferences())["LanguageFile"].StringValue(), other);
    Driver().RunPending();
    ExpectBuiltInSet();
}

TEST_F(LanguageWindowTest, CancelledButtonChangesNothing) {
    MakePrefs();
    const std::string path = File("Deutsch.txt", GoodLines());
    (*PreferencesModule::Preferences())["LanguageFile"] = path;
    Kb().Load(path);
    Driver().QueueDialogReply({-1, ""});
    EXPECT_TRUE(Window().LanguageButton_MouseDown(Window().LanguageButton().get(), 5, 5));
    EXPECT_EQ((*PreferencesModule::Preferences())["LanguageFile"].StringValue(), path);
    ExpectFileSet();
}

TEST_F(LanguageWindowTest, ButtonTouchedOnTheSettingsMenu) {
    MakePrefs();
    ShowPage(kSettingsMenuPage);
    // Without its picture the button draws nothing; the failed paint is absorbed.
    const platform::Color yellow = platform::Color::RGB(250, 200, 0);
    EXPECT_FALSE(windowtest::SameColour(PixelAt(60, 60), yellow));
    // The picture is tried again at the next paint; a wide one is stretched over the square.
    WritePicture(resources_ / "Language800.png", 40, 10, yellow);
    for (auto [x, y] : {std::pair{21, 21}, {98, 98}, {60, 25}})
        EXPECT_TRUE(windowtest::SameColour(PixelAt(x, y), yellow)) << x << "," << y;
    Driver().QueueDialogReply({0, File("Deutsch.txt", GoodLines())});
    Driver().Tap(Window(), 60, 60);
    EXPECT_EQ(Driver().DialogRequests().size(), 1u);
    Driver().RunPending();
    ExpectFileSet();
}

TEST_F(LanguageWindowTest, StartAppliesTheStoredFile) {
    MakePrefs();
    (*PreferencesModule::Preferences())["LanguageFile"] = File("Deutsch.txt", GoodLines());
    settings::ApplyPopularMenusAndLanguage(Window());
    Driver().RunPending();  // the stored file is read on a worker, as it may stall
    ExpectFileSet();
}

}  // namespace
