#pragma once

#include "ball/records/ball_types.h"
#include "engine/math/vector3.h"
#include "foundation/event_manager.h"
#include "foundation/game_consts.h"

namespace GameEvents {
class BallPredictionDoneEvent;
namespace InGameEvents {
class OnTeamSessionStartedEvent;
}
}  // namespace GameEvents

namespace GameLogic {

// Bats for the user while the autoplay plays: once the delivery's path is known it picks the
// stroke a batter would play to that line and height, and swipes at about the moment the stroke
// must start, with a batter's error, through the same swipe the screen gives.
class AutoBatter {
public:
    struct Stroke {
        // None: the ball is left alone.
        GameConsts::SwipeDirection swipe = GameConsts::SwipeDirection::None;
        GameConsts::ShotType shotType = GameConsts::ShotType::GROUNDED;
    };
    // The stroke for a ball at `line` across the crease (stumps' middle 0, a right-hander's off
    // side negative) and `height` there, for the striker's hand; `roll` in [0, 1) picks among the
    // strokes that suit the ball. The swipe is the screen's (mirrored for a left-hander).
    static Stroke Choose(float line, float height, bool leftHanded, float roll);
    // The swipe comes this long before the ball reaches the front of the striker's hitting
    // area (kStrokeZ along the pitch), for the stroke to start on time; the line and height
    // are read where he stands (kStrikerZ).
    static constexpr float kSwipeLead = 0.47f;
    static constexpr float kStrokeZ = 2.2f;
    static constexpr float kStrikerZ = 2.6f;
    // A batter's spread about that moment (seconds, each side).
    static constexpr float kTimingSpread = 0.07f;

    AutoBatter() = default;
    AutoBatter(const AutoBatter&) = delete;
    AutoBatter& operator=(const AutoBatter&) = delete;
    ~AutoBatter();

    // Listens to the match and swipes at the fixed step; Stop undoes it.
    void Listen();
    void Stop();

private:
    // Swipes when the moment has come.
    void Update();
    void OnSession(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnPrediction(GameEvents::BallPredictionDoneEvent& e);

    bool userBatting = false;
    bool armed = false;
    int fixedStep = 0;
    float swipeAt = 0;
    Stroke stroke;
    EventManager::Subscriptions listening;
};

}  // namespace GameLogic
