// The well-formedness check after a parse, and the attribute names it notes.
#include "platform/data/internal/XmlCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/data/internal/XmlStore.h"

namespace platform::internal {
namespace {

// An attribute name read as its length and two 8-byte words, its first and last eight bytes
// (which overlap in a short name; below eight bytes the tail is 0 and the head zero-padded). For
// names of up to 16 bytes, which are all a catalog has, these equal exactly when the names do,
// so most names are compared without touching their bytes again.
struct NameKey {
    const char* name;
    std::size_t length;
    uint64_t head, tail, hash;

    NameKey() noexcept : name(""), length(0), head(0), tail(0), hash(0) {}
    // Worked out in locals: stores to the members could alias the name's bytes, and the
    // compiler would write them out at every byte. The hash waits for Hash().
    explicit NameKey(const char* n) noexcept : name(n), hash(0) {
        std::size_t len = 0;
        uint64_t h8 = 0, t8 = 0;
        for (unsigned char c; len < 8 && (c = static_cast<unsigned char>(n[len])) != 0; ++len)
            h8 |= uint64_t{c} << (8 * len);
        if (len == 8) {
            len += std::strlen(n + 8);
            std::memcpy(&t8, n + len - 8, 8);
        }
        length = len;
        head = h8;
        tail = t8;
    }

    void Hash() noexcept {
        uint64_t h = head * 0x9E3779B97F4A7C15ull ^ (tail + length) * 0xC2B2AE3D27D4EB4Full;
        for (std::size_t i = 8; i + 8 < length; i += 8) {
            uint64_t word;
            std::memcpy(&word, name + i, 8);
            h = (h ^ word) * 0x100000001B3ull;
        }
        h ^= h >> 32;
        h *= 0xD6E8FEB86659FD93ull;
        h ^= h >> 29;
        hash = h;
    }

    bool SameName(const NameKey& o) const noexcept {
        if (length != o.length || head != o.head || tail != o.tail) return false;
        return length <= 16 || std::strcmp(name, o.name) == 0;
    }
};

// Whether two of one element's attributes have the same name. Names are compared only when
// their hashes match; a bit per hash value tells which earlier names can match at all.
bool NameGivenTwice(std::vector<NameKey>& names) {
    if (names.size() <= 64) {
        std::array<uint64_t, 4> seen{};
        for (std::size_t i = 0; i < names.size(); ++i) {
            const unsigned bit = static_cast<unsigned>(names[i].hash >> 56);
            uint64_t& word = seen[bit / 64];
            const uint64_t mask = uint64_t{1} << (bit % 64);
            if (word & mask)
                for (std::size_t j = 0; j < i; ++j)
                    if (names[i].hash == names[j].hash && names[i].SameName(names[j]))
                        return true;
            word |= mask;
        }
        return false;
    }
    std::sort(names.begin(), names.end(), [](const NameKey& a, const NameKey& b) {
        return a.hash != b.hash ? a.hash < b.hash : std::strcmp(a.name, b.name) < 0;
    });
    for (std::size_t i = 1; i < names.size(); ++i)
        if (names[i].hash == names[i - 1].hash && names[i].SameName(names[i - 1])) return true;
    return false;
}

// The walk: checks elements and collects the attribute names they carry.
class NameCheck {
public:
    // Whether two attributes of element n have the same name.
    bool Element(pugi::xml_node n) {
        // Elements mostly carry the names of the element checked before, in its order; such an
        // element is as sound as that one, and its names are noted already. Comparing with
        // strcmp keeps this pass free of branches that depend on each name's length.
        std::size_t count = 0;
        bool asBefore = true;
        // Past the last attribute the handle is empty and its name "" (no attribute's is):
        // one call per step saved on a walk over every attribute of the document.
        for (pugi::xml_attribute a = n.first_attribute();; a = a.next_attribute()) {
            const char* name = a.name();
            if (!*name && !a) break;
            asBefore = asBefore && count < before_.size() && std::strcmp(name, before_[count]) == 0;
            ++count;
        }
        if (count == 0 || (asBefore && count == before_.size())) return false;

        keys_.clear();
        before_.clear();
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
            NameKey& key = keys_.emplace_back(a.name());
            key.Hash();
            NameKey& slot = noted_[key.hash % noted_.size()];
            if (!slot.SameName(key)) {
                slot = NameKey(names.emplace(key.name).first->c_str());
                slot.Hash();
            }
            before_.push_back(key.name);
        }
        return keys_.size() > 1 && NameGivenTwice(keys_);
    }

    // The same for root and everything below it.
    bool Subtree(pugi::xml_node root) {
        bool twice = false;
        ForEachInSubtree(root, [&](pugi::xml_node n) {
            if (!twice) twice = Element(n);
        });
        return twice;
    }

    std::unordered_set<std::string, NameHash, std::equal_to<>> names;

private:
    std::vector<NameKey> keys_;
    std::vector<const char*> before_;  // the names of the element checked before
    // Names already noted, by hash, one per slot (their text is the set's own copy): a
    // catalog's dozen names each find theirs, and the set is only touched for a name not seen
    // yet, or one whose slot another name took.
    std::array<NameKey, 64> noted_{};
};

}  // namespace

const char* WellFormednessFault(const pugi::xml_document& doc, XmlStore& store) {
    int roots = 0;
    for (pugi::xml_node c = doc.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && ++roots > 1) return "more than one root element";
    NameCheck check;
    if (check.Subtree(doc)) return "an attribute given twice";
    store.attributeNames.merge(check.names);
    return nullptr;
}

}  // namespace platform::internal
