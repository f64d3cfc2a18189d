#pragma once

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ball/records/ball_tuning.h"
#include "engine/json/value.h"
#include "foundation/bus/event_manager.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/globals.h"
#include "play/ball/ball_loader.h"

namespace Ball::test {

inline std::string SourceDir() {
    const char* dir = std::getenv("CRICKET_SOURCE_DIR");
    return dir != nullptr ? dir : ".";
}

// A file of the game's bundles, by its path under content/bundles.
inline std::string ContentText(const std::string& relative) {
    std::ifstream in(SourceDir() + "/content/bundles/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Answers the template and data requests from the game's bundles, as the loaded bundles would.
class BundleAnswers {
public:
    BundleAnswers()
        : subscriptions(
              EventManager::Instance().Subscribe<&BundleAnswers::OnPrefab, &BundleAnswers::OnData>(this)) {}

private:
    template <class Asset, class E>
    static void Answer(E& e) {
        auto asset = std::make_shared<Asset>();
        const std::string name = e.assetRelativePath.substr(e.assetRelativePath.rfind('/') + 1);
        asset->text = ContentText(e.assetBundleKey + "/" + name + ".json");
        e.callback(asset->text.empty() ? nullptr : asset);
    }
    void OnPrefab(GameEvents::AssetEvents::LoadPrefabEvent& e) { Answer<Content::PrefabAsset>(e); }
    void OnData(GameEvents::AssetEvents::LoadScriptableObjectEvent& e) {
        Answer<Content::ScriptableObjectAsset>(e);
    }

    EventManager::Subscriptions subscriptions;
};

// The match ball's tuning as the loader makes it from the game's own template and globals (the
// shown ball's scale among them), for tests that build the ball themselves.
inline BallTuning GameBallTuning() {
    Globals globals;
    std::string error;
    globals.ReadAsset(engine::json::Parse(ContentText("CommonResources/GlobalConfig.json")), error);
    const engine::json::Value ballTemplate = engine::json::Parse(ContentText("CommonResources/pfBall.json"));
    return MatchBallTuning(&ballTemplate, &globals);
}

}  // namespace Ball::test
