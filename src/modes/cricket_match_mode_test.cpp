/*
 * Drives match modes through their loading steps inside a real application, then checks which
 * controllers joined the scene, what was asked of the scoring and which class the factory picks
 * for a mode. The fixture releases the event bus before and after every test and registers the
 * modes anew, while a small recorder listens on the bus beside the mode. Events sent with
 * EventAsync reach their listeners before the call returns; those sent with EventSync wait until
 * the bus is updated, so the tests call Update before counting resets.
 */
#include "modes/cricket_match_mode.h"

#include <gtest/gtest.h>

#include <memory>

#include "ball/hud/skill_controller.h"
#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "foundation/event_manager.h"
#include "foundation/game_manager.h"
#include "foundation/game_settings.h"
#include "foundation/utils.h"
#include "match/core/in_game_events.h"
#include "match/flow/cricket_game_controller.h"
#include "match/scoring/sessions_controller.h"
#include "match/scoring/test_match_controller.h"
#include "match/umpiring/game_rules_controller.h"

namespace GameLogic {
namespace {

class CricketMatchModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bus outlives a single test, so it is released before the application exists and
        // again after it is gone.
        EventManager::Instance().Release();
        app = std::make_unique<engine::Application>();
        engine::Application::SetContentPath("content");
        GameManager::SetAppControllerFactory({});
        // Must precede any GameModeFactory::Create call, and the flow graph can only find its
        // behaviours by name once they are registered.
        RegisterCricketModes();
        manager = GameManager::Instance();
        app->RunFrames(1, 0.02f);
    }
    void TearDown() override {
        // Takes the creator out of the factory first, so no mode can be made while the application
        // goes down.
        GameModeFactory::SetCreator({});
        app.reset();
        EventManager::Instance().Release();
    }

    template <class T>
    int CountSceneControllers() const {
        int n = 0;
        for (const auto& c : manager->SceneControllers()) {
            // dynamic_cast also matches classes derived from T, so a subclass of the wanted
            // controller counts too.
            n += dynamic_cast<T*>(c.get()) != nullptr ? 1 : 0;
        }
        return n;
    }

    // A member, hence constructed before SetUp creates the application and still there when
    // TearDown destroys it.
    engine::CapturingLogSink log;
    std::unique_ptr<engine::Application> app;
    GameManager* manager = nullptr;
};

TEST_F(CricketMatchModeTest, LoadingAddsTheMatchControllersOnceAndStartsTheAuthoredFlow) {
    CricketMatchMode mode(GameConsts::GameMode::QuickPlay, FlowGraphPathFor(GameConsts::GameMode::QuickPlay));
    // The bound is inclusive on purpose: the last call passes 8, which equals
    // GetLoadingMaxIndex(), and OnLoading must return from it without adding anything twice.
    for (int step = 0; step <= mode.GetLoadingMaxIndex(); ++step) {
        mode.OnLoading(step);
    }
    EXPECT_EQ(CountSceneControllers<ControlLayer::GameRulesController>(), 1);
    EXPECT_EQ(CountSceneControllers<SkillController>(), 1);
    EXPECT_EQ(CountSceneControllers<ControlLayer::SessionsController>(), 1);
    EXPECT_EQ(CountSceneControllers<ControlLayer::CricketGameController>(), 1);

    engine::GameObject* holder = engine::GameObject::Find("GameStatesController");
    ASSERT_NE(holder, nullptr);
    auto* animator = holder->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(animator->HasController());
    // Five frames of 0.02 s, a tenth of a second of game time, let the flow leave its first state.
    app->RunFrames(5, 0.02f);
    // The initial state completes as soon as the graph is installed.
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Initial"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "could not be loaded"));
    // The graph names its behaviours as strings, so a missed registration shows up only as a
    // logged error, not as a failed build.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "unknown state behaviour \"BallDataGameState\""));
}

// Hears what the mode asks of the scoring.
struct ScoringRequests {
    ScoringRequests()
        : listening(
              EventManager::Instance().Subscribe<&ScoringRequests::OnReset, &ScoringRequests::OnNext>(this)) {
    }
    void OnReset(GameEvents::InGameEvents::SessionControllerReset& e) { resets.push_back(e); }
    void OnNext(GameEvents::InGameEvents::StartNextSessionInSessionManager&) { ++nextSessions; }
    std::vector<GameEvents::InGameEvents::SessionControllerReset> resets;
    int nextSessions = 0;
    // Declared last so that it is set up after the list and the counter its handlers write to, and
    // is destroyed before them. It is bound to this object's address, so the recorder must stay
    // where it was made.
    EventManager::Subscriptions listening;
};

TEST_F(CricketMatchModeTest, LoadingStartsTheScoringFromTheSettingsAndTheModeStartsEachNextInnings) {
    using GameConsts::GameSettingType;
    // Has to be sent before step 0, where the mode reads these values. IsSavedSession 0 keeps
    // savedMatch empty, so step 6 builds the reset from teams 3 and 4 and 7 overs.
    Utils::EventAsync(GameEvents::GameSettingsEvent(
        GameEvents::GameSettingsEvent::Pairs{{GameSettingType::TeamA, 3},
                                             {GameSettingType::TeamB, 4},
                                             {GameSettingType::Overs, 7},
                                             {GameSettingType::IsSavedSession, 0}}));
    ScoringRequests requests;
    CricketMatchMode mode(GameConsts::GameMode::QuickPlay, FlowGraphPathFor(GameConsts::GameMode::QuickPlay));
    for (int step = 0; step <= mode.GetLoadingMaxIndex(); ++step) {
        mode.OnLoading(step);
    }
    // No scene root here drains the queue.
    EventManager::Instance().Update();
    ASSERT_EQ(requests.resets.size(), 1u);
    EXPECT_FALSE(requests.resets[0].isSavedSession);
    EXPECT_EQ(requests.resets[0].teamA, 3);
    EXPECT_EQ(requests.resets[0].teamB, 4);
    EXPECT_EQ(requests.resets[0].noOfOvers, 7);

    // The mode answers this event from inside its handler with another immediate one, so the count
    // is already 1 without a further Update.
    Utils::EventAsync(GameEvents::InGameEvents::StartNextSession());
    EXPECT_EQ(requests.nextSessions, 1);
}

TEST_F(CricketMatchModeTest, TestMatchLoadingLeavesTheRunsToItsControllerAddedLast) {
    ScoringRequests requests;
    auto mode = GameModeFactory::Create(GameConsts::GameMode::TestMatch);
    ASSERT_NE(dynamic_cast<TestMatchMode*>(mode.get()), nullptr);
    // Stops at 6, the step that adds the Test match's controller, so that it is still the last in
    // the scene's list; the flow graph of step 7 is not needed.
    for (int step = 0; step <= 6; ++step) {
        mode->OnLoading(step);
    }
    ASSERT_FALSE(manager->SceneControllers().empty());
    EXPECT_NE(dynamic_cast<ControlLayer::TestMatchController*>(manager->SceneControllers().back().get()),
              nullptr);
    EventManager::Instance().Update();
    // One reset, the controller's own: a new match from the settings.
    ASSERT_EQ(requests.resets.size(), 1u);
    EXPECT_FALSE(requests.resets[0].isSavedSession);
    // The controller, not the mode, starts the next run.
    Utils::EventAsync(GameEvents::InGameEvents::StartNextSession());
    // TestMatchMode answers false to StartsNextSession, so step 0 never subscribed it to this
    // event.
    EXPECT_EQ(requests.nextSessions, 0);
}

TEST_F(CricketMatchModeTest, ModesWithoutAGraphKeepTheLoggingMode) {
    // The created mode is a temporary that dies with the statement, so only whether the cast
    // succeeded is compared.
    EXPECT_NE(dynamic_cast<CricketMatchMode*>(GameModeFactory::Create(GameConsts::GameMode::QuickPlay).get()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<LoggingCricketMode*>(GameModeFactory::Create(GameConsts::GameMode::NetPractice).get()),
        nullptr);
    EXPECT_EQ(GameModeFactory::Create(GameConsts::GameMode::None), nullptr);
}

}  // namespace
}  // namespace GameLogic
