/*
 * Parses an asset's text into JSON on first use and keeps the answer, so later changes to the text
 * are not seen.
 */
#include "foundation/content/content_assets.h"

#include "engine/log/debug.h"

namespace Content {

const engine::json::Value& Asset::Json() const {
    if (!json_) {
        std::string error;
        std::optional<engine::json::Value> parsed = engine::json::TryParse(text, &error);
        if (!parsed) {
            engine::Debug::LogError("ContentReader - " + path + " is not valid JSON : " + error);
            // Keeping a default value stops a second parse and a second log entry.
            parsed.emplace();
        }
        json_ = std::move(parsed);
    }
    return *json_;
}

}  // namespace Content
