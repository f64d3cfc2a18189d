#pragma once

#include <functional>
#include <memory>

#include "engine/math/vector2.h"
#include "foundation/bus/game_consts.h"
#include "foundation/bus/input_events.h"

// Turns the first touch (or the left mouse button without touches) into the game's gesture
// events: where a gesture starts, drags, a hold, and on release a tap, a classified swipe and,
// for gestures begun on the left half, the swipe angle. Gestures begun over UI are reported
// only as UI drags. One per scene, updated by the scene root after the bus drain, so events it
// queues arrive at the next frame's drain.
class InputManager {
public:
    InputManager();

    void Update();

    GameConsts::SwipeDirection GetSwipeDir(engine::Vector2 swipe, bool skipLengthTest) const;
    GameConsts::SwipeLength GetSwipeLength(engine::Vector2 swipe) const;

    // Whether the pointer at a screen position is over a UI element. By default the UI event
    // system's own check (a raycast target under the point), so a tap on a button never also
    // reaches the field; null puts the default back.
    using PointerOverUIQuery = std::function<bool(engine::Vector2)>;
    static void SetPointerOverUIQuery(PointerOverUIQuery query);

    float minSwipeLength = 15;
    int longSwipePercentage = 10;
    bool canDrag = true;
    bool canTakeInput = true;
    bool isOverUI = false;
    float holdTime = 0.3f;
    float holdMaxLength = 700;
    float holdTimeElapsed = 0;
    int swipelocation = 0;

    static GameConsts::SwipeDirection swipeDirection;

private:
    void Begin(engine::Vector2 p);
    void Move(engine::Vector2 p);
    void End(engine::Vector2 p);

    engine::Vector2 _initialClickPos;
    engine::Vector2 _finalClickPos;
    float _swipeTime = 0;
    engine::Vector2 _currentSwipe;
    GameConsts::SwipeLength _swipeLength = GameConsts::SwipeLength::Short;
    // Refilled for every report, so a drag allocates nothing per frame.
    std::shared_ptr<GameEvents::DragEvent> dragEvent;
    std::shared_ptr<GameEvents::DragUIEvent> dragUIEvent;
    std::shared_ptr<GameEvents::HoldTapEvent> holdTapEvent;
};
