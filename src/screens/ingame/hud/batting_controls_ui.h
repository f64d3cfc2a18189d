#pragma once

#include <string>

#include "engine/core/ref.h"
#include "foundation/bus/event_manager.h"
#include "ui/ui_screen_child.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace Presentation {

// The batting panel: run, cancel run, dive and the loft toggle (and the direction buttons of the
// tap scheme); it turns presses into the runners' and the batting's events. The HUD says which
// buttons a sub-state offers.
class BattingControlsUI : public UIScreenChild {
public:
    static constexpr const char* kLoftSprite = "loft";
    static constexpr const char* kGroundSprite = "ground";

    void EnableRunButton(bool on);
    void EnableCancelRunButton(bool on);
    void EnableLoftButton(bool on);
    void EnableDirectionControls(bool on);
    void OnSetLoftToGround(bool isOn);
    // After the delay on game time (frozen while paused): the cancel-run and dive buttons shown or
    // hidden, the cancel-run button usable or not.
    void ToggleCancelRunWithDelay(bool on, float seconds);
    void ToggleCancelInteractabilityWithDelay(bool on, float seconds);
    void EnableCancelInteractability();

    // Set while a run tutorial's hint holds the game for the run button.
    void SetRunTutorialWaiting(bool waiting) { runTutTrigger = waiting; }

    void OnClick(engine::ui::Button* button) override;
    void OnValueChange(engine::ui::Toggle* toggle, bool isOn) override;

    engine::GameObject* runButton() const { return runBtn; }
    engine::GameObject* cancelButton() const { return cancelBtn; }
    engine::GameObject* loftButton() const { return loftBtn; }
    engine::GameObject* diveButton() const { return diveBtn; }
    engine::GameObject* directionControls() const { return tapControls; }

protected:
    void OnCreated() override;
    void OnEnable() override;

private:
    void FollowScheme();
    void SetCancelInteractable(bool on);
    void RaiseRun(bool cancel);

    engine::GameObject* tapControls = nullptr;
    engine::GameObject* runBtn = nullptr;
    engine::GameObject* cancelBtn = nullptr;
    engine::GameObject* loftBtn = nullptr;
    engine::GameObject* diveBtn = nullptr;
    engine::ui::Toggle* toggle = nullptr;
    engine::ui::Image* loftToggle = nullptr;
    engine::ui::Text* loftGroundText = nullptr;
    bool runTutTrigger = false;
    EventManager::Subscription schemeSub;
};

}  // namespace Presentation
