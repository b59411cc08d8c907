// Array<T>: the framework's growable array. Indices start at 0; an index outside the
// array raises OutOfBoundsException. Held by Ref where it is shared.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Object.h"

namespace platform {

template <class T>
class Array : public Object {
  public:
    Array() = default;
    Array(std::initializer_list<T> items) : items_(items) {}
    explicit Array(std::vector<T> items) : items_(std::move(items)) {}

    int Count() const noexcept { return static_cast<int>(items_.size()); }
    int LastIndex() const noexcept { return Count() - 1; }

    void Add(T value) { items_.push_back(std::move(value)); }
    // Room for n items in all, so that adding up to that many moves nothing.
    void Reserve(int n) { items_.reserve(static_cast<std::size_t>(std::max(n, 0))); }
    void AddRow(T value) { Add(std::move(value)); }
    // Inserts before index i; i may be Count() to append.
    void AddAt(int i, T value) {
        if (i < 0 || i > Count()) OutOfBounds(i);
        items_.insert(items_.begin() + i, std::move(value));
    }
    void RemoveAt(int i) {
        Check(i);
        items_.erase(items_.begin() + i);
    }
    void RemoveAll() noexcept { items_.clear(); }

    T& operator[](int i) {
        Check(i);
        return items_[static_cast<std::size_t>(i)];
    }
    const T& operator[](int i) const {
        Check(i);
        return items_[static_cast<std::size_t>(i)];
    }
    T& At(int i) { return (*this)[i]; }
    const T& At(int i) const { return (*this)[i]; }

    auto begin() noexcept { return items_.begin(); }
    auto end() noexcept { return items_.end(); }
    auto begin() const noexcept { return items_.begin(); }
    auto end() const noexcept { return items_.end(); }
    const std::vector<T>& Items() const noexcept { return items_; }

    bool operator==(const Array& o) const { return items_ == o.items_; }

  private:
    void Check(int i) const {
        if (i < 0 || i >= Count()) OutOfBounds(i);
    }
    [[noreturn]] void OutOfBounds(int i) const {
        throw OutOfBoundsException("Index " + std::to_string(i) + " is outside the array of " +
                                   std::to_string(Count()) + " items.");
    }

    std::vector<T> items_;
};

// Sorts keys in ascending order, keeping equal keys in their order, and moves the items
// of every other array along with their keys. The arrays must be of one length
// (OutOfBoundsException otherwise, before anything moves).
template <class K, class... V>
void StableSortWith(Array<K>& keys, Array<V>&... values) {
    const int n = keys.Count();
    if (((values.Count() != n) || ...))
        throw OutOfBoundsException("The arrays sorted together differ in length.");
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    auto apply = [&](auto& array) {
        using Item = std::decay_t<decltype(array[0])>;
        std::vector<Item> sorted;
        sorted.reserve(order.size());
        for (int i : order) sorted.push_back(std::move(array[i]));
        array.RemoveAll();
        for (Item& item : sorted) array.Add(std::move(item));
    };
    apply(keys);
    (apply(values), ...);
}

}  // namespace platform
