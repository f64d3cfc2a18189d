/*
 * Turns touches, the mouse and synthetic clicks into pointer events on game objects. Process polls
 * the input, raycasts for each pointer and passes the hit to the press, move, release or hover
 * step. These steps share one PointerEventData per pointer id, kept in static state, which carries
 * the pressed and dragged objects from press to release. ClickAt takes the same press and release
 * path with event data of its own, leaving the stored pointers alone.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <map>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {

constexpr int kMousePointer = -1;
constexpr int kSyntheticPointer = -100;

struct EventSystemState {
    std::map<int, PointerEventData> pointers;
    std::vector<int> finished;  // pointers released last frame, dropped at the next
    int dragThreshold = 10;
    bool enabled = true;
    Vector2 lastMouse;
    // Set when the mouse first moves, clicks or scrolls. From then on it is raycast even at rest,
    // so objects moving under it still get enter and exit events.
    bool mouseSeen = false;
};

EventSystemState& S() {
    static EventSystemState s;
    return s;
}

// Lists go and its ancestors, innermost first; empty for null.
std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> chain;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        chain.push_back(t->gameObject());
    }
    return chain;
}

// Exits climb from the old object and enters from the new one, both stopping at the first ancestor
// the chains share, since the pointer never left it. Moving between two children of one panel
// sends an exit and an enter to the children and nothing to the panel. A null newEnter exits the
// whole old chain.
void HandleEnterExit(PointerEventData& d, GameObject* newEnter) {
    GameObject* old = d.pointerEnter.Get();
    if (old == newEnter) {
        return;
    }
    std::vector<GameObject*> oldChain = Chain(old);
    std::vector<GameObject*> newChain = Chain(newEnter);
    for (GameObject* g : oldChain) {
        if (std::find(newChain.begin(), newChain.end(), g) != newChain.end()) {
            break;
        }
        ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    }
    // Changed between the two loops: exit handlers still see the old object, enter handlers the
    // new one.
    d.pointerEnter = newEnter;
    for (GameObject* g : newChain) {
        if (std::find(oldChain.begin(), oldChain.end(), g) != oldChain.end()) {
            break;
        }
        ExecuteEvents::Execute<IPointerEnterHandler>(g,
                                                     [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    }
}

bool ShouldStartDrag(const PointerEventData& d, int threshold) {
    if (!d.useDragThreshold) {
        return true;
    }
    float t = static_cast<float>(threshold);
    // Squared lengths spare a square root: at a threshold of 10, a move of (6, 8) gives 100 >= 100
    // and starts the drag.
    return (d.pressPosition - d.position).sqrMagnitude() >= t * t;
}

// Inserting into a std::map leaves references to its other elements valid, so the result can be
// held while more pointers are added.
PointerEventData& PointerFor(int id) {
    auto& pointers = S().pointers;
    auto it = pointers.find(id);
    if (it == pointers.end()) {
        it = pointers.emplace(id, PointerEventData{}).first;
        it->second.pointerId = id;
    }
    return it->second;
}

void EnsureResetHook() {
    // A static initialiser runs once, so the listener is added a single time however often this is
    // called.
    static const bool registered = [] {
        Application::AddResetListener([] { EventSystem::Reset(); });
        return true;
    }();
    (void)registered;
}

}  // namespace

bool EventSystem::enabled() {
    return S().enabled;
}
void EventSystem::SetEnabled(bool value) {
    S().enabled = value;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    return GetPointerEnter(pointerId) != nullptr;
}

GameObject* EventSystem::GetPointerEnter(int pointerId) {
    auto& pointers = S().pointers;
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : it->second.pointerCurrentRaycast.Get();
}

bool EventSystem::IsPointerOverUI() {
    for (auto& [id, d] : S().pointers) {
        if (id != kSyntheticPointer && d.pointerCurrentRaycast) {
            return true;
        }
    }
    return false;
}

void EventSystem::Reset() {
    S().pointers.clear(), S().finished.clear(), S().mouseSeen = false;
}

void EventSystem::PointerPress(PointerEventData& d, GameObject* hit) {
    EnsureResetHook();
    d.eligibleForClick = true;
    d.delta = Vector2::zero;
    d.dragging = false;
    d.useDragThreshold = true;
    // The caller must have set position already, since the drag threshold is measured from here.
    d.pressPosition = d.position;
    d.pointerPressRaycast = hit;
    d.pointerCurrentRaycast = hit;
    // A touch has no hover before its press, so its enter events are sent here, ahead of pointer
    // down.
    HandleEnterExit(d, hit);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // An object that handles clicks but not pointer down must still count as pressed, or
    // PointerRelease would never click it.
    if (!pressed) {
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    }
    float now = Time::unscaledTime();
    if (pressed && pressed == d.pointerPress.Get() && now - d.clickTime < 0.3f) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    // Only a candidate for now; PointerMove decides when the drag begins.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = d.pointerDrag.Get()) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    }
}

void EventSystem::PointerMove(PointerEventData& d, GameObject* hit) {
    d.pointerCurrentRaycast = hit;
    HandleEnterExit(d, hit);
    GameObject* drag = d.pointerDrag.Get();
    if (!drag || !d.IsPointerMoving()) {
        return;
    }
    if (!d.dragging && ShouldStartDrag(d, S().dragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    if (d.dragging) {
        // When the drag belongs to another object, the pressed one gets its pointer up and loses
        // the click, so a button inside a scrolling panel does not fire when the panel is dragged.
        // If both are the same object, the click stays possible.
        if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
        // Read again because the handlers just run may have destroyed the object or cleared the
        // reference.
        if (GameObject* still = d.pointerDrag.Get()) {
            ExecuteEvents::Execute<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(d); });
        }
    }
}

// Sends pointer up, click, drop and end drag in that order. Returns the object that was clicked,
// or null.
GameObject* EventSystem::PointerRelease(PointerEventData& d, GameObject* hit) {
    d.pointerCurrentRaycast = hit;
    GameObject* clicked = nullptr;
    if (GameObject* press = d.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    }
    // Looked up from the release hit, so press and release may fall on different children of one
    // button and still make a click.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    GameObject* press = d.pointerPress.Get();
    if (press && press == clickHandler && d.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        clicked = press;
    }
    // Runs before pointerDrag is cleared, so a drop handler can read from d what was dragged.
    if (d.pointerDrag && d.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.dragging = false;
    d.pointerDrag = nullptr;
    return clicked;
}

void EventSystem::PointerHover(PointerEventData& d, GameObject* hit) {
    d.pointerCurrentRaycast = hit;
    HandleEnterExit(d, hit);
}

void EventSystem::Process() {
    EnsureResetHook();
    EventSystemState& s = S();
    // Ended touches are kept until this next call, so IsPointerOverGameObject can still answer for
    // them after their release. Now they get their exit events and are erased.
    for (int id : s.finished) {
        auto it = s.pointers.find(id);
        if (it != s.pointers.end()) {
            HandleEnterExit(it->second, nullptr);
            s.pointers.erase(it);
        }
    }
    s.finished.clear();
    // Checked after the clean-up, so finished touches do not linger while the system is disabled.
    if (!s.enabled) {
        return;
    }
    const auto& touches = Input::touches();
    bool mouseActive = Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) ||
                       Input::GetMouseButtonUp(0) || Input::mouseScrollDelta().sqrMagnitude() > 0.0f;
    Vector2 mouse(Input::mousePosition().x, Input::mousePosition().y);
    if (mouse != s.lastMouse) {
        mouseActive = true;
    }
    if (touches.empty() && !mouseActive && !s.mouseSeen) {
        return;
    }
    // The raycasts below need up-to-date rectangles.
    UISystem::EnsureLayout();

    for (const Touch& t : touches) {
        PointerEventData& d = PointerFor(t.fingerId);
        d.position = t.position;
        d.delta = t.deltaPosition;
        GameObject* hit = UISystem::Raycast(t.position);
        switch (t.phase) {
            case TouchPhase::Began:
                PointerPress(d, hit);
                break;
            case TouchPhase::Moved:
            // A resting finger takes the move path too, so enter and exit follow objects that
            // shift beneath it.
            case TouchPhase::Stationary:
                PointerMove(d, hit);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                PointerRelease(d, hit);
                s.finished.push_back(t.fingerId);
                break;
        }
    }

    if (mouseActive || s.mouseSeen) {
        s.mouseSeen = true;
        PointerEventData& d = PointerFor(kMousePointer);
        // Must be taken before lastMouse is overwritten below.
        d.delta = mouse - s.lastMouse;
        d.position = mouse;
        s.lastMouse = mouse;
        GameObject* hit = UISystem::Raycast(mouse);
        if (Input::GetMouseButtonDown(0)) {
            PointerPress(d, hit);
        } else if (Input::GetMouseButton(0)) {
            PointerMove(d, hit);
        } else {
            PointerHover(d, hit);
        }
        // Tested apart from the chain above, so a press and release within one frame still make a
        // full click.
        if (Input::GetMouseButtonUp(0)) {
            PointerRelease(d, hit);
        }
        Vector2 scroll = Input::mouseScrollDelta();
        if (scroll.sqrMagnitude() > 0.0f) {
            // Holds a value only while the scroll event is being sent.
            d.scrollDelta = scroll;
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(d); });
            d.scrollDelta = Vector2::zero;
        }
    }
}

// Plays a whole click at one point, from enter to exit, and returns the clicked object or null. It
// also works while the system is disabled, because only Process checks that flag.
GameObject* EventSystem::ClickAt(Vector2 screenPosition) {
    UISystem::Layout();
    PointerEventData d;
    d.pointerId = kSyntheticPointer;
    d.position = screenPosition;
    GameObject* hit = UISystem::Raycast(screenPosition);
    PointerPress(d, hit);
    GameObject* clicked = PointerRelease(d, hit);
    // The local event data ends with this call, so the entered objects must get their exit now.
    HandleEnterExit(d, nullptr);
    return clicked;
}

}  // namespace engine::ui
