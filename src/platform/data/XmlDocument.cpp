// XmlDocument over pugixml. Loading parses into a fresh store and only then takes it over, so a
// failed load changes nothing and nodes of the old content stay usable.
#include "platform/data/XmlDocument.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/data/internal/XmlStore.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FolderItem.h"
#include "platform/io/internal/FileDescriptor.h"

namespace platform {
namespace {

std::shared_ptr<internal::XmlHandle> DocumentHandle(std::shared_ptr<internal::XmlStore> store) {
    auto tree = store->main;
    pugi::xml_node node = tree->doc;
    return std::make_shared<internal::XmlHandle>(
        internal::XmlHandle{std::move(store), std::move(tree), node, 0});
}

[[noreturn]] void ThrowRead(const std::string& path, int err) {
    throw IOException("Cannot read \"" + path + "\": " + std::strerror(err), err);
}

std::string ReadWholeFile(const std::string& path) {
    internal::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) ThrowRead(path, errno);
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0) ThrowRead(path, errno);
    if (S_ISDIR(st.st_mode)) ThrowRead(path, EISDIR);
    std::string bytes;
    if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowRead(path, errno);
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    return bytes;
}

// What pugixml accepts but XML does not: more than one root element, or an attribute given
// twice in one element. Nullptr when neither.
const char* WellFormednessFault(const pugi::xml_document& doc) {
    int roots = 0;
    for (pugi::xml_node c = doc.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && ++roots > 1) return "more than one root element";
    const char* fault = nullptr;
    internal::ForEachInSubtree(doc, [&](pugi::xml_node n) {
        if (fault) return;
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
            for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute())
                if (std::strcmp(a.name(), b.name()) == 0) fault = "an attribute given twice";
    });
    return fault;
}

}  // namespace

XmlDocument::XmlDocument() : XmlNode(DocumentHandle(std::make_shared<internal::XmlStore>())) {}
XmlDocument::~XmlDocument() = default;

void XmlDocument::LoadXml(const Ref<FolderItem>& file) {
    const std::string& path = file->Path();
    Replace(ReadWholeFile(path), "\"" + path + "\"");
}

void XmlDocument::LoadXml(const std::string& text) { Replace(text, "the text"); }

void XmlDocument::Replace(const std::string& buffer, const std::string& source) {
    auto fresh = std::make_shared<internal::XmlStore>();
    pugi::xml_parse_result result = fresh->main->doc.load_buffer(
        buffer.data(), buffer.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result) {
        throw XmlException("Cannot read XML from " + source + ": " + result.description() +
                               " at byte " + Str(static_cast<int64_t>(result.offset)) + ".",
                           static_cast<int>(result.status));
    }
    // pugixml lets these through; they are not well-formed, and saving would keep them.
    if (const char* fault = WellFormednessFault(fresh->main->doc))
        throw XmlException("Cannot read XML from " + source + ": " + fault + ".");
    handle_ = DocumentHandle(std::move(fresh));
}

Ref<XmlNode> XmlDocument::DocumentElement() const {
    const internal::XmlHandle& h = Checked();
    pugi::xml_node root = internal::FirstElementChild(h.node);
    if (!root) return nullptr;
    return New<XmlNode>(internal::MakeHandle(h.store, h.tree, root));
}

Ref<XmlNode> XmlDocument::CreateElement(const std::string& name) {
    if (!internal::IsXmlName(name))
        throw XmlException("\"" + name + "\" is not a valid element name.");
    const internal::XmlHandle& h = Checked();
    auto tree = std::make_shared<internal::XmlTree>();
    tree->detached = true;
    pugi::xml_node element = tree->doc.append_child(pugi::node_element);
    element.set_name(name.c_str());
    return New<XmlNode>(internal::MakeHandle(h.store, tree, element));
}

void XmlDocument::SaveXml(const Ref<FolderItem>& file) const {
    const FolderItem& target = *file;
    std::string text = internal::SerializeDocument(Checked().tree->doc);
    try {
        WriteFileAtomically(file, text);
    } catch (const IOException& e) {
        throw XmlException("Cannot save the XML document to \"" + target.Path() +
                               "\": " + e.Message(),
                           e.ErrorNumber());
    }
}

}  // namespace platform
