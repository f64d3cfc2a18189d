#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
class Component;
}  // namespace engine

namespace engine::ui {

class Graphic;

// One pointer (a finger, or the mouse) as the handlers see it.
struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    // The finger id for touches; -1 for the left mouse button.
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    float clickTime = 0.0f;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    // What is under the pointer now, and what the press hit.
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> pointerPressRaycast;
    // The object that received the press, the raw object pressed, the drag receiver and the
    // object the pointer is over (the entered one).
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
    bool used = false;
    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

// Handler interfaces; a widget component implements the ones it reacts to.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct IDropHandler {
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

// Sends a pointer event to the components of an object.
struct ExecuteEvents {
    // Every active and enabled handler of type H on `go`; true when there was one.
    template <class H, class Fn>
    static bool Execute(GameObject* go, Fn&& fn);
    // The nearest object at or above `go` with a handler of type H, or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go);
    // Execute on that nearest object; returns it (or null).
    template <class H, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn);
};

// Routes pointers to the top-most raycast target under them, each frame after the input
// phase has read the touches and the mouse: press, release, click, drag begin / move / end,
// drop and scroll. Tests click through the same routing (ui::Click), so what a player cannot
// press, a test cannot either.
class EventSystem {
public:
    // Off: no pointer reaches any widget.
    static bool enabled();
    static void SetEnabled(bool value);

    // Whether the pointer (a finger id, or -1 for the mouse) is over a raycast target.
    static bool IsPointerOverGameObject(int pointerId = -1);
    // Any live finger, or the mouse, over a raycast target.
    static bool IsPointerOverUI();
    // The object the pointer is over, null when none.
    static GameObject* GetPointerEnter(int pointerId = -1);

    // One frame of routing from Input's touches and mouse (the input phase runs it).
    static void Process();

    // A synthetic press and release at a screen point through the routing; returns the object
    // that got the click, or null. Runs a layout pass first.
    static GameObject* ClickAt(Vector2 screenPosition);

    // Low-level steps of one pointer, as the routing runs them (tools and tests that need
    // a drag by hand).
    static void PointerPress(PointerEventData& data, GameObject* hit);
    static void PointerMove(PointerEventData& data, GameObject* hit);
    // Returns the object that got the click, or null.
    static GameObject* PointerRelease(PointerEventData& data, GameObject* hit);
    static void PointerHover(PointerEventData& data, GameObject* hit);

    // Drops every pointer's state (engine reset).
    static void Reset();
};

}  // namespace engine::ui

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine::ui {

template <class H, class Fn>
bool ExecuteEvents::Execute(GameObject* go, Fn&& fn) {
    if (!go || !go->activeInHierarchy()) {
        return false;
    }
    std::vector<H*> handlers;
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAtIndex(i);
        H* h = dynamic_cast<H*>(c);
        if (!h) {
            continue;
        }
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) {
            continue;
        }
        handlers.push_back(h);
    }
    // Handlers may destroy things; hold the object weakly across calls.
    Ref<GameObject> keep(go);
    for (H* h : handlers) {
        if (!keep) {
            break;
        }
        fn(*h);
    }
    return !handlers.empty();
}

template <class H>
GameObject* ExecuteEvents::GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        GameObject* g = t->gameObject();
        if (!g->activeInHierarchy()) {
            continue;
        }
        for (int i = 0; i < g->componentCount(); ++i) {
            Component* c = g->GetComponentAtIndex(i);
            if (!dynamic_cast<H*>(c)) {
                continue;
            }
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) {
                continue;
            }
            return g;
        }
    }
    return nullptr;
}

template <class H, class Fn>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* go, Fn&& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) {
        Execute<H>(target, fn);
    }
    return target;
}

}  // namespace engine::ui
