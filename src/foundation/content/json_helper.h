#pragma once

#include <optional>
#include <string_view>

#include "engine/json/value.h"

class JsonHelper {
public:
    // The JSON object read from `data`, or none for empty text, text that does not parse, or a
    // top value that is not an object. Never throws.
    static std::optional<engine::json::Value> ConvertStringToJsonNode(std::string_view data);
};
