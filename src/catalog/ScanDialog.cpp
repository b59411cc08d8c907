/*
 * Keeps the one shared progress window and sets up its look. Instance, OpenInstance and
 * CloseInstance work on the same slot, which holds a reference to the window; a closed window
 * found there counts as none. The dialog only supplies the label and the bar, and the work that
 * runs sets their text and value.
 */
#include "catalog/ScanDialog.h"

using platform::DesktopLabel;
using platform::DesktopProgressBar;
using platform::Ref;

namespace {

Ref<ScanDialog>& Slot() {
    // Made at the first call and returned by reference, so callers can replace or clear the shared
    // window through it.
    static Ref<ScanDialog> slot;
    return slot;
}

}  // namespace

Ref<ScanDialog> ScanDialog::Instance() {
    Ref<ScanDialog>& slot = Slot();
    if (!slot || slot->IsClosed()) {
        // Filled before the build, so a reach while it builds finds the window being built.
        slot = platform::New<ScanDialog>();
        slot->Build();
    }
    return slot;
}

Ref<ScanDialog> ScanDialog::OpenInstance() {
    Ref<ScanDialog>& slot = Slot();
    // Drops the slot's reference to a window that was closed by other means than CloseInstance.
    if (slot && slot->IsClosed()) slot = nullptr;
    return slot;
}

void ScanDialog::CloseInstance() {
    // The local reference keeps the window alive until Close returns, even if the slot is changed
    // meanwhile.
    if (Ref<ScanDialog> open = OpenInstance()) open->Close();
    Slot() = nullptr;
}

void ScanDialog::Layout() {
    SetSize(600, 144);
    SetType(kTypePlainBox);
    SetTitle("Scan music files");
    SetHasCloseButton(false);
    SetHasMinimizeButton(false);
    SetHasMaximizeButton(false);
    SetHasFullScreenButton(false);
    SetResizeable(false);
    SetDefaultLocation(1);
    SetHasBackgroundColor(false);
    // The line changes for every file; a tenth of a second between frames is plenty to read it.
    SetPaintInterval(100);
    SetVisible(true);
}

void ScanDialog::_CreateControls0() {
    scanLabel_ = Add<DesktopLabel>("ScanLabel");
    // 46 + 509 = 555 of the 600 width, so the margins are 46 and 45; the bar below uses the same
    // left edge and width.
    scanLabel_->SetBounds(46, 11, 509, 37);
    scanLabel_->SetLockLeft(true);
    scanLabel_->SetLockTop(true);
    scanLabel_->SetLockRight(true);
    scanLabel_->SetLockBottom(false);
    scanLabel_->SetEnabled(true);
    scanLabel_->SetVisible(true);
    scanLabel_->SetFontName("System");
    scanLabel_->SetFontSize(20);
    scanLabel_->SetFontUnit(0);
    scanLabel_->SetBold(false);
    scanLabel_->SetItalic(false);
    scanLabel_->SetUnderline(false);
    scanLabel_->SetTextAlignment(2);
    scanLabel_->SetMultiline(false);
    scanLabel_->SetTextColor(platform::ColorGroup(platform::Color::Black()));
    scanLabel_->SetSelectable(false);
    scanLabel_->SetText("Progress");

    scanProgressBar_ = Add<DesktopProgressBar>("ScanProgressBar");
    scanProgressBar_->SetBounds(46, 58, 509, 20);
    scanProgressBar_->SetLockLeft(true);
    scanProgressBar_->SetLockTop(true);
    scanProgressBar_->SetLockRight(true);
    scanProgressBar_->SetLockBottom(false);
    scanProgressBar_->SetEnabled(true);
    scanProgressBar_->SetVisible(true);
    scanProgressBar_->SetMaximumValue(100);
    scanProgressBar_->SetValue(0);
    // The bar starts without a known share; work that reports a percentage must turn this off
    // first, as the drive import does.
    scanProgressBar_->SetIndeterminate(true);
}
