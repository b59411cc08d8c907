// The page numbers of PagePanel1 that the window's own code names.
#pragma once

namespace mainwindow {

inline constexpr int kPageCount = 19;

inline constexpr int kJukeboxBrowsePage = 0;
inline constexpr int kSettingsMenuPage = 1;
inline constexpr int kPlayerPage = 2;
inline constexpr int kCardSettingsPage = 3;
inline constexpr int kSearchPage = 4;
inline constexpr int kAdvertPage = 5;
inline constexpr int kImportPage = 8;
inline constexpr int kHomeBrowsePage = 9;
inline constexpr int kCdPage = 12;
inline constexpr int kConfirmPage = 16;

}  // namespace mainwindow
