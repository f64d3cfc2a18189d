/*
 * Holds the untemplated part of record reading: the path that grows and shrinks as readers
 * descend, and the error text built from it.
 */
#include "engine/json/record.h"

#include "engine/log/debug.h"

namespace engine::json {

// Keeps the first error only, and returns false so that a reader can fail and return in one
// statement.
bool ReadContext::Fail(std::string_view message) {
    if (error_.empty()) {
        error_ = path_.empty() ? std::string(message) : path_ + ": " + std::string(message);
    }
    return false;
}

// Returns the earlier length, which Pop needs to cut the path back.
size_t ReadContext::PushMember(std::string_view name) {
    size_t mark = path_.size();
    if (!path_.empty()) {
        path_ += '.';
    }
    path_ += name;
    return mark;
}

size_t ReadContext::PushIndex(size_t index) {
    size_t mark = path_.size();
    path_ += '[';
    path_ += std::to_string(index);
    path_ += ']';
    return mark;
}

namespace detail {

// Null takes no article: "got null", but "got an array".
std::string TypeMismatch(std::string_view expected, const Value& got) {
    std::string_view name = TypeName(got.type());
    bool vowel = name.front() == 'a' || name.front() == 'i' || name.front() == 'o';
    return "expected " + std::string(expected) + ", got " +
           (got.IsNull() ? ""
            : vowel      ? "an "
                         : "a ") +
           std::string(name);
}

void LogReadError(std::string_view error) {
    Debug::LogError("JSON read error: " + std::string(error));
}

}  // namespace detail
}  // namespace engine::json
