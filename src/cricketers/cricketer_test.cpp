// The actor base: state commands with unchanged parts, variation cycling, delayed commands, the
// straight run and the countdown timer, all at the fixed step.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "cricketers/actor_test_scene.h"
#include "cricketers/cricketer.h"
#include "cricketers/fielder.h"
#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "match/core/game_commands.h"

namespace {

using engine::Vector3;
using GameConsts::ActorCommandType;
using GameConsts::CricketerType;

// Marks a vector part as not given when it stands in x; the cases below leave y and z at 0 and
// still expect no change.
constexpr float kMarker = std::numeric_limits<float>::max();

// googletest builds a new fixture for each test, so each test gets its own newly spawned fielder
// and these pointers are not shared between tests.
class CricketerTest : public ActorTestScene {
protected:
    void SetUp() override {
        ActorTestScene::SetUp();
        fielder = Spawn<Fielder>(CricketerType::Fielder3);
        animator = fielder->GetComponent<engine::Animator>();
    }
    // Reads the animator's parameter and not a field of the actor, so the tests see the value the
    // animation graph gets.
    float Variation() const { return animator->GetFloat("Variation"); }
    Fielder* fielder = nullptr;
    engine::Animator* animator = nullptr;
};

// The cases share one fielder and run in order: "position only" moves him to (3, 0, -4), and the
// cases after it expect him still there. Reordering them changes the wanted values.
TEST_F(CricketerTest, StateCommandLeavesTheMarkedPartsAlone) {
    fielder->transform()->SetPosition({1, 0, 2});
    fielder->transform()->SetEulerAngles({0, 90, 0});
    struct Case {
        const char* name;
        Vector3 position, orientation, lookAt;
        Vector3 wantPosition;
        float wantYaw;
    };
    const Vector3 unchanged{kMarker, 0, 0};
    const Vector3 unset{GameCommands::GameObjectCommand::kUnset, 0, 0};
    // In the last case he stands at (3, 0, -4) and looks at (3, 0, 6), straight along positive z,
    // so the yaw goes from 180 to 0.
    for (const Case& c : {
             Case{"all unchanged", unchanged, unchanged, unchanged, {1, 0, 2}, 90},
             Case{"the table's unset", unset, unset, unset, {1, 0, 2}, 90},
             Case{"position only", {3, 0, -4}, unchanged, unchanged, {3, 0, -4}, 90},
             Case{"orientation only", unchanged, {0, 180, 0}, unchanged, {3, 0, -4}, 180},
             Case{"look at the striker", unchanged, unchanged, {3, 0, 6}, {3, 0, -4}, 0},
         }) {
        GameCommands::PlayerCommand command;
        command.position = c.position;
        command.orientation = c.orientation;
        command.lookAt = c.lookAt;
        command.animState = static_cast<int>(GameConsts::FielderActionType::FielderReady);
        command.variation = 2;
        fielder->Execute(command);
        EXPECT_NEAR((fielder->transform()->position() - c.wantPosition).magnitude(), 0, 1e-4) << c.name;
        EXPECT_NEAR(fielder->transform()->eulerAngles().y, c.wantYaw, 1e-2) << c.name;
        // The animation part always applies; the action state itself is not changed.
        EXPECT_EQ(animator->GetInteger("PlayerState"), command.animState) << c.name;
        EXPECT_FLOAT_EQ(Variation(), 2) << c.name;
        EXPECT_EQ(fielder->CurrentAction(), 0) << c.name;
    }
}

// A negative variation -n asks for the next of n variations, counted from 0, so four calls with -3
// give 0, 1, 2 and 0 again.
TEST_F(CricketerTest, NegativeVariationCyclesPositiveLeavesTheCounter) {
    GameCommands::PlayerCommand command;
    auto execute = [&](float variation) {
        command.variation = variation;
        fielder->Execute(command);
        return Variation();
    };
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(execute(-3));
    }
    EXPECT_EQ(seen, (std::vector<float>{0, 1, 2, 0}));
    EXPECT_FLOAT_EQ(execute(5), 5);   // a positive variation as given...
    // The four calls ended on 0, so 1 comes next; had the 5 touched the counter, this would
    // differ.
    EXPECT_FLOAT_EQ(execute(-3), 1);  // ...and the shared counter goes on where it was
    // With one variation or less to cycle through, the answer stays at 0 however often it is
    // asked.
    for (float v : {-0.5f, -1.0f}) {
        EXPECT_FLOAT_EQ(execute(v), 0) << v;
        EXPECT_FLOAT_EQ(execute(v), 0) << v;
    }
    // The command path takes the value as it is, without cycling.
    fielder->Command(static_cast<int>(ActorCommandType::AnimationVariation), -2.0f);
    EXPECT_FLOAT_EQ(Variation(), -2);
}

// The commands are queued out of order of their delays, 0.5, 0.3 and 0.8 s, and two have the same
// type, so the test catches a queue that runs them in call order or lets a later one replace an
// earlier one.
TEST_F(CricketerTest, TwoQueuedCommandsRunEachOnceInTheirOrder) {
    fielder->InvokeCommand(static_cast<int>(ActorCommandType::Position), Vector3{5, 0, 5}, 0.5f);
    fielder->InvokeCommand(static_cast<int>(ActorCommandType::PlayerState),
                           static_cast<int>(GameConsts::FielderActionType::FielderClap), 0.3f);
    fielder->InvokeCommand(static_cast<int>(ActorCommandType::Position), Vector3{-5, 0, 5}, 0.8f);
    Run(0.2f);
    EXPECT_EQ(fielder->CurrentAction(), 0);
    EXPECT_EQ(fielder->PendingCommandCount(), 3);
    // At 0.4 s the clap alone is due; the first move follows by 0.6 s and the second by 1.0 s.
    Run(0.2f);
    EXPECT_EQ(fielder->CurrentAction(), static_cast<int>(GameConsts::FielderActionType::FielderClap));
    EXPECT_NE(fielder->transform()->position().x, 5);
    Run(0.2f);
    EXPECT_FLOAT_EQ(fielder->transform()->position().x, 5);
    Run(0.4f);
    EXPECT_FLOAT_EQ(fielder->transform()->position().x, -5);
    EXPECT_EQ(fielder->PendingCommandCount(), 0);
    // Each ran once: moving him elsewhere now stays.
    fielder->transform()->SetPosition({1, 0, 1});
    Run(1.0f);
    EXPECT_FLOAT_EQ(fielder->transform()->position().x, 1);
}

TEST_F(CricketerTest, DelayedCommandsCountScaledGameTime) {
    fielder->InvokeCommand(static_cast<int>(ActorCommandType::Position), Vector3{7, 0, 0}, 0.5f);
    // While the scale is 0, two seconds of running add nothing to the 0.5 s delay. Back at 1, the
    // whole delay is still to come and ends within the next 0.6 s.
    engine::Time::SetTimeScale(0);
    Run(2.0f);
    EXPECT_NE(fielder->transform()->position().x, 7);
    engine::Time::SetTimeScale(1);
    Run(0.6f);
    EXPECT_FLOAT_EQ(fielder->transform()->position().x, 7);
}

TEST_F(CricketerTest, StraightRunTakesItsRoundedTimeAtAnyFrameRate) {
    // 3.01 units at 2 a second: 1.505 s, rounded up to the tenth, 1.6 s.
    for (float frame : {1.0f / 30.0f, 1.0f / 144.0f}) {
        fielder->transform()->SetPosition({0, 0, 0});
        fielder->RunToTarget({3.01f, 0, 0}, nullptr);
        EXPECT_FLOAT_EQ(fielder->RunDuration(), 1.6f);
        Run(0.8f, frame);
        const float halfway = fielder->transform()->position().x;
        // Half of 1.6 s should bring him to about 1.505. At that speed a 0.02 s step covers about
        // 0.038, so the tolerance allows for being one such step off.
        EXPECT_NEAR(halfway, 3.01f * 0.8f / 1.6f, 0.04f) << frame;
        EXPECT_TRUE(fielder->IsRunning());
        // Now 1.7 s in total, past the 1.6 s duration, so he must stand on the target and not
        // beyond it.
        Run(0.9f, frame);
        EXPECT_FLOAT_EQ(fielder->transform()->position().x, 3.01f) << frame;
        EXPECT_FALSE(fielder->IsRunning());
        EXPECT_EQ(fielder->CurrentAction(), static_cast<int>(GameConsts::FielderActionType::RunToIdle));
    }
}

TEST_F(CricketerTest, StateChangesKeepThePreviousStateOnlyOnAChange) {
    fielder->SetStateTo(static_cast<int>(GameConsts::FielderActionType::FielderReady));
    // Repeating the state must not copy it into the previous one, which would then read
    // FielderReady in place of 0.
    fielder->SetStateTo(static_cast<int>(GameConsts::FielderActionType::FielderReady));
    EXPECT_EQ(fielder->PreviousAction(), 0);
    fielder->SetStateTo(static_cast<int>(GameConsts::FielderActionType::FielderWait));
    fielder->GotoPrevState();
    EXPECT_EQ(fielder->CurrentAction(), static_cast<int>(GameConsts::FielderActionType::FielderReady));
    // Forced idle jumps to the role's idle state at once.
    fielder->ForcePlayerToIdle(0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    fielder->Command(42, 0);  // unknown: only logged
    EXPECT_EQ(fielder->CurrentAction(), 0);
}

// A cricketer whose timer's end starts another timer once.
class Timed : public Cricketer {
public:
    void OnTimerDone() override {
        done.push_back(engine::Time::fixedTime());
        if (chain) {
            // Cleared before the restart, so the end of the second timer records its time and
            // starts no third.
            chain = false;
            StartTimer(7, 0.5f);
        }
    }
    std::vector<float> done;
    bool chain = true;
};

TEST_F(CricketerTest, TimerEndsOnItsStepAndAHandlerMayStartTheNext) {
    auto* timed = engine::GameObject::Create("Timed")->AddComponent<Timed>();
    Run(0.1f);
    const float start = engine::Time::fixedTime();
    timed->StartTimer(3, 1.0f);
    Run(0.9f);
    EXPECT_TRUE(timed->TimerStarted());
    Run(0.2f);
    ASSERT_EQ(timed->done.size(), 1u);
    EXPECT_NEAR(timed->done[0] - start, 1.0f, 0.021f);
    // The handler started a timer of its own kind, which the end of the first leaves alone.
    EXPECT_TRUE(timed->TimerStarted());
    EXPECT_EQ(timed->BehaviourType(), 7);
    // The second timer began about 1.0 s after start and lasts 0.5 s; this brings the total to 1.7
    // s, past its end.
    Run(0.6f);
    ASSERT_EQ(timed->done.size(), 2u);
    EXPECT_EQ(timed->BehaviourType(), -1);
    // Cancelled, a timer never ends.
    timed->StartTimer(1, 0.3f);
    timed->InvokeCommand(static_cast<int>(ActorCommandType::Position), Vector3{4, 0, 4}, 0.2f);
    timed->CancelInvokeTimer();
    Run(1.0f);
    EXPECT_EQ(timed->done.size(), 2u);
    EXPECT_EQ(timed->PendingCommandCount(), 0);
}

TEST_F(CricketerTest, ARecordWithTheSameIdIsNotTakenOver) {
    Cricket::DataLayer::PlayerData first;
    first.ID = 7;
    first.PlayerName = "First";
    // The copy keeps ID 7 and will differ only in name, so the name shows which record the actor
    // holds.
    Cricket::DataLayer::PlayerData second = first;
    second.PlayerName = "Second";
    fielder->Command(static_cast<int>(ActorCommandType::PlayerData), &first);
    fielder->Command(static_cast<int>(ActorCommandType::PlayerData), &second);
    ASSERT_NE(fielder->GetPlayerData(), nullptr);
    EXPECT_EQ(fielder->GetPlayerData()->PlayerName, "First");
    EXPECT_EQ(fielder->PlayerID(), 7);
}

}  // namespace
