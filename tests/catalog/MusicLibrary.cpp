/*
 * Builds a music folder on disk, full of odd names, tags and links, and returns with it the list
 * of what a catalog should hold for its files. The MP3s are copies of one base file that is made
 * on first use and then tagged, and each expected entry is written down next to the file it
 * describes. That list is in order of creation, whereas WalkOrder reads the finished folder and
 * gives the media paths in the order a walk meets them. One linked folder has its real files
 * beside the music folder, under the name ElsewhereFolder gives, so whoever clears the library has
 * two folders to clear.
 */
#include "MusicLibrary.h"

#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "catalog/FileDiscovery.h"

namespace catalogtest {
namespace fs = std::filesystem;
using support::media::TrackTags;

namespace {

// Both statics are set up on the first call. The scratch folder must be declared before the path,
// because the path's initializer creates the file inside it.
const std::string& BaseMp3() {
    // Removed when the test program ends (by the process that made it).
    static support::media::MediaScratch scratch;
    static const std::string path = [] {
        std::string p = scratch.Path("base.mp3");
        support::media::MakeMp3(p, 0.2);
        return p;
    }();
    return path;
}

}  // namespace

// Starts from a fresh copy of the untagged base, so tags of a file already at that path do not
// survive. The parent folder must exist.
void WriteMp3(const std::string& path, const TrackTags& tags, const std::string& cover) {
    fs::copy_file(BaseMp3(), path, fs::copy_options::overwrite_existing);
    support::media::TagMp3(path, tags, cover);
}

// A folder is known by its device and inode, not its path, so it is recognized through any link.
// In the library below, the first walk queues "Linked" and "Mixed Bag/loop"; "Linked" is new and
// gets walked, while "loop" leads to the music folder, already entered, and is dropped.
std::vector<std::string> WalkOrder(const std::string& folder) {
    // Linked folders are followed after all the others, each real folder once; the folder and
    // those above it are never entered again.
    std::set<std::pair<dev_t, ino_t>> entered;
    for (fs::path up = fs::canonical(folder); !up.empty(); up = up.parent_path()) {
        struct stat st;
        if (::stat(up.c_str(), &st) == 0) entered.insert({st.st_dev, st.st_ino});
        // The parent of "/" is "/" again, so without this the loop would not end.
        if (up == up.root_path()) break;
    }
    std::vector<std::string> paths;
    std::deque<fs::path> linked;
    auto walk = [&](const fs::path& top) {
        // By default the iterator does not descend into linked folders, so they are only queued
        // here. Entries come in the file system's order, unsorted.
        for (auto it = fs::recursive_directory_iterator(top);
             it != fs::recursive_directory_iterator(); ++it) {
            struct stat st;
            // is_directory() follows links, so both tests hold only for a link to a folder. A real
            // folder that is already in the set is not descended into again.
            if (it->is_directory() && it->is_symlink())
                linked.push_back(it->path());
            else if (it->is_directory() && ::stat(it->path().c_str(), &st) == 0 &&
                     !entered.insert({st.st_dev, st.st_ino}).second)
                it.disable_recursion_pending();
            if (catalog::IsMediaFile(it->path().string(), it->is_directory()))
                paths.push_back(it->path().string());
        }
    };
    walk(folder);
    // Walking a link can queue further links, hence a loop until the queue is empty. Folders are
    // marked when taken out, so of two links to one folder the first queued is followed.
    while (!linked.empty()) {
        const fs::path link = linked.front();
        linked.pop_front();
        struct stat st;
        if (::stat(link.c_str(), &st) == 0 && entered.insert({st.st_dev, st.st_ino}).second)
            walk(link);
    }
    return paths;
}

std::string ElsewhereFolder(const std::string& folder) {
    // With the slash left on, "music/" would give "music/ elsewhere", a folder inside the library
    // instead of beside it. A lone "/" is left as it is.
    std::string f = folder;
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    return f + " elsewhere";
}

std::vector<LibraryFile> MakeMusicLibrary(const std::string& root) {
    std::vector<LibraryFile> files;
    const std::string jpeg = support::media::MakeCoverJpeg(200, 200);
    const std::string wide = support::media::MakeCoverPng(600, 400);
    // Fills in the path and the cover flag itself, so callers leave the path empty and whatever
    // cover they pass is overwritten. A cover is expected when a picture was given and the file is
    // to be recorded.
    auto add = [&](const std::string& rel, const TrackTags& tags, const std::string& cover,
                   LibraryFile expected) {
        fs::create_directories(fs::path(root + "/" + rel).parent_path());
        WriteMp3(root + "/" + rel, tags, cover);
        expected.relativePath = rel;
        expected.cover = !cover.empty() && expected.recorded;
        files.push_back(expected);
    };

    for (int n = 1; n <= 8; ++n) {
        TrackTags t;
        // Punctuation is dropped when stored, but the blanks around it stay: "Track 1 - Live,
        // 'Take' 1" becomes "Track 1  Live Take 1" with two blanks. Tracks 4 and 8 get no cover.
        t.title = "Track " + std::to_string(n) + " - Live, 'Take' " + std::to_string(n);
        t.artist = "Queen";
        t.album = "Queen's Greatest (Remastered)";
        t.genre = "Rock";
        t.year = 1981;
        add("Rock/Queen's Greatest/0" + std::to_string(n) + " - Track.mp3", t,
            n % 4 == 0 ? std::string() : jpeg,
            {"", true, false, "Track " + std::to_string(n) + "  Live Take " + std::to_string(n),
             "Queen", "Queens Greatest Remastered", "Rock", "1981"});
    }
    for (int n = 1; n <= 8; ++n) {
        TrackTags t;
        t.title = "Chanson é " + std::to_string(n);
        t.artist = "Zaz & Cie";
        // No year is set, which is expected back as "0". The "&" of the artist is stored as "and",
        // but the slash in the genre stays.
        t.album = "Ça va";
        t.properties["GENRE"] = {"Pop/Rock", "Dance"};  // a list: its first text as it is
        add("Pop/Ça va/chanson é " + std::to_string(n) + ".mp3", t, wide,
            {"", true, false, "Chanson é " + std::to_string(n), "Zaz and Cie", "Ça va", "Pop/Rock",
             "0"});
    }
    for (int n = 1; n <= 6; ++n) {
        TrackTags t;
        t.title = "Blue " + std::to_string(n);
        t.artist = "Miles";
        t.album = "Kind [of] Blue";
        t.genre = "Jazz & Blues";
        t.year = 1959;
        add("Jazz/deep/deeper/deepest/blue " + std::to_string(n) + ".mp3", t, {},
            {"", true, false, "Blue " + std::to_string(n), "Miles", "Kind of Blue",
             "Jazz and Blues", "1959"});
    }
    for (int n = 1; n <= 20; ++n) {
        TrackTags t;
        t.title = "Bulk " + std::to_string(n);
        t.artist = "Various";
        t.album = "Bulk";
        // Odd numbers get "rock", which differs only in case from the "Rock" above; even ones get
        // a genre that starts with a letter outside ASCII.
        t.genre = n % 2 ? "rock" : "Électro";
        t.year = 2000 + n;
        add("Bulk/b" + std::to_string(n) + ".mp3", t, n % 5 == 0 ? std::string() : jpeg,
            {"", true, false, "Bulk " + std::to_string(n), "Various", "Bulk", t.genre,
             std::to_string(2000 + n)});
    }
    // Odd ones out: no tags at all, upper-case ending, a folder named like a file, an MP4.
    fs::create_directories(root + "/Mixed Bag/folder x.mp3");
    // Copied directly, not through add, so that no tag is ever written.
    fs::copy_file(BaseMp3(), root + "/Mixed Bag/untagged.mp3");
    files.push_back({"Mixed Bag/untagged.mp3", true, false, "", "", "", "", "0"});
    {
        TrackTags t;
        t.title = "Loud";
        t.genre = "Metal";
        add("Mixed Bag/SONG.MP3", t, jpeg, {"", true, false, "Loud", "", "", "Metal", "0"});
        // The tags are reused, so "Metal" carries over to this track; the next one clears it.
        t.title = "Inside";
        add("Mixed Bag/folder x.mp3/inside.mp3", t, {},
            {"", true, false, "Inside", "", "", "Metal", "0"});
        t.title = "It's";
        t.genre = "";
        add("Mixed Bag/it's here.mp3", t, {}, {"", true, false, "Its", "", "", "", "0"});
    }
    {
        TrackTags t;
        t.title = "Clip";
        t.artist = "Video";
        t.genre = "Film";
        t.year = 2020;
        // Needs its own entry, because add writes MP3s only.
        support::media::MakeMp4(root + "/Mixed Bag/clip.Mp4", 0.3, t, jpeg);
        files.push_back({"Mixed Bag/clip.Mp4", true, true, "Clip", "Video", "", "Film", "2020"});
    }
    // A name that is not UTF-8 (as a Latin-1 system writes "café").
    add("Mixed Bag/caf\xE9.mp3", TrackTags{"Cafe", "", "", "Metal", 0, {}}, {},
        {"", true, false, "Cafe", "", "", "Metal", "0"});
    // Named like audio, holding none: found, and given up.
    support::media::WriteTextFile(root + "/Mixed Bag/not audio.mp3", "this is no audio\n");
    // Listed although it is not to be recorded, because its name alone makes it a file the walk
    // finds.
    files.push_back({"Mixed Bag/not audio.mp3", false, false, "", "", "", "", "0"});
    support::media::WriteTextFile(root + "/Mixed Bag/empty.mp3", "");
    files.push_back({"Mixed Bag/empty.mp3", false, false, "", "", "", "", "0"});
    // A Mac's resource twin beside a track is not even found.
    support::media::WriteTextFile(root + "/Mixed Bag/._SONG.MP3",
                                  std::string("\x00\x05\x16\x07\x00\x02\x00\x00", 8) + "Mac OS X");
    // A tag picture that is no picture: the track is kept without a cover.
    {
        TrackTags t;
        t.title = "Broken cover";
        add("Mixed Bag/broken cover.mp3", t, std::string("\xFF\xD8 not a jpeg", 12),
            {"", true, false, "Broken cover", "", "", "", "0"});
        // add expected a cover because picture bytes were passed, so the entry is corrected
        // afterwards.
        files.back().cover = false;
    }
    // None of these gets an entry. "song.mp3.txt" has the right ending only in the middle.
    for (const char* other : {"notes.txt", "cover.jpg", "song.mp3.txt", "song.m4a"})
        support::media::WriteTextFile(root + "/Mixed Bag/" + other, "x");

    // Genres and albums that differ only in letter case, and an album of the same name in
    // another genre.
    struct Tagged {
        const char* file;
        const char* title;
        const char* artist;
        const char* album;
        const char* genre;
    };
    // The texts hold nothing that storing would change, so tag and expectation use the same fields
    // and the letter case must come back as written.
    const Tagged club[] = {
        {"Jazz Club/one.mp3", "One", "Ann", "Live", "Jazz"},
        {"Jazz Club/two.mp3", "Two", "Bob", "LIVE", "jazz"},
        {"Jazz Club/four.mp3", "Four", "Dee", "Kind of Blue", "jazz"},
        {"Pop Live/three.mp3", "Three", "Cy", "Live", "Pop"},
    };
    for (const Tagged& t : club)
        add(t.file, TrackTags{t.title, t.artist, t.album, t.genre, 0, {}}, {},
            {"", true, false, t.title, t.artist, t.album, t.genre, "0"});
    // Titles and artists as they are written, and as they are stored; a title in CJK script.
    struct Written {
        const char *file, *title, *artist, *storedTitle, *storedArtist;
    };
    // A hyphen goes without leaving a blank, so "Svefn-g-englar" is stored as "Svefngenglar",
    // while letters of other scripts stay.
    const Written written[] = {
        {"Written/dont stop.mp3", "Don't Stop", "O'Brien", "Dont Stop", "OBrien"},
        {"Written/hello.mp3", "Hello, Goodbye", "The Band", "Hello Goodbye", "The Band"},
        {"Written/svefn.mp3", "Svefn-g-englar", "Sigur", "Svefngenglar", "Sigur"},
        {"Written/日本.mp3", "日本の歌", "歌手", "日本の歌", "歌手"},
    };
    for (const Written& t : written)
        add(t.file, TrackTags{t.title, t.artist, "Odds", "Pop", 0, {}}, jpeg,
            {"", true, false, t.storedTitle, t.storedArtist, "Odds", "Pop", "0"});

    // A linked folder whose real folder lies outside, and a link back to the music folder
    // (a loop the walk must not enter).
    const std::string elsewhere = ElsewhereFolder(root);
    // Lies beside the music folder, so the walk can reach far.mp3 only through the link and
    // reports it below "Linked".
    fs::create_directories(elsewhere);
    WriteMp3(elsewhere + "/far.mp3", TrackTags{"Far Away", "Links", "Elsewhere", "jazz", 0, {}});
    fs::create_directory_symlink(elsewhere, root + "/Linked");
    files.push_back({"Linked/far.mp3", true, false, "Far Away", "Links", "Elsewhere", "jazz", "0"});
    fs::create_directory_symlink(root, root + "/Mixed Bag/loop");
    return files;
}

SharedMusicLibrary::SharedMusicLibrary() {
    // The linked folder becomes "music elsewhere" next to this one, so it too lies within the
    // scratch folder.
    fs::create_directories(scratch_.Path("music"));
    files_ = MakeMusicLibrary(scratch_.Path("music"));
}

}  // namespace catalogtest
