#include "app/Prefs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "app/DamagedCopies.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Utf8.h"
#include "platform/data/JSONItem.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FolderItem.h"
#include "platform/io/RegularFile.h"
#include "platform/io/SpecialFolder.h"

using platform::JSONItem;
using platform::Variant;

namespace PreferencesModule {

Prefs::Prefs(std::string appName)
    : mPreferences(platform::New<JSONItem>()), mAppName(std::move(appName)) {
    mPreferences->SetCompact(false);
}

Prefs::~Prefs() = default;

Variant Prefs::Get(const std::string& key) const {
    if (!mPreferences->HasName(key)) return {};
    switch (mPreferences->TypeOf(key)) {
        case JSONItem::Type::Boolean: return mPreferences->BooleanValue(key);
        case JSONItem::Type::Integer: return mPreferences->IntegerValue(key);
        case JSONItem::Type::Int64: return mPreferences->Int64Value(key);
        case JSONItem::Type::Double: return mPreferences->DoubleValue(key);
        case JSONItem::Type::String: return mPreferences->StringValue(key);
        default: return {};
    }
}

bool Prefs::IsEmpty() const { return mPreferences->Count() == 0; }

void Prefs::Set(const std::string& key, const Variant& value) {
    switch (value.GetType()) {
        case Variant::Type::Nil: mPreferences->SetNil(key); break;
        case Variant::Type::Boolean: mPreferences->SetValue(key, value.BooleanValue()); break;
        case Variant::Type::Integer: mPreferences->SetValue(key, value.IntegerValue()); break;
        case Variant::Type::Int64: mPreferences->SetValue(key, value.Int64Value()); break;
        case Variant::Type::Double: mPreferences->SetValue(key, value.DoubleValue()); break;
        default: mPreferences->SetValue(key, value.StringValue()); break;
    }
    dirty_ = true;
    if (changed_) changed_();
}

namespace {

// Makes the store's folder, private; the errno when it cannot be made, else 0.
int MakeFolder(platform::FolderItem& folder) {
    folder.CreateFolder(0700);
    const int error = folder.LastErrorCode();
    if (error == 0) folder.SetPermissions(0700);
    return error;
}

}  // namespace

bool Prefs::Load() {
    auto folder = platform::SpecialFolder::ApplicationData()->Child(mAppName);
    // A folder that cannot be made now is tried again by each save, which then tells why.
    folderError_ = folder->Exists() ? 0 : MakeFolder(*folder);
    file_ = folder->Child(mAppName + ".pref");
    // What a save killed half-way left: nothing else would ever remove it.
    platform::RemoveLeftoverTemporaries(file_);
    if (!file_->Exists()) return false;

    // The owner's bytes, as they are: the text parsed is made of them, the copy kept aside is
    // them. A file past the bound is no settings file and is not read.
    std::string bytes;
    try {
        bytes = platform::ReadRegularFile(file_->Path(), kMaxFileBytes);
    } catch (platform::IOException& e) {
        if (e.ErrorNumber() != EFBIG) {
            Block("it could not be read at start (" + e.Message() + ")");
            throw;
        }
        tooLarge_ = true;
    }

    // Every setting is a scalar. An object or array could only come from a damaged or edited
    // file; kept, it could nest deeper than the writer goes or grow at every save.
    platform::Ref<JSONItem> parsed;
    int skipped = 0;
    std::vector<std::string> dropped;
    if (!tooLarge_) {
        parsed = platform::New<JSONItem>();
        try {
            skipped = parsed->LoadScalarMembers(platform::SanitizeUtf8(bytes), &dropped);
        } catch (platform::JSONException&) {
            parsed = nullptr;
        }
    }
    // Keep what the owner had before the defaults or the drop replace it; without a copy the
    // original is the only one and is not written over in this run.
    if (!parsed || skipped > 0) KeepDamagedCopy(tooLarge_ ? nullptr : &bytes);
    dropped_ = std::move(dropped);
    if (!parsed) {
        damaged_ = true;
        return false;
    }
    parsed->SetCompact(false);
    mPreferences = parsed;
    return true;
}

void Prefs::KeepDamagedCopy(const std::string* bytes) {
    auto folder = file_->Parent();
    std::vector<std::string> beside;
    std::string failure;
    try {
        for (const auto& item : folder->Children()) beside.push_back(item->Name());
    } catch (platform::IOException& e) {
        failure = e.Message();
    }
    DamagedCopyPlan plan = PlanDamagedCopy(file_->Name(), beside);
    // A name the listing missed is still never written over.
    for (long long n = plan.number + 1;
         folder->Child(plan.name)->Exists() || folder->Child(plan.name)->IsLink(); ++n)
        plan.name = PreferencesModule::DamagedCopyName(file_->Name(), n);
    if (failure.empty())
        failure = KeepFileAs(file_->Path(), folder->Child(plan.name)->Path(), bytes);
    if (!failure.empty()) {
        copyFailure_ = failure;
        Block("its damaged original could not be kept as " + plan.name + " (" + failure + ")");
        return;
    }
    damagedCopy_ = plan.name;
    // Only the store's own copies go: never a folder or a link that took one of their names.
    for (const std::string& name : plan.older)
        if (auto old = folder->Child(name); old->IsRegularFile()) old->Delete();
}

bool Prefs::Save() {
    if (!file_) return false;
    if (saveBlocked_) {
        Failed("the file is kept as it was, since " + blockedBy_);
        return false;
    }
    if (folderError_ != 0 && (folderError_ = MakeFolder(*file_->Parent())) != 0) {
        Failed("Cannot create the folder \"" + file_->Parent()->Path() + "\": " +
               std::strerror(folderError_));
        return false;
    }
    try {
        platform::WriteFileAtomically(file_, mPreferences->ToString(), 0600);
    } catch (platform::IOException& e) {
        Failed(e.Message());
        return false;
    }
    dirty_ = false;
    saveFailed_ = false;
    toldCause_.clear();
    return true;
}

void Prefs::Block(const std::string& why) {
    saveBlocked_ = true;
    blockedBy_ = why;
}

void Prefs::Failed(const std::string& reason) {
    saveFailed_ = true;
    // Once per cause: a full disk fails every save until it is freed.
    if (reason == toldCause_) return;
    toldCause_ = reason;
    std::fprintf(stderr, "%s: settings could not be saved: %s\n", mAppName.c_str(),
                 reason.c_str());
}

platform::Ref<Prefs>& Preferences() {
    static platform::Ref<Prefs> store;
    return store;
}

void Initialize(const std::string& appName) { Preferences() = platform::New<Prefs>(appName); }

}  // namespace PreferencesModule
