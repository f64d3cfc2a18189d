/*
 * Builds the ground first and then its crowd, so a failure on the crowd's side still returns a
 * stadium. The crowd member stays null when the settings are absent or refused, and the caller has
 * to expect that.
 */
#include "builders/stadium/match_stadium.h"

#include <memory>
#include <string>

#include "builders/stadium/crowd_system.h"
#include "builders/stadium/stadium_generator.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"

namespace StadiumBuilder {

MatchStadium BuildMatchStadium(engine::Transform* worldRoot) {
    MatchStadium built;
    StadiumGenerator generator(worldRoot);
    built.stadium = generator.LoadRandomStadium();
    std::shared_ptr<Content::TextAsset> settings;
    // The callback fills a local that is tested straight afterwards, so this relies on the answer
    // arriving before the call returns.
    Utils::EventAsync(GameEvents::AssetEvents::LoadTextAssetEvent(
        "StadiumsData", "StadiumData/Crowd/CrowdSystem",
        [&settings](std::shared_ptr<Content::TextAsset> t) { settings = std::move(t); }));
    if (settings == nullptr) {
        engine::Debug::LogWarning("StadiumBuilder : no crowd settings, the stands stay empty");
        return built;
    }
    engine::GameObject* holder = engine::GameObject::Create("CrowdSystem", worldRoot);
    auto* crowd = holder->AddComponent<CrowdSystem>();
    std::string error;
    if (!crowd->ReadConfig(settings->text, error)) {
        engine::Debug::LogError("StadiumBuilder : the crowd settings are unusable : " + error);
        // The holder already sits under worldRoot, so it is removed rather than left with a
        // half-configured crowd.
        engine::Object::Destroy(holder);
        return built;
    }
    built.crowd = crowd;
    return built;
}

}  // namespace StadiumBuilder
