#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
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
#include "foundation/application_events.h"
#include "foundation/content_assets.h"
#include "foundation/event_manager.h"
#include "foundation/globals.h"
#include "foundation/settings_events.h"
#include "foundation/utils.h"
#include "match/core/match_screen_events.h"
#include "screens/ingame/in_game_screen_components.h"
#include "screens/ingame/in_game_ui_controller.h"
#include "ui/ui_events.h"
#include "ui/ui_layout_components.h"
#include "ui/ui_pop_up_controller.h"
#include "ui/ui_types.h"

namespace ingame_test {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The match's UI as the tests need it: the match's own screens from the real layout
// (content/data/UI Prefabs/InGameUI.json), and a plain fixture screen for every other screen id
// the controller's tables name (the HUD, the scoreboard and the rest come with their own parts).
class InGameUITest : public ::testing::Test {
protected:
    static constexpr const char* kOwnScreens[] = {"DefaultScreen", "TossScreen", "BattingControlSelection",
                                                  "PauseScreen"};

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("cricket_ingame_" + std::string(info->test_suite_name()) + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Prefs::ConfigureDefault(dir);
        EventManager::Instance().Release();
        Globals::Reset();
        app = std::make_unique<engine::Application>();
        engine::Application::SetContentPath("content");
        engine::Screen::SetResolution(1280, 720);
        engine::InputSource::Clear();
        engine::Time::SetTimeScale(1);
        RegisterUILayoutComponents();
        KVX20::RegisterInGameScreenComponents();
        EventManager& bus = EventManager::Instance();
        content += bus.Subscribe<GameEvents::AssetEvents::LoadAnimatorControllerEvent>(
            [](GameEvents::AssetEvents::LoadAnimatorControllerEvent& e) {
                std::string text = ReadFile("content/data/" + e.assetRelativePath + ".json");
                if (text.empty()) {
                    e.callback(nullptr);
                    return;
                }
                auto asset = std::make_shared<Content::AnimatorControllerAsset>();
                asset->path = e.assetRelativePath;
                asset->bundleKey = e.assetBundleKey;
                asset->text = text;
                e.callback(asset);
            });
        // The pop-ups' template.
        content += bus.Subscribe<GameEvents::AssetEvents::LoadPrefabEvent>(
            [](GameEvents::AssetEvents::LoadPrefabEvent& e) {
                std::string text = ReadFile("content/data/" + e.assetRelativePath + ".json");
                if (text.empty()) {
                    e.callback(nullptr);
                    return;
                }
                auto asset = std::make_shared<Content::PrefabAsset>();
                asset->path = e.assetRelativePath;
                asset->bundleKey = e.assetBundleKey;
                asset->text = text;
                e.callback(asset);
            });
        content += bus.Subscribe<GameEvents::GameSettingsEvent>([this](GameEvents::GameSettingsEvent& e) {
            for (auto& p : e.KeyPairs) {
                if (e.Callback) {
                    p.val = settings[static_cast<int>(p.key)];
                } else {
                    settings[static_cast<int>(p.key)] = p.val;
                }
            }
            if (e.Callback) {
                e.Callback(e.KeyPairs);
            }
        });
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
        app.reset();
        Globals::Reset();
        EventManager::Instance().Release();
        engine::Prefs::ConfigureDefault({});
        engine::Time::SetTimeScale(1);
        std::filesystem::remove_all(dir);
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
        for (const char* id : {"HUD", "GameOver", "ScoreCard", "BowlerSelection", "SessionOver", "Revive",
                               "BatsmanIntroStats", "ScoreBoard", "BatsmanSelection", "OnPitchStats",
                               "PartnershipGraph", "ManualFieldingScreen", "Replay", "IntroScreen"}) {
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

    std::filesystem::path dir;
    engine::CapturingLogSink log;
    std::unique_ptr<engine::Application> app;
    EventManager::Subscriptions content;
    std::map<int, int> settings;
    std::vector<std::string> scenes;
    std::vector<std::map<std::string, std::any>> answers;
    KVX20::UIPopUpController popUps;
    KVX20::InGameUIController controller;
};

}  // namespace ingame_test
