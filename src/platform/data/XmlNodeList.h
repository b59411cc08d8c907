// XmlNodeList: the result of an XPath query, in document order. The list keeps its document's
// content alive, also after the document object was replaced or reloaded.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

class XmlNode;

class XmlNodeList : public Object {
public:
    struct Impl;
    // Made by XmlNode::Xql.
    explicit XmlNodeList(std::unique_ptr<Impl> impl);
    ~XmlNodeList() override;

    // The number of nodes the query selected (a node removed since still counts).
    int Length() const noexcept;
    int Count() const noexcept { return Length(); }
    // Node index from 0; OutOfBoundsException past the end, XmlException when that node was
    // removed from its document since the query.
    Ref<XmlNode> Item(int index) const;
    // The nodes at these indexes, in the order given, as a list of the same document;
    // OutOfBoundsException for an index past the end.
    Ref<XmlNodeList> Subset(const std::vector<int>& indexes) const;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
