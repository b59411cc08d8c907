/*
 * Replaces the texts of ID3v2 text frames that TagLib decoded only in part or not at all.
 * RepairId3v2Texts first notes the damaged frames by frame ID and place, then reads the raw tag
 * again and walks its frames with the same counting, so that each raw frame meets its TagLib
 * object. DecodeId3v2TextFields turns the raw fields into UTF-8, and the result is set on the
 * frame in memory. The two passes must count alike, or a text would land in the wrong frame.
 */
#include "platform/tags/Id3v2Texts.h"

#include <taglib/id3v2extendedheader.h>
#include <taglib/id3v2footer.h>
#include <taglib/id3v2frame.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2synchdata.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>

#include "platform/core/Utf8.h"

namespace platform {
namespace {

enum Encoding : unsigned char { kLatin1 = 0, kUtf16 = 1, kUtf16Be = 2, kUtf8 = 3 };

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    std::u32string text;
    const std::size_t units = bytes.size() / 2;  // an odd last byte is dropped, as TagLib does
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t u = unit(2 * i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const char32_t next = unit(2 * (i + 1));
            if (next >= 0xDC00 && next <= 0xDFFF) {
                // A pair gives one character: D83D DE00 becomes 10000 + (3D << 10) + 200 = 1F600,
                // all in hex.
                text.push_back(0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00));
                ++i;
                continue;
            }
        }
        // Of a broken pair only this unit is replaced; the next one is read on its own, so a valid
        // character after it is kept.
        text.push_back(u >= 0xD800 && u <= 0xDFFF ? kReplacementCharacter : u);
    }
    return EncodeUtf8(text);
}

}  // namespace

std::vector<std::string> DecodeId3v2TextFields(std::string_view fields) {
    std::vector<std::string> texts;
    if (fields.empty()) return texts;
    const auto encoding = static_cast<unsigned char>(fields[0]);
    // An encoding byte above 3 gives nothing either.
    if (encoding != kUtf16 && encoding != kUtf16Be && encoding != kUtf8) return texts;
    const std::size_t align = encoding == kUtf8 ? 1 : 2;
    // The nulls that end the field are no empty text.
    std::string_view data = fields.substr(1);
    // The nulls are cut bytewise, then the length is rounded up to whole units, since half of a
    // last character may be a null: FF FE 41 00 00 00 is cut to 3 bytes and rounded to 4, which
    // keeps the 00 of the letter A. The minimum keeps an odd length within the data.
    std::size_t length = data.size();
    while (length > 0 && data[length - 1] == '\0') --length;
    length = std::min(data.size(), (length + align - 1) / align * align);
    data = data.substr(0, length);

    int firstOrder = 0;  // the first text's byte order mark: 1 big-endian, -1 little-endian
    bool first = true;
    for (std::size_t start = 0; start <= data.size();) {
        std::size_t end = start;
        // Steps by whole units, so in UTF-16 the nulls of two neighbouring characters are not
        // taken for a separator.
        while (end + align <= data.size() &&
               !(data[end] == '\0' && (align == 1 || data[end + 1] == '\0')))
            end += align;
        // The last text has no separator after it and takes the rest, an odd byte included.
        if (end + align > data.size()) end = data.size();
        std::string_view piece = data.substr(start, end - start);
        start = end + align;
        // Empty texts between separators are dropped and leave first set, so the byte order comes
        // from the first text that has bytes.
        if (piece.empty()) {
            if (end >= data.size()) break;
            continue;
        }
        if (encoding == kUtf8) {
            texts.push_back(SanitizeUtf8(piece));
        } else if (encoding == kUtf16Be) {
            texts.push_back(DecodeUtf16(piece, true));
        } else {
            int order = 0;
            if (piece.size() >= 2 && piece[0] == '\xFE' && piece[1] == '\xFF') order = 1;
            if (piece.size() >= 2 && piece[0] == '\xFF' && piece[1] == '\xFE') order = -1;
            if (first) firstOrder = order;
            if (order != 0)
                piece.remove_prefix(2);
            else
                order = first ? 0 : firstOrder;
            // Without any mark TagLib reads nothing, and so does this.
            texts.push_back(order == 0 ? std::string() : DecodeUtf16(piece, order > 0));
        }
        first = false;
        if (end >= data.size()) break;
    }
    return texts;
}

namespace {

// TagLib's own reading of a frame header, which it keeps for its frames.
class FrameHeaderReading : public TagLib::ID3v2::Frame {
  public:
    using Frame::Header;
};
using FrameHeader = FrameHeaderReading::Header;

// Tells whether TagLib lost some of a frame's text. A frame without fields counts when it is
// longer than its encoding byte; otherwise one text that is empty, or that cannot be given as
// UTF-8, is enough. A text that really was empty may be caught too, which only means it is decoded
// again.
bool Damaged(const TagLib::ID3v2::TextIdentificationFrame& frame) {
    if (frame.textEncoding() == TagLib::String::Latin1) return false;
    // A genre frame loses the text TagLib cannot decode, and is left with no field at all.
    if (frame.fieldList().isEmpty()) return frame.size() > 1;
    for (const TagLib::String& text : frame.fieldList())
        if (text.isEmpty() || text.to8Bit(true).empty()) return true;
    return false;
}

// The tag's bytes after its header, read where TagLib found it; empty when they are not there.
TagLib::ByteVector TagBytes(TagLib::MPEG::File& file, const TagLib::ID3v2::Header& parsed) {
    const TagLib::ByteVector id = TagLib::ID3v2::Header::fileIdentifier();
    file.seek(0);
    // The tag need not start the file; when it does not, its identifier is searched for.
    long at = file.readBlock(id.size()) == id ? 0 : file.find(id);
    if (at < 0) return {};
    file.seek(at);
    const TagLib::ID3v2::Header header(file.readBlock(TagLib::ID3v2::Header::size()));
    // A header that differs from the one TagLib parsed belongs to another tag or to chance bytes.
    if (header.majorVersion() != parsed.majorVersion() || header.tagSize() != parsed.tagSize())
        return {};
    // Reading goes on right behind the header; a tag cut short by the end of the file gives
    // nothing.
    TagLib::ByteVector bytes = file.readBlock(header.tagSize());
    return bytes.size() == header.tagSize() ? bytes : TagLib::ByteVector();
}

// The fields of a genre frame holding these texts, as TagLib makes them of the frame's bytes
// ("(13)" as a genre's number): the frame is made again by TagLib's own frame factory.
TagLib::StringList GenreFields(const TagLib::StringList& texts) {
    // The body is the encoding byte and the texts with a null between them: Rock and Pop make 1 +
    // 4 + 1 + 3 = 9 bytes.
    TagLib::ByteVector body(1, static_cast<char>(kUtf8));
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (it != texts.begin()) body.append('\0');
        body.append(it->data(TagLib::String::UTF8));
    }
    TagLib::ID3v2::Header tagHeader;
    // Version 2.4, because the frame built below has a synchsafe size and UTF-8 text.
    tagHeader.setMajorVersion(4);
    const TagLib::ByteVector frame = TagLib::ByteVector("TCON") +
                                     TagLib::ID3v2::SynchData::fromUInt(body.size()) +
                                     TagLib::ByteVector(2, '\0') + body;
    std::unique_ptr<TagLib::ID3v2::Frame> made(
        TagLib::ID3v2::FrameFactory::instance()->createFrame(frame, &tagHeader));
    const auto* text = dynamic_cast<const TagLib::ID3v2::TextIdentificationFrame*>(made.get());
    // When the factory gives no text frame, the texts are used as they were decoded.
    return text ? text->fieldList() : texts;
}

}  // namespace

void RepairId3v2Texts(TagLib::MPEG::File& file) {
    TagLib::ID3v2::Tag* tag = file.ID3v2Tag(false);
    // Tags before 2.3 have three-letter frame IDs and a shorter frame header, which the walk below
    // does not handle.
    if (!tag || tag->header()->majorVersion() < 3) return;
    // The damaged frames by their place among the frames of their kind.
    std::map<std::pair<std::string, int>, TagLib::ID3v2::TextIdentificationFrame*> damaged;
    std::map<std::string, int> seen;
    for (TagLib::ID3v2::Frame* frame : tag->frameList()) {
        auto* text = dynamic_cast<TagLib::ID3v2::TextIdentificationFrame*>(frame);
        if (!text || dynamic_cast<TagLib::ID3v2::UserTextIdentificationFrame*>(frame)) continue;
        const std::string id(frame->frameID().data(), frame->frameID().size());
        // Sound frames are counted as well, because the walk below counts each frame it passes: a
        // damaged second TCON is {TCON, 1}.
        const int place = seen[id]++;
        if (Damaged(*text)) damaged[{id, place}] = text;
    }
    if (damaged.empty()) return;

    // The frames walked as TagLib walks them, so that the places agree.
    const TagLib::ID3v2::Header& header = *tag->header();
    const unsigned version = header.majorVersion();
    TagLib::ByteVector data = TagBytes(file, header);
    if (data.isEmpty()) return;
    // Before 2.4 unsynchronisation covers the tag as a whole and frame sizes count the decoded
    // bytes, so it is undone before the walk. In 2.4 sizes count the stored bytes, and each frame
    // is decoded by itself further down.
    if (version < 4 && header.unsynchronisation()) data = TagLib::ID3v2::SynchData::decode(data);
    unsigned position = 0, length = data.size();
    if (header.extendedHeader()) {
        TagLib::ID3v2::ExtendedHeader extended;
        extended.setData(data);
        if (extended.size() <= length) {
            position += extended.size();
            length -= extended.size();
        }
    }
    if (header.footerPresent() && TagLib::ID3v2::Footer::size() <= length)
        length -= TagLib::ID3v2::Footer::size();
    const unsigned headerSize = TagLib::ID3v2::Frame::headerSize(version);
    seen.clear();
    // A zero byte where a frame ID should start is padding, which ends the frames.
    while (position + headerSize < length && data[position] != 0) {
        const FrameHeader frame(data.mid(position), version);
        const unsigned size = frame.frameSize();
        const std::string id(frame.frameID().data(), frame.frameID().size());
        // Where TagLib stops reading the frames.
        if (id.size() != 4 || size <= (frame.dataLengthIndicator() ? 4u : 0u) ||
            size > data.size() - position ||
            id.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") != std::string::npos)
            break;
        // The count goes up for undamaged frames too, to keep the places in step.
        auto it = damaged.find({id, seen[id]++});
        // Compressed or encrypted frames are counted but keep what TagLib made of them, as their
        // bytes are not plain text fields.
        if (it != damaged.end() && !frame.compression() && !frame.encryption()) {
            // The data length indicator is 4 bytes ahead of the fields; left in, its first byte
            // would be taken for the encoding.
            const unsigned skip = version >= 4 && frame.dataLengthIndicator() ? 4 : 0;
            TagLib::ByteVector fields = data.mid(position + headerSize + skip, size - skip);
            if (version >= 4 && (header.unsynchronisation() || frame.unsynchronisation()))
                fields = TagLib::ID3v2::SynchData::decode(fields);
            TagLib::StringList texts;
            for (const std::string& text :
                 DecodeId3v2TextFields(std::string_view(fields.data(), fields.size())))
                texts.append(TagLib::String(text, TagLib::String::UTF8));
            // Changes the frame object that the tag holds, so readers of the tag see the new texts
            // without a new lookup.
            it->second->setText(id == "TCON" ? GenreFields(texts) : texts);
        }
        // The size includes a data length indicator, so skip plays no part here.
        position += headerSize + size;
    }
}

}  // namespace platform
