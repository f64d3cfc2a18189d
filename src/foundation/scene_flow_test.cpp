#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/log/debug.h"
#include "engine/scene/scene_manager.h"
#include "foundation/bus/application_events.h"
#include "foundation/bus/utils.h"
#include "foundation/controller_registry.h"
#include "foundation/game_manager.h"
#include "foundation/game_mode.h"
#include "foundation/game_scenes.h"
#include "foundation/level_load_manager.h"
#include "foundation/save/foundation_test_support.h"
#include "foundation/save/save_manager_controller.h"
#include "foundation/scene_handler.h"

namespace {

// Stands in for the data layer: reports ready whenever it registers, as the data controller does.
struct DataReady : IController {
    ~DataReady() override = default;
    void Initialize() override { RegisterEvents(); }
    void Update() override {}
    void Release() override {}
    void RegisterEvents() override { Utils::EventSync(GameEvents::DataInitializationDoneEvent(true)); }
    void UnRegisterEvents() override {}
};

struct RecordingMode : GameLogic::IGameMode {
    explicit RecordingMode(int max) : maxIndex(max) {}
    void Initialize(GameConsts::GameMode) override {}
    void Update() override {}
    void Release() override {}
    void RegisterEvents() override {}
    void UnRegisterEvents() override {}
    int GetLoadingMaxIndex() override { return maxIndex; }
    bool OnLoading(int index) override {
        steps.push_back(index);
        times.push_back(engine::Time::time());
        return true;
    }
    int maxIndex;
    std::vector<int> steps;
    std::vector<float> times;
};

// A match controller that counts what it hears after its match.
struct MatchProbe : IController {
    static inline int alive = 0;
    static inline int released = 0;
    MatchProbe() { ++alive; }
    ~MatchProbe() override { --alive; }
    void Initialize() override {}
    void Update() override {}
    void Release() override { ++released; }
    void RegisterEvents() override {}
    void UnRegisterEvents() override {}
};

class SceneFlowTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        app = std::make_unique<engine::Application>();
        GameManager::SetAppControllerFactory([] {
            std::vector<std::unique_ptr<IController>> list;
            list.push_back(std::make_unique<DataReady>());
            list.push_back(std::make_unique<ControlLayer::SaveManagerController>());
            return list;
        });
        mode = nullptr;
        GameLogic::GameModeFactory::SetCreator([this](GameConsts::GameMode) {
            auto m = std::make_unique<RecordingMode>(maxIndex);
            mode = m.get();
            return m;
        });
        GameScenes::RegisterAll();
        GameManager::Instance();
        engine::SceneManager::LoadScene("Menu");
        app->RunFrames(3, 0.02f);
    }
    void TearDown() override {
        app.reset();
        GameManager::SetAppControllerFactory(nullptr);
        GameLogic::GameModeFactory::SetCreator(nullptr);
        FoundationTest::TearDown();
    }
    CricketSceneHandler* MatchRoot() { return engine::Object::FindObjectOfType<CricketSceneHandler>(); }

    std::unique_ptr<engine::Application> app;
    RecordingMode* mode = nullptr;
    int maxIndex = 8;
};

TEST_F(SceneFlowTest, StagedLoadingStepsEveryPointZeroSixSecondsWithItsProgress) {
    Utils::EventAsync(GameEvents::LoadSceneEvent("Game", false));
    app->RunFrames(2, 0.02f);
    CricketSceneHandler* root = MatchRoot();
    ASSERT_NE(root, nullptr);
    std::vector<float> progress;
    root->AddInitProgressCallback([&](float p) { progress.push_back(p); });
    ASSERT_TRUE(app->RunUntil([&] { return root->IsLoadingDone(); }, 5.0f, 0.01f));
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    for (std::size_t i = 1; i < mode->times.size(); ++i) {
        EXPECT_NEAR(mode->times[i] - mode->times[i - 1], 0.06f, 0.011f) << i;
    }
    std::vector<float> expected;
    for (int i = 0; i <= 8; ++i) {
        expected.push_back(i * 12.5f);
    }
    expected.push_back(100);
    // The root may have begun before the callback was attached: compare the tail.
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(std::vector<float>(progress.end() - 2, progress.end()), (std::vector<float>{100, 100}));
    EXPECT_TRUE(
        std::equal(progress.begin(), progress.end(), expected.end() - static_cast<long>(progress.size())));
    EXPECT_EQ(engine::GameObject::Find("Main Camera"), nullptr);
}

TEST_F(SceneFlowTest, TwoStepModeAndFrozenTime) {
    ASSERT_NE(mode, nullptr);
    mode->maxIndex = 1;
    Utils::EventAsync(GameEvents::LoadSceneEvent("Game", false));
    app->RunFrames(3, 0.02f);
    ASSERT_NE(mode, nullptr);
    engine::Time::SetTimeScale(0);
    const std::size_t before = mode->steps.size();
    app->RunFrames(50, 0.02f);
    EXPECT_EQ(mode->steps.size(), before) << "staged loading advanced at time scale 0";
    engine::Time::SetTimeScale(1);
    ASSERT_TRUE(app->RunUntil([&] { return MatchRoot()->IsLoadingDone(); }, 2.0f, 0.02f));
    EXPECT_EQ(mode->steps, (std::vector<int>{0, 1}));
}

TEST_F(SceneFlowTest, MenuThroughLoadingToGameAndMatchControllersGoWithTheirScene) {
    ControllerRegistry::Register("AdPlacementsIngame", [] { return std::make_unique<MatchProbe>(); });
    MatchProbe::released = 0;
    for (int match = 0; match < 2; ++match) {
        Utils::EventAsync(GameEvents::LoadSceneEvent("Game", true));
        ASSERT_TRUE(app->RunUntil([&] { return MatchRoot() != nullptr && MatchRoot()->IsLoadingDone(); },
                                  5.0f, 0.02f));
        // The loading screen goes once both halves are complete.
        ASSERT_TRUE(app->RunUntil(
            [] { return engine::Object::FindObjectOfType<LoadingSceneProgress>() == nullptr; }, 1.0f, 0.02f));
        EXPECT_EQ(GameManager::Instance()->gameState(), GameManager::GameState::InGame);
        EXPECT_EQ(MatchProbe::alive, 1);
        Utils::EventAsync(GameEvents::LoadSceneEvent("Menu", false));
        app->RunFrames(3, 0.02f);
        EXPECT_EQ(MatchProbe::alive, 0) << "a match controller outlived its match";
        EXPECT_EQ(GameManager::Instance()->gameState(), GameManager::GameState::Menu);
    }
    EXPECT_EQ(MatchProbe::released, 2);
    // The level-load and game-mode controllers were made once for the run.
    EXPECT_EQ(GameManager::Instance()->AppControllers().size(), 4u);
}

// A controller a scene root names but nobody registered is an error, never skipped in silence.
TEST_F(SceneFlowTest, AControllerNameNobodyRegisteredIsReportedAsAnError) {
    engine::CapturingLogSink log;
    Utils::EventAsync(GameEvents::LoadSceneEvent("Game", false));
    app->RunFrames(3, 0.02f);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "SceneHandler : no controller is registered for the class KVX20::InGameUIController"));
}

TEST_F(SceneFlowTest, LoadingProgressHalves) {
    engine::GameObject* go = engine::GameObject::Create("holder");
    auto* p = go->AddComponent<LoadingSceneProgress>();
    p->setSceneCompleteProgress(0.9f);
    EXPECT_FLOAT_EQ(p->sceneCompletePercentage, 100);
    p->setSceneCompleteProgress(0.5f);
    EXPECT_FLOAT_EQ(p->sceneCompletePercentage, 50);
    LevelLoadManager manager;
    manager.loadingSceneProgress = p;
    p->setSceneCompleteProgress(1);
    p->setSceneHandlerInitProgress(99.9f);
    EXPECT_FALSE(manager.isLoadingCompleted());
    p->setSceneHandlerInitProgress(100);
    EXPECT_TRUE(manager.isLoadingCompleted());
}

}  // namespace
