// The font rule and the one Pango font map that every thread shares under a lock.
#include "platform/ui/internal/Fonts.h"

#include <gtk/gtk.h>

#include <cstdlib>

#include "platform/core/Utf8.h"

namespace platform::internal {
namespace {

constexpr double kFallbackSizePx = 13.33;
// Liberation Sans has the widths the captions were laid out for; DejaVu Sans covers what it
// lacks, WenQuanYi Micro Hei the CJK scripts.
constexpr const char* kInterfaceFamilies = "Liberation Sans, DejaVu Sans, WenQuanYi Micro Hei";
constexpr double kMaxSizePx = 1000;

std::mutex gSystemFontMutex;
bool gHaveGtkFont = false;
SystemFont gGtkFont;

SystemFont EnvironmentFont() {
    static const SystemFont font = [] {
        const char* env = std::getenv("ZELVORA_FONT");
        return SystemFont{env && *env ? env : kInterfaceFamilies, kFallbackSizePx};
    }();
    return font;
}

}  // namespace

void ReadGtkSystemFont() {
    GtkSettings* settings = gtk_settings_get_default();
    if (!settings) return;  // no display: the fallback rule stays
    gchar* name = nullptr;
    g_object_get(settings, "gtk-font-name", &name, nullptr);
    if (!name) return;
    PangoFontDescription* desc = pango_font_description_from_string(name);
    g_free(name);

    // Only the size is taken: the family stays the interface's own list.
    SystemFont font = EnvironmentFont();
    if (int size = pango_font_description_get_size(desc); size > 0) {
        double value = double(size) / PANGO_SCALE;
        if (!pango_font_description_get_size_is_absolute(desc)) {
            double dpi = 96;
            if (GdkScreen* screen = gdk_screen_get_default()) {
                double r = gdk_screen_get_resolution(screen);
                if (r > 0) dpi = r;
            }
            value = value * dpi / 72.0;  // points to pixels
        }
        font.sizePx = value;
    }
    pango_font_description_free(desc);

    std::lock_guard<std::mutex> lock(gSystemFontMutex);
    gGtkFont = font;
    gHaveGtkFont = true;
}

SystemFont CurrentSystemFont() {
    {
        std::lock_guard<std::mutex> lock(gSystemFontMutex);
        if (gHaveGtkFont) return gGtkFont;
    }
    return EnvironmentFont();
}

double EffectiveFontSize(float size) {
    if (!(size > 0)) return CurrentSystemFont().sizePx;  // NaN too
    return size > kMaxSizePx ? kMaxSizePx : double(size);
}

FontDescription MakeFontDescription(const std::string& name, float size, bool bold, bool italic) {
    FontDescription desc(pango_font_description_new());
    if (name.empty() || name == "System") {
        pango_font_description_set_family(desc.get(), CurrentSystemFont().family.c_str());
    } else {
        pango_font_description_set_family(desc.get(), SanitizeUtf8(name).c_str());
    }
    pango_font_description_set_absolute_size(desc.get(), EffectiveFontSize(size) * PANGO_SCALE);
    pango_font_description_set_weight(desc.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc.get(), italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return desc;
}

std::recursive_mutex& PangoMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

namespace {

PangoContext* gSharedContext = nullptr;  // guarded by PangoMutex

// At exit, once nothing draws any more. The font maps cache Fontconfig patterns, whose parts
// the leak checker cannot follow: let go, rather than left to the end of the process, they
// are freed with their maps.
void ReleaseFontCaches() {
    std::lock_guard<std::recursive_mutex> lock(PangoMutex());
    if (gSharedContext) g_object_unref(gSharedContext);
    gSharedContext = nullptr;
    pango_cairo_font_map_set_default(nullptr);  // this thread's, GTK's own among them
}

}  // namespace

void ReleaseFontCachesAtExit() {
    static const bool registered = std::atexit(ReleaseFontCaches) == 0;
    (void)registered;
}

PangoContext* SharedPangoContext() {
    // Its own font map, so that no thread touches the per-thread default map of another.
    if (!gSharedContext) {
        PangoFontMap* map = pango_cairo_font_map_new();
        gSharedContext = pango_font_map_create_context(map);
        g_object_unref(map);  // the context holds it
        pango_context_set_round_glyph_positions(gSharedContext, FALSE);
        ReleaseFontCachesAtExit();
    }
    return gSharedContext;
}

namespace {

// Unhinted metrics keep widths the same whatever the target, so measuring without a target
// and drawing later agree.
void ApplyFontOptions(PangoContext* ctx, bool antialias) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(options,
                                     antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    pango_cairo_context_set_font_options(ctx, options);
    cairo_font_options_destroy(options);
}

}  // namespace

TextLayout::TextLayout(cairo_t* cr, const std::string& text, const PangoFontDescription* font,
                       const Options& options)
    : lock_(PangoMutex()) {
    PangoContext* ctx = SharedPangoContext();
    ApplyFontOptions(ctx, options.antialias);
    if (cr) {
        pango_cairo_update_context(cr, ctx);
    } else {
        pango_context_set_matrix(ctx, nullptr);
    }
    layout_ = pango_layout_new(ctx);
    pango_layout_set_font_description(layout_, font);
    if (IsValidUtf8(text)) {
        pango_layout_set_text(layout_, text.data(), int(text.size()));
    } else {
        std::string clean = SanitizeUtf8(text);
        pango_layout_set_text(layout_, clean.data(), int(clean.size()));
    }
    if (options.underline) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout_, attrs);
        pango_attr_list_unref(attrs);
    }
    if (options.wrapWidth > 0 && Width() > options.wrapWidth) {
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_width(layout_, int(options.wrapWidth * PANGO_SCALE));
    }
}

TextLayout::~TextLayout() {
    if (layout_) g_object_unref(layout_);
}

double TextLayout::Width() const {
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    return double(logical.width) / PANGO_SCALE;
}

double TextLayout::Height() const {
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    return double(logical.height) / PANGO_SCALE;
}

double TextLayout::Baseline() const {
    return double(pango_layout_get_baseline(layout_)) / PANGO_SCALE;
}

int TextLayout::LineCount() const { return pango_layout_get_line_count(layout_); }

void TextLayout::DrawAt(cairo_t* cr, double x, double y) const {
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout_);
}

}  // namespace platform::internal
