// Which tracks, folders and files the removal of imported albums takes.
#include "catalog/import/ImportRemovalPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using catalog::CatalogTrackPlace;
using catalog::PlanImportRemoval;
using Texts = std::vector<std::string>;

// One catalog with the plan expected from it. Members are filled by position, so their order here
// must match the braces in the table below.
struct Case {
    const char* what;
    // Each entry is a genre, then a path; its position is the number that the removed list refers
    // to.
    std::vector<CatalogTrackPlace> tracks;
    // Put in front of "Imported/" as plain text, so the closing slash counts: "/music" gives
    // "/musicImported/", which takes track 1 of the last case and leaves track 0.
    std::string musicFolder;
    // Zero-based positions in tracks: with a Rock track first and two New ones after it, {1, 2} is
    // expected.
    std::vector<size_t> removed;
    // A removed track is covered by its folder or by its own file, not both. Folders are expected
    // normalised and without a closing slash: "/music/Imported//x/./a.mp3" gives
    // "/music/Imported/x".
    Texts wholeFolders, singleFiles;
};

// A folder goes whole only when it lies directly below Imported and no kept track is in it.
TEST(ImportRemovalPlan, TakesOnlyImportGenreTracksBelowImportedAndFoldersNoKeptTrackNeeds) {
    const std::string m = "/music/";
    const std::vector<Case> cases = {
        {"an import album goes with its folder",
         {{"New", m + "Imported/New 20/a.mp3"}, {"New", m + "Imported/New 20/b.mp3"},
          {"Pop", m + "Pop/c.mp3"}},
         m, {0, 1}, {m + "Imported/New 20"}, {}},
        {"a folder shared with a kept album keeps it and loses only the removed files",
         {{"Rock", m + "Imported/Live/r1.mp3"}, {"New", m + "Imported/Live/01.mp3"},
          {"New", m + "Imported/Live/01 (2).mp3"}},
         m, {1, 2}, {}, {m + "Imported/Live/01.mp3", m + "Imported/Live/01 (2).mp3"}},
        {"the folder comes from the path, not from the catalog album",
         {{"New", m + "Imported/Rock & Roll/a.mp3"}, {"Jazz", m + "Imported/Rock and Roll/j.mp3"}},
         m, {0}, {m + "Imported/Rock & Roll"}, {}},
        {"the owner's own tracks of the import genre stay",
         {{"New", m + "Own/new.mp3"}, {"New", "/elsewhere/Imported/x/y.mp3"}, {"New", ""}},
         m, {}, {}, {}},
        {"files directly in Imported go one by one, Imported stays",
         {{"New", m + "Imported/a.mp3"}}, m, {0}, {}, {m + "Imported/a.mp3"}},
        {"genre compared exactly",
         {{"new", m + "Imported/x/a.mp3"}, {"New ", m + "Imported/y/a.mp3"}}, m, {}, {}, {}},
        {"a path with a dot-dot part is never removed",
         {{"New", m + "Imported/../Keep/p.mp3"}, {"New", m + "Imported/x/../../p.mp3"}},
         m, {}, {}, {}},
        {"a kept track named through a dot-dot part still holds its folder",
         {{"New", m + "Imported/Live/a.mp3"}, {"Rock", m + "Imported/Other/../Live/r.mp3"}},
         m, {0}, {}, {m + "Imported/Live/a.mp3"}},
        {"paths are taken normalised",
         {{"New", m + "Imported//x/./a.mp3"}}, m, {0}, {m + "Imported/x"}, {}},
        {"a track deeper down goes alone",
         {{"New", m + "Imported/x/cd1/a.mp3"}}, m, {0}, {}, {m + "Imported/x/cd1/a.mp3"}},
        {"no music folder, a relative one or one with a dot-dot plans nothing",
         {{"New", "/Imported/x/a.mp3"}, {"New", "Imported/x/a.mp3"}}, "", {}, {}, {}},
        {"relative music folder", {{"New", "music/Imported/x/a.mp3"}}, "music/", {}, {}, {}},
        {"music folder with dot-dot", {{"New", "/a/Imported/x/a.mp3"}}, "/a/b/../", {}, {}, {}},
        {"the folder text is joined as the import joins it",
         {{"New", "/music/Imported/x/a.mp3"}, {"New", "/musicImported/y/a.mp3"}}, "/music",
         {1}, {"/musicImported/y"}, {}},
    };
    for (const Case& c : cases) {
        // The expectations below do not stop the loop, so a failure needs the case's name to be
        // traced to its row.
        SCOPED_TRACE(c.what);
        catalog::ImportRemovalPlan plan = PlanImportRemoval(c.tracks, "New", c.musicFolder);
        // Vectors compare element by element, so the order of the plan's entries is checked as
        // well.
        EXPECT_EQ(plan.removedTracks, c.removed);
        EXPECT_EQ(plan.wholeFolders, c.wholeFolders);
        EXPECT_EQ(plan.singleFiles, c.singleFiles);
    }
}

}  // namespace
