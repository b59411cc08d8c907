// Scaled copies of a picture, filtered once with cairo's good filter.
#include "platform/ui/internal/ScaledCopies.h"

#include <cmath>

namespace platform::internal {

ScaledCopies::~ScaledCopies() { Drop(); }

// One side below three quarters is enough: a 400 x 300 picture drawn 300 x 225 gets no copy, at
// 299 x 225 it does.
bool ScaledCopies::Worthwhile(int w, int h, double dw, double dh) {
    // Only real shrinking costs much to filter; small results only, to bound the memory.
    bool shrinks = dw < w * 0.75 || dh < h * 0.75;
    return shrinks && dw >= 1 && dh >= 1 && dw * dh <= 1024.0 * 1024.0;
}

// The caller holds mutex_. Sizes are compared exactly, so 100 and 100.5 are separate copies. A hit
// moves to the back, which keeps the least recently used entry at the front for Add to evict.
cairo_surface_t* ScaledCopies::FindLocked(double dw, double dh) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dw == dw && entries_[i].dh == dh) {
            Entry e = entries_[i];
            entries_.erase(entries_.begin() + long(i));
            entries_.push_back(e);
            // The entry keeps its own reference, so a later eviction does not take the surface
            // away from the caller.
            return cairo_surface_reference(e.surface);
        }
    }
    return nullptr;
}

// Takes over the caller's reference to copy; mutex_ must be held. It does not look for an entry of
// the same size, so callers run FindLocked first under the same lock.
void ScaledCopies::Add(double dw, double dh, cairo_surface_t* copy) {
    if (entries_.size() >= kMaxEntries) {
        cairo_surface_destroy(entries_.front().surface);
        entries_.erase(entries_.begin());
    }
    entries_.push_back({dw, dh, copy});
}

cairo_surface_t* ScaledCopies::Find(double dw, double dh) {
    std::lock_guard<std::mutex> lock(mutex_);
    return writers_ > 0 ? nullptr : FindLocked(dw, dh);
}

cairo_surface_t* ScaledCopies::Keep(double dw, double dh, cairo_surface_t* made) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Nothing is stored while a token is alive; the caller's own reference simply goes back to it.
    if (writers_ > 0) return made;
    if (cairo_surface_t* kept = FindLocked(dw, dh)) {
        cairo_surface_destroy(made);  // another thread made the same copy first
        return kept;
    }
    Add(dw, dh, made);
    // The list now owns the reference passed in, so the caller needs a second one.
    return cairo_surface_reference(made);
}

long long ScaledCopies::Pixels() {
    std::lock_guard<std::mutex> lock(mutex_);
    long long n = 0;
    for (const Entry& e : entries_)
        n += static_cast<long long>(cairo_image_surface_get_width(e.surface)) *
             cairo_image_surface_get_height(e.surface);
    return n;
}

bool ScaledCopies::Full() {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.size() >= kMaxEntries;
}

cairo_surface_t* ScaledCopies::Get(cairo_surface_t* source, double dw, double dh) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (writers_ > 0) return nullptr;
    if (cairo_surface_t* kept = FindLocked(dw, dh)) return kept;
    // Scaled with the mutex held: a second thread asking for the same size waits and then finds
    // this copy, but other calls on this object wait too.
    cairo_surface_t* copy = Scale(source, dw, dh);
    if (!copy) return nullptr;
    Add(dw, dh, copy);
    return cairo_surface_reference(copy);
}

cairo_surface_t* ScaledCopies::Scale(cairo_surface_t* source, double dw, double dh) {
    int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
    cairo_surface_t* copy =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(std::ceil(dw)), int(std::ceil(dh)));
    if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(copy);
        return nullptr;
    }
    cairo_t* cr = cairo_create(copy);
    // Scales by the exact size, not the rounded one: for dw 10.5 the copy is 11 pixels wide, the
    // content ends at 10.5 and the padding fills the rest.
    cairo_scale(cr, dw / w, dh / h);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);  // the whole copy, so its last partial row and column are full pixels
    cairo_destroy(cr);
    cairo_surface_flush(copy);
    return copy;
}

std::shared_ptr<void> ScaledCopies::Writer(const std::shared_ptr<ScaledCopies>& copies) {
    {
        std::lock_guard<std::mutex> lock(copies->mutex_);
        // Raised under the same lock that empties the list, so no other thread can add a copy
        // between the two steps.
        ++copies->writers_;
        for (Entry& e : copies->entries_) cairo_surface_destroy(e.surface);
        copies->entries_.clear();
    }
    // The token keeps the copies alive, so a Graphics may outlive its picture.
    return std::shared_ptr<void>(nullptr, [copies](void*) {
        // Runs when the last holder of the token lets go, even though the stored pointer is null:
        // shared_ptr calls its deleter all the same. Tokens from separate calls are counted
        // separately, and copies are kept again once the count is back at 0.
        std::lock_guard<std::mutex> lock(copies->mutex_);
        --copies->writers_;
    });
}

void ScaledCopies::Drop() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Entry& e : entries_) cairo_surface_destroy(e.surface);
    entries_.clear();
}

}  // namespace platform::internal
