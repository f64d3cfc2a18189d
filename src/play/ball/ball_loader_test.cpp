#include "play/ball/ball_loader.h"

#include <gtest/gtest.h>

#include <optional>

#include "ball/records/ball_physics_events.h"
#include "ball/records/ball_tuning.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "foundation/bus/event_manager.h"
#include "foundation/content/globals.h"
#include "match/core/scene_events.h"
#include "play/ball/ball_test_support.h"
#include "play/ball/flying_ball.h"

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

// A real ball's radius is 3.6 cm (a seam of 22.4 to 22.9 cm); a unit is 3.42 m.
constexpr float kTrueRadiusMetres = 0.036f;
constexpr float kMetresPerUnit = 3.42f;

float WorldRadiusMetres(const Ball::FlyingBall& ball) {
    return ball.gameObject()->GetComponent<engine::SphereCollider>()->worldShape().radius * kMetresPerUnit;
}

// The ball the game loads is shown at the globals' scale, yet what it meets it meets at a real
// ball's radius: as loaded, on its way, in a hand of another scale and put back.
TEST(BallLoader, TheLoadedBallMeetsTheWorldAtItsTrueRadius) {
    EventManager::Instance().Release();
    Globals::Reset();
    engine::Application app;
    Ball::test::BundleAnswers content;
    Ball::FlyingBall* ball = nullptr;
    auto heard = EventManager::Instance().Subscribe<GameEvents::GameBallLoaded>(
        [&ball](GameEvents::GameBallLoaded& e) { ball = dynamic_cast<Ball::FlyingBall*>(e.ball); });
    Ball::LoadMatchBall();
    ASSERT_NE(ball, nullptr);
    ASSERT_LT(ball->Tuning().ballScale, 0.5f);
    EXPECT_NEAR(WorldRadiusMetres(*ball), kTrueRadiusMetres, 0.0005f);

    ball->SetAirSwing(0);
    ball->SetSwing(0);
    ball->StartBowling(Vector3(0, 0.65f, -2.4f), Vector3(0, 0, 2.0f));
    app.RunFrames(10, 1.0f / 60.0f);
    EXPECT_LT(ball->transform()->lossyScale().x, 0.5f);
    EXPECT_NEAR(WorldRadiusMetres(*ball), kTrueRadiusMetres, 0.0005f);

    engine::GameObject* hand = engine::GameObject::Create("Hand");
    hand->transform()->SetLocalScale(Vector3(1.7f, 1.7f, 1.7f));
    ball->AttachToPlayer(hand->transform());
    EXPECT_NEAR(WorldRadiusMetres(*ball), kTrueRadiusMetres, 0.0005f);
    ball->ResetParent();
    EXPECT_NEAR(WorldRadiusMetres(*ball), kTrueRadiusMetres, 0.0005f);
    Globals::Reset();
    EventManager::Instance().Release();
}

}  // namespace
