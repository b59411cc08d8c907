/*
 * Works out the names, percentages, drive rows and track numbers of an import from its arguments
 * alone, touching no file. The drive listing is cut into lines, and each is decoded before it is
 * tested, so the rows handed back are real paths. Only the track counter keeps state: it must be
 * fed each catalog id before its first free number is asked for.
 */
#include "catalog/import/ImportRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "catalog/Filter.h"
#include "platform/core/Crypto.h"
#include "platform/core/Text.h"

namespace catalog {

bool IsSingleFolderName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string ImportAlbumName(bool sameAlbumTags, std::string_view firstAlbum,
                            std::string_view importGenre, int importedAlbums) {
    if (sameAlbumTags) return platform::Trim(firstAlbum);
    return Filter(std::string(importGenre) + " " + std::to_string(20 - importedAlbums));
}

int ImportPercent(int done, int total) {
    if (total <= 0) return 0;
    // 29 of 100 gives 28: in double precision 0.29 * 100 comes out just below 29.
    return static_cast<int>(std::trunc(static_cast<double>(done) / total * 100.0));
}

namespace {

// lsblk writes a blank and other unsafe bytes of a mount point as "\x20".
std::string DecodeHexEscapes(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        // The length test needs all four characters of an escape, so one cut short at the line's
        // end is copied as it stands.
        if (line[i] == '\\' && i + 3 < line.size() && line[i + 1] == 'x' &&
            platform::HexDigitValue(line[i + 2]) >= 0 && platform::HexDigitValue(line[i + 3]) >= 0) {
            out += static_cast<char>(platform::HexDigitValue(line[i + 2]) * 16 + platform::HexDigitValue(line[i + 3]));
            i += 3;
        } else {
            out += line[i];
        }
    }
    return out;
}

// A mount point a drive of music can be at: a full path, not the root or the boot folders.
bool IsDriveRow(const std::string& row) {
    if (row.empty() || row.front() != '/' || row == "/") return false;
    const bool boot = platform::EqualsIgnoreCase(std::string_view(row).substr(0, 5), "/boot");
    // The character after "/boot" decides: "/boot/efi" is dropped, "/bootleg" stays.
    return !(boot && (row.size() == 5 || row[5] == '/'));
}

}  // namespace

std::vector<std::string> DriveListRows(std::string_view output) {
    std::vector<std::string> rows;
    size_t start = 0;
    bool heading = true;
    // After a final newline this runs once more on an empty line, which IsDriveRow drops.
    while (start <= output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string_view::npos) end = output.size();
        std::string_view line = output.substr(start, end - start);
        const std::string row = DecodeHexEscapes(line);
        if (!heading && IsDriveRow(row)) rows.push_back(row);
        heading = false;
        start = end + 1;
    }
    return rows;
}

std::string NumberedName(std::string_view name, int number) {
    const size_t dot = name.rfind('.');
    const std::string mark = " (" + std::to_string(number) + ")";
    // A leading dot starts no extension: ".mp3" with 2 becomes ".mp3 (2)".
    if (dot == std::string_view::npos || dot == 0) return std::string(name) + mark;
    return std::string(name.substr(0, dot)) + mark + std::string(name.substr(dot));
}

std::string ImportBanner(int found, int imported, int skipped) {
    // Tested first, so 0 of 0 counts as finished, not failed.
    if (imported >= found) return "Update finished";
    if (imported <= 0) return "Update failed";
    return "Update finished: " + std::to_string(imported) + " of " + std::to_string(found) +
           " imported, " + std::to_string(skipped) + " skipped";
}

bool EndsWithJpg(std::string_view path) { return platform::EndsWithIgnoreCase(path, ".jpg"); }

bool IsPictureName(std::string_view path) {
    return EndsWithJpg(path) || platform::EndsWithIgnoreCase(path, ".png");
}

void TrackIdCounter::Add(std::string_view id) noexcept {
    // Counted before parsing, so ids that are no number still raise the count.
    ++count_;
    long value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // A whole decimal number, nothing after it; a sign or blank before it makes none.
    if (id.empty() || error != std::errc() || end != id.data() + id.size()) return;
    // A negative value fails against next_, which starts at 0 and only grows; the upper bound
    // keeps next_ within an int for FirstFree.
    if (value >= next_ && value < 1000000000L) next_ = value + 1;
}

// Ids "3" and "7" give 8; "0", "x" and "y" give 3, the count.
int TrackIdCounter::FirstFree() const noexcept { return static_cast<int>(std::max(next_, count_)); }

}  // namespace catalog
