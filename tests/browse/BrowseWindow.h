// The real MainWindow on the offscreen backend for the browse tests: a scratch program folder
// with a generated catalog, a preference store with the browse settings, and a guest's hand:
// taps on tiles with a chosen number of ticks between press and release.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BrowseFixtures.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Ref.h"
#include "support/OffscreenDriver.h"

class TileContainer;

namespace browsetest {

// Genre pictures of the generated catalog: one colour per genre, in order.
platform::Color GenreColor(int index);

class BrowseWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    MainWindow& Window();
    test::OffscreenDriver& Driver() { return *driver_; }
    ScratchProgram& Program() { return *program_; }

    // Puts the tracks in the window as its catalog (Doc and GenreList) and shows the genres.
    void LoadLibrary(const std::vector<TrackSpec>& tracks);
    // A library of genres × albums × tracks, music files below <program>/music.
    std::vector<TrackSpec> Library(int genres, int albumsPerGenre, int tracksPerAlbum);

    platform::Ref<TileContainer> Tile(int index);
    // A press at the middle of tile index's picture, released `ticks` ticks later.
    void TapTile(int index, int ticks = 2);
    // The same between tiles, on the canvas.
    void TapCanvas(int x, int y, int ticks = 2);
    void AdvanceTicks(int ticks);
    // The on-screen keyboard reports keys.
    void PressKey(const std::string& value);
    void Type(const std::string& keys);  // one key per character
    int Page();
    int ScrollValue();
    int CanvasChildren();

    std::unique_ptr<ScratchProgram> program_;
    std::unique_ptr<test::OffscreenDriver> driver_;
    platform::Ref<MainWindow> window_;
    std::string home_;
};

}  // namespace browsetest
