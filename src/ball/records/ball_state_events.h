#pragma once

#include <functional>
#include <utility>

#include "ball/records/ball_types.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"

namespace GameEvents {

// The ball's state and the time since release: a notice from the batting logic, or a request
// (with a callback) that the ball controller answers by filling both and calling back.
class BallStateEvent : public EventManager::GameEvent {
    GAME_EVENT(BallStateEvent)
public:
    using CallbackFn = std::function<void(BallStateEvent&)>;
    explicit BallStateEvent(CallbackFn cb) : callback(std::move(cb)) {}
    BallStateEvent(GameConsts::BallState state, float elapsed) : ballState(state), timeElapsed(elapsed) {}
    GameConsts::BallState ballState = GameConsts::BallState::None;
    float timeElapsed = 0;
    CallbackFn callback;
};

// The batsman has set his shot parameters for this ball.
class BattingParamSetEvent : public EventManager::GameEvent {
    GAME_EVENT(BattingParamSetEvent)
public:
    explicit BattingParamSetEvent(bool value = false) : paramSet(value) {}
    bool paramSet = false;
    float timeToReachPlayer = 0;
    engine::Vector3 contactPoint = engine::Vector3(1, 1, 1);
};

}  // namespace GameEvents
