#pragma once

#include "ui/ui_controller.h"

namespace KVX20 {

// The menu scene's UI controller, the first of its scene controllers. It builds the menu's
// screen manager over the menu template's screens, starts the profile and the energy, keeps the menu template
// the scene root hands it, and arms the reset of one-match equipment, so a match started from the menu is
// played with the saved bat, ball and theme (the reset runs when the match scene is loaded).
class MenuUIController : public UIController {
public:
    void Initialize() override;

    // The menu template, once the scene root has built it.
    engine::GameObject* MenuUI() const { return Template(); }

protected:
    void OnEvent(GameEvents::UIEvent& uiEvent) override;
    void RegisterDataPairsKeys() override;
    void OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded& e) override;
};

// Makes the menu's controllers known by class name.
void RegisterMenuControllers();

}  // namespace KVX20
