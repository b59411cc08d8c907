// XmlDocument: an XML 1.0 document held in memory, loaded from and saved to files, queried with
// XPath 1.0. The document is itself the document node: Xql, ChildCount, AppendChild and the
// rest of XmlNode work on it. Loading replaces the content; nodes and lists taken before keep
// the old content alive and stay valid.
#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Ref.h"
#include "platform/data/XmlNode.h"

namespace platform {

class FolderItem;

class XmlDocument : public XmlNode {
public:
    // An empty document.
    XmlDocument();
    ~XmlDocument() override;

    // The most bytes a file may hold to be loaded: a document is kept whole in memory.
    static constexpr std::size_t kLoadLimit = std::size_t(512) << 20;

    // Parses the whole file. Text that is not well-formed XML as a whole (an empty file, a NUL
    // anywhere, text or anything but comments and processing instructions before or after the
    // root element) raises XmlException and leaves the document as it was; a file that cannot
    // be read, or that holds more than limit bytes, raises IOException (EFBIG for the size),
    // a Nil file NilObjectException. Any root element is accepted.
    void LoadXml(const Ref<FolderItem>& file, std::size_t limit = kLoadLimit);
    // The same from text.
    void LoadXml(const std::string& text);

    // The root element; Nil when there is none.
    Ref<XmlNode> DocumentElement() const;
    // A new element, not yet in the tree. A name that is not an XML name raises XmlException.
    Ref<XmlNode> CreateElement(const std::string& name);

    // Writes the whole document and replaces the file in one step (a temporary file beside it
    // is renamed over it), so a failed save leaves the old file whole. Failure: XmlException;
    // a Nil file NilObjectException.
    void SaveXml(const Ref<FolderItem>& file) const;
};

}  // namespace platform
