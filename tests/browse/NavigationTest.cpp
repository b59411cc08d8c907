// The tap rule, the levels a tap opens, the pick decision and where Back leads.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "browse/Navigation.h"

namespace {

using namespace browse;

// A touch that went down on a tile at (100, 50) at tick `down` and came up at `now`.
TapInput Tap(int64_t now, int64_t down, const char* type = "genre", const char* clickPath = "Rock",
             const char* trackPath = "", bool home = true, bool onTile = true) {
    TapInput in;
    in.nowTicks = now;
    in.touch.Begin(100, 50, down, onTile);
    in.onHomePage = home;
    in.typeOfTile = type;
    in.clickPath = clickPath;
    in.trackPath = trackPath;
    return in;
}

TEST(TapRule, ThirtyTicksIsATapThirtyOneIsNot) {
    EXPECT_TRUE(IsTap(Tap(100, 100)));
    EXPECT_TRUE(IsTap(Tap(115, 100)));  // 250 ms
    EXPECT_TRUE(IsTap(Tap(130, 100)));
    EXPECT_FALSE(IsTap(Tap(131, 100)));
    EXPECT_FALSE(IsTap(Tap(5000, 100)));
}

TEST(TapRule, TicksBeyondThirtyTwoBits) {
    // A kiosk that has run for years: the counts no longer fit 32 bits.
    const int64_t t = (int64_t(1) << 33) + 12345;
    EXPECT_TRUE(IsTap(Tap(t + 30, t)));
    EXPECT_FALSE(IsTap(Tap(t + 31, t)));
    // A press of long ago stays no tap, whatever the low 32 bits say.
    EXPECT_FALSE(IsTap(Tap(t, t - (int64_t(1) << 32))));
}

// The finger may wander 10 px from where it went down on each axis, for the whole touch.
TEST(TapRule, ATouchThatMovesIsNoTap) {
    struct Case {
        std::vector<std::pair<int, int>> path;  // drags, then the release point
        bool tap;
    } cases[] = {
        {{{100, 50}}, true},
        {{{110, 50}}, true},
        {{{90, 40}}, true},
        {{{110, 60}, {90, 40}, {100, 50}}, true},
        {{{111, 50}}, false},
        {{{100, 39}}, false},
        {{{89, 61}}, false},
        {{{60, 50}, {100, 50}}, false},  // a swipe that came back is still a swipe
        {{{100, 50}, {100, 50}, {100, 70}}, false},
    };
    for (const Case& c : cases) {
        TapInput in = Tap(105, 100);
        for (auto [x, y] : c.path) in.touch.Move(x, y);
        SCOPED_TRACE(testing::Message() << c.path.back().first << "," << c.path.back().second);
        EXPECT_EQ(IsTap(in), c.tap);
    }
}

TEST(TapRule, OnlyOnTheHomePageWithAPressOnATile) {
    EXPECT_FALSE(IsTap(Tap(100, 100, "genre", "Rock", "", false)));
    EXPECT_FALSE(IsTap(Tap(100, 100, "genre", "")));
    EXPECT_FALSE(IsTap(Tap(100, 100, "album", "")));
    // Went down between tiles: never a tap, whatever was pressed before.
    EXPECT_FALSE(IsTap(Tap(100, 100, "genre", "Rock", "", true, false)));
    EXPECT_FALSE(IsTap(Tap(100, 100, "track", "Rock", "/music/a.mp3", true, false)));
    // Track tiles need a chosen track, not a genre key: the popular tiles work after start.
    EXPECT_TRUE(IsTap(Tap(100, 100, "searchtrack", "", "/music/a.mp3")));
    EXPECT_TRUE(IsTap(Tap(100, 100, "TRACK", "", "/music/a.mp3")));
    EXPECT_FALSE(IsTap(Tap(100, 100, "searchtrack", "rock", "")));
}

TEST(TapRule, LevelsATapOpens) {
    struct Case {
        const char* type;
        const char* method;
        TapAction action;
        const char* newType;
        ScrollMemory save;
    };
    const Case cases[] = {
        {"genre", "album", TapAction::OpenAlbums, "album", ScrollMemory::Genre},
        {"Genre", "ALBUM", TapAction::OpenAlbums, "album", ScrollMemory::Genre},
        {"genre", "track", TapAction::OpenTracks, "track", ScrollMemory::Genre},
        {"genre", "", TapAction::OpenTracks, "track", ScrollMemory::Genre},
        {"genre", "albums", TapAction::OpenTracks, "track", ScrollMemory::Genre},
        {"album", "album", TapAction::OpenAlbumTracks, "albumtrack", ScrollMemory::Album},
        {"track", "album", TapAction::Pick, "", ScrollMemory::None},
        {"albumtrack", "", TapAction::Pick, "", ScrollMemory::None},
        {"SearchTrack", "", TapAction::Pick, "", ScrollMemory::None},
        {"popular", "", TapAction::None, "", ScrollMemory::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " / " << c.method);
        TapStep s = StepForTap(c.type, c.method);
        EXPECT_EQ(s.action, c.action);
        EXPECT_EQ(s.newTypeOfTile, c.newType);
        EXPECT_EQ(s.saveScrollTo, c.save);
    }
}

TEST(TapRule, PickNeedsACreditOrFreePlay) {
    EXPECT_EQ(DecidePick(0, false, false), PickOutcome::InsertCredit);
    EXPECT_EQ(DecidePick(0, false, true), PickOutcome::InsertCredit);
    EXPECT_EQ(DecidePick(-2, false, false), PickOutcome::InsertCredit);
    EXPECT_EQ(DecidePick(3, false, false), PickOutcome::Queue);
    EXPECT_EQ(DecidePick(1, false, true), PickOutcome::Confirm);
    EXPECT_EQ(DecidePick(0, true, false), PickOutcome::Queue);
    EXPECT_EQ(DecidePick(0, true, true), PickOutcome::Confirm);
}

TEST(BackRule, OneLevelUp) {
    struct Case {
        const char* type;
        BackAction action;
        const char* newType;
        bool fromLastAlbum;
        ScrollMemory restore;
    };
    const Case cases[] = {
        {"genre", BackAction::ScrollToStart, "", false, ScrollMemory::None},
        {"GENRE", BackAction::ScrollToStart, "", false, ScrollMemory::None},
        {"track", BackAction::Rebuild, "genre", false, ScrollMemory::Genre},
        {"searchtrack", BackAction::Rebuild, "genre", false, ScrollMemory::Genre},
        {"album", BackAction::Rebuild, "genre", false, ScrollMemory::Genre},
        {"AlbumTrack", BackAction::Rebuild, "album", true, ScrollMemory::Album},
        {"", BackAction::None, "", false, ScrollMemory::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        BackStep s = StepForBack(c.type);
        EXPECT_EQ(s.action, c.action);
        EXPECT_EQ(s.newTypeOfTile, c.newType);
        EXPECT_EQ(s.clickPathFromLastAlbum, c.fromLastAlbum);
        EXPECT_EQ(s.restoreScrollFrom, c.restore);
    }
}

}  // namespace
