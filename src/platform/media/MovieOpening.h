// Opening a queued file as a movie, which looks at the file (a stat and an open): done on a
// worker, as a share that went away stalls both.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/media/Movie.h"

namespace platform {

struct MovieOpening {
    enum class Outcome { Opened, Missing, Unreadable };
    Outcome outcome = Outcome::Missing;
    Ref<platform::Movie> movie;  // when Opened
};

// Blocks on the file: never on the main thread. An empty path, one that names nothing or a
// file that does not exist is Missing; one Movie::Open refuses is Unreadable.
MovieOpening OpenMovieAt(const std::string& path) noexcept;

// OpenMovieAt on a worker; done runs on the main loop with its result.
void OpenMovieLater(const std::string& path, std::function<void(MovieOpening)> done);

}  // namespace platform
