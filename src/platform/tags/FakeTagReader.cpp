/*
 * Answers a reader's calls from a shared FakeTagFile, whose flags make Properties, SetProperties
 * or Save raise. Changes go straight into that struct, so its other holders see them at once,
 * whether or not Save is called.
 */
#include "platform/tags/FakeTagReader.h"

#include <vector>

#include "platform/core/Exceptions.h"

namespace platform {

Ref<Dictionary> FakeTagReader::Properties() const {
    if (file_->propertiesFail) throw RuntimeException("The fake file's properties fail.");
    auto copy = New<Dictionary>();
    const Dictionary& from = *file_->properties;
    for (int i = 0; i < from.KeyCount(); ++i) copy->SetValue(from.Key(i), from.Value(from.Key(i)));
    return copy;
}

void FakeTagReader::SetProperties(const Dictionary& entries) {
    // Raised before the first entry, so a failing call leaves the fields and properties as they
    // were.
    if (file_->setPropertiesFails) throw IOException("The fake file's tags cannot be set.");
    for (int i = 0; i < entries.KeyCount(); ++i) {
        const Variant& value = entries.Value(entries.Key(i));
        std::vector<std::string> list = value.GetType() == Variant::Type::TextList
                                            ? value.TextListValue()
                                            : std::vector<std::string>{value.StringValue()};
        // The fields follow, as a real tag's would.
        if (entries.Key(i).KeyEquals(Variant("GENRE"))) file_->genre = list.empty() ? "" : list[0];
        if (entries.Key(i).KeyEquals(Variant("ALBUM"))) file_->album = list.empty() ? "" : list[0];
        // This comes last because the list is moved from here, and the two fields above read its
        // first text.
        file_->properties->SetValue(entries.Key(i), Variant(std::move(list)));
    }
}

bool FakeTagReader::Save() {
    if (file_->saveFails) throw IOException("The fake file cannot be saved.");
    ++file_->saveCount;
    return file_->saveResult;
}

}  // namespace platform
