// Small helpers for the drawing tests: pictures filled with one colour and pixel checks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

namespace drawing_test {

using platform::Color;
using platform::New;
using platform::Picture;
using platform::Ref;

inline Ref<Picture> Filled(int w, int h, Color c) {
    auto p = New<Picture>(w, h);
    auto g = p->Graphics();
    g->SetDrawingColor(c);
    g->FillRectangle(0, 0, w, h);
    return p;
}

inline uint32_t Argb(Color c) { return 0xFF000000u | (c.ToInteger() & 0xFFFFFF); }

inline int Channel(uint32_t p, int shift) { return int((p >> shift) & 0xFF); }

// Every channel within tol of the expected 0xAARRGGBB value.
inline ::testing::AssertionResult Near(uint32_t actual, uint32_t expected, int tol = 2) {
    for (int shift : {24, 16, 8, 0}) {
        if (std::abs(Channel(actual, shift) - Channel(expected, shift)) > tol) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%08X, expected %08X", actual, expected);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}

inline int Opacity(const Ref<Picture>& p, int x, int y) { return Channel(p->PixelAt(x, y), 24); }

}  // namespace drawing_test
