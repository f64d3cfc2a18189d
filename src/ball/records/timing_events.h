#pragma once

#include "ball/records/ball_types.h"
#include "foundation/event_manager.h"

// What the batting mechanics tell the batting screen about the timing of a stroke.
namespace GameEvents {

// The batting system's grade of one user stroke: `timeDiff` is signed (negative on the late
// side) and `stroke` runs from 0 to 1 within the grade's window.
class TimingEvent : public EventManager::GameEvent {
    GAME_EVENT(TimingEvent)
public:
    TimingEvent() = default;
    TimingEvent(bool show, GameConsts::ShotTiming grade, float diff, float strokeValue)
        : enable(show), shotTiming(grade), timeDiff(diff), stroke(strokeValue) {}
    bool enable = false;
    GameConsts::ShotTiming shotTiming = GameConsts::ShotTiming::NONE;
    float timeDiff = 0;
    float stroke = 0;
};

// The fill rate of the timing bar for this delivery (per second), sent by the ball controller.
class BowlingDistance : public EventManager::GameEvent {
    GAME_EVENT(BowlingDistance)
public:
    explicit BowlingDistance(float value = 0) : distance(value) {}
    float distance;
};

}  // namespace GameEvents
