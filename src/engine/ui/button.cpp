/*
 * Turns a left click or a direct Press into onClick, provided the button is enabled and
 * interactable.
 */
#include "engine/ui/button.h"

#include "engine/ui/widget_find.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) {
        return;
    }
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

bool Button::Click() {
    return ui::Click(gameObject());
}

void Button::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    // Passes the clone map on, so persistent calls can follow the cloned objects.
    onClick.RemapPersistentCalls(map);
}

}  // namespace engine::ui
