// JSONItem: a JSON object or array with its members kept in the order they were added, read
// from and written to JSON text. Values keep their kind: a whole number stays an integer, a
// Boolean a Boolean, a text a text, a number with a fraction a double.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Variant.h"

namespace platform {

class JSONItem : public Object {
public:
    // The kind of a value. Integer is a whole number within the 32-bit range; any other whole
    // number (unsigned ones too) is Int64.
    enum class Type { Nil, Boolean, Integer, Int64, Double, String, Object, Array };

    // An empty object.
    JSONItem();
    ~JSONItem() override;
    JSONItem(const JSONItem&) = delete;
    JSONItem& operator=(const JSONItem&) = delete;

    // A copy of the whole content (Compact included).
    Ref<JSONItem> Clone() const;

    // True (the default): ToString gives one line. False: four-space indentation.
    bool Compact() const noexcept { return compact_; }
    void SetCompact(bool compact) noexcept { compact_ = compact; }

    // Replaces the whole content by the parsed text. White space around the text is ignored and
    // an empty text counts as "{}". A syntax error or a top level that is neither an object nor
    // an array raises JSONException and leaves the content as it was.
    void Load(const std::string& text);
    // Replaces the whole content by the members of the object in the text (read as Load reads
    // it) whose values are not objects or arrays; those are skipped however deep they nest, so
    // no input can exhaust the stack. Gives the number of members skipped. Invalid text or a top
    // level that is not an object raises JSONException and leaves the content as it was.
    // dropped, when given, gets the names that are left without a value (a nested value was
    // their last), in order of first appearance.
    int LoadScalarMembers(const std::string& text, std::vector<std::string>* dropped = nullptr);
    // The JSON text of the whole content; the pretty form ends with a line break. Invalid UTF-8
    // in texts is written as U+FFFD, so this never fails.
    std::string ToString() const;

    bool IsArray() const noexcept;
    bool IsObject() const noexcept { return !IsArray(); }
    // Members of an object, elements of an array.
    int Count() const noexcept;

    // Members by name (names are exact, case included). On an array these raise JSONException.
    bool HasName(const std::string& name) const;
    bool HasKey(const std::string& name) const { return HasName(name); }
    // The name of member index (from 0); OutOfBoundsException past the end.
    std::string Name(int index) const;
    std::vector<std::string> Names() const;
    // The kind of a member's value; an absent name raises KeyNotFoundException.
    Type TypeOf(const std::string& name) const;

    // Typed reads. An absent name raises KeyNotFoundException; a value of another kind raises
    // TypeMismatchException, except that numbers convert among themselves (truncated toward
    // zero and clamped into the asked range).
    bool BooleanValue(const std::string& name) const;
    int IntegerValue(const std::string& name) const;
    int64_t Int64Value(const std::string& name) const;
    double DoubleValue(const std::string& name) const;
    std::string StringValue(const std::string& name) const;
    // A nested object or array, as a copy: changing it leaves this item alone.
    Ref<JSONItem> Child(const std::string& name) const;
    // The value as a Variant: null is Nil, numbers and texts keep their kind, a nested object
    // or array is a JSONItem (a copy). An absent name raises KeyNotFoundException.
    Variant Value(const std::string& name) const;

    // The value when the name is present and not null, else the default. A value of another
    // kind raises TypeMismatchException as above.
    bool Lookup(const std::string& name, bool defaultValue) const;
    int Lookup(const std::string& name, int defaultValue) const;
    int64_t Lookup(const std::string& name, int64_t defaultValue) const;
    double Lookup(const std::string& name, double defaultValue) const;
    std::string Lookup(const std::string& name, const std::string& defaultValue) const;
    std::string Lookup(const std::string& name, const char* defaultValue) const;

    // Sets a member, adding it at the end when absent; a present member keeps its place.
    void SetValue(const std::string& name, bool value);
    void SetValue(const std::string& name, int value);
    void SetValue(const std::string& name, int64_t value);
    void SetValue(const std::string& name, double value);
    void SetValue(const std::string& name, const std::string& value);
    void SetValue(const std::string& name, const char* value);
    // Stores a copy of item's content (Nil stores null).
    void SetValue(const std::string& name, const Ref<JSONItem>& item);
    // Nil stores null, a text list an array of texts, a JSONItem a copy of it; any other
    // object raises TypeMismatchException.
    void SetValue(const std::string& name, const Variant& value);
    void SetNil(const std::string& name);
    // An absent name raises KeyNotFoundException.
    void Remove(const std::string& name);

    // Elements of an array by index from 0. On an object these raise JSONException; an index
    // past the end raises OutOfBoundsException. Conversions as for members.
    Type TypeAt(int index) const;
    bool BooleanAt(int index) const;
    int IntegerAt(int index) const;
    int64_t Int64At(int index) const;
    double DoubleAt(int index) const;
    std::string StringAt(int index) const;
    Ref<JSONItem> ChildAt(int index) const;
    Variant ValueAt(int index) const;

    // Appends an element; on an object these raise JSONException.
    void Add(bool value);
    void Add(int value);
    void Add(int64_t value);
    void Add(double value);
    void Add(const std::string& value);
    void Add(const char* value);
    void Add(const Ref<JSONItem>& item);
    void Add(const Variant& value);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool compact_ = true;
};

}  // namespace platform
