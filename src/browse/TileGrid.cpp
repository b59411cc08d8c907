/*
 * Fills a canvas with tiles by taking items from a source in index order and handing them to the
 * builder. A source turns one index of a genre list, track list or album list into a TileItem; the
 * builder creates the container, gives it the item's texts, bounds, host and picture source, and
 * embeds it. The Add functions run a whole source through the builder at once, while a caller
 * holding a TileSource can fetch single items and place them with MakeAt. Making a tile decodes no
 * picture file, since its canvas is only told where the picture comes from.
 */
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
    Ref<TileContainer> tile = MakeAt(count_, item, 0);
    // The count moves on only after the tile was made, so an exception in MakeAt leaves the place
    // free for the next Add. Registration comes last and receives a tile that is already embedded.
    ++count_;
    if (register_) register_(tile);
    return tile;
}

// Leaves count_ and the register callback alone, so a tile can be made for any index in any order
// without disturbing later Add calls. The caller must pass the item that belongs to the index, as
// nothing here checks that the two match.
Ref<TileContainer> TileGridBuilder::MakeAt(int index, const TileItem& item, int shift) {
    Ref<TileContainer> tile = platform::New<TileContainer>();
    tile->Build();
    tile->SetTitle(item.key);
    if (item.isTrack) {
        tile->SetTrackTitle(item.trackTitle);
        tile->SetArtist(item.artist);
        tile->SetTrackId(item.trackId);
    }
    const TilePosition at = TilePositionAt(index, layout_.tileLines, layout_.size, layout_.spacing);
    // One size change: the caption and picture take their shares once.
    tile->SetBounds(at.left + shift, at.top, layout_.size.width, layout_.size.height);
    // A track caption holds a line feed between title and artist, so the label needs multiline
    // mode; genre and album captions keep the label's own setting.
    if (item.isTrack) tile->TrackLabel()->SetMultiline(true);
    tile->TrackLabel()->SetText(item.caption);
    tile->SetHost(host_);
    tile->EmbedWithin(canvas_, 0, 0);
    // The picture is fitted to the canvas size at first need, so the bounds are set before the
    // source is handed over.
    tile->TrackImageCanvas()->SetPictureSource(item.picture, loader_);
    return tile;
}

namespace {

// Placement continues from the builder's current count, so a second source run through the same
// builder is appended after the first.
void AddAll(TileGridBuilder& builder, const TileSource& source) {
    for (int i = 0; i < source.Count(); ++i) builder.Add(source.Item(i));
}

class GenreSource final : public TileSource {
  public:
    // Get raises on a Nil list, which makes the error appear when the source is created and not at
    // the first Count or Item call.
    explicit GenreSource(const Ref<platform::Dictionary>& list) : list_(list) { list_.Get(); }
    int Count() const override { return list_->KeyCount(); }
    TileItem Item(int index) const override {
        platform::Dictionary& list = list_.Get();
        TileItem item;
        item.key = list.Key(index).StringValue();
        item.caption = item.key;
        // Given marks a picture that is already in memory; if the lookup below fails it stays Nil,
        // and ChooseTilePicture returns that Nil without trying any fallback.
        item.picture.kind = TilePictureKind::Given;
        try {
            item.picture.picture = list.Value(list.Key(index)).ObjectValue<platform::Picture>();
        } catch (const std::exception&) {
            // Not a picture: the tile shows its caption over the black background.
        }
        return item;
    }

  private:
    Ref<platform::Dictionary> list_;
};

class TrackSource final : public TileSource {
  public:
    explicit TrackSource(const Ref<platform::XmlNodeList>& tracks) : tracks_(tracks) {
        tracks_.Get();
    }
    int Count() const override { return tracks_->Length(); }
    TileItem Item(int index) const override {
        Ref<platform::XmlNode> node = tracks_->Item(index);
        TileItem item;
        item.isTrack = true;
        item.key = catalog::TrackFilePath(*node);
        item.trackTitle = node->GetAttribute("Title");
        item.artist = node->GetAttribute("Artist");
        item.trackId = node->GetAttribute("TrackId");
        item.caption = item.trackTitle + "\n" + item.artist;
        item.picture.kind = TilePictureKind::TrackCover;
        // Only the path is stored. An empty or unreadable one is dealt with when the picture is
        // first needed, where the chain moves on to the fallback cover.
        item.picture.path = node->GetAttribute("TrackImage");
        return item;
    }

  private:
    Ref<platform::XmlNodeList> tracks_;
};

class AlbumSource final : public TileSource {
  public:
    explicit AlbumSource(std::vector<AlbumEntry> albums) : albums_(std::move(albums)) {}
    int Count() const override { return static_cast<int>(albums_.size()); }
    TileItem Item(int index) const override {
        // The cast turns a negative index into a huge one, so at() throws for it just as it does
        // for an index past the end.
        const AlbumEntry& album = albums_.at(static_cast<std::size_t>(index));
        TileItem item;
        item.key = album.name;
        item.caption = album.name;
        item.picture.kind = TilePictureKind::AlbumFolder;
        // The folder is listed each time an item is made, not when the albums are collected, so a
        // source used one index at a time spreads that disk work over the tiles.
        item.picture.path = FirstJpegIn(album.folder);
        return item;
    }

  private:
    std::vector<AlbumEntry> albums_;
};

}  // namespace

std::unique_ptr<TileSource> GenreTileSource(const Ref<platform::Dictionary>& genreList) {
    return std::make_unique<GenreSource>(genreList);
}

void AddGenreTiles(TileGridBuilder& builder, const Ref<platform::Dictionary>& genreList) {
    AddAll(builder, GenreSource(genreList));
}

std::unique_ptr<TileSource> TrackTileSource(const Ref<platform::XmlNodeList>& tracks) {
    return std::make_unique<TrackSource>(tracks);
}

void AddTrackTiles(TileGridBuilder& builder, const Ref<platform::XmlNodeList>& tracks) {
    AddAll(builder, TrackSource(tracks));
}

// Walks the tracks once and keeps the first usable track of each album. With unnamed set to
// "Other", the Album values "Blue", "BLUE", "" and "Red" give Blue, Other and Red, in that order.
std::vector<AlbumEntry> CollectAlbums(const Ref<platform::XmlNodeList>& tracks,
                                      std::string_view unnamed) {
    platform::XmlNodeList& list = tracks.Get();
    platform::Dictionary seen;  // a-z folded keys, first form kept
    std::vector<AlbumEntry> albums;
    for (int i = 0; i < list.Length(); ++i) {
        Ref<platform::XmlNode> node = list.Item(i);
        std::string name = node->GetAttribute("Album");
        if (name.empty()) name = unnamed;
        if (name.empty() || seen.HasKey(name)) continue;
        try {
            Ref<platform::FolderItem> file =
                platform::FolderItem::FromPath(catalog::TrackFilePath(*node));
            Ref<platform::FolderItem> folder = file->Parent();
            std::string folderPath = folder->NativePath();
            // The name is marked as seen only once the folder is known; marking it earlier would
            // make the HasKey test skip later tracks that could still supply one. It must also
            // precede the push_back, which moves the name away.
            seen.SetValue(name, true);
            albums.push_back({std::move(name), std::move(folderPath)});
        } catch (const std::exception&) {
            // No folder for this track: a later track of the album may still add it.
        }
    }
    return albums;
}

std::unique_ptr<TileSource> AlbumTileSource(std::vector<AlbumEntry> albums) {
    return std::make_unique<AlbumSource>(std::move(albums));
}

int AddAlbumTiles(TileGridBuilder& builder, const std::vector<AlbumEntry>& albums) {
    // The source takes its own copy of the entries, so the caller's list is unchanged and can
    // still be counted below.
    AddAll(builder, AlbumSource(albums));
    return static_cast<int>(albums.size());
}

}  // namespace browse
