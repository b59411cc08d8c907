/*
 * Works out start values from stored ones, without touching the store or a control itself. Volumes
 * are held to a range or scaled for the bar, while the popular text is split at commas and read in
 * pairs, each checked by the two helpers before it is kept.
 */
#include "settings/StartValues.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace settings {

int StartVolume(int stored) noexcept { return kStartVolumeRange.Hold(stored); }

int VolumeBarValue(int volume) noexcept {
    // The factor is 100/255. A volume of 128 gives 50.19 and so 50; the lowest start volume, 2,
    // gives 0.78 and so shows as 0.
    return platform::TruncToInt(static_cast<double>(volume) * 0.39215686274509803);
}

namespace {

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "-?[0-9]+" that fits 32 bits.
std::optional<int> Count(std::string_view s) {
    // The minus is set aside for this check only; from_chars below reads it again. A lone "-"
    // leaves an empty rest and fails, as does "--5".
    if (!AllDigits(s.starts_with('-') ? s.substr(1) : s)) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Digits alone do not prove a fit: "2147483648" passes the check above, but from_chars reports
    // it as out of range.
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<PopularEntry> ParsePopular(std::string_view text) {
    const platform::Array<std::string> fields = platform::Split(text, ",");
    std::vector<PopularEntry> entries;
    // The bound asks for a whole pair. "12,3,x,4,7" gives three turns' worth of ids but only two
    // turns: 12 with 3 is kept, x is dropped, and the lone 7 is never read.
    for (int i = 0; i + 1 < fields.Count(); i += 2) {
        const std::optional<int> count = Count(fields[i + 1]);
        // The id stays text and is not converted, so its length has no limit here and "007"
        // differs from "7".
        if (AllDigits(fields[i]) && count) entries.push_back({fields[i], *count});
    }
    return entries;
}

}  // namespace settings
