// Scratch program folders for the browse tests: the catalog folder with its document and
// covers, the genre pictures, the resources folder with the built-in fallback picture, and
// album folders beside the music. Everything is made at run time and removed afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Color.h"

namespace platform {
class Picture;
class XmlDocument;
}  // namespace platform

namespace browsetest {

struct TrackSpec {
    std::string title, artist, album, genre;
    std::string path;        // the media file, absolute; made as an empty file when set
    std::string trackImage;  // absolute; "" gives <program>/Catalog/<id>.jpg
};

// Picture colours that tell the sources apart in rendered pixels.
inline constexpr platform::Color kCoverRed = platform::Color::RGB(220, 30, 30);
inline constexpr platform::Color kFallbackGreen = platform::Color::RGB(30, 200, 60);
inline constexpr platform::Color kBuiltinBlue = platform::Color::RGB(30, 60, 220);
inline constexpr platform::Color kStockYellow = platform::Color::RGB(230, 210, 20);
inline constexpr platform::Color kFolderPurple = platform::Color::RGB(150, 40, 170);

platform::Ref<platform::Picture> Solid(int w, int h, platform::Color c);

class ScratchProgram {
  public:
    // Makes the folder and takes it as the program folder.
    ScratchProgram();
    ~ScratchProgram();
    ScratchProgram(const ScratchProgram&) = delete;
    ScratchProgram& operator=(const ScratchProgram&) = delete;

    const std::string& Path() const { return dir_; }  // ends with "/"

    // A JPEG (or PNG) of one colour at path relative to the program folder (folders made).
    void PutPicture(const std::string& relative, platform::Color c, int w = 60, int h = 40,
                    bool png = false);
    // A file that is no picture at all.
    void PutGarbage(const std::string& relative);
    void Remove(const std::string& relative);

    // The catalog document of the tracks (ids from 0), written to Catalog/Catalog.xml.
    platform::Ref<platform::XmlDocument> WriteCatalog(const std::vector<TrackSpec>& tracks);
    static std::string CatalogXml(const std::vector<TrackSpec>& tracks,
                                  const std::string& programPath);

  private:
    std::string dir_;
};

// The rendered colour at x, y (window coordinates), opaque RGB.
uint32_t RgbAt(const platform::Ref<platform::Picture>& shot, int x, int y);
bool Near(uint32_t rgb, platform::Color c, int tolerance = 40);

}  // namespace browsetest
