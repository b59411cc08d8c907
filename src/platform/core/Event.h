// Event<R(A...)>: one slot that an owner binds a handler to. Raising an unbound event does
// nothing and returns R's default (False for Boolean events). Raising is synchronous.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

template <class Sig>
class Event;

template <class R, class... A>
class Event<R(A...)> {
public:
    using Handler = std::function<R(A...)>;

    // A method of an owner (a window or container and its own controls). An owner held by a
    // Ref is held weakly, as with the Ref form below; any other owner must outlive the sender.
    template <class Owner, class M>
    void Bind(Owner* owner, M method) {
        if constexpr (std::is_base_of_v<Object, Owner>) {
            std::weak_ptr<const Object> weak = static_cast<const Object*>(owner)->weak_from_this();
            if (!weak.expired()) {
                Set([weak, owner, method](A... args) -> R {
                    // Only checked, not held: a Thread's Run raised on its own thread must not
                    // become the place where its owner is finally released.
                    if (weak.expired()) throw NilObjectException(kOwnerGone);
                    return std::invoke(method, owner, std::forward<A>(args)...);
                });
                return;
            }
        }
        Set([owner, method](A... args) -> R {
            return std::invoke(method, owner, std::forward<A>(args)...);
        });
    }

    // A method of an owner held weakly: raising after the owner died raises NilObjectException.
    template <class Owner, class M>
    void Bind(const Ref<Owner>& owner, M method) {
        std::weak_ptr<Owner> weak = owner.shared();
        Set([weak, method](A... args) -> R {
            std::shared_ptr<Owner> o = weak.lock();
            if (!o) throw NilObjectException(kOwnerGone);
            return std::invoke(method, o.get(), std::forward<A>(args)...);
        });
    }

    void Bind(Handler handler) { Set(std::move(handler)); }

    void Unbind() noexcept { handler_ = nullptr; }
    bool IsBound() const noexcept { return static_cast<bool>(handler_); }

    R Raise(A... args) const {
        if (!handler_) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return handler_(std::forward<A>(args)...);
    }
    R operator()(A... args) const { return Raise(std::forward<A>(args)...); }

private:
    static constexpr const char* kOwnerGone =
        "The event's handler belongs to an object that is gone.";

    void Set(Handler h) {
        if (handler_)
            throw UnsupportedOperationException(
                "Attempting to add a handler for an event that was already handled.");
        handler_ = std::move(h);
    }

    Handler handler_;
};

}  // namespace platform
