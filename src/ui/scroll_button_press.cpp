/*
 * Moves a horizontal scroll bar in steps from two buttons that are found by name under the
 * component's own object. OnEnable looks up the three widgets, OnClick turns the clicked button's
 * name into a signed step, and Update reads the bar every frame, so the buttons also follow a
 * value that changed by other means. Stepping and polling both do nothing unless all three widgets
 * were found.
 */
#include "ui/scroll_button_press.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/json/value.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_asset.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget_find.h"

namespace {

template <class T>
T* Named(const engine::GameObject* root, const char* name) {
    engine::GameObject* go = engine::ui::FindChild(root, name, true);
    return go != nullptr ? go->GetComponent<T>() : nullptr;
}

}  // namespace

void ScrollButtonPress::OnEnable() {
    target = Named<engine::ui::Scrollbar>(gameObject(), "Scrollbar Horizontal(Dont_Delete)");
    backwordButton = Named<engine::ui::Button>(gameObject(), "Backward");
    forwardButton = Named<engine::ui::Button>(gameObject(), "Forward");
}

void ScrollButtonPress::OnClick(engine::ui::Button* button) {
    if (button == nullptr) {
        return;
    }
    if (button->gameObject()->name() == "Forward") {
        Increment();
    } else if (button->gameObject()->name() == "Backward") {
        Decrement();
    }
}

void ScrollButtonPress::Increment() {
    Step(stepValue);
}

void ScrollButtonPress::Decrement() {
    Step(-stepValue);
}

void ScrollButtonPress::Step(float by) {
    if (target == nullptr || backwordButton == nullptr || forwardButton == nullptr) {
        return;
    }
    // The clamp lands exactly on the ends, which Update's comparisons with 0 and 1 need: at 0.9 a
    // step of 0.2 gives 1.0, not 1.1.
    target->SetValue(std::clamp(target->value() + by, 0.0f, 1.0f));
}

void ScrollButtonPress::Update() {
    if (target == nullptr || backwordButton == nullptr || forwardButton == nullptr) {
        return;
    }
    const float v = target->value();
    if (v > 0 && v < 1) {
        backwordButton->SetInteractable(true);
        forwardButton->SetInteractable(true);
    } else if (v == 0) {
        backwordButton->SetInteractable(false);
    } else if (v == 1) {
        forwardButton->SetInteractable(false);
    }
}

void ScrollButtonPress::RegisterLayoutComponent() {
    // A repeated call leaves the first registration in place.
    if (engine::ui::LayoutAsset::HasComponent("ScrollButtonPress")) {
        return;
    }
    engine::ui::LayoutAsset::RegisterComponent(
        "ScrollButtonPress",
        [](engine::GameObject* go, const engine::json::Value& spec, engine::ui::LayoutContext&) {
            auto* c = go->AddComponent<ScrollButtonPress>();
            // The component's own 0.2 is passed as the fallback for a layout that gives no step.
            c->stepValue = spec["stepValue"].AsFloat(c->stepValue);
            return static_cast<engine::Component*>(c);
        });
}
