// The 118 named pictures of the interface, in the order the program declares them.
// Each is one PNG file "<name>.png" in the resources folder.
#pragma once

// Calls the macro passed as X once per name, so one list yields the accessor declarations, their
// definitions and the cache slot indices. For Back1 that gives Pictures::Back1(), k_Back1 and the
// file "Back1.png". Each name must therefore be a unique C++ identifier that matches its file's
// spelling, capitals included. Entries have no separator, so X brings its own comma or semicolon.
// A slot's index is its position here, and the cache grows with the list. Every line but the last
// needs its closing backslash, and `folder` is also named directly by the loader.
#define ZELVORA_PICTURE_NAMES(X)                                                               \
    X(LeftButtonImage) X(BackButtonImage) X(RightButtonImage) X(RejectButtonimage) X(Advert3) \
    X(Advert1) X(Advert2) X(popularbuttonimage) X(NewAlbum) X(Refresh) X(Days) X(List)        \
    X(fridayoff) X(friday) X(mondayoff) X(monday) X(saturdayoff) X(saturday) X(thursdayoff)   \
    X(sunday) X(sundayoff) X(thursday) X(tuesday) X(tuesdayoff) X(wednesday) X(wednesdayoff)  \
    X(time1) X(time2) X(time3) X(time4) X(time5) X(time6) X(time7) X(time8) X(time9)          \
    X(time10) X(time11) X(time12) X(time13) X(time14) X(time15) X(time16) X(time17)           \
    X(time18) X(time19) X(time20) X(time21) X(time22) X(time23) X(time24) X(time25)           \
    X(time26) X(time27) X(time28) X(time29) X(time30) X(time31) X(time32) X(time33)           \
    X(time34) X(time35) X(time36) X(time37) X(time38) X(time39) X(time40) X(time41)           \
    X(time42) X(time43) X(time44) X(time45) X(time46) X(time47) X(time48) X(tickno)           \
    X(tickyes) X(ArrowheadLeft) X(ArrowheadRight) X(SearchButtonSmall) X(PlusFlatBlue)        \
    X(MinusFlatBlue) X(DeselectRed) X(SelectBlue) X(FolderMusic800) X(FlashDrive800)          \
    X(titlecards800) X(FullScreen800) X(Back800) X(power800) X(VolumeDown800) X(VolumeUp800)  \
    X(House800) X(Kiosk800) X(Display800) X(menu800) X(HouseGrey800) X(KioskGrey800)         \
    X(folder) X(Back1) X(CDback) X(Pin800) X(Pin) X(Enable800) X(ConfirmBack) X(ConfirmGo)    \
    X(Confirm800) X(CoinOp800) X(Percent800) X(Garbage) X(Language800) X(zvc) X(Clock800)    \
    X(Clock) X(Forward800) X(Jukebox) X(JukeboxLogo) X(HomeLogo) X(Home)
