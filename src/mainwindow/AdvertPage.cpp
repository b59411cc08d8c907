// Adverts: the operator's advert pictures, the choice of the advert shown on page 5, its
// rotation, its paint and the tap that leaves the page.
#include <algorithm>

#include "app/NamedPictures.h"
#include "mainwindow/Adverts.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Random.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

using platform::FolderItem;
using platform::Picture;
using platform::Ref;

namespace {

Ref<Picture> BuiltInAdvert(int r) {
    switch (r) {
        case 0:
            return Pictures::Advert1();
        case 1:
            return Pictures::Advert2();
        default:
            return Pictures::Advert3();
    }
}

// The operator's advert as the canvas keeps it: the paint stretches it over the canvas, so a
// picture larger than the canvas is decoded at the canvas's size (on the side it is larger)
// and its own pixels are never kept. Nil, and raises, as opening the file does.
Ref<Picture> OpenAdvert(const Ref<FolderItem>& file, int width, int height) {
    Ref<Picture> p = Picture::OpenWhenUsed(file);
    if (!p) return nullptr;
    const int w = std::clamp(width, 1, p->Width()), h = std::clamp(height, 1, p->Height());
    if (w == p->Width() && h == p->Height()) return p;
    return Picture::Stretched(p, w, h);
}

void DrawStretched(platform::Graphics& g, const Ref<Picture>& p) {
    Picture& picture = *p;  // no picture raises, which leads to the fallback
    g.DrawPicture(p, 0, 0, g.Width(), g.Height(), 0, 0, picture.Width(), picture.Height());
}

}  // namespace

void MainWindow::GetAdlist() {
    try {
        Ref<FolderItem> folder = platform::ProgramFolder()->Child("Advertising Images");
        for (const Ref<FolderItem>& entry : folder->Children()) {
            std::string path = entry->NativePath();
            // A folder's path ends with "/"; its name still counts.
            std::string_view name(path);
            if (name.size() > 1 && name.back() == '/') name.remove_suffix(1);
            if (mainwindow::IsAdvertPath(name)) AdList.Add(FolderItem::FromPath(path));
        }
    } catch (const platform::RuntimeException&) {
        // A missing or unreadable folder ends the listing; what was listed stays.
    }
}

void MainWindow::GetAdImage() {
    platform::DesktopCanvas& canvas = *AdCanvas();
    platform::Random random;
    auto showBuiltIn = [&] {
        canvas.SetBackdrop(BuiltInAdvert(random.InRange(0, mainwindow::kBuiltInAdverts - 1)));
    };
    try {
        if (AdList.Count() == 0) return showBuiltIn();
        // A picture too large to decode is skipped (its header alone is read).
        const int shown = mainwindow::AdvertToShow(
            random.InRange(0, AdList.LastIndex()), AdList.Count(),
            [this](int i) { return Picture::TooLargeToDecode(AdList[i]); });
        if (shown < 0) return showBuiltIn();
        Ref<FolderItem> file = AdList[shown];
        if (!file->Exists()) return;  // a deleted file leaves the current advert
        canvas.SetBackdrop(OpenAdvert(file, canvas.Width(), canvas.Height()));
    } catch (const platform::RuntimeException&) {
        showBuiltIn();
    }
}

void MainWindow::AdTimer_Action(platform::Timer*) { GetAdImage(); }

void MainWindow::AdCanvas_Paint(platform::DesktopCanvas* sender, platform::Graphics& g,
                                const platform::PaintAreas&) {
    try {
        DrawStretched(g, sender->Backdrop());
    } catch (const platform::RuntimeException&) {
        DrawStretched(g, Pictures::Advert1());
    }
}

bool MainWindow::AdCanvas_MouseDown(platform::DesktopUIControl*, int, int) {
    Browsing();
    TypeOfTile = "genre";
    PagePanel1()->SetSelectedPanelIndex(HomePage);
    MakeTiles();
    return true;
}
