// Drawing the whole set: every named picture in the program's order, checked against its names.
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Artwork.h"

namespace artwork {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Every picture the program names, in its declared order. Throws std::logic_error when a name
// has no drawing, has two, or a drawing carries a name the program does not know.
std::vector<Art> OrderedArt();

// Draws one picture onto a new transparent surface of its own size.
Surface Render(const Art& art);

// Runs job(0) … job(count - 1) spread over the machine's cores; rethrows the first failure.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

// Draws all pictures, in parallel; results in the order of `set`.
std::vector<Surface> RenderAll(const std::vector<Art>& set);

}  // namespace artwork
