/*
 * Draws a set of pictures into a folder and keeps a stamp of the checksums it left there, by which
 * a later run tells its own files from others. PlacePictures reads the old stamp, then has
 * ParallelFor run a job per picture that checks the file on disk, draws, saves and checksums it.
 * The jobs share the new stamp map and the result under one mutex, and the stamp is written after
 * they have ended.
 */
#include "Placement.h"

#include <glib.h>

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "Render.h"
#include "Save.h"

namespace artwork {
namespace {

namespace fs = std::filesystem;

// The checksum of a regular file's bytes; none when it is missing, a folder or unreadable.
std::optional<std::string> Checksum(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    // GLib returns a newly allocated string, so it is copied and then released with g_free. An
    // empty file still gets a checksum.
    gchar* sum = g_compute_checksum_for_data(
        G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string text(sum);
    g_free(sum);
    return text;
}

// One line per file: checksum, a tab, the relative path.
std::map<std::string, std::string> ReadStamp(const fs::path& stamp) {
    std::map<std::string, std::string> sums;
    std::ifstream in(stamp);
    // The first tab ends the checksum, so a path may itself hold tabs. Lines without a tab are
    // skipped, and a missing stamp yields an empty map, which makes every existing file count as
    // foreign.
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos) sums[line.substr(tab + 1)] = line.substr(0, tab);
    }
    return sums;
}

void WriteStamp(const fs::path& stamp, const std::map<std::string, std::string>& sums) {
    std::error_code ec;
    if (stamp.has_parent_path()) fs::create_directories(stamp.parent_path(), ec);
    fs::path temporary = stamp;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const auto& [path, sum] : sums) out << sum << '\t' << path << '\n';
        // A failed open shows up here too, because the stream stays in its failed state; that is
        // how a folder that could not be made gets reported.
        if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, stamp, ec);
    if (ec) throw std::runtime_error("cannot write " + stamp.string() + ": " + ec.message());
}

}  // namespace

Placement PlacePictures(const ArtList& set, const fs::path& folder, const fs::path& stamp) {
    const std::map<std::string, std::string> before = ReadStamp(stamp);
    std::map<std::string, std::string> after;
    Placement placement;
    std::mutex lock;
    auto place = [&](std::size_t i) {
        const Art& art = set[i];
        const std::string name = art.name + art.extension;
        const fs::path file = folder / name;
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link counts as present; Checksum
        // then gives none and the link is left alone.
        const bool present = fs::exists(fs::symlink_status(file, ec));
        if (present) {
            const auto it = before.find(name);
            const std::optional<std::string> sum = Checksum(file);
            if (it == before.end() || !sum || *sum != it->second) {
                std::lock_guard<std::mutex> guard(lock);
                placement.leftAlone.push_back(name);
                return;
            }
        }
        fs::create_directories(file.parent_path());
        SavePicture(Render(art).get(), file);
        // The sum comes from the saved file because the encoder, not the drawing, decides its
        // bytes.
        const std::optional<std::string> sum = Checksum(file);
        if (!sum) throw std::runtime_error("cannot read back " + file.string());
        // Drawing and saving run outside the lock, so only the bookkeeping is serialised.
        std::lock_guard<std::mutex> guard(lock);
        after[name] = *sum;
        ++placement.written;
    };
    try {
        ParallelFor(set.size(), place);
    } catch (...) {
        WriteStamp(stamp, after);  // what was written stays ours for the next run
        throw;
    }
    WriteStamp(stamp, after);
    return placement;
}

}  // namespace artwork
