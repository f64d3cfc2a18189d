#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/bus/ui_data_pair.h"

namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui

namespace GameEvents {
class UISubScreenEvent;
}

// What the screen manager asks of a screen; the rest of the system knows a screen only by its id.
class IScreen {
public:
    virtual ~IScreen() = default;
    virtual int GetScreenID() const = 0;
    virtual void Init() = 0;
    virtual void Enable(bool isActive) = 0;
    virtual void SetInteractable(bool canInteract) = 0;
    virtual bool CanGoToPreviousScreen() const = 0;
    virtual bool CanAddToStack() const = 0;
    virtual int GetSiblingIndex() const = 0;
    virtual void SetSiblingIndex(int index) = 0;
    virtual std::function<void()> GetEscapeAction() const = 0;
    virtual engine::ui::CanvasGroup* GetCanvasGroup() const = 0;
    virtual void OnClick(engine::ui::Button* button) = 0;
    // True without an animation; else whether layer 0 is in the state of that name.
    virtual bool IsAnimatorRunning(std::string_view name) const = 0;
    // Sets the open flag, which starts the open or the close animation.
    virtual void IsAnimationOpen(bool isOpen) = 0;
    virtual void SubScreenEventListner(GameEvents::UISubScreenEvent& e) = 0;
    virtual const std::vector<UIDataPairDelegate>& GetDataPairs() = 0;
    virtual void AddDataPair(int key, UIDataPairDelegate::Action action) = 0;
};
