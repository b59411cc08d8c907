// Dictionary: Variant keys to Variant values, in the order the keys were first added.
// Text keys are one key when equal after folding a-z to A-Z (nothing else is folded); a key
// keeps its first form. Removing an entry moves the last entry into the freed place.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Array.h"
#include "platform/core/Object.h"
#include "platform/core/Variant.h"

namespace platform {

class Dictionary : public Object {
  public:
    Dictionary() = default;
    Dictionary(std::initializer_list<std::pair<Variant, Variant>> entries);

    int KeyCount() const noexcept { return static_cast<int>(entries_.size()); }
    int Count() const noexcept { return KeyCount(); }
    bool HasKey(const Variant& key) const;

    // An absent key raises KeyNotFoundException.
    const Variant& Value(const Variant& key) const;
    // Adds the key at the end, or replaces the value of a present key in its place.
    void SetValue(const Variant& key, Variant value);
    // The value of the key, or the default when the key is absent.
    Variant Lookup(const Variant& key, const Variant& defaultValue) const;

    // An absent key raises KeyNotFoundException.
    void Remove(const Variant& key);
    void RemoveAll() noexcept;

    // The key at a 0-based position; outside 0..KeyCount-1 raises OutOfBoundsException.
    const Variant& Key(int index) const;
    Array<Variant> Keys() const;
    Array<Variant> Values() const;

  private:
    struct Hash {
        std::size_t operator()(const Variant& v) const noexcept { return v.KeyHash(); }
    };
    struct Equal {
        bool operator()(const Variant& a, const Variant& b) const noexcept {
            return a.KeyEquals(b);
        }
    };

    std::vector<std::pair<Variant, Variant>> entries_;
    std::unordered_map<Variant, std::size_t, Hash, Equal> index_;
};

}  // namespace platform
