#include "engine/anim/asset_fields.h"

#include <cmath>
#include <limits>

namespace engine {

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
        return static_cast<int>(*d);
    }
    if (const bool* b = std::get_if<bool>(&it->second)) {
        return *b ? 1 : 0;
    }
    return fallback;
}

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

}  // namespace engine
