// One overview picture of the whole set: every picture scaled into a labelled cell.
#include "ContactSheet.h"

#include <algorithm>
#include <string>

#include "Draw.h"

namespace artwork {
namespace {

// Builds one large image from the rendered pictures, ten to a row in list order, each scaled into
// its box with name and size below. The entry gives the caption and the scale, the surface at the
// same index gives the pixels, so both vectors must run in parallel. A checkerboard goes under
// each picture first, so that clear areas can be told from dark ones.
constexpr int kColumns = 10;
constexpr int kCellWidth = 190;
constexpr int kCellHeight = 200;
constexpr int kBox = 160;  // the thumbnail area of a cell
constexpr int kMargin = 20;

// A checkerboard shows where a picture is transparent.
void Checker(cairo_t* cr, double x, double y, double w, double h) {
    const double square = 10;
    // The last row and column are cut to what remains. A thumbnail 160 by 90.8 gets 16 columns and
    // 10 rows, the last row only 0.8 high.
    for (int row = 0; row * square < h; ++row) {
        for (int col = 0; col * square < w; ++col) {
            cairo_rectangle(cr, x + col * square, y + row * square,
                            std::min(square, w - col * square), std::min(square, h - row * square));
            SetColor(cr, (row + col) % 2 ? Hex(0x3A3F48) : Hex(0x2C3038));
            cairo_fill(cr);
        }
    }
}

}  // namespace

// Needs a surface in pictures for each entry of set, of the entry's width and height. An empty set
// gives a sheet of margins only.
Surface ContactSheet(const std::vector<Art>& set, const std::vector<Surface>& pictures) {
    // Rounds up: 40 pictures give 4 rows, 41 give 5.
    const int rows = (int(set.size()) + kColumns - 1) / kColumns;
    const int width = 2 * kMargin + kColumns * kCellWidth;
    const int height = 2 * kMargin + rows * kCellHeight;
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cairo_t* cr = cairo_create(sheet.get());
    SetColor(cr, Hex(0x14171C));
    cairo_paint(cr);

    for (std::size_t i = 0; i < set.size(); ++i) {
        const Art& art = set[i];
        // For i = 12 this is column 2 of row 1, so cx is 495 and top 226.
        const double cx = kMargin + (i % kColumns) * kCellWidth + kCellWidth / 2.0;
        const double top = kMargin + (i / kColumns) * kCellHeight + 6;
        // The tighter side decides, so proportions hold: 983 by 558 is scaled by about 0.163 to
        // 160 by 91 and centred in the box. Pictures smaller than the box are enlarged.
        const double scale = std::min(double(kBox) / art.width, double(kBox) / art.height);
        const double w = art.width * scale, h = art.height * scale;
        const double x = cx - w / 2, y = top + (kBox - h) / 2;
        Checker(cr, x, y, w, h);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, pictures[i].get(), 0, 0);
        // The filter belongs to the current source pattern, so it can only be set after the
        // surface has become the source.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        // Without this the scale would carry over to the captions and pile up from cell to cell.
        cairo_restore(cr);
        Text(cr, art.name, cx, top + kBox + 14, 13, Weight::Bold, Hex(0xE8ECF0), kCellWidth - 8);
        Text(cr, std::to_string(art.width) + " × " + std::to_string(art.height), cx,
             top + kBox + 31, 11, Weight::Normal, Hex(0x9AA4B0));
    }
    cairo_destroy(cr);
    // Completes pending drawing, so that the caller can read the pixels directly.
    cairo_surface_flush(sheet.get());
    return sheet;
}

}  // namespace artwork
