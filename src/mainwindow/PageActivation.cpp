/*
 * Works out what a page change requires as plain values, touching no control itself. The page
 * handler asks RearmAttract and WorkOf for decisions, and CentredStart and LayOutSearch for
 * positions, then applies them. No state is kept between calls, so results depend on the arguments
 * alone.
 */
#include "mainwindow/PageActivation.h"

#include "mainwindow/Pages.h"
#include "resize/Layout.h"

namespace mainwindow {

int Truncate(double x) { return static_cast<int>(x); }

AttractRearm RearmAttract(int currentPeriod, int page, int homePage) {
    if (currentPeriod <= kAttractRearmFloor) return {};
    if (page == homePage) return {true, true, kAttractHomePeriod, false};
    if (page == kAdvertPage) return {true, true, kAttractAdvertPeriod, true};
    if (page == kCdPage) return {true, true, kAttractCdPeriod, false};
    // The timer is off here, yet its period stays above the floor, so a later page change can
    // start it again.
    return {true, false, kAttractHomePeriod, false};
}

PageWork WorkOf(int page) {
    PageWork w;
    w.advertRotation = page == kAdvertPage;
    w.spinCd = page == kCdPage;
    w.searchPage = page == kSearchPage;
    w.listDrives = page == kImportPage;
    w.versionCaption = page == kSettingsMenuPage;
    w.unsavedWarning = page == kSettingsMenuPage;
    w.confirmTimeOut = page == kConfirmPage;
    return w;
}

std::string SettingsMenuWarning(bool settingsNotSaved, bool noSoundOutput) {
    if (settingsNotSaved && noSoundOutput)
        return std::string(kSettingsNotSavedMessage) + ". " + kNoSoundOutputMessage;
    if (settingsNotSaved) return kSettingsNotSavedMessage;
    if (noSoundOutput) return kNoSoundOutputMessage;
    return {};
}

int CentredStart(int outerStart, int outerSize, int innerSize) {
    // An inner size larger than the outer gives a negative offset, cut toward zero: 0, 100 and 105
    // give -2.5, hence -2.
    return Truncate(outerStart + outerSize * 0.5 - innerSize * 0.5);
}

SearchLayout LayOutSearch(int keyboardFullWidth, int panelHeight, int searchRectHeight,
                          int searchRectLeft, int errorLabelWidth) {
    SearchLayout l;
    const resize::KeyboardFit fit =
        resize::FitKeyboard(keyboardFullWidth, panelHeight, searchRectHeight);
    l.keyboardHeight = fit.height;
    l.keyboardLeft = fit.left;
    l.keyboardWidth = fit.width;
    l.keyboardTop = Truncate(panelHeight * 0.5 - l.keyboardHeight * 0.5);
    // With a panel of 1080, a keyboard of 400 and a box of 60, keyboardTop is 340 and rectTop 260.
    l.rectTop = l.keyboardTop - 20 - searchRectHeight;
    l.errorLabelLeft = searchRectLeft - 10 - errorLabelWidth;
    return l;
}

}  // namespace mainwindow
