// The import run's journal: names of any bytes read back as written, a torn last line counts
// for nothing, and a run cut off after any of its steps is, once the journal is put right,
// either wholly in the catalog or wholly gone, with nothing of anyone else's touched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "catalog/scan/CatalogStaging.h"
#include "catalog/import/ImportFiles.h"
#include "catalog/import/ImportJournal.h"
#include "platform/core/Exceptions.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DiskFlush.h"
#include "platform/io/FolderItem.h"
#include "support/AsNobody.h"
#include "support/MediaFixtures.h"

namespace {

namespace fs = std::filesystem;
using catalog::JournalRecord;
using support::media::WriteTextFile;
using Texts = std::vector<std::string>;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file and folder below root (links as links), with the bytes of each file.
std::map<std::string, std::string> Tree(const std::string& root, const std::string& skip = {}) {
    std::map<std::string, std::string> tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string rel = it->path().lexically_relative(root).string();
        if (!skip.empty() && rel.rfind(skip, 0) == 0) continue;
        if (it->is_symlink())
            tree[rel] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_directory())
            tree[rel + "/"] = "";
        else
            tree[rel] = Slurp(it->path().string());
    }
    return tree;
}

TEST(ImportJournalText, NamesOfAnyBytesReadBackAsWritten) {
    const Texts names = {"/music/Imported/Live/01.mp3",
                         "/a b/c d.mp3",
                         "/x/new\nline.mp3",
                         "/x/100%.mp3",
                         "/x/%41.mp3",
                         "/x/\xff\xfe latin-1.mp3",
                         "/x/tab\there\r.mp3",
                         "/x/\x7f.mp3",
                         "/x/caf\xc3\xa9.mp3"};
    std::string text;
    for (const auto& n : names) text += catalog::JournalLine(JournalRecord::File, n);
    EXPECT_EQ(catalog::ReadJournal(text).files, names);
    // One line a record, whatever the name holds.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(names.size()));
}

// A cut anywhere in a write leaves the lines before it and a piece of one more: the piece is no
// record, at every byte it can end at, and a tail of zeros (a file's size on disk before its
// data) neither.
TEST(ImportJournalText, ATornLastLineCountsForNothing) {
    const std::string whole =
        catalog::JournalLine(JournalRecord::Folder, "/m/Imported/New 20") +
        catalog::JournalLine(JournalRecord::File, "/m/Imported/New 20/a.mp3") +
        catalog::JournalLine(JournalRecord::Temporary, "/m/Imported/New 20/.a%") +
        catalog::JournalLine(JournalRecord::Entry, "/m/Imported/New 20/a.mp3") +
        catalog::JournalLine(JournalRecord::Saving, "");
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        const std::string text = whole.substr(0, cut);
        const std::size_t lines = std::count(text.begin(), text.end(), '\n');
        const catalog::JournalContents j = catalog::ReadJournal(text);
        SCOPED_TRACE("cut at " + std::to_string(cut));
        EXPECT_EQ(j.folders.size(), lines >= 1 ? 1u : 0u);
        EXPECT_EQ(j.files.size(), lines >= 2 ? 1u : 0u);
        EXPECT_EQ(j.temporaries, lines >= 3 ? Texts{"/m/Imported/New 20/.a%"} : Texts{});
        EXPECT_EQ(j.entries.size(), lines >= 4 ? 1u : 0u);
        EXPECT_EQ(j.saving, lines >= 5);
        const catalog::JournalContents zeros = catalog::ReadJournal(text + std::string(40, '\0'));
        EXPECT_EQ(zeros.files, j.files);
        EXPECT_EQ(zeros.saving, j.saving);
    }
    // Lines no journal writes are no records either.
    const auto odd = catalog::ReadJournal("Q /x\nF\nF/x\nF /bad%4\nF /bad%zz\nF /ok\n");
    EXPECT_EQ(odd.files, Texts{"/ok"});
}

TEST(ImportJournalText, ANameTakenBySomeoneElseIsNotTheRuns) {
    struct Case {
        Texts lines;  // "F path", "X path"...
        Texts files;
    };
    const std::vector<Case> cases = {
        {{"F /a", "X /a"}, {}},
        {{"F /a", "F /b", "X /b", "F /c"}, {"/a", "/c"}},
        {{"F /a", "F /a", "X /a"}, {"/a"}},  // only the name written last
        {{"X /a", "F /a"}, {"/a"}},
    };
    for (const Case& c : cases) {
        std::string text;
        for (const auto& l : c.lines)
            text += catalog::JournalLine(static_cast<JournalRecord>(l[0]), l.substr(2));
        EXPECT_EQ(catalog::ReadJournal(text).files, c.files) << text;
    }
}

TEST(ImportJournalText, AReplacedFileKeepsItsBackupsName) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    const std::string a =
        catalog::JournalLine(JournalRecord::Replaced, std::string("/x/a b") + '\0' + "/x/.a");
    EXPECT_EQ(a, "R /x/a b%00/x/.a\n");
    EXPECT_EQ(catalog::ReadJournal(a).replaced, (Pairs{{"/x/a b", "/x/.a"}}));
    EXPECT_EQ(catalog::ReadJournal(a + "X /x/a b\n").replaced, Pairs{});
    EXPECT_EQ(catalog::ReadJournal("R /x/a\nR %00/x/.a\nR /x/a%00\n").replaced, Pairs{})
        << "a replacement needs both names";
}

TEST(ImportJournalText, TheRunWasSavedWhenTheSaveBeganAndTheCatalogListsEveryEntry) {
    catalog::JournalContents j;
    j.entries = {"/m/Imported/A/1.mp3", "/m/Imported/A//2.mp3"};
    const std::set<std::string> both = {"/m/Imported/A/1.mp3", "/m/Imported/A/2.mp3", "/m/x.mp3"};
    EXPECT_FALSE(catalog::RunWasSaved(j, both)) << "the save had not begun";
    j.saving = true;
    EXPECT_TRUE(catalog::RunWasSaved(j, both));
    EXPECT_FALSE(catalog::RunWasSaved(j, {"/m/Imported/A/1.mp3"}))
        << "a catalog listing one entry of a name the run took is an older one";
    j.entries.clear();
    EXPECT_TRUE(catalog::RunWasSaved(j, {}));
}

// Only the names a run gives its temporaries and backups are taken for them.
TEST(ImportJournalText, TheRunsOwnNamesAreKnownByTheirForm) {
    for (const char* name :
         {".zelvora-import-4021-1.mp3", ".zelvora-import-4021-12.was.flac", ".zelvora-import-1-2",
          ".zelvora-import-1-2.was", ".zelvora-import-1-2."})
        EXPECT_TRUE(catalog::IsRunsOwnName(name)) << name;
    for (const char* name :
         {"01.mp3", ".zelvora-import-.mp3", ".zelvora-import-1.mp3", ".zelvora-import-1-.mp3",
          ".zelvora-import-a-2.mp3", ".zelvora-import-1-2x", ".zelvora-import-1-2.mp3.mp3",
          "x.zelvora-import-1-2.mp3", ""})
        EXPECT_FALSE(catalog::IsRunsOwnName(name)) << name;
}

class ImportJournal : public ::testing::Test {
  protected:
    ImportJournal() {
        fs::create_directories(P("program/Catalog"));
        fs::create_directories(P("music/Imported/Live"));
        fs::create_directories(P("music/Own"));
        WriteTextFile(P("program/Catalog/zvc.jpg"), "fallback");
        WriteTextFile(P("music/Own/own.mp3"), "the owner's track");
        WriteTextFile(P("music/Imported/Live/01.mp3"), "an earlier import's track");
        WriteTextFile(P("program/Catalog/0.jpg"), "its cover");
        Catalog({P("music/Own/own.mp3"), P("music/Imported/Live/01.mp3")});
    }
    std::string P(const std::string& rel) const { return scratch_.Path(rel); }
    std::string Program() const { return P("program/"); }
    std::string Music() const { return P("music/"); }
    std::string JournalFile() const { return P("program/Catalog/.import-journal/run"); }
    void Catalog(const Texts& paths) {
        std::string xml = "<Catalog>";
        int id = 0;
        for (const auto& p : paths)
            xml += "<Track TrackId='" + std::to_string(id++) + "' Path='" + p + "'/>";
        platform::WriteFileAtomically(
            platform::FolderItem::FromPath(P("program/Catalog/Catalog.xml")), xml + "</Catalog>");
    }
    // Everything of the music folder and the catalog folder but the journal's own folder.
    std::map<std::string, std::string> State() const {
        auto music = Tree(P("music"));
        for (const auto& [k, v] : Tree(P("program/Catalog"), ".import-journal"))
            music["Catalog/" + k] = v;
        return music;
    }

    support::media::MediaScratch scratch_;
};

// A run's steps one by one, as the import makes them: each name on the disk before its item.
// Cut off after any of them (the process gone, the journal left as it was, a torn line at its
// end or not), the journal put right gives the state before the run or the state after it.
TEST_F(ImportJournal, ARunCutOffAfterAnyStepIsWhollyKeptOrWhollyGone) {
    const std::string album = P("music/Imported/New 20");
    const std::string copy = album + "/a.mp3", tmp = album + "/.zelvora-import-41-1.mp3";
    // Into an album folder that was there before: it stays whatever happens.
    const std::string second = P("music/Imported/Live/02.mp3");
    const std::string secondTmp = P("music/Imported/Live/.zelvora-import-41-2.mp3");
    const std::string thumb = P("program/Catalog/2.jpg"), cover = album + "/New.jpg";
    const std::string adopted = P("music/Imported/Live/03.mp3");
    const std::string adoptTmp = P("music/Imported/Live/.zelvora-import-41-3.mp3");
    const std::string adoptBackup = P("music/Imported/Live/.zelvora-import-41-4.was.mp3");
    // Tagged once more: the name replaced a second time gets its first original back.
    const std::string retagTmp = P("music/Imported/Live/.zelvora-import-41-5.mp3");
    const std::string retagBackup = P("music/Imported/Live/.zelvora-import-41-6.was.mp3");
    // A folder made inside one the run made: the inner one goes first.
    const std::string disc = album + "/CD 2";
    WriteTextFile(adopted, "c's bytes, the owner's");
    std::unique_ptr<catalog::ImportJournal> j;
    const std::vector<std::function<void()>> steps = {
        [&] { j = std::make_unique<catalog::ImportJournal>(Program(), Music()); },
        [&] { j->WillMakeFolder(album); },
        [&] { fs::create_directory(album); },
        [&] { j->WillMakeTemporary(tmp); },
        [&] { WriteTextFile(tmp, "a's bytes"); },
        [&] { j->WillMakeFile(copy); },
        [&] { fs::rename(tmp, copy); },
        [&] { j->WillMakeFolder(disc); },
        [&] { fs::create_directory(disc); },
        [&] { j->WillMakeTemporary(secondTmp); },
        [&] { WriteTextFile(secondTmp, "b's bytes"); },
        [&] { j->WillMakeFile(second); },
        [&] { fs::rename(secondTmp, second); },
        // An unlisted file of the same bytes is taken as the copy: it goes aside for the run's
        // copy with the tags written back, and comes back if the run is taken back.
        [&] { j->WillMakeTemporary(adoptTmp); },
        [&] { WriteTextFile(adoptTmp, "c's bytes, tagged"); },
        [&] { j->WillReplace(adopted, adoptBackup); },
        [&] { fs::rename(adopted, adoptBackup); },
        [&] { fs::rename(adoptTmp, adopted); },
        [&] { j->WillMakeTemporary(retagTmp); },
        [&] { WriteTextFile(retagTmp, "c's bytes, tagged again"); },
        [&] { j->WillReplace(adopted, retagBackup); },
        [&] { fs::rename(adopted, retagBackup); },
        [&] { fs::rename(retagTmp, adopted); },
        [&] { j->WillMakeFile(thumb); },
        [&] { WriteTextFile(thumb, "a's cover"); },
        [&] { j->WillMakeFile(cover); },
        [&] { WriteTextFile(cover, "the album's cover"); },
        [&] {
            j->WillSave({copy, second, adopted});
        },
        [&] {
            Catalog(
                {P("music/Own/own.mp3"), P("music/Imported/Live/01.mp3"), copy, second, adopted});
        },
        [&] { j->Finish(); },
    };
    const auto before = State();
    const std::string catalogBefore = Slurp(P("program/Catalog/Catalog.xml"));
    for (const auto& step : steps) step();
    const auto after = State();
    ASSERT_NE(before, after);
    EXPECT_FALSE(fs::exists(JournalFile()));
    EXPECT_TRUE(fs::is_empty(P("program/Catalog/.import-journal")));

    for (const bool torn : {false, true}) {
        for (std::size_t cut = 0; cut <= steps.size(); ++cut) {
            SCOPED_TRACE("cut after step " + std::to_string(cut) + (torn ? ", torn line" : ""));
            fs::remove_all(album);
            for (const auto& f : {second, thumb}) fs::remove(f);
            WriteTextFile(adopted, "c's bytes, the owner's");
            platform::WriteFileAtomically(
                platform::FolderItem::FromPath(P("program/Catalog/Catalog.xml")), catalogBefore);
            ASSERT_EQ(State(), before);
            for (std::size_t s = 0; s < cut; ++s) steps[s]();
            j.reset();  // the process is gone
            if (torn && fs::exists(JournalFile()))
                std::ofstream(JournalFile(), std::ios::app) << "F " << P("music/Own/own.mp3");
            const catalog::JournalRecovery r = catalog::RecoverImportJournal(Program(), Music());
            const auto now = State();
            EXPECT_TRUE(now == before || now == after);
            EXPECT_EQ(now == after, cut >= steps.size() - 1);
            EXPECT_EQ(r, cut == 0 || cut == steps.size() ? catalog::JournalRecovery::None
                         : cut == steps.size() - 1       ? catalog::JournalRecovery::Kept
                                                         : catalog::JournalRecovery::TakenBack);
            EXPECT_FALSE(fs::exists(JournalFile()));
        }
    }
}

// A name the journal could not take back is never noted, so its item is never made: outside
// the import and catalog folders, through a link, relative.
TEST_F(ImportJournal, ANameATakeBackCouldNotReachIsRefused) {
    fs::create_directory_symlink(P("music/Own"), P("music/Imported/Linked"));
    catalog::ImportJournal j(Program(), Music());
    for (const std::string& path :
         {P("music/Own/x.mp3"), P("music/Imported/Linked/x.mp3"),
          P("music/Imported/Live/../../Own/x.mp3"), P("music/Imported/Gone/x.mp3"),
          std::string("music/Imported/Live/x.mp3")}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(j.WillMakeFile(path), platform::IOException);
        EXPECT_THROW(j.WillMakeTemporary(path), platform::IOException);
        EXPECT_THROW(j.WillReplace(P("music/Imported/Live/01.mp3"), path), platform::IOException);
    }
    EXPECT_THROW(j.WillMakeFolder(P("music/Imported/Linked/New")), platform::IOException);
    EXPECT_EQ(Slurp(JournalFile()), "");
    j.WillMakeFolder(P("music/Imported/New 20"));
    j.WillMakeFile(P("program/Catalog/2.jpg"));
    EXPECT_EQ(catalog::ReadJournal(Slurp(JournalFile())).files, Texts{P("program/Catalog/2.jpg")});
}

// A run's new journal puts right what the one before left: the next import of the same stick
// finds every name free again.
TEST_F(ImportJournal, ANewRunPutsRightWhatTheRunBeforeLeft) {
    const std::string copy = P("music/Imported/Live/02.mp3");
    {
        catalog::ImportJournal first(Program(), Music());
        first.WillMakeFile(copy);
        WriteTextFile(copy, "half a copy, re-tagged");
    }
    catalog::ImportJournal next(Program(), Music());
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(Slurp(JournalFile()), "");
    next.WillMakeFile(copy);
    EXPECT_EQ(catalog::ReadJournal(Slurp(JournalFile())).files, Texts{copy});
}

// What is there now under a name the run made is not followed: a link in place of a copy goes as
// a link, a link in place of the album folder leads nowhere, a folder in place of a file stays.
TEST_F(ImportJournal, TakingBackNeverGoesThroughALink) {
    const std::string album = P("music/Imported/New 20"), elsewhere = P("music/Own");
    {
        catalog::ImportJournal j(Program(), Music());
        j.WillMakeFolder(album);
        fs::create_directory(album);
        j.WillMakeFile(album + "/own.mp3");
        j.WillMakeFile(P("music/Imported/Live/link.mp3"));
        j.WillMakeFile(P("music/Imported/Live/folder.mp3"));
    }
    // Swapped meanwhile: the album folder for a link to the owner's folder, which holds a file
    // of the copy's name; the copies for a link to the owner's track and for a folder.
    fs::remove(album);
    fs::create_directory_symlink(elsewhere, album);
    fs::create_symlink(P("music/Own/own.mp3"), P("music/Imported/Live/link.mp3"));
    fs::create_directories(P("music/Imported/Live/folder.mp3/inside"));
    EXPECT_EQ(catalog::RecoverImportJournal(Program(), Music()),
              catalog::JournalRecovery::TakenBack);
    EXPECT_EQ(Slurp(P("music/Own/own.mp3")), "the owner's track");
    EXPECT_TRUE(fs::is_symlink(album)) << "a link where a folder was named is not the run's";
    EXPECT_FALSE(fs::is_symlink(P("music/Imported/Live/link.mp3")));
    EXPECT_TRUE(fs::is_directory(P("music/Imported/Live/folder.mp3/inside")));
    EXPECT_FALSE(fs::exists(JournalFile()));
}

// A folder the run made stays when it holds something the run did not make.
TEST_F(ImportJournal, AFolderTheRunMadeStaysWhileItHoldsSomeoneElsesFile) {
    const std::string album = P("music/Imported/New 20");
    {
        catalog::ImportJournal j(Program(), Music());
        j.WillMakeFolder(album);
        fs::create_directory(album);
        j.WillMakeFile(album + "/a.mp3");
        WriteTextFile(album + "/a.mp3", "a");
        j.TakeBack();
    }
    EXPECT_FALSE(fs::exists(album));
    {
        catalog::ImportJournal j(Program(), Music());
        j.WillMakeFolder(album);
        fs::create_directory(album);
        WriteTextFile(album + "/put there by the owner.mp3", "mine");
        EXPECT_TRUE(j.TakeBack());
    }
    EXPECT_EQ(Slurp(album + "/put there by the owner.mp3"), "mine");
    EXPECT_FALSE(fs::exists(JournalFile()));
}

// A name that cannot be removed (or the journal itself) keeps the journal for the next try, a
// take-back says so, and no new run starts beside it.
TEST_F(ImportJournal, WhatCannotBeRemovedKeepsTheJournalAndNoRunStarts) {
    // Root removes anything: the run is uid 65534's, in folders it owns but one.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(scratch_.Dir().c_str(), test::kNobody, test::kNobody), 0);
        for (const auto& e : fs::recursive_directory_iterator(scratch_.Dir()))
            ASSERT_EQ(::lchown(e.path().c_str(), test::kNobody, test::kNobody), 0);
    }
    const int code = test::ExitCodeAsNobody([this] {
        const std::string locked = P("music/Imported/Locked");
        fs::create_directories(locked);
        {
            catalog::ImportJournal j(Program(), Music());
            j.WillMakeFile(locked + "/a.mp3");
            WriteTextFile(locked + "/a.mp3", "a");
            fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
            if (j.TakeBack()) return 5;
        }
        const bool stuck =
            catalog::RecoverImportJournal(Program(), Music()) == catalog::JournalRecovery::Stuck;
        bool refused = false;
        try {
            catalog::ImportJournal next(Program(), Music());
        } catch (const platform::IOException&) {
            refused = true;
        }
        const bool kept = fs::exists(JournalFile()) && fs::exists(locked + "/a.mp3");
        fs::permissions(locked, fs::perms::owner_all);
        const bool later = catalog::RecoverImportJournal(Program(), Music()) ==
                               catalog::JournalRecovery::TakenBack &&
                           !fs::exists(locked + "/a.mp3") && !fs::exists(JournalFile());
        // A journal that cannot be removed itself stays stuck too.
        { catalog::ImportJournal j(Program(), Music()); }
        const std::string journals = P("program/Catalog/.import-journal");
        fs::permissions(journals, fs::perms::owner_read | fs::perms::owner_exec);
        const bool journalStuck =
            catalog::RecoverImportJournal(Program(), Music()) == catalog::JournalRecovery::Stuck;
        fs::permissions(journals, fs::perms::owner_all);
        return !stuck ? 1 : !refused ? 2 : !kept ? 3 : !later ? 4 : !journalStuck ? 6 : 0;
    });
    EXPECT_EQ(code, 0) << "1: not stuck, 2: a new run started, 3: the journal or the file went, "
                          "4: not taken back once it could be, 5: a take-back that left a file "
                          "said it was whole, 6: a journal left in place was not stuck";
}

// A journal planted by someone else, or one that came back with a restored program folder or
// after the music folder moved: what it names outside the import folder and the catalog
// folder, through a link anywhere on the way, relatively, or (for a temporary or a backup)
// under a name no run gives is passed over and told; a journal or its folder that is a link is
// never read. Nothing of anyone else's changes, and the journal goes.
TEST_F(ImportJournal, APlantedJournalChangesNothingOutsideTheRunsOwnNames) {
    for (const char* folder : {"home/journals", "old-music/Imported/A"})
        fs::create_directories(P(folder));
    WriteTextFile(P("home/mine.txt"), "the owner's letter");
    WriteTextFile(P("home/a.txt"), "a");
    WriteTextFile(P("home/.zelvora-import-1-1.was"), "planted");
    WriteTextFile(P("music/Imported/Live/02.mp3"), "another import's track");
    WriteTextFile(P("music/Own/.zelvora-import-1-1.mp3"), "the owner's, oddly named");
    WriteTextFile(P("old-music/Imported/A/a.mp3"), "under the music folder of before");
    fs::create_directories(P("music/Own/Empty"));
    fs::create_directory_symlink(P("music/Own"), P("music/Imported/Linked"));
    fs::create_directory_symlink(P("home"), P("music/Imported/Live/Deeper"));
    fs::create_directory_symlink(P("home"), P("program/Catalog/covers"));
    const std::string live = P("music/Imported/Live/"), home = P("home/");
    struct Case {
        const char* what;
        Texts lines;       // "K path"; a replacement's two names joined by "|"
        std::string told;  // named on standard error
    };
    const std::vector<Case> cases = {
        {"an owner's catalogued track", {"F " + P("music/Own/own.mp3")}, P("music/Own/own.mp3")},
        {"a file in the home folder", {"F " + home + "mine.txt"}, home + "mine.txt"},
        {"an owner's folder", {"D " + P("music/Own/Empty")}, P("music/Own/Empty")},
        {"up and out of Imported",
         {"F " + P("music/Imported/../../home/mine.txt"), "F " + live + "../../Own/own.mp3"},
         live + "../../Own/own.mp3"},
        {"relative paths",
         {"F home/mine.txt", "F music/Imported/Live/01.mp3", "T home/a.txt"},
         "music/Imported/Live/01.mp3"},
        {"an outside file renamed over another",
         {"R " + home + "a.txt|" + home + ".zelvora-import-1-1.was"},
         home + "a.txt"},
        {"a listed copy put back over another",
         {"R " + live + "01.mp3|" + live + "02.mp3"},
         live + "02.mp3"},
        {"a saved run's backup not of the run's name",
         {"R " + live + "03.mp3|" + live + "01.mp3", "S "},
         live + "01.mp3"},
        {"a temporary not of the run's name", {"T " + live + "01.mp3"}, live + "01.mp3"},
        {"a link below Imported",
         {"F " + P("music/Imported/Linked/own.mp3"),
          "T " + P("music/Imported/Linked/.zelvora-import-1-1.mp3")},
         P("music/Imported/Linked/own.mp3")},
        {"a link further down", {"F " + live + "Deeper/mine.txt"}, live + "Deeper/mine.txt"},
        {"a link below the catalog folder",
         {"F " + P("program/Catalog/covers/mine.txt")},
         P("program/Catalog/covers/mine.txt")},
        {"an older music folder",
         {"F " + P("old-music/Imported/A/a.mp3")},
         P("old-music/Imported/A/a.mp3")},
    };
    auto journal = [&](const Texts& lines) {
        std::string text;
        for (std::string l : lines) {
            const auto bar = l.find('|');
            if (bar != std::string::npos) l[bar] = '\0';
            text += catalog::JournalLine(static_cast<JournalRecord>(l[0]), l.substr(2));
        }
        return text;
    };
    const auto before = Tree(scratch_.Dir(), "program/Catalog/.import-journal");
    const std::string cwd = fs::current_path();
    fs::current_path(scratch_.Dir());  // where a relative path would lead
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(P("program/Catalog/.import-journal"));
        WriteTextFile(JournalFile(), journal(c.lines));
        testing::internal::CaptureStderr();
        const catalog::JournalRecovery r = catalog::RecoverImportJournal(Program(), Music());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(r, catalog::JournalRecovery::Stuck);
        EXPECT_FALSE(fs::exists(JournalFile())) << "passed over, not stuck";
        EXPECT_EQ(Tree(scratch_.Dir(), "program/Catalog/.import-journal"), before);
        EXPECT_NE(err.find(c.told), std::string::npos) << err;
        EXPECT_NE(err.find("0 removed"), std::string::npos) << err;
    }

    // A journal folder or file that is a link is not read: a journal there would take the
    // listed copies away.
    WriteTextFile(P("home/journals/run"), journal({"F " + live + "01.mp3"}));
    const auto withJournals = Tree(scratch_.Dir(), "program/Catalog/.import-journal");
    fs::remove_all(P("program/Catalog/.import-journal"));
    fs::create_directory_symlink(P("home/journals"), P("program/Catalog/.import-journal"));
    EXPECT_NE(catalog::RecoverImportJournal(Program(), Music()), catalog::JournalRecovery::Stuck);
    EXPECT_FALSE(fs::is_symlink(P("program/Catalog/.import-journal"))) << "the link goes";
    fs::create_directories(P("program/Catalog/.import-journal"));
    fs::create_symlink(P("home/journals/run"), JournalFile());
    EXPECT_NE(catalog::RecoverImportJournal(Program(), Music()), catalog::JournalRecovery::Stuck);
    EXPECT_FALSE(fs::exists(fs::symlink_status(JournalFile())));
    EXPECT_EQ(Tree(scratch_.Dir(), "program/Catalog/.import-journal"), withJournals);

    // "Imported" itself a link: what it leads to is not the import folder.
    fs::rename(P("music/Imported"), P("music/Imported-real"));
    fs::create_directory_symlink(P("home"), P("music/Imported"));
    WriteTextFile(JournalFile(), journal({"F " + P("music/Imported/mine.txt")}));
    EXPECT_NE(catalog::RecoverImportJournal(Program(), Music()), catalog::JournalRecovery::Stuck);
    EXPECT_EQ(Slurp(home + "mine.txt"), "the owner's letter");
    fs::remove(P("music/Imported"));
    fs::rename(P("music/Imported-real"), P("music/Imported"));

    // The run's own names inside go, and the count says so.
    WriteTextFile(live + ".zelvora-import-9-1.mp3", "a run's temporary");
    WriteTextFile(live + ".zelvora-import-9-2.was.mp3", "the original");
    WriteTextFile(live + "03.mp3", "the run's copy");
    WriteTextFile(JournalFile(),
                  journal({"T " + live + ".zelvora-import-9-1.mp3",
                           "R " + live + "03.mp3|" + live + ".zelvora-import-9-2.was.mp3",
                           "F " + home + "mine.txt"}));
    testing::internal::CaptureStderr();
    EXPECT_EQ(catalog::RecoverImportJournal(Program(), Music()),
              catalog::JournalRecovery::TakenBack);
    const std::string err = testing::internal::GetCapturedStderr();
    fs::current_path(cwd);
    EXPECT_FALSE(fs::exists(live + ".zelvora-import-9-1.mp3"));
    EXPECT_EQ(Slurp(live + "03.mp3"), "the original");
    EXPECT_EQ(Slurp(home + "mine.txt"), "the owner's letter");
    EXPECT_NE(err.find("1 removed, 1 put back, 1 passed over"), std::string::npos) << err;
}

// Each name is on the disk in the journal before its item is made: the journal file is
// flushed with the name in it while nothing is there yet, for every folder, temporary, file and
// backup the run makes.
TEST_F(ImportJournal, EachNameIsFlushedInTheJournalBeforeItsItemIsMade) {
    std::map<std::string, bool> thereAtItsFlush;  // each name, when first flushed in the journal
    std::mutex m;
    platform::SetDiskFlushWatch([&](const std::string& path) {
        if (path != JournalFile()) return;
        std::lock_guard lock(m);
        const catalog::JournalContents j = catalog::ReadJournal(Slurp(path));
        Texts named = j.folders;
        for (const auto& names : {j.files, j.temporaries})
            named.insert(named.end(), names.begin(), names.end());
        for (const auto& r : j.replaced) named.push_back(r.second);
        for (const std::string& n : named)
            thereAtItsFlush.emplace(n, fs::exists(fs::symlink_status(n)));
    });
    const std::string album = P("music/Imported/New 20/");
    Texts made;
    {
        catalog::ImportJournal j(Program(), Music());
        catalog::ImportFiles files(j);
        ASSERT_EQ(files.MakeFolder(P("music/Imported/New 20")), 0);
        int error = 0;
        const std::string tmp = files.WriteTemporary(album + "a.mp3", "a", error);
        ASSERT_EQ(files.Place(tmp, album + "a.mp3", platform::CopyOver::Never), 0);
        const std::string again = files.WriteTemporary(P("music/Imported/Live/01.mp3"), "b", error);
        ASSERT_EQ(files.Place(again, P("music/Imported/Live/01.mp3"), platform::CopyOver::Replace),
                  0);
        const catalog::JournalContents all = catalog::ReadJournal(Slurp(JournalFile()));
        made = all.folders;
        for (const auto& names : {all.files, all.temporaries})
            made.insert(made.end(), names.begin(), names.end());
        for (const auto& r : all.replaced) made.push_back(r.second);
        files.Keep();
    }
    platform::SetDiskFlushWatch(nullptr);
    EXPECT_EQ(made.size(), 5u);  // the folder, two temporaries, the copy, the backup
    for (const std::string& n : made) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(thereAtItsFlush.count(n)) << "never flushed in the journal";
        EXPECT_FALSE(thereAtItsFlush[n]) << "made before the journal naming it was flushed";
    }
}

// What a take-back, a finished run and a start's recovery change is on the disk (its folder
// flushed) while the journal naming it is still there, and the journal's removal is flushed
// too; the journal's folder, once made, is flushed into the catalog folder.
TEST_F(ImportJournal, EveryChangeIsFlushedBeforeTheJournalNamingItGoes) {
    struct Flush {
        std::string folder;
        bool journalThere;
    };
    std::vector<Flush> flushes;
    std::mutex m;
    platform::SetDiskFlushWatch([&](const std::string& path) {
        std::lock_guard lock(m);
        std::error_code ec;
        if (fs::is_directory(path, ec))
            flushes.push_back(
                {fs::path(path).lexically_normal().string(), fs::exists(JournalFile(), ec)});
    });
    const std::string live = P("music/Imported/Live"), catalogFolder = P("program/Catalog");
    const std::string journals = catalogFolder + "/.import-journal";
    auto flushed = [&](const std::string& folder, bool journalThere) {
        std::lock_guard lock(m);
        return std::any_of(flushes.begin(), flushes.end(), [&](const Flush& f) {
            return f.folder == folder && f.journalThere == journalThere;
        });
    };
    auto run = [&](const std::function<void(catalog::ImportJournal&)>& end) {
        flushes.clear();
        catalog::ImportJournal j(Program(), Music());
        j.WillMakeFile(live + "/02.mp3");
        WriteTextFile(live + "/02.mp3", "a copy");
        end(j);
    };
    run([](catalog::ImportJournal& j) { EXPECT_TRUE(j.TakeBack()); });
    EXPECT_TRUE(flushed(catalogFolder, false)) << "the journal's new folder";
    EXPECT_TRUE(flushed(live, true)) << "the take-back's removal";
    EXPECT_TRUE(flushed(journals, false)) << "the journal's removal";
    run([](catalog::ImportJournal& j) { j.Finish(); });
    EXPECT_TRUE(flushed(live, true)) << "the kept copy's name";
    EXPECT_TRUE(flushed(journals, false));
    run([](catalog::ImportJournal&) {});  // cut off
    flushes.clear();
    EXPECT_EQ(catalog::RecoverImportJournal(Program(), Music()),
              catalog::JournalRecovery::TakenBack);
    EXPECT_TRUE(flushed(live, true)) << "the recovery's removal";
    EXPECT_TRUE(flushed(journals, false));
    platform::SetDiskFlushWatch(nullptr);
}

// The journal's folder is one of the catalog folder's sub-folders, which a full scan's swap
// leaves where they are.
TEST_F(ImportJournal, AFullScansSwapLeavesTheJournalWhereItIs) {
    catalog::ImportJournal j(Program(), Music());
    j.WillMakeFile(P("music/Imported/Live/02.mp3"));
    catalog::CatalogStaging staging(Program());
    staging.Prepare();
    auto doc = platform::New<platform::XmlDocument>();
    doc->LoadXml(std::string("<Catalog/>"));
    staging.SaveDocument(*doc);
    staging.SwapIn();
    EXPECT_EQ(catalog::ReadJournal(Slurp(JournalFile())).files,
              Texts{P("music/Imported/Live/02.mp3")});
    EXPECT_FALSE(fs::exists(P("program/Catalog/0.jpg"))) << "the swap did take the old covers";
}

}  // namespace
