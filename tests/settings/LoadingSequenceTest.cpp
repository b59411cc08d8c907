// The loader's open and first-run phases as seen in the preference file: a first run writes
// every default in order and nothing else; a loaded file is not filled in or written at start.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "SettingsFixture.h"
#include "platform/data/JSONItem.h"
#include "settings/PreferenceDefaults.h"
#include "support/AsNobody.h"

namespace fs = std::filesystem;
using platform::JSONItem;
using platform::Variant;

namespace settingstest {
namespace {

using LoadingSequenceTest = SettingsTest;

// The file's members, in file order, with their kinds and texts.
struct Member {
    std::string key;
    Variant::Type type;
    std::string text;
    bool operator==(const Member&) const = default;
};

std::vector<Member> Members(const std::string& text) {
    auto json = platform::New<JSONItem>();
    json->Load(text);
    std::vector<Member> members;
    for (const std::string& name : json->Names()) {
        Variant v = json->Value(name);
        members.push_back({name, v.GetType(), v.StringValue()});
    }
    return members;
}

std::vector<Member> Defaults() {
    std::vector<Member> members;
    for (const auto& entry : settings::PreferenceDefaults()) {
        Variant v = settings::DefaultValue(entry);
        members.push_back({std::string(entry.key), v.GetType(), v.StringValue()});
    }
    return members;
}

TEST_F(LoadingSequenceTest, FirstRunWritesExactlyTheDefaultsInOrder) {
    GetSettings();
    ASSERT_TRUE(fs::exists(PrefFile()));
    EXPECT_EQ(Members(OnDisk()), Defaults()) << "the settings applied afterwards stay in memory";
    EXPECT_TRUE(Stored("FullScreen").IsNil());
}

TEST_F(LoadingSequenceTest, FileThatIsNotJsonIsToldAndReplacedByTheDefaults) {
    WritePrefFile("{\"Credit\": 5,");
    Driver().QueueDialogReply({0, ""});
    GetSettings();
    EXPECT_EQ(Members(OnDisk()), Defaults());
    EXPECT_EQ(Stored("Credit").IntegerValue(), 0);
    ASSERT_EQ(Driver().DialogRequests().size(), 1u);
    EXPECT_EQ(Driver().DialogRequests()[0].message, "The settings file was damaged");
    EXPECT_EQ(Driver().DialogRequests()[0].explanation,
              "It was kept as Zelvora.pref.bad; the settings are back to their defaults.");
}

// A folder that cannot be written in (a card the system remounted read-only): a damaged file
// cannot be kept aside, so nothing is saved in this run. Every value that parsed is applied
// all the same (free play off, the coins, the PINs, the popular list, the terms agreed), and
// only a file that does not parse leaves the jukebox on its defaults; either way it is told.
TEST_F(LoadingSequenceTest, ADamagedFileInAFolderThatCannotBeWrittenIsUsedToldAndKept) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
        const char* after;  // the explanation's end, after the cause
    };
    const std::string pin = "0123456789ABCDEF0123456789ABCDEF",
                      pin2 = "FEDCBA9876543210FEDCBA9876543210";
    const Case cases[] = {
        {"a damaged value",
         "{\"GameState\": true, \"FreePlay\": false, \"CoinVal1\": 2, \"CoinVal6\": 25, "
         "\"Pin\": \"" +
             pin + "\", \"Pin2\": \"" + pin2 +
             "\", \"Popular\": \"5,2\", "
             "\"Credit\": {\"x\": 1}}",
         "Some settings were damaged: Credit",
         "); these settings now read as not set, and no setting is saved in this run."},
        {"cut short", "{\"GameState\": true, \"FreePlay\": false, \"Credit\": 7",
         "The settings file was damaged",
         "); Zelvora runs on its default settings and will not change the file in this run."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        WritePrefFile(c.text);
        const fs::path folder = PrefFile().parent_path();
        fs::permissions(folder, fs::perms(0555));
        if (::geteuid() == 0) {
            for (fs::path p = folder; p != root_.parent_path(); p = p.parent_path())
                ASSERT_EQ(::chown(p.c_str(), test::kNobody, test::kNobody), 0) << p;
        }
        const bool parsed = c.message[0] == 'S';
        int code = test::ExitCodeAsNobody([&] {
            Driver().QueueDialogReply({0, ""});
            GetSettings();
            const auto& asked = Driver().DialogRequests();
            const std::string start = "It could not be kept aside (";
            if (asked.size() != 1 || asked[0].message != c.message ||
                asked[0].explanation.rfind(start, 0) != 0 ||
                asked[0].explanation.find("Zelvora.pref.bad") == std::string::npos ||
                !asked[0].explanation.ends_with(c.after))
                return 1;
            if (parsed &&
                (Stored("FreePlay").BooleanValue() || Stored("CoinVal1").IntegerValue() != 2 ||
                 Stored("CoinVal6").IntegerValue() != 25 || Stored("Pin").StringValue() != pin ||
                 Stored("Pin2").StringValue() != pin2 || Stored("Popular").StringValue() != "5,2" ||
                 !Stored("GameState").BooleanValue() || Stored("Credit").IntegerValue() != 0))
                return 2;
            if (!parsed &&
                (!Stored("FreePlay").BooleanValue() || Stored("GameState").BooleanValue()))
                return 3;                             // the defaults
            if (!Store().LastSaveFailed()) return 4;  // the settings menu's banner
            Store()["Credit"] = 2;
            Driver().Advance(App::kSaveDelayMs * 2);
            return 0;
        });
        EXPECT_EQ(code, 0)
            << "1: not told, 2: not as in the file, 3: not the defaults, 4: no banner";
        EXPECT_EQ(OnDisk(), c.text);
        EXPECT_FALSE(fs::exists(folder / "Zelvora.pref.bad"));
    }
}

// A damaged file whose copy cannot be written (files may hold 8 KiB here, the damaged file is
// larger) is kept all the same, as a link: the defaults replace it.
TEST_F(LoadingSequenceTest, ADamagedFileTooLargeToCopyIsKeptAsALink) {
    const std::string damaged = "{\"Credit\": 5, \"Pin\": \"" + std::string(20000, '1');
    WritePrefFile(damaged);
    int code = test::ExitCodeInChild([this] {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {8192, 8192};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Driver().QueueDialogReply({0, ""});
        GetSettings();
        const auto& asked = Driver().DialogRequests();
        if (asked.size() != 1 || asked[0].message != "The settings file was damaged" ||
            asked[0].explanation !=
                "It was kept as Zelvora.pref.bad; the settings are back to their defaults.")
            return 1;
        return Store().LastSaveFailed() ? 2 : 0;
    });
    EXPECT_EQ(code, 0) << "1: not told as kept, 2: the defaults not saved";
    EXPECT_EQ(Members(OnDisk()), Defaults());
    std::ifstream in(PrefFile().parent_path() / "Zelvora.pref.bad");
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), damaged);
}

// A second damage is kept beside the first, and the box names its own copy.
TEST_F(LoadingSequenceTest, EachDamageIsKeptAsideUnderItsOwnNameAndTold) {
    const std::string first = "{\"Credit\": 5,", second = "{\"Credit\": 6, \"Obj\": {}}";
    WritePrefFile(first);
    Driver().QueueDialogReply({0, ""});
    GetSettings();
    WritePrefFile(second);
    Driver().QueueDialogReply({0, ""});
    GetSettings();
    const auto& asked = Driver().DialogRequests();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].message, "Some settings were damaged: Obj");
    EXPECT_EQ(asked[1].explanation,
              "The file was kept as Zelvora.pref.bad.2; these settings now read as not set.");
    EXPECT_EQ(Stored("Credit").IntegerValue(), 6);
    auto read = [this](const char* name) {
        std::ifstream in(PrefFile().parent_path() / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    EXPECT_EQ(read("Zelvora.pref.bad"), first);
    EXPECT_EQ(read("Zelvora.pref.bad.2"), second);
}

TEST_F(LoadingSequenceTest, ManyDroppedSettingsAreNamedFiveAtMost) {
    WritePrefFile("{\"GameState\": true, \"A\": [], \"B\": {}, \"C\": [], \"D\\nE\": [], "
                  "\"F\": [], \"G\": [], \"H\": {}}");
    Driver().QueueDialogReply({0, ""});
    GetSettings();
    ASSERT_EQ(Driver().DialogRequests().size(), 1u);
    EXPECT_EQ(Driver().DialogRequests()[0].message,
              "Some settings were damaged: A, B, C, D E, F and 2 more");
}

// A key of any length is named by its first few dozen characters, so the box fits the screen;
// a character of several bytes is never split.
TEST_F(LoadingSequenceTest, ALongDroppedKeyIsCutInTheBox) {
    std::string accents;
    for (int i = 0; i < 50; ++i) accents += "\xc3\xa9";
    std::string first32;
    for (int i = 0; i < 32; ++i) first32 += "\xc3\xa9";
    WritePrefFile("{\"GameState\": true, \"" + std::string(2000, 'k') + "\": [], \"" + accents +
                  "\": {}, \"" + std::string(32, 'w') + "\": []}");
    Driver().QueueDialogReply({0, ""});
    GetSettings();
    ASSERT_EQ(Driver().DialogRequests().size(), 1u);
    EXPECT_EQ(Driver().DialogRequests()[0].message,
              "Some settings were damaged: " + std::string(32, 'k') + "\u2026, " + first32 +
                  "\u2026, " + std::string(32, 'w'));
}

TEST_F(LoadingSequenceTest, LoadedFileIsNeitherFilledInNorWrittenAtStart) {
    const std::string text = "{\"NavStyle\": \"jukebox\", \"Credit\": 7, \"GameState\": true}";
    WritePrefFile(text);
    GetSettings();
    EXPECT_EQ(OnDisk(), text);
    for (const char* key : {"ID", "FreePlay", "CoinVal1", "Input1IsPercent", "keyboardFile",
                            "BackColor", "Bgm0", "BgmGenres", "TrackSource", "Pin", "RequirePin",
                            "ScrollAmount", "ShowVideo", "JukeboxBackImage"})
        EXPECT_TRUE(Stored(key).IsNil()) << key << " must stay absent";
    EXPECT_EQ(Stored("Credit").IntegerValue(), 7);
}

// A file with no members holds no setting at all: coins would add nothing and the menu editor
// could never open, so it is a first run.
TEST_F(LoadingSequenceTest, FileWithNoMembersIsAFirstRun) {
    for (const char* text : {"", "  \n", "{}", " { } ", "{\"Deep\": {\"a\": [1]}, \"L\": []}"}) {
        SCOPED_TRACE(text);
        TearDown();
        SetUp();
        WritePrefFile(text);
        Driver().QueueDialogReply({0, ""});
        GetSettings();
        EXPECT_EQ(Members(OnDisk()), Defaults());
        EXPECT_TRUE(Stored("FreePlay").BooleanValue());
        EXPECT_EQ(Stored("CoinVal1").IntegerValue(), 1);
        EXPECT_FALSE(Stored("Pin2").IsNil());
    }
    // Only what was dropped is told: back to the defaults, since nothing else was left.
    const auto& asked = Driver().DialogRequests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].message, "Some settings were damaged: Deep, L");
    EXPECT_EQ(asked[0].explanation,
              "The file was kept as Zelvora.pref.bad; the settings are back to their defaults.");
}

// Objects and arrays are no setting: they are dropped (the original kept aside) and the
// scalars load as usual.
TEST_F(LoadingSequenceTest, NestedMembersAreDroppedAndTheScalarsKept) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "[";
    for (int i = 0; i < 100000; ++i) deep += "]";
    const std::string text = "{\"GameState\": true, \"Nest\": " + deep +
                             ", \"Credit\": 5, \"Obj\": {\"Credit\": 9}}";
    WritePrefFile(text);
    Driver().QueueDialogReply({0, ""});
    GetSettings();
    // Told, in a box of its own, naming what now reads as not set.
    ASSERT_EQ(Driver().DialogRequests().size(), 1u);
    EXPECT_EQ(Driver().DialogRequests()[0].message, "Some settings were damaged: Nest, Obj");
    EXPECT_EQ(Driver().DialogRequests()[0].explanation,
              "The file was kept as Zelvora.pref.bad; these settings now read as not set.");
    EXPECT_TRUE(Stored("GameState").BooleanValue());
    EXPECT_EQ(Stored("Credit").IntegerValue(), 5);
    EXPECT_TRUE(Stored("FreePlay").IsNil()) << "a loaded file is not filled in";
    ASSERT_TRUE(Store().Save());
    const std::string saved = OnDisk();
    EXPECT_LT(saved.size(), 64u * 1024);
    EXPECT_EQ(saved.find('['), std::string::npos) << "no array is written back";
    EXPECT_EQ(saved.find('{', 1), std::string::npos) << "no object is written back";
    const std::vector<Member> members = Members(saved);
    ASSERT_GE(members.size(), 2u);
    EXPECT_EQ(members[0], (Member{"GameState", Variant::Type::Boolean, "True"}));
    EXPECT_EQ(members[1], (Member{"Credit", Variant::Type::Integer, "5"}));
    std::ifstream bad(PrefFile().parent_path() / "Zelvora.pref.bad");
    std::stringstream original;
    original << bad.rdbuf();
    EXPECT_EQ(original.str(), text);
}

TEST_F(LoadingSequenceTest, SecondStartLoadsWhatTheFirstWrote) {
    GetSettings();
    const std::string first = OnDisk();
    Store()["Credit"] = 3;
    ASSERT_TRUE(Store().Save());
    GetSettings();
    EXPECT_EQ(Stored("Credit").IntegerValue(), 3) << "no default over a loaded value";
    EXPECT_NE(first, OnDisk());
}

TEST_F(LoadingSequenceTest, SettingsChangedAfterStartReachTheFileWithTheDebouncedSave) {
    WritePrefFile("{\"GameState\": true}");
    GetSettings();
    Store()["Credit"] = 4;
    Driver().Advance(App::kSaveDelayMs);
    EXPECT_NE(OnDisk().find("\"Credit\": 4"), std::string::npos) << OnDisk();
}

TEST_F(LoadingSequenceTest, UnreadableFileIsToldRunsOnDefaultsAndIsKept) {
    fs::create_directories(PrefFile());  // reading a folder fails
    Driver().QueueDialogReply({0, ""});
    GetSettings();
    ASSERT_EQ(Driver().DialogRequests().size(), 1u);
    EXPECT_NE(Driver().DialogRequests()[0].message.find("could not be read"), std::string::npos);
    EXPECT_EQ(Stored("NavStyle").StringValue(), "jukebox");
    EXPECT_EQ(Window().MinimumWidth(), 898) << "the defaults are applied";
    Store()["Credit"] = 2;
    Driver().Advance(App::kSaveDelayMs * 2);
    EXPECT_TRUE(fs::is_directory(PrefFile()));
}

TEST_F(LoadingSequenceTest, AFileWithoutReadPermissionIsToldAndKeptThroughLaterSaves) {
    const std::string before = "{\"GameState\": true, \"Credit\": 9}";
    WritePrefFile(before);
    fs::permissions(PrefFile(), fs::perms::none);
    // The folder is the reader's own, so only the store's guard keeps the file from a save.
    if (::geteuid() == 0) {
        for (fs::path p = PrefFile().parent_path(); p != root_.parent_path(); p = p.parent_path())
            ASSERT_EQ(::chown(p.c_str(), test::kNobody, test::kNobody), 0) << p;
    }
    int code = test::ExitCodeAsNobody([this] {
        Driver().QueueDialogReply({0, ""});
        GetSettings();
        const auto& asked = Driver().DialogRequests();
        if (asked.size() != 1 || asked[0].message.find("could not be read") == std::string::npos)
            return 1;
        Store()["Credit"] = 2;
        Driver().Advance(App::kSaveDelayMs * 2);
        return Store().SaveBlocked() ? 0 : 2;
    });
    EXPECT_EQ(code, 0) << "1: not told, 2: saves not blocked";
    fs::permissions(PrefFile(), fs::perms::owner_read);
    std::ifstream in(PrefFile());
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), before);
}

}  // namespace
}  // namespace settingstest
