// What the artwork tool draws: one entry per named picture, with its pixel size and painter.
// Each family of pictures adds its entries; main checks the whole set against the program's names.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace artwork {

struct Art {
    std::string name;  // the picture's name
    int width;
    int height;
    std::function<void(cairo_t*, double w, double h)> paint;  // draws onto a clear surface
    std::string extension = ".png";  // the file is the name followed by this; ".jpg" for JPEG
};

using ArtList = std::vector<Art>;

void AddIcons(ArtList& list);      // button faces and menu icons
void AddToggles(ArtList& list);    // On/Off faces: weekdays, hours, tick boxes, interface styles
void AddBackdrops(ArtList& list);  // window backgrounds, logos and the spinning CD's faces
void AddAdverts(ArtList& list);    // built-in adverts and covers

// The built-in fallback cover, also shipped as the catalog's "zvc.jpg".
void PaintFallbackCover(cairo_t* cr, double w, double h);
// The pictures that ship in the program's folder, not among the named ones: the catalog's
// fallback cover and the stock genre cards. Names are paths below that folder.
ArtList ProgramFolderArt();

}  // namespace artwork
