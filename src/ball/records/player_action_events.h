#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ball/records/ball_types.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"

// What the batsman, the bowler and the fielders report during a delivery.
namespace GameEvents {

// The batsman's shot for this ball (user, computer or network); the batsman plays it. The text
// form carries the shot to the recorded match and over the network.
class BatsmanActionEvent : public EventManager::GameEvent {
    GAME_EVENT(BatsmanActionEvent)
public:
    BatsmanActionEvent() = default;
    BatsmanActionEvent(GameConsts::SwipeDirection dir, GameConsts::ShotType shot)
        : swipeDirection(dir), shotType(shot) {}

    // The shot of `other` without its placement: every field but `offset`, `animationSpeed`,
    // `predictedBallPoint` and `ballSpeed`. (The copy constructor copies everything: the bus
    // copies a queued record and must not lose fields.)
    static BatsmanActionEvent CopyOfShot(const BatsmanActionEvent& other);

    // Clears the shot: every field but `animationSpeed`, `predictedBallPoint`, `missedBall` and
    // `ballSpeed` to zero, false or the zero vector; the timing becomes NONE.
    void Reset();

    // Fourteen items joined by "&": the digits of swipe direction, shot type, timing and reach;
    // the random factor; the four times and the stroke; the offset; the animation; the
    // variation; the contact point.
    std::string ToString() const;
    // Reads a text of ToString; false (and nothing changed) for a text that is not one.
    bool FromString(std::string_view data);

    GameConsts::SwipeDirection swipeDirection = GameConsts::SwipeDirection::None;
    GameConsts::ShotType shotType = GameConsts::ShotType::GROUNDED;
    GameConsts::ShotTiming timing = GameConsts::ShotTiming::GOOD;
    float timeElapsedSinceBallRelease = 0;
    int randomFactor = 0;
    float startAnimationTime = 0;
    float contactPointTime = 0;
    bool canReach = false;
    float stroke = 0;
    engine::Vector3 offset;
    GameConsts::BattingAnimation battingAnimation = GameConsts::BattingAnimation::None;
    int variation = 0;
    float animationSpeed = 0;
    engine::Vector3 contactPoint;
    engine::Vector3 predictedBallPoint;
    bool missedBall = false;
    float ballSpeed = 0;
    // The computer's stroke worked into the ring with soft hands: its speed off the bat, units a
    // second (0 for any other stroke). A person's stroke is never worked, so it is not in the text.
    float workedSpeed = 0;
    // The computer's stroke driven at its own power into the widest gap in the field. Not in the
    // text either.
    bool intoGap = false;
};

// The bowler started the run-up.
class BowlerRunStartedEvent : public EventManager::GameEvent {
    GAME_EVENT(BowlerRunStartedEvent)
};

}  // namespace GameEvents

namespace GameEvents::InGameEvents {

// The batsman made no contact: the ball passed the stumps line.
class BatsmanMissedShotEvent : public EventManager::GameEvent {
    GAME_EVENT(BatsmanMissedShotEvent)
};

// A fielder dropped or missed the catch (dropped, `offTheHands` is the ball's velocity as it
// comes off them).
class FielderMissedCatchEvent : public EventManager::GameEvent {
    GAME_EVENT(FielderMissedCatchEvent)
public:
    FielderMissedCatchEvent() = default;
    explicit FielderMissedCatchEvent(const engine::Vector3& off) : offTheHands(off) {}
    std::optional<engine::Vector3> offTheHands;
};

}  // namespace GameEvents::InGameEvents
