// The windows that cannot be resized have exactly their design size on the X display: the
// scan's progress window, the PIN dialog and the terms of use, read back from the X server.
// Skipped without a display.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameForm.h"
#include "catalog/ScanDialog.h"
#include "pin/PinDialog.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/backend/gtk/GtkTesting.h"
#include "platform/ui/gtk_support.h"

namespace {

using platform::DesktopApplication;
using platform::Ref;

bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) return true;
        DesktopApplication::DoEvents(10);
    }
    return done();
}

class FixedSizeWindows : public gtktest::GtkBackendFixture {};

TEST_F(FixedSizeWindows, HaveTheirDesignSizeOnTheDisplay) {
    struct Case {
        const char* name;
        std::function<Ref<platform::DesktopWindow>()> open;
        int width, height;
    };
    const Case cases[] = {
        {"progress window", [] { return Ref<platform::DesktopWindow>(ScanDialog::Instance()); },
         600, 144},
        {"PIN dialog", [] { return Ref<platform::DesktopWindow>(platform::New<PinDialog>()); }, 304,
         431},
        {"terms of use", [] { return Ref<platform::DesktopWindow>(GameForm::Instance()); }, 600,
         400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<platform::DesktopWindow> w = c.open();
        w->Show();
        ASSERT_TRUE(WaitFor([&] { return platform::gtkbackend::IsMapped(*w); }));
        int width = 0, height = 0;
        // Let GTK settle on its size before the X server is asked.
        WaitFor([&] {
            platform::gtkbackend::ToplevelSize(*w, width, height);
            return width == c.width && height == c.height;
        });
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(w->Width(), c.width);
        EXPECT_EQ(w->Height(), c.height);
        w->Close();
        DesktopApplication::DoEvents(10);
    }
}

}  // namespace
