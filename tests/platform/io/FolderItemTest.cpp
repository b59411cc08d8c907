/*
 * Checks items that name a path and ask the disk about it, along with the path text helpers and
 * the special folders they rest on. Failures take two routes: creating and deleting leave an errno
 * in LastErrorCode, while copying, moving and a path with a NUL raise an exception. Questions such
 * as Exists or Length answer false or 0 for something missing. Relative paths start at a program
 * folder shared by the whole process, so a test that sets it must not leave it set.
 */
#include "platform/io/FolderItem.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <string>

#include "TempFolder.h"
#include "platform/core/Exceptions.h"
#include "platform/io/ProgramFolder.h"
#include "platform/io/SpecialFolder.h"
#include "platform/io/internal/PathText.h"

using namespace platform;

namespace {

// At builds items from absolute paths under tmp, so they do not depend on the program folder.
// TearDown resets that folder even when a test stops early, so the next test does not resolve
// paths against this one's tree.
class FolderItemTest : public ::testing::Test {
protected:
    void TearDown() override { SetProgramFolder(""); }
    Ref<FolderItem> At(const std::string& name) { return FolderItem::FromPath(tmp / name); }
    TempFolder tmp;
};

// A set makes the order of a listing irrelevant, but it also swallows duplicates; a test that
// cares about those has to compare Count as well.
std::set<std::string> Names(const std::vector<Ref<FolderItem>>& items) {
    std::set<std::string> names;
    for (const auto& i : items) names.insert(i->Name());
    return names;
}

}  // namespace

TEST(PathText, TidyJoinAndComponents) {
    struct Case {
        // The root has no last component and no parent, both given as empty text, while the parent
        // of "/a" is "/".
        std::string in, tidy, last, parent;
    } cases[] = {
        {"/", "/", "", ""},
        {"/a", "/a", "a", "/"},
        {"/a//b/", "/a/b", "b", "/a"},
        {"//a///b//c", "/a/b/c", "c", "/a/b"},
    };
    for (const auto& c : cases) {
        // The other two helpers get tidied text: "//a///b//c" first becomes "/a/b/c", which then
        // splits into "c" and "/a/b".
        std::string t = pathtext::Tidy(c.in);
        EXPECT_EQ(t, c.tidy) << c.in;
        EXPECT_EQ(pathtext::LastComponent(t), c.last) << c.in;
        EXPECT_EQ(pathtext::ParentPath(t), c.parent) << c.in;
    }
    EXPECT_EQ(pathtext::Join("/a/", "b/c"), "/a/b/c");
    EXPECT_EQ(pathtext::Join("/a", ""), "/a");
    EXPECT_EQ(pathtext::Join("/", "x"), "/x");
}

TEST_F(FolderItemTest, RelativePathsStartAtTheProgramFolder) {
    SetProgramFolder(tmp.Path());
    // An empty path names the program folder itself; an absolute one, as "/etc/x" below, ignores
    // it.
    EXPECT_EQ(FolderItem::FromPath("")->Path(), tmp.Path());
    EXPECT_EQ(FolderItem::FromPath("Catalog/Catalog.xml")->Path(), tmp / "Catalog/Catalog.xml");
    EXPECT_EQ(FolderItem::FromPath("/etc/x")->Path(), "/etc/x");
    EXPECT_EQ(ProgramFolder()->NativePath(), tmp.Path() + "/");
}

TEST_F(FolderItemTest, TheRealProgramFolderHoldsTheRunningProgram) {
    Ref<FolderItem> exe = ExecutableFile();
    EXPECT_TRUE(exe->Exists());
    EXPECT_EQ(exe->Parent()->Path(), ProgramFolder()->Path());
    EXPECT_TRUE(ProgramFolder()->IsFolder());
}

TEST_F(FolderItemTest, ANulInThePathIsRefused) {
    // The length 4 is needed: without it the literal would end at the NUL and leave "/a", a
    // perfectly good path.
    std::string bad = tmp.Path() + std::string("/a\0b", 4);
    EXPECT_THROW(FolderItem::FromPath(bad), IOException);
    EXPECT_TRUE(FolderItem::TryFromPath(bad).IsNil());
    EXPECT_THROW(At("x")->Child(std::string("a\0b", 3)), IOException);
    // Nil means a malformed path, not a missing file: "fine" was never created and still gives an
    // item.
    EXPECT_FALSE(FolderItem::TryFromPath(tmp / "fine").IsNil());
}

TEST_F(FolderItemTest, NativePathEndsWithSlashOnlyForFolders) {
    tmp.Write("f.txt", "x");
    tmp.MakeFolder("d");
    ::symlink((tmp / "d").c_str(), (tmp / "link").c_str());
    EXPECT_EQ(At("f.txt")->NativePath(), tmp / "f.txt");
    EXPECT_EQ(At("d")->NativePath(), tmp / "d/");
    // The slash depends on what is on disk, so a missing path gets none.
    EXPECT_EQ(At("missing")->NativePath(), tmp / "missing");
    // A link is not resolved: its own path, marked as a folder.
    EXPECT_EQ(At("link")->NativePath(), tmp / "link/");
    EXPECT_EQ(FolderItem::FromPath("/")->NativePath(), "/");
    EXPECT_EQ(At("d")->Name(), "d");
}

TEST_F(FolderItemTest, ExistsNeverThrows) {
    tmp.Write("f", "x");
    EXPECT_TRUE(At("f")->Exists());
    // A missing parent, a file used as a folder and a name longer than file systems take each fail
    // differently in the system call, yet all answer false.
    EXPECT_FALSE(At("nope/f")->Exists());
    EXPECT_FALSE(At("f/below-a-file")->Exists());
    EXPECT_FALSE(At(std::string(5000, 'a'))->Exists());
    ::symlink((tmp / "gone").c_str(), (tmp / "dangling").c_str());
    // Exists looks through a link, so one without a target counts as missing.
    EXPECT_FALSE(At("dangling")->Exists());
}

TEST_F(FolderItemTest, ChildAndParent) {
    Ref<FolderItem> d = At("a");
    // Neither "a" nor anything below it exists: Child and Parent work on the path text alone, and
    // Child accepts several levels at once.
    EXPECT_EQ(d->Child("b/c.mp3")->Path(), tmp / "a/b/c.mp3");
    EXPECT_EQ(d->Child("b/c.mp3")->Parent()->Parent()->Path(), tmp / "a");
    EXPECT_TRUE(FolderItem::FromPath("/")->Parent().IsNil());
    EXPECT_EQ(FolderItem::FromPath("/top")->Parent()->Path(), "/");
}

TEST_F(FolderItemTest, ListingGivesEveryEntryOnceAndIsASnapshot) {
    tmp.Write("d/a.mp3", "1");
    tmp.Write("d/.hidden", "2");
    tmp.MakeFolder("d/sub");
    Ref<FolderItem> d = At("d");
    EXPECT_EQ(Names(d->Children()), (std::set<std::string>{"a.mp3", ".hidden", "sub"}));
    ASSERT_EQ(d->Count(), 3);
    std::set<std::string> viaItem;
    // Item counts from 1, so with three entries both 0 and 4 are out of range and give nil.
    for (int i = 1; i <= 3; ++i) viaItem.insert(d->Item(i)->Name());
    EXPECT_EQ(viaItem, Names(d->Children()));
    EXPECT_TRUE(d->Item(0).IsNil());
    EXPECT_TRUE(d->Item(4).IsNil());

    tmp.Write("d/new", "3");  // Item indexes the listing Count took
    EXPECT_TRUE(d->Item(4).IsNil());
    // Count lists the folder afresh, which is what brings the fourth entry in.
    EXPECT_EQ(d->Count(), 4);

    EXPECT_EQ(At("missing")->Count(), 0);
    EXPECT_TRUE(At("missing")->Item(1).IsNil());
}

TEST_F(FolderItemTest, TrueItemSeesALinkAndDeleteNeverFollowsIt) {
    tmp.Write("target/keep.mp3", "music");
    tmp.MakeFolder("album");
    ::symlink((tmp / "target").c_str(), (tmp / "album/link").c_str());
    Ref<FolderItem> album = At("album");
    ASSERT_EQ(album->Count(), 1);
    // The same entry seen two ways: Item follows the link and finds a folder, TrueItem stays at
    // the link itself.
    EXPECT_TRUE(album->Item(1)->IsFolder());
    Ref<FolderItem> link = album->TrueItem(1);
    EXPECT_FALSE(link->IsFolder());
    EXPECT_TRUE(link->IsLink());
    EXPECT_TRUE(link->Exists());

    link->Delete();
    EXPECT_EQ(link->LastErrorCode(), 0);
    EXPECT_EQ(album->Count(), 0);
    EXPECT_EQ(ReadFileBytes(tmp / "target/keep.mp3"), "music");

    // An item that follows links still deletes the link, not the folder it names.
    ::symlink((tmp / "target").c_str(), (tmp / "album/link2").c_str());
    At("album/link2")->Delete();
    EXPECT_EQ(At("album/link2")->LastErrorCode(), 0);
    EXPECT_FALSE(At("album/link2")->Exists());
    EXPECT_TRUE(At("target")->IsFolder());
}

TEST_F(FolderItemTest, OnlyAPlainFileItselfIsARegularFile) {
    tmp.Write("plain.mp3", "music");
    tmp.MakeFolder("folder.mp3");
    ::mkfifo((tmp / "fifo.mp3").c_str(), 0644);
    ::symlink((tmp / "plain.mp3").c_str(), (tmp / "link.mp3").c_str());
    ::symlink("/dev/zero", (tmp / "zero.jpg").c_str());
    // The entry itself is judged, neither its extension nor a link's target: link.mp3 is refused
    // although it leads to plain.mp3, which passes.
    const std::pair<std::string, bool> cases[] = {
        {tmp / "plain.mp3", true}, {tmp / "folder.mp3", false}, {tmp / "fifo.mp3", false},
        {tmp / "link.mp3", false}, {tmp / "zero.jpg", false},   {"/dev/zero", false},
        {tmp / "missing", false}};
    for (const auto& [path, regular] : cases)
        EXPECT_EQ(FolderItem::FromPath(path)->IsRegularFile(), regular) << path;
}

TEST_F(FolderItemTest, DeleteReportsThroughLastErrorCode) {
    tmp.Write("full/file", "x");
    Ref<FolderItem> full = At("full");
    full->Delete();
    // Delete removes one entry and does not empty a folder first; that would be
    // DeleteEntireFolder's work.
    EXPECT_EQ(full->LastErrorCode(), ENOTEMPTY);
    EXPECT_TRUE(full->Exists());

    Ref<FolderItem> missing = At("missing");
    missing->Remove();
    EXPECT_EQ(missing->LastErrorCode(), ENOENT);

    Ref<FolderItem> file = At("full/file");
    file->Delete();
    EXPECT_EQ(file->LastErrorCode(), 0);
    // The same item is used again: its kept ENOTEMPTY must give way to 0 once the folder is empty
    // and the delete succeeds.
    full->Delete();
    EXPECT_EQ(full->LastErrorCode(), 0);
    EXPECT_FALSE(full->Exists());
}

TEST_F(FolderItemTest, CreateFolderIsSilentAndLeavesAnExistingFolder) {
    Ref<FolderItem> d = At("new");
    d->CreateAsFolder();
    EXPECT_EQ(d->LastErrorCode(), 0);
    EXPECT_TRUE(d->IsFolder());
    EXPECT_EQ(d->NativePath(), tmp / "new/");
    tmp.Write("new/inside", "x");
    d->CreateFolder();
    EXPECT_EQ(d->LastErrorCode(), 0);
    EXPECT_TRUE(d->Child("inside")->Exists());

    // Only the last level is created, so missing parents give ENOENT and nothing is made.
    Ref<FolderItem> deep = At("no/such/parent");
    EXPECT_NO_THROW(deep->CreateFolder());
    EXPECT_EQ(deep->LastErrorCode(), ENOENT);
    EXPECT_FALSE(deep->Exists());

    tmp.Write("plain", "x");
    Ref<FolderItem> plain = At("plain");
    plain->CreateFolder();
    // EEXIST is kept for a name taken by something other than a folder; a folder already there
    // counted as success above.
    EXPECT_EQ(plain->LastErrorCode(), EEXIST);

    Ref<FolderItem> priv = At("private");
    priv->CreateFolder(0700);
    struct stat st;
    ASSERT_EQ(::stat(priv->Path().c_str(), &st), 0);
    // 0700 has owner bits only, so a usual umask such as 022 takes nothing from it.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(FolderItemTest, CopyToReplacesAndKeepsTheName) {
    tmp.Write("drive/Song.mp3", "new bytes");
    tmp.Write("album/Song.mp3", "old");
    At("drive/Song.mp3")->CopyTo(At("album"));
    EXPECT_EQ(ReadFileBytes(tmp / "album/Song.mp3"), "new bytes");
    EXPECT_EQ(ReadFileBytes(tmp / "drive/Song.mp3"), "new bytes");
    EXPECT_EQ(At("album")->Count(), 1);  // no temporary file left behind

    // File systems commonly allow 255 bytes in a name. With 250 already used, a temporary name
    // made by adding more than five to it would fail.
    std::string longName(250, 'n');
    tmp.Write("drive/" + longName, "long");
    At("drive/" + longName)->CopyTo(At("album"));
    EXPECT_EQ(ReadFileBytes(tmp / ("album/" + longName)), "long");
}

TEST_F(FolderItemTest, CopyToFailureRaisesWithErrnoAndLeavesNoFile) {
    tmp.Write("src.mp3", "x");
    try {
        At("src.mp3")->CopyTo(At("no-such-folder"));
        FAIL() << "no exception";
    } catch (const IOException& e) {
        EXPECT_EQ(e.ErrorNumber(), ENOENT);
        // The message must name the destination, since ENOENT alone does not say whether source or
        // target was missing.
        EXPECT_NE(e.Message().find("no-such-folder"), std::string::npos);
    }
    try {
        At("missing.mp3")->CopyTo(FolderItem::FromPath(tmp.Path()));
        FAIL() << "no exception";
    } catch (const IOException& e) {
        EXPECT_EQ(e.ErrorNumber(), ENOENT);
    }
    tmp.MakeFolder("dest/src.mp3");  // a folder where the copy should go
    EXPECT_THROW(At("src.mp3")->CopyTo(At("dest")), IOException);
    // The folder that was in the way is still the only entry, so the failed copy left no temporary
    // file.
    EXPECT_EQ(At("dest")->Count(), 1);
    EXPECT_THROW(At("src.mp3")->CopyTo(nullptr), NilObjectException);
}

TEST_F(FolderItemTest, CopyDropsSetUserIdBits) {
    std::string src = tmp.Write("tool", "#!/bin/sh\n");
    ::chmod(src.c_str(), 04755);
    tmp.MakeFolder("out");
    At("tool")->CopyTo(At("out"));
    struct stat st;
    ASSERT_EQ(::stat((tmp / "out/tool").c_str(), &st), 0);
    // The mask 07777 includes the set-user-id bit, so 04755 would show here; the ordinary
    // permissions, execute included, are kept.
    EXPECT_EQ(st.st_mode & 07777, 0755u);
}

TEST_F(FolderItemTest, MoveToRenamesAndFollowsTheItem) {
    tmp.Write("a/x.jpg", "pic");
    tmp.MakeFolder("b");
    Ref<FolderItem> f = At("a/x.jpg");
    f->MoveTo(At("b"));
    // The item itself now names the new place, so the second move below starts from b/x.jpg.
    EXPECT_EQ(f->Path(), tmp / "b/x.jpg");
    EXPECT_EQ(ReadFileBytes(tmp / "b/x.jpg"), "pic");
    EXPECT_FALSE(At("a/x.jpg")->Exists());
    EXPECT_THROW(f->MoveTo(At("nowhere")), IOException);
}

TEST_F(FolderItemTest, LengthAndModificationTime) {
    std::string p = tmp.Write("f", "12345");
    // The first entry is the access time, the second the modification time. Only the second has a
    // fraction, 250000000 ns or 0.25 s, so reading the wrong one would show.
    struct timespec times[2] = {{1700000000, 0}, {1700000000, 250000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
    Ref<FolderItem> f = At("f");
    EXPECT_EQ(f->Length(), 5);
    auto when = f->ModificationDateTime();
    ASSERT_TRUE(when.has_value());
    EXPECT_EQ(when->UnixMicroseconds(), 1700000000250000);
    EXPECT_DOUBLE_EQ(f->ModificationTime(), 1700000000.25);
    EXPECT_FALSE(At("missing")->ModificationDateTime().has_value());
    EXPECT_EQ(At("missing")->Length(), 0);
}

TEST_F(FolderItemTest, ApplicationDataIsHome) {
    const char* old = std::getenv("HOME");
    // Copied because setenv may invalidate the pointer getenv returned.
    std::string saved = old ? old : "";
    ::setenv("HOME", tmp.Path().c_str(), 1);
    EXPECT_EQ(SpecialFolder::ApplicationData()->Path(), tmp.Path());
    ::unsetenv("HOME");  // then the account's home folder
    Ref<FolderItem> fromAccount = SpecialFolder::ApplicationData();
    EXPECT_EQ(fromAccount->Path().front(), '/');
    EXPECT_NE(fromAccount->Path(), tmp.Path());
    if (old) ::setenv("HOME", saved.c_str(), 1);
}

TEST_F(FolderItemTest, ResourcesFolderIsFoundBesideTheProgram) {
    SetProgramFolder(tmp.Path());
    EXPECT_TRUE(ResourcesFolder().IsNil());
    tmp.MakeFolder("Resources");
    // The reset comes after the folder is made and before the next question, so a nil kept from
    // the first call cannot stand.
    ResetResourcesFolder();
    ASSERT_FALSE(ResourcesFolder().IsNil());
    EXPECT_EQ(ResourcesFolder()->Path(), tmp / "Resources");
    SetProgramFolder("");
}
