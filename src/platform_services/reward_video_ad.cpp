/*
 * Answers the screens' rewarded-video requests through the layer the controller owns, with false
 * when there is none, and reads the setting for the local layer.
 */
#include "platform_services/reward_video_ad.h"

#include "engine/json/value.h"

void RewardVideoAdController::RegisterEvents() {
    // Dropping the old subscriptions first keeps a second call from answering each event twice.
    subs_.Reset();
    subs_ += EventManager::Instance()
                 .Subscribe<&RewardVideoAdController::OnIsAvailable, &RewardVideoAdController::OnShow>(this);
}

void RewardVideoAdController::OnIsAvailable(GameEvents::IsRewardVideoAdAvailableEvent& e) {
    if (e.callback) {
        e.callback(layer_ != nullptr && layer_->IsRewardVideoAvailable());
    }
}

void RewardVideoAdController::OnShow(GameEvents::ShowRewardVideoAdsEvent& e) {
    if (layer_ == nullptr) {
        if (e.callback) {
            e.callback(false);
        }
        return;
    }
    // From here on the layer has the duty to call back, perhaps after this handler has returned.
    layer_->ShowRewardVideo(e.callback);
}

std::optional<bool> ReadLocalRewardVideoGrants(std::string_view jsonText, std::string& error) {
    std::string why;
    const std::optional<engine::json::Value> doc = engine::json::TryParse(jsonText, &why);
    if (!doc || !doc->IsObject()) {
        error = doc ? "not a JSON object" : "bad JSON: " + why;
        return std::nullopt;
    }
    // A missing member or a non-string such as true gives null here; the comparison is
    // case-sensitive, so "Grant" is an error too.
    const std::string* value = (*doc)["localRewardVideo"].TryString();
    if (value == nullptr || (*value != "grant" && *value != "refuse")) {
        error = "\"localRewardVideo\" must be \"grant\" or \"refuse\"";
        return std::nullopt;
    }
    return *value == "grant";
}
