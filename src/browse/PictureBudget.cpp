/*
 * Keeps holders in a list ordered by their last showing and drops them from the back once it
 * outgrows the limit.
 */
#include "browse/PictureBudget.h"

namespace browse {

PictureBudget::~PictureBudget() {
    for (Holder* h : kept_) h->listed_ = false;
}

void PictureBudget::Shown(Holder& h) {
    if (h.listed_) {
        kept_.splice(kept_.begin(), kept_, h.place_);
        return;
    }
    kept_.push_front(&h);
    h.place_ = kept_.begin();
    h.listed_ = true;
    // A limit of 0 means no limit.
    while (limit_ > 0 && kept_.size() > limit_) {
        Holder* oldest = kept_.back();
        // Unlisted before the release, so a Forget call made from within it finds nothing to
        // erase.
        Forget(*oldest);
        oldest->ReleaseKeptPicture();
    }
}

void PictureBudget::Forget(Holder& h) noexcept {
    if (!h.listed_) return;
    kept_.erase(h.place_);
    h.listed_ = false;
}

}  // namespace browse
