/*
 * Turns pointer state into gesture events on the bus. Update takes the first touch, or the mouse
 * when nothing touches the screen, and passes its position to Begin, Move or End. Begin stores the
 * start point and whether it lies over UI, and that answer then chooses between field and UI drag
 * events for the whole gesture. Move and End measure from the stored start point, so they depend
 * on Begin having run.
 */
#include "foundation/platform/input_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "foundation/bus/utils.h"

using engine::Vector2;
using engine::Vector3;
using GameConsts::SwipeDirection;

GameConsts::SwipeDirection InputManager::swipeDirection = GameConsts::SwipeDirection::None;

namespace {

// The UI event system's own check: a raycast target of an enabled canvas under the point, as
// the routing that delivers the clicks sees it.
bool PointerOverWidget(Vector2 p) {
    // With the event system disabled nothing counts as UI, and every gesture goes to the field.
    // Otherwise layout is brought up to date first, so the raycast tests current positions.
    if (!engine::ui::EventSystem::enabled()) {
        return false;
    }
    engine::ui::UISystem::EnsureLayout();
    return engine::ui::UISystem::Raycast(p) != nullptr;
}

InputManager::PointerOverUIQuery& OverUIQuery() {
    static InputManager::PointerOverUIQuery query = PointerOverWidget;
    return query;
}

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

Vector3 To3(Vector2 v) {
    return Vector3(v.x, v.y, 0);
}

}  // namespace

void InputManager::SetPointerOverUIQuery(PointerOverUIQuery query) {
    // An empty function is replaced here because calling one in Begin would throw.
    OverUIQuery() = query ? std::move(query) : PointerOverWidget;
}

InputManager::InputManager()
    : dragEvent(std::make_shared<GameEvents::DragEvent>()),
      dragUIEvent(std::make_shared<GameEvents::DragUIEvent>()),
      holdTapEvent(std::make_shared<GameEvents::HoldTapEvent>()) {}

void InputManager::Update() {
    if (!canTakeInput) {
        return;
    }
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                Begin(touch.position);
                break;
            case engine::TouchPhase::Moved:
                if (canDrag) {
                    Move(touch.position);
                }
                break;
            case engine::TouchPhase::Ended:
                End(touch.position);
                break;
            default:
                break;
        }
        // Leaving here keeps the mouse branch from handling the same frame again while a finger is
        // down.
        return;
    }
    const Vector3 mouse = engine::Input::mousePosition();
    const Vector2 p(mouse.x, mouse.y);
    if (engine::Input::GetMouseButtonDown(0)) {
        Begin(p);
    } else if (engine::Input::GetMouseButton(0) && canDrag) {
        Move(p);
    } else {
        // Comes before the release check, so End can still set the direction of a finished swipe;
        // the next idle frame clears it.
        swipeDirection = SwipeDirection::None;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        End(p);
    }
}

void InputManager::Begin(Vector2 p) {
    // On a 1080 wide screen half is 540. A press at exactly 540 sends no location event and keeps
    // the previous swipelocation.
    const int half = engine::Screen::width() / 2;
    if (p.x < static_cast<float>(half)) {
        swipelocation = 1;
        Utils::EventSync(GameEvents::SwipeLocationEvent(1));
    } else if (p.x > static_cast<float>(half)) {
        swipelocation = 2;
        Utils::EventSync(GameEvents::SwipeLocationEvent(2));
    }
    isOverUI = OverUIQuery()(p);
    holdTimeElapsed = 0;
    _initialClickPos = p;
    _swipeTime = 0;
    _swipeLength = GameConsts::SwipeLength::Short;
}

void InputManager::Move(Vector2 p) {
    const float dt = engine::Time::deltaTime();
    _swipeTime += dt;
    _finalClickPos = p;
    _currentSwipe = Vector2(p.x - _initialClickPos.x, p.y - _initialClickPos.y);
    swipeDirection = GetSwipeDir(_currentSwipe, false);
    // The event objects are reused, so a handler that wants to keep values past the call must copy
    // them.
    dragEvent->currentPosition = To3(p);
    dragEvent->dragDirection = To3(_currentSwipe);
    dragEvent->swipeDirection = swipeDirection;
    dragEvent->dragEnd = false;
    dragUIEvent->position = To3(p);
    dragUIEvent->direction = To3(_currentSwipe);
    holdTimeElapsed += dt;
    // The permitted movement shrinks as the screen widens: with holdMaxLength 700 and width 1080
    // the swipe must stay under about 64.8 pixels, at width 2160 under 32.4.
    if (holdTimeElapsed > holdTime &&
        holdMaxLength > Length(_currentSwipe) / 100.0f * static_cast<float>(engine::Screen::width())) {
        holdTapEvent->mousePosition = To3(p);
        holdTimeElapsed = -1000;  // once per gesture
        Utils::EventAsync(*holdTapEvent);
    }
    if (isOverUI) {
        dragUIEvent->isDrag = true;
        Utils::EventSync(dragUIEvent);
    } else {
        Utils::EventSync(dragEvent);
    }
}

void InputManager::End(Vector2 p) {
    _finalClickPos = p;
    _currentSwipe = Vector2(p.x - _initialClickPos.x, p.y - _initialClickPos.y);
    if (swipelocation == 1) {
        const float len = Length(_currentSwipe);
        float angle = 0;
        if (len > 0) {
            // atan2 yields -180 to 180 degrees, and the step below shifts negatives up: a swipe
            // straight down gives -90, then 270. A zero-length swipe reports 0.
            angle = std::atan2(_currentSwipe.y / len, _currentSwipe.x / len) * 57.29578f;
        }
        if (angle < 0) {
            angle += 360;
        }
        Utils::EventSync(GameEvents::SwipeAngleEvent(angle));
    }
    holdTimeElapsed = 0;
    if (!isOverUI) {
        // Sent on every release of a gesture begun off UI, even a long one, and always ahead of
        // its swipe and final drag events.
        Utils::EventSync(GameEvents::TAPEvent(To3(p)));
        swipeDirection = GetSwipeDir(_currentSwipe, false);
        _swipeLength = GetSwipeLength(_currentSwipe);
        const float width = static_cast<float>(engine::Screen::width());
        // Both components are divided by the width, which preserves the swipe's angle: 108 pixels
        // on a 1080 wide screen become 0.1.
        Utils::EventSync(GameEvents::SwipeEvent(
            swipeDirection, Vector2(_currentSwipe.x / width, _currentSwipe.y / width), _swipeLength, false));
        const float len = Length(_currentSwipe);
        dragEvent->swipeDirection = swipeDirection;
        // The closing drag event carries a unit vector, unlike those from Move, whose
        // dragDirection is the offset in pixels.
        dragEvent->dragDirection =
            len > 0 ? Vector3(_currentSwipe.x / len, _currentSwipe.y / len, 0) : Vector3();
        dragEvent->currentPosition = To3(p);
        dragEvent->dragEnd = true;
        Utils::EventSync(dragEvent);
    } else {
        dragUIEvent->position = To3(p);
        dragUIEvent->direction = To3(_currentSwipe);
        dragUIEvent->isDrag = false;
        Utils::EventSync(dragUIEvent);
    }
}

SwipeDirection InputManager::GetSwipeDir(Vector2 swipe, bool skipLengthTest) const {
    const float len = Length(swipe);
    if (!(len > minSwipeLength) && !skipLengthTest) {
        return SwipeDirection::None;
    }
    // Still needed when skipLengthTest is set, as a zero length would otherwise reach the
    // division.
    if (len <= 0) {
        return SwipeDirection::None;
    }
    const Vector2 n(swipe.x / len, swipe.y / len);
    // Order matters. The diagonal references are not unit length, so they match within about 50
    // degrees against 25 for the axes, and a swipe straight right would match UpRight if that came
    // first. For (100, 60) the normalized swipe is (0.857, 0.514): Right scores 0.857 and fails,
    // UpRight scores 1.371 and wins.
    const std::pair<SwipeDirection, Vector2> refs[] = {
        {SwipeDirection::Up, {0, 1}},         {SwipeDirection::Down, {0, -1}},
        {SwipeDirection::Left, {-1, 0}},      {SwipeDirection::Right, {1, 0}},
        {SwipeDirection::UpRight, {1, 1}},    {SwipeDirection::Upleft, {-1, 1}},
        {SwipeDirection::DownRight, {1, -1}}, {SwipeDirection::DownLeft, {-1, -1}},
    };
    for (const auto& [dir, ref] : refs) {
        if (n.x * ref.x + n.y * ref.y > 0.906f) {
            return dir;
        }
    }
    return SwipeDirection::None;
}

GameConsts::SwipeLength InputManager::GetSwipeLength(Vector2 swipe) const {
    // With 10 percent and a width of 1080 the limit is 108 pixels, so 100 is Short and 120 is
    // Long.
    const float limit =
        static_cast<float>(longSwipePercentage) / 100.0f * static_cast<float>(engine::Screen::width());
    return Length(swipe) > limit ? GameConsts::SwipeLength::Long : GameConsts::SwipeLength::Short;
}
