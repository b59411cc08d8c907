// The main window's tile grid: rebuilding it for the kind on show, clearing it, going back one
// level, and the browsing mark.
#include <memory>

#include "app/Prefs.h"
#include "browse/Navigation.h"
#include "browse/TileContainer.h"
#include "browse/TileGrid.h"
#include "browse/TileHost.h"
#include "browse/TrackQueries.h"
#include "catalog/Filter.h"
#include "mainwindow/MainWindow.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNodeList.h"
#include "platform/ui/ClosedControlsMemory.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopScrollbar.h"
#include "platform/ui/Timer.h"

using namespace platform;

namespace {

// A press on a tile writes the window's chosen track or key and marks the guest as browsing.
class WindowTileHost final : public browse::TileHost {
  public:
    explicit WindowTileHost(MainWindow& w) : w_(w) {}
    std::string TypeOfTile() const override { return w_.TypeOfTile; }
    void SetClickTime(int64_t ticks) override {
        w_.ClickTime = ticks;
        w_.TilePressPending = true;  // the canvas takes this touch next
    }
    std::string Filter(const std::string& title) const override { return catalog::Filter(title); }
    void SetClickPath(const std::string& key) override { w_.ClickPath = key; }
    void SetChosenTrack(const std::string& path, const std::string& title,
                        const std::string& artist, const std::string& id,
                        const Ref<Picture>& image) override {
        w_.TrackPath = path;
        w_.TrackTitle = title;
        w_.TrackArtist = artist;
        w_.TrackId = id;
        w_.TrackImage = image;
    }
    void Browsing() override { w_.Browsing(); }

  private:
    MainWindow& w_;
};

}  // namespace

void MainWindow::MakeTiles() {
    PreferencesModule::Prefs& prefs = *PreferencesModule::Preferences();
    const int spacing = prefs["TileSpacing"].IntegerValue();
    browse::TileSize size;
    if (prefs["AutoTitleCards"].BooleanValue()) {
        size = browse::AutoTileSize(Canvas1()->Height(), TileLines);
    } else {
        const int height = prefs["TileSize"].IntegerValue();
        size = browse::ManualTileSize(height, prefs["TileWidth"].IntegerValue());
    }
    ClearTiles();
    Lookup<DesktopScrollbar>("Scrollbar1")->SetValue(0);

    const browse::TileKind kind = browse::KindOf(TypeOfTile);
    if (kind == browse::TileKind::Unknown) return;
    auto builder = std::make_unique<browse::TileGridBuilder>(
        Canvas1(), browse::TileGridLayout{size, spacing, browse::EffectiveTileLines(TileLines)},
        std::make_shared<WindowTileHost>(*this), std::make_shared<browse::TilePictureLoader>(),
        nullptr);
    switch (kind) {
        case browse::TileKind::Genre:
            Tiles.Show(std::move(builder), browse::GenreTileSource(GenreList));
            // Back on the genres after a search of thousands of tracks: their tiles are gone,
            // and the memory they took goes back to the system.
            platform::ReturnMemoryOfClosedControls();
            break;
        case browse::TileKind::Album: {
            // The genre's tracks without an album get a tile of their own, named as the genre.
            auto albums = browse::CollectAlbums(Doc->Xql(browse::GenreTracksQuery(ClickPath)),
                                                ClickPath);
            if (!albums.empty()) LastAlbum = ClickPath;
            Tiles.Show(std::move(builder), browse::AlbumTileSource(std::move(albums)));
            break;
        }
        case browse::TileKind::Track:
            Tiles.Show(std::move(builder),
                       browse::TrackTileSource(Doc->Xql(browse::GenreTracksQuery(ClickPath))));
            break;
        case browse::TileKind::AlbumTrack:
            // LastAlbum holds the genre whose albums were shown: the album is that genre's.
            Tiles.Show(std::move(builder), browse::TrackTileSource(Doc->Xql(
                                               browse::AlbumTracksQuery(ClickPath, LastAlbum))));
            break;
        case browse::TileKind::SearchTrack:
            Tiles.Show(std::move(builder), browse::TrackTileSource(SearchNodes));
            break;
        case browse::TileKind::Unknown:
            break;
    }
}

void MainWindow::ClearTiles() { Tiles.Clear(); }

void MainWindow::Browsing() { BrowsingTimer()->SetRunMode(Timer::Single); }

void MainWindow::BrowsingTimer_Action(Timer*) {}

void MainWindow::Back() {
    const browse::BackStep step = browse::StepForBack(TypeOfTile);
    Ref<DesktopScrollbar> scroll = Lookup<DesktopScrollbar>("Scrollbar1");
    switch (step.action) {
        case browse::BackAction::ScrollToStart:
            scroll->SetValue(0);
            break;
        case browse::BackAction::Rebuild:
            TypeOfTile = step.newTypeOfTile;
            if (step.clickPathFromLastAlbum) ClickPath = LastAlbum;
            MakeTiles();
            scroll->SetValue(step.restoreScrollFrom == browse::ScrollMemory::Album
                                 ? AlbumScrollBackValue
                                 : GenreScrollBackValue);
            break;
        case browse::BackAction::None:
            break;
    }
}
