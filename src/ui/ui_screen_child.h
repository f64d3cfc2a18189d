#pragma once

#include "engine/core/behaviour.h"

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui

// The least of the UI framework's screen child: when created it wires every child button's
// click and every child toggle's change to its own handlers, which do nothing here.
class UIScreenChild : public engine::Behaviour {
public:
    void Awake() override;

    virtual void OnClick(engine::ui::Button* button) { (void)button; }
    virtual void OnValueChange(engine::ui::Toggle* toggle, bool isOn) {
        (void)toggle;
        (void)isOn;
    }
    virtual void OnScrollValueChanged() {}

protected:
    // Runs after the children are wired.
    virtual void OnCreated() {}
};
