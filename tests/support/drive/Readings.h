// What the drive's reading steps print: a control's text and geometry, the play queue, and a
// preference as stored on disk. Each is one line.
#pragma once

#include <string>

class MainWindow;
namespace platform {
class DesktopWindow;
}

namespace drive {

// The text a control shows: a label's text, a button's caption, a field's text, a list's rows
// (" | " between them), a switch's caption for its value, a value bar's text and value, a
// banner's message (shown or not: geom tells).
// "Player1.Wmp1" names a control inside a container.
std::string ControlText(platform::DesktopWindow& window, const std::string& name);
// "LEFT TOP WIDTH HEIGHT VISIBILITY" in window coordinates; VISIBILITY is "shown", "hidden"
// (its own flag off) or "not-shown" (its page is not current, or a parent does not show).
std::string ControlGeometry(platform::DesktopWindow& window, const std::string& name);
// "STATE [[bgm] FILE-NAME (N s left)] | ENTRY | ENTRY ...": STATE is playing, paused or
// stopped, then the current track's file ("bgm" for background music); an entry is a pick's
// "title,artist,id" or "bgm FILE-NAME".
std::string QueueState(MainWindow& window);
// The value of key in the preference file on disk, written as "pref KEY" writes it.
std::string FilePreference(const std::string& key);
// The tiles of the grid, " | " between them: a track tile's title, another tile's caption.
std::string TileCaptions(MainWindow& window);
// The same of the tiles that reach into the tile canvas's bounds as it is scrolled now.
std::string TileCaptionsInView(MainWindow& window);

}  // namespace drive
