/*
 * Makes the covers of scanned files and lets files with byte-identical pictures share one staged
 * cover. The first file to bring a picture encodes and stages it outside the lock, then publishes
 * the outcome for later files to adopt. A file that meets a picture still being worked on is not
 * blocked: it gets a waiting cover, and Settle, called for its index after Stage has returned,
 * waits for the outcome and goes on with the pictures not tried yet.
 */
#include "catalog/scan/ScanCovers.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "catalog/scan/CatalogStaging.h"
#include "catalog/scan/CoverPicture.h"

namespace catalog {
namespace {

StagedCover Cover(std::string name, bool unreadable, bool waiting = false) {
    StagedCover cover;
    cover.name = std::move(name);
    cover.unreadable = unreadable;
    cover.waiting = waiting;
    return cover;
}

}  // namespace

ScanCovers::ScanCovers(const CatalogStaging& staging, CoverSteps steps, std::size_t keptBytes)
    : staging_(staging), steps_(std::move(steps)), keptBytes_(keptBytes) {
    if (!steps_.encode) steps_.encode = ScanCoverJpeg;
    if (!steps_.digest)
        steps_.digest = [](std::string_view bytes) { return std::hash<std::string_view>{}(bytes); };
}

StagedCover ScanCovers::Stage(std::size_t index, std::string picture) {
    return StageOne(index, std::move(picture));
}

// Tries the pictures in order until one gives a cover or has to wait. With three pictures, the
// first undecodable and the second in work for another file, the third is kept in rest_ for
// Settle.
StagedCover ScanCovers::Stage(std::size_t index, std::vector<std::string> pictures) {
    StagedCover cover;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        cover = StageOne(index, std::move(pictures[i]));
        if (cover.waiting) {
            std::vector<std::string> rest(std::make_move_iterator(pictures.begin() + i + 1),
                                          std::make_move_iterator(pictures.end()));
            std::lock_guard guard(lock_);
            if (rest.empty())
                rest_.erase(index);
            else
                rest_[index] = std::move(rest);
            return cover;
        }
        if (!cover.unreadable) return cover;
    }
    return cover;
}

StagedCover ScanCovers::StageOne(std::size_t index, std::string bytes) {
    const Key key{steps_.digest(bytes), bytes.size()};
    std::shared_ptr<Picture> picture;
    bool first = false;
    {
        std::lock_guard guard(lock_);
        auto [from, to] = pictures_.equal_range(key);
        // Digest and size only narrow the search; the bytes decide, as different pictures may
        // share a key.
        auto same = std::find_if(from, to, [&](const auto& p) { return p.second->bytes == bytes; });
        if (same != to) {
            if (!same->second->done) {
                waiting_[index] = same->second;
                return Cover({}, false, /*waiting=*/true);
            }
            picture = same->second;
        } else {
            first = true;
            picture = std::make_shared<Picture>();
            picture->key = key;
            picture->bytes = std::move(bytes);
            pictures_.emplace(key, picture);
            order_.push_back(picture);
            // Counts source bytes, not the JPEGs. With a limit of 100 and pictures of 60 and 30
            // kept, a new one of 50 makes 140; forgetting the oldest leaves 80.
            bytes_ += picture->bytes.size();
            // The newest stays whatever its size.
            while (bytes_ > keptBytes_ && order_.size() > 1) Forget(order_.front());
        }
    }
    if (!first) return Share(*picture, index);
    // This file is the first with the picture: its work is done here, and once.
    std::string jpeg;
    try {
        jpeg = steps_.encode(picture->bytes);
    } catch (...) {
        // Published before the rethrow, or files waiting for this picture would never wake.
        Publish(picture, {}, {}, /*failed=*/true);
        throw;
    }
    StagedCover cover = Cover({}, jpeg.empty());
    if (!jpeg.empty()) {
        try {
            cover.name = staging_.StageCover(index, jpeg);
        } catch (...) {
            Publish(picture, std::move(jpeg), {}, false);  // the later files write their own
            throw;
        }
    }
    Publish(picture, std::move(jpeg), cover.name, false);
    return cover;
}

// Loops because a retry can find the picture in work for yet another file, and a remaining picture
// can be waiting too.
StagedCover ScanCovers::Settle(std::size_t index) {
    for (;;) {
        StagedCover cover = SettleOne(index);
        if (cover.waiting) continue;  // worked on again elsewhere
        std::vector<std::string> rest;
        {
            std::lock_guard guard(lock_);
            if (auto it = rest_.find(index); it != rest_.end()) {
                rest = std::move(it->second);
                rest_.erase(it);
            }
        }
        if (!cover.unreadable || rest.empty()) return cover;
        cover = Stage(index, std::move(rest));
        if (!cover.waiting) return cover;
    }
}

StagedCover ScanCovers::SettleOne(std::size_t index) {
    std::shared_ptr<Picture> picture;
    {
        std::unique_lock guard(lock_);
        auto it = waiting_.find(index);
        if (it == waiting_.end()) return {};
        picture = std::move(it->second);
        waiting_.erase(it);
        done_.wait(guard, [&] { return picture->done; });
    }
    // The failed picture was forgotten, so this file either becomes its new first or waits for
    // another that did.
    if (picture->failed) return StageOne(index, picture->bytes);
    return Share(*picture, index);
}

StagedCover ScanCovers::Share(const Picture& picture, std::size_t index) {
    if (picture.jpeg.empty()) return Cover({}, true);
    // The first file's cover, adopted again; written anew only when it could not be staged.
    if (!picture.staged.empty()) return Cover(picture.staged, false);
    return Cover(staging_.StageCover(index, picture.jpeg), false);
}

void ScanCovers::Publish(const std::shared_ptr<Picture>& picture, std::string jpeg,
                         std::string staged, bool failed) {
    {
        std::lock_guard guard(lock_);
        picture->jpeg = std::move(jpeg);
        picture->staged = std::move(staged);
        picture->failed = failed;
        picture->done = true;
        // Forgotten under the same lock that sets done: a later file finding it would take its
        // empty JPEG for an undecodable picture.
        if (failed) Forget(picture);
    }
    done_.notify_all();
}

// Taken by value because a caller passes order_.front(), which is erased here. A picture already
// dropped is not found again, so its bytes are subtracted once; files still holding it keep it
// alive.
void ScanCovers::Forget(std::shared_ptr<Picture> picture) {
    auto [from, to] = pictures_.equal_range(picture->key);
    for (auto it = from; it != to; ++it)
        if (it->second == picture) {
            pictures_.erase(it);
            bytes_ -= picture->bytes.size();
            break;
        }
    auto kept = std::find(order_.begin(), order_.end(), picture);
    if (kept != order_.end()) order_.erase(kept);
}

}  // namespace catalog
