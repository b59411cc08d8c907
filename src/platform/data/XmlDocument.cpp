// XmlDocument over pugixml. Loading parses into a fresh store and only then takes it over, so a
// failed load changes nothing and nodes of the old content stay usable.
#include "platform/data/XmlDocument.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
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

[[noreturn]] void ThrowTooLarge(const std::string& path, std::size_t limit) {
    throw IOException("Cannot read \"" + path + "\": it holds more than " +
                          Str(static_cast<int64_t>(limit)) + " bytes, the most a document may",
                      EFBIG);
}

// The whole file, read straight into one buffer of its size (and one byte more, to meet the
// end without growing); a file that grows while it is read is still read whole, up to limit
// bytes. Only a regular file: a FIFO would hold the start until a writer came, a device would
// never end.
void ReadWholeFile(const std::string& path, ParseBuffer& buffer, std::size_t limit) {
    limit = std::min(limit, SIZE_MAX - 1);
    internal::FileDescriptor fd = OpenRegularFile(path);
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0) ThrowRead(path, errno);
    const auto size = static_cast<std::uintmax_t>(st.st_size > 0 ? st.st_size : 0);
    if (size > limit) ThrowTooLarge(path, limit);
    buffer.Grow(static_cast<std::size_t>(size) + 1);
    for (;;) {
        if (buffer.Size() == buffer.Capacity()) {
            // A byte past the bound tells a file that grew beyond it.
            if (buffer.Size() > limit) ThrowTooLarge(path, limit);
            buffer.Grow(std::min(buffer.Capacity() * 2, limit + 1));
        }
        ssize_t n = ::read(fd.Get(), buffer.Data() + buffer.Size(),
                           buffer.Capacity() - buffer.Size());
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowRead(path, errno);
        }
        if (n == 0) break;
        buffer.Added(static_cast<std::size_t>(n));
    }
    if (buffer.Size() > limit) ThrowTooLarge(path, limit);
}

// The width of the text's code units as pugixml guesses its encoding: 4 and 2 for UTF-32 and
// UTF-16 (by a byte order mark or a "<" in them), 1 for the rest.
std::size_t UnitWidth(const char* text, std::size_t size) {
    if (size < 4) return 1;
    const auto* d = reinterpret_cast<const unsigned char*>(text);
    if ((d[0] == 0 && d[1] == 0 && d[2] == 0xFE && d[3] == 0xFF) ||
        (d[0] == 0xFF && d[1] == 0xFE && d[2] == 0 && d[3] == 0) ||
        (d[0] == 0 && d[1] == 0 && d[2] == 0 && d[3] == 0x3C) ||
        (d[0] == 0x3C && d[1] == 0 && d[2] == 0 && d[3] == 0))
        return 4;
    if ((d[0] == 0xFE && d[1] == 0xFF) || (d[0] == 0xFF && d[1] == 0xFE) ||
        (d[0] == 0 && d[1] == 0x3C) || (d[0] == 0x3C && d[1] == 0))
        return 2;
    return 1;
}

// XmlException when the text holds a NUL character: pugixml ends the text at the first, and
// what follows it (a whole catalog's worth of garbage) would pass unseen.
void CheckNoNul(const char* text, std::size_t size, const std::string& source) {
    const std::size_t width = UnitWidth(text, size);
    std::size_t at = size;
    if (width == 1) {
        if (const void* nul = std::memchr(text, 0, size))
            at = static_cast<std::size_t>(static_cast<const char*>(nul) - text);
    } else {
        for (std::size_t i = 0; i + width <= size && at == size; i += width) {
            bool zero = true;
            for (std::size_t j = 0; j < width; ++j) zero = zero && text[i + j] == 0;
            if (zero) at = i;
        }
    }
    if (at < size)
        throw XmlException("Cannot read XML from " + source + ": a NUL character at byte " +
                           Str(static_cast<int64_t>(at)) + ".");
}

// Parsed as a fragment, pugixml keeps the text it otherwise skips outside the root element.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_fragment;

// What is wrong at the top of the document (outside the root element), or nullptr.
const char* TopLevelFault(const pugi::xml_document& doc) {
    bool root = false;
    for (pugi::xml_node c = doc.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            return "text outside the root element";
        root = root || c.type() == pugi::node_element;
    }
    return root ? nullptr : "no root element";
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
    const char* fault = TopLevelFault(fresh->main->doc);
    if (!fault) fault = internal::WellFormednessFault(fresh->main->doc, *fresh);
    if (fault) throw XmlException("Cannot read XML from " + source + ": " + fault + ".");
    return fresh;
}

}  // namespace

XmlDocument::XmlDocument() : XmlNode(DocumentHandle(std::make_shared<internal::XmlStore>())) {}
XmlDocument::~XmlDocument() = default;

void XmlDocument::LoadXml(const Ref<FolderItem>& file, std::size_t limit) {
    const std::string& path = file->Path();
    const std::string source = "\"" + path + "\"";
    ParseBuffer buffer;
    ReadWholeFile(path, buffer, limit);
    CheckNoNul(buffer.Data(), buffer.Size(), source);
    auto fresh = std::make_shared<internal::XmlStore>();
    // Parsed where it was read: the document keeps the buffer, even when the parse fails.
    const std::size_t size = buffer.Size();
    pugi::xml_parse_result result = fresh->main->doc.load_buffer_inplace_own(
        buffer.Release(), size, kParseOptions, pugi::encoding_auto);
    handle_ = DocumentHandle(Parsed(result, std::move(fresh), source));
}

void XmlDocument::LoadXml(const std::string& text) {
    CheckNoNul(text.data(), text.size(), "the text");
    auto fresh = std::make_shared<internal::XmlStore>();
    pugi::xml_parse_result result =
        fresh->main->doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_auto);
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
