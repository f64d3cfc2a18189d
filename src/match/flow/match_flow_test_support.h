#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/content/content_bundle.h"
#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/utils.h"
#include "foundation/content/content_assets.h"
#include "match/flow/cricket_game_controller.h"
#include "match/flow/flow_events.h"
#include "match/flow/game_state.h"

namespace match_test {

inline std::string SourceDir() {
    const char* dir = std::getenv("CRICKET_SOURCE_DIR");
    return dir != nullptr ? dir : ".";
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Answers asset requests from content/bundles/<key>/<last path element>.json, as a loaded
// bundle would, or with a fixed text when one is given for the path.
class BundleStub {
public:
    BundleStub() : subscription(EventManager::Instance().Subscribe<&BundleStub::OnLoad>(this)) {}
    std::string overrideText;

private:
    void OnLoad(GameEvents::AssetEvents::LoadScriptableObjectEvent& e) {
        auto asset = std::make_shared<Content::ScriptableObjectAsset>();
        if (!overrideText.empty()) {
            asset->text = overrideText;
        } else {
            const std::string name = e.assetRelativePath.substr(e.assetRelativePath.rfind('/') + 1);
            asset->text =
                ReadText(SourceDir() + "/content/bundles/" + e.assetBundleKey + "/" + name + ".json");
        }
        e.callback(asset->text.empty() ? nullptr : asset);
    }

    EventManager::Subscription subscription;
};

// Stands in for a state whose own behaviour is not under test: it reports itself like any state
// and completes when asked through the bus; the play state also raises its per-ball event.
class ScriptedState : public GameLogic::GameState {
public:
    static inline std::function<void(const engine::AnimatorStateInfo&, ScriptedState&)> onEnter;
    static inline int clicks = 0;

    void OnClick(const engine::Vector3&) override { ++clicks; }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override {
        GameState::OnStateEnter(animator, stateInfo, layerIndex);
        if (stateID == GameConsts::InGameStateType::GamePlay && inGameManager != nullptr) {
            inGameManager->RaiseGamePlayStateEvent();
        }
        if (onEnter) {
            onEnter(stateInfo, *this);
        }
    }
};

inline void RegisterScriptedStates(const engine::AnimatorController& controller) {
    GameLogic::RegisterMatchFlowStates();
    for (const auto& layer : controller.layers) {
        for (const auto& state : layer.states) {
            for (const auto& behaviour : state.behaviours) {
                if (behaviour.type != "InitialIngameState" && behaviour.type != "EmptyGameState") {
                    engine::RegisterStateMachineBehaviour<ScriptedState>(behaviour.type);
                }
            }
        }
    }
}

// The scene root's part of a frame: drain the bus, then tick the controller.
class FramePump : public engine::Behaviour {
public:
    IController* controller = nullptr;
    void Update() override {
        EventManager::Instance().Update();
        if (controller != nullptr) {
            controller->Update();
        }
    }
};

// A match scene reduced to the flow: the match controller, the graph object and the bus pump.
class MatchFlowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EventManager::Instance().Release();
        ScriptedState::onEnter = nullptr;
        ScriptedState::clicks = 0;
        app = std::make_unique<engine::Application>();
        bundles = std::make_unique<BundleStub>();
    }
    void TearDown() override {
        ScriptedState::onEnter = nullptr;
        controller.reset();
        app.reset();
        bundles.reset();
        EventManager::Instance().Release();
        if (!prefsDir.empty()) {
            engine::Prefs::ConfigureDefault({});
            std::filesystem::remove_all(prefsDir);
        }
    }

    std::shared_ptr<engine::AnimatorController> ParseGraph(const std::string& json) {
        std::string error;
        auto graph = engine::ParseAnimatorController(json, error);
        EXPECT_TRUE(graph) << error;
        return graph;
    }

    // The mode's graph from its bundle, by the name the mode asks for.
    std::shared_ptr<engine::AnimatorController> AuthoredGraph(const std::string& name) {
        std::string error;
        const auto bundle = engine::content::ContentBundle::OpenSourceFolder(
            SourceDir() + "/content/bundles/GameModeStateControllers", "", error);
        EXPECT_NE(bundle, nullptr) << error;
        const auto asset = bundle ? bundle->LoadAsset<engine::content::TextAsset>(name) : nullptr;
        EXPECT_NE(asset, nullptr) << name;
        return ParseGraph(asset ? asset->text() : std::string());
    }

    // A fresh preference store for this test, removed again in TearDown.
    void UseOwnPrefs(const std::string& prefix) {
        prefsDir = std::filesystem::temp_directory_path() /
                   (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(prefsDir);
        engine::Prefs::ConfigureDefault(prefsDir);
    }

    // Loads the mode's graph as the staged loading does and hands it to the match controller.
    // Every state runs a scripted stand-in unless `registerReal` registers the real behaviours
    // over them.
    void StartMatch(std::shared_ptr<engine::AnimatorController> graph,
                    const std::function<void()>& registerReal = {}) {
        controllerAsset = graph;
        RegisterScriptedStates(*graph);
        if (registerReal) {
            registerReal();
        }
        if (!controller) {
            controller = std::make_unique<ControlLayer::CricketGameController>();
            controller->Initialize();
            engine::GameObject* pumpObject = engine::GameObject::Create("SceneRoot");
            pump = pumpObject->AddComponent<FramePump>();
            pump->controller = controller.get();
        }
        engine::GameObject* holder = engine::GameObject::Create("GameStatesController");
        animator = holder->AddComponent<engine::Animator>();
        animator->SetController(graph);
        Utils::EventAsync(GameEvents::GameStateAnimatorLoaded(animator));
    }

    GameLogic::InGameManager& Manager() { return *controller->inGameManager(); }

    // The short name of the animation state now active.
    std::string ActiveState() const {
        const int hash = animator->GetCurrentAnimatorStateInfo(0).shortNameHash;
        for (const auto& state : controllerAsset->layers[0].states) {
            if (state.nameHash == hash) {
                return state.name;
            }
        }
        return {};
    }

    void Frames(int count, float dt = 1.0f / 60.0f) { app->RunFrames(count, dt); }

    // A state that only shares branches and completes as soon as it is entered.
    bool IsHub(const std::string& state) const {
        for (const auto& s : controllerAsset->layers[0].states) {
            if (s.name == state) {
                return !s.behaviours.empty() && s.behaviours[0].type == "EmptyGameState";
            }
        }
        return false;
    }

    // One frame of the flow; fixtures that follow the states visited hook in here.
    virtual void Step() { Frames(1); }

    // Completes the current state as its own work would, and runs on through any hubs.
    std::string Complete() {
        const std::string from = ActiveState();
        Utils::EventAsync(GameEvents::GameStateCompleted());
        for (int i = 0; i < 30; ++i) {
            Step();
            if (ActiveState() != from && !IsHub(ActiveState())) {
                break;
            }
        }
        return ActiveState();
    }

    void CompleteThrough(const std::vector<std::string>& expected) {
        for (const std::string& state : expected) {
            ASSERT_EQ(Complete(), state);
        }
    }

    std::unique_ptr<BundleStub> bundles;
    std::filesystem::path prefsDir;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<ControlLayer::CricketGameController> controller;
    std::shared_ptr<engine::AnimatorController> controllerAsset;
    FramePump* pump = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace match_test
