/*
 * Converts the value held by a Variant and compares Variants as dictionary keys. GetType is the
 * index of the active alternative in value_, so the enumerators of Type must stay in the order of
 * those alternatives. The three number accessors share NumberForm and differ in the rules they
 * hand to it; a kind without the requested form ends in Mismatch, which throws. KeyEquals and
 * KeyHash belong together: keys that compare equal must hash alike, so a change to number matching
 * or letter folding in one must be made in the other.
 */
#include "platform/core/Variant.h"

#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>

#include "platform/core/Numbers.h"

namespace platform {
namespace {

// "true" in any letter case, or exactly "1".
bool TextIsTrue(const std::string& s) noexcept {
    if (s == "1") return true;
    // Needed before the loop, which reads exactly four characters.
    if (s.size() != 4) return false;
    // Setting bit 0x20 turns an ASCII capital into its small letter: 'T' is 0x54 and becomes 0x74.
    // Only the two cases of a letter can match here.
    const char* t = "true";
    for (std::size_t i = 0; i < 4; ++i)
        if ((s[i] | 0x20) != t[i]) return false;
    return true;
}

// A double that holds a whole number in the Int64 range, as that number.
bool WholeInt64(double d, int64_t& out) noexcept {
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
    // The upper bound is exclusive because 2^63 is a double but does not fit int64_t. The test
    // must precede the cast, which is undefined outside the range.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return false;
    // Rejects fractions: 2.5 truncates to 2 and differs.
    if (std::trunc(d) != d) return false;
    out = static_cast<int64_t>(d);
    return true;
}

// 'a' (97) becomes 'A' (65). Other bytes, including those of multi-byte UTF-8 characters, stay as
// they are, so é and É remain different keys.
char FoldAscii(char c) noexcept { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// What the three number forms share: Nil is 0 and a Boolean 1 or 0; whole numbers, doubles
// and texts go through the form's own rule. Nothing for the kinds without a number form.
template <class T, class Held, class FromWhole, class FromDouble, class FromText>
std::optional<T> NumberForm(const Held& held, FromWhole fromWhole, FromDouble fromDouble,
                            FromText fromText) {
    // Picks the branch at compile time for each alternative. Both whole-number kinds are widened
    // to int64_t first, so a form needs just one rule for them. An empty optional means there is
    // no number form, which keeps it apart from a valid 0.
    return std::visit(
        [&](const auto& v) -> std::optional<T> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return T(0);
            else if constexpr (std::is_same_v<V, bool>)
                return v ? T(1) : T(0);
            else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>)
                return fromWhole(static_cast<int64_t>(v));
            else if constexpr (std::is_same_v<V, double>)
                return fromDouble(v);
            else if constexpr (std::is_same_v<V, std::string>)
                return fromText(v);
            else
                return std::nullopt;
        },
        held);
}

}  // namespace

bool Variant::IsNumeric() const noexcept {
    Type t = GetType();
    // Boolean is left out although it has number forms, so as a key true does not equal 1.
    return t == Type::Integer || t == Type::Int64 || t == Type::Double;
}

const char* Variant::TypeName() const noexcept {
    switch (GetType()) {
        case Type::Nil:
            return "Nil";
        case Type::Boolean:
            return "Boolean";
        case Type::Integer:
            return "Integer";
        case Type::Int64:
            return "Int64";
        case Type::Double:
            return "Double";
        case Type::String:
            return "String";
        case Type::TextList:
            return "text list";
        case Type::Object:
            return "object";
    }
    return "?";
}

// Declared noreturn, which is why the accessors can end with this call and no return statement.
void Variant::Mismatch(const char* to) const {
    throw TypeMismatchException(std::string("Type mismatch: a Variant holding a ") + TypeName() +
                                " has no " + to + " form.");
}

bool Variant::BooleanValue() const {
    switch (GetType()) {
        case Type::Nil:
            return false;
        case Type::Boolean:
            return std::get<bool>(value_);
        case Type::Integer:
            return std::get<int32_t>(value_) != 0;
        case Type::Int64:
            return std::get<int64_t>(value_) != 0;
        case Type::Double:
            // NaN counts as true, as it differs from 0.0; negative zero counts as false.
            return std::get<double>(value_) != 0.0;
        case Type::String:
            return TextIsTrue(std::get<std::string>(value_));
        // Text lists and objects arrive here.
        default:
            Mismatch("Boolean");
    }
}

int Variant::IntegerValue() const {
    // The test is on the optional, not the number, so a result of 0 is returned as well.
    if (auto n = NumberForm<int>(value_, ClampToInt, TruncToInt, Val)) return *n;
    Mismatch("Integer");
}

int64_t Variant::Int64Value() const {
    if (auto n = NumberForm<int64_t>(
            value_, [](int64_t v) { return v; }, TruncToInt64, ValInt64))
        return *n;
    Mismatch("Int64");
}

double Variant::DoubleValue() const {
    // Int64 values beyond 2^53 may be rounded here, since a double cannot hold all of them
    // exactly.
    if (auto n = NumberForm<double>(
            value_, [](int64_t v) { return static_cast<double>(v); }, [](double v) { return v; },
            ValDouble))
        return *n;
    Mismatch("Double");
}

std::string Variant::StringValue() const {
    switch (GetType()) {
        case Type::Nil:
            return {};
        case Type::Boolean:
            return std::get<bool>(value_) ? "True" : "False";
        case Type::Integer:
            return Str(std::get<int32_t>(value_));
        case Type::Int64:
            return Str(std::get<int64_t>(value_));
        case Type::Double:
            return Str(std::get<double>(value_));
        case Type::String:
            return std::get<std::string>(value_);
        default:
            Mismatch("String");
    }
}

const std::vector<std::string>& Variant::TextListValue() const {
    if (GetType() != Type::TextList) Mismatch("text list");
    // Returns a reference into the shared list, not a copy. It stays valid while this Variant, or
    // a copy of it, still holds that list.
    return *std::get<std::shared_ptr<const std::vector<std::string>>>(value_);
}

Ref<Object> Variant::ObjectValue() const {
    // Checked before the kind, because a Variant made from a nil Ref holds Nil and must come back
    // as a nil Ref rather than raise.
    if (GetType() == Type::Nil) return {};
    if (GetType() != Type::Object) Mismatch("object");
    return Ref<Object>(std::get<std::shared_ptr<Object>>(value_));
}

// Numbers are settled first, as they are the only values that can be equal across kinds; after
// that, different kinds are never equal.
bool Variant::KeyEquals(const Variant& o) const noexcept {
    Type a = GetType(), b = o.GetType();
    if (IsNumeric() && o.IsNumeric()) {
        if (a != Type::Double && b != Type::Double) {
            // Widening to int64_t makes an Integer 5 and an Int64 5 the same key.
            int64_t x = a == Type::Integer ? std::get<int32_t>(value_) : std::get<int64_t>(value_);
            int64_t y =
                b == Type::Integer ? std::get<int32_t>(o.value_) : std::get<int64_t>(o.value_);
            return x == y;
        }
        // NaN is unequal to itself here, so a lookup with a NaN key finds no match.
        if (a == Type::Double && b == Type::Double)
            return std::get<double>(value_) == std::get<double>(o.value_);
        // One whole number against one double: equal only when the double is that number.
        const Variant& d = a == Type::Double ? *this : o;
        // Comparing as integers avoids rounding: converted to double, the Int64 9007199254740993
        // would become 9007199254740992.0 and wrongly match that double.
        const Variant& n = a == Type::Double ? o : *this;
        int64_t whole;
        if (!WholeInt64(std::get<double>(d.value_), whole)) return false;
        // n is an Integer or Int64 at this point, so the conversion is exact and cannot raise.
        return whole == n.Int64Value();
    }
    if (a != b) return false;
    switch (a) {
        case Type::Nil:
            return true;
        case Type::Boolean:
            return std::get<bool>(value_) == std::get<bool>(o.value_);
        case Type::String: {
            const std::string& x = std::get<std::string>(value_);
            const std::string& y = std::get<std::string>(o.value_);
            // Folding replaces byte for byte, so texts of different sizes can never match.
            if (x.size() != y.size()) return false;
            for (std::size_t i = 0; i < x.size(); ++i)
                if (FoldAscii(x[i]) != FoldAscii(y[i])) return false;
            return true;
        }
        case Type::TextList:
            // Lists are equal when they have the same texts in the same order; letter case counts
            // here, unlike for single texts.
            return TextListValue() == o.TextListValue();
        case Type::Object:
            return std::get<std::shared_ptr<Object>>(value_) ==
                   std::get<std::shared_ptr<Object>>(o.value_);
        default:
            return false;
    }
}

std::size_t Variant::KeyHash() const noexcept {
    switch (GetType()) {
        case Type::Nil:
            // Any constant would do, as all Nil keys are equal.
            return 0x9e3779b9u;
        case Type::Boolean:
            return std::hash<bool>()(std::get<bool>(value_));
        case Type::Integer:
            // Hashed as int64_t, not int32_t, to agree with an Int64 of the same value.
            return std::hash<int64_t>()(std::get<int32_t>(value_));
        case Type::Int64:
            return std::hash<int64_t>()(std::get<int64_t>(value_));
        case Type::Double: {
            // Whole doubles hash as the integer they equal, so 3.0 and 3 meet.
            double d = std::get<double>(value_);
            int64_t whole;
            // Must use the same test as KeyEquals. Negative zero passes it as 0 and so hashes like
            // 0.0, which it equals.
            if (WholeInt64(d, whole)) return std::hash<int64_t>()(whole);
            return std::hash<double>()(d);
        }
        case Type::String: {
            // Works on a copy, as the stored text must keep its letter case; "Key" and "KEY" both
            // hash as "KEY".
            std::string folded = std::get<std::string>(value_);
            for (char& c : folded) c = FoldAscii(c);
            return std::hash<std::string>()(folded);
        }
        case Type::TextList: {
            std::size_t h = 0;
            // Multiplying before adding makes the order count: "a", "b" gives hash(a) * 31 +
            // hash(b). The unsigned arithmetic may wrap around without harm. Texts are hashed
            // unfolded, matching the comparison of lists.
            for (const std::string& s : TextListValue()) h = h * 31 + std::hash<std::string>()(s);
            return h;
        }
        case Type::Object:
            // Uses the address, since objects are equal by identity; changing an object's content
            // does not move its key.
            return std::hash<const void*>()(std::get<std::shared_ptr<Object>>(value_).get());
    }
    return 0;
}

}  // namespace platform
