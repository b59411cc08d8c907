// The window's own paint beneath its controls: the background of the current picture set
// stretched over the window and, on the home page, the logo centred at its own size.
#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "mainwindow/BackdropPlacement.h"
#include "mainwindow/MainWindow.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

using platform::Picture;
using platform::Ref;

namespace {

void DrawAt(platform::Graphics& g, const Ref<Picture>& p, const mainwindow::PlacedRect& r) {
    Picture& picture = *p;  // no picture raises here, before anything is drawn
    g.DrawPicture(p, r.left, r.top, r.width, r.height, 0, 0, picture.Width(), picture.Height());
}

// The path of the operator's file named by a preference, through the path lookup; empty when
// none is named.
std::string OperatorFile(const std::string& setting) {
    if (setting.empty()) return {};
    return mainwindow::OperatorPicturePath(setting, platform::ProgramFolder()->NativePath());
}

}  // namespace

void MainWindow::Event_Paint(platform::Graphics& g, const platform::PaintAreas&) {
    PreferencesModule::Prefs& prefs = *PreferencesModule::Preferences();
    const bool jukebox = mainwindow::PictureSetFor(prefs["NavStyle"].StringValue()) ==
                         mainwindow::PictureSet::Jukebox;
    if (prefs["ShowBackImage"].BooleanValue()) PaintBackground(g, jukebox);
    if (PagePanel1()->SelectedPanelIndex() != HomePage) return;
    if (!prefs["ShowLogo"].BooleanValue()) return;
    PaintLogo(g, jukebox);
}

void MainWindow::PaintBackground(platform::Graphics& g, bool jukebox) {
    const mainwindow::PlacedRect whole = mainwindow::StretchedOver(g.Width(), g.Height());
    try {
        PreferencesModule::Prefs& prefs = *PreferencesModule::Preferences();
        const std::string file =
            OperatorFile(prefs[jukebox ? "JukeboxBackImage" : "HomeBackImage"].StringValue());
        // The file is read on a worker: until it answers, and when it is no picture, the
        // built-in one is drawn.
        Ref<Picture> own = file.empty() ? nullptr : mBackgroundPictures.Held(file);
        DrawAt(g, own ? own : (jukebox ? Pictures::Jukebox() : Pictures::Home()), whole);
        return;
    } catch (const platform::RuntimeException&) {
        // Any failure of the operator's picture gives the built-in one.
    }
    DrawAt(g, jukebox ? Pictures::Jukebox() : Pictures::Home(), whole);
}

void MainWindow::PaintLogo(platform::Graphics& g, bool jukebox) {
    auto centred = [&g](const Ref<Picture>& p) {
        Picture& picture = *p;
        return mainwindow::CentredIn(g.Width(), g.Height(), picture.Width(), picture.Height());
    };
    try {
        PreferencesModule::Prefs& prefs = *PreferencesModule::Preferences();
        const std::string file =
            OperatorFile(prefs[jukebox ? "JukeboxLogoImage" : "HomeLogoImage"].StringValue());
        Ref<Picture> logo = file.empty() ? nullptr : mLogoPictures.Held(file);
        if (!logo) logo = jukebox ? Pictures::JukeboxLogo() : Pictures::HomeLogo();
        DrawAt(g, logo, centred(logo));
        return;
    } catch (const platform::RuntimeException&) {
        // As for the background.
    }
    Ref<Picture> logo = jukebox ? Pictures::JukeboxLogo() : Pictures::HomeLogo();
    DrawAt(g, logo, centred(logo));
}
