/*
 * Turns each predicted delivery to the user's side into at most one timed swipe. A session start
 * decides whether the user is batting here, a prediction picks the stroke and its moment, and the
 * fixed-step Update sends it once the ball's own clock gets there. The armed flag ties these
 * together: a prediction sets it, while the swipe, a ball no longer being bowled, a new session or
 * Stop clears it. Listen must come before the session starts, since until that event the user is
 * taken as not batting.
 */
#include "autoplay/auto_batter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "ball/records/ball_physics_events.h"
#include "ball/records/cricket_ball.h"
#include "cricketers/batsman.h"
#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "foundation/input_events.h"
#include "foundation/utils.h"
#include "match/core/in_game_events.h"
#include "match/core/in_game_settings_event.h"

namespace GameLogic {

using GameConsts::ShotType;
using GameConsts::SwipeDirection;

AutoBatter::Stroke AutoBatter::Choose(float line, float height, bool leftHanded, float roll) {
    // Decided in a right-hander's frame: off side negative.
    const float x = leftHanded ? -line : line;
    // Starts as a grounded leave, so branches that set no shot type stay on the ground.
    Stroke s;
    if (height > 0.5f) {
        // Over the shoulder: under it, or the hook now and then.
        s.swipe = roll < 0.8f ? SwipeDirection::Down : SwipeDirection::DownRight;
        // The same roll as the swipe, so ducking is always GROUNDED and the hook always LOFT.
        s.shotType = roll < 0.8f ? ShotType::GROUNDED : ShotType::LOFT;
    } else if (height > 0.3f) {
        // Short: pulled on the leg side, cut on the off.
        s.swipe = x > -0.06f ? SwipeDirection::Right : SwipeDirection::Left;
    } else if (x < -0.2f) {
        // Wide of off: mostly left, sometimes cut late.
        s.swipe = roll < 0.6f ? SwipeDirection::None : SwipeDirection::DownLeft;
    } else if (x < -0.06f) {
        // The roll is used again below: under 0.3 defends, 0.3 to 0.75 drives along the ground,
        // and above 0.75 the same drive is lofted.
        s.swipe = roll < 0.3f ? SwipeDirection::Down : SwipeDirection::Upleft;
    } else if (x <= 0.06f) {
        // At the stumps: blocked or driven back past the bowler.
        s.swipe = roll < 0.45f ? SwipeDirection::Down : SwipeDirection::Up;
    } else if (x <= 0.14f) {
        s.swipe = SwipeDirection::UpRight;
    } else {
        s.swipe = SwipeDirection::DownRight;
    }
    // The odd drive over the top.
    if ((s.swipe == SwipeDirection::Up || s.swipe == SwipeDirection::Upleft ||
         s.swipe == SwipeDirection::UpRight) &&
        roll > 0.75f) {
        s.shotType = ShotType::LOFT;
    }
    // Only the sides swap; Up, Down and None mean the same for either hand and fall to the
    // default.
    if (leftHanded) {
        switch (s.swipe) {
            case SwipeDirection::Right:
                s.swipe = SwipeDirection::Left;
                break;
            case SwipeDirection::Left:
                s.swipe = SwipeDirection::Right;
                break;
            case SwipeDirection::UpRight:
                s.swipe = SwipeDirection::Upleft;
                break;
            case SwipeDirection::Upleft:
                s.swipe = SwipeDirection::UpRight;
                break;
            case SwipeDirection::DownRight:
                s.swipe = SwipeDirection::DownLeft;
                break;
            case SwipeDirection::DownLeft:
                s.swipe = SwipeDirection::DownRight;
                break;
            default:
                break;
        }
    }
    return s;
}

// The frame callback holds this object's address, so it must be removed before the object goes.
AutoBatter::~AutoBatter() {
    Stop();
}

void AutoBatter::Listen() {
    // Makes a repeated Listen leave one subscription and one callback, not two.
    Stop();
    listening = EventManager::Instance().Subscribe<&AutoBatter::OnSession, &AutoBatter::OnPrediction>(this);
    // At the fixed step, as the ball flies, so the swipe comes at the same ball time at any frame rate.
    fixedStep = engine::Application::AddFrameCallback(engine::FramePhase::FixedStep, [this] { Update(); });
}

void AutoBatter::Stop() {
    listening.Reset();
    // Zero means no callback is registered, which lets Stop run any number of times. userBatting
    // is kept, so listening again in mid-session carries on with the last answer.
    if (fixedStep != 0) {
        engine::Application::RemoveFrameCallback(fixedStep);
        fixedStep = 0;
    }
    armed = false;
}

void AutoBatter::OnSession(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    userBatting = e.isUserTeamBatting && !e.isMultiplayer;
    armed = false;
}

void AutoBatter::OnPrediction(GameEvents::BallPredictionDoneEvent& e) {
    if (!userBatting || e.ballState != GameConsts::BallState::Bowling) {
        return;
    }
    // Bounds the walk by the points really present; a zero or negative count leaves atStriker null
    // and no swipe is armed.
    const int n = std::min(e.maxIndex, static_cast<int>(e.pathInfo.size()));
    const CricketBall::PredictionPoint* atStriker = nullptr;
    float strokeTime = -1;
    for (int i = 0; i < n; ++i) {
        const CricketBall::PredictionPoint& p = e.pathInfo[static_cast<std::size_t>(i)];
        // Takes the first point at or past the line, without interpolating, so the time is as fine
        // as the path's own steps.
        if (strokeTime < 0 && p.position.z >= kStrokeZ) {
            strokeTime = p.time;
        }
        // Nearest point along the pitch; on a tie the earlier one stays.
        if (atStriker == nullptr ||
            std::fabs(p.position.z - kStrikerZ) < std::fabs(atStriker->position.z - kStrikerZ)) {
            atStriker = &p;
        }
    }
    // Cleared before the checks, so a path that never reaches the stroke line cannot leave the
    // last delivery's swipe waiting.
    armed = false;
    if (atStriker == nullptr || strokeTime < 0) {
        return;
    }
    const Batsman* striker = engine::Object::FindObjectOfType<Batsman>();
    // With no batsman found, the ball is played right-handed.
    const bool lefty = striker != nullptr && striker->Style == GameConsts::BattingStyle::LeftHand;
    stroke = Choose(atStriker->position.x, atStriker->position.y, lefty, engine::Random::value());
    // A ball reaching the stroke line at 1.20 s is swiped at 0.73 s, give or take 0.07.
    swipeAt = strokeTime - kSwipeLead + engine::Random::Range(-kTimingSpread, kTimingSpread);
    armed = stroke.swipe != SwipeDirection::None;
}

void AutoBatter::Update() {
    if (!armed) {
        return;
    }
    // Looked up at each step while armed, so no pointer to a ball is held between steps.
    const CricketBall* ball = engine::Object::FindObjectOfType<CricketBall>();
    if (ball == nullptr || ball->CurrentBallState() != GameConsts::BallState::Bowling) {
        // Met by the pads or the stumps first: no stroke left to play.
        armed = false;
        return;
    }
    if (ball->GetTimeElapsed() < swipeAt) {
        return;
    }
    // Disarmed before sending, so later steps cannot repeat the swipe.
    armed = false;
    // The shot type goes out ahead of the swipe, which carries only direction, vector and length.
    Utils::EventAsync(GameEvents::InGameSettingsEvent(GameEvents::InGameSettingsEvent::Pairs{
        {GameConsts::InGameSettingType::ShotType, static_cast<int>(stroke.shotType)}}));
    Utils::EventAsync(
        GameEvents::SwipeEvent(stroke.swipe, engine::Vector2(0, 0.3f), GameConsts::SwipeLength::Short));
}

}  // namespace GameLogic
