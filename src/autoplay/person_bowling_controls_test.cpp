#include "autoplay/person_bowling_controls.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "ball/records/ball_controller_events.h"
#include "ball/records/ball_events.h"
#include "ball/records/ball_physics_events.h"
#include "ball/records/play_control_types.h"
#include "ball/records/player_action_events.h"
#include "engine/core/application.h"
#include "engine/input/screen.h"
#include "foundation/input_events.h"
#include "foundation/utils.h"
#include "match/core/delivery_events.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_types.h"
#include "match/core/scene_events.h"
#include "match/scoring/player_innings_info.h"
#include "match/scoring/session_events.h"
#include "match/scoring/statistics_records.h"
#include "play/ball/ball_controller.h"
#include "play/ball/ball_loader.h"
#include "play/ball/flying_ball.h"

namespace GameLogic {
namespace {

// Where the person taps decides the pace and the swing; a tap off the screen or a screen of no
// size still gives a value inside the range.
TEST(PersonBowlingControls, TheTapsPlaceDecidesThePaceAndTheSwing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Pace {
        float y, h;
        int pace;
    };
    for (const Pace& c : {Pace{0, 360, 40}, Pace{180, 360, 70}, Pace{360, 360, 100}, Pace{900, 360, 100},
                          Pace{-5, 360, 40}, Pace{100, 0, 70}, Pace{nan, 360, 70}}) {
        EXPECT_EQ(PersonBowlingControls::PaceAt(c.y, c.h), c.pace) << c.y << " of " << c.h;
    }
    struct Swing {
        float x, w;
        int spin;
    };
    for (const Swing& c : {Swing{0, 640, 25}, Swing{213, 640, 25}, Swing{214, 640, 50}, Swing{320, 640, 50},
                           Swing{427, 640, 75}, Swing{640, 640, 75}, Swing{10, 0, 50}, Swing{nan, 640, 50}}) {
        EXPECT_EQ(PersonBowlingControls::SwingAt(c.x, c.w), c.spin) << c.x << " of " << c.w;
    }
}

// The pace the person taps is the pace the ball is bowled at: the higher the tap, the sooner the
// delivery pitches, for a pace bowler and a spinner alike.
TEST(PersonBowlingControls, TheTappedPaceDecidesHowSoonTheBallArrives) {
    EventManager::Instance().Release();
    {
        engine::Application app;
        engine::Screen::SetResolution(640, 360);
        PersonBowlingControls controls;
        ControlLayer::BallController controller;
        controller.Initialize();
        Ball::FlyingBall* ball = Ball::CreateBall(BallTuning{});
        Utils::EventAsync(GameEvents::GameBallLoaded(ball));
        Utils::EventAsync(GameEvents::GroundDataEvent(engine::Vector3::zero, GroundData{}));
        for (GameConsts::BowlingStyle style :
             {GameConsts::BowlingStyle::RightArmPace, GameConsts::BowlingStyle::LeftArmOffSpin}) {
            SCOPED_TRACE(GameConsts::EnumName(style));
            auto data = std::make_shared<MatchData>();
            auto bowler = std::make_shared<BowlerInfo>();
            bowler->playerData.Bowling = style;
            data->activeBowlerInfo = bowler;
            GameEvents::InGameEvents::OnTeamSessionStartedEvent session;
            session.matchData = data;
            session.isUserTeamBatting = false;
            Utils::EventAsync(session);
            std::vector<float> pitchTimes;
            for (float y : {0.0f, 120.0f, 240.0f, 360.0f}) {
                GameEvents::MarkerPlacementEvent marker;
                marker.markerPosition = engine::Vector3(0, 0, 1.3f);
                Utils::EventAsync(marker);
                GameEvents::FSMSubStateEvent tapping(static_cast<int>(GameConsts::InGameStateType::GamePlay));
                tapping.subState = static_cast<int>(GameConsts::GamePlayStateType::TapToContinue);
                Utils::EventAsync(tapping);
                Utils::EventAsync(GameEvents::TAPEvent(engine::Vector3(320, y, 0)));
                app.RunFrames(1, 0.02f);
                Utils::EventAsync(GameEvents::BowlerRunStartedEvent());
                const engine::Vector3 release(0.05f, 0.65f, -2.4f);
                GameEvents::Ball::BallReleaseEvent released(release);
                released.preFixedPosition = release;
                Utils::EventAsync(released);
                ASSERT_EQ(ball->CurrentBallState(), GameConsts::BallState::Bowling);
                int steps = 0;
                while (ball->IsInFlight() && steps < 200) {
                    app.RunFrames(1, 0.02f);
                    ++steps;
                }
                pitchTimes.push_back(ball->GetTimeElapsed());
            }
            for (std::size_t i = 1; i < pitchTimes.size(); ++i) {
                EXPECT_LT(pitchTimes[i], pitchTimes[i - 1] - 0.02f) << "tap " << i + 1;
            }
        }
        controller.Release();
    }
    EventManager::Instance().Release();
}

}  // namespace
}  // namespace GameLogic
