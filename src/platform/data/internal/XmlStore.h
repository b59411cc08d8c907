// What XmlDocument, XmlNode and XmlNodeList share over pugixml (used inside platform/data only).
//
// A document's content lives in an XmlStore that every node handle and node list holds, so the
// content outlives the XmlDocument object that loaded it. pugixml frees a removed node at once,
// so handles never touch a node without checking first: each removal is stamped with a new
// epoch, and a handle or list made before that stamp knows its node is gone. An element made by
// CreateElement lives in a small tree of its own until it is appended; the handles made into
// such a tree are listed there, so that appending can move them to the copy in the document.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Text.h"
#include "platform/data/XmlNodeList.h"

namespace platform::internal {

struct XmlHandle;

// One pugixml document: the main one of a store, or a detached element's own tree.
struct XmlTree {
    pugi::xml_document doc;
    bool detached = false;
    // Set when a detached tree's element moved into another tree: nothing in it is valid.
    bool retired = false;
    // Handles into a detached tree, so that they follow its element when it is appended.
    std::vector<std::weak_ptr<XmlHandle>> handles;
};

struct XmlStore {
    std::shared_ptr<XmlTree> main = std::make_shared<XmlTree>();
    uint64_t epoch = 0;
    // Node address -> epoch of its last removal.
    std::unordered_map<const void*, uint64_t> removedAt;

    // Whether a node known since epoch `since` has been removed after that.
    bool RemovedSince(const pugi::xml_node& node, uint64_t since) const {
        auto it = removedAt.find(node.internal_object());
        return it != removedAt.end() && it->second > since;
    }
    // Stamps node and everything below it as removed (before pugixml frees them).
    void MarkRemoved(const pugi::xml_node& node);

    // Every attribute name that an element of the store has had (kept by loading and by
    // SetAttribute), so that a walk over a large document need not look for one no element
    // carries, such as a name added only for rare files.
    std::unordered_set<std::string, TextHash, std::equal_to<>> attributeNames;
    bool MayHaveAttribute(std::string_view name) const {
        return attributeNames.find(name) != attributeNames.end();
    }
};

// What an XmlNode stands for.
struct XmlHandle {
    std::shared_ptr<XmlStore> store;
    std::shared_ptr<XmlTree> tree;
    pugi::xml_node node;
    uint64_t boundAt = 0;

    // True while node may be used.
    bool Valid() const {
        return node && !tree->retired && !store->RemovedSince(node, boundAt);
    }
};

// Calls f on node and on everything below it, in document order (no recursion, so a deeply
// nested document cannot exhaust the stack).
template <class F>
void ForEachInSubtree(pugi::xml_node root, F&& f) {
    pugi::xml_node cur = root;
    for (;;) {
        f(cur);
        if (pugi::xml_node child = cur.first_child()) {
            cur = child;
            continue;
        }
        // Up to the first ancestor with a next sibling; each step asks pugixml once.
        for (;;) {
            if (cur == root) return;
            if (pugi::xml_node next = cur.next_sibling()) {
                cur = next;
                break;
            }
            cur = cur.parent();
        }
    }
}

// The first element child (for the document node: its document element).
inline pugi::xml_node FirstElementChild(const pugi::xml_node& node) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) return c;
    return {};
}

// An element or attribute name that XML accepts (non-ASCII letters are taken as they come).
bool IsXmlName(const std::string& name) noexcept;

// A handle for node of tree, registered with the tree when it is detached.
std::shared_ptr<XmlHandle> MakeHandle(const std::shared_ptr<XmlStore>& store,
                                      const std::shared_ptr<XmlTree>& tree, pugi::xml_node node);

// A document's text as saved: UTF-8, with a declaration, one element per line.
std::string SerializeDocument(const pugi::xml_document& doc);
// A node's text on one line.
std::string SerializeNode(const pugi::xml_node& node);

}  // namespace platform::internal

namespace platform {

struct XmlNodeList::Impl {
    std::shared_ptr<internal::XmlStore> store;
    std::shared_ptr<internal::XmlTree> tree;
    std::vector<pugi::xml_node> nodes;
    uint64_t epoch = 0;  // of the query
};

}  // namespace platform
