/*
 * Typed reads over a map of variants: a getter looks the name up, returns the value if the stored
 * kind fits, and otherwise gives the caller's fallback or an empty result. A missing field and one
 * of the wrong kind therefore look the same to the caller; Has tells them apart.
 */
#include "engine/anim/asset_fields.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

// Numbers count as booleans too, with 0 as false and 0.5 as true. Text such as "true" is not
// converted and gives the fallback.
bool AssetFields::GetBool(std::string_view name, bool fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) {
        return fallback;
    }
    if (const bool* b = std::get_if<bool>(&it->second)) {
        return *b;
    }
    if (const double* d = std::get_if<double>(&it->second)) {
        return *d != 0.0;
    }
    return fallback;
}

int AssetFields::GetInt(std::string_view name, int fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) {
        return fallback;
    }
    if (const double* d = std::get_if<double>(&it->second)) {
        // Out-of-range numbers from content would be undefined behaviour in a plain cast.
        if (!std::isfinite(*d) || *d < std::numeric_limits<int>::min() ||
            *d > std::numeric_limits<int>::max()) {
            return fallback;
        }
        // The cast drops the fraction towards zero: 2.9 becomes 2 and -2.9 becomes -2.
        return static_cast<int>(*d);
    }
    if (const bool* b = std::get_if<bool>(&it->second)) {
        return *b ? 1 : 0;
    }
    return fallback;
}

// Unlike GetInt, this does not turn a boolean into a number: a stored true gives the fallback.
float AssetFields::GetFloat(std::string_view name, float fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) {
        return fallback;
    }
    if (const double* d = std::get_if<double>(&it->second)) {
        return static_cast<float>(*d);
    }
    return fallback;
}

std::string AssetFields::GetString(std::string_view name, std::string_view fallback) const {
    auto it = values_.find(name);
    if (it != values_.end()) {
        if (const std::string* s = std::get_if<std::string>(&it->second)) {
            return *s;
        }
    }
    return std::string(fallback);
}

std::vector<double> AssetFields::GetNumbers(std::string_view name) const {
    auto it = values_.find(name);
    if (it != values_.end()) {
        if (const auto* v = std::get_if<std::vector<double>>(&it->second)) {
            return *v;
        }
    }
    return {};
}

// Nested values come back as the text they were stored with, while a number list is written out
// again from its doubles.
std::string AssetFields::GetJson(std::string_view name) const {
    auto it = values_.find(name);
    if (it == values_.end()) {
        return {};
    }
    if (const auto* json = std::get_if<JsonText>(&it->second)) {
        return json->text;
    }
    if (const auto* numbers = std::get_if<std::vector<double>>(&it->second)) {
        // Numbers from content are finite; %.17g keeps every double exactly.
        std::string text = "[";
        for (std::size_t i = 0; i < numbers->size(); ++i) {
            // The longest %.17g result for a finite double has 24 characters, so 32 bytes hold it
            // with the terminator.
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.17g", (*numbers)[i]);
            text += (i == 0 ? "" : ",");
            text += buffer;
        }
        return text + "]";
    }
    return {};
}

}  // namespace engine
