// What a change of page asks of the window: the attract timer's re-arming, the page-bound
// timers and animation, and the run-time layout of the card settings frame and search page.
#pragma once

#include <string>

namespace mainwindow {

// T(x): x computed in double precision, cut toward zero to a whole pixel.
int Truncate(double x);

// The attract timer on a page change. Only a period above 600 ms is re-armed.
inline constexpr int kAttractRearmFloor = 600;
inline constexpr int kAttractHomePeriod = 60000;
inline constexpr int kAttractAdvertPeriod = 45000;
inline constexpr int kAttractCdPeriod = 20000;
struct AttractRearm {
    bool change = false;  // false: leave mode and period alone
    bool run = false;     // Multiple when true, Off when false
    int period = 0;
    bool fullHeightAdCanvas = false;  // page 5: AdCanvas as high as the page panel
};
AttractRearm RearmAttract(int currentPeriod, int page, int homePage);

// The page-bound work of a page (everything but the attract timer and the frame centring).
struct PageWork {
    bool advertRotation = false;  // AdTimer Multiple, a new advert, the canvas nudged
    bool spinCd = false;          // CdSpinner1 started (stopped otherwise)
    bool searchPage = false;      // laid out, reset, SearchTimeOut Single
    bool listDrives = false;      // GetDrives
    bool versionCaption = false;  // VersionLabel set
    bool unsavedWarning = false;  // the banner tells the owner when the settings are not on disk
                                  // or no sound goes out
    bool confirmTimeOut = false;  // J5eJTOlPy8 Single
};
PageWork WorkOf(int page);

// One axis of centring: T(outerStart + outerSize * 0.5 - innerSize * 0.5).
int CentredStart(int outerStart, int outerSize, int innerSize);

// The search page for the current sizes.
struct SearchLayout {
    int keyboardHeight = 0;
    int keyboardLeft = 0;  // from the search page's left edge
    int keyboardWidth = 0;
    int keyboardTop = 0;
    int rectTop = 0;  // SearchRect, and the tops of the selectors and the error label
    int errorLabelLeft = 0;
};
// keyboardFullWidth: the keyboard's width where it is not capped (see resize::FitKeyboard).
SearchLayout LayOutSearch(int keyboardFullWidth, int panelHeight, int searchRectHeight,
                          int searchRectLeft, int errorLabelWidth);

// The banner on the settings menu while the last save of the settings failed, while no sound
// goes out, or both.
inline constexpr const char* kSettingsNotSavedMessage = "Settings could not be saved";
inline constexpr const char* kNoSoundOutputMessage = "No sound output";
std::string SettingsMenuWarning(bool settingsNotSaved, bool noSoundOutput);

// "Zelvora " and the application's version.
inline constexpr const char* kProductName = "Zelvora";

}  // namespace mainwindow
