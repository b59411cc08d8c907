// JSONItem over nlohmann's ordered_json, which keeps members in insertion order.
#include "platform/data/JSONItem.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"

namespace platform {

using json = nlohmann::ordered_json;

// While indexed is true, positions maps each member's name to its place in the ordered object.
// Code that appends a member must therefore extend the index, and code that moves or replaces
// members must call Unindex.
struct JSONItem::Impl {
    // An item starts as an object, so named members can be set at once; it turns into an array
    // only when array content is loaded or copied into it.
    json value = json::object();

    // The member of an object by name, nullptr when absent. A large object is looked up through
    // an index of its names, made at the first lookup: the ordered object itself passes every
    // member before the one it finds.
    const json* Find(const std::string& name) const;
    // The member by name, added (null) at the end when absent.
    json& Slot(const std::string& name);
    // The member by name; KeyNotFoundException when absent.
    const json& Member(const std::string& name) const;
    // Nullptr when absent or null, for the lookups with a default.
    const json* Present(const std::string& name) const;
    // The whole content, or members moved: the index no longer holds.
    void Replace(json v) {
        value = std::move(v);
        Unindex();
    }
    void Unindex() {
        positions.clear();
        indexed = false;
    }

    // Mutable because the const Find fills it: a mere lookup by name in a large object can write
    // here.
    mutable std::unordered_map<std::string, size_t> positions;
    // Kept apart from positions so that Find knows when to build the index and Slot extends only a
    // finished one.
    mutable bool indexed = false;

    // A new item holding a copy of a nested object or array.
    static Ref<JSONItem> Make(const json& j, bool compact);
    static Variant ToVariant(const json& j, bool compact);
    static json FromVariant(const Variant& v);
};

namespace {

// The result is a view into the caller's text, which must outlive it. For "  {} \n" first is 2 and
// last is 3, so two characters are kept. Form feed and vertical tab are cut here because the
// parser does not count them as white space.
std::string_view TrimJsonSpace(std::string_view s) {
    constexpr std::string_view space = " \t\r\n\f\v";
    size_t first = s.find_first_not_of(space);
    // Nothing but white space: the empty view makes both loaders read "{}" instead.
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(space);
    return s.substr(first, last - first + 1);
}

// The library's parser stores a whole number without a minus sign as unsigned and a negative one
// as signed, while the setters store signed. The same number can therefore arrive by either case
// and must give the same Type.
JSONItem::Type TypeOfValue(const json& j) {
    using T = JSONItem::Type;
    switch (j.type()) {
        case json::value_t::boolean: return T::Boolean;
        case json::value_t::number_integer: {
            int64_t v = j.get<int64_t>();
            // 2147483647 is still Integer; -2147483649 is Int64.
            bool fits = v >= std::numeric_limits<int32_t>::min() &&
                        v <= std::numeric_limits<int32_t>::max();
            return fits ? T::Integer : T::Int64;
        }
        case json::value_t::number_unsigned:
            // Only the upper bound matters for an unsigned value. One beyond the int64 range is
            // reported as Int64 too, and ToInt64 then clamps it.
            return j.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max()) ? T::Integer
                                                                                      : T::Int64;
        case json::value_t::number_float: return T::Double;
        case json::value_t::string: return T::String;
        case json::value_t::object: return T::Object;
        case json::value_t::array: return T::Array;
        default: return T::Nil;
    }
}

[[noreturn]] void Mismatch(const json& j, const char* wanted) {
    throw TypeMismatchException(std::string("A JSON ") + j.type_name() + " cannot be read as " +
                                wanted + ".");
}

// Nothing converts into a Boolean: 0, 1 and the text "true" all raise.
bool ToBoolean(const json& j) {
    if (!j.is_boolean()) Mismatch(j, "a Boolean");
    return j.get<bool>();
}

int64_t ToInt64(const json& j) {
    // Asked first because is_number_integer is true for unsigned values as well. Read as signed,
    // 18446744073709551615 would come out as -1 instead of being held at 9223372036854775807.
    if (j.is_number_unsigned()) {
        uint64_t v = j.get<uint64_t>();
        constexpr uint64_t max = uint64_t(std::numeric_limits<int64_t>::max());
        return v > max ? std::numeric_limits<int64_t>::max() : int64_t(v);
    }
    if (j.is_number_integer()) return j.get<int64_t>();
    if (j.is_number_float()) return TruncToInt64(j.get<double>());
    Mismatch(j, "an integer");
}

int ToInteger(const json& j) {
    // A double goes to 32 bits in one step; whole numbers pass through ToInt64 and are then
    // clamped, so 3000000000 gives 2147483647.
    if (j.is_number_float()) return TruncToInt(j.get<double>());
    if (!j.is_number()) Mismatch(j, "an integer");
    return ClampToInt(ToInt64(j));
}

// Whole numbers are accepted too, but a double holds each of them exactly only up to 2^53:
// 9007199254740993 reads as 9007199254740992.
double ToDouble(const json& j) {
    if (!j.is_number()) Mismatch(j, "a number");
    return j.get<double>();
}

std::string ToText(const json& j) {
    if (!j.is_string()) Mismatch(j, "a text");
    return j.get<std::string>();
}

}  // namespace

JSONItem::JSONItem() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because the unique_ptr needs the full type to delete it.
JSONItem::~JSONItem() = default;

Ref<JSONItem> JSONItem::Clone() const {
    auto item = New<JSONItem>();
    // Copies the content in depth but not the index; the clone builds its own when a lookup needs
    // one.
    item->impl_->value = impl_->value;
    item->compact_ = compact_;
    return item;
}

namespace {

// Builds the whole value while the parser walks the text. Each open object keeps an index of
// its names: the ordered object would look each name up among all before it.
class WholeValue : public nlohmann::json_sax<json> {
public:
    // Receives the outermost value, so it is complete only once sax_parse has returned true.
    json root;

    bool null() override { return Put(nullptr); }
    bool boolean(bool v) override { return Put(v); }
    bool number_integer(number_integer_t v) override { return Put(v); }
    bool number_unsigned(number_unsigned_t v) override { return Put(v); }
    bool number_float(number_float_t v, const string_t&) override { return Put(v); }
    bool string(string_t& v) override { return Put(std::move(v)); }
    bool binary(binary_t&) override { return Put(nullptr); }
    // A container is filled on the stack and joins its parent only when it ends.
    bool start_object(std::size_t) override { return open_.push_back(Open{json::object(), {}, {}}), true; }
    bool start_array(std::size_t) override { return open_.push_back(Open{json::array(), {}, {}}), true; }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // Stored with the object it belongs to, so names inside a nested value do not overwrite it: in
    // {"a":{"b":1}} the outer entry still holds "a" when the inner object closes.
    bool key(string_t& k) override { return open_.back().key = std::move(k), true; }
    // Returning false makes sax_parse return false, so that Load can raise its own exception.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // A container whose end has not been read yet. For an array, names and key stay empty.
    struct Open {
        json value;
        std::unordered_map<std::string, size_t> names;
        std::string key;
    };

    // The entry is popped before Put, so that Put finds the parent on top and does not add the
    // value to its own container.
    bool Close() {
        json done = std::move(open_.back().value);
        open_.pop_back();
        return Put(std::move(done));
    }
    bool Put(json v) {
        // With no container open this is the outermost value. A lone scalar gets here too, and
        // Load refuses it afterwards.
        if (open_.empty()) {
            root = std::move(v);
            return true;
        }
        Open& at = open_.back();
        if (at.value.is_array()) {
            at.value.push_back(std::move(v));
            return true;
        }
        // A later member of the same name gives its value and keeps the earlier one's place.
        auto& members = at.value.get_ref<json::object_t&>();
        // members.size() is the place the member takes if its name is new. For
        // {"a":1,"b":2,"a":3}, a gets 0 and b gets 1; the second a is not added, so 3 goes into
        // place 0 and the result is {"a":3,"b":2}.
        auto [slot, added] = at.names.try_emplace(at.key, members.size());
        // The ordered object is a vector of pairs, and emplace_back does not search it for the
        // name; try_emplace has already settled that the name is new.
        if (added)
            members.emplace_back(at.key, std::move(v));
        else
            members.begin()[slot->second].second = std::move(v);
        return true;
    }

    std::vector<Open> open_;
};

}  // namespace

void JSONItem::Load(const std::string& text) {
    std::string_view body = TrimJsonSpace(text);
    if (body.empty()) body = "{}";
    WholeValue sax;
    if (!json::sax_parse(body, &sax)) throw JSONException("The text is not valid JSON.");
    // A bare 5 or "x" is valid JSON and parses, so it has to be refused here. Until Replace is
    // called nothing of this item has changed.
    if (!sax.root.is_object() && !sax.root.is_array())
        throw JSONException("The JSON text holds neither an object nor an array.");
    impl_->Replace(std::move(sax.root));
}

namespace {

// Builds an object of the top level's scalar members while the parser walks the text; nested
// values are only counted through, never built. Members are gathered with an index of their
// names and handed over at the end: the ordered object looks a name up among all before it,
// which for a large file would take time growing with the square of its size.
class ScalarMembers : public nlohmann::json_sax<json> {
public:
    // Counts nested values, not names: {"a":{},"a":[]} gives 2, while DroppedNames lists a once.
    int skipped = 0;
    // Cleared together with a false return that stops the parse, so the caller can tell a wrong
    // top level from a syntax error.
    bool topIsObject = true;

    // A rough guess at the number of members; a poor one costs memory or rehashing but does not
    // change the result.
    explicit ScalarMembers(size_t textSize) { index_.reserve(textSize / 32); }

    // The names whose last value was nested, in order of their first appearance.
    std::vector<std::string> DroppedNames() const {
        std::vector<std::string> names;
        // nestedOrder_ repeats a name that was nested, then scalar, then nested again; told lets
        // it through once. For {"a":[],"a":1,"b":{}} only b is given, as the scalar took a out of
        // nested_. The views point into nestedOrder_, which does not change meanwhile.
        std::unordered_set<std::string_view> told;
        for (const std::string& name : nestedOrder_)
            if (nested_.count(name) && told.insert(name).second) names.push_back(name);
        return names;
    }

    // The members in order of their first appearance, each with its last value; positions gets
    // the index of their names unless a member was dropped (which moves those after it).
    json TakeMembers(std::unordered_map<std::string, size_t>& positions) {
        json members = json::object();
        auto& all = members.get_ref<json::object_t&>();
        all.reserve(index_.size());
        // Names and values are moved out, so this can be done once per parse. An entry without a
        // value lost it to a nested one.
        for (auto& [name, value] : gathered_)
            if (value) all.emplace_back(std::move(name), std::move(*value));
        // Equal sizes mean that no entry was left out, so places in gathered_ are also places in
        // the object. After {"a":1,"b":2,"a":{}} index_ has b at 1 while the object has it at 0,
        // so that index is not handed over.
        if (all.size() == gathered_.size()) positions = std::move(index_);
        return members;
    }

    bool null() override { return Scalar(nullptr); }
    bool boolean(bool v) override { return Scalar(v); }
    bool number_integer(number_integer_t v) override { return Scalar(v); }
    bool number_unsigned(number_unsigned_t v) override { return Scalar(v); }
    bool number_float(number_float_t v, const string_t&) override { return Scalar(v); }
    bool string(string_t& v) override { return Scalar(std::move(v)); }
    bool binary(binary_t&) override { return Scalar(nullptr); }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override {
        if (depth_ == 0) return topIsObject = false;
        return Open();
    }
    bool end_object() override { return --depth_, true; }
    bool end_array() override { return --depth_, true; }
    bool key(string_t& k) override {
        if (depth_ == 1) key_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    bool Scalar(json v) {
        if (depth_ == 0) return topIsObject = false;
        // Deeper than the top object's own members: part of a skipped value.
        if (depth_ != 1) return true;
        // The latest value of this name is a scalar, so the name no longer counts as dropped.
        nested_.erase(key_);
        // A later member of the same name gives its value and keeps the earlier one's place.
        auto [at, added] = index_.try_emplace(key_, gathered_.size());
        if (added)
            gathered_.emplace_back(key_, std::move(v));
        else
            gathered_[at->second].second = std::move(v);
        return true;
    }
    // The top object itself comes through here at depth 0 and is only counted; at depth 1 the
    // value belongs to a member and is skipped. Nesting costs one increment per level, with no
    // call or allocation.
    bool Open() {
        if (depth_ == 1) {
            // A nested value replaces an earlier member of its name: that one goes.
            if (auto at = index_.find(key_); at != index_.end()) {
                // Emptied rather than erased: erasing would shift the later entries and make their
                // places in index_ wrong.
                gathered_[at->second].second.reset();
                index_.erase(at);
            }
            if (nested_.insert(key_).second) nestedOrder_.push_back(key_);
            ++skipped;
        }
        ++depth_;
        return true;
    }

    // 0 before the top object, 1 among its members, higher inside a skipped value.
    int depth_ = 0;
    std::string key_;
    // Members in order of arrival; an empty optional marks one replaced by a nested value.
    std::vector<std::pair<std::string, std::optional<json>>> gathered_;
    // Holds only names that have a value at the moment, each with its place in gathered_.
    std::unordered_map<std::string, size_t> index_;
    std::unordered_set<std::string> nested_;  // names whose latest value is nested
    std::vector<std::string> nestedOrder_;
};

}  // namespace

int JSONItem::LoadScalarMembers(const std::string& text, std::vector<std::string>* dropped) {
    std::string_view body = TrimJsonSpace(text);
    if (body.empty()) body = "{}";
    ScalarMembers sax(body.size());
    const bool read = json::sax_parse(body, &sax);
    // Tested before read, because a wrong top level also makes sax_parse return false: [1] would
    // otherwise be reported as invalid JSON.
    if (!sax.topIsObject) throw JSONException("The JSON text does not hold an object.");
    if (!read) throw JSONException("The text is not valid JSON.");
    std::unordered_map<std::string, size_t> positions;
    json members = sax.TakeMembers(positions);
    impl_->Replace(std::move(members));
    // Installed after Replace, which clears the index. Empty positions mean that a member was
    // dropped or there are none; indexed then stays false and Find builds the index if it is
    // needed.
    if (!positions.empty()) {
        impl_->positions = std::move(positions);
        impl_->indexed = true;
    }
    // Overwrites the caller's list rather than adding to it. TakeMembers leaves nested_ and
    // nestedOrder_ alone, so the names can still be read after it.
    if (dropped) *dropped = sax.DroppedNames();
    return sax.skipped;
}

std::string JSONItem::ToString() const {
    // The library's default handler throws on invalid UTF-8; this one puts a replacement character
    // in its place.
    constexpr auto replace = json::error_handler_t::replace;
    if (compact_) return impl_->value.dump(-1, ' ', false, replace);
    return impl_->value.dump(4, ' ', false, replace) + "\n";
}

bool JSONItem::IsArray() const noexcept { return impl_->value.is_array(); }

int JSONItem::Count() const noexcept { return static_cast<int>(impl_->value.size()); }

namespace {

const json& ObjectOf(const json& j) {
    if (!j.is_object()) throw JSONException("A JSON array has no named members.");
    return j;
}

json& ObjectOf(json& j) {
    if (!j.is_object()) throw JSONException("A JSON array has no named members.");
    return j;
}

// Below this many members a search from the start is quicker than an index.
constexpr size_t kIndexFrom = 32;

}  // namespace

// Raises JSONException on an array, by way of ObjectOf. The pointer leads into the object's
// vector, so it holds only until a member is added or removed.
const json* JSONItem::Impl::Find(const std::string& name) const {
    const auto& members = ObjectOf(value).get_ref<const json::object_t&>();
    if (members.size() < kIndexFrom) {
        auto it = members.find(name);
        return it == members.end() ? nullptr : &it->second;
    }
    if (!indexed) {
        positions.clear();
        positions.reserve(members.size());
        // begin()[i] is used because operator[] of the ordered object takes a name, not a place.
        for (size_t i = 0; i < members.size(); ++i) positions.emplace(members.begin()[i].first, i);
        indexed = true;
    }
    auto at = positions.find(name);
    return at == positions.end() ? nullptr : &members.begin()[at->second].second;
}

// The new member starts as null, and the caller assigns over it. The reference holds only until
// the next member is added or removed.
json& JSONItem::Impl::Slot(const std::string& name) {
    // Dropping const is allowed because value itself is not const and this method is not either.
    if (const json* found = Find(name)) return const_cast<json&>(*found);
    auto& members = value.get_ref<json::object_t&>();
    members.emplace_back(name, nullptr);
    // Without this a name just added to an indexed object would not be found. The 41st member gets
    // place 40.
    if (indexed) positions.emplace(name, members.size() - 1);
    return members.back().second;
}

const json& JSONItem::Impl::Member(const std::string& name) const {
    const json* found = Find(name);
    if (!found) throw KeyNotFoundException("The JSON object has no member \"" + name + "\".");
    return *found;
}

// Treats null like an absent member: for {"a":null} Lookup("a", 5) gives 5, while
// IntegerValue("a") raises TypeMismatchException.
const json* JSONItem::Impl::Present(const std::string& name) const {
    const json* found = Find(name);
    return found && !found->is_null() ? found : nullptr;
}

namespace {

const json& Element(const json& j, int index) {
    if (!j.is_array()) throw JSONException("A JSON object has no elements by index.");
    // Checked here because the library's const operator[] does not check an index past the end.
    if (index < 0 || size_t(index) >= j.size())
        throw OutOfBoundsException("Index " + Str(index) + " is outside the JSON array.");
    return j[size_t(index)];
}

// Raises this class's exception before push_back can raise the library's own type error on an
// object.
json& ArrayOf(json& j) {
    if (!j.is_array()) throw JSONException("Elements can be added to a JSON array only.");
    return j;
}

}  // namespace

// Null counts as a mismatch too, so Child on a null member raises rather than giving an empty
// item. The copy takes over the parent's compact setting.
Ref<JSONItem> JSONItem::Impl::Make(const json& j, bool compact) {
    if (!j.is_object() && !j.is_array()) Mismatch(j, "a JSON object or array");
    auto item = New<JSONItem>();
    item->impl_->value = j;
    item->compact_ = compact;
    return item;
}

Variant JSONItem::Impl::ToVariant(const json& j, bool compact) {
    switch (TypeOfValue(j)) {
        case Type::Boolean: return j.get<bool>();
        // TypeOfValue has already found the number within 32 bits, so nothing is clamped here.
        case Type::Integer: return ToInteger(j);
        case Type::Int64: return ToInt64(j);
        case Type::Double: return j.get<double>();
        case Type::String: return j.get<std::string>();
        case Type::Object:
        case Type::Array: return Make(j, compact);
        default: return {};
    }
}

json JSONItem::Impl::FromVariant(const Variant& v) {
    switch (v.GetType()) {
        case Variant::Type::Nil: return nullptr;
        case Variant::Type::Boolean: return v.BooleanValue();
        case Variant::Type::Integer: return int64_t(v.IntegerValue());
        case Variant::Type::Int64: return v.Int64Value();
        case Variant::Type::Double: return v.DoubleValue();
        case Variant::Type::String: return v.StringValue();
        case Variant::Type::TextList: return json(v.TextListValue());
        case Variant::Type::Object: {
            Ref<JSONItem> item = RefCast<JSONItem>(v.ObjectValue());
            if (!item) throw TypeMismatchException("Only a JSONItem can be stored in JSON.");
            // Copies the item's content only; its compact setting is not part of what is stored.
            return item->impl_->value;
        }
    }
    return nullptr;
}

// A member holding null counts as present, unlike in Lookup.
bool JSONItem::HasName(const std::string& name) const { return impl_->Find(name) != nullptr; }

std::string JSONItem::Name(int index) const {
    const json& o = ObjectOf(impl_->value);
    if (index < 0 || size_t(index) >= o.size())
        throw OutOfBoundsException("Index " + Str(index) + " is outside the JSON object.");
    // The members lie in a vector, so reaching one by place takes the same time wherever it is.
    // Remove shifts the places after the removed member.
    return std::next(o.get_ref<const json::object_t&>().begin(), index)->first;
}

std::vector<std::string> JSONItem::Names() const {
    const json& o = ObjectOf(impl_->value);
    std::vector<std::string> names;
    names.reserve(o.size());
    for (auto it = o.begin(); it != o.end(); ++it) names.push_back(it.key());
    return names;
}

JSONItem::Type JSONItem::TypeOf(const std::string& name) const {
    return TypeOfValue(impl_->Member(name));
}

bool JSONItem::BooleanValue(const std::string& name) const {
    return ToBoolean(impl_->Member(name));
}
int JSONItem::IntegerValue(const std::string& name) const {
    return ToInteger(impl_->Member(name));
}
int64_t JSONItem::Int64Value(const std::string& name) const {
    return ToInt64(impl_->Member(name));
}
double JSONItem::DoubleValue(const std::string& name) const {
    return ToDouble(impl_->Member(name));
}
std::string JSONItem::StringValue(const std::string& name) const {
    return ToText(impl_->Member(name));
}
Ref<JSONItem> JSONItem::Child(const std::string& name) const {
    return Impl::Make(impl_->Member(name), compact_);
}

Variant JSONItem::Value(const std::string& name) const {
    return Impl::ToVariant(impl_->Member(name), compact_);
}

// The default stands in for an absent or null value only; a value of the wrong kind still raises.
bool JSONItem::Lookup(const std::string& name, bool defaultValue) const {
    const json* v = impl_->Present(name);
    return v ? ToBoolean(*v) : defaultValue;
}
int JSONItem::Lookup(const std::string& name, int defaultValue) const {
    const json* v = impl_->Present(name);
    return v ? ToInteger(*v) : defaultValue;
}
int64_t JSONItem::Lookup(const std::string& name, int64_t defaultValue) const {
    const json* v = impl_->Present(name);
    return v ? ToInt64(*v) : defaultValue;
}
double JSONItem::Lookup(const std::string& name, double defaultValue) const {
    const json* v = impl_->Present(name);
    return v ? ToDouble(*v) : defaultValue;
}
std::string JSONItem::Lookup(const std::string& name, const std::string& defaultValue) const {
    const json* v = impl_->Present(name);
    return v ? ToText(*v) : defaultValue;
}
// Without this overload a text literal would choose the bool one, since a pointer converts to bool
// before it converts to std::string.
std::string JSONItem::Lookup(const std::string& name, const char* defaultValue) const {
    return Lookup(name, std::string(defaultValue ? defaultValue : ""));
}

void JSONItem::SetValue(const std::string& name, bool value) {
    impl_->Slot(name) = value;
}
void JSONItem::SetValue(const std::string& name, int value) {
    impl_->Slot(name) = int64_t(value);
}
void JSONItem::SetValue(const std::string& name, int64_t value) {
    impl_->Slot(name) = value;
}
void JSONItem::SetValue(const std::string& name, double value) {
    impl_->Slot(name) = value;
}
void JSONItem::SetValue(const std::string& name, const std::string& value) {
    impl_->Slot(name) = value;
}
// Also keeps literals away from the bool overload. A null pointer stores an empty text, not null.
void JSONItem::SetValue(const std::string& name, const char* value) {
    SetValue(name, std::string(value ? value : ""));
}
void JSONItem::SetValue(const std::string& name, const Ref<JSONItem>& item) {
    // Copied first: the item may be this one.
    json copy = item ? item->impl_->value : json(nullptr);
    impl_->Slot(name) = std::move(copy);
}
void JSONItem::SetValue(const std::string& name, const Variant& value) {
    // Converted before Slot is called, so an object that cannot be stored raises without leaving a
    // new null member behind.
    json converted = Impl::FromVariant(value);
    impl_->Slot(name) = std::move(converted);
}
// Leaves a member that HasName reports and Lookup passes over; Remove takes it out entirely.
void JSONItem::SetNil(const std::string& name) { impl_->Slot(name) = nullptr; }

void JSONItem::Remove(const std::string& name) {
    json& o = ObjectOf(impl_->value);
    // When the name is absent nothing moves, so the exception leaves the index valid.
    if (o.erase(name) == 0)
        throw KeyNotFoundException("The JSON object has no member \"" + name + "\".");
    impl_->Unindex();  // the members after it moved up
}

// In this and the other reads by index, Element checks the array and the range before the value's
// kind is looked at.
JSONItem::Type JSONItem::TypeAt(int index) const {
    return TypeOfValue(Element(impl_->value, index));
}
bool JSONItem::BooleanAt(int index) const { return ToBoolean(Element(impl_->value, index)); }
int JSONItem::IntegerAt(int index) const { return ToInteger(Element(impl_->value, index)); }
int64_t JSONItem::Int64At(int index) const { return ToInt64(Element(impl_->value, index)); }
double JSONItem::DoubleAt(int index) const { return ToDouble(Element(impl_->value, index)); }
std::string JSONItem::StringAt(int index) const { return ToText(Element(impl_->value, index)); }
Ref<JSONItem> JSONItem::ChildAt(int index) const {
    return Impl::Make(Element(impl_->value, index), compact_);
}
Variant JSONItem::ValueAt(int index) const {
    return Impl::ToVariant(Element(impl_->value, index), compact_);
}

void JSONItem::Add(bool value) { ArrayOf(impl_->value).push_back(value); }
void JSONItem::Add(int value) { ArrayOf(impl_->value).push_back(int64_t(value)); }
void JSONItem::Add(int64_t value) { ArrayOf(impl_->value).push_back(value); }
void JSONItem::Add(double value) { ArrayOf(impl_->value).push_back(value); }
void JSONItem::Add(const std::string& value) { ArrayOf(impl_->value).push_back(value); }
void JSONItem::Add(const char* value) { Add(std::string(value ? value : "")); }
void JSONItem::Add(const Ref<JSONItem>& item) {
    // Copied first because the item may be this array: adding [1] to itself gives [1,[1]]. A null
    // reference adds a null element.
    json copy = item ? item->impl_->value : json(nullptr);
    ArrayOf(impl_->value).push_back(std::move(copy));
}
void JSONItem::Add(const Variant& value) {
    // An object that is not a JSONItem raises here, before the array has changed.
    json converted = Impl::FromVariant(value);
    ArrayOf(impl_->value).push_back(std::move(converted));
}

}  // namespace platform
