/*
 * Pins down the kinds a Variant can hold, how each converts to the others, and when two Variants
 * are the same key. Scalars and nil convert freely, with clamping and lenient text reading in
 * place of errors, while text lists and objects raise TypeMismatchException when read as a scalar.
 * KeyEquals and KeyHash are stricter than the conversions: a number never equals its text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Dictionary.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Pair.h"
#include "platform/core/Variant.h"

using namespace platform;

TEST(Variant, ConstructorsPickTheKind) {
    EXPECT_EQ(Variant().GetType(), Variant::Type::Nil);
    EXPECT_EQ(Variant(nullptr).GetType(), Variant::Type::Nil);
    EXPECT_EQ(Variant(true).GetType(), Variant::Type::Boolean);
    EXPECT_EQ(Variant(5).GetType(), Variant::Type::Integer);
    EXPECT_EQ(Variant(int64_t{5}).GetType(), Variant::Type::Int64);
    EXPECT_EQ(Variant(5LL).GetType(), Variant::Type::Int64);
    // An unsigned int can exceed the 32-bit Integer, so it is held as Int64 even when the value is
    // as small as 5.
    EXPECT_EQ(Variant(5u).GetType(), Variant::Type::Int64);
    EXPECT_EQ(Variant(2.0).GetType(), Variant::Type::Double);
    // By the language's own rules a const char* prefers bool to std::string, so a literal needs
    // care in the constructors to become a String and not True.
    EXPECT_EQ(Variant("x").GetType(), Variant::Type::String);
    EXPECT_EQ(Variant(std::string("x")).GetType(), Variant::Type::String);
    EXPECT_EQ(Variant(std::vector<std::string>{"a"}).GetType(), Variant::Type::TextList);
    EXPECT_EQ(Variant(New<Pair>(1, 2)).GetType(), Variant::Type::Object);
    // A nil Ref gives the Nil kind and not an Object that holds nothing.
    EXPECT_EQ(Variant(Ref<Pair>()).GetType(), Variant::Type::Nil);
    // UINT64_MAX doesn't fit in Int64 and is clamped, where a plain cast would give -1.
    EXPECT_EQ(Variant(UINT64_MAX).Int64Value(), INT64_MAX);
}

// Numbers are true unless zero, so 0.25 is true although it truncates to 0. Of the texts here, "1"
// and "true" in any case count as true; there is no trimming and no numeric reading, so " true",
// "01" and "2" are false.
TEST(Variant, ToBoolean) {
    struct Case {
        Variant v;
        bool expected;
    } cases[] = {
        {Variant(), false},
        {true, true},
        {false, false},
        {0, false},
        {-1, true},
        {int64_t{0}, false},
        {int64_t{1} << 40, true},
        {0.0, false},
        {0.25, true},
        {"true", true},
        {"TRUE", true},
        {"tRuE", true},
        {"1", true},
        {"", false},
        {"yes", false},
        {" true", false},
        {"01", false},
        {"True ", false},
        {"2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v.TypeName());
        EXPECT_EQ(c.v.BooleanValue(), c.expected);
    }
}

// Doubles lose their fraction towards zero (-24.5 gives -24), and out-of-range values stop at the
// 32-bit limits. Texts are read leniently, so " -3xyz" gives -3 and "abc" gives 0.
TEST(Variant, ToInteger) {
    struct Case {
        Variant v;
        int expected;
    } cases[] = {
        {Variant(), 0},
        {true, 1},
        {false, 0},
        {-7, -7},
        {int64_t{5000000000}, INT32_MAX},
        {int64_t{-5000000000}, INT32_MIN},
        {187.9, 187},
        {-24.5, -24},
        {std::nan(""), 0},
        {1e20, INT32_MAX},
        {"42", 42},
        {" -3xyz", -3},
        {"abc", 0},
        {"99999999999", INT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v.TypeName());
        EXPECT_EQ(c.v.IntegerValue(), c.expected);
    }
    // Read as Int64, the text isn't cut to the 32-bit range that IntegerValue keeps to.
    EXPECT_EQ(Variant("123456789012").Int64Value(), 123456789012LL);
    EXPECT_EQ(Variant(-2.9).Int64Value(), -2);
    EXPECT_DOUBLE_EQ(Variant("2.5").DoubleValue(), 2.5);
    EXPECT_DOUBLE_EQ(Variant(3).DoubleValue(), 3.0);
    EXPECT_DOUBLE_EQ(Variant(true).DoubleValue(), 1.0);
}

// Booleans are written with a capital letter, nil gives the empty text, and a whole double loses
// its fraction, so 254.0 gives "254".
TEST(Variant, ToString) {
    struct Case {
        Variant v;
        const char* expected;
    } cases[] = {
        {Variant(), ""},    {true, "True"}, {false, "False"},
        {150, "150"},       {-5, "-5"},     {int64_t{-1234567890123}, "-1234567890123"},
        {254.0, "254"},     {0.1, "0.1"},   {-0.75, "-0.75"},
        {"héllo", "héllo"}, {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.v.StringValue(), c.expected);
    }
}

TEST(Variant, KindsWithoutAScalarFormRaiseTypeMismatch) {
    Variant list(std::vector<std::string>{"Rock", "Pop"});
    Variant object(New<Dictionary>());
    for (const Variant& v : {list, object}) {
        SCOPED_TRACE(v.TypeName());
        EXPECT_THROW(v.BooleanValue(), TypeMismatchException);
        EXPECT_THROW(v.IntegerValue(), TypeMismatchException);
        EXPECT_THROW(v.Int64Value(), TypeMismatchException);
        EXPECT_THROW(v.DoubleValue(), TypeMismatchException);
        EXPECT_THROW(v.StringValue(), TypeMismatchException);
    }
    EXPECT_EQ(list.TextListValue(), (std::vector<std::string>{"Rock", "Pop"}));
    // There is no conversion the other way either: a single text isn't taken as a list of one.
    EXPECT_THROW(Variant("Rock").TextListValue(), TypeMismatchException);
    EXPECT_THROW(Variant(3).ObjectValue(), TypeMismatchException);
}

TEST(Variant, ObjectsComeBackAsTheirClass) {
    auto pair = New<Pair>("a", "b");
    Variant v(pair);
    // The pointers are compared, so this shows the very same Pair and not an equal copy.
    EXPECT_EQ(v.ObjectValue<Pair>().get(), pair.get());
    // The Variant does hold an object, just of another class, hence a different exception from the
    // one for a scalar such as 3.
    EXPECT_THROW(v.ObjectValue<Dictionary>(), IllegalCastException);
    // Nil is a valid reading as any object class and gives a nil Ref, so the caller has to check
    // for it.
    EXPECT_TRUE(Variant().ObjectValue<Pair>().IsNil());
    // The variant shares the object.
    Variant copy = v;
    EXPECT_EQ(copy.ObjectValue().get(), pair.get());
}

TEST(Variant, KeyEquality) {
    EXPECT_TRUE(Variant("Rock").KeyEquals("ROCK"));
    EXPECT_TRUE(Variant("blue sky").KeyEquals("BLUE SKY"));
    EXPECT_FALSE(Variant("é").KeyEquals("É"));  // only a-z fold
    EXPECT_FALSE(Variant("Rock").KeyEquals("Rock "));
    EXPECT_TRUE(Variant(3).KeyEquals(int64_t{3}));
    EXPECT_TRUE(Variant(3).KeyEquals(3.0));
    // Numbers are compared without truncation, so 3.5 doesn't fall together with 3.
    EXPECT_FALSE(Variant(3).KeyEquals(3.5));
    EXPECT_FALSE(Variant(3).KeyEquals("3"));
    // True converts to 1, but as a key it stays separate from the number.
    EXPECT_FALSE(Variant(1).KeyEquals(true));
    EXPECT_TRUE(Variant().KeyEquals(Variant()));
    // Nil converts to the empty text, yet the two are different keys.
    EXPECT_FALSE(Variant().KeyEquals(""));
    // Keys that are equal must hash alike, or a hashed lookup would miss them. The hash therefore
    // has to fold ASCII case and ignore the number kind just as KeyEquals does.
    EXPECT_EQ(Variant("abc").KeyHash(), Variant("ABC").KeyHash());
    EXPECT_EQ(Variant(7).KeyHash(), Variant(7.0).KeyHash());
    auto a = New<Pair>(), b = New<Pair>();
    EXPECT_TRUE(Variant(a).KeyEquals(Variant(a)));
    // Objects are keys by identity: the two pairs have the same content but are different objects.
    EXPECT_FALSE(Variant(a).KeyEquals(Variant(b)));
}
