/*
 * Holds a JSON value as a type tag plus a union, and gives lenient and strict reads, building
 * calls and comparison on top of it. The tag decides which union field is live, so code checks
 * type_ before touching the union. Text and members sit on the heap and belong to exactly one
 * value: copies are deep, moves hand the pointer over, and Release frees it. A null pointer stands
 * for an empty text, array or object, and the read paths turn it into shared empty objects. The
 * building calls allocate through OwnMembers when the first entry arrives.
 */
#include "engine/json/value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace engine::json {
namespace {

// One shared null, so that operator[] can return a reference even when nothing was found.
const Value& NullValue() {
    static const Value null;
    return null;
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

std::string ShortestText(double d) {
    if (!std::isfinite(d)) {
        return std::isnan(d) ? "NaN" : (d > 0 ? "Infinity" : "-Infinity");
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), d);
    return std::string(buffer, result.ptr);
}

// Reads a whole text as a number, ignoring surrounding whitespace: " 1.5 " gives 1.5, while
// "1.5x", blank text and the out-of-range "1e999" give nullopt.
std::optional<double> ParseNumberText(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) {
        return std::nullopt;
    }
    size_t end = text.find_last_not_of(" \t\r\n") + 1;
    const char* first = text.data() + begin;
    // from_chars does not accept a leading plus sign, so it is skipped here.
    if (*first == '+') {
        ++first;
    }
    double d = 0;
    auto result = std::from_chars(first, text.data() + end, d);
    if (result.ec != std::errc() || result.ptr != text.data() + end) {
        return std::nullopt;
    }
    return d;
}

// Truncates toward zero; nullopt when the value does not fit.
std::optional<std::int64_t> TruncatedInt(double d) {
    // The bounds are uneven because a double can hold -2^63, which fits an int64, while the
    // nearest double to INT64_MAX is 2^63, which does not. Casting a value outside this range
    // would be undefined.
    if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(d);
}

}  // namespace

// For an object the two vectors run in parallel and must grow together; an array leaves keys
// empty.
struct Value::Members {
    std::vector<std::string> keys;
    std::vector<Value> items;
};

namespace {

const std::vector<std::string>& NoKeys() {
    static const std::vector<std::string> none;
    return none;
}

const std::vector<Value>& NoItems() {
    static const std::vector<Value> none;
    return none;
}

}  // namespace

Value::Value(std::string s) : type_(Type::String), string_(nullptr) {
    if (!s.empty()) {
        string_ = new std::string(std::move(s));
    }
}

// A deep copy: copying Members copies its items, which come back through this constructor level by
// level.
Value::Value(const Value& other) : type_(other.type_) {
    switch (type_) {
        case Type::Null:
            break;
        case Type::Bool:
            bool_ = other.bool_;
            break;
        case Type::Int:
            int_ = other.int_;
            break;
        case Type::Float:
            float_ = other.float_;
            break;
        case Type::String:
            string_ = other.string_ != nullptr ? new std::string(*other.string_) : nullptr;
            break;
        case Type::Array:
        case Type::Object:
            members_ = other.members_ != nullptr ? new Members(*other.members_) : nullptr;
            break;
    }
}

Value::Value(Value&& other) noexcept : type_(Type::Null) {
    Take(other);
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The copy is finished before anything here changes, so a failed allocation leaves this
        // value intact and `other` may be a part of it.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // The other may sit inside this value: take it before letting go of what this holds.
        Value taken(std::move(other));
        Release();
        Take(taken);
    }
    return *this;
}

// Overwrites the tag and union without freeing anything, so the caller must hold no heap data at
// this point: the move constructor starts as null, and move assignment calls Release first. A
// moved-from number or flag keeps its value.
void Value::Take(Value& other) noexcept {
    type_ = other.type_;
    switch (type_) {
        case Type::Null:
            break;
        case Type::Bool:
            bool_ = other.bool_;
            break;
        case Type::Int:
            int_ = other.int_;
            break;
        case Type::Float:
            float_ = other.float_;
            break;
        case Type::String:
            // The moved-from value keeps its type, empty.
            string_ = std::exchange(other.string_, nullptr);
            break;
        case Type::Array:
        case Type::Object:
            members_ = std::exchange(other.members_, nullptr);
            break;
    }
}

Value::~Value() {
    Release();
}

// Frees the text or the whole subtree, then becomes null so that the destructor cannot free it a
// second time.
void Value::Release() {
    if (type_ == Type::String) {
        delete string_;
    } else if (type_ == Type::Array || type_ == Type::Object) {
        delete members_;
    }
    type_ = Type::Null;
    int_ = 0;
}

// Valid only for a String, since for other types the union holds something else.
const std::string& Value::Text() const {
    return string_ != nullptr ? *string_ : EmptyText();
}

// Valid only for an Array or Object; the first call on an empty one allocates its storage.
Value::Members& Value::OwnMembers() {
    if (members_ == nullptr) {
        members_ = new Members();
    }
    return *members_;
}

const std::string* Value::TryString() const {
    return type_ == Type::String ? &Text() : nullptr;
}

size_t Value::Count() const {
    return (type_ == Type::Array || type_ == Type::Object) && members_ != nullptr ? members_->items.size()
                                                                                  : 0;
}

const std::vector<std::string>& Value::Keys() const {
    return type_ == Type::Object && members_ != nullptr ? members_->keys : NoKeys();
}

const std::vector<Value>& Value::Items() const {
    return (type_ == Type::Array || type_ == Type::Object) && members_ != nullptr ? members_->items
                                                                                  : NoItems();
}

std::string_view TypeName(Type type) {
    switch (type) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return "boolean";
        case Type::Int:
            return "integer";
        case Type::Float:
            return "number";
        case Type::String:
            return "string";
        case Type::Array:
            return "array";
        case Type::Object:
            return "object";
    }
    return "null";
}

// Goes through decimal text: 0.1f becomes "0.1" and then the double 0.1, where plain widening
// would give 0.10000000149011612.
Value::Value(float f) : type_(Type::Float) {
    if (!std::isfinite(f)) {
        float_ = f;
        return;
    }
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), f);
    std::from_chars(buffer, result.ptr, float_);
}

Value Value::MakeArray() {
    Value v;
    v.type_ = Type::Array;
    v.members_ = nullptr;
    return v;
}

Value Value::MakeObject() {
    Value v;
    v.type_ = Type::Object;
    v.members_ = nullptr;
    return v;
}

const Value* Value::Find(std::string_view key) const {
    if (type_ != Type::Object || members_ == nullptr) {
        return nullptr;
    }
    const std::vector<std::string>& keys = members_->keys;
    // Searches from the back so the last duplicate wins: in {"a":1,"a":2} the key a finds 2. The
    // pointer is good only until the object gains a member or is replaced.
    for (size_t i = keys.size(); i-- > 0;) {
        if (keys[i] == key) {
            return &members_->items[i];
        }
    }
    return nullptr;
}

// A miss yields the shared null, which can be indexed again, so v["a"]["b"] works even when a is
// absent. Find or Has tells a missing member from one that is null.
const Value& Value::operator[](std::string_view key) const {
    const Value* found = Find(key);
    return found ? *found : NullValue();
}

const Value& Value::operator[](size_t index) const {
    // Objects are not indexed by position here; their entries are reached through Items(). The
    // Count() test also covers an array without storage.
    if (type_ != Type::Array || index >= Count()) {
        return NullValue();
    }
    return members_->items[index];
}

bool Value::AsBool(bool fallback) const {
    switch (type_) {
        case Type::Bool:
            return bool_;
        case Type::Int:
            return int_ != 0;
        case Type::Float:
            return float_ != 0.0;
        case Type::String:
            if (Text() == "true" || Text() == "True") {
                return true;
            }
            if (Text() == "false" || Text() == "False") {
                return false;
            }
            // Other text counts by its numeric value: "0.0" is false, "2" is true, and "yes" gives
            // the fallback.
            if (auto d = ParseNumberText(Text())) {
                return *d != 0.0;
            }
            return fallback;
        default:
            return fallback;
    }
}

std::int64_t Value::AsInt64(std::int64_t fallback) const {
    switch (type_) {
        case Type::Bool:
            return bool_ ? 1 : 0;
        case Type::Int:
            return int_;
        case Type::Float:
            return TruncatedInt(float_).value_or(fallback);
        case Type::String: {
            const std::string& text = Text();
            std::int64_t i = 0;
            // Tried first as an integer, because a double would lose digits: "9007199254740993"
            // stays exact. Text such as "12.9" stops at the point and takes the second route,
            // which truncates it to 12.
            auto result = std::from_chars(text.data(), text.data() + text.size(), i);
            if (result.ec == std::errc() && result.ptr == text.data() + text.size()) {
                return i;
            }
            if (auto d = ParseNumberText(text)) {
                return TruncatedInt(*d).value_or(fallback);
            }
            return fallback;
        }
        default:
            return fallback;
    }
}

int Value::AsInt(int fallback) const {
    std::int64_t i = AsInt64(fallback);
    // A value outside int gives the fallback instead of wrapping, as 3000000000 does with a 32-bit
    // int.
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(i);
}

double Value::AsDouble(double fallback) const {
    switch (type_) {
        case Type::Bool:
            return bool_ ? 1.0 : 0.0;
        case Type::Int:
            return static_cast<double>(int_);
        case Type::Float:
            return float_;
        case Type::String:
            return ParseNumberText(Text()).value_or(fallback);
        default:
            return fallback;
    }
}

float Value::AsFloat(float fallback) const {
    double d = AsDouble(fallback);
    // A finite double beyond float's range, such as 1e39, gives the fallback; infinities and NaN
    // pass through.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) {
        return fallback;
    }
    return static_cast<float>(d);
}

std::string Value::AsString() const {
    switch (type_) {
        case Type::Null:
            return "";
        case Type::Bool:
            return bool_ ? "true" : "false";
        case Type::Int:
            return std::to_string(int_);
        case Type::Float:
            return ShortestText(float_);
        case Type::String:
            return Text();
        default:
            return Dump(*this);
    }
}

std::optional<std::int64_t> Value::TryInt() const {
    if (type_ == Type::Int) {
        return int_;
    }
    // 3.0 reads as 3 and 3.5 as nullopt. NaN fails the comparison, and an infinity passes it but
    // is refused by TruncatedInt.
    if (type_ == Type::Float && std::trunc(float_) == float_) {
        return TruncatedInt(float_);
    }
    return std::nullopt;
}

std::optional<double> Value::TryDouble() const {
    if (type_ == Type::Int) {
        return static_cast<double>(int_);
    }
    if (type_ == Type::Float) {
        return float_;
    }
    return std::nullopt;
}

std::optional<bool> Value::TryBool() const {
    if (type_ == Type::Bool) {
        return bool_;
    }
    return std::nullopt;
}

// Replaces the last member of that name, the one Find returns, or adds a new one. Any value that
// is not an object loses its content first. The returned reference lasts until the next member is
// added.
Value& Value::Set(std::string_view key, Value value) {
    if (type_ != Type::Object) {
        *this = MakeObject();
    }
    if (members_ != nullptr) {
        for (size_t i = members_->keys.size(); i-- > 0;) {
            if (members_->keys[i] == key) {
                members_->items[i] = std::move(value);
                return members_->items[i];
            }
        }
    }
    return AddMember(std::string(key), std::move(value));
}

Value& Value::AddMember(std::string key, Value value) {
    if (type_ != Type::Object) {
        *this = MakeObject();
    }
    Members& members = OwnMembers();
    // Key and item are pushed as a pair to keep their indexes aligned.
    members.keys.push_back(std::move(key));
    members.items.push_back(std::move(value));
    return members.items.back();
}

Value& Value::Append(Value value) {
    // Any value that is not an array is replaced by an empty one, dropping what it held.
    if (type_ != Type::Array) {
        *this = MakeArray();
    }
    Members& members = OwnMembers();
    members.items.push_back(std::move(value));
    return members.items.back();
}

// Types must match, so Int 1 differs from Float 1.0, and member order matters: {"a":1,"b":2}
// differs from {"b":2,"a":1}. Going through Keys() and Items() makes an empty container equal
// whether or not it has storage.
bool Value::operator==(const Value& other) const {
    if (type_ != other.type_) {
        return false;
    }
    switch (type_) {
        case Type::Null:
            return true;
        case Type::Bool:
            return bool_ == other.bool_;
        case Type::Int:
            return int_ == other.int_;
        case Type::Float:
            return float_ == other.float_;
        case Type::String:
            return Text() == other.Text();
        default:
            return Keys() == other.Keys() && Items() == other.Items();
    }
}

}  // namespace engine::json
