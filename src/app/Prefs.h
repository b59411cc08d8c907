// The preference store: every setting of the program as one JSON object in memory, kept in the
// file "<app>/<app>.pref" of the user's application-data folder. Keys are exact texts; values
// are Booleans, whole numbers and texts; an absent key reads as Nil.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Variant.h"

namespace platform {
class FolderItem;
class JSONItem;
}  // namespace platform

namespace PreferencesModule {

class Prefs : public platform::Object {
public:
    // A preference file is a few kilobytes; a longer one is not read and counts as damaged.
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

    // The lookup operator's handle: reads convert to Variant, assignments call Set.
    class Entry {
    public:
        Entry(Prefs& prefs, std::string key) : prefs_(prefs), key_(std::move(key)) {}
        operator platform::Variant() const { return prefs_.Get(key_); }
        Entry& operator=(const platform::Variant& value) {
            prefs_.Set(key_, value);
            return *this;
        }
        bool BooleanValue() const { return prefs_.Get(key_).BooleanValue(); }
        int IntegerValue() const { return prefs_.Get(key_).IntegerValue(); }
        std::string StringValue() const { return prefs_.Get(key_).StringValue(); }

    private:
        Prefs& prefs_;
        std::string key_;
    };

    explicit Prefs(std::string appName);
    ~Prefs() override;

    // The key's value, Nil when absent (a JSON null reads as absent).
    platform::Variant Get(const std::string& key) const;
    // Sets the value in memory only; a change tells the change listener.
    void Set(const std::string& key, const platform::Variant& value);
    Entry operator[](const std::string& key) { return Entry(*this, key); }
    platform::Variant operator[](const std::string& key) const { return Get(key); }

    // Reads the file. True when it existed and held a JSON object. A file that is not valid
    // JSON (or whose top level is not an object), or is longer than kMaxFileBytes (not read
    // then), gives False, leaves the store as it was, is kept aside and counts as damaged.
    // Members whose value is an object or an array are dropped (the original kept aside too)
    // and the rest loads. The copy kept aside is the owner's file byte for byte, a second name
    // of it where one can be given, and never replaces an earlier one ("<app>.pref.bad",
    // "<app>.pref.bad.2", ..., the newest five stay). A damaged file that cannot be kept aside
    // blocks every later Save of this run, so it is never overwritten; what parsed loads all
    // the same. An I/O error while reading propagates (IOException) and blocks every Save too.
    // Temporary files that a killed save left beside the file go first.
    bool Load();
    // Whether Load found a file that is not a JSON object, or one too long to read.
    bool WasDamaged() const noexcept { return damaged_; }
    // Whether that file was longer than kMaxFileBytes.
    bool WasTooLarge() const noexcept { return tooLarge_; }
    // The name of the copy Load kept the file as ("" when it kept none).
    const std::string& DamagedCopyName() const noexcept { return damagedCopy_; }
    // Why a damaged file could not be kept aside ("" when it was, or was not damaged).
    const std::string& DamagedCopyFailure() const noexcept { return copyFailure_; }
    // The members Load dropped, which now read as absent, in file order.
    const std::vector<std::string>& DroppedKeys() const noexcept { return dropped_; }
    // Whether the store holds no key at all.
    bool IsEmpty() const;
    // Writes the whole store (pretty-printed, four-space indentation) atomically, the file 0600.
    // False when Load never ran, when saving is blocked, or on an I/O error; a failure is told
    // on standard error, once for each cause in a row.
    bool Save();
    // Whether the last Save failed (or saving is blocked), so the store is not on disk.
    bool LastSaveFailed() const noexcept { return saveFailed_ || saveBlocked_; }

    // Whether the store changed since the last successful Save.
    bool IsDirty() const noexcept { return dirty_; }
    // Whether Load met an unreadable file, or a damaged one it could not keep aside, so that
    // nothing is written this run.
    bool SaveBlocked() const noexcept { return saveBlocked_; }
    // Runs after every Set (the application arms its debounced save with it).
    void SetChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

    const platform::Ref<platform::FolderItem>& PreferencesFile() const { return file_; }

private:
    void Block(const std::string& why);
    void Failed(const std::string& reason);
    // Keeps the file aside; bytes: what it holds (nullptr when it was too long to read).
    void KeepDamagedCopy(const std::string* bytes);

    platform::Ref<platform::JSONItem> mPreferences;
    platform::Ref<platform::FolderItem> file_;
    std::string mAppName;
    bool dirty_ = false;
    bool saveBlocked_ = false;
    bool saveFailed_ = false;
    bool damaged_ = false;
    bool tooLarge_ = false;
    std::string damagedCopy_;
    std::string copyFailure_;
    std::vector<std::string> dropped_;
    int folderError_ = 0;  // errno of making the file's folder, 0 when it is there
    std::string blockedBy_;  // why the file is kept as it was, after "since"
    std::string toldCause_;  // the failure last told, until a save succeeds
    std::function<void()> changed_;
};

// The one store of the process; Nil until Initialize.
platform::Ref<Prefs>& Preferences();
// A new, empty store for appName; an earlier one is released unsaved.
void Initialize(const std::string& appName);

}  // namespace PreferencesModule
