/*
 * Makes a track's cover square from its tag picture, either as a picture drawn in memory or
 * directly as JPEG bytes.
 */
#include "catalog/scan/CoverPicture.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

namespace catalog {

platform::Ref<platform::Picture> ScanCover(const std::string& pictureBytes) {
    platform::Ref<platform::Picture> source = platform::Picture::FromData(pictureBytes);
    if (!source) return nullptr;
    auto cover = platform::New<platform::Picture>(kCoverSide, kCoverSide);
    // The whole source fills the whole square: a 600 x 300 picture is halved in width only.
    cover->Graphics()->DrawPicture(source, 0, 0, kCoverSide, kCoverSide, 0, 0, source->Width(),
                                   source->Height());
    return cover;
}

std::string ScanCoverJpeg(const std::string& pictureBytes) {
    return platform::Picture::StretchedJpeg(pictureBytes, kCoverSide, kCoverSide, kCoverQuality);
}

}  // namespace catalog
