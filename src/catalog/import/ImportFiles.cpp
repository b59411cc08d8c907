/*
 * Makes an import run's files and folders, noting each name in the journal before the call that
 * creates it. A file starts as a temporary beside its target, through CopyToTemporary or
 * WriteTemporary, and then either gets its final name from Place or goes through Discard. A name
 * that turns out not to be the run's is withdrawn again with NotMade. Keep or TakeBack comes last,
 * since the journal accepts no more names after either.
 */
#include "catalog/import/ImportFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "catalog/import/ImportJournal.h"
#include "platform/core/Exceptions.h"

namespace catalog {
namespace {

constexpr int kTries = 20;
constexpr std::string_view kOwnPrefix = ".zelvora-import-";
constexpr std::string_view kBackupKind = ".was";
// The tag reader knows a file by its extension: a temporary keeps the target's, up to this.
constexpr std::size_t kExtensionLimit = 5;

// Digits from at, at least one; the position after them, or npos.
std::size_t Digits(std::string_view text, std::size_t at) {
    // For "12-3" this gives 2 from position 0 and npos from position 2, where no digit stands.
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at > start ? at : std::string_view::npos;
}

// lstat sees a dangling link as an item too. Any error but ENOENT also counts as taken, so a name
// that cannot be looked up is never used.
bool Taken(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

}  // namespace

bool IsRunsOwnName(std::string_view name) noexcept {
    if (name.substr(0, kOwnPrefix.size()) != kOwnPrefix) return false;
    // The process's number, "-", the run's serial.
    std::size_t at = Digits(name, kOwnPrefix.size());
    if (at == std::string_view::npos || at >= name.size() || name[at] != '-') return false;
    at = Digits(name, at + 1);
    if (at == std::string_view::npos) return false;
    std::string_view rest = name.substr(at);
    // For ".zelvora-import-412-3.was.jpg" the rest is ".was.jpg" here and ".jpg" after the cut,
    // which the last test accepts. What NewNameBeside builds must keep passing this test, or
    // RemoveJournalled would pass over the run's own temporaries and backups.
    if (rest.substr(0, kBackupKind.size()) == kBackupKind) rest.remove_prefix(kBackupKind.size());
    return rest.empty() || (rest[0] == '.' && rest.size() <= kExtensionLimit &&
                            rest.find('/') == std::string_view::npos);
}

ImportFiles::ImportFiles(ImportJournal& journal) : journal_(journal) {}

std::string ImportFiles::NewNameBeside(const std::string& target, std::string_view kind) {
    const size_t slash = target.rfind('/');
    const std::string folder = target.substr(0, slash + 1);
    const std::string name = target.substr(slash + 1);
    const size_t dot = name.rfind('.');
    // The limit counts the dot: ".flac" has five characters and is kept, a longer ending is
    // dropped. A name whose only dot comes first, such as ".flac", has no extension.
    const std::string extension =
        dot != std::string::npos && dot > 0 && name.size() - dot <= kExtensionLimit
            ? name.substr(dot)
            : "";
    // Short and hidden whatever the target's name: the name's limit is never reached. A name
    // that is there already (left by a process of the same number) is passed over.
    for (int tries = 0; tries < kTries; ++tries) {
        char tail[64];
        // The serial goes up on each try, so a caller that asks again after a lost race gets a
        // different name.
        std::snprintf(tail, sizeof tail, "%.*s%ld-%u%.*s", static_cast<int>(kOwnPrefix.size()),
                      kOwnPrefix.data(), static_cast<long>(::getpid()), ++serial_,
                      static_cast<int>(kind.size()), kind.data());
        const std::string path = folder + tail + extension;
        if (!Taken(path)) return path;
    }
    throw platform::IOException("No free name beside \"" + target + "\".", EEXIST);
}

int ImportFiles::MakeFolder(const std::string& path) {
    if (Taken(path)) return EEXIST;
    journal_.WillMakeFolder(path);
    if (::mkdir(path.c_str(), 0777) == 0) return 0;
    // Saved first, because writing the journal line below can change errno.
    const int err = errno;
    journal_.NotMade(path);
    return err;
}

std::string ImportFiles::CopyToTemporary(const std::string& source, const std::string& target,
                                         const std::atomic<bool>* stop,
                                         platform::PlainCopyResult& result) {
    for (int tries = 0; tries < kTries; ++tries) {
        const std::string tmp = NewNameBeside(target, "");
        journal_.WillMakeTemporary(tmp);
        result = platform::CopyPlainFileAs(source, tmp, stop);
        if (result.error == 0) return tmp;
        // Another name helps only when this one was taken. After any other error the record stays,
        // so the end of the run removes whatever is left under tmp.
        if (!result.TargetTaken()) break;
        journal_.NotMade(tmp);  // someone else's meanwhile
    }
    return {};
}

std::string ImportFiles::WriteTemporary(const std::string& target, std::string_view bytes,
                                        int& error) {
    for (int tries = 0; tries < kTries; ++tries) {
        const std::string tmp = NewNameBeside(target, "");
        journal_.WillMakeTemporary(tmp);
        error = platform::WriteNewFile(tmp, bytes);
        if (error == 0) return tmp;
        if (error != EEXIST) break;
        journal_.NotMade(tmp);
    }
    return {};
}

int ImportFiles::Place(const std::string& temporary, const std::string& target,
                       platform::CopyOver over) {
    struct stat st;
    const bool there = ::lstat(target.c_str(), &st) == 0;
    if (there && over == platform::CopyOver::Never) return EEXIST;
    if (!there) {
        journal_.WillMakeFile(target);
        // Never also covers a file that appeared since the lstat above: it is not overwritten, and
        // its name is withdrawn.
        const int err = platform::PlaceFile(temporary, target, platform::CopyOver::Never);
        if (err) journal_.NotMade(target);
        return err;
    }
    if (S_ISDIR(st.st_mode)) return EISDIR;
    // The file there goes aside under a name of the run's, and the temporary takes its place.
    const std::string backup = NewNameBeside(target, kBackupKind);
    // Noted before the first of the two moves, so a cut between them still leaves a record of
    // where the original went.
    journal_.WillReplace(target, backup);
    if (const int err = platform::PlaceFile(target, backup, platform::CopyOver::Never)) {
        journal_.NotMade(target);
        return err;
    }
    if (const int err = platform::PlaceFile(temporary, target, platform::CopyOver::Never)) {
        // Only when the original is back under its name is the record withdrawn; otherwise it
        // stays, and a take-back tries again.
        if (platform::PlaceFile(backup, target, platform::CopyOver::Never) == 0)
            journal_.NotMade(target);
        return err;
    }
    return 0;
}

// The journal still names the temporary, so one that unlink fails to remove is tried again when
// the run ends.
void ImportFiles::Discard(const std::string& temporary) { ::unlink(temporary.c_str()); }

void ImportFiles::Keep() { journal_.Finish(); }

void ImportFiles::TakeBack() { journal_.TakeBack(); }

}  // namespace catalog
