// The keyboard's language members: the built-in English set and the operator's language file,
// applied to the keys and to the fixed captions of the main window the keyboard lies on.
#include <optional>

#include "keyboard/Keyboard.h"
#include "keyboard/LanguageFile.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Utf8.h"
#include "platform/io/FolderItem.h"
#include "platform/io/RegularFile.h"
#include "platform/media/FileWork.h"
#include "platform/ui/DesktopLabel.h"

using namespace platform;

namespace {

void SetCaption(const Ref<DesktopLabel>& label, const language::Caption& c) {
    label->SetFontSize(language::DrawnFontSize(c.size));
    label->SetText(c.text);
}

// The captions go to the window the keyboard lies on: the window being built when this runs
// from the keyboard's opening, never a second main window.
void ApplyCaptions(MainWindow& w, const language::LanguageSet& set) {
    SetCaption(w.ArtistLabel(), set.artist);
    SetCaption(w.TitleLabel(), set.title);
    w.NothingFoundText = set.nothingFound;
    SetCaption(w.popularTextButton(), set.popular);
    SetCaption(w.RejectTextButton(), set.reject);
    SetCaption(w.SearchTextButton(), set.search);
    SetCaption(w.BackTextButton(), set.back);
    SetCaption(w.PauseTextButton(), set.pause);
    w.CredLabel()->SetText(set.credit);
    w.Label13()->SetText(set.credit);
}

// The whole file, read without waiting on a FIFO or a device and only up to its limit: a file
// longer than any language file gives the built-in set.
std::optional<language::LanguageSet> ReadLanguageFile(const Ref<FolderItem>& file) {
    return language::ParseLanguageText(
        SanitizeUtf8(ReadRegularFile(file->Path(), language::kMaxLanguageFileBytes)));
}

// The keys first, each list emptied and refilled in place, then the captions. A keyboard on
// another window than the main window has no captions to set.
void ApplySet(Keyboard& keyboard, const language::LanguageSet& set) {
    Ref<Keyboard::KeyList> keys = keyboard.Keys();
    Ref<Keyboard::SizeArray> sizes = keyboard.SizeList();
    keys->RemoveAll();
    sizes->RemoveAll();
    for (const keyboard::KeyEntry& e : set.keys) {
        // Named first: GCC 12 warns falsely (-Wmaybe-uninitialized) on temporaries moved here.
        Variant label(e.label), value(e.value);
        keys->Add(New<Pair>(label, value));
        sizes->Add(e.size);
    }
    if (Ref<MainWindow> w = RefCast<MainWindow>(keyboard.Window())) ApplyCaptions(*w, set);
}

// A file's set, or the built-in one for a file that gave none or whose set cannot be applied.
void ApplyRead(Keyboard& keyboard, const std::optional<language::LanguageSet>& set) {
    try {
        if (set)
            ApplySet(keyboard, *set);
        else
            keyboard.LoadDefaults();
    } catch (...) {
        // Whatever went wrong, nothing of the file stays.
        keyboard.LoadDefaults();
    }
    keyboard.Refresh();
}

// Any failure to read counts as no set.
std::optional<language::LanguageSet> ReadIfThere(const Ref<FolderItem>& file) {
    try {
        if (file->Exists()) return ReadLanguageFile(file);
    } catch (...) {
    }
    return std::nullopt;
}

}  // namespace

void Keyboard::LoadDefaults() { ApplySet(*this, language::BuiltInLanguageSet()); }

void Keyboard::Load(const std::string& path) {
    // A path that names no file at all goes to the caller with nothing changed.
    Ref<FolderItem> file = FolderItem::FromPath(path);
    ++loads_;
    ApplyRead(*this, ReadIfThere(file));
}

void Keyboard::LoadLater(const std::string& path) {
    Ref<FolderItem> file = FolderItem::FromPath(path);  // raises as for Load
    const uint64_t load = ++loads_;
    WeakRef<Keyboard> self = SelfAs<Keyboard>();
    RunFileWork("Keyboard.LoadLater", [file, load, self] {
        std::optional<language::LanguageSet> set = ReadIfThere(file);
        return std::function<void()>([set, load, self] {
            Ref<Keyboard> keyboard = self.Lock();
            if (!keyboard || keyboard->loads_ != load) return;
            ApplyRead(*keyboard, set);
        });
    });
}
