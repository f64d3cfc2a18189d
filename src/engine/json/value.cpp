#include "engine/json/value.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine::json {
namespace {

const Value& NullValue() {
    static const Value null;
    return null;
}

std::string ShortestText(double d) {
    if (!std::isfinite(d)) {
        return std::isnan(d) ? "NaN" : (d > 0 ? "Infinity" : "-Infinity");
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), d);
    return std::string(buffer, result.ptr);
}

std::optional<double> ParseNumberText(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) {
        return std::nullopt;
    }
    size_t end = text.find_last_not_of(" \t\r\n") + 1;
    const char* first = text.data() + begin;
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
    if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(d);
}

}  // namespace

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
    return v;
}

Value Value::MakeObject() {
    Value v;
    v.type_ = Type::Object;
    return v;
}

const Value* Value::Find(std::string_view key) const {
    if (type_ != Type::Object) {
        return nullptr;
    }
    for (size_t i = keys_.size(); i-- > 0;) {
        if (keys_[i] == key) {
            return &items_[i];
        }
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = Find(key);
    return found ? *found : NullValue();
}

const Value& Value::operator[](size_t index) const {
    if (type_ != Type::Array || index >= items_.size()) {
        return NullValue();
    }
    return items_[index];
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
            if (string_ == "true" || string_ == "True") {
                return true;
            }
            if (string_ == "false" || string_ == "False") {
                return false;
            }
            if (auto d = ParseNumberText(string_)) {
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
            std::int64_t i = 0;
            auto result = std::from_chars(string_.data(), string_.data() + string_.size(), i);
            if (result.ec == std::errc() && result.ptr == string_.data() + string_.size()) {
                return i;
            }
            if (auto d = ParseNumberText(string_)) {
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
            return ParseNumberText(string_).value_or(fallback);
        default:
            return fallback;
    }
}

float Value::AsFloat(float fallback) const {
    double d = AsDouble(fallback);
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
            return string_;
        default:
            return Dump(*this);
    }
}

std::optional<std::int64_t> Value::TryInt() const {
    if (type_ == Type::Int) {
        return int_;
    }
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

Value& Value::Set(std::string_view key, Value value) {
    if (type_ != Type::Object) {
        *this = MakeObject();
    }
    for (size_t i = keys_.size(); i-- > 0;) {
        if (keys_[i] == key) {
            items_[i] = std::move(value);
            return items_[i];
        }
    }
    return AddMember(std::string(key), std::move(value));
}

Value& Value::AddMember(std::string key, Value value) {
    if (type_ != Type::Object) {
        *this = MakeObject();
    }
    keys_.push_back(std::move(key));
    items_.push_back(std::move(value));
    return items_.back();
}

Value& Value::Append(Value value) {
    if (type_ != Type::Array) {
        *this = MakeArray();
    }
    items_.push_back(std::move(value));
    return items_.back();
}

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
            return string_ == other.string_;
        default:
            return keys_ == other.keys_ && items_ == other.items_;
    }
}

}  // namespace engine::json
