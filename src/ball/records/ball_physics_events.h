#pragma once

#include <vector>

#include "ball/records/ball_types.h"
#include "ball/records/cricket_ball.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"

namespace engine {
class GameObject;
}

// What the ball, the stumps and the pitch marker report about one delivery.
namespace GameEvents {

// The ball touched a collider; the collider keeps one record and raises it at once.
class BallCollisionEvent : public EventManager::GameEvent {
    GAME_EVENT(BallCollisionEvent)
public:
    engine::GameObject* colliderObject = nullptr;
    engine::Vector3 appliedVelocity;
    engine::Vector3 ballPosition;
    GameConsts::BallState ballState = GameConsts::BallState::None;
    float previousStateTimeStamp = 0;
};

// A thrown ball struck a set of stumps and broke the wicket (a throw raises no collision).
class ThrowHitStumpsEvent : public EventManager::GameEvent {
    GAME_EVENT(ThrowHitStumpsEvent)
public:
    ThrowHitStumpsEvent() = default;
    explicit ThrowHitStumpsEvent(engine::GameObject* hit) : stumps(hit) {}
    engine::GameObject* stumps = nullptr;
};

// The ball's predicted path, valid up to maxIndex (exclusive).
class BallPredictionDoneEvent : public EventManager::GameEvent {
    GAME_EVENT(BallPredictionDoneEvent)
public:
    BallPredictionDoneEvent() = default;
    BallPredictionDoneEvent(GameConsts::BallState state, GameConsts::BallLengthType length,
                            std::vector<CricketBall::PredictionPoint> path, int max, float timeElapsed)
        : ballState(state),
          pathInfo(std::move(path)),
          lengthType(length),
          maxIndex(max),
          timeSinceBallReleased(timeElapsed) {}

    GameConsts::BallState ballState = GameConsts::BallState::None;
    std::vector<CricketBall::PredictionPoint> pathInfo;
    GameConsts::BallLengthType lengthType{};
    GameConsts::BallHeightType ballHeight{};
    int maxIndex = 0;
    float timeSinceBallReleased = 0;
    int ballCellLocation = 0;
};

// The striker's stumps are ready: the whole stumps, a widened box and a narrow box around the
// middle stump.
class StumpIntializedEvent : public EventManager::GameEvent {
    GAME_EVENT(StumpIntializedEvent)
public:
    StumpIntializedEvent(engine::Bounds stumps, engine::Bounds buffer, engine::Bounds narrow)
        : stumpsBounds(stumps), bufferBounds(buffer), narrowBounds(narrow) {}
    engine::Bounds stumpsBounds;
    engine::Bounds bufferBounds;
    engine::Bounds narrowBounds;
};

// The pitch marker's drag started, moved or ended.
class MarkerPlacementEvent : public EventManager::GameEvent {
    GAME_EVENT(MarkerPlacementEvent)
public:
    engine::Vector3 markerPosition;
    bool dragStart = false;
};

}  // namespace GameEvents
