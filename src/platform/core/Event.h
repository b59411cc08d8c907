// Event<R(A...)>: one slot that an owner binds a handler to. Raising an unbound event does
// nothing and returns R's default (False for Boolean events). Raising is synchronous.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/Ref.h"

namespace platform {

template <class Sig>
class Event;

template <class R, class... A>
class Event<R(A...)> {
public:
    using Handler = std::function<R(A...)>;

    // A method of an owner that outlives the sender (a window or container and its own controls).
    template <class Owner, class M>
    void Bind(Owner* owner, M method) {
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
            if (!o) throw NilObjectException("The event's handler belongs to an object that is gone.");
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
    void Set(Handler h) {
        if (handler_)
            throw UnsupportedOperationException(
                "Attempting to add a handler for an event that was already handled.");
        handler_ = std::move(h);
    }

    Handler handler_;
};

}  // namespace platform
