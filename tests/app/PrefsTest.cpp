// The preference store against a temporary home folder: first run, the load cases, the written
// form, and the file kept whole when a save cannot complete.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Prefs.h"
#include "platform/core/Exceptions.h"
#include "support/AsNobody.h"

namespace fs = std::filesystem;
using PreferencesModule::Prefs;
using platform::Variant;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = fs::temp_directory_path() /
                ("zelvora-prefs-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home_);
        fs::create_directories(home_);
        if (const char* h = std::getenv("HOME")) oldHome_ = h;
        ::setenv("HOME", home_.c_str(), 1);
    }
    void TearDown() override {
        ::setenv("HOME", oldHome_.c_str(), 1);
        fs::permissions(home_, fs::perms::owner_all, fs::perm_options::add);
        if (fs::exists(Folder())) fs::permissions(Folder(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(home_);
    }
    fs::path Folder() const { return home_ / "Zelvora"; }
    fs::path File() const { return Folder() / "Zelvora.pref"; }
    void WritePref(const std::string& text) {
        fs::create_directories(Folder());
        std::ofstream(File(), std::ios::binary) << text;
    }

    fs::path home_;
    std::string oldHome_;
};

TEST_F(PrefsTest, FirstRunCreatesPrivateFolderAndPrettyFile) {
    Prefs prefs("Zelvora");
    EXPECT_FALSE(prefs.Save()) << "no file is known before Load";
    EXPECT_FALSE(fs::exists(Folder()));

    EXPECT_FALSE(prefs.Load());
    ASSERT_TRUE(fs::is_directory(Folder()));
    EXPECT_EQ(fs::status(Folder()).permissions() & fs::perms::all, fs::perms::owner_all);

    prefs["GameState"] = false;
    prefs["Volume"] = 200;
    prefs["LanguageFile"] = "English.txt";
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(ReadFile(File()),
              "{\n    \"GameState\": false,\n    \"Volume\": 200,\n"
              "    \"LanguageFile\": \"English.txt\"\n}\n");
    EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PrefsTest, LoadCases) {
    struct Case {
        const char* name;
        const char* text;
        bool loaded;
        const char* key;
        Variant::Type type;
        const char* shown;  // StringValue of the key's value
        bool bad;           // the original kept as Zelvora.pref.bad
        std::vector<std::string> dropped = {};  // the members read as absent since nested
    };
    const Case cases[] = {
        {"empty", "", true, "GameState", Variant::Type::Nil, "", false},
        {"white space", " \n\t ", true, "GameState", Variant::Type::Nil, "", false},
        {"invalid", "{\"GameState\": tru", false, "GameState", Variant::Type::Nil, "", true},
        {"top-level array", "[1, 2]", false, "GameState", Variant::Type::Nil, "", true},
        {"scalar", "42", false, "GameState", Variant::Type::Nil, "", true},
        {"null reads absent", "{\"Pin\": null}", true, "Pin", Variant::Type::Nil, "", false},
        {"boolean", "{\"FreePlay\": true}", true, "FreePlay", Variant::Type::Boolean, "True", false},
        {"integer", "{\"Volume\": 256}", true, "Volume", Variant::Type::Integer, "256", false},
        {"large integer", "{\"Ticks\": 6000000000}", true, "Ticks", Variant::Type::Int64,
         "6000000000", false},
        {"fraction", "{\"Gain\": 0.5}", true, "Gain", Variant::Type::Double, "0.5", false},
        {"string", "{\"Pin\": \"1234\"}", true, "Pin", Variant::Type::String, "1234", false},
        // A scalar of another kind than the key's is kept as it is: the reader converts it.
        {"text for a number", "{\"Credit\": \"7\"}", true, "Credit", Variant::Type::String, "7",
         false},
        {"number for a Boolean", "{\"FreePlay\": 1}", true, "FreePlay", Variant::Type::Integer,
         "1", false},
        {"case differs", "{\"gamestate\": true}", true, "GameState", Variant::Type::Nil, "", false},
        {"object member dropped", "{\"Deep\": {\"a\": 1}, \"Volume\": 256}", true, "Volume",
         Variant::Type::Integer, "256", true, {"Deep"}},
        {"array member dropped", "{\"Volume\": 256, \"List\": [[]]}", true, "List",
         Variant::Type::Nil, "", true, {"List"}},
        {"members dropped in file order", "{\"Credit\": {\"x\": 1}, \"B\": [], \"A\": {}}", true,
         "Credit", Variant::Type::Nil, "", true, {"Credit", "B", "A"}},
        {"a nested value given again as a scalar", "{\"Lines\": [3], \"Lines\": 3}", true,
         "Lines", Variant::Type::Integer, "3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WritePref(c.text);
        Prefs prefs("Zelvora");
        EXPECT_EQ(prefs.Load(), c.loaded);
        Variant v = prefs.Get(c.key);
        EXPECT_EQ(v.GetType(), c.type);
        if (!v.IsNil()) { EXPECT_EQ(v.StringValue(), c.shown); }
        EXPECT_EQ(fs::exists(Folder() / "Zelvora.pref.bad"), c.bad);
        EXPECT_EQ(prefs.DamagedCopyName(), c.bad ? "Zelvora.pref.bad" : "");
        EXPECT_EQ(prefs.DroppedKeys(), c.dropped);
        fs::remove(Folder() / "Zelvora.pref.bad");
    }
}

TEST_F(PrefsTest, MemberNestedDeepIsDroppedAndTheFileStaysSmall) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "{\"a\":";
    deep += "1";
    for (int i = 0; i < 100000; ++i) deep += "}";
    const std::string text = "{\"GameState\": true, \"Deep\": " + deep + ", \"Credit\": 5}";
    WritePref(text);
    Prefs prefs("Zelvora");
    ASSERT_TRUE(prefs.Load());
    EXPECT_TRUE(prefs.Get("GameState").BooleanValue());
    EXPECT_EQ(prefs.Get("Credit").IntegerValue(), 5);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(ReadFile(File()), "{\n    \"GameState\": true,\n    \"Credit\": 5\n}\n");
    EXPECT_EQ(ReadFile(Folder() / "Zelvora.pref.bad"), text);
}

TEST_F(PrefsTest, ValuesKeepTheirKindThroughSaveAndLoad) {
    {
        Prefs prefs("Zelvora");
        prefs.Load();
        prefs["B"] = true;
        prefs["I"] = -7;
        prefs["L"] = int64_t{1} << 40;
        prefs["S"] = "x\"y";
        ASSERT_TRUE(prefs.Save());
    }
    Prefs again("Zelvora");
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.Get("B").GetType(), Variant::Type::Boolean);
    EXPECT_EQ(again.Get("I").IntegerValue(), -7);
    EXPECT_EQ(again.Get("I").GetType(), Variant::Type::Integer);
    EXPECT_EQ(again.Get("L").Int64Value(), int64_t{1} << 40);
    EXPECT_EQ(again.Get("S").StringValue(), "x\"y");
}

TEST_F(PrefsTest, InvalidFileIsKeptAsBadCopyBeforeDefaultsReplaceIt) {
    WritePref("{ broken");
    Prefs prefs("Zelvora");
    EXPECT_FALSE(prefs.Load());
    prefs["GameState"] = false;
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(ReadFile(Folder() / "Zelvora.pref.bad"), "{ broken");
}

TEST_F(PrefsTest, FailedSaveLeavesOldFileWhole) {
    WritePref("{\"Volume\": 100}");
    // In a child whose files may hold only 8 bytes, the save fails half-way through.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {8, 8};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Prefs prefs("Zelvora");
        bool loaded = prefs.Load();
        prefs["Volume"] = 50;
        bool saved = prefs.Save();
        bool kept = prefs.IsDirty() && prefs.Get("Volume").IntegerValue() == 50;
        ::_exit(loaded && !saved && kept ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "Save must report the failure and keep memory as it was";
    EXPECT_EQ(ReadFile(File()), "{\"Volume\": 100}");
    for (const auto& entry : fs::directory_iterator(Folder()))
        EXPECT_EQ(entry.path().filename(), "Zelvora.pref") << "no temporary file is left";
}

TEST_F(PrefsTest, UnreadableFileIsNeverOverwritten) {
    // A folder where the file should be makes the read fail with an I/O error.
    fs::create_directories(File());
    Prefs prefs("Zelvora");
    EXPECT_THROW(prefs.Load(), platform::IOException);
    EXPECT_TRUE(prefs.SaveBlocked());
    prefs["GameState"] = true;
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(fs::is_directory(File()));
}

TEST_F(PrefsTest, AFileWithoutReadPermissionIsNeverOverwritten) {
    const std::string before = "{\"Credit\": 7, \"PIN\": \"12345\"}";
    WritePref(before);
    fs::permissions(File(), fs::perms::none);
    // The folder is the reader's own, so only the store's guard keeps the file from a save.
    if (::geteuid() == 0) { ASSERT_EQ(::chown(Folder().c_str(), test::kNobody, test::kNobody), 0); }
    int code = test::ExitCodeAsNobody([] {
        Prefs prefs("Zelvora");
        try {
            prefs.Load();
            return 1;  // read although unreadable
        } catch (platform::IOException&) {
        }
        if (!prefs.SaveBlocked()) return 2;
        prefs["Credit"] = 0;
        return prefs.Save() ? 3 : 0;
    });
    EXPECT_EQ(code, 0) << "1: read, 2: not blocked, 3: saved over the file";
    EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all, fs::perms::none);
    fs::permissions(File(), fs::perms::owner_read);
    EXPECT_EQ(ReadFile(File()), before);
    for (const auto& entry : fs::directory_iterator(Folder()))
        EXPECT_EQ(entry.path().filename(), "Zelvora.pref") << "no temporary file is left";
}

TEST_F(PrefsTest, AFailedSaveIsToldOnceAndKnownUntilASaveSucceeds) {
    Prefs prefs("Zelvora");
    prefs.Load();
    prefs["Credit"] = 2;
    fs::remove_all(Folder());  // nowhere to write the file
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(prefs.Save());
    EXPECT_FALSE(prefs.Save());
    const std::string told = ::testing::internal::GetCapturedStderr();
    const std::string line = "Zelvora: settings could not be saved: ";
    ASSERT_EQ(told.rfind(line, 0), 0u) << told;
    EXPECT_EQ(told.find(line, 1), std::string::npos) << "told once per cause: " << told;
    EXPECT_NE(told.find("No such file or directory"), std::string::npos) << told;
    EXPECT_TRUE(prefs.LastSaveFailed());
    fs::create_directories(Folder());
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.LastSaveFailed());
}

// A success ends the run of a cause: the same failure afterwards is news again.
TEST_F(PrefsTest, TheSameCauseIsToldAgainAfterASaveSucceeded) {
    Prefs prefs("Zelvora");
    prefs.Load();
    ::testing::internal::CaptureStderr();
    fs::remove_all(Folder());
    EXPECT_FALSE(prefs.Save());
    fs::create_directories(Folder());
    EXPECT_TRUE(prefs.Save());
    fs::remove_all(Folder());
    EXPECT_FALSE(prefs.Save());
    const std::string told = ::testing::internal::GetCapturedStderr();
    const std::string line = "Zelvora: settings could not be saved: Cannot create a file beside \"" +
                             File().string() + "\": No such file or directory\n";
    EXPECT_EQ(told, line + line);
}

TEST_F(PrefsTest, DamagedFileIsKnownAsSuch) {
    WritePref("{\"Credit\": 5,");
    Prefs prefs("Zelvora");
    EXPECT_FALSE(prefs.Load());
    EXPECT_TRUE(prefs.WasDamaged());
    Prefs fresh("Zelvora");
    fs::remove(File());
    EXPECT_FALSE(fresh.Load());
    EXPECT_FALSE(fresh.WasDamaged()) << "a missing file is a first run, not damage";
}

// Each damage is kept under a name of its own, told by the store, and the newest five stay.
TEST_F(PrefsTest, EachDamagedFileIsKeptUnderANameOfItsOwn) {
    std::vector<std::string> texts;
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        // Cut short, and a nested member, in turn.
        texts.push_back(i % 2 ? "{\"Credit\": " + std::to_string(i)
                              : "{\"Credit\": " + std::to_string(i) + ", \"L\": []}");
        // A new file, as a save leaves one: the copy kept is a second name of the file before.
        fs::remove(File());
        WritePref(texts.back());
        Prefs prefs("Zelvora");
        prefs.Load();
        const std::string name = i == 1 ? "Zelvora.pref.bad" : "Zelvora.pref.bad." + std::to_string(i);
        EXPECT_EQ(prefs.DamagedCopyName(), name);
        std::set<std::string> kept;
        for (const auto& entry : fs::directory_iterator(Folder()))
            if (entry.path().filename() != "Zelvora.pref") kept.insert(entry.path().filename());
        std::set<std::string> newest;
        for (int j = std::max(1, i - 4); j <= i; ++j) {
            const std::string copy = j == 1 ? "Zelvora.pref.bad" : "Zelvora.pref.bad." + std::to_string(j);
            newest.insert(copy);
            EXPECT_EQ(ReadFile(Folder() / copy), texts[j - 1]) << copy;
        }
        EXPECT_EQ(kept, newest);
    }
}

// Only the store's own copies go as the newest five stay: a folder or a link that took an old
// copy's name is left where it is, and what the link leads to too.
TEST_F(PrefsTest, AFolderOrALinkUnderAnOldCopysNameStays) {
    fs::create_directories(Folder() / "Zelvora.pref.bad");
    std::ofstream(home_ / "elsewhere") << "the owner's";
    fs::create_symlink(home_ / "elsewhere", Folder() / "Zelvora.pref.bad.2");
    for (int i = 0; i < 6; ++i) {
        WritePref("{\"Credit\": ");
        Prefs("Zelvora").Load();
    }
    EXPECT_TRUE(fs::is_directory(Folder() / "Zelvora.pref.bad"));
    EXPECT_TRUE(fs::is_symlink(Folder() / "Zelvora.pref.bad.2"));
    EXPECT_EQ(ReadFile(home_ / "elsewhere"), "the owner's");
    EXPECT_FALSE(fs::exists(Folder() / "Zelvora.pref.bad.3")) << "the oldest copy of its own goes";
    EXPECT_TRUE(fs::exists(Folder() / "Zelvora.pref.bad.8"));
}

// Files here may hold 8 KiB, the damaged file (a Latin-1 byte in it) is larger: it is kept
// aside as a second name of the same file, so nothing is written again and every byte stays;
// the defaults then fit.
TEST_F(PrefsTest, ADamagedFileIsKeptAsALinkByteForByte) {
    const std::string damaged = "{\"Credit\": 5, \"TrackSource\": \"/music/caf\xe9\", \"Pin\": \"" +
                                std::string(20000, '1');
    WritePref(damaged);
    const fs::path bad = Folder() / "Zelvora.pref.bad";
    int code = test::ExitCodeInChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {8192, 8192};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Prefs prefs("Zelvora");
        try {
            if (prefs.Load()) return 1;
        } catch (platform::IOException&) {
            return 2;
        }
        if (prefs.DamagedCopyName() != "Zelvora.pref.bad" || prefs.SaveBlocked()) return 3;
        if (!fs::equivalent(bad, File())) return 4;
        prefs["Credit"] = 0;
        return prefs.Save() ? 0 : 5;
    });
    EXPECT_EQ(code, 0) << "1: loaded, 2: not kept, 3: not told or saves blocked, 4: no link, "
                          "5: not saved";
    EXPECT_EQ(ReadFile(bad), damaged);
    EXPECT_EQ(ReadFile(File()), "{\n    \"Credit\": 0\n}\n");
}

// Where no second name can be given (the file lies on another file system, behind a link),
// the copy is made from the file's own bytes, not from the text read.
TEST_F(PrefsTest, ADamagedFileThatCannotBeLinkedIsCopiedByteForByte) {
    struct stat ours, shm;
    if (::stat(home_.c_str(), &ours) != 0 || ::stat("/dev/shm", &shm) != 0 ||
        ours.st_dev == shm.st_dev || ::access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "no writable folder on another file system";
    const fs::path elsewhere =
        fs::path("/dev/shm") / ("zelvora-prefs-" + std::to_string(::getpid()));
    const std::string damaged = "{\"TrackSource\": \"/music/caf\xe9\", \"Credit\": {\"x\": 1}}";
    std::ofstream(elsewhere, std::ios::binary) << damaged;
    fs::create_directories(Folder());
    fs::create_symlink(elsewhere, File());
    Prefs prefs("Zelvora");
    EXPECT_TRUE(prefs.Load());
    EXPECT_EQ(prefs.DamagedCopyName(), "Zelvora.pref.bad");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Folder() / "Zelvora.pref.bad")));
    EXPECT_EQ(ReadFile(Folder() / "Zelvora.pref.bad"), damaged);
    fs::remove(elsewhere);
}

// A preference file is a few kilobytes: one past the bound is not read (it would load here,
// being spaces after one setting), counts as damaged and is kept aside as a link.
TEST_F(PrefsTest, AFileLargerThanTheBoundIsNotReadAndIsKeptAside) {
    WritePref("{\"Credit\": 5}");
    {
        std::ofstream out(File(), std::ios::binary | std::ios::app);
        const std::string spaces(1 << 20, ' ');
        for (std::size_t n = 0; n <= Prefs::kMaxFileBytes >> 20; ++n) out << spaces;
    }
    Prefs prefs("Zelvora");
    EXPECT_FALSE(prefs.Load());
    EXPECT_TRUE(prefs.WasDamaged());
    EXPECT_TRUE(prefs.Get("Credit").IsNil());
    EXPECT_FALSE(prefs.SaveBlocked());
    EXPECT_TRUE(fs::equivalent(Folder() / "Zelvora.pref.bad", File()));
}

// A folder that cannot be written in (a card gone read-only): the damaged file cannot be kept
// aside, so it is never written over; what parsed is used all the same, and only a file that
// does not parse leaves the store empty.
TEST_F(PrefsTest, ADamagedFileInAFolderThatCannotBeWrittenIsUsedAndNeverOverwritten) {
    struct Case {
        const char* name;
        std::string text;
        bool loaded;
    };
    const Case cases[] = {
        {"a damaged value",
         "{\"FreePlay\": false, \"Credit\": {\"x\": 1}, \"Popular\": \"5,2\", \"CoinVal1\": 3}",
         true},
        {"cut short", "{\"FreePlay\": false, \"Credit\": 7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        WritePref(c.text);
        fs::permissions(Folder(), fs::perms(0555));
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(Folder().c_str(), test::kNobody, test::kNobody), 0);
        }
        int code = test::ExitCodeAsNobody([&] {
            Prefs prefs("Zelvora");
            try {
                if (prefs.Load() != c.loaded) return 1;
            } catch (platform::IOException&) {
                return 2;
            }
            if (c.loaded && (prefs.Get("FreePlay").BooleanValue() ||
                             prefs.Get("Popular").StringValue() != "5,2" ||
                             prefs.Get("CoinVal1").IntegerValue() != 3))
                return 3;
            if (!c.loaded && !prefs.IsEmpty()) return 4;
            if (!prefs.SaveBlocked() || !prefs.DamagedCopyName().empty() ||
                prefs.DamagedCopyFailure().find("Zelvora.pref.bad") == std::string::npos)
                return 5;
            prefs["Credit"] = 0;
            return prefs.Save() ? 6 : 0;
        });
        EXPECT_EQ(code, 0) << "1: loaded or not otherwise, 2: raised, 3: not as in the file, "
                              "4: not empty, 5: not blocked or not told, 6: saved";
        EXPECT_EQ(ReadFile(File()), c.text);
        for (const auto& entry : fs::directory_iterator(Folder()))
            EXPECT_EQ(entry.path().filename(), "Zelvora.pref") << "no copy or temporary file";
    }
}

// A home the user may not write in: the cause told is the folder that could not be made, and
// once the home may be written in, the next save makes it.
TEST_F(PrefsTest, AFolderThatCannotBeMadeIsTheCauseTold) {
    fs::permissions(home_, fs::perms(0555));
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(home_.c_str(), test::kNobody, test::kNobody), 0);
    }
    const std::string folder = Folder().string();
    ::testing::internal::CaptureStderr();
    int code = test::ExitCodeAsNobody([this] {
        Prefs prefs("Zelvora");
        if (prefs.Load()) return 1;
        prefs["Credit"] = 1;
        if (prefs.Save()) return 2;
        if (fs::exists(Folder())) return 3;
        fs::permissions(home_, fs::perms(0755));
        return prefs.Save() ? 0 : 4;
    });
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0) << "1: loaded, 2: saved, 3: the folder was made, 4: not saved once it "
                          "could be";
    EXPECT_EQ(told, "Zelvora: settings could not be saved: Cannot create the folder \"" + folder +
                        "\": Permission denied\n");
    EXPECT_TRUE(fs::exists(File()));
}

// Left by a save that was killed half-way: the store's own pattern only, beside the file or,
// for a link, beside its target.
TEST_F(PrefsTest, LeftoverTemporaryFilesGoAtLoad) {
    const fs::path elsewhere = home_ / "persistent";
    fs::create_directories(elsewhere);
    for (bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a link" : "a file");
        fs::remove_all(Folder());
        WritePref("{\"Credit\": 1}");
        fs::path beside = Folder();
        if (linked) {
            fs::rename(File(), elsewhere / "kept.pref");
            fs::create_symlink(elsewhere / "kept.pref", File());
            beside = elsewhere;
        }
        const std::string leftover = linked ? ".kept.pref.tmp-Ab12Cd" : ".Zelvora.pref.tmp-Ab12Cd";
        std::ofstream(beside / leftover) << "{";
        std::ofstream(beside / ".other.tmp-Ab12Cd") << "{";
        std::ofstream(beside / (leftover + "x")) << "{";
        Prefs prefs("Zelvora");
        ASSERT_TRUE(prefs.Load());
        EXPECT_FALSE(fs::exists(beside / leftover));
        EXPECT_TRUE(fs::exists(beside / ".other.tmp-Ab12Cd"));
        EXPECT_TRUE(fs::exists(beside / (leftover + "x")));
    }
}

TEST_F(PrefsTest, ChangeListenerRunsOnEverySet) {
    Prefs prefs("Zelvora");
    int changes = 0;
    prefs.SetChangeListener([&] { ++changes; });
    prefs["A"] = 1;
    prefs["A"] = 1;
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(prefs.IsDirty());
}

}  // namespace
