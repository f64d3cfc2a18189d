#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/game_consts.h"

namespace GameConsts {

// A swipe read with the striker's sides swapped (a left-hander's stroke in a right-hander's grid,
// a swipe seen from behind the striker): left for right, in front and behind as they are.
constexpr SwipeDirection SidesSwapped(SwipeDirection dir) {
    switch (dir) {
        case SwipeDirection::Right:
            return SwipeDirection::Left;
        case SwipeDirection::Left:
            return SwipeDirection::Right;
        case SwipeDirection::UpRight:
            return SwipeDirection::Upleft;
        case SwipeDirection::Upleft:
            return SwipeDirection::UpRight;
        case SwipeDirection::DownRight:
            return SwipeDirection::DownLeft;
        case SwipeDirection::DownLeft:
            return SwipeDirection::DownRight;
        default:
            return dir;
    }
}

}  // namespace GameConsts

// Touch gestures raised by the gesture recogniser.
namespace GameEvents {

class SwipeEvent : public EventManager::GameEvent {
    GAME_EVENT(SwipeEvent)
public:
    SwipeEvent(GameConsts::SwipeDirection dir, engine::Vector2 vector, GameConsts::SwipeLength swipeLen,
               bool isFake = false)
        : swipeDirection(dir), swipeLength(swipeLen), isFakeSwipe(isFake), swipeVector(vector) {}
    const GameConsts::SwipeDirection swipeDirection;
    const GameConsts::SwipeLength swipeLength;
    bool isFakeSwipe = false;
    engine::Vector2 swipeVector;
};

class SwipeAngleEvent : public EventManager::GameEvent {
    GAME_EVENT(SwipeAngleEvent)
public:
    explicit SwipeAngleEvent(float a = 0) : angle(a) {}
    float angle;
};

// 1: the touch began left of the screen's middle, 2: right of it.
class SwipeLocationEvent : public EventManager::GameEvent {
    GAME_EVENT(SwipeLocationEvent)
public:
    explicit SwipeLocationEvent(int l = 0) : location(l) {}
    int location;
};

class TAPEvent : public EventManager::GameEvent {
    GAME_EVENT(TAPEvent)
public:
    explicit TAPEvent(engine::Vector3 pos = {}) : tapScreenPos(pos) {}
    const engine::Vector3& TapScreenPos() const { return tapScreenPos; }
    // Kept by the recogniser and moved before each raise.
    void SetTapScreenPos(engine::Vector3 pos) { tapScreenPos = pos; }

private:
    engine::Vector3 tapScreenPos;
};

class DragEvent : public EventManager::GameEvent {
    GAME_EVENT(DragEvent)
public:
    engine::Vector3 currentPosition;
    GameConsts::SwipeDirection swipeDirection = GameConsts::SwipeDirection::None;
    engine::Vector3 dragDirection;
    bool dragEnd = false;
};

class DragUIEvent : public EventManager::GameEvent {
    GAME_EVENT(DragUIEvent)
public:
    engine::Vector3 position;
    engine::Vector3 direction;
    bool isDrag = false;
};

class HoldTapEvent : public EventManager::GameEvent {
    GAME_EVENT(HoldTapEvent)
public:
    engine::Vector3 mousePosition;
};

}  // namespace GameEvents
