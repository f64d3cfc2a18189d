#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::json {

enum class Type { Null, Bool, Int, Float, String, Array, Object };

std::string_view TypeName(Type type);

// A parsed JSON document, or one being built. Reading never fails: a missing member or
// index reads as a null value, and the As* accessors convert where a reader would expect
// them to (numbers as text, numeric text as numbers) and fall back to a default otherwise.
// Objects keep their members in document order; with duplicate keys the last one wins.
//
// A value is 16 bytes: a number or flag in place, a text or the members of an array or object
// behind one pointer, and nothing allocated for an empty text, array or object.
class Value {
public:
    Value() noexcept {}
    Value(std::nullptr_t) {}
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();
    template <std::same_as<bool> B>
    Value(B b) : type_(Type::Bool), bool_(b) {}
    template <std::integral I>
    requires(!std::same_as<I, bool>) Value(I i) {
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(std::int64_t)) {
            if (i > static_cast<std::uint64_t>(INT64_MAX)) {
                type_ = Type::Float;
                float_ = static_cast<double>(i);
                return;
            }
        }
        type_ = Type::Int;
        int_ = static_cast<std::int64_t>(i);
    }
    Value(double d) : type_(Type::Float), float_(d) {}
    // Kept as the double nearest to the float's shortest decimal text, so 0.1f is written 0.1.
    Value(float f);
    Value(std::string s);
    Value(std::string_view s) : Value(std::string(s)) {}
    Value(const char* s) : Value(std::string(s)) {}

    static Value MakeArray();
    static Value MakeObject();

    Type type() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsBool() const { return type_ == Type::Bool; }
    bool IsInt() const { return type_ == Type::Int; }
    bool IsFloat() const { return type_ == Type::Float; }
    bool IsNumber() const { return type_ == Type::Int || type_ == Type::Float; }
    bool IsString() const { return type_ == Type::String; }
    bool IsArray() const { return type_ == Type::Array; }
    bool IsObject() const { return type_ == Type::Object; }

    // Members of an object or items of an array; 0 for anything else.
    size_t Count() const;
    const Value& operator[](std::string_view key) const;
    const Value& operator[](size_t index) const;
    const Value* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // For objects Keys()[i] names Items()[i]; for arrays Keys() is empty.
    const std::vector<std::string>& Keys() const;
    const std::vector<Value>& Items() const;

    // Lenient reads. Numbers are read from numeric text too; floats are truncated to ints.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0.0f) const;
    double AsDouble(double fallback = 0.0) const;
    // Value-to-text: a string's own text, a number's shortest text, "true"/"false", "" for
    // null, and compact JSON for arrays and objects.
    std::string AsString() const;

    // Strict reads: a value only when it is of that kind (an integral float counts as int).
    std::optional<std::int64_t> TryInt() const;
    std::optional<double> TryDouble() const;
    std::optional<bool> TryBool() const;
    const std::string* TryString() const;

    // Building. Set turns a null into an object and Append turns a null into an array.
    Value& Set(std::string_view key, Value value);
    Value& Append(Value value);
    // Adds a member without looking for an existing one (the parser and record writer).
    Value& AddMember(std::string key, Value value);

    bool operator==(const Value& other) const;

private:
    struct Members;
    void Release();
    void Take(Value& other) noexcept;
    const std::string& Text() const;
    Members& OwnMembers();

    Type type_ = Type::Null;
    union {
        bool bool_;
        std::int64_t int_ = 0;
        double float_;
        std::string* string_;  // null for the empty text
        Members* members_;     // null while there are none
    };
};

// What one parse may build, so that outside text cannot make a tree far larger than itself.
struct ParseLimits {
    size_t maxDepth = 512;
    // Every value counts, containers and members included.
    size_t maxValues = SIZE_MAX;
};

// Parses JSON text. Bad text logs an error and gives a null value.
Value Parse(std::string_view text);
// Parses JSON text; bad text (or text past the limits) gives nullopt and, when asked, the reason.
std::optional<Value> TryParse(std::string_view text, std::string* error = nullptr,
                              const ParseLimits& limits = {});
// TryParse, except that the items of the root object's array member `key` are handed to `each`
// one by one as they are read and not kept (the member stays, empty), so a long list never stands
// whole in memory. `each` returning false stops the parse; a second member `key` is refused.
std::optional<Value> TryParseStreamingItems(std::string_view text, std::string_view key,
                                            const std::function<bool(Value&& item)>& each,
                                            std::string* error = nullptr, const ParseLimits& limits = {});
// Compact JSON text (no whitespace), or indented with `indent` spaces when indent >= 0.
std::string Dump(const Value& value, int indent = -1);

}  // namespace engine::json
