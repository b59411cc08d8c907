// A MainWindow on the offscreen backend for one test: a temporary home and program folder,
// interface pictures of known colours and sizes in its resources folder, a test clock, and
// helpers to make the preference store, change pages and read pixels.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "mainwindow/MainWindow.h"
#include "platform/core/Ref.h"
#include "platform/ui/Color.h"
#include "support/OffscreenDriver.h"
#include "support/TempProgramHome.h"
#include "support/WindowPixels.h"

namespace windowtest {

// The colours of the interface pictures the fixture draws.
inline constexpr platform::Color kJukeboxBack = platform::Color::RGB(200, 30, 30);
inline constexpr platform::Color kHomeBack = platform::Color::RGB(30, 160, 30);
inline constexpr platform::Color kJukeboxLogo = platform::Color::RGB(240, 220, 20);
inline constexpr platform::Color kHomeLogo = platform::Color::RGB(220, 20, 220);
inline constexpr platform::Color kAdvert1 = platform::Color::RGB(10, 10, 250);
inline constexpr platform::Color kAdvert2 = platform::Color::RGB(10, 250, 250);
inline constexpr platform::Color kAdvert3 = platform::Color::RGB(250, 130, 10);
inline constexpr platform::Color kWindowColour = platform::Color::RGB(1, 0, 42);

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The window, built on first use.
    MainWindow& Window();
    platform::Ref<MainWindow> WindowRef();
    // DoneLoading as the new window had it, before the fixture turned the start sequence off.
    bool DoneLoadingWhenBuilt() const { return doneLoadingWhenBuilt_; }
    test::OffscreenDriver& Driver() { return *driver_; }

    // A store with the first-run values of the keys the shell reads.
    void MakePrefs();
    // Shows a page of PagePanel1.
    void ShowPage(int page);
    int Page();

    // A solid picture file of w x h; returns its path.
    std::string WritePicture(const std::filesystem::path& path, int w, int h, platform::Color c);
    // The window's pixel at x, y, as an opaque colour.
    platform::Color PixelAt(int x, int y);

    std::optional<test::TempProgramHome> temp_;
    std::filesystem::path root_, program_, home_, resources_;
    std::unique_ptr<test::OffscreenDriver> driver_;
    bool doneLoadingWhenBuilt_ = false;
    platform::Ref<MainWindow> window_;
};

using test::SameColour;

// The resident memory of this process, in kB (to show that a picture was not decoded).
long ResidentKb();

}  // namespace windowtest
