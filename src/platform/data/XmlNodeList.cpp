// XmlNodeList: the nodes of a query, checked against later removals when they are handed out.
#include "platform/data/XmlNodeList.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/data/XmlNode.h"
#include "platform/data/internal/XmlStore.h"

namespace platform {

// Keeps the bare pugixml nodes of a query together with their store, tree and the epoch of the
// query, and makes an XmlNode only when Item is asked for one. Item uses the epoch to detect
// removals since then; Subset passes the same epoch on, so a node removed before the subset was
// taken is still refused.
XmlNodeList::XmlNodeList(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
XmlNodeList::~XmlNodeList() = default;

int XmlNodeList::Length() const noexcept { return static_cast<int>(impl_->nodes.size()); }

Ref<XmlNode> XmlNodeList::Item(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= impl_->nodes.size())
        throw OutOfBoundsException("Node index " + Str(index) + " is out of range.");
    pugi::xml_node node = impl_->nodes[static_cast<size_t>(index)];
    // Tested before the node is used, as a bare pugixml node does not show that it was freed. A
    // tree is retired when its whole element moved to another tree.
    if (impl_->tree->retired || impl_->store->RemovedSince(node, impl_->epoch))
        throw XmlException("The XML node was removed from its document.");
    return New<XmlNode>(internal::MakeHandle(impl_->store, impl_->tree, node));
}

Ref<XmlNodeList> XmlNodeList::Subset(const std::vector<int>& indexes) const {
    auto impl = std::make_unique<Impl>();
    impl->store = impl_->store;
    impl->tree = impl_->tree;
    impl->epoch = impl_->epoch;
    impl->nodes.reserve(indexes.size());
    for (int index : indexes) {
        if (index < 0 || static_cast<size_t>(index) >= impl_->nodes.size())
            throw OutOfBoundsException("Node index " + Str(index) + " is out of range.");
        impl->nodes.push_back(impl_->nodes[static_cast<size_t>(index)]);
    }
    return New<XmlNodeList>(std::move(impl));
}

}  // namespace platform
