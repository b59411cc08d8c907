// The font rule and drawing from several threads at once.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <cmath>
#include <thread>
#include <vector>

#include "drawing_support.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "platform/ui/internal/Fonts.h"

namespace {

using namespace drawing_test;
namespace internal = platform::internal;

// Checks how a font name and size become the Pango font that text is measured and drawn with, and
// that drawing gives the same pixels from several threads as from one. The first tests query the
// font helpers directly, then through the text widths a Graphics reports. The system font is state
// shared by the whole process, so the tests that change its sources, an environment variable or
// GTK's settings, do so in a child process. The last test renders one frame alone as a reference
// and compares the frames made concurrently with it.
constexpr const char* kInterfaceFamilies = "Liberation Sans, DejaVu Sans, WenQuanYi Micro Hei";

// Holds only while nothing in this process has set ZELVORA_FONT or read GTK's font, which is why
// the tests doing either run in children.
TEST(DrawingFonts, SystemFontWithoutGtkIsTheFamilyList) {
    internal::SystemFont font = internal::CurrentSystemFont();
    EXPECT_EQ(font.family, kInterfaceFamilies);
    EXPECT_NEAR(font.sizePx, 13.33, 0.01);
}

TEST(DrawingFontsDeathTest, EnvironmentFontOverridesTheFamilyList) {
    // The threadsafe style runs the test program afresh for the child, so the child starts without
    // font state left by earlier tests, and its setenv never reaches the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ZELVORA_FONT", "DejaVu Serif", 1);
            ::_exit(internal::CurrentSystemFont().family == "DejaVu Serif" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Every family of the list is installed, so Latin text has the narrow metrics the captions
// were laid out for and CJK titles are drawn, not boxes.
TEST(DrawingFonts, FamiliesOfTheListAreInstalledAndCoverCjk) {
    for (const char* family : {"Liberation Sans", "DejaVu Sans", "WenQuanYi Micro Hei"}) {
        auto desc = internal::MakeFontDescription(family, 18, false, false);
        // The shared context is used by one thread at a time under this lock, which is released at
        // the end of each pass, also when the ASSERT returns early.
        std::lock_guard<std::recursive_mutex> lock(internal::PangoMutex());
        PangoFont* font = pango_context_load_font(internal::SharedPangoContext(), desc.get());
        ASSERT_NE(font, nullptr) << family;
        // A non-null font is not proof enough, since a missing family can be replaced by a
        // substitute; describing the loaded font tells which family was really matched. The name
        // belongs to the description, so it is compared before the free.
        PangoFontDescription* got = pango_font_describe(font);
        EXPECT_STREQ(pango_font_description_get_family(got), family);
        pango_font_description_free(got);
        g_object_unref(font);
    }
    auto system = internal::MakeFontDescription("System", 18, false, false);
    for (const char* text : {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",   // Japanese
                             "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4",   // Korean
                             "\xE4\xB8\xAD\xE6\x96\x87\xE6\xAD\x8C",   // Chinese
                             "Reject button visible"}) {
        internal::TextLayout layout(nullptr, text, system.get());
        EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout.Get()), 0) << text;
    }
}

TEST(DrawingFonts, SystemHasLiberationSansWidths) {
    auto g = New<Picture>(2, 2)->Graphics();
    g->SetFontSize(18);
    double system = g->TextWidth("Reject button visible");
    g->SetFontName("Liberation Sans");
    // Both widths are taken at size 18, so equality means that "System" resolves to the first
    // family of the list for Latin text.
    EXPECT_DOUBLE_EQ(system, g->TextWidth("Reject button visible"));
    EXPECT_LT(system, 172);  // the width of the label it is drawn in
}

TEST(DrawingFonts, EffectiveSizes) {
    double system = internal::CurrentSystemFont().sizePx;
    // Zero, negative and NaN sizes fall back to the system size, and sizes above 1000 are cut to
    // 1000, so 1000.5 gives 1000. Fractions within the range are kept unrounded.
    struct Case {
        float size;
        double px;
    } cases[] = {{0, system},
                 {-3, system},
                 {std::nanf(""), system},
                 {22, 22},
                 {21.428572f, 21.428572f},
                 {1000, 1000},
                 {1000.5f, 1000},
                 {1e9f, 1000}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(internal::EffectiveFontSize(c.size), c.px) << c.size;
}

TEST(DrawingFonts, DescriptionIsAnAbsoluteSizeInTheNamedFamily) {
    auto desc = internal::MakeFontDescription("System", 22, true, true);
    EXPECT_STREQ(pango_font_description_get_family(desc.get()), kInterfaceFamilies);
    auto empty = internal::MakeFontDescription("", 22, false, false);
    EXPECT_STREQ(pango_font_description_get_family(empty.get()), kInterfaceFamilies);
    EXPECT_TRUE(pango_font_description_get_size_is_absolute(desc.get()));
    // Pango stores sizes in units of 1/PANGO_SCALE, so 22 pixels are held as 22 * 1024 = 22528.
    EXPECT_EQ(pango_font_description_get_size(desc.get()), 22 * PANGO_SCALE);
    EXPECT_EQ(pango_font_description_get_weight(desc.get()), PANGO_WEIGHT_BOLD);
    EXPECT_EQ(pango_font_description_get_style(desc.get()), PANGO_STYLE_ITALIC);
    auto serif = internal::MakeFontDescription("DejaVu Serif", 0, false, false);
    EXPECT_STREQ(pango_font_description_get_family(serif.get()), "DejaVu Serif");
    EXPECT_EQ(pango_font_description_get_weight(serif.get()), PANGO_WEIGHT_NORMAL);
}

// GTK's font gives the size only: the family list holds whatever family GTK names.
TEST(DrawingFontsDeathTest, WithGtkUpSystemHasTheGtkFontSize) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    // In the child, GTK's font name has to be set before ReadGtkSystemFont. At 96 dpi, 15 points
    // make 15 * 96 / 72 = 20 pixels. Exit code 2 means GTK did not start, 1 that a value differed.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In a child process, so that the rest of this program keeps the fallback font.
    EXPECT_EXIT(
        {
            if (!gtk_init_check(nullptr, nullptr)) ::_exit(2);
            g_object_set(gtk_settings_get_default(), "gtk-font-name", "DejaVu Serif 15", nullptr);
            internal::ReadGtkSystemFont();
            internal::SystemFont font = internal::CurrentSystemFont();
            double dpi = gdk_screen_get_resolution(gdk_screen_get_default());
            if (dpi <= 0) dpi = 96;
            auto g = New<Picture>(2, 2)->Graphics();
            g->SetFontName(kInterfaceFamilies);
            g->SetFontSize(float(15 * dpi / 72));
            double expected = g->TextWidth("System");
            g->SetFontName("System");
            g->SetFontSize(0);
            bool ok = font.family == kInterfaceFamilies &&
                      std::abs(font.sizePx - 15 * dpi / 72) < 0.01 &&
                      std::abs(g->TextWidth("System") - expected) < 0.01;
            ::_exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A frame like the spinner's: a picture, text on it, and columns drawn stretched.
Ref<Picture> RenderFrame(const Ref<Picture>& face) {
    auto back = New<Picture>(120, 120);
    auto g = back->Graphics();
    g->DrawPicture(face, 0, 0, 120, 120, 0, 0, face->Width(), face->Height());
    g->SetDrawingColor(Color::White());
    g->SetFontSize(120.0f / 14);
    g->DrawText("Track title", 10, 50);
    g->DrawText("Artist", 10, 50 + g->FontSize() + 10);
    auto out = New<Picture>(120, 140);
    auto o = out->Graphics();
    // Each column rises by 0.05 and grows by 0.1 pixels: column 0 spans y 10 to 130, column 119
    // spans 4.05 to 135.95, inside the height of 140. Most edges thus fall between pixels, so
    // partial coverage is compared too.
    for (int x = 0; x < 120; ++x)
        o->DrawPicture(back, x, 10 - x * 0.05, 1, 120 + x * 0.1, x, 0, 1, 120);
    return out;
}

TEST(DrawingFonts, ThreadsDrawTextAndPicturesAtOnceWithTheSameResult) {
    auto face = Filled(60, 60, Color::RGB(20, 90, 160));
    Ref<Picture> expected = RenderFrame(face);
    constexpr int kThreads = 6;
    // Sized before the threads start, so each writes only its own element and the vector never
    // reallocates under them.
    std::vector<Ref<Picture>> results(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // All threads read the same face. Each frame replaces the one before, so only a
            // thread's tenth is compared.
            for (int i = 0; i < 10; ++i) results[t] = RenderFrame(face);
        });
    // The threads hold references to locals of this test, and their results may be read only once
    // they have finished.
    for (auto& th : threads) th.join();
    for (const auto& r : results) {
        ASSERT_TRUE(r);
        // Counting gives one failure per thread instead of up to 120 * 140 = 16800.
        int differing = 0;
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 120; ++x) differing += r->PixelAt(x, y) != expected->PixelAt(x, y);
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
