// The only place that sees nlohmann-json: it is slow to compile, so everything else goes
// through engine::json::Value.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/json/value.h"
#include "engine/log/debug.h"

namespace engine::json {
namespace {

// Deeper documents are refused rather than risking the stack on recursive walks (ParseLimits
// may lower the depth, never raise it past this).
constexpr size_t kMaxDepth = 512;

// Turns the parser's callbacks into a tree without recursion: scalars go to Put, containers
// through Open, which also pushes them on stack_, and Close pops them. For {"a":[1]} the calls are
// start_object, key, start_array, number_unsigned, end_array, end_object. A callback returning
// false stops the parse. One builder serves one parse, since nothing resets its counters.
class TreeBuilder {
public:
    explicit TreeBuilder(const ParseLimits& limits)
        : maxDepth_(std::min(limits.maxDepth, kMaxDepth)), maxValues_(limits.maxValues) {}

    // The items of the root object's array `key` go to `each` as each is read, not into the tree.
    void StreamItems(std::string_view key, const std::function<bool(Value&&)>* each) {
        // Both are borrowed, not copied: the key's characters and the function must outlive the
        // parse.
        streamKey_ = key;
        each_ = each;
    }

    using number_integer_t = std::int64_t;
    using number_unsigned_t = std::uint64_t;
    using number_float_t = double;
    using string_t = std::string;
    using binary_t = nlohmann::json::binary_t;

    Value root;
    std::string error;

    bool null() { return Put(Value()); }
    bool boolean(bool b) { return Put(Value(b)); }
    bool number_integer(std::int64_t i) { return Put(Value(i)); }
    // Non-negative whole numbers arrive here. Value keeps them as Int up to INT64_MAX;
    // 9223372036854775808 becomes a Float.
    bool number_unsigned(std::uint64_t u) { return Put(Value(u)); }
    bool number_float(double d, const std::string&) { return Put(Value(d)); }
    bool string(std::string& s) { return Put(Value(std::move(s))); }
    bool binary(binary_t&) { return Put(Value()); }
    bool key(std::string& k) {
        key_ = std::move(k);
        return true;
    }
    bool start_object(size_t) { return Open(Value::MakeObject()); }
    bool start_array(size_t) { return Open(Value::MakeArray()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& ex) {
        error = ex.what();
        return false;
    }

private:
    // Stores one value and returns its place, or null with error set. The place is root when
    // nothing is open, item_ inside the streamed array, otherwise a new entry in the innermost
    // container.
    Value* Put(Value v) {
        // Containers and streamed items count too, so with a limit of 3 the text [1,2,3] fails at
        // its last item: the array was the first value.
        if (++values_ > maxValues_) {
            error = "more than " + std::to_string(maxValues_) + " values";
            return nullptr;
        }
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        Value* top = stack_.back();
        // Only direct members of the root object count; the same name deeper down is an ordinary
        // member. The counter rises whatever the member's type, so a repeat is refused even if
        // neither is an array.
        if (each_ != nullptr && stack_.size() == 1 && top->IsObject() && key_ == streamKey_ &&
            ++streamMembers_ > 1) {
            error = "\"" + std::string(streamKey_) + "\" appears twice";
            return nullptr;
        }
        if (each_ != nullptr && stack_.size() == 2 && top == streamed_) {
            item_ = std::move(v);
            // A scalar item is complete at once; a container must first collect its children and
            // is delivered from Close.
            if (!item_.IsArray() && !item_.IsObject() && !Deliver()) {
                return nullptr;
            }
            return &item_;
        }
        if (top->IsObject()) {
            return &top->AddMember(std::move(key_), std::move(v));
        }
        return &top->Append(std::move(v));
    }
    bool Open(Value container) {
        // The stack holds the containers already open, so with a limit of 2 the text [[]] passes
        // and [[[]]] fails.
        if (stack_.size() >= maxDepth_) {
            error = "nesting deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        // Decided before Put, which moves both key_ and the container away.
        const bool streamed = each_ != nullptr && stack_.size() == 1 && stack_.back()->IsObject() &&
                              key_ == streamKey_ && container.IsArray();
        // Children are only added to the innermost open container, so these pointers stay valid.
        Value* opened = Put(std::move(container));
        if (opened == nullptr) {
            return false;
        }
        if (streamed) {
            streamed_ = opened;
        }
        stack_.push_back(opened);
        return true;
    }
    bool Close() {
        const Value* closed = stack_.back();
        stack_.pop_back();
        return closed != &item_ || Deliver();
    }
    // Hands item_ over, then clears it, so nothing stays behind when `each` did not move from it.
    bool Deliver() {
        const bool ok = (*each_)(std::move(item_));
        item_ = Value();
        if (!ok && error.empty()) {
            error = "stopped by its reader";
        }
        return ok;
    }

    size_t maxDepth_;
    size_t maxValues_;
    size_t values_ = 0;
    std::vector<Value*> stack_;
    std::string key_;
    std::string_view streamKey_;
    const std::function<bool(Value&&)>* each_ = nullptr;
    const Value* streamed_ = nullptr;
    Value item_;
    int streamMembers_ = 0;
};

std::optional<Value> Run(std::string_view text, std::string* error, TreeBuilder& builder) {
    // The parser reads a NUL byte as the end of input, so text with trailing junk after one
    // would pass as valid.
    if (text.find('\0') != std::string_view::npos) {
        if (error) {
            *error = "invalid JSON: NUL byte in text";
        }
        return std::nullopt;
    }
    bool ok = false;
    try {
        // Returns false on bad syntax, on text after the document, or as soon as a callback
        // returns false.
        ok = nlohmann::json::sax_parse(text, &builder);
    } catch (const std::exception& ex) {
        builder.error = ex.what();
        ok = false;
    }
    if (!ok) {
        if (error) {
            *error = builder.error.empty() ? "invalid JSON" : builder.error;
        }
        return std::nullopt;
    }
    return std::move(builder.root);
}

// Copies the tree recursively into the library's insertion-ordered type. The Try results are
// dereferenced unchecked because the switch has already fixed the type.
nlohmann::ordered_json ToNlohmann(const Value& value) {
    switch (value.type()) {
        case Type::Null:
            return nullptr;
        case Type::Bool:
            return *value.TryBool();
        case Type::Int:
            return *value.TryInt();
        case Type::Float:
            return *value.TryDouble();
        case Type::String:
            return *value.TryString();
        case Type::Array: {
            nlohmann::ordered_json array = nlohmann::ordered_json::array();
            for (const Value& item : value.Items()) {
                array.push_back(ToNlohmann(item));
            }
            return array;
        }
        case Type::Object: {
            // Built directly so duplicate keys stay as they were, like the source text.
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            auto& members = *object.get_ptr<nlohmann::ordered_json::object_t*>();
            for (size_t i = 0; i < value.Count(); ++i) {
                members.emplace_back(value.Keys()[i], ToNlohmann(value.Items()[i]));
            }
            return object;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<Value> TryParse(std::string_view text, std::string* error, const ParseLimits& limits) {
    TreeBuilder builder(limits);
    return Run(text, error, builder);
}

std::optional<Value> TryParseStreamingItems(std::string_view text, std::string_view key,
                                            const std::function<bool(Value&& item)>& each, std::string* error,
                                            const ParseLimits& limits) {
    TreeBuilder builder(limits);
    // Items reach `each` before the rest of the text is read, so a later failure returns nullopt
    // but does not undo deliveries already made.
    builder.StreamItems(key, &each);
    return Run(text, error, builder);
}

// A null result can mean bad text or the valid document null; TryParse tells them apart.
Value Parse(std::string_view text) {
    std::string error;
    std::optional<Value> value = TryParse(text, &error);
    if (!value) {
        Debug::LogError("JSON parse error: " + error);
        return Value();
    }
    return std::move(*value);
}

std::string Dump(const Value& value, int indent) {
    try {
        // The replace handler swaps invalid UTF-8 for the replacement character instead of
        // throwing, and false leaves non-ASCII text unescaped. Infinities and NaN are written as
        // null.
        return ToNlohmann(value).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("JSON write error: ") + ex.what());
        return "null";
    }
}

}  // namespace engine::json
