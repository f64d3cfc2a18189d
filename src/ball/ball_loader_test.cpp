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

}  // namespace
