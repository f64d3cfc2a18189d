#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "ball/records/play_control_types.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/layout_asset.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/globals.h"
#include "match/core/in_game_events.h"
#include "match/core/match_state_types.h"
#include "match/scoring/session_events.h"
#include "screens/ingame/hud/hud_screen.h"
#include "screens/ingame/in_game_screen_components.h"
#include "screens/ingame/in_game_ui_controller.h"
#include "ui/ui_events.h"
#include "ui/ui_layout_components.h"
#include "ui/ui_test_engine.h"

namespace hud_screen_test {

// A fresh engine, bus and store with the match's UI built from the game's own layout and its
// controller; the settings answer the game mode the test sets.
class HudScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        fresh.emplace("hudscreen_" + std::string(info->test_suite_name()) + "_" + info->name());
        app = fresh->app.get();
        RegisterUILayoutComponents();
        KVX20::RegisterInGameScreenComponents();
        KVX20::RegisterHudLayoutComponents();
        EventManager& bus = EventManager::Instance();
        subs += ui_test::AnswerSettings(settings);
        subs += bus.Subscribe<GameEvents::AssetEvents::LoadPrefabEvent>(
            [this](GameEvents::AssetEvents::LoadPrefabEvent& e) {
                if (answerPrefabs) {
                    ui_test::AnswerFromContent(e);
                } else {
                    e.callback(nullptr);
                }
            });
        subs += bus.Subscribe<GameEvents::AssetEvents::LoadAnimatorControllerEvent>(
            [](GameEvents::AssetEvents::LoadAnimatorControllerEvent& e) { ui_test::AnswerFromContent(e); });
        subs += bus.Subscribe<GameEvents::InGameEvents::IsComputerOnlyMatchEvent>(
            [this](GameEvents::InGameEvents::IsComputerOnlyMatchEvent& e) { e.Answer(computerOnly); });
        controller.Initialize();
    }
    void TearDown() override {
        controller.Release();
        subs.Reset();
        app = nullptr;
        fresh.reset();
    }

    // The match's UI as the mode loads it, handed to its controller.
    engine::GameObject* LoadUI() {
        std::string error;
        auto layout = engine::ui::LayoutAsset::Load("data/UI Prefabs/InGameUI", &error);
        EXPECT_TRUE(layout.has_value()) << error;
        ui = layout ? layout->Instantiate(nullptr) : nullptr;
        Utils::EventAsync(GameEvents::UIGameObjectLoaded(ui));
        Utils::EventAsync(GameEvents::GameLoadingCompleted());
        Frames(1);
        return ui;
    }
    // An innings starts and play is entered, as the controller passes them on.
    void StartInnings(bool userBats, bool multiplayer = false) {
        auto session = std::make_shared<GameEvents::InGameEvents::OnTeamSessionStartedEvent>();
        session->isUserTeamBatting = userBats;
        session->isMultiplayer = multiplayer;
        GameEvents::UIScreenUpdateInfoEvent push;
        push.dataPairKey = static_cast<int>(GameConsts::InGameDataPairKeys::TeamSessionStarted);
        push.dataPairValue =
            std::shared_ptr<const GameEvents::InGameEvents::OnTeamSessionStartedEvent>(session);
        EventManager::Instance().TriggerEvent(push);
        SubState(GameConsts::GamePlayStateType::None);
    }
    void SubState(GameConsts::GamePlayStateType sub) {
        GameEvents::UISubScreenEvent e;
        e.SetScreenID(static_cast<int>(GameConsts::GameScreenID::HUD));
        e.SetEventData(static_cast<int>(GameConsts::InGameStateType::GamePlay), static_cast<int>(sub), {});
        EventManager::Instance().TriggerEvent(e);
        Frames(1);
    }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            app->RunFrames(1, dt);
            EventManager::Instance().Update();
            controller.Update();
        }
    }
    KVX20::HUD* Hud() const { return ui != nullptr ? ui->GetComponentInChildren<KVX20::HUD>(true) : nullptr; }
    // Drawn: the object and all above it active.
    bool Drawn(const char* name) const {
        engine::GameObject* go = engine::ui::FindChild(ui, name, true);
        return go != nullptr && go->activeInHierarchy();
    }

    std::optional<ui_test::FreshEngine> fresh;
    engine::CapturingLogSink log;
    engine::Application* app = nullptr;
    EventManager::Subscriptions subs;
    std::map<int, int> settings;
    bool computerOnly = false;
    bool answerPrefabs = true;
    KVX20::InGameUIController controller;
    engine::GameObject* ui = nullptr;
};

}  // namespace hud_screen_test
