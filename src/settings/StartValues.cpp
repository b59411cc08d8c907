#include "settings/StartValues.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace settings {

int StartVolume(int stored) noexcept { return stored < 2 ? 2 : stored; }

int VolumeBarValue(int volume) noexcept {
    return platform::TruncToInt(static_cast<double>(volume) * 0.39215686274509803);
}

std::vector<PopularEntry> ParsePopular(std::string_view text) {
    const platform::Array<std::string> fields = platform::Split(text, ",");
    std::vector<PopularEntry> entries;
    for (int i = 0; i < fields.Count(); i += 2)
        entries.push_back({fields[i], platform::Integer::FromString(fields[i + 1])});
    return entries;
}

}  // namespace settings
