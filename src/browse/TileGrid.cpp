#include "browse/TileGrid.h"

#include <exception>

#include "browse/TileContainer.h"
#include "catalog/CatalogDocument.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlNode.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/Picture.h"

namespace browse {

using platform::Ref;

TileGridBuilder::TileGridBuilder(Ref<platform::DesktopUIControl> canvas, TileGridLayout layout,
                                 std::shared_ptr<TileHost> host,
                                 std::shared_ptr<TilePictureLoader> loader, Register registerTile)
    : canvas_(std::move(canvas)),
      layout_(layout),
      host_(std::move(host)),
      loader_(std::move(loader)),
      register_(std::move(registerTile)) {}

Ref<TileContainer> TileGridBuilder::Add(const TileItem& item) {
    Ref<TileContainer> tile = platform::New<TileContainer>();
    tile->Build();
    tile->SetTitle(item.key);
    if (item.isTrack) {
        tile->SetTrackTitle(item.trackTitle);
        tile->SetArtist(item.artist);
        tile->SetTrackId(item.trackId);
    }
    const TilePosition at =
        TilePositionAt(count_, layout_.tileLines, layout_.size, layout_.spacing);
    // One size change: the caption and picture take their shares once.
    tile->SetBounds(at.left, at.top, layout_.size.width, layout_.size.height);
    if (item.isTrack) tile->TrackLabel()->SetMultiline(true);
    tile->TrackLabel()->SetText(item.caption);
    tile->SetHost(host_);
    tile->EmbedWithin(canvas_, 0, 0);
    ++count_;
    if (register_) register_(tile);
    tile->TrackImageCanvas()->SetPictureSource(item.picture, loader_);
    return tile;
}

void AddGenreTiles(TileGridBuilder& builder, const Ref<platform::Dictionary>& genreList) {
    platform::Dictionary& list = genreList.Get();
    for (int i = 0; i < list.KeyCount(); ++i) {
        TileItem item;
        item.key = list.Key(i).StringValue();
        item.caption = item.key;
        item.picture.kind = TilePictureKind::Given;
        try {
            item.picture.picture = list.Value(list.Key(i)).ObjectValue<platform::Picture>();
        } catch (const std::exception&) {
            // Not a picture: the tile shows its caption over the black background.
        }
        builder.Add(item);
    }
}

void AddTrackTiles(TileGridBuilder& builder, const Ref<platform::XmlNodeList>& tracks) {
    platform::XmlNodeList& list = tracks.Get();
    for (int i = 0; i < list.Length(); ++i) {
        Ref<platform::XmlNode> node = list.Item(i);
        TileItem item;
        item.isTrack = true;
        item.key = catalog::TrackFilePath(*node);
        item.trackTitle = node->GetAttribute("Title");
        item.artist = node->GetAttribute("Artist");
        item.trackId = node->GetAttribute("TrackId");
        item.caption = item.trackTitle + "\n" + item.artist;
        item.picture.kind = TilePictureKind::TrackCover;
        item.picture.path = node->GetAttribute("TrackImage");
        builder.Add(item);
    }
}

std::vector<AlbumEntry> CollectAlbums(const Ref<platform::XmlNodeList>& tracks) {
    platform::XmlNodeList& list = tracks.Get();
    platform::Dictionary seen;  // a-z folded keys, first form kept
    std::vector<AlbumEntry> albums;
    for (int i = 0; i < list.Length(); ++i) {
        Ref<platform::XmlNode> node = list.Item(i);
        std::string name = node->GetAttribute("Album");
        if (name.empty() || seen.HasKey(name)) continue;
        try {
            Ref<platform::FolderItem> file =
                platform::FolderItem::FromPath(catalog::TrackFilePath(*node));
            Ref<platform::FolderItem> folder = file->Parent();
            std::string folderPath = folder->NativePath();
            seen.SetValue(name, true);
            albums.push_back({std::move(name), std::move(folderPath)});
        } catch (const std::exception&) {
            // No folder for this track: a later track of the album may still add it.
        }
    }
    return albums;
}

int AddAlbumTiles(TileGridBuilder& builder, const std::vector<AlbumEntry>& albums) {
    for (const AlbumEntry& album : albums) {
        TileItem item;
        item.key = album.name;
        item.caption = album.name;
        item.picture.kind = TilePictureKind::AlbumFolder;
        item.picture.path = FirstJpegIn(album.folder);
        builder.Add(item);
    }
    return static_cast<int>(albums.size());
}

}  // namespace browse
