#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/log/debug.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_asset.h"
#include "engine/ui/widget_find.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/settings_events.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "foundation/content/globals.h"
#include "ui/ui_controller.h"
#include "ui/ui_layout_components.h"
#include "ui/ui_pop_up_controller.h"
#include "ui/ui_screen_child.h"
#include "ui/ui_test_engine.h"

namespace ui_test {

// A child that adds one receiver for its key; each call is written to a shared journal.
class PairProbe : public UIScreenChild {
public:
    int key = 0;
    std::vector<std::string>* journal = nullptr;
    void registerDataPairs(IScreen& screen) override {
        screen.AddDataPair(key, [this](const std::any& value) {
            if (journal != nullptr) {
                journal->push_back(gameObject()->name() + "=" + std::to_string(std::any_cast<int>(value)));
            }
        });
    }
};

// The menu scene's controller as a test needs it: the clicks it hears, the menu's keys.
class ProbeUIController : public KVX20::UIController {
public:
    std::vector<std::string> clicks;

protected:
    void OnEvent(GameEvents::UIEvent& e) override {
        clicks.push_back(std::to_string(e.screenID) + ":" + e.buttonName);
    }
    void RegisterDataPairsKeys() override {
        Utils::EventAsync(
            GameEvents::UIControllerDataPairsEnumCountEvent(GameConsts::MainMenuDataPairKeys{}));
    }
    void OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded& e) override {
        if (e.uiGameObject != nullptr) {
            InitializeManager<UIScreen<GameConsts::MenuScreenID>>(*e.uiGameObject);
        }
    }
};

// A fresh engine, bus and store; the content requests are answered from the game's content
// folder, the settings with zeros; the run's pop-up controller and a scene UI controller exist.
class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        fresh.emplace("ui_" + std::string(info->test_suite_name()) + "_" + info->name());
        app = fresh->app.get();
        RegisterUILayoutComponents();
        if (!engine::ui::LayoutAsset::HasComponent("PairProbe")) {
            engine::ui::LayoutAsset::RegisterComponent(
                "PairProbe",
                [](engine::GameObject* go, const engine::json::Value& spec, engine::ui::LayoutContext&) {
                    auto* probe = go->AddComponent<PairProbe>();
                    probe->key = static_cast<int>(spec["key"].TryInt().value_or(0));
                    return static_cast<engine::Component*>(probe);
                });
        }
        EventManager& bus = EventManager::Instance();
        content += bus.Subscribe<GameEvents::AssetEvents::LoadPrefabEvent>(
            [this](GameEvents::AssetEvents::LoadPrefabEvent& e) { Answer(e); });
        content += bus.Subscribe<GameEvents::AssetEvents::LoadScriptableObjectEvent>(
            [this](GameEvents::AssetEvents::LoadScriptableObjectEvent& e) { Answer(e); });
        content += bus.Subscribe<GameEvents::AssetEvents::LoadAnimatorControllerEvent>(
            [this](GameEvents::AssetEvents::LoadAnimatorControllerEvent& e) { Answer(e); });
        content += AnswerSettings(settings);
        popUps.Initialize();
        controller.Initialize();
    }
    void TearDown() override {
        controller.Release();
        popUps.Release();
        content.Reset();
        app = nullptr;
        fresh.reset();
    }

    // A content asset from content/data (the scenes' UI) or a bundle folder; none when missing.
    template <class E>
    void Answer(E& e) {
        if (!answerContent) {
            e.callback(nullptr);
            return;
        }
        AnswerFromContent(e);
    }

    // The fixture's screens D (the default), A, B and C (kept out of the history), built and
    // handed to the controller as a scene hands it its UI; loading then reported finished.
    engine::GameObject* LoadScreens(const char* file = "src/ui/testdata/screen_history.json") {
        std::string error;
        auto layout = engine::ui::LayoutAsset::Parse(ReadFile(file), &error);
        EXPECT_TRUE(layout.has_value()) << error;
        engine::GameObject* ui = layout ? layout->Instantiate(nullptr) : nullptr;
        for (PairProbe* p : ui->GetComponentsInChildren<PairProbe>(true)) {
            p->journal = &journal;
        }
        Utils::EventAsync(GameEvents::UIGameObjectLoaded(ui));
        Utils::EventAsync(GameEvents::GameLoadingCompleted());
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
    // The device back key pressed and let go.
    void Back() {
        engine::InputSource::KeyDown(engine::KeyCode::Escape);
        Frames(1);
        engine::InputSource::KeyUp(engine::KeyCode::Escape);
        Frames(1);
    }
    void Switch(int screen) {
        Utils::EventSync(GameEvents::UIScreenEvent(screen, GameEvents::UIScreenEventType::Switch));
        Frames(3);
    }

    UIScreenManager& Manager() { return *controller.uiManager(); }
    std::vector<int> History() { return Manager().History(); }
    static std::vector<KVX20::UIPopupPanel*> PopUps() {
        return engine::Object::FindObjectsOfType<KVX20::UIPopupPanel>();
    }
    static std::string TextOf(KVX20::UIPopupPanel* p, engine::ui::Text* t) {
        (void)p;
        return t != nullptr ? t->text() : std::string();
    }
    static bool Shown(engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }

    std::optional<FreshEngine> fresh;
    engine::CapturingLogSink log;
    engine::Application* app = nullptr;
    EventManager::Subscriptions content;
    bool answerContent = true;
    std::map<int, int> settings;
    std::vector<std::string> journal;
    KVX20::UIPopUpController popUps;
    ProbeUIController controller;
};

}  // namespace ui_test
