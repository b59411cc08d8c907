// Removal stamps, handle registration and serialisation shared by the XML classes.
#include "platform/data/internal/XmlStore.h"

#include <algorithm>

namespace platform::internal {

void XmlStore::MarkRemoved(const pugi::xml_node& node) {
    // One stamp serves the whole subtree, and raising epoch first makes it greater than the
    // boundAt of handles made earlier. With epoch 4, a handle bound at 4 meets stamp 5 and is
    // invalid; if pugixml later reuses the address, a handle bound at 5 is valid, because
    // RemovedSince asks for strictly greater.
    uint64_t stamp = ++epoch;
    ForEachInSubtree(node, [&](pugi::xml_node n) { removedAt[n.internal_object()] = stamp; });
}

bool IsXmlName(const std::string& name) noexcept {
    if (name.empty()) return false;
    // Bytes are compared unsigned: where char is signed, the bytes of a UTF-8 letter are negative
    // and would fail the 0x80 test.
    auto isStart = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' ||
               c >= 0x80;
    };
    auto isName = [&](unsigned char c) {
        return isStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    };
    if (!isStart(static_cast<unsigned char>(name[0]))) return false;
    return std::all_of(name.begin() + 1, name.end(),
                       [&](char c) { return isName(static_cast<unsigned char>(c)); });
}

std::shared_ptr<XmlHandle> MakeHandle(const std::shared_ptr<XmlStore>& store,
                                      const std::shared_ptr<XmlTree>& tree, pugi::xml_node node) {
    auto handle = std::make_shared<XmlHandle>(XmlHandle{store, tree, node, store->epoch});
    if (tree->detached) {
        auto& list = tree->handles;
        // Each handle owns its tree, so the tree lists handles weakly to avoid a cycle; expired
        // entries are dropped before each addition.
        std::erase_if(list, [](const std::weak_ptr<XmlHandle>& w) { return w.expired(); });
        list.push_back(handle);
    }
    return handle;
}

namespace {

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

}  // namespace

std::string SerializeDocument(const pugi::xml_document& doc) {
    StringWriter writer;
    doc.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
    return writer.text;
}

std::string SerializeNode(const pugi::xml_node& node) {
    StringWriter writer;
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.text;
}

}  // namespace platform::internal
