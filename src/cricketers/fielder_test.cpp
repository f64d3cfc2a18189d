// A fielder's throw on the authored player graph: the states entered and left and the clip
// events, in order, as the graph plays them at the fixed step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cricketers/actor_test_scene.h"
#include "cricketers/fielder.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace {

using GameConsts::FielderActionType;

class FielderTest : public ActorTestScene {};

struct Trace {
    std::vector<std::string> lines;
    EventManager::Subscription states;
};

TEST_F(FielderTest, ThrowTraceFromTheAuthoredGraph) {
    auto* fielder = Spawn<Fielder>(GameConsts::CricketerType::Fielder6);
    auto* animator = fielder->GetComponent<engine::Animator>();
    Trace trace;
    trace.states = EventManager::Instance().Subscribe<GameEvents::FielderBehaviourEvent>(
        [&trace](GameEvents::FielderBehaviourEvent& e) {
            trace.lines.push_back(
                e.fielderName + " " +
                std::string(e.operation == GameConsts::BehaviourOperation::Enter ? "enter " : "exit ") +
                std::string(GameConsts::EnumName(e.actionType)));
        });
    animator->AddEventHandler("FielderThrow", [&trace](const engine::AnimationEvent&) {
        trace.lines.push_back("event FielderThrow at " +
                              std::to_string(static_cast<int>(engine::Time::fixedTime() * 100 + 0.5f)));
    });
    Run(0.5f);
    trace.lines.clear();
    const float start = engine::Time::fixedTime();
    fielder->SetStateTo(static_cast<int>(FielderActionType::Throw));
    Run(2.0f);
    // The next fixed step (0.02 s) enters the throw; its event, 0.55 s into the 1.2 s clip, falls
    // on the step that passes it (0.56 s in). Leaving the clip, the fielder, with nothing more to
    // do, is back in Idle.
    const int at = static_cast<int>((start + 0.58f) * 100 + 0.5f);
    const std::vector<std::string> expected = {
        "Fielder6 exit Idle",  "Fielder6 enter Throw", "event FielderThrow at " + std::to_string(at),
        "Fielder6 exit Throw", "Fielder6 enter Idle",
    };
    EXPECT_EQ(trace.lines, expected);
    EXPECT_EQ(fielder->CurrentAction(), static_cast<int>(FielderActionType::Idle));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(FielderTest, TheSameThrowAtAnotherFrameRateFallsOnTheSameStep) {
    auto throwAt = [this](float frame) {
        auto* fielder = Spawn<Fielder>(GameConsts::CricketerType::Fielder2);
        float at = -1;
        fielder->GetComponent<engine::Animator>()->AddEventHandler(
            "FielderThrow", [&at](const engine::AnimationEvent&) { at = engine::Time::fixedTime(); });
        Run(0.3f, frame);
        const float start = engine::Time::fixedTime();
        fielder->SetStateTo(static_cast<int>(FielderActionType::Throw));
        Run(1.5f, frame);
        engine::Object::Destroy(fielder->gameObject());
        Run(0.1f, frame);
        return at - start;
    };
    const float slow = throwAt(1.0f / 24.0f);
    const float fast = throwAt(1.0f / 120.0f);
    ASSERT_GT(slow, 0);
    // Each frame rate starts on a different step; the throw comes the same time after it.
    EXPECT_NEAR(slow, fast, 0.021f);
}

}  // namespace
