/*
 * Builds one shared file type per namespace in _Initialize; the accessors create nothing and hand
 * out that same object. So _Initialize must run before a dialog asks for a type, since until then
 * the accessor returns Nil.
 */
#include "app/FileTypes.h"

#include <vector>

using platform::FileType;
using platform::Ref;

namespace {

// Extensions carry their leading dot, and conformsTo may list several types separated by commas,
// as the text type does.
Ref<FileType> MakeType(const char* name, const char* extensions, const char* macType,
                       const char* conformsTo, const char* uti) {
    auto t = platform::New<FileType>();
    t->SetName(name);
    t->SetExtensions(extensions);
    t->SetMacType(macType);
    t->SetImported(true);
    t->SetConformsTo(conformsTo);
    t->SetUTI(uti);
    return t;
}

}  // namespace

namespace TextFileType {
namespace {
Ref<FileType> pText;
std::vector<Ref<FileType>> pAllFileTypes;
}  // namespace

// A second call puts a new object in place; references handed out earlier keep the old one.
void _Initialize() {
    pText = MakeType("text/plain", ".txt", "TEXT", "public.data, public.content", "public.text");
    pAllFileTypes = {pText};
    pText->ToString();
}
Ref<FileType> Text() { return pText; }
}  // namespace TextFileType

namespace PngFiletype {
namespace {
Ref<FileType> pPng;
std::vector<Ref<FileType>> pAllFileTypes;
}  // namespace

void _Initialize() {
    pPng = MakeType("image/png", ".png", "PNGf", "public.image", "public.png");
    pAllFileTypes = {pPng};
    pPng->ToString();
}
Ref<FileType> Png() { return pPng; }
}  // namespace PngFiletype
