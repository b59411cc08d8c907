/*
 * Turns the state of the running program into text a script can compare: controls of a window, the
 * player and its queue, the tile grid, and the preference file. The two control readings share one
 * lookup by dotted name, which throws std::invalid_argument when the name leads to no control.
 * FilePreference instead answers in brackets when there is no store, file or key, so those cases
 * can be read like a value. The tile readings share one rule for a tile's caption and differ in
 * which tiles they take and in what order.
 */
#include "Readings.h"

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/Prefs.h"
#include "browse/TileContainer.h"
#include "controls/CdSpinner.h"
#include "controls/FlatSelectionButton.h"
#include "controls/FlatToggleButton.h"
#include "controls/FlatToggleSwitch.h"
#include "controls/FlatValueBar.h"
#include "controls/MessageContainer.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Pair.h"
#include "platform/data/JSONItem.h"
#include "platform/io/FolderItem.h"
#include "platform/io/RegularFile.h"
#include "platform/ui/DesktopButton.h"
#include "platform/ui/DesktopContainer.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopListBox.h"
#include "platform/ui/DesktopTextArea.h"
#include "platform/ui/DesktopTextField.h"
#include "player/PlayQueueEntry.h"
#include "player/Player.h"

namespace drive {

using platform::Ref;

namespace {

// The control under a dotted name: "A.B" is B registered inside the container A.
Ref<platform::DesktopUIControl> Find(platform::DesktopWindow& window, const std::string& name) {
    // For "Player1.Wmp1" the first pass finds Player1 in the window's registry and moves on to
    // Player1's own registry, where the second pass looks up Wmp1.
    Ref<platform::Object> found;
    platform::DesktopControlRegistry* registry = &window.Registry();
    std::istringstream parts(name);
    for (std::string part; std::getline(parts, part, '.');) {
        if (!registry) throw std::invalid_argument("\"" + name + "\": no such control");
        found = registry->Find(part);
        auto container = platform::RefCast<platform::DesktopContainer>(found);
        // Null is fine after the last part, since a plain control ends the name; if another part
        // follows, the next pass throws.
        registry = container ? &container->Registry() : nullptr;
    }
    auto control = platform::RefCast<platform::DesktopUIControl>(found);
    // An empty name also ends here, because the loop never ran and found was never set.
    if (!control) throw std::invalid_argument("\"" + name + "\": no such control");
    return control;
}

// A password field shows a bullet per character.
std::string Bullets(const std::string& text) {
    // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte
    // "é" gives one bullet.
    std::string out;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) out += "\xE2\x80\xA2";
    return out;
}

template <class T>
T* As(const Ref<platform::DesktopUIControl>& c) {
    return dynamic_cast<T*>(c.get());
}

}  // namespace

std::string ControlText(platform::DesktopWindow& window, const std::string& name) {
    Ref<platform::DesktopUIControl> c = Find(window, name);
    // The first cast that succeeds decides the text, so a type derived from another one tested
    // here has to be tested before its base.
    if (auto* l = As<platform::DesktopLabel>(c)) return l->Text();
    if (auto* b = As<platform::DesktopButton>(c)) return b->Caption();
    if (auto* f = As<platform::DesktopTextField>(c))
        return f->Password() ? Bullets(f->Text()) : f->Text();
    if (auto* a = As<platform::DesktopTextArea>(c)) return a->Text();
    if (auto* list = As<platform::DesktopListBox>(c)) {
        // Only column 0 of each row is read.
        std::string rows;
        for (int i = 0; i < list->RowCount(); ++i)
            rows += (i ? " | " : "") + list->CellTextAt(i, 0);
        return rows;
    }
    if (auto* s = As<FlatToggleSwitch>(c)) return s->Value() ? s->TextTrue() : s->TextFalse();
    if (auto* t = As<FlatToggleButton>(c)) return t->Value() ? "on" : "off";
    if (auto* v = As<FlatValueBar>(c)) return v->BarText() + " " + std::to_string(v->Value());
    if (auto* s = As<FlatSelectionButton>(c)) {
        // Values count from 1, so 2 prints "2 " and Text2; a value outside 1 to 4 prints the
        // number alone, which keeps the index inside the array.
        const std::string* texts[] = {&s->Text1(), &s->Text2(), &s->Text3(), &s->Text4()};
        int v = s->Value();
        return std::to_string(v) + (v >= 1 && v <= 4 ? " " + *texts[v - 1] : "");
    }
    if (auto* cd = As<CdSpinner>(c)) return cd->TrackTitle() + " - " + cd->TrackArtist();
    if (auto* m = As<MessageContainer>(c)) return m->Message();
    throw std::invalid_argument("\"" + name + "\" shows no text");
}

std::string ControlGeometry(platform::DesktopWindow& window, const std::string& name) {
    Ref<platform::DesktopUIControl> c = Find(window, name);
    const char* visibility = c->IsShown() ? "shown" : c->Visible() ? "not-shown" : "hidden";
    return std::to_string(c->WindowLeft()) + " " + std::to_string(c->WindowTop()) + " " +
           std::to_string(c->Width()) + " " + std::to_string(c->Height()) + " " + visibility;
}

std::string QueueState(MainWindow& window) {
    Ref<Player> player = window.Player1();
    if (!player) throw std::invalid_argument("the window has no player");
    // Paused is asked first, so it wins over a track that also counts as playing.
    std::string out = player->Paused()           ? "paused"
                      : player->TrackIsPlaying() ? "playing"
                                                 : "stopped";
    if (!player->TrackUrl().empty())
        out += std::string(player->TrackIsBgm() ? " bgm " : " ") +
               platform::FolderItem::FromPath(player->TrackUrl())->Name() + " (" +
               std::to_string(player->TrackPosition()) + " s left)";
    // Each entry brings its own leading separator, so an empty queue adds nothing.
    for (const Ref<platform::Pair>& entry : player->TrackList()) {
        if (player::IsBgmEntry(*entry))
            out += " | bgm " + platform::FolderItem::FromPath(player::EntryPath(*entry))->Name();
        else
            out += " | " + player::EntryRight(*entry);
    }
    return out;
}

std::string FilePreference(const std::string& key) {
    // The store only supplies the path; the value comes from the file, read afresh on each call,
    // so a change not yet saved does not show.
    auto& store = PreferencesModule::Preferences();
    if (!store) return "(no store)";
    std::string text;
    try {
        // Never waits on a FIFO or a device put in the file's place.
        text = platform::ReadRegularFile(store->PreferencesFile()->NativePath(), 1 << 24);
    } catch (const platform::IOException& e) {
        // Any error number other than EINVAL reads as "(no file)", whatever kept the file from
        // being read.
        return e.ErrorNumber() == EINVAL ? "(not a regular file)" : "(no file)";
    }
    auto json = platform::New<platform::JSONItem>();
    json->Load(text);
    if (!json->HasName(key)) return "(absent)";
    platform::Variant v = json->Value(key);
    // A key stored with a nil value reads the same as a missing key.
    return v.IsNil() ? "(absent)" : v.StringValue();
}

namespace {

std::string TileCaption(const TileContainer& t) {
    return t.TrackTitle().empty() ? t.Title() : t.TrackTitle();
}

}  // namespace

std::string TileCaptions(MainWindow& window) {
    std::string out;
    // Follows the order of window.Tiles, wherever the canvas is scrolled.
    for (int i = 0; i < window.Tiles.Count(); ++i)
        out += (i ? " | " : "") + TileCaption(*window.Tiles[i]);
    return out;
}

std::string TileCaptionsInView(MainWindow& window) {
    platform::DesktopUIControl& canvas = *window.Canvas1();
    // Tiles and canvas are compared in window coordinates. A partly visible tile counts, one that
    // merely touches an edge does not: with left 100 and width 300, right is 400, so a tile
    // starting at 399 is in and one at 400 is out.
    const int left = canvas.WindowLeft(), top = canvas.WindowTop();
    const int right = left + canvas.Width(), bottom = top + canvas.Height();
    std::vector<const TileContainer*> seen;
    for (platform::DesktopUIControl* c : canvas.Children()) {
        auto* t = dynamic_cast<const TileContainer*>(c);
        if (t && t->WindowLeft() < right && t->WindowLeft() + t->Width() > left &&
            t->WindowTop() < bottom && t->WindowTop() + t->Height() > top)
            seen.push_back(t);
    }
    // Grid order: column by column, each from the top.
    std::sort(seen.begin(), seen.end(), [](const TileContainer* a, const TileContainer* b) {
        // The pair compares left before top, so a tile at (0, 200) comes before one at (150, 0).
        return std::pair(a->WindowLeft(), a->WindowTop()) <
               std::pair(b->WindowLeft(), b->WindowTop());
    });
    std::string out;
    for (const TileContainer* t : seen) out += (out.empty() ? "" : " | ") + TileCaption(*t);
    return out;
}

}  // namespace drive
