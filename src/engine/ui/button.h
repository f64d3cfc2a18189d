#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

// A press-and-release on it (without dragging off) runs onClick, when it is usable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Runs onClick directly, as a click would when the button is usable.
    void Press();
    // A click routed at the button's centre, as a player would give it; false when it was not
    // delivered (hidden, covered, blocked) or the button is not usable.
    bool Click();

    void OnCloned(const CloneMap& map) override;
};

}  // namespace engine::ui
