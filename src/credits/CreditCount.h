// The credit count kept in the preference "Credit", and its two labels (the "jukebox" style's
// bottom bar and the "home" style's page). Both labels follow every change, whichever style
// is in use.
#pragma once

#include <cstdint>

#include "platform/core/Variant.h"

class MainWindow;

namespace credits {

inline constexpr char kCreditKey[] = "Credit";

// A count as the store keeps it: an Integer while it fits 32 bits, else a 64-bit number.
platform::Variant CountValue(int64_t count);

// Stores the count and writes the preference file at once: money paid must survive a kill or a
// power cut. The store's own guard still keeps an unreadable file from being overwritten.
void StoreCount(int64_t count);

// Adds n credits (the window's AddCredit) and rewrites both labels.
void AddCredit(MainWindow& w, int64_t n);
// Both count labels from the stored count; an absent count shows empty text.
void ShowCredit(MainWindow& w);

// The coin keys (codes 190 to 195) go to w's coin handling from every window of the program,
// dialogs included, and to nothing else; until the window closes.
void ClaimCoinKeys(MainWindow& w);
void ReleaseCoinKeys();

}  // namespace credits
