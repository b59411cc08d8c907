// ID3v2 text frames decoded again from their bytes. TagLib gives nothing of a text whose UTF-8
// holds an invalid sequence, or whose UTF-16 holds a broken surrogate pair; here each invalid
// sequence becomes U+FFFD, as everywhere else in the program, and the valid parts are kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TagLib::MPEG {
class File;
}

namespace platform {

// The texts of a text frame's field bytes (the encoding byte first), UTF-8, split and ordered
// as TagLib splits them; a UTF-16 text without a byte order mark after the first takes the
// first one's. ISO-8859-1 fields give nothing (TagLib reads them whole).
std::vector<std::string> DecodeId3v2TextFields(std::string_view fields);

// After TagLib has read the file: each text frame of its ID3v2 tag that TagLib could not
// decode whole is decoded again from the tag's bytes in the file.
void RepairId3v2Texts(TagLib::MPEG::File& file);

}  // namespace platform
