// The main window on the offscreen backend for the player's tests: a temporary home and program
// folder, a preference store, fake media engines behind Player1, and the start sequence left out.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Prefs.h"
#include "mainwindow/MainWindow.h"
#include "platform/media/FakeMediaPlayer.h"
#include "platform/ui/DesktopPagePanel.h"
#include "player/PlayQueueEntry.h"
#include "player/Player.h"
#include "support/FakeEngines.h"
#include "support/MediaFixtures.h"
#include "support/OffscreenDriver.h"
#include "support/TempProgramHome.h"
#include "support/WindowState.h"

namespace playertest {

class PlayerWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        temp_.emplace("player");
        root_ = temp_->Root();
        std::filesystem::create_directories(root_ / "program" / "Catalog");
        std::filesystem::create_directories(root_ / "music");
        test::ForgetWindowState();
        test::UseFakeEngines(engines_);
        driver_ = std::make_unique<test::OffscreenDriver>();
        PreferencesModule::Initialize("Zelvora");
        auto& prefs = *PreferencesModule::Preferences();
        prefs["Credit"] = 2;
        prefs["ShowVideo"] = true;
        prefs["NavStyle"] = "jukebox";
        // The start sequence (settings, catalog, terms) is not what these tests look at.
        window_ = test::MakeQuietWindow();
        player_ = window_->Player1();
        // Player1's engines, made in its creation order: Wmp2, then Wmp1.
        ASSERT_EQ(engines_.size(), 2u);
    }
    void TearDown() override {
        player_ = nullptr;
        test::CloseWindow(window_, driver_);
        temp_.reset();
    }

    platform::FakeMediaPlayer& Wmp1() { return *engines_[1]; }
    std::string Music(const std::string& name) {
        std::string path = (root_ / "music" / name).string();
        support::media::WriteShortMp3(path);
        return path;
    }
    void Choose(const std::string& path, const std::string& id) {
        window_->TrackPath = path;
        window_->TrackTitle = "Title" + id;
        window_->TrackArtist = "Artist" + id;
        window_->TrackId = id;
    }
    void Queue(const std::string& path, const std::string& id) {
        player_->TrackList().Add(player::MakePickEntry(path, "Title" + id, "Artist" + id, id));
    }
    int Page() { return window_->PagePanel1()->SelectedPanelIndex(); }
    int Credit() { return (*PreferencesModule::Preferences())["Credit"].IntegerValue(); }

    std::optional<test::TempProgramHome> temp_;
    std::filesystem::path root_;
    std::vector<platform::FakeMediaPlayer*> engines_;
    std::unique_ptr<test::OffscreenDriver> driver_;
    platform::Ref<MainWindow> window_;
    platform::Ref<Player> player_;
};

}  // namespace playertest
