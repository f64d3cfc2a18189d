// The animator as a component: evaluated by the frame after Update, in scaled or unscaled time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"

namespace engine {
namespace {

constexpr const char* kGraph = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}],
  "clips": [
    {"name": "IdleClip", "length": 1.0, "loop": true, "events": [{"time": 0.5, "function": "Half"}]},
    {"name": "StepLeft", "length": 1.0, "loop": false,
     "rootMotion": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [-1, 0, 0]}]}
  ],
  "layers": [{"states": [
    {"name": "Idle", "clip": "IdleClip", "transitions": [{"to": "Step", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
    {"name": "Step", "clip": "StepLeft", "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}
  ]}]
})";

std::shared_ptr<AnimatorController> Graph() {
    std::string error;
    auto controller = ParseAnimatorController(kGraph, error);
    EXPECT_TRUE(controller) << error;
    return controller;
}

// Sets the trigger in Update on a chosen frame and reads the state in LateUpdate.
class Driver : public Behaviour {
public:
    void Update() override {
        if (++frame == goFrame)
            animator->SetTrigger("Go");
    }
    void LateUpdate() override { inStep.push_back(animator->GetCurrentAnimatorStateInfo(0).IsName("Step")); }
    Animator* animator = nullptr;
    int frame = 0;
    int goFrame = 2;
    std::vector<bool> inStep;
};

class AnimatorFrameTest : public ::testing::Test {
protected:
    Animator* MakeAnimator(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        Animator* animator = go->AddComponent<Animator>();
        animator->SetController(Graph());
        return animator;
    }
    Application app;
};

TEST_F(AnimatorFrameTest, EvaluatedAfterUpdateAndBeforeLateUpdate) {
    Animator* animator = MakeAnimator("Batsman");
    Driver* driver = animator->gameObject()->AddComponent<Driver>();
    driver->animator = animator;
    app.RunFrames(3, 0.1f);
    EXPECT_EQ(driver->inStep, (std::vector<bool>{false, true, true}));
}

TEST_F(AnimatorFrameTest, ScaledAndUnscaledUpdateModes) {
    Animator* scaled = MakeAnimator("Scaled");
    Animator* unscaled = MakeAnimator("Unscaled");
    unscaled->updateMode = AnimatorUpdateMode::UnscaledTime;
    Animator* disabled = MakeAnimator("Disabled");
    disabled->SetEnabled(false);
    app.RunFrames(2, 0.1f);
    Time::SetTimeScale(0.0f);
    app.RunFrames(3, 0.1f);
    EXPECT_NEAR(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5);
    EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(disabled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorFrameTest, ClipEventLandsOnTheRightFrameAsTheTimeScaleChanges) {
    Animator* animator = MakeAnimator("Bowler");
    std::vector<int> firedOnFrame;
    animator->AddEventHandler("Half",
                              [&](const AnimationEvent&) { firedOnFrame.push_back(Time::frameCount()); });
    // Frames of 0.125 s: two at scale 1 (t 0.25), four at 0.25 (t 0.375), then scale 2 (0.25 a
    // frame): t passes 0.5 on the first fast frame and 1.5 on the fifth.
    app.RunFrames(2, 0.125f);
    Time::SetTimeScale(0.25f);
    app.RunFrames(4, 0.125f);
    EXPECT_TRUE(firedOnFrame.empty());
    Time::SetTimeScale(2.0f);
    const int before = Time::frameCount();
    app.RunFrames(6, 0.125f);
    ASSERT_EQ(firedOnFrame.size(), 2u);
    EXPECT_EQ(firedOnFrame[0] - before, 1);
    EXPECT_EQ(firedOnFrame[1] - before, 5);
}

// At the fixed step, an event's moment and the root motion so far do not depend on the frame
// length: frames of 1/30 s and of 1/144 s see the "Half" event at the same fixed time.
TEST_F(AnimatorFrameTest, AnimatePhysicsAdvancesAtTheFixedStep) {
    Time::SetFixedDeltaTime(0.02f);
    auto fixedTimeOfHalf = [this](float frame) {
        Animator* animator = MakeAnimator("Bowler");
        animator->updateMode = AnimatorUpdateMode::AnimatePhysics;
        float firedAt = -1.0f;
        const float start = Time::fixedTime();
        animator->AddEventHandler("Half", [&](const AnimationEvent&) {
            if (firedAt < 0.0f) {
                firedAt = Time::fixedTime() - start;
            }
        });
        app.RunFrames(static_cast<int>(1.0f / frame), frame);
        Object::Destroy(animator->gameObject());
        app.RunFrames(1, frame);
        return firedAt;
    };
    const float slow = fixedTimeOfHalf(1.0f / 30.0f);
    const float fast = fixedTimeOfHalf(1.0f / 144.0f);
    ASSERT_GT(slow, 0.0f);
    EXPECT_NEAR(slow, fast, 1e-4f);
    // Each step advances the clip by the step: the event falls on the step that reaches 0.5 s.
    EXPECT_NEAR(slow, 0.5f, 1e-4f);
}

TEST_F(AnimatorFrameTest, RootMotionMovesTheObjectInItsOwnFrame) {
    Animator* animator = MakeAnimator("Striker");
    animator->applyRootMotion = true;
    Transform* t = animator->transform();
    t->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));  // facing back: local left is world right
    animator->SetTrigger("Go");
    app.RunFrames(1, 0.25f);  // enters Step
    app.RunFrames(4, 0.25f);  // plays the whole 1 s step
    EXPECT_NEAR(t->position().x, 1.0f, 1e-4);
    EXPECT_NEAR(t->position().z, 0.0f, 1e-4);
}

TEST_F(AnimatorFrameTest, CullingModesWhileNothingDrawsTheActor) {
    struct Case {
        AnimatorCullingMode mode;
        float expectedTime;  // of Step after 0.5 s unseen
        float expectedX;     // the step's root motion
    };
    const Case cases[] = {{AnimatorCullingMode::AlwaysAnimate, 0.5f, -0.5f},
                          {AnimatorCullingMode::CullUpdateTransforms, 0.5f, -0.5f},
                          {AnimatorCullingMode::CullCompletely, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        Animator* animator = MakeAnimator("Fielder");
        animator->applyRootMotion = true;
        animator->cullingMode = c.mode;
        animator->SetTrigger("Go");
        app.RunFrames(1, 0.25f);  // enters Step at its start
        ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Step"));
        animator->SetVisible(false);
        app.RunFrames(2, 0.25f);
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, c.expectedTime, 1e-5f)
            << static_cast<int>(c.mode);
        EXPECT_NEAR(animator->transform()->position().x, c.expectedX, 1e-5f) << static_cast<int>(c.mode);
        animator->SetVisible(true);
        app.RunFrames(1, 0.25f);
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, c.expectedTime + 0.25f, 1e-5f);
        Object::DestroyImmediate(animator->gameObject());
    }
}

TEST_F(AnimatorFrameTest, InstantiatedCopyHasTheControllerAndAFreshState) {
    Animator* animator = MakeAnimator("Fielder1");
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    app.RunFrames(3, 0.1f);
    GameObject* copy = Object::Instantiate(animator->gameObject());
    Animator* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->runtimeAnimatorController(), animator->runtimeAnimatorController());
    EXPECT_EQ(copied->updateMode, AnimatorUpdateMode::UnscaledTime);
    EXPECT_FLOAT_EQ(copied->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    app.RunFrames(1, 0.1f);
    EXPECT_NEAR(copied->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5);
}

}  // namespace
}  // namespace engine
