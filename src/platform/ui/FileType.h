// FileType: a kind of file the program's open dialogs filter by. Its string form is its Name;
// taking the string form the first time registers it, so a dialog filter can name it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

class FileType : public Object {
  public:
    const std::string& Name() const { return name_; }
    void SetName(const std::string& v) { name_ = v; }
    // One or more extensions, ".txt" or "txt", separated by ";" or ",".
    const std::string& Extensions() const { return extensions_; }
    void SetExtensions(const std::string& v) { extensions_ = v; }
    const std::string& MacType() const { return macType_; }
    void SetMacType(const std::string& v) { macType_ = v; }
    const std::string& MacCreator() const { return macCreator_; }
    void SetMacCreator(const std::string& v) { macCreator_ = v; }
    const std::string& MimeType() const { return mimeType_; }
    void SetMimeType(const std::string& v) { mimeType_ = v; }
    bool Imported() const { return imported_; }
    void SetImported(bool v) { imported_ = v; }
    const std::string& ConformsTo() const { return conformsTo_; }
    void SetConformsTo(const std::string& v) { conformsTo_ = v; }
    const std::string& UTI() const { return uti_; }
    void SetUTI(const std::string& v) { uti_ = v; }

    // The Name; registers the type on first use.
    std::string ToString();
    operator std::string() { return ToString(); }

    // "*.txt" for each extension.
    std::vector<std::string> Patterns() const;

  private:
    std::string name_, extensions_, macType_, macCreator_, mimeType_, conformsTo_, uti_;
    bool imported_ = false;
    bool registered_ = false;
};

// A filter text as a dialog gets it: registered type names separated by ";".
struct FilterEntry {
    std::string name;
    std::vector<std::string> patterns;
};
// The registered types the filter names, in its order; unknown names are left out, so a
// filter naming nothing known filters nothing.
std::vector<FilterEntry> ResolveFilter(const std::string& filter);

// The registry, for tests that start from a clean state.
void ClearRegisteredFileTypes();

}  // namespace platform
