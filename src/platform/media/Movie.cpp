/*
 * Tests that a path opens as a regular file, then keeps only the path, which Uri converts on each
 * call.
 */
#include "platform/media/Movie.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/Exceptions.h"
#include "platform/io/FolderItem.h"
#include "platform/io/RegularFile.h"

namespace platform {

Ref<Movie> Movie::Open(const Ref<FolderItem>& file) {
    const std::string& path = file->Path();  // a nil file raises here
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw IOException("The movie file cannot be found: " + path, errno);
    if (S_ISDIR(st.st_mode)) throw IOException("The movie file is a folder: " + path, EISDIR);
    // A FIFO (or a device behind a link) is refused, never waited on.
    try {
        // The result is dropped, as only success matters; a failure is rethrown with the same
        // error number.
        OpenRegularFile(path);
    } catch (const IOException& e) {
        throw IOException("The movie file cannot be read: " + path, e.ErrorNumber());
    }
    return New<Movie>(path);
}

Movie::Movie(std::string path) : path_(std::move(path)) {}

std::string Movie::Uri() const {
    // Null when the path is not absolute, which gives an empty URI; otherwise GLib's string is
    // copied before it is freed.
    gchar* uri = g_filename_to_uri(path_.c_str(), nullptr, nullptr);
    if (!uri) return {};
    std::string result(uri);
    g_free(uri);
    return result;
}

}  // namespace platform
