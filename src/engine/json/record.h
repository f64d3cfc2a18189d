#pragma once

// Records to and from JSON by their fields. A record lists its fields once, in declaration
// order, and the same list serves writing and reading:
//
//   struct Pet {
//       std::string name;
//       PetKind kind = PetKind::Cat;          // enums are written as integers
//       std::optional<int> age;               // left out when empty, nullopt when missing
//       std::vector<std::string> toys;
//       std::map<std::string, float> scores;  // a JSON object
//       template <class V>
//       void Fields(V& v) {
//           v("name", name);
//           v("kind", kind);
//           v("age", age);
//           v("toys", toys);
//           v("scores", scores);
//       }
//   };
//
// Records are declared at namespace scope (a local class cannot hold the member template).
// Types that cannot take a member (another library's) get a free `Fields(V&, T&)` found by
// argument-dependent lookup, or a specialisation of engine::json::Adapter<T> with
//   static Value ToValue(const T&);
//   static bool FromValue(const Value&, T&, ReadContext&);
//
// Reading: unknown members are ignored, missing members and nulls keep the field's current
// value, and a member of the wrong type (or a number that does not fit) fails the read with a
// message naming the member's path, e.g. "pets[1].age: expected an integer, got a string".

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/value.h"

namespace engine::json {

// Carries the path of the member being read, for error messages.
class ReadContext {
public:
    bool Fail(std::string_view message);
    const std::string& Error() const { return error_; }

    // Path bookkeeping, used by the readers below.
    size_t PushMember(std::string_view name);
    size_t PushIndex(size_t index);
    void Pop(size_t length) { path_.resize(length); }

private:
    std::string path_;
    std::string error_;
};

template <class T>
struct Adapter;

namespace detail {

struct ProbeVisitor {
    template <class T>
    void operator()(std::string_view, T&) {}
};

template <class T>
concept HasMemberFields = requires(T& t, ProbeVisitor& v) {
    t.Fields(v);
};
template <class T>
concept HasFreeFields = requires(T& t, ProbeVisitor& v) {
    Fields(v, t);
};
template <class T>
concept HasAdapter = requires(const T& t, T& out, const Value& value, ReadContext& ctx) {
    { Adapter<T>::ToValue(t) } -> std::convertible_to<Value>;
    { Adapter<T>::FromValue(value, out, ctx) } -> std::same_as<bool>;
};
template <class T>
concept IsRecord = HasMemberFields<T> || HasFreeFields<T>;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class>
inline constexpr bool kUnsupported = false;

template <class T, class V>
void VisitFields(T& record, V& visitor) {
    if constexpr (HasMemberFields<T>) {
        record.Fields(visitor);
    } else {
        Fields(visitor, record);
    }
}

std::string TypeMismatch(std::string_view expected, const Value& got);
void LogReadError(std::string_view error);

}  // namespace detail

template <class T>
Value ToValue(const T& value);
template <class T>
bool FromValue(const Value& value, T& out, ReadContext& ctx);

namespace detail {

struct FieldWriter {
    Value& object;
    template <class T>
    void operator()(std::string_view name, const T& field) {
        if constexpr (IsOptional<T>::value) {
            if (!field.has_value()) {
                return;
            }
        }
        object.AddMember(std::string(name), ToValue(field));
    }
};

struct FieldReader {
    const Value& object;
    ReadContext& ctx;
    bool ok = true;
    template <class T>
    void operator()(std::string_view name, T& field) {
        if (!ok) {
            return;
        }
        const Value* member = object.Find(name);
        if (member == nullptr) {
            return;
        }
        size_t mark = ctx.PushMember(name);
        ok = FromValue(*member, field, ctx);
        ctx.Pop(mark);
    }
};

template <class T>
bool ReadInteger(const Value& value, T& out, ReadContext& ctx) {
    std::optional<std::int64_t> i = value.TryInt();
    if (!i) {
        if (value.IsFloat()) {
            return ctx.Fail("expected an integer, got " + value.AsString());
        }
        return ctx.Fail(TypeMismatch("an integer", value));
    }
    if constexpr (std::is_unsigned_v<T>) {
        if (*i < 0 || static_cast<std::uint64_t>(*i) > std::numeric_limits<T>::max()) {
            return ctx.Fail("integer " + std::to_string(*i) + " out of range");
        }
    } else {
        if (*i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            *i > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
            return ctx.Fail("integer " + std::to_string(*i) + " out of range");
        }
    }
    out = static_cast<T>(*i);
    return true;
}

}  // namespace detail

template <class T>
Value ToValue(const T& value) {
    using namespace detail;
    if constexpr (HasAdapter<T>) {
        return Adapter<T>::ToValue(value);
    } else if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Value(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Value(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        return Value(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return Value(std::string_view(value));
    } else if constexpr (IsVector<T>::value) {
        Value array = Value::MakeArray();
        for (const auto& item : value) {
            array.Append(ToValue(static_cast<const typename T::value_type&>(item)));
        }
        return array;
    } else if constexpr (IsOptional<T>::value) {
        return value.has_value() ? ToValue(*value) : Value();
    } else if constexpr (IsStringMap<T>::value) {
        Value object = Value::MakeObject();
        for (const auto& [key, item] : value) {
            object.AddMember(key, ToValue(item));
        }
        return object;
    } else if constexpr (IsRecord<T>) {
        Value object = Value::MakeObject();
        FieldWriter writer{object};
        // Fields() is shared with reading, so it takes a mutable record; the writer only reads.
        VisitFields(const_cast<T&>(value), writer);
        return object;
    } else {
        static_assert(kUnsupported<T>, "type has no JSON mapping: add Fields() or an Adapter");
    }
}

template <class T>
bool FromValue(const Value& value, T& out, ReadContext& ctx) {
    using namespace detail;
    if constexpr (HasAdapter<T>) {
        return Adapter<T>::FromValue(value, out, ctx);
    } else if constexpr (std::is_same_v<T, Value>) {
        out = value;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (value.IsNull()) {
            out.reset();
            return true;
        }
        typename T::value_type item{};
        if (!FromValue(value, item, ctx)) {
            return false;
        }
        out = std::move(item);
        return true;
    } else {
        if (value.IsNull()) {
            return true;
        }
        if constexpr (std::is_same_v<T, bool>) {
            std::optional<bool> b = value.TryBool();
            if (!b) {
                return ctx.Fail(TypeMismatch("a boolean", value));
            }
            out = *b;
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (!ReadInteger(value, raw, ctx)) {
                return false;
            }
            out = static_cast<T>(raw);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            return ReadInteger(value, out, ctx);
        } else if constexpr (std::is_floating_point_v<T>) {
            std::optional<double> d = value.TryDouble();
            if (!d) {
                return ctx.Fail(TypeMismatch("a number", value));
            }
            if (std::isfinite(*d) && std::fabs(*d) > static_cast<double>(std::numeric_limits<T>::max())) {
                return ctx.Fail("number " + value.AsString() + " out of range");
            }
            out = static_cast<T>(*d);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            const std::string* s = value.TryString();
            if (s == nullptr) {
                return ctx.Fail(TypeMismatch("a string", value));
            }
            out = *s;
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (!value.IsArray()) {
                return ctx.Fail(TypeMismatch("an array", value));
            }
            T items;
            items.reserve(value.Count());
            for (size_t i = 0; i < value.Count(); ++i) {
                typename T::value_type item{};
                size_t mark = ctx.PushIndex(i);
                bool ok = FromValue(value.Items()[i], item, ctx);
                ctx.Pop(mark);
                if (!ok) {
                    return false;
                }
                items.push_back(std::move(item));
            }
            out = std::move(items);
            return true;
        } else if constexpr (IsStringMap<T>::value) {
            if (!value.IsObject()) {
                return ctx.Fail(TypeMismatch("an object", value));
            }
            T items;
            for (size_t i = 0; i < value.Count(); ++i) {
                typename T::mapped_type item{};
                size_t mark = ctx.PushMember(value.Keys()[i]);
                bool ok = FromValue(value.Items()[i], item, ctx);
                ctx.Pop(mark);
                if (!ok) {
                    return false;
                }
                items.insert_or_assign(value.Keys()[i], std::move(item));
            }
            out = std::move(items);
            return true;
        } else if constexpr (IsRecord<T>) {
            if (!value.IsObject()) {
                return ctx.Fail(TypeMismatch("an object", value));
            }
            FieldReader reader{value, ctx};
            VisitFields(out, reader);
            return reader.ok;
        } else {
            static_assert(kUnsupported<T>, "type has no JSON mapping: add Fields() or an Adapter");
        }
    }
}

// Reads `value` into `out`. On failure `out` is left as it was and the reason goes to
// `error`, or to the error log when no `error` is given.
template <class T>
bool FromValue(const Value& value, T& out, std::string* error = nullptr) {
    ReadContext ctx;
    bool ok;
    if constexpr (std::is_copy_constructible_v<T>) {
        T copy = out;
        ok = FromValue(value, copy, ctx);
        if (ok) {
            out = std::move(copy);
        }
    } else {
        ok = FromValue(value, out, ctx);
    }
    if (!ok) {
        if (error) {
            *error = ctx.Error();
        } else {
            detail::LogReadError(ctx.Error());
        }
    }
    return ok;
}

// Compact JSON text of a record (or any mapped type).
template <class T>
std::string ToJson(const T& value) {
    return Dump(ToValue(value));
}

// Parses `text` into `out`; see FromValue for what happens on failure.
template <class T>
bool FromJson(std::string_view text, T& out, std::string* error = nullptr) {
    std::string parseError;
    std::optional<Value> value = TryParse(text, &parseError);
    if (!value) {
        if (error) {
            *error = parseError;
        } else {
            detail::LogReadError(parseError);
        }
        return false;
    }
    return FromValue(*value, out, error);
}

}  // namespace engine::json
