// XmlNode over pugixml: every access checks the handle first, since pugixml frees removed nodes.
#include "platform/data/XmlNode.h"

#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/data/XmlNodeList.h"
#include "platform/data/internal/XmlStore.h"

namespace platform {

using internal::XmlHandle;

namespace {

// Methods first go through Checked, which hands out the store, tree and pugixml node behind this
// object, and then work on that pugixml node directly. Steps through the tree wrap the node they
// reach in a new XmlNode on the same store and tree, or give Nil. Before a subtree is freed it is
// marked in the store, so that handles and lists which still point at it can be told apart from
// live ones. An element not yet in the document lives in a detached tree of its own; AppendChild
// copies it over and repoints its handles.
Ref<XmlNode> Wrap(const XmlHandle& from, pugi::xml_node node) {
    if (!node) return nullptr;
    return New<XmlNode>(internal::MakeHandle(from.store, from.tree, node));
}

bool IsText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

std::vector<pugi::xml_node> Preorder(pugi::xml_node root) {
    std::vector<pugi::xml_node> nodes;
    internal::ForEachInSubtree(root, [&](pugi::xml_node n) { nodes.push_back(n); });
    return nodes;
}

// Copies node of a detached tree to the end of target's children, in target's tree, and moves
// the handles into node's subtree over to the copy. The old node is then dropped: with its
// whole tree when it is that tree's element, else alone.
void MoveFromDetachedTree(XmlHandle& target, XmlHandle& source) {
    // pugixml moves nodes within one document only, so crossing trees takes a deep copy. Nothing
    // else has changed yet if this fails.
    pugi::xml_node copy = target.node.append_copy(source.node);
    if (!copy) throw XmlException("The node cannot be appended here.");

    // Keyed by the old node's address. Copy and original have the same shape, so equal positions
    // in the two walks match: a with children b and c gives a, b, c on both sides.
    std::unordered_map<const void*, pugi::xml_node> moved;
    std::vector<pugi::xml_node> from = Preorder(source.node);
    std::vector<pugi::xml_node> to = Preorder(copy);
    for (size_t i = 0; i < from.size() && i < to.size(); ++i)
        moved.emplace(from[i].internal_object(), to[i]);

    // Holds the old tree: the loop below can replace source.tree, which may be its last other
    // owner.
    std::shared_ptr<internal::XmlTree> oldTree = source.tree;
    // Picked before the old node is stamped as removed; a stale handle whose address pugixml
    // has since given to a node of the subtree must not come back to life.
    std::vector<std::pair<std::shared_ptr<XmlHandle>, pugi::xml_node>> following;
    // Live handles to nodes outside the moved subtree; expired and stale ones are dropped here.
    std::vector<std::weak_ptr<XmlHandle>> staying;
    for (auto& weak : oldTree->handles) {
        std::shared_ptr<XmlHandle> h = weak.lock();
        if (!h || !h->Valid()) continue;
        auto it = moved.find(h->node.internal_object());
        if (it == moved.end()) staying.push_back(weak);
        else following.emplace_back(std::move(h), it->second);
    }

    internal::XmlStore& store = *target.store;
    // Copied out first, because source is itself repointed to the copy when its handle is among
    // those following.
    pugi::xml_node old = source.node;
    bool wholeTree = old.parent() == oldTree->doc;
    // Comes before the rebinding below, so that the handles take the epoch as it stands after this
    // mark.
    if (!wholeTree) store.MarkRemoved(old);
    for (auto& [h, copied] : following) {
        h->tree = target.tree;
        h->node = copied;
        h->boundAt = store.epoch;
        // Only a detached tree needs the list of its handles, since only such a tree can later be
        // the source of this move.
        if (target.tree->detached) target.tree->handles.push_back(h);
    }
    if (wholeTree) {
        // The nodes stay allocated until the tree goes, so no removal is marked; this flag is what
        // makes XmlNodeList::Item refuse them.
        oldTree->retired = true;
        oldTree->handles.clear();
    } else {
        oldTree->handles = std::move(staying);
        // Frees the old subtree, which is why it was marked and its handles repointed beforehand.
        old.parent().remove_child(old);
    }
}

}  // namespace

XmlNode::XmlNode(std::shared_ptr<XmlHandle> handle) : handle_(std::move(handle)) {}
XmlNode::~XmlNode() = default;

// A missing handle counts as a removed node. The result is the shared handle itself, not a copy,
// so a change made through it is seen by whoever shares it.
XmlHandle& XmlNode::Checked() const {
    if (!handle_ || !handle_->Valid())
        throw XmlException("The XML node was removed from its document.");
    return *handle_;
}

std::string XmlNode::Name() const {
    const pugi::xml_node& n = Checked().node;
    switch (n.type()) {
        case pugi::node_document: return "#document";
        case pugi::node_pcdata: return "#text";
        case pugi::node_cdata: return "#cdata-section";
        case pugi::node_comment: return "#comment";
        default: return n.name();
    }
}

std::string XmlNode::Value() const {
    const pugi::xml_node& n = Checked().node;
    switch (n.type()) {
        case pugi::node_pcdata:
        case pugi::node_cdata:
        case pugi::node_comment:
        case pugi::node_pi: return n.value();
        default: return {};
    }
}

// The walk includes the starting node, so a text node gives its own text. Comments and processing
// instructions add nothing.
std::string XmlNode::TextContent() const {
    std::string text;
    internal::ForEachInSubtree(Checked().node, [&](pugi::xml_node n) {
        if (IsText(n)) text += n.value();
    });
    return text;
}

std::string XmlNode::GetAttribute(const std::string& name) const {
    // A missing attribute needs no test: pugixml gives an empty attribute, whose value is "".
    return Checked().node.attribute(name.c_str()).value();
}

void XmlNode::SetAttribute(const std::string& name, const std::string& value) {
    XmlHandle& h = Checked();
    pugi::xml_node& n = h.node;
    if (n.type() != pugi::node_element) throw XmlException("Only elements have attributes.");
    if (!internal::IsXmlName(name))
        throw XmlException("\"" + name + "\" is not a valid attribute name.");
    pugi::xml_attribute attr = n.attribute(name.c_str());
    if (!attr) {
        attr = n.append_attribute(name.c_str());
        // ForEachElement skips names the store does not know; without this note it would report ""
        // for the new attribute.
        h.store->attributeNames.insert(name);
    }
    attr.set_value(value.c_str());
}

int XmlNode::AttributeCount() const {
    int count = 0;
    for (pugi::xml_attribute a = Checked().node.first_attribute(); a; a = a.next_attribute())
        ++count;
    return count;
}

std::string XmlNode::AttributeName(int index) const {
    pugi::xml_attribute a = Checked().node.first_attribute();
    for (int i = 0; a && i < index; ++i) a = a.next_attribute();
    // A negative index never enters the loop and leaves a at the first attribute, so it needs its
    // own test. With two attributes, index 2 runs off the end and a is empty.
    if (index < 0 || !a)
        throw OutOfBoundsException("Attribute index " + Str(index) + " is out of range.");
    return a.name();
}

int XmlNode::ChildCount() const {
    int count = 0;
    for (pugi::xml_node c = Checked().node.first_child(); c; c = c.next_sibling()) ++count;
    return count;
}

Ref<XmlNode> XmlNode::Child(int index) const {
    const XmlHandle& h = Checked();
    pugi::xml_node c = h.node.first_child();
    for (int i = 0; c && i < index; ++i) c = c.next_sibling();
    if (index < 0 || !c)
        throw OutOfBoundsException("Child index " + Str(index) + " is out of range.");
    return Wrap(h, c);
}

Ref<XmlNode> XmlNode::FirstChild() const {
    const XmlHandle& h = Checked();
    return Wrap(h, h.node.first_child());
}

Ref<XmlNode> XmlNode::LastChild() const {
    const XmlHandle& h = Checked();
    return Wrap(h, h.node.last_child());
}

Ref<XmlNode> XmlNode::NextSibling() const {
    const XmlHandle& h = Checked();
    return Wrap(h, h.node.next_sibling());
}

Ref<XmlNode> XmlNode::PreviousSibling() const {
    const XmlHandle& h = Checked();
    return Wrap(h, h.node.previous_sibling());
}

Ref<XmlNode> XmlNode::Parent() const {
    const XmlHandle& h = Checked();
    // For the document itself this is an empty node, which Wrap turns into Nil.
    pugi::xml_node p = h.node.parent();
    // A detached element's tree holder is no node of the document.
    if (h.tree->detached && p.type() == pugi::node_document) return nullptr;
    return Wrap(h, p);
}

Ref<XmlNode> XmlNode::AppendChild(const Ref<XmlNode>& node) {
    XmlHandle& target = Checked();
    // Both nodes are checked before anything is changed.
    XmlHandle& source = node->Checked();
    if (source.store != target.store)
        throw XmlException("The node belongs to another document.");
    pugi::xml_node_type parentType = target.node.type();
    if (parentType != pugi::node_element && parentType != pugi::node_document)
        throw XmlException("Only elements and the document can have children.");
    if (source.node.type() == pugi::node_document)
        throw XmlException("A document cannot be appended.");
    if (parentType == pugi::node_document) {
        if (source.node.type() != pugi::node_element)
            throw XmlException("The document can hold elements only.");
        pugi::xml_node root = internal::FirstElementChild(target.node);
        // Appending the present root again is allowed and moves it behind its siblings; any other
        // element is refused while a root exists.
        if (root && root != source.node)
            throw XmlException("The document already has a document element.");
    }

    if (source.tree == target.tree) {
        // Within one tree pugixml only relinks the node, so its address and the handles to it stay
        // good. It refuses when the target is the node itself or lies below it.
        if (!target.node.append_move(source.node))
            throw XmlException("A node cannot be moved below itself.");
    } else if (source.tree->detached) {
        MoveFromDetachedTree(target, source);
    } else {
        throw XmlException(
            "A node of the document cannot move below an element that is not in it yet.");
    }
    // The caller's object stays usable after a copy too, as its handle then points at the new
    // node.
    return node;
}

void XmlNode::RemoveChild(const Ref<XmlNode>& node) {
    XmlHandle& parent = Checked();
    XmlHandle& child = node->Checked();
    // Only a direct child passes; a grandchild is refused.
    if (child.store != parent.store || child.tree != parent.tree ||
        child.node.parent() != parent.node)
        throw XmlException("The node is not a child of this node.");
    pugi::xml_node gone = child.node;
    // Must precede the removal: pugixml may give the freed addresses to new nodes, and an old
    // handle would then seem to point at a live one.
    parent.store->MarkRemoved(gone);
    parent.node.remove_child(gone);
}

namespace {

// The wanted attributes' values of one element. A name that no element of the store has is
// never looked for: a whole-document walk then costs no more than the names that can be there.
class AttributePicker {
public:
    // values_ takes its size from the member names_, as the parameter is already moved from; this
    // relies on names_ being declared first.
    AttributePicker(std::vector<std::string> names, const internal::XmlStore& store)
        : names_(std::move(names)), values_(names_.size()) {
        // Asked once, so a name first added to the store during the walk still reads as "".
        for (const std::string& name : names_) present_.push_back(store.MayHaveAttribute(name));
    }

    // Each search goes on from where the one before stopped, so names asked in the order the
    // element holds them are found in one pass over its attributes.
    const std::string_view* Pick(pugi::xml_node element) {
        // Starts afresh for each element. With attributes a, b, c and the names a, c, the second
        // search begins at b, so three comparisons find both.
        pugi::xml_attribute hint;
        for (std::size_t i = 0; i < names_.size(); ++i)
            values_[i] = present_[i] ? element.attribute(names_[i].c_str(), hint).value() : "";
        return values_.data();
    }

private:
    std::vector<std::string> names_;
    std::vector<bool> present_;
    // Overwritten for each element, so visitors must copy what they keep. The views point into the
    // document's own text.
    std::vector<std::string_view> values_;
};

// Calls visit on every element named `element` strictly below root, in document order.
template <class F>
void ForEachNamedBelow(pugi::xml_node root, const std::string& element, F&& visit) {
    const char* wanted = element.c_str();
    internal::ForEachInSubtree(root, [&](pugi::xml_node n) {
        // Only elements (and processing instructions) have names; a text's is "".
        const char* name = n.name();
        // The first character settles most mismatches without a call. An empty wanted name equals
        // a text's "", which the type test then rejects.
        if (name[0] == wanted[0] && std::strcmp(name, wanted) == 0 &&
            n.type() == pugi::node_element && n != root)
            visit(n);
    });
}

}  // namespace

void XmlNode::ForEachElement(
    const std::string& element, const std::string& first, const std::string& second,
    const std::function<void(std::string_view, std::string_view)>& visit) const {
    const XmlHandle& h = Checked();
    // The order here fixes the slots: values[0] is first, values[1] is second.
    AttributePicker picker({first, second}, *h.store);
    ForEachNamedBelow(h.node, element, [&](pugi::xml_node n) {
        const std::string_view* values = picker.Pick(n);
        visit(values[0], values[1]);
    });
}

void XmlNode::ForEachElement(
    const std::string& element, const std::vector<std::string>& attributes,
    const std::function<void(const std::string_view* values)>& visit) const {
    const XmlHandle& h = Checked();
    AttributePicker picker(attributes, *h.store);
    // With no attributes named, visit still runs for each match, but its pointer must not be read.
    ForEachNamedBelow(h.node, element, [&](pugi::xml_node n) { visit(picker.Pick(n)); });
}

Ref<XmlNodeList> XmlNode::Xql(const std::string& expression) const {
    const XmlHandle& h = Checked();
    auto impl = std::make_unique<XmlNodeList::Impl>();
    try {
        pugi::xpath_query query(expression.c_str());
        if (!query) throw XmlException(query.result().description());
        // An expression such as count(//a) yields a number and stops here.
        if (query.return_type() != pugi::xpath_type_node_set)
            throw XmlException("The XPath expression \"" + expression + "\" selects no nodes.");
        pugi::xpath_node_set found = query.evaluate_node_set(h.node);
        // pugixml does not promise document order for a fresh result.
        found.sort();
        impl->nodes.reserve(found.size());
        for (const pugi::xpath_node& x : found) {
            // An attribute result has no node. The test is made per result, so //a/@b raises only
            // when some a has a b, and otherwise gives an empty list.
            if (!x.node())
                throw XmlException("The XPath expression \"" + expression +
                                   "\" selects attributes, not nodes.");
            impl->nodes.push_back(x.node());
        }
    } catch (const pugi::xpath_exception& e) {
        throw XmlException("The XPath expression \"" + expression + "\" is not valid: " +
                           e.what());
    }
    impl->store = h.store;
    impl->tree = h.tree;
    // Lets the list tell removals made after this query from earlier ones.
    impl->epoch = h.store->epoch;
    return New<XmlNodeList>(std::move(impl));
}

std::string XmlNode::ToString() const {
    const XmlHandle& h = Checked();
    if (h.node.type() == pugi::node_document) return internal::SerializeDocument(h.tree->doc);
    return internal::SerializeNode(h.node);
}

}  // namespace platform
