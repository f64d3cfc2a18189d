/*
 * Turns pointer handler calls into data: the overrides forward to one dispatcher with a type
 * value, and it invokes the entries of that type. Because the component implements the whole set
 * of interfaces, ExecuteEvents finds it as a handler even for types without entries, so while it
 * is enabled a search up the hierarchy stops at its object. A trigger on an item inside a scroll
 * view can therefore take the drag meant for the view.
 */
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

// The values are explicit and skip 8 to 11; dispatch compares them for equality, so the gap has no
// effect there.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14
};

// Hands every pointer event on its object to the listeners of that event type.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<PointerEventData&> callback;
    };
    // Public, so entries can be filled in directly; Fire visits them in this order.
    std::vector<Entry> triggers;

    // Adds a listener for one event type (making its entry when needed); returns its id.
    int AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener);

    void OnPointerEnter(PointerEventData& d) override { Fire(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Fire(EventTriggerType::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { Fire(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Fire(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Fire(EventTriggerType::PointerClick, d); }
    void OnInitializePotentialDrag(PointerEventData& d) override {
        Fire(EventTriggerType::InitializePotentialDrag, d);
    }
    void OnBeginDrag(PointerEventData& d) override { Fire(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Fire(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Fire(EventTriggerType::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { Fire(EventTriggerType::Drop, d); }
    void OnScroll(PointerEventData& d) override { Fire(EventTriggerType::Scroll, d); }

    void OnCloned(const CloneMap& map) override;

private:
    // Listeners receive the same data object by reference, so a change such as Use() is visible to
    // those called later.
    void Fire(EventTriggerType type, PointerEventData& data);
};

}  // namespace engine::ui
