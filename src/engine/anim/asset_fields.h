#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Per-instance settings that content gives to a behaviour created by class name (a state
// behaviour's stateID, a custom timeline clip's strength). Only scalars, strings and number
// lists: enough for editor-style fields without exposing a JSON tree to game code.
class AssetFields {
public:
    using Value = std::variant<bool, double, std::string, std::vector<double>>;

    void Set(std::string name, Value value) { values_[std::move(name)] = std::move(value); }
    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    bool Empty() const { return values_.empty(); }

    bool GetBool(std::string_view name, bool fallback = false) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    std::string GetString(std::string_view name, std::string_view fallback = {}) const;
    std::vector<double> GetNumbers(std::string_view name) const;

    const std::map<std::string, Value, std::less<>>& Values() const { return values_; }

private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
