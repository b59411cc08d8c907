/*
 * Keeps each object twice, in entries_ for registration order and in byName_ for lookup, so adding
 * and removing must change both. Stopping timers and joining threads walk entries_ and descend
 * into registered containers through their own registries.
 */
#include "platform/ui/DesktopControlRegistry.h"

#include "platform/ui/DesktopContainer.h"
#include "platform/ui/Thread.h"
#include "platform/ui/Timer.h"
#include "platform/ui/internal/ApplicationRuntime.h"

namespace platform {

void NameForDiagnostics(const Ref<Object>& object, const std::string& name) {
    if (auto t = RefCast<Timer>(object)) {
        // Only a name still equal to the class name is replaced.
        if (t->Name() == "Timer") t->SetName(name);
    } else if (auto th = RefCast<Thread>(object)) {
        if (th->Name() == "Thread") th->SetName(name);
    }
}

DesktopControlRegistry::~DesktopControlRegistry() = default;

void DesktopControlRegistry::Add(const std::string& name, const Ref<Object>& object) {
    internal::CheckMainThread();
    if (!object) throw NilObjectException("Cannot register a Nil object as \"" + name + "\".");
    // Both checks come before either store changes, so a refused object leaves the registry as it
    // was.
    if (Find(name)) throw InvalidArgumentException("\"" + name + "\" is registered already.");
    entries_.push_back({name, object});
    byName_.emplace(name, object);
}

Ref<Object> DesktopControlRegistry::Find(const std::string& name) const {
    internal::CheckMainThread();
    auto it = byName_.find(name);
    return it == byName_.end() ? Ref<Object>() : it->second;
}

Ref<Object> DesktopControlRegistry::Remove(const Object* object) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->object.get() == object) {
            // Copied before the erasures, which drop both stored Refs. The map goes first because
            // the key is read from the entry.
            Ref<Object> r = it->object;
            byName_.erase(it->name);
            entries_.erase(it);
            return r;
        }
    }
    return nullptr;
}

void DesktopControlRegistry::StopTimers() {
    for (Entry& e : entries_) {
        if (auto t = RefCast<Timer>(e.object)) t->Retire();
        else if (auto c = RefCast<DesktopContainer>(e.object)) c->Registry().StopTimers();
    }
}

void DesktopControlRegistry::JoinThreads() {
    for (Entry& e : entries_) {
        if (auto t = RefCast<Thread>(e.object)) t->Join();
        else if (auto c = RefCast<DesktopContainer>(e.object)) c->Registry().JoinThreads();
    }
}

std::vector<DesktopControlRegistry::Entry> DesktopControlRegistry::TakeAll() {
    std::vector<Entry> all;
    // The Refs move to the caller, so clearing byName_ releases no object here, and the registry
    // is already empty when the caller drops them.
    all.swap(entries_);
    byName_.clear();
    return all;
}

}  // namespace platform
