#include "foundation/content/json_helper.h"

std::optional<engine::json::Value> JsonHelper::ConvertStringToJsonNode(std::string_view data) {
    if (data.empty()) {
        return std::nullopt;
    }
    std::optional<engine::json::Value> parsed = engine::json::TryParse(data);
    if (!parsed || !parsed->IsObject()) {
        return std::nullopt;
    }
    return parsed;
}
