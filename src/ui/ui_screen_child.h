#pragma once

#include "engine/core/behaviour.h"
#include "ui/i_screen.h"

namespace engine::ui {
class Button;
class Toggle;
class ScrollRect;
}  // namespace engine::ui

class UIScreenBase;

// The base of widgets inside a screen that handle their own controls: when created it finds its
// screen and wires every button, toggle and scroll view below it to its own handlers (which do
// nothing here); the screen hooks the same buttons, so a click reaches both. A child may add
// data-pair receivers to its screen.
class UIScreenChild : public engine::Behaviour {
public:
    void Awake() override;

    virtual void OnClick(engine::ui::Button* button) { (void)button; }
    virtual void OnValueChange(engine::ui::Toggle* toggle, bool isOn) {
        (void)toggle;
        (void)isOn;
    }
    virtual void OnScrollValueChanged(engine::ui::ScrollRect* scrollRect) { (void)scrollRect; }
    // Called by the screen's data-pair registration; an override adds receivers with AddDataPair.
    virtual void registerDataPairs(IScreen& uiScreen) { (void)uiScreen; }

    // The nearest screen at or above the child, found when it was created; null outside a screen.
    IScreen* uiScreenChildTo() const { return uiScreenChildTo_; }
    // The screen's id; 0 outside a screen.
    int GetUIScreenID() const { return uiScreenChildTo_ != nullptr ? uiScreenChildTo_->GetScreenID() : 0; }
    // The screen as a concrete screen type; null outside a screen or when it is of another type.
    template <class S>
    S* GetUIScreen() const {
        return dynamic_cast<S*>(uiScreenChildTo_);
    }

protected:
    // Runs after the children are wired.
    virtual void OnCreated() {}

private:
    IScreen* uiScreenChildTo_ = nullptr;
};
