// The real window built for a test with its start sequence left out, and the process-wide
// state such a window leaves behind. Header only: test_support does not link the jukebox.
#pragma once

#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Ref.h"

namespace test {

// Preference store, catalog and cached pictures, as a fresh process has them.
inline void ForgetWindowState() {
    PreferencesModule::Preferences() = nullptr;
    MainWindow::Doc = nullptr;
    Pictures::ForgetAll();
}

// The tests set their own preferences; the start sequence has tests of its own.
template <typename W = MainWindow>
platform::Ref<W> MakeQuietWindow() {
    platform::Ref<W> w = platform::DesktopWindow::Make<W>();
    w->DoneLoading = true;
    return w;
}

}  // namespace test
