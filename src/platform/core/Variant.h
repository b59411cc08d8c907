// Variant: one value of any kind the program passes around loosely (preferences, JSON
// values, dictionary keys and values, tag properties), with the framework's conversions.
// A conversion that has no form for the held kind raises TypeMismatchException.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

template <class I>
concept WholeNumber = std::integral<I> && !std::same_as<I, bool>;

class Variant {
  public:
    enum class Type { Nil, Boolean, Integer, Int64, Double, String, TextList, Object };

    Variant() noexcept = default;
    Variant(std::nullptr_t) noexcept {}
    Variant(bool v) noexcept : value_(v) {}
    // Signed integers of up to 32 bits (and smaller unsigned ones) are Integers, wider ones Int64.
    template <WholeNumber I>
    Variant(I v) noexcept {
        if constexpr (std::is_signed_v<I> ? sizeof(I) <= 4 : sizeof(I) < 4)
            value_ = static_cast<int32_t>(v);
        else if constexpr (std::is_unsigned_v<I> && sizeof(I) >= 8)
            value_ = v > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(v);
        else
            value_ = static_cast<int64_t>(v);
    }
    Variant(double v) noexcept : value_(v) {}
    Variant(float v) noexcept : value_(static_cast<double>(v)) {}
    Variant(const char* s) : value_(std::string(s ? s : "")) {}
    Variant(char* s) : Variant(static_cast<const char*>(s)) {}
    Variant(std::string s) noexcept : value_(std::move(s)) {}
    Variant(std::string_view s) : value_(std::string(s)) {}
    // A list of texts (tag properties hold one per name).
    Variant(std::vector<std::string> list)
        : value_(std::make_shared<const std::vector<std::string>>(std::move(list))) {}
    // A shared object; a nil Ref gives Nil.
    template <std::derived_from<Object> T>
    Variant(const Ref<T>& object) noexcept {
        if (object) value_ = std::shared_ptr<Object>(object.shared());
    }
    // Any other pointer would silently become a Boolean.
    template <class T>
    Variant(T*) = delete;

    Type GetType() const noexcept { return static_cast<Type>(value_.index()); }
    bool IsNil() const noexcept { return GetType() == Type::Nil; }
    bool IsNumeric() const noexcept;
    // The kind's name for messages ("Integer", "String", ...).
    const char* TypeName() const noexcept;

    bool BooleanValue() const;
    int IntegerValue() const;
    int64_t Int64Value() const;
    double DoubleValue() const;
    std::string StringValue() const;
    const std::vector<std::string>& TextListValue() const;
    // Nil gives a nil Ref; a value that is not an object raises TypeMismatchException.
    Ref<Object> ObjectValue() const;
    // The object as class T: an object of another class raises IllegalCastException.
    template <class T>
    Ref<T> ObjectValue() const {
        Ref<Object> o = ObjectValue();
        if (o.IsNil()) return {};
        Ref<T> t = RefCast<T>(o);
        if (t.IsNil()) throw IllegalCastException("The variant holds an object of another class.");
        return t;
    }

    // The equality of dictionary keys: numbers by value whatever their kind, texts after
    // folding a-z to A-Z only, objects by identity, Nil equal to Nil; other kinds differ.
    bool KeyEquals(const Variant& other) const noexcept;
    std::size_t KeyHash() const noexcept;

  private:
    [[noreturn]] void Mismatch(const char* to) const;

    std::variant<std::monostate, bool, int32_t, int64_t, double, std::string,
                 std::shared_ptr<const std::vector<std::string>>, std::shared_ptr<Object>>
        value_;
};

}  // namespace platform
