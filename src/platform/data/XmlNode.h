// XmlNode: an element, text or the document node of an XmlDocument, with attribute access,
// tree editing and XPath 1.0 queries. A node keeps its document's content alive; using a node
// after it was removed from its document raises XmlException.
#pragma once

#include <memory>
#include <functional>
#include <string>
#include <vector>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

namespace internal {
struct XmlHandle;
}

class XmlNodeList;

class XmlNode : public Object {
public:
    // Made by the documents, lists and nodes themselves.
    explicit XmlNode(std::shared_ptr<internal::XmlHandle> handle);
    ~XmlNode() override;

    // The element's name; "#document", "#text", "#cdata-section" or "#comment" for the others.
    std::string Name() const;
    // The text of a text, CDATA or comment node; "" for elements and the document.
    std::string Value() const;
    // All text below this node, joined in document order.
    std::string TextContent() const;

    // The attribute's text; "" when absent.
    std::string GetAttribute(const std::string& name) const;
    // Replaces an earlier value; a new attribute goes after the others, so attributes keep the
    // order in which they were first set. A name that is not an XML name raises XmlException.
    void SetAttribute(const std::string& name, const std::string& value);
    int AttributeCount() const;
    // The name of attribute index (from 0); OutOfBoundsException past the end.
    std::string AttributeName(int index) const;

    // Direct children (white space between elements is not kept, so these are the elements,
    // texts and CDATA sections). Counting walks every child, and Child(index) walks from the
    // first child to index: a loop over the children by index is quadratic. Walk them with
    // FirstChild and NextSibling.
    int ChildCount() const;
    // Child index from 0; OutOfBoundsException past the end.
    Ref<XmlNode> Child(int index) const;
    // Nil when there is none.
    Ref<XmlNode> FirstChild() const;
    Ref<XmlNode> LastChild() const;
    Ref<XmlNode> NextSibling() const;
    Ref<XmlNode> PreviousSibling() const;
    // Nil for the document and for an element that is not in a document yet.
    Ref<XmlNode> Parent() const;

    // Appends node as the last child and returns it. node is an element made by this document's
    // CreateElement (with what was appended below it) or a node of this document, which moves.
    // A node of another document, a node moved into itself or a second document element raises
    // XmlException.
    Ref<XmlNode> AppendChild(const Ref<XmlNode>& node);
    // Removes and destroys a child; later use of it, or of anything below it, raises
    // XmlException. Other nodes stay valid. A node that is not a child raises XmlException.
    void RemoveChild(const Ref<XmlNode>& node);

    // The nodes selected by an XPath 1.0 expression from this node, in document order; an empty
    // list when nothing matches. A malformed expression, or one that does not select nodes,
    // raises XmlException.
    Ref<XmlNodeList> Xql(const std::string& expression) const;
    Ref<XmlNodeList> XPathQuery(const std::string& expression) const { return Xql(expression); }

    // Every element named `element` below this node (what "//element" selects), in document
    // order, handed to visit as the values of two of its attributes ("" when absent). One walk
    // that makes no node objects, for passes over a whole large document.
    void ForEachElement(const std::string& element, const std::string& first,
                        const std::string& second,
                        const std::function<void(std::string_view, std::string_view)>& visit) const;
    // The same with any number of attributes: visit gets their values in the order named.
    // Naming them in the order the elements hold them makes the walk quickest.
    void ForEachElement(const std::string& element, const std::vector<std::string>& attributes,
                        const std::function<void(const std::string_view* values)>& visit) const;

    // The node as XML text (the whole document, declaration included, for the document).
    std::string ToString() const;

protected:
    // The handle after checking that the node is still there (XmlException otherwise).
    internal::XmlHandle& Checked() const;

    std::shared_ptr<internal::XmlHandle> handle_;
};

}  // namespace platform
