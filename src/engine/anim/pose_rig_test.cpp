#include "engine/anim/pose_rig.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Swing: the arm goes from hanging (0) to forward (90) and back, looping over 1 s; Hold keeps it
// raised and stops there.
constexpr const char* kGraph = R"({
  "parameters": [{"name": "Go", "type": "Trigger"}],
  "clips": [
    {"name": "Swing", "length": 1.0, "loop": true,
     "pose": [{"bone": "Arm", "keys": [{"time": 0, "rotation": [0, 0, 0]}, {"time": 0.5, "rotation": [90, 0, 0]}]}]},
    {"name": "Hold", "length": 1.0,
     "pose": [{"bone": "Arm", "keys": [{"time": 0.25, "rotation": [180, 0, 0]}, {"time": 0.75, "rotation": [90, 0, 0]}]}]}],
  "layers": [{"defaultState": "Swing", "states": [
    {"name": "Swing", "clip": "Swing",
     "transitions": [{"to": "Hold", "conditions": [{"parameter": "Go", "mode": "If"}], "duration": 0.5, "fixedDuration": true}]},
    {"name": "Hold", "clip": "Hold"}]}]
})";

float AngleBetween(const Quaternion& a, float x, float y, float z) {
    return Quaternion::Angle(a, Quaternion::Euler(x, y, z));
}

std::shared_ptr<AnimatorController> Graph() {
    std::string error;
    auto graph = ParseAnimatorController(kGraph, error);
    EXPECT_TRUE(graph) << error;
    return graph;
}

TEST(AnimationClipPose, KeysAreSampledSphericallyClampedOrWrappedRoundALoop) {
    auto graph = Graph();
    const AnimationClip& swing = graph->clips[0];
    const AnimationClip& hold = graph->clips[1];
    const int arm = StringToHash("Arm");
    struct Case {
        const AnimationClip* clip;
        float seconds;
        float expectedX;
    } cases[] = {
        {&swing, 0.0f, 0.0f},
        {&swing, 0.25f, 45.0f},
        {&swing, 0.5f, 90.0f},
        // After its last key a loop comes back round to its first by the clip's end.
        {&swing, 0.75f, 45.0f},
        {&swing, 1.0f, 0.0f},
        // A clip that does not loop holds its first key before it and its last after it.
        {&hold, 0.0f, 180.0f},
        {&hold, 0.5f, 135.0f},
        {&hold, 1.0f, 90.0f},
    };
    for (const Case& c : cases) {
        EXPECT_LT(AngleBetween(c.clip->SamplePose(arm, c.seconds), c.expectedX, 0, 0), 0.05f)
            << c.clip->name << " at " << c.seconds;
    }
    EXPECT_TRUE(swing.SamplePose(StringToHash("Leg"), 0.5f) == Quaternion::identity);
}

TEST(AnimatorPose, ATransitionBlendsTheTwoStatesPoses) {
    Application app;
    auto* animator = GameObject::Create("Actor")->AddComponent<Animator>();
    const int arm = StringToHash("Arm");
    EXPECT_TRUE(animator->SamplePose(arm) == Quaternion::identity);  // no controller yet
    animator->SetController(Graph());
    animator->Evaluate(0.5f);
    EXPECT_LT(AngleBetween(animator->SamplePose(arm), 90, 0, 0), 0.05f);
    animator->SetTrigger("Go");
    animator->Evaluate(0.0f);
    ASSERT_TRUE(animator->IsInTransition(0));
    // Half-way through a 0.5 s fade: Swing back at 45 degrees, Hold at 180; half of each.
    animator->Evaluate(0.25f);
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_LT(AngleBetween(animator->SamplePose(arm), 112.5f, 0, 0), 0.1f);
    animator->Evaluate(0.25f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_LT(AngleBetween(animator->SamplePose(arm), 135.0f, 0, 0), 0.1f);
}

// A figure like the game's: the arm's sleeve sits in a shirt group raised to the chest, the arm
// in a group at the rig's origin; both turn about the shoulder.
struct Figure {
    Application app;
    GameObject* actor = GameObject::Create("Actor");
    Animator* animator = actor->AddComponent<Animator>();
    GameObject* rig = GameObject::Create("Rig", actor->transform());
    GameObject* shirt = GameObject::Create("Shirt", rig->transform());
    GameObject* sleeve = GameObject::Create("Sleeve", shirt->transform());
    GameObject* arm = GameObject::Create("Arm", rig->transform());
    PoseRig* pose = rig->AddComponent<PoseRig>();

    Figure() {
        rig->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        shirt->transform()->SetLocalPosition({0, 1.2f, 0});
        sleeve->transform()->SetLocalPosition({0.3f, 0.15f, 0});
        arm->transform()->SetLocalPosition({0.3f, 1.1f, 0});
        arm->transform()->SetLocalScale({0.1f, 0.55f, 0.1f});
        animator->SetController(Graph());
    }
};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(PoseRig, BoundPartsInDifferentGroupsTurnTogetherAboutThePivot) {
    Figure f;
    std::string error;
    ASSERT_TRUE(f.pose->AddBone("Arm", {0.3f, 1.4f, 0}, {f.arm->transform(), f.sleeve->transform()}, error))
        << error;
    f.animator->Evaluate(0.5f);  // Swing holds the arm out in front: 90 degrees about x
    f.pose->ApplyPose();
    // Hanging 0.3 below the shoulder, the arm now points 0.3 forward (-z); the sleeve, 0.05
    // below it, 0.05 forward; both keep their parents.
    ExpectNear(f.arm->transform()->localPosition(), {0.3f, 1.4f, -0.3f});
    ExpectNear(f.sleeve->transform()->localPosition(), {0.3f, 0.2f, -0.05f});
    EXPECT_EQ(f.sleeve->transform()->parent(), f.shirt->transform());
    EXPECT_LT(AngleBetween(f.arm->transform()->localRotation(), 90, 0, 0), 0.05f);
    ExpectNear(f.arm->transform()->localScale(), {0.1f, 0.55f, 0.1f});
    // In the world, the rig's own scale and place apply as to any child.
    ExpectNear(f.arm->transform()->position(), {0.15f, 0.7f, -0.15f});

    f.pose->ResetPose();
    ExpectNear(f.arm->transform()->localPosition(), {0.3f, 1.1f, 0});
    ExpectNear(f.sleeve->transform()->localPosition(), {0.3f, 0.15f, 0});
}

TEST(PoseRig, AChildBoneIsCarriedByItsParent) {
    Figure f;
    std::string error;
    auto graph = ParseAnimatorController(R"({"clips": [{"name": "Turn", "length": 1, "pose": [
        {"bone": "Body", "keys": [{"time": 0, "rotation": [0, 90, 0]}]},
        {"bone": "Arm", "keys": [{"time": 0, "rotation": [90, 0, 0]}]}]}],
        "layers": [{"states": [{"name": "Turn", "clip": "Turn"}]}]})",
                                         error);
    ASSERT_TRUE(graph) << error;
    f.animator->SetController(graph);
    ASSERT_TRUE(f.pose->AddBone("Body", {0, 1.0f, 0}, {f.sleeve->transform()}, error)) << error;
    ASSERT_TRUE(f.pose->AddBone("Arm", {0.3f, 1.4f, 0}, {f.arm->transform()}, error, "Body")) << error;
    f.animator->Evaluate(0.1f);
    f.pose->ApplyPose();
    // The arm swings forward about its shoulder, and the body's quarter turn carries it round.
    ExpectNear(f.arm->transform()->localPosition(), {-0.3f, 1.4f, -0.3f});
    EXPECT_LT(AngleBetween(f.arm->transform()->localRotation(), 90, 90, 0), 0.05f);
    // The sleeve, on the body alone: (0.3, 1.35, 0) a quarter turn about the hips.
    ExpectNear(f.sleeve->transform()->localPosition(), {0, 0.15f, -0.3f});
    EXPECT_FALSE(f.pose->AddBone("Hand", {0, 0, 0}, {}, error, "Wrist"));
    EXPECT_NE(error.find("not a bone before it"), std::string::npos) << error;
}

TEST(PoseRig, TheFramePosesRigsOnlyWhileFramesAreDrawn) {
    Figure f;
    std::string error;
    ASSERT_TRUE(f.pose->AddBone("Arm", {0.3f, 1.4f, 0}, {f.arm->transform()}, error)) << error;
    f.animator->updateMode = AnimatorUpdateMode::Normal;
    f.app.RunFrames(30, 1.0f / 60.0f);  // half a second into Swing: the arm out in front
    ExpectNear(f.arm->transform()->localPosition(), {0.3f, 1.1f, 0});
    Application::SetDrawsFrames(true);
    f.app.RunFrames(1, 0.0f);
    Application::SetDrawsFrames(false);
    ExpectNear(f.arm->transform()->localPosition(), {0.3f, 1.4f, -0.3f});
}

TEST(PoseRig, RefusesPartsOutsideTheRigOrUnderAStretchedParent) {
    Figure f;
    GameObject* hand = GameObject::Create("Hand", f.arm->transform());  // under the stretched arm
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    std::string error;
    EXPECT_FALSE(f.pose->AddBone("Arm", {0, 0, 0}, {hand->transform()}, error));
    EXPECT_NE(error.find("stretched Arm"), std::string::npos) << error;
    EXPECT_FALSE(f.pose->AddBone("Arm", {0, 0, 0}, {elsewhere->transform()}, error));
    EXPECT_NE(error.find("not under the rig"), std::string::npos) << error;
    EXPECT_EQ(f.pose->boneCount(), 0);
}

TEST(PoseRig, ACopyPosesItsOwnPartsFromItsOwnAnimator) {
    Figure f;
    std::string error;
    ASSERT_TRUE(f.pose->AddBone("Arm", {0.3f, 1.4f, 0}, {f.arm->transform()}, error)) << error;
    GameObject* copy = Object::Instantiate(f.actor);
    auto* copyAnimator = copy->GetComponent<Animator>();
    copyAnimator->SetController(Graph());
    copyAnimator->Evaluate(0.5f);
    copy->transform()->Find("Rig")->gameObject()->GetComponent<PoseRig>()->ApplyPose();
    ExpectNear(copy->transform()->Find("Rig/Arm")->localPosition(), {0.3f, 1.4f, -0.3f});
    ExpectNear(f.arm->transform()->localPosition(), {0.3f, 1.1f, 0});
}

}  // namespace
}  // namespace engine
