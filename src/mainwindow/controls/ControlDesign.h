// ControlDesign: a control builder's design values held as data. A builder is a table of
// records, one per control in creation order; Build constructs each record's control by the
// fixed sequence: create, register under its name, the values set in code (pictures and
// colours), the layout values (parent and page, bounds, locks, flags, then the texts, fonts,
// colours and class properties in the record's order), and last the handler bindings. A
// control is complete, handlers included, before the next is begun, so building runs no
// handler.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/DesktopControlRegistry.h"

namespace platform {
class Picture;
}

// A design names only the values that differ from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace design {

// Locks, combined with |.
enum Locks : unsigned {
    kNoLocks = 0,
    kLockLeft = 1,
    kLockTop = 2,
    kLockRight = 4,
    kLockBottom = 8,
    kLockAll = 15
};

// A colour of the tables, written #RRGGBB: Hex(0x00AEDB).
constexpr platform::Color Hex(uint32_t rrggbb) {
    return platform::Color::FromInteger(rrggbb & 0xFFFFFF);
}

struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
};

// The flags every control has; the defaults are the framework's own.
struct Flags {
    bool visible = true;
    bool enabled = true;
    bool transparent = false;
    int tabIndex = 0;
    bool tabStop = true;
    bool allowFocus = false;
    bool allowFocusRing = true;
    bool allowTabs = false;
    bool allowAutoDeactivate = true;
    bool composited = false;
};

// One value applied to the object being built.
using Step = std::function<void(platform::Object&)>;
using Factory = platform::Ref<platform::Object> (*)();

template <class T>
platform::Ref<platform::Object> Make() {
    return platform::New<T>();
}

// The object as class C; IllegalCastException when a record names the wrong class.
template <class C>
C& As(platform::Object& o) {
    C* c = dynamic_cast<C*>(&o);
    if (!c)
        throw platform::IllegalCastException(
            "A design value was given to a control of another class.");
    return *c;
}

// A setter with its value: Set(&DesktopLabel::SetText, "Artist").
template <class C, class V, class A>
Step Set(void (C::*setter)(V), A&& value) {
    std::decay_t<V> v(std::forward<A>(value));
    return [setter, v](platform::Object& o) { (As<C>(o).*setter)(v); };
}
template <class C, class V, class A>
Step Set(void (C::*setter)(V) noexcept, A&& value) {
    std::decay_t<V> v(std::forward<A>(value));
    return [setter, v](platform::Object& o) { (As<C>(o).*setter)(v); };
}
// A named picture, fetched when the value is applied: SetPicture(&DesktopCanvas::SetBackdrop,
// &Pictures::Advert1).
template <class C, class V>
Step SetPicture(void (C::*setter)(V), platform::Ref<platform::Picture> (*named)()) {
    return [setter, named](platform::Object& o) { (As<C>(o).*setter)(named()); };
}
// Anything a single setter cannot say.
template <class C, class F>
Step Do(F f) {
    return [f](platform::Object& o) { f(As<C>(o)); };
}

// A handler of the owner bound to an event of the control: On(&DesktopCanvas::Paint,
// &MainWindow::AdCanvas_Paint).
template <class Owner>
using Binding = std::function<void(Owner&, platform::Object&)>;
template <class C, class Sig, class Owner, class H>
Binding<Owner> On(platform::Event<Sig> C::*event, H Owner::*handler) {
    return [event, handler](Owner& owner, platform::Object& o) {
        (As<C>(o).*event).Bind(&owner, handler);
    };
}

// The design of one control (or timer: only its values and handlers apply).
struct Design {
    std::string name;
    Factory make = nullptr;
    std::string parent;  // the registered control it lies on; "" = the owner itself
    int page = 0;        // TabPanelIndex: page + 1; 0 = on no page
    Bounds bounds;       // owner coordinates at the design size
    unsigned locks = kNoLocks;
    Flags flags;
    std::vector<Step> code;    // set in code, before the layout values
    std::vector<Step> values;  // texts, fonts, colours and class properties, in order
};

template <class Owner>
struct Control : Design {
    std::vector<Binding<Owner>> handlers;
};

// Applies the layout values of d to the registered object o (its parent is looked up in
// registry; a parent that is not built yet raises NilObjectException).
void ApplyLayout(platform::Object& o, const Design& d,
                 const platform::DesktopControlRegistry& registry);

// Builds the controls in order; an exception ends the builder, and what was built stays.
template <class Owner>
void Build(Owner& owner, const std::vector<Control<Owner>>& controls) {
    for (const Control<Owner>& c : controls) {
        platform::Ref<platform::Object> made = c.make();
        owner.Register(c.name, made);
        platform::Ref<platform::Object> o = owner.Registry().Find(c.name);
        for (const Step& s : c.code) s(*o);
        ApplyLayout(*o, c, owner.Registry());
        for (const Binding<Owner>& b : c.handlers) b(owner, *o);
    }
}

}  // namespace design
