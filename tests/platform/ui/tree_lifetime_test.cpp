// A control that the program still holds after its window has gone no longer points at the
// window: asking for its window gives Nil and releasing it touches nothing freed.
#include <gtest/gtest.h>

#include "tree_support.h"

using namespace platform;
using namespace treetest;

TEST(TreeLifetime, ControlsHeldPastTheirWindowForgetIt) {
    test::OffscreenDriver driver;
    Ref<ColorCanvas> panel, inner, top;
    Ref<Object> innerHeld, topHeld;
    {
        auto win = OpenWindow([&](TestWindow& w) {
            panel = w.Make<ColorCanvas>("Panel", 0, 0, 400, 300);
            inner = w.Make<ColorCanvas>("Inner", 10, 10, 50, 50, panel);
            top = w.Make<ColorCanvas>("Top", 500, 10, 50, 50);
        });
        // Taken out of the registry, as a program may do, and kept.
        innerHeld = win->Registry().Remove(inner.get());
        topHeld = win->Registry().Remove(top.get());
        win->Close();
        driver.RunPending();
    }
    panel = nullptr;
    driver.RunPending();
    EXPECT_FALSE(inner->Window());
    EXPECT_FALSE(top->Window());
    inner = nullptr;
    top = nullptr;
    innerHeld = nullptr;  // the last references go without touching the freed window
    topHeld = nullptr;
}
