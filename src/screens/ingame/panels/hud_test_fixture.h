#pragma once

#include "match/core/in_game_events.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/layout_asset.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/globals.h"
#include "match/scoring/session_events.h"
#include "screens/ingame/panels/hud_components.h"
#include "ui/ui_test_engine.h"

namespace hud_test {

// The game's own content file for a bundle path ("CommonResources/SkillCanvas").
inline std::string ReadBundleFile(const std::string& path) {
    std::ifstream in("content/bundles/" + path + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh engine, bus and preference store; the bundle requests the batting screen makes are
// answered from the game's own content, and the game settings with a quick-play match.
class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        fresh.emplace("hud_" + std::string(info->test_suite_name()) + "_" + info->name());
        app = fresh->app.get();
        BallHud::RegisterHudComponents();
        EventManager& bus = EventManager::Instance();
        content += bus.Subscribe<GameEvents::AssetEvents::LoadPrefabEvent>(
            [](GameEvents::AssetEvents::LoadPrefabEvent& e) { Answer(e); });
        content += bus.Subscribe<GameEvents::AssetEvents::LoadScriptableObjectEvent>(
            [](GameEvents::AssetEvents::LoadScriptableObjectEvent& e) { Answer(e); });
        content += bus.Subscribe<GameEvents::GameSettingsEvent>([](GameEvents::GameSettingsEvent& e) {
            for (auto& p : e.KeyPairs) {
                if (p.key == GameConsts::GameSettingType::GameMode) {
                    p.val = static_cast<int>(GameConsts::GameMode::QuickPlay);
                }
            }
            if (e.Callback) {
                e.Callback(e.KeyPairs);
            }
        });
    }
    void TearDown() override {
        content.Reset();
        app = nullptr;
        fresh.reset();
    }

    template <class E>
    static void Answer(E& e) {
        const std::string text = ReadBundleFile(e.assetRelativePath);
        if (text.empty()) {
            e.callback(nullptr);
            return;
        }
        auto asset = std::make_shared<typename E::Item>();
        asset->path = e.assetRelativePath;
        asset->bundleKey = e.assetBundleKey;
        asset->text = text;
        e.callback(asset);
    }

    // The match HUD as the game builds it.
    engine::GameObject* LoadHud() {
        std::string error;
        auto layout = engine::ui::LayoutAsset::Load("data/UI Prefabs/InGameUI", &error);
        EXPECT_TRUE(layout.has_value()) << error;
        engine::GameObject* hud = layout ? layout->Instantiate(nullptr) : nullptr;
        // An innings the person bats: the batting controls are his to use.
        GameEvents::InGameEvents::OnTeamSessionStartedEvent innings;
        innings.isUserTeamBatting = true;
        EventManager::Instance().TriggerEvent(innings);
        Frames(1);
        return hud;
    }
    engine::GameObject* Child(engine::GameObject* root, const char* name) const {
        engine::GameObject* go = engine::ui::FindChild(root, name, true);
        EXPECT_NE(go, nullptr) << name;
        return go;
    }
    // Frames as the game runs them, the bus drained once each (the scene root's work).
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) {
            app->RunFrames(1, dt);
            EventManager::Instance().Update();
        }
    }

    std::optional<ui_test::FreshEngine> fresh;
    engine::CapturingLogSink log;
    engine::Application* app = nullptr;
    EventManager::Subscriptions content;
};

// Keeps every event of a class that is raised.
template <class E>
class Heard {
public:
    Heard() {
        sub = EventManager::Instance().Subscribe<E>([this](E& e) { events.push_back(e); });
    }
    std::vector<E> events;

private:
    EventManager::Subscription sub;
};

}  // namespace hud_test
