// XmlDocument over pugixml. Loading parses into a fresh store and only then takes it over, so a
// failed load changes nothing and nodes of the old content stay usable.
#include "platform/data/XmlDocument.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/data/internal/XmlCheck.h"
#include "platform/data/internal/XmlStore.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FolderItem.h"
#include "platform/io/RegularFile.h"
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

// A buffer from pugixml's allocator, so that a document can parse it in place and keep it.
class ParseBuffer {
public:
    ParseBuffer() = default;
    ParseBuffer(const ParseBuffer&) = delete;
    ParseBuffer& operator=(const ParseBuffer&) = delete;
    ~ParseBuffer() {
        if (data_) pugi::get_memory_deallocation_function()(data_);
    }

    char* Data() const noexcept { return data_; }
    std::size_t Size() const noexcept { return size_; }
    std::size_t Capacity() const noexcept { return capacity_; }
    void Grow(std::size_t capacity) {
        char* bigger = static_cast<char*>(pugi::get_memory_allocation_function()(capacity));
        if (!bigger) throw std::bad_alloc();
        if (size_ > 0) std::memcpy(bigger, data_, size_);
        if (data_) pugi::get_memory_deallocation_function()(data_);
        data_ = bigger;
        capacity_ = capacity;
    }
    void Added(std::size_t n) noexcept { size_ += n; }
    // Hands the bytes over to whoever frees them with pugixml's deallocator.
    char* Release() noexcept {
        char* data = data_;
        data_ = nullptr;
        size_ = capacity_ = 0;
        return data;
    }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0, capacity_ = 0;
};

// The whole file, read straight into one buffer of its size (and one byte more, to meet the
// end without growing); a file that grows while it is read is still read whole. Only a regular
// file: a FIFO would hold the start until a writer came, a device would never end.
void ReadWholeFile(const std::string& path, ParseBuffer& buffer) {
    internal::FileDescriptor fd = OpenRegularFile(path);
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0) ThrowRead(path, errno);
    buffer.Grow(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0) + 1);
    for (;;) {
        if (buffer.Size() == buffer.Capacity()) buffer.Grow(buffer.Capacity() * 2);
        ssize_t n = ::read(fd.Get(), buffer.Data() + buffer.Size(),
                           buffer.Capacity() - buffer.Size());
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowRead(path, errno);
        }
        if (n == 0) break;
        buffer.Added(static_cast<std::size_t>(n));
    }
}

// A fresh store holding what pugixml made of the text, or XmlException saying why not.
std::shared_ptr<internal::XmlStore> Parsed(pugi::xml_parse_result result,
                                           std::shared_ptr<internal::XmlStore> fresh,
                                           const std::string& source) {
    if (!result) {
        throw XmlException("Cannot read XML from " + source + ": " + result.description() +
                               " at byte " + Str(static_cast<int64_t>(result.offset)) + ".",
                           static_cast<int>(result.status));
    }
    // pugixml lets these through; they are not well-formed, and saving would keep them.
    if (const char* fault = internal::WellFormednessFault(fresh->main->doc, *fresh))
        throw XmlException("Cannot read XML from " + source + ": " + fault + ".");
    return fresh;
}

}  // namespace

XmlDocument::XmlDocument() : XmlNode(DocumentHandle(std::make_shared<internal::XmlStore>())) {}
XmlDocument::~XmlDocument() = default;

void XmlDocument::LoadXml(const Ref<FolderItem>& file) {
    const std::string& path = file->Path();
    ParseBuffer buffer;
    ReadWholeFile(path, buffer);
    auto fresh = std::make_shared<internal::XmlStore>();
    // Parsed where it was read: the document keeps the buffer, even when the parse fails.
    const std::size_t size = buffer.Size();
    pugi::xml_parse_result result = fresh->main->doc.load_buffer_inplace_own(
        buffer.Release(), size, pugi::parse_default, pugi::encoding_auto);
    handle_ = DocumentHandle(Parsed(result, std::move(fresh), "\"" + path + "\""));
}

void XmlDocument::LoadXml(const std::string& text) {
    auto fresh = std::make_shared<internal::XmlStore>();
    pugi::xml_parse_result result = fresh->main->doc.load_buffer(
        text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    handle_ = DocumentHandle(Parsed(result, std::move(fresh), "the text"));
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
