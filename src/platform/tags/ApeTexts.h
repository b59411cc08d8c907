// APEv2 text items decoded again from their bytes. TagLib gives nothing of a text whose UTF-8
// holds an invalid sequence, and keeps only the texts it decoded; here the tag's bytes are
// read again from its footer, each invalid sequence becomes U+FFFD and the valid parts are
// kept, as for ID3v2 frames.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TagLib::MPEG {
class File;
}

namespace platform {

// The texts of a text item's value bytes, split at their nulls as TagLib splits them.
std::vector<std::string> DecodeApeTextValue(std::string_view value);

// After TagLib has read the file: each text item of its APE tag that TagLib could not decode
// whole is decoded again from the tag's bytes in the file.
void RepairApeTexts(TagLib::MPEG::File& file);

}  // namespace platform
