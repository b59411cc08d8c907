/*
 * Keeps the entries in a vector, which gives their order, and a hash index from each key to its
 * slot there. Lookups go through the index and then read the vector, so a change to one must be
 * matched in the other. Value and Remove report an absent key through NotFound.
 */
#include "platform/core/Dictionary.h"

#include <string>

#include "platform/core/Exceptions.h"

namespace platform {
namespace {

[[noreturn]] void NotFound(const Variant& key) {
    std::string text;
    // A key whose StringValue raises TypeMismatchException is named by its type, so the caller
    // still gets KeyNotFoundException.
    try {
        text = key.StringValue();
    } catch (const TypeMismatchException&) {
        text = std::string("a ") + key.TypeName();
    }
    throw KeyNotFoundException("The key \"" + text + "\" is not in the dictionary.");
}

}  // namespace

Dictionary::Dictionary(std::initializer_list<std::pair<Variant, Variant>> entries) {
    // A key repeated in the list keeps its first place and takes its last value.
    for (const auto& [key, value] : entries) SetValue(key, value);
}

bool Dictionary::HasKey(const Variant& key) const { return index_.find(key) != index_.end(); }

// The reference points into entries_, so adding or removing entries can invalidate it.
const Variant& Dictionary::Value(const Variant& key) const {
    auto it = index_.find(key);
    if (it == index_.end()) NotFound(key);
    return entries_[it->second].second;
}

void Dictionary::SetValue(const Variant& key, Variant value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        entries_[it->second].second = std::move(value);
        return;
    }
    entries_.emplace_back(key, std::move(value));
    // If the index insertion throws, the new entry is taken back, or entries_ would hold a key
    // that no lookup finds.
    try {
        index_.emplace(key, entries_.size() - 1);
    } catch (...) {
        entries_.pop_back();
        throw;
    }
}

Variant Dictionary::Lookup(const Variant& key, const Variant& defaultValue) const {
    auto it = index_.find(key);
    return it == index_.end() ? defaultValue : entries_[it->second].second;
}

void Dictionary::Remove(const Variant& key) {
    auto it = index_.find(key);
    if (it == index_.end()) NotFound(key);
    // Read before the erase, which invalidates the iterator.
    std::size_t slot = it->second;
    index_.erase(it);
    std::size_t last = entries_.size() - 1;
    // With A, B, C in slots 0, 1, 2, removing A moves C into slot 0 and sets its index to 0.
    // Removing C needs no move.
    if (slot != last) {
        entries_[slot] = std::move(entries_[last]);
        index_.find(entries_[slot].first)->second = slot;
    }
    entries_.pop_back();
}

void Dictionary::RemoveAll() noexcept {
    entries_.clear();
    index_.clear();
}

const Variant& Dictionary::Key(int index) const {
    if (index < 0 || index >= KeyCount())
        throw OutOfBoundsException("Key index " + std::to_string(index) +
                                   " is outside the dictionary of " + std::to_string(KeyCount()) +
                                   " keys.");
    return entries_[static_cast<std::size_t>(index)].first;
}

Array<Variant> Dictionary::Keys() const {
    Array<Variant> keys;
    for (const auto& entry : entries_) keys.Add(entry.first);
    return keys;
}

Array<Variant> Dictionary::Values() const {
    Array<Variant> values;
    for (const auto& entry : entries_) values.Add(entry.second);
    return values;
}

}  // namespace platform
