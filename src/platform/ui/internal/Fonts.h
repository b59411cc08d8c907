// Fonts and text layout shared by Graphics and the controls: the font rule (family "System",
// sizes in pixels per em) and one Pango font map guarded for use from any thread.
#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <mutex>
#include <string>

namespace platform::internal {

// The family and pixel size that "System" and size 0 stand for.
struct SystemFont {
    std::string family;
    double sizePx;
};

// ZELVORA_FONT, else the family list "Liberation Sans, DejaVu Sans, WenQuanYi Micro Hei", at the
// size of the GTK setting gtk-font-name once GTK has a display, else 13.33 px. The GTK setting
// is read once, on the first call after GTK is up; the GTK backend calls ReadGtkSystemFont on
// the main thread right after initialising GTK so that no other thread ever has to read it.
SystemFont CurrentSystemFont();
void ReadGtkSystemFont();

// Size in pixels per em that a font size draws at: <= 0 the system size, above 1000 capped.
double EffectiveFontSize(float size);

struct FontDescriptionFree {
    void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
using FontDescription = std::unique_ptr<PangoFontDescription, FontDescriptionFree>;

// "System" (or "") is the system family; the size goes through EffectiveFontSize.
FontDescription MakeFontDescription(const std::string& name, float size, bool bold, bool italic);

// Held while Pango is in use: the one font map and its context are shared by all threads.
std::recursive_mutex& PangoMutex();
// The shared context; use it only while holding PangoMutex.
PangoContext* SharedPangoContext();
// Has the shared context and this thread's default font map (GTK's) let go when the process
// exits; later calls do nothing. The leak checker cannot follow what their caches hold.
void ReleaseFontCachesAtExit();

// One laid-out text in a font, measured and drawn in pixels. Holds the Pango lock for its
// lifetime, so keep it short-lived. cr may be null for measuring alone.
class TextLayout {
public:
    struct Options {
        double wrapWidth = 0;  // 0 = no wrapping; no wrap either when the text already fits
        bool underline = false;
        bool antialias = true;
    };

    TextLayout(cairo_t* cr, const std::string& text, const PangoFontDescription* font,
               const Options& options);
    TextLayout(cairo_t* cr, const std::string& text, const PangoFontDescription* font)
        : TextLayout(cr, text, font, Options{}) {}
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Logical extents in pixels.
    double Width() const;
    double Height() const;
    // Distance from the top of the layout to its first baseline.
    double Baseline() const;
    int LineCount() const;

    // Draws with the top-left of the layout at x, y in cr's current source.
    void DrawAt(cairo_t* cr, double x, double y) const;
    // Draws with the first baseline at y.
    void DrawAtBaseline(cairo_t* cr, double x, double y) const { DrawAt(cr, x, y - Baseline()); }

    // For alignment, ellipsizing and the like; valid while this object lives.
    PangoLayout* Get() const { return layout_; }

private:
    std::unique_lock<std::recursive_mutex> lock_;
    PangoLayout* layout_ = nullptr;
};

}  // namespace platform::internal
