/*
 * Makes a throwaway program folder on disk and the pictures and catalog the browse tests read from
 * it. The constructor creates the folder and registers it as the program folder, the Put methods
 * and WriteCatalog fill it, and the destructor unregisters and deletes it. RgbAt and Near then
 * check rendered pixels against the known picture colours.
 */
#include "BrowseFixtures.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/NamedPictures.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

namespace browsetest {

namespace fs = std::filesystem;
using namespace platform;

Ref<Picture> Solid(int w, int h, Color c) {
    auto p = New<Picture>(w, h);
    auto g = p->Graphics();
    g->SetDrawingColor(c);
    g->FillRectangle(0, 0, w, h);
    return p;
}

ScratchProgram::ScratchProgram() {
    // mkdtemp overwrites the six X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/zelvora-browse-XXXXXX";
    if (!::mkdtemp(tmpl)) throw std::runtime_error("cannot make a scratch folder");
    // The closing slash lets the other methods join paths by plain concatenation, as in dir_ +
    // "Catalog".
    dir_ = std::string(tmpl) + "/";
    fs::create_directories(dir_ + "Catalog");
    fs::create_directories(dir_ + "Genre Images");
    SetProgramFolder(dir_);
    PutPicture("Resources/zvc.png", kBuiltinBlue, 30, 30, true);
    Pictures::ForgetAll();
}

ScratchProgram::~ScratchProgram() {
    SetProgramFolder("");
    Pictures::ForgetAll();
    std::error_code ec;
    // The error_code form keeps a failed delete from throwing out of the destructor.
    fs::remove_all(dir_, ec);
}

void ScratchProgram::PutPicture(const std::string& relative, Color c, int w, int h, bool png) {
    fs::path p = dir_ + relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        << Solid(w, h, c)->ToData(png ? Picture::Formats::PNG : Picture::Formats::JPEG, 90);
}

void ScratchProgram::PutGarbage(const std::string& relative) {
    fs::path p = dir_ + relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << "this is no picture";
}

void ScratchProgram::Remove(const std::string& relative) {
    std::error_code ec;
    fs::remove(dir_ + relative, ec);
}

namespace {

// Works one character at a time, so the ampersands it adds are not escaped again: a&b becomes
// a&amp;b. Apostrophes can stay because CatalogXml puts its attributes in double quotes.
std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

std::string ScratchProgram::CatalogXml(const std::vector<TrackSpec>& tracks,
                                       const std::string& programPath) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Catalog>\n";
    for (size_t i = 0; i < tracks.size(); ++i) {
        const TrackSpec& t = tracks[i];
        const std::string id = std::to_string(i);
        // Ids are positions in the list, so the third track without an image of its own gets id 2
        // and Catalog/2.jpg.
        const std::string image =
            t.trackImage.empty() ? programPath + "Catalog/" + id + ".jpg" : t.trackImage;
        xml += "<Track TrackImage=\"" + Escaped(image) + "\" Path=\"" + Escaped(t.path) +
               "\" Format=\"mp3\" Year=\"0\" SubGenre=\"\" Genre=\"" + Escaped(t.genre) +
               "\" AlbumArtist=\"\" Album=\"" + Escaped(t.album) + "\" Artist=\"" +
               Escaped(t.artist) + "\" Title=\"" + Escaped(t.title) + "\" TrackId=\"" + id +
               "\"/>\n";
    }
    return xml + "</Catalog>\n";
}

Ref<XmlDocument> ScratchProgram::WriteCatalog(const std::vector<TrackSpec>& tracks) {
    for (const TrackSpec& t : tracks) {
        if (t.path.empty()) continue;
        fs::create_directories(fs::path(t.path).parent_path());
        // Only a missing file is created; opening an existing one for writing would empty the
        // media a test had put there.
        if (!fs::exists(t.path)) std::ofstream(t.path) << "";
    }
    const std::string xml = CatalogXml(tracks, dir_);
    std::ofstream(dir_ + "Catalog/Catalog.xml") << xml;
    auto doc = New<XmlDocument>();
    doc->LoadXml(xml);
    return doc;
}

uint32_t RgbAt(const Ref<Picture>& shot, int x, int y) { return shot->PixelAt(x, y) & 0xFFFFFF; }

// Each channel is compared on its own, which leaves room for JPEG loss and scaling. With a
// tolerance of 40, a red of 185 still matches 220 but 179 does not.
bool Near(uint32_t rgb, Color c, int tol) {
    int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return std::abs(r - c.Red()) <= tol && std::abs(g - c.Green()) <= tol &&
           std::abs(b - c.Blue()) <= tol;
}

}  // namespace browsetest
