// Every animation parameter write goes through PlayerAnimation, which mirrors it into the frame
// recorder with the parameter's kind, and only while recording is on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "cricketers/actor_test_scene.h"
#include "cricketers/fielder.h"
#include "cricketers/player_animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/replay_record.h"

namespace {

using Kind = engine::ReplayRecord::ParameterKind;

class PlayerAnimationTest : public ActorTestScene {};

TEST_F(PlayerAnimationTest, EverySetterWritesItsParameterAndRecordsItsKind) {
    Fielder* fielder = Spawn<Fielder>(GameConsts::CricketerType::Fielder1);
    auto* recorder = fielder->GetComponent<engine::ReplayRecord>();
    ASSERT_NE(recorder, nullptr);
    // Has to come before the table runs, since each case expects its write to be recorded.
    recorder->StartRecording();
    PlayerAnimation& anim = *fielder->Animation();
    engine::Animator& a = *fielder->GetComponent<engine::Animator>();
    struct Case {
        const char* parameter;
        std::function<void()> set;
        Kind kind;
        // The type held here must agree with `kind`: the read-back below uses std::get, which
        // throws when the other type is held.
        engine::ReplayRecord::Value recorded;
    };
    // Each row pairs a setter with the parameter, kind and value it must record. Setters that take
    // an int but write a float expect a float: SetPlayerSide(1) records 1.0f. SwipeDirection
    // appears twice to cover both ends of its shift, 1 to 0 and 8 to 7.
    const Case cases[] = {
        {"PlayerType", [&] { anim.SetPlayerType(9); }, Kind::Int, 9},
        {"PlayerState", [&] { anim.SetPlayerState(5); }, Kind::Int, 5},
        {"PlayerSide", [&] { anim.SetPlayerSide(1); }, Kind::Float, 1.0f},
        {"SubState", [&] { anim.SetSubState(3); }, Kind::Float, 3.0f},
        {"Variation", [&] { anim.SetVariation(2.5f); }, Kind::Float, 2.5f},
        {"SwipeDirection", [&] { anim.SetDirection(1); }, Kind::Float, 0.0f},
        {"SwipeDirection", [&] { anim.SetDirection(8); }, Kind::Float, 7.0f},
        {"Mirror", [&] { anim.SetMirrorType(true); }, Kind::Bool, true},
        {"ModifiedPlayerHand", [&] { anim.SetModifiedPlayerHandType(0); }, Kind::Float, 0.0f},
        {"BattingAnimation", [&] { anim.SetBattingAnimation(12); }, Kind::Int, 12},
        {"BatActionSpeedMul", [&] { anim.SetBatActionSpeed(0.5f); }, Kind::Float, 0.5f},
        {"SpeedMultiplier", [&] { anim.SetBowlerSpeedMultiplier(0.25f); }, Kind::Float, 0.25f},
        {"BatsmanMovement", [&] { anim.SetBatsmanMovement(2); }, Kind::Float, 2.0f},
        {"Style", [&] { anim.SetStyle(6); }, Kind::Int, 6},
        {"StumpingSpeed", [&] { anim.SetStumpingSpeed(0.4f); }, Kind::Float, 0.4f},
        {"IsUserBatting", [&] { anim.IssUserBatting(true); }, Kind::Bool, true},
        {"KeeperSidestep", [&] { anim.SetKeeperSideStep(); }, Kind::Trigger, true},
        {"MissField", [&] { anim.SetMissField(); }, Kind::Trigger, true},
        {"ForceStopCatch", [&] { anim.ForceStopCatch(); }, Kind::Trigger, true},
        {"Play", [&] { anim.PlayTrigger(); }, Kind::Trigger, true},
    };
    for (const Case& c : cases) {
        // The size before the call shows that a setter adds exactly one change, neither none nor
        // two.
        const std::size_t before = recorder->AnimationChanges().size();
        c.set();
        // An assertion rather than an expectation, because the next line takes the last element
        // and needs it to be the one just added.
        ASSERT_EQ(recorder->AnimationChanges().size(), before + 1) << c.parameter;
        const engine::ReplayRecord::AnimationChange& change = recorder->AnimationChanges().back();
        EXPECT_EQ(change.key, engine::Animator::StringToHash(c.parameter)) << c.parameter;
        EXPECT_EQ(change.kind, c.kind) << c.parameter;
        EXPECT_EQ(change.value, c.recorded) << c.parameter;
        // The state machine holds what was recorded.
        if (c.kind == Kind::Float) {
            // Floats and ints are also read back from the animator; bools and triggers are checked
            // through the record alone.
            EXPECT_FLOAT_EQ(a.GetFloat(c.parameter), std::get<float>(c.recorded)) << c.parameter;
        } else if (c.kind == Kind::Int) {
            EXPECT_EQ(a.GetInteger(c.parameter), std::get<int>(c.recorded)) << c.parameter;
        }
    }
    // Commands reach the parameters through the same object, so they are recorded too.
    const std::size_t before = recorder->AnimationChanges().size();
    // The command and the state change each reach the graph without the test touching `anim`, and
    // together they must add exactly two records.
    fielder->Command(static_cast<int>(GameConsts::ActorCommandType::PlayerSubState), 4);
    fielder->SetStateTo(static_cast<int>(GameConsts::FielderActionType::FielderReady));
    EXPECT_EQ(recorder->AnimationChanges().size(), before + 2);
    // Not recording: the state machine changes, the recorder keeps nothing.
    recorder->StopRecording();
    // The table left Variation at 2.5, so reading 1 afterwards proves that this write reached the
    // animator although recording had stopped.
    anim.SetVariation(1);
    EXPECT_EQ(recorder->AnimationChanges().size(), before + 2);
    EXPECT_FLOAT_EQ(a.GetFloat("Variation"), 1);
}

TEST_F(PlayerAnimationTest, WithoutAStateMachineTheSettersDoNothing) {
    // A null animator is accepted: the constructor logs it and returns.
    PlayerAnimation none(nullptr);
    // Neither call may touch the null animator; getting past them is the check.
    none.SetVariation(3);
    none.SetKeeperSideStep();
    // Both getters fall back to 0 when there is no animator to ask.
    EXPECT_FLOAT_EQ(none.GetBatActionSpeed(), 0);
    EXPECT_FLOAT_EQ(none.GetCelebrationAnimationDuration(), 0);
}

}  // namespace
