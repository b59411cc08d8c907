// Drawing the whole set: every named picture in the program's order, checked against its names.
#include "Render.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <stdexcept>
#include <thread>

#include "app/PictureNames.h"

namespace artwork {

// Collects the drawings by name, then takes them out in the order of the program's name list, so
// the order of the Add calls does not affect the result.
std::vector<Art> OrderedArt() {
    ArtList drawn;
    AddIcons(drawn);
    AddToggles(drawn);
    AddBackdrops(drawn);
    AddAdverts(drawn);

    std::map<std::string, Art> byName;
    for (Art& art : drawn) {
        // A copy, because the art is moved from in the next statement while the error message
        // still needs its name.
        const std::string name = art.name;
        if (!byName.emplace(name, std::move(art)).second)
            throw std::logic_error("picture drawn twice: " + name);
    }
// Turns each listed name into a quoted string and a comma, so an entry abc becomes "abc", in the
// array.
#define ZELVORA_ARTWORK_NAME(name) #name,
    const char* const names[] = {ZELVORA_PICTURE_NAMES(ZELVORA_ARTWORK_NAME)};
#undef ZELVORA_ARTWORK_NAME

    std::vector<Art> ordered;
    for (const char* name : names) {
        auto it = byName.find(name);
        if (it == byName.end()) throw std::logic_error(std::string("picture not drawn: ") + name);
        ordered.push_back(std::move(it->second));
        // Taking each match out leaves only drawings without a listed name for the check below.
        byName.erase(it);
    }
    if (!byName.empty())
        throw std::logic_error("picture the program does not name: " + byName.begin()->first);
    return ordered;
}

Surface Render(const Art& art) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art.width, art.height));
    cairo_t* cr = cairo_create(surface.get());
    art.paint(cr, art.width, art.height);
    // A cairo context keeps its first error, so one check after painting covers all the drawing
    // calls. It must be read before the context is destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("drawing " + art.name +
                                 " failed: " + cairo_status_to_string(status));
    cairo_surface_flush(surface.get());
    return surface;
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    auto work = [&] {
        // The shared counter hands each index to one thread. After a failure no new job starts,
        // but those already running finish.
        for (std::size_t i; !failed && (i = next++) < count;) {
            try {
                job(i);
            } catch (...) {
                // Only the thread that flips the flag stores its exception; the joins below make
                // it visible to the caller.
                if (!failed.exchange(true)) failure = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0, which becomes 1. The calling thread works too, so 16
    // cores give 8 workers, of which 7 are helpers.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers) t.join();
    if (failure) std::rethrow_exception(failure);
}

std::vector<Surface> RenderAll(const std::vector<Art>& set) {
    std::vector<Surface> out(set.size());
    // The vector already has its full size, so each job writes its own element and no lock is
    // needed.
    ParallelFor(set.size(), [&](std::size_t i) { out[i] = Render(set[i]); });
    return out;
}

}  // namespace artwork
