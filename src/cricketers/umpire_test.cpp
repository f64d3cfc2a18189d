// The umpire: placed by umpire commands only, and each decision's signal played on his authored
// graph to its end, which is reported once.
#include <gtest/gtest.h>

#include <limits>

#include "cricketers/actor_test_scene.h"
#include "cricketers/umpire.h"
#include "engine/anim/animator.h"
#include "engine/anim/replay_record.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "match/core/game_commands.h"
#include "match/core/scene_events.h"
#include "match/flow/flow_events.h"

namespace {

using GameConsts::UmpireDecision;

// Spawns one umpire per test and counts his quit events on the bus. The tests drive him by
// parameters and simulated time, then compare the count and the graph's state.
class UmpireTest : public ActorTestScene {
protected:
    void SetUp() override {
        ActorTestScene::SetUp();
        umpire = Spawn<Umpire>(GameConsts::CricketerType::Umpire);
        animator = umpire->GetComponent<engine::Animator>();
        quits = EventManager::Instance().Subscribe<GameEvents::UmpireQuitEvent>(
            [this](GameEvents::UmpireQuitEvent&) { ++quitCount; });
        // Lets the graph settle before a test sets its first parameter.
        Run(0.1f);
    }
    std::string State() const {
        // Only the resting and ending states are told apart by name; any other state counts as a
        // signal.
        for (const char* name : {"UmpireIdle", "SignalEnd", "SignalSkipped"}) {
            if (animator->GetCurrentAnimatorStateInfo(0).IsName(name)) {
                return name;
            }
        }
        return "signal";
    }
    Umpire* umpire = nullptr;
    engine::Animator* animator = nullptr;
    int quitCount = 0;
    EventManager::Subscription quits;
};

// Takes each decision from parameter to signal state and back to idle, and expects exactly one
// quit event although both the clip's end and the end state call QuitState.
TEST_F(UmpireTest, EverySignalRunsToOneEndEvent) {
    engine::CapturingLogSink log;
    struct Case {
        UmpireDecision decision;
        const char* state;
    };
    // Leg bye, bye and dead ball have no case of their own in PlaySignal, so they cover the
    // numbered "Signal" parameter. Out and square-leg out must reach the same state.
    for (const Case& c :
         {Case{UmpireDecision::Four, "SignalFour"}, Case{UmpireDecision::Six, "SignalSix"},
          Case{UmpireDecision::Out, "SignalOut"}, Case{UmpireDecision::SquareLegOut, "SignalOut"},
          Case{UmpireDecision::NotOut, "SignalNotOut"}, Case{UmpireDecision::Wide, "SignalWide"},
          Case{UmpireDecision::NoBall, "SignalNoBall"}, Case{UmpireDecision::DRS, "SignalThirdUmpire"},
          Case{UmpireDecision::FreeHit, "SignalFreeHit"}, Case{UmpireDecision::LegBye, "SignalLegBye"},
          Case{UmpireDecision::Bye, "SignalBye"}, Case{UmpireDecision::DeadBall, "SignalDeadBall"}}) {
        quitCount = 0;
        ASSERT_TRUE(umpire->PlaySignal(c.decision));
        // Long enough to enter the signal state, and shorter than the one second each signal must
        // last at least.
        Run(0.2f);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.state)) << c.state;
        EXPECT_TRUE(umpire->SignalUnderWay()) << c.state;
        const float length = animator->GetCurrentAnimatorStateInfo(0).length;
        EXPECT_GE(length, 1.0f) << c.state;
        EXPECT_LE(length, 3.0f) << c.state;
        // The extra second leaves time for the end state and the return to idle.
        Run(length + 1.0f);
        EXPECT_EQ(quitCount, 1) << c.state;
        EXPECT_EQ(State(), "UmpireIdle") << c.state;
        // The parameters were cleared, so the signal does not start again.
        Run(1.0f);
        EXPECT_EQ(quitCount, 1) << c.state;
        EXPECT_EQ(State(), "UmpireIdle") << c.state;
    }
    // The clips' end events reach him.
    for (const engine::LogLine& line : log.Lines()) {
        // The log is captured from before the first signal, so an end event that found no handler
        // in any of the cases would show up here.
        EXPECT_EQ(line.message.find("has no receiver"), std::string::npos) << line.message;
    }
}

TEST_F(UmpireTest, HeIsNotRecordedForTheReplays) {
    EXPECT_EQ(umpire->GetComponent<engine::ReplayRecord>(), nullptr);
}

// The skip must lead to the same single end as a signal played out, and must leave nothing behind
// for the next one.
TEST_F(UmpireTest, ASkippedSignalEndsAtOnceAndOnce) {
    umpire->PlaySignal(UmpireDecision::Six);
    // SkipSignal works only once the graph has entered the signal, hence the wait.
    Run(0.5f);
    umpire->SkipSignal();
    Run(0.3f);
    EXPECT_EQ(quitCount, 1);
    // QuitState cleared the parameter through ResetUmpire.
    EXPECT_FALSE(animator->GetBool("Skip"));
    // As long as the longest signal allowed, so a late end event from the skipped clip would have
    // come by now.
    Run(3.0f);
    EXPECT_EQ(quitCount, 1);
    // Asking to skip with no signal under way does nothing.
    umpire->SkipSignal();
    Run(0.5f);
    EXPECT_EQ(quitCount, 1);
}

// The third umpire's decision follows his call at once: the next signal, asked for as the first
// one quits, is played and ends too, whether it comes before the end state or within it.
TEST_F(UmpireTest, ASignalAskedAsTheLastOneQuitsIsPlayed) {
    for (const UmpireDecision next : {UmpireDecision::OutOnScreen, UmpireDecision::NotOutOnScreen}) {
        quitCount = 0;
        ASSERT_TRUE(umpire->PlaySignal(UmpireDecision::DRS));
        int steps = 0;
        // Single frames of 1/60 s stop right after the quit, while the graph may still be ending
        // the first signal. The cap of 600 frames, ten seconds, makes a signal that never quits
        // fail the assertion below instead of looping forever.
        while (quitCount == 0 && steps++ < 600) {
            Run(1.0f / 60.0f);
        }
        ASSERT_EQ(quitCount, 1);
        ASSERT_TRUE(umpire->PlaySignal(next));
        Run(4.0f);
        // One quit for each signal: a count of 1 would mean that the end of the first wiped the
        // parameter of the second.
        EXPECT_EQ(quitCount, 2) << static_cast<int>(next);
        EXPECT_EQ(State(), "UmpireIdle");
    }
}

TEST_F(UmpireTest, ExecutesUmpireCommandsOnly) {
    umpire->transform()->SetPosition({0, 0, -3});
    GameCommands::UmpireCommand command;
    // The largest float in x marks the position as unchanged, so z must still be -3 while the turn
    // to 90 degrees is applied.
    command.position = {std::numeric_limits<float>::max(), 0, 0};
    command.orientation = {0, 90, 0};
    umpire->Execute(command);
    EXPECT_FLOAT_EQ(umpire->transform()->position().z, -3);
    EXPECT_NEAR(umpire->transform()->eulerAngles().y, 90, 1e-2);
    GameCommands::PlayerCommand player;
    player.position = {5, 0, 5};
    // Turned away by its command type, before its position is read.
    umpire->Execute(player);
    EXPECT_FLOAT_EQ(umpire->transform()->position().z, -3);
    umpire->Command(3, 1);  // a cricketer's state command: only logged
    EXPECT_FLOAT_EQ(umpire->transform()->position().z, -3);
}

TEST_F(UmpireTest, FacesDownThePitchWhileAReplayPlays) {
    // Starts turned away, so that reaching 0 shows the replay turned him.
    umpire->transform()->SetEulerAngles({0, 45, 0});
    auto state = [](GameConsts::InGameStateType type, GameConsts::StateOperation op) {
        GameEvents::InGameStateEvent e(type, nullptr, op);
        // Sent over the bus rather than set on the flag, so the subscription made in Initialize is
        // tested too.
        EventManager::Instance().TriggerEvent(e);
    };
    state(GameConsts::InGameStateType::Replay, GameConsts::StateOperation::Enter);
    Run(0.1f);
    EXPECT_NEAR(umpire->transform()->eulerAngles().y, 0, 1e-3);
    state(GameConsts::InGameStateType::Replay, GameConsts::StateOperation::Exit);
    // No time has to pass: the event is handled within TriggerEvent.
    EXPECT_FALSE(umpire->IsInReplay);
    umpire->transform()->SetEulerAngles({0, 45, 0});
    Run(0.1f);
    // With the replay over, Update leaves the rotation he is given alone.
    EXPECT_NEAR(umpire->transform()->eulerAngles().y, 45, 1e-2);
}

}  // namespace
