// The import's decisions without a window: the album a drive goes into, and what a walk over
// the catalog tells the import (the import genre's albums, the paths listed below the import
// folder, the first free track number).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalog/import/ImportAlbum.h"
#include "catalog/import/ImportSurvey.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"

namespace {

using catalog::GenreAlbum;
using Files = std::vector<GenreAlbum>;

// A drive keeps its album name only if it has at least two files and all agree on genre and album,
// ignoring letter case and outer spaces. Otherwise the name is the filtered import genre and 20
// minus the albums it already has: 3 albums give "New 17", 19 give "New 1".
TEST(DecideAlbum, ADriveOfOneTaggedAlbumKeepsItsNameElseTakesTheNextNumberOfTheImportGenre) {
    struct Row {
        const char* what;
        Files files;
        int importAlbums;
        const char* genre;
        bool same;
        int counted;
        bool room;
        const char* name;
    };
    // One album name under two genres fails the one-album test, so the rows using this list depend
    // only on the album count and the genre text.
    const Files mixed{{"Rock", "A"}, {"Pop", "A"}};
    for (const Row& r : {
             Row{"one album, any letter case, trimmed", {{"Rock", "  Live "}, {"ROCK", "  LIVE "}},
                 25, "New", true, 0, false, "Live"},
             Row{"a single file is no album", {{"Rock", "Live"}}, 0, "New", false, 0, false,
                 "New 20"},
             Row{"another album beside it", {{"Rock", "Live"}, {"Rock", "Studio"}}, 0, "New",
                 false, 0, false, "New 20"},
             Row{"another genre beside it", mixed, 3, "New", false, 3, false, "New 17"},
             Row{"the last album there is room for", mixed, 19, "New", false, 19, false, "New 1"},
             Row{"no room left", mixed, 20, "New", false, 20, true, "New 0"},
             Row{"the name filtered", mixed, 0, "Rock & Roll (x)", false, 0, false,
                 "Rock and Roll x 20"},
         }) {
        SCOPED_TRACE(r.what);
        const catalog::AlbumDecision d = catalog::DecideAlbum(r.files, r.importAlbums, r.genre);
        EXPECT_EQ(d.sameAlbumTags, r.same);
        // The count is reported only when a numbered name is needed: the first row passes 25 and
        // expects 0 and no call for room.
        EXPECT_EQ(d.importedAlbums, r.counted);
        EXPECT_EQ(d.needsRoom, r.room);
        EXPECT_EQ(d.name, r.name);
    }
}

// The free number is the larger of the highest TrackId plus one and the number of tracks. Ids 3
// and 4 give 5 though there are two tracks; an unreadable and a missing id give 2, the count.
TEST(SurveyCatalog, CountsTheImportGenresAlbumsListsWhatLiesBelowAndFindsTheFirstFreeId) {
    struct Row {
        const char* what;
        std::string tracks;
        int albums;
        std::set<std::string> below;
        int firstFree;
    };
    // The trailing slash matters to the rows below: "/m/Imported.mp3" begins with the same letters
    // but does not lie in the folder. Where a track carries PathBytes, the path is taken from
    // there and not from Path.
    const std::string imp = "/m/Imported/";
    // The attributes go into the XML unescaped, so a row's values must not hold a single quote, an
    // ampersand or a less-than sign.
    auto track = [](const std::string& attributes) { return "<Track " + attributes + "/>"; };
    for (const Row& r : {
             Row{"no tracks", "", 0, {}, 0},
             Row{"albums by name in any case, the genre exactly",
                 track("Genre='New' Album='New 20' TrackId='0'") +
                     track("Genre='New' Album='new 20' TrackId='1'") +
                     track("Genre='New' Album='New 19' TrackId='2'") +
                     track("Genre='new' Album='New 18' TrackId='3'") +
                     track("Genre='New ' Album='New 17' TrackId='4'"),
                 2, {}, 5},
             Row{"paths below the import folder, in their normal form",
                 track("Path='" + imp + "A/1.mp3' TrackId='0'") +
                     track("Path='/m/Imported/./B//2.mp3' TrackId='1'") +
                     track("Path='/m/Own/../Imported/C/3.mp3' TrackId='2'") +
                     track("Path='/m/Imported.mp3' TrackId='3'") +
                     track("Path='/m/Own/4.mp3' TrackId='4'"),
                 0, {imp + "A/1.mp3", imp + "B/2.mp3", imp + "C/3.mp3"}, 5},
             Row{"a path kept as bytes",
                 track("Path='x' PathBytes='2F6D2F496D706F727465642F442F352E6D7033' TrackId='0'"),
                 0, {imp + "D/5.mp3"}, 1},
             Row{"removed tracks' numbers are never given again: the highest plus one",
                 track("TrackId='3'") + track("TrackId='4'"), 0, {}, 5},
             Row{"never below the count", track("TrackId='x'") + track(""), 0, {}, 2},
         }) {
        SCOPED_TRACE(r.what);
        auto doc = platform::New<platform::XmlDocument>();
        // The root element is written even around no tracks, so the empty row still has a document
        // element to survey.
        doc->LoadXml("<Catalog>" + r.tracks + "</Catalog>");
        const catalog::CatalogSurvey s = catalog::SurveyCatalog(*doc->DocumentElement(), "New", imp);
        EXPECT_EQ(s.importAlbums, r.albums);
        EXPECT_EQ(s.listedBelow, r.below);
        EXPECT_EQ(s.firstFreeTrackId, r.firstFree);
    }
}

}  // namespace
