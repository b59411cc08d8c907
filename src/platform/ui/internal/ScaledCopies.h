// Copies of a picture already scaled to the sizes it is drawn at, so that a picture shrunk
// into a control on every repaint is filtered once. Copies are dropped whenever the picture
// may have changed: while any Graphics of the picture is alive, nothing is kept.
#pragma once

#include <cairo.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::internal {

class ScaledCopies {
  public:
    ScaledCopies() = default;
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // Whether drawing the whole picture (w × h) at dw × dh is worth a scaled copy.
    static bool Worthwhile(int w, int h, double dw, double dh);
    // The whole of source scaled to dw × dh as a copy has it (its pixel size rounded up, the
    // content padded past dw and dh); null when no surface can be made.
    static cairo_surface_t* Scale(cairo_surface_t* source, double dw, double dh);

    // A new reference to the whole of source scaled to dw × dh (its pixel size rounded up,
    // the content padded past dw and dh), made on first use; null while the picture is being
    // drawn into. The caller destroys the reference.
    cairo_surface_t* Get(cairo_surface_t* source, double dw, double dh);

    // A new reference to the copy kept for dw × dh, or null when there is none (or the
    // picture is being drawn into).
    cairo_surface_t* Find(double dw, double dh);
    // Keeps made (taken over) as the copy for dw × dh unless one is kept already or the
    // picture is being drawn into, and returns a new reference to the copy to draw: the kept
    // one, or made itself when it cannot be kept.
    cairo_surface_t* Keep(double dw, double dh, cairo_surface_t* made);
    // The pixels of every copy kept now.
    long long Pixels();
    // As many copies are kept as may be: a new one takes the place of the least used.
    bool Full();

    // A token held by each Graphics drawing into the picture; the copies are dropped now and
    // not made again until every token is gone.
    static std::shared_ptr<void> Writer(const std::shared_ptr<ScaledCopies>& copies);
    // The picture changed other than through a Graphics.
    void Drop();

  private:
    cairo_surface_t* FindLocked(double dw, double dh);
    void Add(double dw, double dh, cairo_surface_t* copy);

    struct Entry {
        double dw, dh;
        cairo_surface_t* surface;
    };
    static constexpr size_t kMaxEntries = 4;

    std::mutex mutex_;
    std::vector<Entry> entries_;  // most recently used last
    int writers_ = 0;
};

}  // namespace platform::internal
