/*
 * Lays out a fixed-size modal window with the terms in a read-only text area and two buttons below
 * it, then binds each button to its handler. One handler writes the agreement to the preference
 * store and closes the window, the other ends the program. The store must exist before the window
 * is used.
 */
#include "app/GameForm.h"

#include "app/Prefs.h"
#include "app/TermsText.h"
#include "platform/ui/DesktopApplication.h"

using platform::DesktopButton;
using platform::DesktopTextArea;

void GameForm::Layout() {
    SetSize(600, 400);
    SetType(kTypeMovableModal);
    SetTitle("Agree to EULA");
    SetHasCloseButton(false);
    SetHasMinimizeButton(false);
    SetHasMaximizeButton(false);
    SetHasFullScreenButton(false);
    SetResizeable(false);
    SetMinimumWidth(64);
    SetMinimumHeight(64);
    SetMaximumWidth(32000);
    SetMaximumHeight(32000);
    SetDefaultLocation(1);
    SetVisible(true);
}

void GameForm::_CreateControls0() {
    textArea1_ = Add<DesktopTextArea>("TextArea1");
    // The text area ends at 20 + 283 = 303, which leaves 26 px above the buttons at 329.
    textArea1_->SetBounds(20, 20, 560, 283);
    textArea1_->SetLockLeft(true);
    textArea1_->SetLockTop(true);
    textArea1_->SetLockRight(true);
    textArea1_->SetLockBottom(true);
    textArea1_->SetTabIndex(0);
    textArea1_->SetAllowFocusRing(false);
    textArea1_->SetAllowTabs(false);
    textArea1_->SetReadOnly(true);
    textArea1_->SetMultiline(true);
    textArea1_->SetAllowStyledText(false);
    textArea1_->SetHasBorder(true);
    textArea1_->SetHasHorizontalScrollbar(true);
    textArea1_->SetHasVerticalScrollbar(true);
    textArea1_->SetAllowSpellChecking(false);
    textArea1_->SetHideSelection(true);
    textArea1_->SetLineSpacing(1.0);
    textArea1_->SetTextAlignment(0);
    textArea1_->SetText(TermsOfUseText());

    agreeButton_ = Add<DesktopButton>("AgreeButton");
    // Centred: (600 - 120) / 2 = 240, so a new window or button width needs a new left edge.
    agreeButton_->SetBounds(240, 329, 120, 42);
    agreeButton_->SetLockLeft(true);
    agreeButton_->SetLockBottom(true);
    agreeButton_->SetTabIndex(1);
    agreeButton_->SetCaption("Agree");

    exitButton_ = Add<DesktopButton>("ExitButton");
    exitButton_->SetBounds(20, 329, 80, 42);
    exitButton_->SetLockLeft(true);
    exitButton_->SetLockBottom(true);
    exitButton_->SetTabIndex(2);
    exitButton_->SetCaption("Exit");

    agreeButton_->Pressed.Bind(this, &GameForm::AgreeButton_Pressed);
    exitButton_->Pressed.Bind(this, &GameForm::ExitButton_Pressed);
}

// Preferences() is dereferenced without a check, so PreferencesModule::Initialize must have run
// first.
void GameForm::AgreeButton_Pressed(DesktopButton*) {
    (*PreferencesModule::Preferences())["GameState"] = true;
    // Closed after the write, so code that waited on the window finds the agreement already
    // recorded.
    Close();
}

// Leaves "GameState" as it was, so quitting here records no agreement.
void GameForm::ExitButton_Pressed(DesktopButton*) { platform::DesktopApplication::Quit(); }
