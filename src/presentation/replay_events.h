#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/math/vector3.h"
#include "foundation/bus/enum_list.h"
#include "foundation/bus/event_manager.h"

// The replays' own vocabulary: raised and heard by the replay director, its cameras and the
// review displays, all at or above this library. What the ball, the actors or the match states
// hear of a replay (InitiateReplayEvent, ReplayCameraSequenceEnded) stays in match/core.

namespace engine {
class Transform;
}

namespace GameLogic {
struct BallProperties;
struct BatProperties;
}  // namespace GameLogic

namespace GameConsts {

// The replay camera's shots, as the replay cameras report them.
#define GAME_CONSTS_REPLAY_CAMERA_STATE(X) \
    X(None, 0)                             \
    X(BowlerStart, 1)                      \
    X(BallTravelToBatsman, 2)              \
    X(BallTravelToBoundary, 3)             \
    X(UmpirePerspective, 4)                \
    X(SideWicketView, 5)                   \
    X(SideWicketViewFar, 6)                \
    X(RunoutView, 7)                       \
    X(BackWicketView, 8)                   \
    X(ZoomedToBatsman, 9)                  \
    X(NoBallView, 10)
CRICKET_ENUM(ReplayCameraState, std::int32_t, GAME_CONSTS_REPLAY_CAMERA_STATE)
#undef GAME_CONSTS_REPLAY_CAMERA_STATE

}  // namespace GameConsts

namespace GameEvents::InGameEvents {

// No listener yet: the replay screen will ask it.
class GetCurrentReplayType : public EventManager::GameEvent {
    GAME_EVENT(GetCurrentReplayType)
public:
    explicit GetCurrentReplayType(std::function<void(int)> cb) : callback(std::move(cb)) {}
    std::function<void(int)> callback;
};

// No listener yet: the review's replay sequences will raise it.
class ReplaySubsequenceTriggeredEvent : public EventManager::GameEvent {
    GAME_EVENT(ReplaySubsequenceTriggeredEvent)
public:
    explicit ReplaySubsequenceTriggeredEvent(int value = {}) : subSequenceType(value) {}
    int subSequenceType;
};

class ReplayTriggerHitEvent : public EventManager::GameEvent {
    GAME_EVENT(ReplayTriggerHitEvent)
public:
    explicit ReplayTriggerHitEvent(int value = {}) : frameType(value) {}
    int frameType;
};

class ReplayButtonEvent : public EventManager::GameEvent {
    GAME_EVENT(ReplayButtonEvent)
public:
    ReplayButtonEvent(bool play, bool step) : isPlay(play), isStep(step) {}
    bool isPlay;
    bool isStep;
};

class ReplayCameraStateChanged : public EventManager::GameEvent {
    GAME_EVENT(ReplayCameraStateChanged)
public:
    explicit ReplayCameraStateChanged(GameConsts::ReplayCameraState value = {}) : camState(value) {}
    GameConsts::ReplayCameraState camState;
};

// Request: what the replay camera films while a replay plays, the replayed ball and bowler. They
// move with the replay and carry nothing of the match; no answer, or none, outside a replay.
class GetReplayStandInsEvent : public EventManager::GameEvent {
    GAME_EVENT(GetReplayStandInsEvent)
public:
    using CallbackFn = std::function<void(engine::Transform* ball, engine::Transform* bowler)>;
    explicit GetReplayStandInsEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

// Request: the time scale in force when the playing replay began, which leaving the replay gives
// back; no answer outside a replay.
class GetReplayTimeScaleBeforeEvent : public EventManager::GameEvent {
    GAME_EVENT(GetReplayTimeScaleBeforeEvent)
public:
    explicit GetReplayTimeScaleBeforeEvent(std::function<void(float)> cb) : callback(std::move(cb)) {}
    std::function<void(float)> callback;
};

}  // namespace GameEvents::InGameEvents

namespace GameEvents::RecordEvents {

class GetReplayDataEvent : public EventManager::GameEvent {
    GAME_EVENT(GetReplayDataEvent)
public:
    using CallbackFn = std::function<void(const GameLogic::BallProperties&, const GameLogic::BatProperties&)>;
    explicit GetReplayDataEvent(CallbackFn cb) : callback(std::move(cb)) {}
    CallbackFn callback;
};

}  // namespace GameEvents::RecordEvents

namespace GameEvents {

// The ball-tracking and LBW displays of a review.
// No listener yet: the review's ball-tracking display will start on it.
class HawkeyeStartEvevet : public EventManager::GameEvent {
    GAME_EVENT(HawkeyeStartEvevet)
public:
    HawkeyeStartEvevet(bool start, engine::Vector3 v) : startHawkeye(start), velocity(v) {}
    bool startHawkeye;
    engine::Vector3 velocity;
};

class LBWStartEvevet : public EventManager::GameEvent {
    GAME_EVENT(LBWStartEvevet)
public:
    LBWStartEvevet(bool start, engine::Vector3 v) : startHawkeye(start), velocity(v) {}
    bool startHawkeye;
    engine::Vector3 velocity;
};

}  // namespace GameEvents
