#pragma once

#include <functional>
#include <utility>

#include "ball/records/ball_types.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"

namespace engine {
class Transform;
}

// The computer's delivery's timing value for the batting meter is BowlingDistance
// (ball/records/bat_meter_events.h) and its flight time BallSpeed (ball/records/mechanics_events.h).
//
// What the ball controller (the match ball's owner) hears from the bowler, the batting meter,
// the bowling controls and the fielders, and what it tells the match about the coming ball.
namespace GameEvents {

// ---- heard ----

// The pace chosen on the user's bowling controls: it shortens the user's delivery.
class SpeedMultiplierEvent : public EventManager::GameEvent {
    GAME_EVENT(SpeedMultiplierEvent)
public:
    explicit SpeedMultiplierEvent(float multiplier = 0) : Multiplier(multiplier) {}
    float Multiplier;
};

// The batting meter's fill at the user's swipe.
class ShotTimingTrigger : public EventManager::GameEvent {
    GAME_EVENT(ShotTimingTrigger)
public:
    explicit ShotTimingTrigger(float timing = 0) : ShotTiming(timing) {}
    float ShotTiming;
};

// Request: the match ball's transform.
class GetBallTransformEvent : public EventManager::GameEvent {
    GAME_EVENT(GetBallTransformEvent)
public:
    explicit GetBallTransformEvent(std::function<void(engine::Transform*)> cb) : callback(std::move(cb)) {}
    std::function<void(engine::Transform*)> callback;
};

// A fielder's throw along the ball's facing once it is turned to `localBallAngle` in the hand.
class CelebrationThrowEvent : public EventManager::GameEvent {
    GAME_EVENT(CelebrationThrowEvent)
public:
    CelebrationThrowEvent(engine::Vector3 angle, float throwSpeed)
        : localBallAngle(angle), speed(throwSpeed) {}
    engine::Vector3 localBallAngle;
    float speed;
};

class AssistThrowEvent : public EventManager::GameEvent {
    GAME_EVENT(AssistThrowEvent)
public:
    AssistThrowEvent(engine::Vector3 angle, float throwSpeed) : localBallAngle(angle), speed(throwSpeed) {}
    engine::Vector3 localBallAngle;
    float speed;
};

// ---- told ----

// The run-up began while the user bowls: where the delivery is aimed and its swing (the keeper's
// stumping chance).
class StumpingParametersEvent : public EventManager::GameEvent {
    GAME_EVENT(StumpingParametersEvent)
public:
    StumpingParametersEvent(engine::Vector3 marker, float swing) : markerPos(marker), SwingValue(swing) {}
    engine::Vector3 markerPos;
    float SwingValue;
};

// A catch in the deep dropped above the fielder's reach: no six is taken away.
class MissSixCatchEvent : public EventManager::GameEvent {
    GAME_EVENT(MissSixCatchEvent)
public:
    explicit MissSixCatchEvent(bool value) : missSix(value) {}
    bool missSix;
};

// The greatest height the hit reached, told when it crossed the boundary.
class HighestDistance : public EventManager::GameEvent {
    GAME_EVENT(HighestDistance)
public:
    explicit HighestDistance(float value) : height(value) {}
    float height;
};

// The hit or throw left the inner circle (once a delivery).
class BallCrossedInnerCircle : public EventManager::GameEvent {
    GAME_EVENT(BallCrossedInnerCircle)
};

// The edge outcome of the stroke (None or FirstSlipFielder).
class GetEdgeType : public EventManager::GameEvent {
    GAME_EVENT(GetEdgeType)
public:
    explicit GetEdgeType(GameConsts::EdgeType type) : edge(type) {}
    GameConsts::EdgeType edge;
};

// An edge to the slips: fielders, keeper, cameras and the catch mini-game prepare the catch.
class EdgeCatchEvent : public EventManager::GameEvent {
    GAME_EVENT(EdgeCatchEvent)
public:
    explicit EdgeCatchEvent(GameConsts::EdgeType type) : edge(type) {}
    GameConsts::EdgeType edge;
};

// The catch-call audio cue of an edged stroke.
class CachCallEvent : public EventManager::GameEvent {
    GAME_EVENT(CachCallEvent)
};

}  // namespace GameEvents
