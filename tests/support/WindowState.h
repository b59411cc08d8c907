// The real window built for a test with its start sequence left out, and the process-wide
// state such a window leaves behind. Header only: test_support does not link the jukebox.
#pragma once

#include <memory>
#include <string>

#include "app/NamedPictures.h"
#include "app/PictureNames.h"
#include "app/Prefs.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Ref.h"
#include "platform/io/FolderItem.h"
#include "platform/media/MediaPlayer.h"
#include "platform/ui/Picture.h"
#include "support/OffscreenDriver.h"

namespace test {

// Preference store, catalog and cached pictures, as a fresh process has them.
inline void ForgetWindowState() {
    PreferencesModule::Preferences() = nullptr;
    MainWindow::Doc = nullptr;
    Pictures::ForgetAll();
}

// A plain face for every named picture in the resources folder, so the window paints without
// complaint.
inline void WriteEveryNamedPicture(const std::string& resources, int size = 30) {
    platform::Picture face(size, size);
#define ZELVORA_TEST_PICTURE(name)                                                      \
    face.Save(platform::FolderItem::FromPath(resources + "/" #name ".png"), \
              platform::Picture::Formats::PNG);
    ZELVORA_PICTURE_NAMES(ZELVORA_TEST_PICTURE)
#undef ZELVORA_TEST_PICTURE
}

// The tile preferences the window tests browse with: the jukebox style, two rows of
// automatic cards 10 px apart, album navigation.
inline void UseBrowsingPreferences(PreferencesModule::Prefs& p) {
    p["NavStyle"] = "jukebox";
    p["TileSpacing"] = 10;
    p["AutoTitleCards"] = true;
    p["TileSize"] = 250;
    p["TileWidth"] = 200;
    p["NavigationMethod"] = "album";
}

// The tests set their own preferences; the start sequence has tests of its own.
template <typename W = MainWindow>
platform::Ref<W> MakeQuietWindow() {
    platform::Ref<W> w = platform::DesktopWindow::Make<W>();
    w->DoneLoading = true;
    return w;
}

// A test's end: the window closes first (its controls may still reach the driver and the
// store), then the driver, the media engines and the process-wide state go.
template <typename W>
void CloseWindow(platform::Ref<W>& window, std::unique_ptr<OffscreenDriver>& driver) {
    if (window) window->Close();
    window = nullptr;
    driver.reset();
    platform::SetMediaPlayerFactory(nullptr);
    ForgetWindowState();
}

}  // namespace test
