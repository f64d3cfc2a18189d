// The ball's template (CommonResources/pfBall, which a served bundle may carry): any text is
// refused or read into a tuning table the flight can use, and a delivery flown with it ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ball/records/ball_tuning.h"
#include "engine/json/value.h"
#include "engine/log/debug.h"
#include "play/ball/ball_flight.h"
#include "play/ball/ball_loader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<engine::json::Value> doc = engine::json::TryParse(text, &error);
    if (!doc) {
        return 0;
    }
    BallTuning tuning;
    Ball::ReadBallTemplate(*doc, tuning);
    if (!(tuning.rollingFriction > 0 && tuning.rollingFriction < 1) ||
        !(tuning.ballTimeScale > 0 && tuning.ballTimeScale <= 1) || !(tuning.magnitudeCap > 0)) {
        std::abort();
    }
    Ball::BallFlight flight(tuning);
    flight.outerSquareRadius = 23.0f * 23.0f;
    const engine::Vector3 v = flight.StartBowling({0.05f, 0.65f, -2.4f}, {0, 0, 1.2f});
    std::vector<CricketBall::PredictionPoint> store(256);
    const Ball::BallFlight::Prediction path =
        flight.PredictProjectile({0.05f, 0.65f, -2.4f}, v, 0.02f, store);
    if (path.count < 1 || path.count > 255) {
        std::abort();
    }
    return 0;
}
