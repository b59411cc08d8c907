#include "app/App.h"

#include "app/Prefs.h"

App::App() : saveTimer_(platform::New<platform::Timer>()) {
    saveTimer_->SetPeriod(kSaveDelayMs);
    saveTimer_->Action.Bind(this, &App::SaveTimer_Action);
}

platform::Ref<App> App::Instance() {
    return platform::RefCast<App>(platform::DesktopApplication::Current());
}

void App::Event_Closing() {
    if (closed_) return;
    closed_ = true;
    saveTimer_->SetRunMode(platform::Timer::Off);
    if (auto& prefs = PreferencesModule::Preferences()) prefs->Save();
}

bool App::Event_UnhandledException(platform::RuntimeException&) { return true; }

void App::WatchPreferences() {
    auto& prefs = PreferencesModule::Preferences();
    if (!prefs) return;
    prefs->SetChangeListener([this] { ArmSave(); });
    // The start's own save may have failed already.
    if (prefs->LastSaveFailed()) ArmSave();
}

void App::ArmSave() {
    if (!closed_ && saveTimer_->RunMode() == platform::Timer::Off)
        saveTimer_->SetRunMode(platform::Timer::Single);
}

void App::SaveTimer_Action(platform::Timer*) {
    auto& prefs = PreferencesModule::Preferences();
    // A file that could not be read is never written: nothing to try again.
    if (!prefs || prefs->SaveBlocked()) return;
    // A failed save is tried again, change or no change, until one succeeds (the credit's own
    // save included, which the timer never saw fail).
    if ((prefs->IsDirty() || prefs->LastSaveFailed()) && !prefs->Save()) ArmSave();
}
