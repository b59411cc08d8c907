/*
 * Finds APE text items for which TagLib holds an empty text and decodes them again from the tag's
 * stored bytes. RepairApeTexts collects the names of such items, has ItemBytes fetch the item
 * area, walks it item by item and sets the new texts in TagLib's tag in memory; nothing is written
 * to the file here. If the bytes cannot be found, the tag stays as TagLib read it.
 */
#include "platform/tags/ApeTexts.h"

#include <taglib/apefooter.h>
#include <taglib/apeitem.h>
#include <taglib/apetag.h>
#include <taglib/mpegfile.h>
#include <taglib/tbytevectorlist.h>

#include <map>
#include <set>

#include "platform/core/Utf8.h"

namespace platform {
namespace {

constexpr unsigned kFooterSize = 32;  // the footer, and the header when there is one
constexpr long kId3v1Size = 128;

// The bytes of the tag's items, read where TagLib found its footer (at the end of the file or
// before an ID3v1 tag), checked against the footer TagLib read; empty when they are not there.
TagLib::ByteVector ItemBytes(TagLib::MPEG::File& file, const TagLib::APE::Footer& parsed) {
    const long end = file.length();
    for (long before : {0L, kId3v1Size}) {
        const long at = end - before - static_cast<long>(kFooterSize);
        if (at < 0) continue;
        file.seek(at);
        const TagLib::APE::Footer footer(file.readBlock(kFooterSize));
        if (footer.tagSize() != parsed.tagSize() || footer.itemCount() != parsed.itemCount() ||
            footer.tagSize() <= kFooterSize ||
            footer.tagSize() > static_cast<unsigned long>(at) + kFooterSize)
            continue;
        // The tag size counts the items and the footer but not a header: with the footer at 9,968
        // and a size of 200, the items start at 9,800 and fill 168 bytes.
        file.seek(at + static_cast<long>(kFooterSize) - static_cast<long>(footer.tagSize()));
        TagLib::ByteVector bytes = file.readBlock(footer.tagSize() - kFooterSize);
        if (bytes.size() == footer.tagSize() - kFooterSize) return bytes;
    }
    return {};
}

}  // namespace

std::vector<std::string> DecodeApeTextValue(std::string_view value) {
    std::vector<std::string> texts;
    const TagLib::ByteVector bytes(value.data(), static_cast<unsigned>(value.size()));
    for (const TagLib::ByteVector& piece :
         TagLib::ByteVectorList::split(bytes, TagLib::ByteVector(1, '\0')))
        texts.push_back(SanitizeUtf8(std::string_view(piece.data(), piece.size())));
    return texts;
}

void RepairApeTexts(TagLib::MPEG::File& file) {
    TagLib::APE::Tag* tag = file.APETag(false);
    if (!tag) return;
    std::set<TagLib::String> damaged;
    for (const auto& [key, item] : tag->itemListMap()) {
        if (item.type() != TagLib::APE::Item::Text) continue;
        for (const TagLib::String& text : item.values())
            if (text.isEmpty()) damaged.insert(key);
    }
    if (damaged.empty()) return;

    const TagLib::ByteVector data = ItemBytes(file, *tag->footer());
    if (data.isEmpty()) return;
    // The items walked as TagLib walks them; of two items of a name the last one counts.
    std::map<TagLib::String, TagLib::StringList> repaired;
    unsigned pos = 0;
    // An item is a 4-byte value length, 4 bytes of flags, a key, a null and the value; eleven
    // bytes hold one with a two-letter key and no value. Testing the size first keeps the unsigned
    // subtraction from wrapping.
    for (unsigned i = 0;
         i < tag->footer()->itemCount() && data.size() >= 11 && pos <= data.size() - 11; ++i) {
        const int nullAt = data.find('\0', pos + 8);
        if (nullAt < 0) break;
        const unsigned keyLength = static_cast<unsigned>(nullAt) - pos - 8;
        const unsigned valueLength = data.toUInt(pos, false);
        const unsigned flags = data.toUInt(pos + 4, false);
        // Upper case, because TagLib keys its item map that way and damaged holds those keys.
        const TagLib::String key =
            TagLib::String(data.mid(pos + 8, keyLength), TagLib::String::Latin1).upper();
        // Bits 1 and 2 of the flags give the item's type.
        if (damaged.count(key) && ((flags >> 1) & 3) == TagLib::APE::Item::Text) {
            const TagLib::ByteVector value = data.mid(pos + 8 + keyLength + 1, valueLength);
            TagLib::StringList texts;
            for (const std::string& text :
                 DecodeApeTextValue(std::string_view(value.data(), value.size())))
                texts.append(TagLib::String(text, TagLib::String::UTF8));
            repaired[key] = texts;
        }
        // A 5-letter key with a 10-byte value moves on by 24: 8 bytes of numbers, the key, its
        // null and the value.
        pos += keyLength + valueLength + 9;
    }
    for (const auto& [key, texts] : repaired) tag->setItem(key, TagLib::APE::Item(key, texts));
}

}  // namespace platform
