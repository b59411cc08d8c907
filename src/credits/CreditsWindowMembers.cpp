// The window's credit members and its key handling: coins, the player's keys, the menu, the
// search page and home.
#include "app/Prefs.h"
#include "browse/SearchInput.h"
#include "controls/FlatValueBar.h"
#include "credits/CreditArithmetic.h"
#include "credits/CreditCount.h"
#include "credits/KeyCodes.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Pages.h"
#include "pin/PinLock.h"
#include "platform/core/Text.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "player/Player.h"
#include "player/VolumeRules.h"

// With 2 credits stored and n 3 the result would be negative, so nothing is taken or stored. The
// labels are rewritten in either case.
void MainWindow::RemoveCredit(int n) {
    PreferencesModule::Prefs& prefs = *PreferencesModule::Preferences();
    const credits::Removal removal =
        credits::RemoveCredits(prefs.Get(credits::kCreditKey).Int64Value(), n);
    if (removal.taken) credits::StoreCount(removal.count);
    credits::ShowCredit(*this);
}

// Pays out the whole credits held in PartCredit: 250 adds 2 credits and leaves 50, while 99
// returns early with PartCredit unchanged.
void MainWindow::PercentCredit() {
    const credits::Conversion made = credits::ConvertPart(PartCredit);
    if (made.credits == 0) return;
    // The credit first: should it fail, the part credit is still there for the next coin.
    credits::AddCredit(*this, made.credits);
    PartCredit = made.part;
}

namespace {

// Books one coin by the input's current settings. In percent mode a worth of 50 goes into
// PartCredit, and the second such coin makes it 100, which PercentCredit turns into one credit.
// Otherwise a worth of 2 adds two whole credits and PartCredit is left alone.
void Coin(MainWindow& w, const credits::CoinInput& input) {
    PreferencesModule::Prefs& prefs = *PreferencesModule::Preferences();
    const bool percent = prefs.Get(input.modeKey).BooleanValue();
    if (percent) {
        w.PartCredit = credits::AddPercent(w.PartCredit, prefs.Get(input.worthKey).IntegerValue());
        w.PercentCredit();
    } else {
        credits::AddCredit(w, prefs.Get(input.worthKey).Int64Value());
    }
}

}  // namespace

void credits::ClaimCoinKeys(MainWindow& w) {
    // The claim outlives this call, so it holds a weak reference instead of the parameter w; the w
    // inside the lambda is a new reference, taken for the length of one key.
    platform::WeakRef<MainWindow> window = w.SelfAs<MainWindow>();
    platform::DesktopApplication::SetKeyClaim([window](const std::string& key) {
        const std::optional<credits::CoinInput> input = credits::CoinInputFor(credits::KeyCode(key));
        // False leaves the key unclaimed; that is the answer for other keys, and for coin keys
        // once the window is gone.
        if (!input) return false;
        platform::Ref<MainWindow> w = window.Lock();
        if (!w) return false;
        Coin(*w, *input);
        return true;
    });
}

void credits::ReleaseCoinKeys() { platform::DesktopApplication::SetKeyClaim(nullptr); }

namespace {

// Call this after the volume has changed, since the bar takes its value from the player's volume
// at this moment.
void ShowVolume(MainWindow& w) {
    FlatValueBar& bar = *w.VolumeBar();
    bar.SetVisible(true);
    bar.SetValue(player::VolumeBarValue(w.Player1()->Volume()));
}

}  // namespace

// Reduces the key to its code, lets ActionFor choose by code and page, and carries out that one
// action. It returns true for every key, also when the action is None.
bool MainWindow::Event_KeyDown(const std::string& key) {
    const int code = credits::KeyCode(key);
    const int page = PagePanel1()->SelectedPanelIndex();
    switch (credits::ActionFor(code, page, HomePage)) {
        case credits::KeyAction::None:
            break;
        case credits::KeyAction::DeleteLast:
            SearchText()->SetText(browse::RemoveLastCharacter(SearchText()->Text()));
            break;
        case credits::KeyAction::OpenMenu:
            pin::OpenMenu(*this);
            break;
        case credits::KeyAction::OpenSearch:
            OpenSearch();
            break;
        case credits::KeyAction::RunSearch:
            Search();
            break;
        case credits::KeyAction::GoHome:
            PagePanel1()->SetSelectedPanelIndex(HomePage);
            break;
        case credits::KeyAction::Coin:
            // The result is dereferenced without a test, which relies on ActionFor giving Coin for
            // no code that CoinInputFor rejects.
            Coin(*this, *credits::CoinInputFor(code));
            break;
        case credits::KeyAction::Mute:
            Player1()->Mute();
            break;
        case credits::KeyAction::VolumeDown:
            Player1()->VolMinus();
            ShowVolume(*this);
            break;
        case credits::KeyAction::VolumeUp:
            Player1()->VolPlus();
            ShowVolume(*this);
            break;
        case credits::KeyAction::Pause:
            Player1()->Pause();
            break;
        case credits::KeyAction::Reject:
            Player1()->Reject();
            break;
        case credits::KeyAction::Type:
            // The whole key is appended, although its first character alone decided the action.
            SearchText()->SetText(SearchText()->Text() + platform::Uppercase(key));
            break;
    }
    return true;
}
