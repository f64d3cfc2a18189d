#pragma once

// Checked reads from a parsed JSON tree for the animation and timeline asset parsers. Only the
// forward declaration of the JSON type is visible here; the tree itself stays in two .cpp files.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/anim/asset_fields.h"

namespace engine::json_read {

// Collects the first fault; later reads become no-ops that return their fallbacks.
class Reader {
public:
    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    void Fail(std::string message);

    // `where` names the object for messages ("state \"Idle\"").
    std::string String(const nlohmann::json& object, std::string_view key, std::string_view where,
                       bool required = false, std::string_view fallback = {});
    float Number(const nlohmann::json& object, std::string_view key, std::string_view where, float fallback,
                 bool required = false);
    int Integer(const nlohmann::json& object, std::string_view key, std::string_view where, int fallback);
    bool Bool(const nlohmann::json& object, std::string_view key, std::string_view where, bool fallback);
    // The array at key, or null when absent; a non-array is a fault.
    const nlohmann::json* Array(const nlohmann::json& object, std::string_view key, std::string_view where);
    bool IsObject(const nlohmann::json& node, std::string_view where);
    void Fields(const nlohmann::json& object, std::string_view key, std::string_view where, AssetFields& out);

private:
    std::string error_;
};

}  // namespace engine::json_read
