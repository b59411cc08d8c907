// MP4 text atoms decoded again from their bytes. TagLib gives nothing of a text whose UTF-8
// holds an invalid sequence; here each invalid sequence becomes U+FFFD and the valid parts are
// kept, as for ID3v2 frames.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TagLib::MP4 {
class File;
}

namespace platform {

// The texts of an ilst item from its bytes after the item's own size and name: the UTF-8 data
// atoms in their order, as TagLib takes them. freeForm: a "----" item, whose "mean" and
// "name" atoms come first and are no texts of it.
std::vector<std::string> DecodeMp4TextItem(std::string_view body, bool freeForm);

// After TagLib has read the file: each text item of its ilst that TagLib could not decode
// whole is decoded again from the file's bytes.
void RepairMp4Texts(TagLib::MP4::File& file);

}  // namespace platform
