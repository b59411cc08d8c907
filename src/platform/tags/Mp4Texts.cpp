#include "platform/tags/Mp4Texts.h"

#include <taglib/mp4file.h>
#include <taglib/mp4tag.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <set>

#include "platform/core/Utf8.h"

namespace platform {
namespace {

constexpr std::uint32_t kUtf8Type = 1;

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

struct DataAtom {
    std::uint32_t type;
    std::string_view payload;
};

// The atoms inside an item, walked as TagLib walks them: it stops at one shorter than its
// header, and, past a free-form item's first two, at one that is no "data" atom; the last
// one may be cut short by the item's end.
std::vector<DataAtom> DataAtoms(std::string_view body, bool freeForm) {
    std::vector<DataAtom> atoms;
    for (std::size_t pos = 0, i = 0; pos + 12 <= body.size(); ++i) {
        const std::size_t length = BigEndian32(body, pos);
        if (length < 12) break;
        const std::string_view name = body.substr(pos + 4, 4);
        const std::uint32_t type = BigEndian32(body, pos + 8);
        const bool header = freeForm && i < 2;
        if (!header && name != "data") break;
        const std::size_t skip = header ? 12 : 16;
        atoms.push_back({type, pos + skip < body.size() ? body.substr(pos + skip, length - skip)
                                                        : std::string_view()});
        if (length > body.size() - pos) break;
        pos += length;
    }
    return atoms;
}

}  // namespace

std::vector<std::string> DecodeMp4TextItem(std::string_view body, bool freeForm) {
    std::vector<std::string> texts;
    const std::vector<DataAtom> atoms = DataAtoms(body, freeForm);
    if (freeForm) {
        // Text when the first value is; TagLib then takes every value as text.
        if (atoms.size() <= 2 || atoms[2].type != kUtf8Type) return texts;
        for (std::size_t i = 2; i < atoms.size(); ++i)
            texts.push_back(SanitizeUtf8(atoms[i].payload));
        return texts;
    }
    for (const DataAtom& atom : atoms)
        if (atom.type == kUtf8Type) texts.push_back(SanitizeUtf8(atom.payload));
    return texts;
}

namespace {

struct Atom {
    long offset = 0, length = 0;
    unsigned header = 8;  // 16 with a 64-bit length
    std::string name;
};

// The atoms from begin to end of the file, read as TagLib reads them: it stops at an atom
// whose length or name it cannot take, and an atom of length 0 goes to the file's end.
std::vector<Atom> Atoms(TagLib::File& file, long begin, long end) {
    std::vector<Atom> atoms;
    const long size = file.length();
    for (long pos = begin; pos + 8 <= end;) {
        file.seek(pos);
        const TagLib::ByteVector head = file.readBlock(8);
        if (head.size() != 8) break;
        Atom atom;
        atom.offset = pos;
        atom.length = static_cast<long>(head.toUInt());
        if (atom.length == 0) {
            atom.length = size - pos;
        } else if (atom.length == 1) {
            const long long longLength = file.readBlock(8).toLongLong();
            if (longLength > LONG_MAX) break;
            atom.length = static_cast<long>(longLength);
            atom.header = 16;
        }
        if (atom.length < 8 || atom.length > size - pos) break;
        atom.name.assign(head.data() + 4, 4);
        for (char c : atom.name)
            if ((c < ' ' || c > '~') && c != '\251') return atoms;
        atoms.push_back(atom);
        pos += atom.length;
    }
    return atoms;
}

// The first atom of a name among the atoms inside a container.
std::optional<Atom> Child(TagLib::File& file, const Atom& parent, const char* name) {
    long begin = parent.offset + parent.header;
    if (parent.name == "meta") {
        // Most meta atoms carry a version and flags before their children; some do not.
        file.seek(begin + 4);
        const TagLib::ByteVector next = file.readBlock(4);
        bool full = true;
        for (const char* child : {"hdlr", "ilst", "mhdr", "ctry", "lang"})
            if (next == child) full = false;
        if (full) begin += 4;
    }
    for (const Atom& atom : Atoms(file, begin, parent.offset + parent.length))
        if (atom.name == name) return atom;
    return std::nullopt;
}

}  // namespace

void RepairMp4Texts(TagLib::MP4::File& file) {
    TagLib::MP4::Tag* tag = file.tag();
    if (!tag) return;
    std::set<TagLib::String> damaged;
    for (const auto& [key, item] : tag->itemMap())
        for (const TagLib::String& text : item.toStringList())
            if (text.isEmpty()) damaged.insert(key);
    if (damaged.empty()) return;

    std::optional<Atom> ilst;
    for (const Atom& moov : Atoms(file, 0, file.length())) {
        if (moov.name != "moov") continue;
        if (auto udta = Child(file, moov, "udta"))
            if (auto meta = Child(file, *udta, "meta")) ilst = Child(file, *meta, "ilst");
        break;
    }
    if (!ilst) return;
    std::set<TagLib::String> seen;  // TagLib keeps the first item of a name
    for (const Atom& atom : Atoms(file, ilst->offset + ilst->header, ilst->offset + ilst->length)) {
        const bool freeForm = atom.name == "----";
        // Web addresses are read another way.
        if (atom.name == "purl" || atom.name == "egid") continue;
        // Where TagLib reads an item, also one with a 64-bit length.
        file.seek(atom.offset + 8);
        const TagLib::ByteVector bytes =
            file.readBlock(static_cast<unsigned long>(atom.length - 8));
        if (bytes.size() != static_cast<unsigned>(atom.length - 8)) return;
        const std::string_view body(bytes.data(), bytes.size());
        TagLib::String key(TagLib::ByteVector(atom.name.data(), 4), TagLib::String::Latin1);
        if (freeForm) {
            const std::vector<DataAtom> parts = DataAtoms(body, true);
            if (parts.size() <= 2) continue;
            auto text = [](std::string_view s) {
                return TagLib::String(TagLib::ByteVector(s.data(), static_cast<unsigned>(s.size())),
                                      TagLib::String::UTF8);
            };
            key = "----:" + text(parts[0].payload) + ":" + text(parts[1].payload);
        }
        if (!seen.insert(key).second || !damaged.count(key)) continue;
        TagLib::StringList texts;
        for (const std::string& text : DecodeMp4TextItem(body, freeForm))
            texts.append(TagLib::String(text, TagLib::String::UTF8));
        TagLib::MP4::Item item(texts);
        item.setAtomDataType(tag->item(key).atomDataType());
        tag->setItem(key, item);
    }
}

}  // namespace platform
