// Object: the common base of framework objects that a Variant can hold and that can
// hand out a Ref to themselves.
#pragma once

#include <memory>

#include "platform/core/Ref.h"

namespace platform {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    // A Ref to this object as class T (Nil when it is not owned by a Ref yet or not a T).
    template <class T>
    Ref<T> SelfAs() {
        std::shared_ptr<Object> self = weak_from_this().lock();
        return Ref<T>(std::dynamic_pointer_cast<T>(self));
    }
};

}  // namespace platform
