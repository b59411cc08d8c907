// The application object: version data, the preference save at quit and soon after every
// change, and the absorbing of every exception that escapes a handler.
#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/Timer.h"

class App : public platform::DesktopApplication {
public:
    // How long after a change the preference store is saved.
    static constexpr int kSaveDelayMs = 2000;

    App();
    // The one application object (Nil before start-up made it).
    static platform::Ref<App> Instance();

    void Constructor() {}
    // Saves the preference store (once; nothing when it was never made).
    void Event_Closing() override;
    // Every exception is absorbed; the layer logs it once per place.
    bool Event_UnhandledException(platform::RuntimeException& e) override;
    void Event_Activated() override {}

    // Arms the debounced save of the current preference store: one save within kSaveDelayMs of
    // the first change after the last save, and again every kSaveDelayMs while saves fail.
    void WatchPreferences();

private:
    void ArmSave();
    void SaveTimer_Action(platform::Timer* sender);

    platform::Ref<platform::Timer> saveTimer_;
    bool closed_ = false;
};
