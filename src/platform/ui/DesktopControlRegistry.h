// DesktopControlRegistry: the named objects a window or container owns for life (controls,
// timers, threads), in registration order. Names are unique per owner.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

class DesktopUIControl;
class DesktopWindow;
class Timer;

// A timer or thread added under a name goes by it in diagnostics ("AttractTimer.Action"),
// unless it was given a name of its own before.
void NameForDiagnostics(const Ref<Object>& object, const std::string& name);

class DesktopControlRegistry {
public:
    struct Entry {
        std::string name;
        Ref<Object> object;
    };

    DesktopControlRegistry() = default;
    ~DesktopControlRegistry();
    DesktopControlRegistry(const DesktopControlRegistry&) = delete;
    DesktopControlRegistry& operator=(const DesktopControlRegistry&) = delete;

    // InvalidArgumentException for a name already used here; NilObjectException for Nil.
    void Add(const std::string& name, const Ref<Object>& object);
    // Nil when unknown.
    Ref<Object> Find(const std::string& name) const;
    // The same object as registered; Nil when unknown; IllegalCastException for another class.
    template <class T>
    Ref<T> Lookup(const std::string& name) const {
        Ref<Object> o = Find(name);
        if (!o) return nullptr;
        Ref<T> t = RefCast<T>(o);
        if (!t) throw IllegalCastException("\"" + name + "\" is of another class.");
        return t;
    }
    const std::vector<Entry>& Entries() const { return entries_; }
    // Drops the entry for that object (its Ref is returned so the caller decides when it dies).
    Ref<Object> Remove(const Object* object);
    // Stops every timer registered here, and those of registered containers, for good.
    void StopTimers();
    // Waits for the bodies of the threads registered here, and in registered containers, to
    // end: done before the owner goes away, so no body runs on with its owner half destroyed.
    void JoinThreads();
    // Releases everything (the owner's tree goes away).
    std::vector<Entry> TakeAll();

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, Ref<Object>> byName_;
};

}  // namespace platform
