#include "ball/ball_loader.h"

#include <gtest/gtest.h>

#include <optional>

#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_tuning.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "foundation/event_manager.h"

namespace {

using engine::Vector3;

// A template asking for a rolling factor that would speed the ball up for ever is refused with
// an error line; the ball rolls with a factor below 1 and the rest of the table is read.
TEST(BallLoader, ARefusedRollingFactorIsLoggedAndReplaced) {
    engine::CapturingLogSink log;
    BallTuning tuning;
    EXPECT_TRUE(Ball::ReadBallTemplate(
        engine::json::Parse(R"({"tuning": {"rollingFriction": 7.5, "swingMax": 1.5}})"), tuning));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "rollingFriction"));
    EXPECT_LT(tuning.rollingFriction, 1.0f);
    EXPECT_EQ(tuning.swingMax, 1.5f);
    EXPECT_FALSE(Ball::ReadBallTemplate(engine::json::Parse(R"({"name": "ball"})"), tuning));
}

TEST(BallLoader, StumpsAreBuiltAtBothEndsWithTheirRealSizes) {
    EventManager::Instance().Release();
    engine::Application app;
    std::optional<GameEvents::StumpIntializedEvent> heard;
    EventManager::Subscription listening =
        EventManager::Instance().Subscribe<GameEvents::StumpIntializedEvent>(
            [&heard](GameEvents::StumpIntializedEvent& e) { heard = e; });
    const BallTuning tuning;
    Ball::BuildStumps(tuning, 5.89f);
    ASSERT_TRUE(heard.has_value());
    EXPECT_NEAR(heard->stumpsBounds.center.z, 2.945f, 1e-4f);
    EXPECT_NEAR(heard->stumpsBounds.center.y, tuning.stumpsSize.y * 0.5f, 1e-4f);
    EXPECT_NEAR(heard->stumpsBounds.size().x, tuning.stumpsSize.x, 1e-4f);
    EXPECT_NEAR(heard->stumpsBounds.size().y, tuning.stumpsSize.y, 1e-4f);
    EXPECT_NEAR(heard->bufferBounds.size().x, tuning.bufferSize.x, 1e-4f);
    EXPECT_NEAR(heard->narrowBounds.size().x, tuning.narrowSize.x, 1e-4f);
    engine::GameObject* batting = engine::GameObject::Find("BattingSideStumps");
    engine::GameObject* bowling = engine::GameObject::Find("BowlingSideStumps");
    ASSERT_NE(batting, nullptr);
    ASSERT_NE(bowling, nullptr);
    EXPECT_TRUE(batting->CompareTag("Stump"));
    EXPECT_NE(batting->FindChild("BufferCollider"), nullptr);
    EXPECT_NE(batting->FindChild("NarrowCollider"), nullptr);
    EXPECT_NEAR(bowling->transform()->position().z, -2.945f, 1e-4f);
    EXPECT_NE(bowling->GetComponent<engine::BoxCollider>(), nullptr);
    listening.Reset();
    EventManager::Instance().Release();
}

}  // namespace
