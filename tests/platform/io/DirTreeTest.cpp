/*
 * Checks a folder walk driven as a cursor: set a base, begin, then read the current entry and
 * advance until the walk is done. Each test builds a real tree in a scratch folder, and most
 * collect the whole walk first and compare it without regard to the order in which the file system
 * lists names. A failed advance does not end the walk: the same entry stays current with an error
 * code, and advancing once more passes over it. The tests cover recursion, links, relative and
 * unusable bases, a folder deleted during the walk and folders without read permission.
 */
#include "platform/io/DirTree.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/io/ProgramFolder.h"

using namespace platform;

namespace {

struct Entry {
    std::string path;
    // Also true for a link that leads to a folder, whether or not the walk enters it.
    bool dir;
};

// Walks as the full scan does and returns what was reported, in order; stops at a failed
// advance.
std::vector<Entry> Walk(DirTree& t, bool* failed = nullptr) {
    std::vector<Entry> seen;
    // Cleared first, so a caller may pass a variable it has not set.
    if (failed) *failed = false;
    while (!t.DoneIterating()) {
        // The entry is stored before the advance, because the advance is what opens a folder and
        // may fail on it.
        seen.push_back({t.FullPath(), t.IsDirectory()});
        // A false result here means a folder could not be entered, not that the walk is over;
        // stepping off the last entry returns true. This helper stops at the failure, so the
        // entries after it are missing from the result.
        if (!t.AdvancePosition()) {
            EXPECT_FALSE(t.DoneIterating());
            if (failed) *failed = true;
            break;
        }
    }
    return seen;
}

// Gives up the order so that walks can be compared by content. emplace refuses a path that is
// already there, which turns an entry reported twice into a test failure.
std::map<std::string, bool> AsMap(const std::vector<Entry>& entries) {
    std::map<std::string, bool> m;
    for (const auto& e : entries) EXPECT_TRUE(m.emplace(e.path, e.dir).second) << "twice: " << e.path;
    return m;
}

// Returns the number of entries when the path is absent, so a missing folder counts as later than
// anything found and fails an "is before" check.
size_t IndexOf(const std::vector<Entry>& entries, const std::string& path) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].path == path) return i;
    return entries.size();
}

class DirTreeTest : public ::testing::Test {
protected:
    // Makes eight entries below music: the files a.mp3, .hidden.mp4, b.MP3 and c.mp3, and the
    // folders Rock, Live, deep and Empty. Tests that count entries depend on this.
    void SetUp() override {
        tmp.Write("music/a.mp3", "");
        tmp.Write("music/.hidden.mp4", "");
        tmp.Write("music/Rock/b.MP3", "");
        tmp.Write("music/Rock/Live/deep/c.mp3", "");
        tmp.MakeFolder("music/Empty");
    }
    // The program folder is set for the whole process, so a test that changes it would otherwise
    // affect the ones that run later.
    void TearDown() override { SetProgramFolder(""); }
    Ref<DirTree> Tree(const std::string& base) {
        Ref<DirTree> t = New<DirTree>();
        t->SetBaseDir(base);
        return t;
    }
    TempFolder tmp;
};

}  // namespace

TEST_F(DirTreeTest, ReportsEveryFolderAndFileOnceWithFoldersFirst) {
    DirTree t;
    // Recursion is on without being asked for; the test below has to switch it off.
    EXPECT_TRUE(t.Recurse());
    t.SetBaseDir(tmp / "music");
    ASSERT_TRUE(t.BeginIterate());
    bool failed;
    std::vector<Entry> seen = Walk(t, &failed);
    EXPECT_FALSE(failed);
    std::string m = tmp / "music";
    std::map<std::string, bool> expected = {
        {m + "/a.mp3", false},         {m + "/.hidden.mp4", false}, {m + "/Rock", true},
        {m + "/Rock/b.MP3", false},    {m + "/Rock/Live", true},    {m + "/Rock/Live/deep", true},
        {m + "/Rock/Live/deep/c.mp3", false}, {m + "/Empty", true},
    };
    EXPECT_EQ(AsMap(seen), expected);
    // The map comparison has lost the order, so these lines check on the original list that a
    // folder comes before its contents.
    EXPECT_LT(IndexOf(seen, m + "/Rock"), IndexOf(seen, m + "/Rock/b.MP3"));
    EXPECT_LT(IndexOf(seen, m + "/Rock/Live/deep"), IndexOf(seen, m + "/Rock/Live/deep/c.mp3"));
    // Once the walk is over the path is empty and a further advance returns false while
    // DoneIterating stays true. That is how a caller tells the end from a failed advance, where
    // DoneIterating is false.
    EXPECT_EQ(t.FullPath(), "");
    EXPECT_FALSE(t.AdvancePosition());
    EXPECT_TRUE(t.DoneIterating());
}

TEST_F(DirTreeTest, WithoutRecurseOnlyTheDirectEntries) {
    Ref<DirTree> tree = Tree(tmp / "music/");
    DirTree& t = *tree;  // a trailing "/" gives no doubled separator
    // Rock and Empty are still reported as folders; only their contents are left out.
    t.SetRecurse(false);
    ASSERT_TRUE(t.BeginIterate());
    std::string m = tmp / "music";
    EXPECT_EQ(AsMap(Walk(t)), (std::map<std::string, bool>{{m + "/a.mp3", false},
                                                            {m + "/.hidden.mp4", false},
                                                            {m + "/Rock", true},
                                                            {m + "/Empty", true}}));
}

TEST_F(DirTreeTest, AnEmptyFolderIsNotAFailure) {
    Ref<DirTree> tree = Tree(tmp / "music/Empty");
    DirTree& t = *tree;
    // Beginning succeeds although there is nothing to report, so DoneIterating alone does not show
    // a failure. The return value and the error code 0 set this apart from a base that cannot be
    // opened.
    EXPECT_TRUE(t.BeginIterate());
    EXPECT_TRUE(t.DoneIterating());
    EXPECT_EQ(t.LastErrorCode(), 0);
}

TEST_F(DirTreeTest, ABaseThatCannotBeOpenedFailsAtTheStart) {
    struct Case {
        // The last base is built with an explicit length so that the null byte inside it is kept;
        // a plain literal would end at "/tm".
        std::string base;
        int err;
    } cases[] = {
        {tmp / "missing", ENOENT},
        {tmp / "music/a.mp3", ENOTDIR},
        {"", ENOENT},
        {std::string("/tm\0p", 5), ENOENT},
    };
    for (const auto& c : cases) {
        Ref<DirTree> tree = Tree(c.base);
        DirTree& t = *tree;
        EXPECT_FALSE(t.BeginIterate()) << c.base;
        EXPECT_TRUE(t.DoneIterating());
        EXPECT_EQ(t.LastErrorCode(), c.err) << c.base;
    }
}

TEST_F(DirTreeTest, ARelativeBaseStartsAtTheProgramFolder) {
    SetProgramFolder(tmp.Path());
    Ref<DirTree> tree = Tree("music/Rock/Live");
    DirTree& t = *tree;
    ASSERT_TRUE(t.BeginIterate());
    // Live contains nothing but deep, so the first entry is known whatever order the file system
    // lists names in.
    EXPECT_EQ(t.FullPath(), tmp / "music/Rock/Live/deep");
}

TEST_F(DirTreeTest, LinksToFoldersAreReportedButNotEntered) {
    tmp.Write("elsewhere/outside.mp3", "");
    ::symlink((tmp / "elsewhere").c_str(), (tmp / "music/link").c_str());
    ::symlink((tmp / "music").c_str(), (tmp / "music/Rock/loop").c_str());
    ::symlink((tmp / "elsewhere/outside.mp3").c_str(), (tmp / "music/song-link.mp3").c_str());
    Ref<DirTree> tree = Tree(tmp / "music");
    DirTree& t = *tree;
    ASSERT_TRUE(t.BeginIterate());
    std::map<std::string, bool> seen = AsMap(Walk(t));
    // The eight entries of the fixture plus the three links. A walk that entered a link would
    // report more.
    EXPECT_EQ(seen.size(), 11u);
    // A link is reported by what it leads to: the two that point at folders count as directories,
    // the one that points at a song does not.
    EXPECT_TRUE(seen.at(tmp / "music/link"));
    EXPECT_TRUE(seen.at(tmp / "music/Rock/loop"));
    EXPECT_FALSE(seen.at(tmp / "music/song-link.mp3"));
    EXPECT_EQ(seen.count(tmp / "music/link/outside.mp3"), 0u);
}

// Following links, as the scan does: a linked folder is walked, each real folder once, a loop
// back into the base or above it is reported and not entered.
TEST_F(DirTreeTest, FollowingLinksEntersEachRealFolderOnceAndNeverLoops) {
    // Two links lead to this folder from inside the base, and a third one, placed inside it, leads
    // back to it. The remaining two point at the base itself and at its parent.
    tmp.Write("elsewhere/outside.mp3", "");
    tmp.Write("elsewhere/deeper/inside.mp3", "");
    ::symlink((tmp / "elsewhere").c_str(), (tmp / "music/link").c_str());
    ::symlink((tmp / "elsewhere").c_str(), (tmp / "music/Rock/same").c_str());
    ::symlink((tmp / "music").c_str(), (tmp / "music/Rock/loop").c_str());
    ::symlink(tmp.Path().c_str(), (tmp / "music/up").c_str());
    ::symlink((tmp / "elsewhere").c_str(), (tmp / "elsewhere/deeper/back").c_str());
    Ref<DirTree> tree = Tree(tmp / "music");
    DirTree& t = *tree;
    t.SetFollowLinks(true);
    ASSERT_TRUE(t.BeginIterate());
    std::map<std::string, bool> seen = AsMap(Walk(t));
    // elsewhere is walked once, through whichever link came first.
    int outside = 0, inside = 0;
    // The slash after each name matters: "/loop/" occurs only in paths below the link, so the link
    // may be listed itself but nothing through it.
    for (const auto& [path, dir] : seen) {
        outside += path.find("/outside.mp3") != std::string::npos;
        inside += path.find("/deeper/inside.mp3") != std::string::npos;
        EXPECT_EQ(path.find("/loop/"), std::string::npos) << path;
        EXPECT_EQ(path.find("/up/"), std::string::npos) << path;
        EXPECT_EQ(path.find("/back/"), std::string::npos) << path;
    }
    EXPECT_EQ(outside, 1);
    EXPECT_EQ(inside, 1);
    EXPECT_TRUE(seen.at(tmp / "music/Rock/loop"));
    EXPECT_TRUE(seen.at(tmp / "music/up"));
    EXPECT_TRUE(seen.count(tmp / "music/Rock/b.MP3"));
}

// A folder reached both by its own name and through a link is walked under its own name,
// whichever the walk meets first: in one/ the folder comes before its link by name, in two/
// after it, so one of them is met link first in any listing order.
TEST(DirTreeLinks, AFolderReachedDirectlyAndThroughALinkIsWalkedUnderItsOwnName) {
    TempFolder tmp;
    tmp.Write("lib/one/a/song.mp3", "");
    ::symlink((tmp / "lib/one/a").c_str(), (tmp / "lib/one/b").c_str());
    ::symlink((tmp / "lib/two/b").c_str(), (tmp / "lib/two/a").c_str());
    tmp.Write("lib/two/b/song.mp3", "");
    DirTree t;
    t.SetBaseDir(tmp / "lib");
    t.SetFollowLinks(true);
    ASSERT_TRUE(t.BeginIterate());
    std::set<std::string> songs;
    // The length is tested first because size() - 4 would wrap around for a shorter path.
    for (const Entry& e : Walk(t))
        if (e.path.size() > 4 && e.path.substr(e.path.size() - 4) == ".mp3") songs.insert(e.path);
    EXPECT_EQ(songs, (std::set<std::string>{tmp / "lib/one/a/song.mp3", tmp / "lib/two/b/song.mp3"}));
}

TEST_F(DirTreeTest, AFolderThatVanishedIsReportedThenPassedOver) {
    Ref<DirTree> tree = Tree(tmp / "music");
    DirTree& t = *tree;
    t.SetRecurse(true);
    ASSERT_TRUE(t.BeginIterate());
    std::vector<std::string> seen;
    bool failedAtRock = false;
    bool again = false;  // after a failed advance the same entry is still current
    while (!t.DoneIterating()) {
        // After a failed advance the loop comes round with the same entry still current, so it
        // must not be recorded a second time.
        if (!again) seen.push_back(t.FullPath());
        // Deletes the folder after it was reported and before the advance tries to open it. On the
        // second pass there is nothing left to delete, which remove_all does not treat as an
        // error.
        if (t.FullPath() == tmp / "music/Rock") std::filesystem::remove_all(tmp / "music/Rock");
        again = !t.AdvancePosition();
        if (again) {
            EXPECT_EQ(t.FullPath(), tmp / "music/Rock");  // the failing entry stays current
            EXPECT_FALSE(t.DoneIterating());
            EXPECT_EQ(t.LastErrorCode(), ENOENT);
            failedAtRock = true;
        }
    }
    EXPECT_TRUE(failedAtRock);
    std::set<std::string> names(seen.begin(), seen.end());
    EXPECT_EQ(names.size(), seen.size());
    // The entries of the music folder itself are all there.
    for (const char* n : {"a.mp3", ".hidden.mp4", "Rock", "Empty"})
        EXPECT_EQ(names.count(tmp / "music/" + n), 1u) << n;
}

namespace {

// Runs as an unprivileged user (root reads every folder): 0 when the unreadable base fails at
// the start and the unreadable sub-folder is reported by the advance into it.
[[noreturn]] void WalkAsNobody(const std::string& root) {
    // The group has to change first, since the process may no longer change it once it has given
    // up root. Every step ends with its own exit code, so a failed run shows where it stopped.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
    DirTree locked;
    locked.SetBaseDir(root + "/locked");
    if (locked.BeginIterate()) ::_exit(11);
    if (locked.LastErrorCode() != EACCES) ::_exit(12);

    DirTree t;
    t.SetBaseDir(root + "/music");
    if (!t.BeginIterate()) ::_exit(13);
    bool reported = false;
    // Ends at 4 when all is well: a.mp3, .hidden.mp4, Rock and Empty. Anything reported from
    // inside Rock would raise it.
    int entries = 0;
    bool again = false;
    while (!t.DoneIterating()) {
        if (!again) ++entries;
        // Copied before the advance, because a successful advance changes the current path.
        std::string at = t.FullPath();
        again = !t.AdvancePosition();
        if (again) {
            if (at != root + "/music/Rock" || t.LastErrorCode() != EACCES) ::_exit(14);
            reported = true;
        }
    }
    // The Rock folder's contents stay unseen; the rest is walked.
    ::_exit(reported && entries == 4 ? 0 : 15);
}

}  // namespace

// The scratch folder, music and Empty are opened to everyone so that the only folders refused to
// the unprivileged user are Rock and locked.
TEST_F(DirTreeTest, PermissionErrorsAreNotSkippedSilently) {
    ::chmod(tmp.Path().c_str(), 0755);
    ::chmod((tmp / "music").c_str(), 0755);
    ::chmod((tmp / "music/Empty").c_str(), 0755);
    ::chmod((tmp / "music/Rock").c_str(), 0);
    tmp.MakeFolder("locked");
    ::chmod((tmp / "locked").c_str(), 0);
    // The walk runs in a child process, so giving up root there leaves the test process and its
    // later tests unchanged.
    EXPECT_EXIT(WalkAsNobody(tmp.Path()), ::testing::ExitedWithCode(0), "");
}
