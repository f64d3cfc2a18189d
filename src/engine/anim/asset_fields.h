#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Per-instance settings that content gives to a behaviour created by class name (a state
// behaviour's stateID, a custom timeline clip's strength). Scalars, strings and number lists are
// kept as values; any other list or an object is kept as its compact JSON text, for the behaviour
// to read with its own checked record parser, so no JSON tree reaches game code.
class AssetFields {
public:
    // A nested list or object, as compact JSON text.
    struct JsonText {
        std::string text;
        friend bool operator==(const JsonText&, const JsonText&) = default;
    };
    using Value = std::variant<bool, double, std::string, std::vector<double>, JsonText>;

    void Set(std::string name, Value value) { values_[std::move(name)] = std::move(value); }
    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    bool Empty() const { return values_.empty(); }

    bool GetBool(std::string_view name, bool fallback = false) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    std::string GetString(std::string_view name, std::string_view fallback = {}) const;
    std::vector<double> GetNumbers(std::string_view name) const;
    // The JSON text of a list or object field (a number list too); empty when the field is
    // missing or a scalar.
    std::string GetJson(std::string_view name) const;

    const std::map<std::string, Value, std::less<>>& Values() const { return values_; }

private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
