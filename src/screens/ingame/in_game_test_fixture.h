#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_asset.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/globals.h"
#include "match/core/match_screen_events.h"
#include "screens/ingame/in_game_screen_components.h"
#include "screens/ingame/in_game_ui_controller.h"
#include "screens/stats/stats_screen_components.h"
#include "ui/ui_events.h"
#include "ui/ui_layout_components.h"
#include "ui/ui_pop_up_controller.h"
#include "ui/ui_test_engine.h"
#include "ui/ui_types.h"

namespace ingame_test {

using ui_test::ReadFile;

// The match's UI as the tests need it: the match's own screens and the end screens from the real
// layout (content/data/UI Prefabs/InGameUI.json), and a plain fixture screen for every other
// screen id the controller's tables name (the HUD and the rest come with their own parts).
class InGameUITest : public ::testing::Test {
protected:
    static constexpr const char* kOwnScreens[] = {"DefaultScreen", "TossScreen", "BattingControlSelection",
                                                  "PauseScreen",   "ScoreBoard", "GameOver"};

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        fresh.emplace("ingame_" + std::string(info->test_suite_name()) + "_" + info->name());
        app = fresh->app.get();
        engine::Time::SetTimeScale(1);
        RegisterUILayoutComponents();
        KVX20::RegisterInGameScreenComponents();
        KVX20::RegisterStatsScreenComponents();
        EventManager& bus = EventManager::Instance();
        content += bus.Subscribe<GameEvents::AssetEvents::LoadAnimatorControllerEvent>(
            [](GameEvents::AssetEvents::LoadAnimatorControllerEvent& e) { ui_test::AnswerFromContent(e); });
        // The pop-ups' template.
        content += bus.Subscribe<GameEvents::AssetEvents::LoadPrefabEvent>(
            [](GameEvents::AssetEvents::LoadPrefabEvent& e) { ui_test::AnswerFromContent(e); });
        content += ui_test::AnswerSettings(settings);
        content += bus.Subscribe<GameEvents::LoadSceneEvent>(
            [this](GameEvents::LoadSceneEvent& e) { scenes.push_back(e.sceneName); });
        content += bus.Subscribe<GameEvents::UI::InGame::UIInGameEvent>(
            [this](GameEvents::UI::InGame::UIInGameEvent& e) { answers.push_back(e.parmaters()); });
        popUps.Initialize();
    }
    void TearDown() override {
        controller.Release();
        popUps.Release();
        content.Reset();
        app = nullptr;
        fresh.reset();
        engine::Time::SetTimeScale(1);
    }

    // The match's screens and the fixture screens, handed to the controller as the mode hands it
    // the match UI; the loading is then reported finished.
    // `extra`: more screens, as layout text.
    engine::GameObject* LoadMatchUI(GameConsts::GameMode mode = GameConsts::GameMode::QuickPlay,
                                    const std::string& extra = "") {
        settings[static_cast<int>(GameConsts::GameSettingType::GameMode)] = static_cast<int>(mode);
        controller.Initialize();
        engine::json::Value real = engine::json::Parse(ReadFile("content/data/UI Prefabs/InGameUI.json"));
        std::string text =
            R"({"name": "InGameUI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
          "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}], "children": [)";
        std::set<int> own;
        bool first = true;
        for (const engine::json::Value& child : real["children"].Items()) {
            const std::string* name = child["name"].TryString();
            for (const char* mine : kOwnScreens) {
                if (name != nullptr && *name == mine) {
                    text += (first ? "" : ",") + engine::json::Dump(child);
                    first = false;
                }
            }
        }
        for (const char* id : {"HUD", "ScoreCard", "BowlerSelection", "SessionOver", "Revive",
                               "BatsmanIntroStats", "BatsmanSelection", "OnPitchStats", "PartnershipGraph",
                               "ManualFieldingScreen", "Replay", "IntroScreen"}) {
            text += std::string(R"(,{"name": "Fixture)") + id +
                    R"(", "active": false, "components": [{"type": "CanvasGroup"},
              {"type": "GameScreen", "screenID": ")" +
                    id + R"(", "requireAnimations": false}]})";
        }
        if (!extra.empty()) {
            text += "," + extra;
        }
        text += "]}";
        std::string error;
        auto layout = engine::ui::LayoutAsset::Parse(text, &error);
        EXPECT_TRUE(layout.has_value()) << error;
        engine::GameObject* ui = layout ? layout->Instantiate(nullptr) : nullptr;
        Utils::EventAsync(GameEvents::UIGameObjectLoaded(ui));
        Utils::EventAsync(GameEvents::GameLoadingCompleted());
        Frames(2);
        return ui;
    }

    // One frame as the game runs it: the behaviours, the bus queue, then the scene controllers.
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            app->RunFrames(1, dt);
            EventManager::Instance().Update();
            controller.Update();
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    void Back() {
        engine::InputSource::KeyDown(engine::KeyCode::Escape);
        Frames(1);
        engine::InputSource::KeyUp(engine::KeyCode::Escape);
        Frames(1);
    }
    void Switch(GameConsts::GameScreenID screen) {
        Utils::EventSync(
            GameEvents::UIScreenEvent(static_cast<int>(screen), GameEvents::UIScreenEventType::Switch));
        Frames(40);
    }
    int Current() { return controller.uiManager()->currentScreen; }
    static std::vector<KVX20::UIPopupPanel*> PopUps() {
        return engine::Object::FindObjectsOfType<KVX20::UIPopupPanel>();
    }
    static bool Shown(engine::GameObject* root, const char* name) {
        engine::GameObject* go = engine::ui::FindChild(root, name, true);
        return go != nullptr && go->activeInHierarchy();
    }
    static std::string TextUnder(engine::GameObject* root, const char* name) {
        engine::GameObject* go = engine::ui::FindChild(root, name, true);
        engine::ui::Text* t = go != nullptr ? go->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
        return t != nullptr ? t->text() : std::string("<none>");
    }
    // Clicks a shown button, once its screen takes presses.
    bool Press(engine::GameObject* root, const char* name) {
        engine::GameObject* go = engine::ui::FindChild(root, name, false);
        auto* button = go != nullptr ? go->GetComponent<engine::ui::Button>() : nullptr;
        if (button == nullptr) {
            return false;
        }
        for (int i = 0; i < 120; ++i) {
            if (button->Click()) {
                Frames(2);
                return true;
            }
            Frames(1);
        }
        return false;
    }

    std::optional<ui_test::FreshEngine> fresh;
    engine::CapturingLogSink log;
    engine::Application* app = nullptr;
    EventManager::Subscriptions content;
    std::map<int, int> settings;
    std::vector<std::string> scenes;
    std::vector<std::map<std::string, std::any>> answers;
    KVX20::UIPopUpController popUps;
    KVX20::InGameUIController controller;
};

}  // namespace ingame_test
