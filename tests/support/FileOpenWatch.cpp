/*
 * Collects file closes below a folder through inotify. The constructor adds one watch per
 * directory, as inotify does not descend by itself, and folders_ turns an event's watch number
 * back into a path for Take.
 */
#include "support/FileOpenWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace support {

FileOpenWatch::FileOpenWatch(const std::string& folder)
    : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0) throw std::runtime_error(std::string("inotify: ") + std::strerror(errno));
    auto watch = [this](const std::filesystem::path& dir) {
        const int wd = ::inotify_add_watch(fd_, dir.c_str(), IN_CLOSE_WRITE | IN_CLOSE_NOWRITE);
        if (wd < 0) throw std::runtime_error("inotify: cannot watch " + dir.string());
        folders_[wd] = dir.string() + "/";
    };
    watch(folder);
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_directory() && !e.is_symlink()) watch(e.path());
}

FileOpenWatch::~FileOpenWatch() { ::close(fd_); }

std::map<std::string, FileOpenWatch::Opens> FileOpenWatch::Take() {
    std::map<std::string, Opens> opens;
    // Room for at least 64 events with the longest name; read fails when not even the next event
    // fits.
    alignas(inotify_event) char buffer[64 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (;;) {
        // The descriptor does not block, so an empty queue ends the loop instead of waiting.
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) break;
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            // Events vary in length: len counts the padded name after the fixed part.
            p += sizeof(inotify_event) + event->len;
            if (event->len == 0 || (event->mask & IN_ISDIR)) continue;
            Opens& o = opens[folders_[event->wd] + event->name];
            if (event->mask & IN_CLOSE_WRITE) ++o.forWriting;
            if (event->mask & IN_CLOSE_NOWRITE) ++o.readOnly;
        }
    }
    return opens;
}

}  // namespace support
