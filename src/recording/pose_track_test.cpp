// A tracked object's poses through the recording's window: shown blended between two steps, the
// live pose given back exactly, and the limbs kept only where they changed.
#include "recording/pose_track.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using Recording::PoseTrack;

class PoseTracks : public ::testing::Test {
protected:
    engine::Application app;
};

// The recorded pose is shown between two steps blended, held before the first and after the
// last; and the live pose comes back float for float, the nodes under the object with it.
TEST_F(PoseTracks, AShownMomentIsTheRecordedPoseAndTheLivePoseComesBackExactly) {
    engine::GameObject* man = engine::GameObject::Create("Bowler");
    engine::GameObject* arm = engine::GameObject::Create("Arm", man->transform());
    // Still all through the recording: one the live match has moved since, one it has not.
    engine::GameObject* bat = engine::GameObject::Create("Bat", arm->transform());
    engine::GameObject* cap = engine::GameObject::Create("Cap", man->transform());
    const Vector3 batRecorded(0, -0.4f, 0.1f);
    bat->transform()->SetLocalPosition(batRecorded);
    cap->transform()->SetLocalPosition({0, 1.8f, 0});
    PoseTrack track(man->transform());
    track.List({});
    for (int i = 0; i < 3; ++i) {
        man->transform()->SetPosition({static_cast<float>(i), 0, 0});
        arm->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 30.0f * static_cast<float>(i)));
        track.Record(i, 5000);
        track.RecordNodes(i);
    }
    // Live, he has gone on; the rotations are of no exact unit length, as a match's seldom are.
    const Vector3 live(7.25f, 0.5f, -3.125f);
    man->transform()->SetLocalPositionAndRotation(live, Quaternion::Euler(0, 33.3f, 0));
    arm->transform()->SetLocalRotation(Quaternion::Euler(13.7f, 0, 100.1f));
    bat->transform()->SetLocalPosition({0.3f, -0.2f, 0});
    const Quaternion liveMan = man->transform()->localRotation();
    const Quaternion liveArm = arm->transform()->localRotation();
    const Vector3 liveBat = bat->transform()->localPosition();
    const auto exactly = [](const Quaternion& a, const Quaternion& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    };

    struct Case {
        double t;
        float x;
        float armAngle;
    };
    for (const Case& c :
         {Case{-1.0, 0.0f, 0.0f}, Case{0.5, 0.5f, 15.0f}, Case{1.75, 1.75f, 52.5f}, Case{9.0, 2.0f, 60.0f}}) {
        track.Keep();
        track.Show(c.t);
        EXPECT_NEAR(man->transform()->position().x, c.x, 1e-4f) << "at " << c.t;
        EXPECT_NEAR(arm->transform()->localRotation().eulerAngles().z, c.armAngle, 0.05f) << "at " << c.t;
        EXPECT_EQ(bat->transform()->localPosition(), batRecorded) << "at " << c.t;
        EXPECT_EQ(cap->transform()->localPosition(), Vector3(0, 1.8f, 0)) << "at " << c.t;
        track.Restore();
        EXPECT_EQ(man->transform()->localPosition(), live);
        EXPECT_TRUE(exactly(man->transform()->localRotation(), liveMan)) << "at " << c.t;
        EXPECT_TRUE(exactly(arm->transform()->localRotation(), liveArm)) << "at " << c.t;
        EXPECT_EQ(bat->transform()->localPosition(), liveBat);
    }
    // The newest steps are kept.
    for (int i = 3; i < 10; ++i) {
        track.Record(i, 4);
        track.RecordNodes(i);
    }
    EXPECT_EQ(track.StepCount(), 4u);
    EXPECT_EQ(track.FirstStep(), 6);
    Vector3 at;
    ASSERT_TRUE(track.WorldPositionAt(0, at));
    EXPECT_EQ(at, live) << "the oldest kept step is the seventh";
}

// A limb that holds still for stretches and moves now and then is shown at every kept frame as
// it was recorded, also once the oldest frames have gone past the limit and the pose in force at
// the oldest kept frame was taken before it.
TEST_F(PoseTracks, ALimbStillForStretchesIsShownAsRecordedPastTheFrameLimit) {
    engine::GameObject* man = engine::GameObject::Create("Fielder");
    engine::GameObject* arm = engine::GameObject::Create("Arm", man->transform());
    engine::GameObject* leg = engine::GameObject::Create("Leg", man->transform());
    PoseTrack track(man->transform());
    track.List({});
    // The arm's height by step: it moves at steps 0, 3, 4 and 8 only; the leg never.
    const float armHeight[] = {1, 1, 1, 2, 3, 3, 3, 3, 4, 4};
    constexpr std::size_t kLimit = 4;
    for (int i = 0; i < 10; ++i) {
        man->transform()->SetPosition({static_cast<float>(i), 0, 0});
        arm->transform()->SetLocalPosition({0, armHeight[i], 0});
        leg->transform()->SetLocalPosition({0, -1, 0});
        track.Record(i, kLimit);
        track.RecordNodes(i);
    }
    ASSERT_EQ(track.StepCount(), kLimit);
    arm->transform()->SetLocalPosition({9, 9, 9});
    struct Case {
        double t;
        float armY;
    };
    // Kept: steps 6 to 9; before the oldest the oldest is held.
    for (const Case& c : {Case{0.0, 3.0f}, Case{6.0, 3.0f}, Case{7.0, 3.0f}, Case{7.5, 3.5f}, Case{8.0, 4.0f},
                          Case{9.0, 4.0f}, Case{12.0, 4.0f}}) {
        track.Keep();
        track.Show(c.t);
        EXPECT_EQ(arm->transform()->localPosition(), Vector3(0, c.armY, 0)) << "at " << c.t;
        EXPECT_EQ(leg->transform()->localPosition(), Vector3(0, -1, 0)) << "at " << c.t;
        track.Restore();
        EXPECT_EQ(arm->transform()->localPosition(), Vector3(9, 9, 9));
    }
    // Nodes listed again are kept from the next step on, and hold their first pose before it.
    track.List({});
    arm->transform()->SetLocalPosition({0, 5, 0});
    track.Record(10, kLimit);
    track.RecordNodes(10);
    for (const double t : {9.0, 10.0}) {
        track.Keep();
        track.Show(t);
        EXPECT_EQ(arm->transform()->localPosition(), Vector3(0, 5, 0)) << "at " << t;
        track.Restore();
    }
}

}  // namespace
