// FakeTagReader: a tag reader without files, for tests of the catalog. The test keeps the
// FakeTagFile it hands out and looks at it afterwards (written properties, saves).
#pragma once

#include <memory>
#include <string>

#include "platform/core/Dictionary.h"
#include "platform/tags/TagReader.h"

namespace platform {

struct FakeTagFile {
    bool hasTag = true;
    bool holdsAudio = true;
    std::string title, artist, album, genre;
    int year = 0;
    // What Properties gives (a copy): a genre can be a text, a list, or absent.
    Ref<Dictionary> properties = New<Dictionary>();
    bool propertiesFail = false;  // Properties raises
    std::string cover;
    bool setPropertiesFails = false;  // SetProperties raises
    bool saveFails = false;           // Save raises
    bool saveResult = true;
    int saveCount = 0;
};

class FakeTagReader final : public TagReader {
  public:
    explicit FakeTagReader(std::shared_ptr<FakeTagFile> file) : file_(std::move(file)) {}

    bool HasTag() const override { return file_->hasTag; }
    bool HoldsAudio() const override { return file_->holdsAudio; }
    std::string Title() const override { return file_->title; }
    std::string Artist() const override { return file_->artist; }
    std::string Album() const override { return file_->album; }
    std::string Genre() const override { return file_->genre; }
    int Year() const override { return file_->year; }
    Ref<Dictionary> Properties() const override;
    std::string CoverArt() const override { return file_->cover; }
    // Stores each entry in the file's properties (a text becomes a one-text list, as TagLib
    // would give it back); GENRE and ALBUM also change the fields.
    void SetProperties(const Dictionary& entries) override;
    bool Save() override;

  private:
    std::shared_ptr<FakeTagFile> file_;
};

}  // namespace platform
