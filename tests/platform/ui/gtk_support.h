// The fixture of the tests on the real backend: GTK on the X display (Xvfb in the test run)
// with the system clock, and the offscreen backend again afterwards. Skipped without a
// display or when GTK cannot open it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Clock.h"
#include "platform/ui/DesktopApplication.h"

namespace gtktest {

class GtkBackendFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        platform::SetClock(nullptr);
        platform::DesktopApplication::UseBackend(platform::DesktopApplication::Backend::Gtk);
        if (!platform::DesktopApplication::BackendAvailable())
            GTEST_SKIP() << "GTK cannot open the display";
    }
    void TearDown() override {
        platform::DesktopApplication::UseBackend(platform::DesktopApplication::Backend::Offscreen);
    }
};

}  // namespace gtktest
