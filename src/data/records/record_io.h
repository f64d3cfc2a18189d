#pragma once

#include <string>
#include <string_view>

#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "foundation/save/save_manager.h"

namespace Cricket::DataLayer {

namespace detail {
template <class T>
concept HasValidate = requires(const T& t, std::string& error) {
    { t.Validate(error) } -> std::same_as<bool>;
};
}  // namespace detail

// The checked parser of every record that comes from outside (content and saved values): the JSON
// must parse into the record's fields with the right types, and then the record's own Validate
// (when it has one) must accept the values. On failure `out` is unchanged and `error` says why.
template <class T>
bool ParseRecord(std::string_view text, T& out, std::string& error) {
    T parsed = out;
    if (!engine::json::FromJson(text, parsed, &error)) {
        return false;
    }
    if constexpr (detail::HasValidate<T>) {
        if (!parsed.Validate(error)) {
            return false;
        }
    }
    out = std::move(parsed);
    return true;
}

// Reads the record saved under `key` into `out`. False when nothing (or the empty text) is saved,
// or when the saved text is corrupt: then the reason is logged and `out` is left as it was, so the
// caller keeps its built-in record.
template <class T>
bool ReadSavedRecord(std::string_view key, std::string_view owner, T& out) {
    std::string text = SaveManager::GetString(key, "");
    if (text.empty()) {
        return false;
    }
    std::string error;
    if (!ParseRecord(text, out, error)) {
        engine::Debug::LogError(std::string(owner) + " - saved data under " + std::string(key) +
                                " is corrupt, keeping the built-in record : " + error);
        return false;
    }
    return true;
}

// Writes a record as JSON under `key`, at once; false when the write failed.
template <class T>
bool SaveRecord(std::string_view key, const T& record) {
    return SaveManager::SetString(key, engine::json::ToJson(record));
}

}  // namespace Cricket::DataLayer
