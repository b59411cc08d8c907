/*
 * Turns a path into a MovieOpening, with failures reported as outcomes instead of exceptions.
 */
#include "platform/media/MovieOpening.h"

#include "platform/core/Exceptions.h"
#include "platform/io/FolderItem.h"
#include "platform/media/FileWork.h"

namespace platform {

MovieOpening OpenMovieAt(const std::string& path) noexcept {
    MovieOpening result;
    try {
        Ref<FolderItem> file = FolderItem::TryFromPath(path);
        // Leaves the default outcome, Missing.
        if (!file || !file->Exists()) return result;
        result.movie = Movie::Open(file);
        result.outcome = MovieOpening::Outcome::Opened;
    } catch (...) {
        // A throw from the lookup lands here too; clearing keeps movie null unless Opened.
        result.movie = nullptr;
        result.outcome = MovieOpening::Outcome::Unreadable;
    }
    return result;
}

void OpenMovieLater(const std::string& path, std::function<void(MovieOpening)> done) {
    RunFileWork("Player.OpenMovie", [path, done = std::move(done)]() -> std::function<void()> {
        MovieOpening result = OpenMovieAt(path);
        // Holds its own copy of result, as the worker's local is gone once this closure is
        // returned.
        return [done, result] { done(result); };
    });
}

}  // namespace platform
