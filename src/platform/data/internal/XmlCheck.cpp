// The well-formedness check after a parse, and the attribute names it notes.
#include "platform/data/internal/XmlCheck.h"

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/data/internal/XmlStore.h"

namespace platform::internal {
namespace {

// The walk: checks elements and collects the attribute names they carry.
class NameCheck {
public:
    // Whether two attributes of element n have the same name.
    bool Element(pugi::xml_node n) {
        // Elements mostly carry the names of the element checked before, in its order (every
        // Track of a catalog does): such an element is as sound as that one, and its names are
        // noted already.
        std::size_t count = 0;
        bool asBefore = true;
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
            asBefore = asBefore && count < before_.size() && std::strcmp(a.name(), before_[count]) == 0;
            ++count;
        }
        if (count == 0 || (asBefore && count == before_.size())) return false;

        before_.clear();
        seen_.clear();
        bool twice = false;
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
            if (!seen_.insert(a.name()).second) twice = true;
            names.emplace(a.name());
            before_.push_back(a.name());
        }
        return twice;
    }

    // The same for root and everything below it.
    bool Subtree(pugi::xml_node root) {
        bool twice = false;
        ForEachInSubtree(root, [&](pugi::xml_node n) {
            if (!twice) twice = Element(n);
        });
        return twice;
    }

    std::unordered_set<std::string, TextHash, std::equal_to<>> names;

private:
    std::vector<const char*> before_;  // the names of the element checked before
    std::unordered_set<std::string_view> seen_;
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
