// Pair: two Variants, Left and Right (list entries, label and value of a key).
#pragma once

#include <utility>

#include "platform/core/Object.h"
#include "platform/core/Variant.h"

namespace platform {

class Pair : public Object {
  public:
    Pair() = default;
    Pair(Variant left, Variant right) : left_(std::move(left)), right_(std::move(right)) {}

    const Variant& Left() const noexcept { return left_; }
    const Variant& Right() const noexcept { return right_; }

  private:
    Variant left_;
    Variant right_;
};

}  // namespace platform
