// Ref<T>: the shared, reference-counted handle of every framework object.
// Using a nil Ref raises NilObjectException instead of crashing.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "platform/core/Exceptions.h"

namespace platform {

// Copies share ownership through the shared_ptr inside; the object is destroyed when the last
// owner goes.
template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(std::shared_ptr<T> p) noexcept : p_(std::move(p)) {}
    // Takes part only when U* converts to T*, so a Ref to a derived class passes as a Ref to its
    // base; the other direction needs RefCast.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) noexcept : p_(other.shared()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(std::shared_ptr<U> p) noexcept : p_(std::move(p)) {}

    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }
    // Both operators come through here, so each dereference is checked for nil.
    T& Get() const {
        if (!p_) throw NilObjectException("This object is Nil.");
        return *p_;
    }

    // Unlike Get, this returns null for a nil Ref, and the pointer does not keep the object alive.
    T* get() const noexcept { return p_.get(); }
    const std::shared_ptr<T>& shared() const noexcept { return p_; }
    bool IsNil() const noexcept { return !p_; }
    explicit operator bool() const noexcept { return static_cast<bool>(p_); }
    void Reset() noexcept { p_.reset(); }

    // Compares identity, not content; two nil Refs are equal.
    template <class U>
    bool operator==(const Ref<U>& o) const noexcept { return p_.get() == o.get(); }
    bool operator==(std::nullptr_t) const noexcept { return !p_; }

private:
    std::shared_ptr<T> p_;
};

// A weak link (bindings, back-links to a parent or window).
template <class T>
class WeakRef {
public:
    WeakRef() noexcept = default;
    WeakRef(const Ref<T>& r) noexcept : w_(r.shared()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    WeakRef(const Ref<U>& r) noexcept : w_(std::shared_ptr<T>(r.shared())) {}
    WeakRef(const std::weak_ptr<T>& w) noexcept : w_(w) {}

    // Nil once the last owner is gone. Test the result rather than Expired beforehand, since
    // another thread may drop the object in between.
    Ref<T> Lock() const noexcept { return Ref<T>(w_.lock()); }
    bool Expired() const noexcept { return w_.expired(); }
    void Reset() noexcept { w_.reset(); }

private:
    // Does not own the object, so a child's link to its parent forms no ownership cycle.
    std::weak_ptr<T> w_;
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// A checked downcast: Nil when the object is of another class.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) noexcept {
    // The result shares ownership with r; a nil r also gives Nil.
    return Ref<T>(std::dynamic_pointer_cast<T>(r.shared()));
}

}  // namespace platform
