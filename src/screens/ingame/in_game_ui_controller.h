#pragma once

#include "ui/ui_controller.h"

namespace KVX20 {

// The match scene's UI controller, made for each match and released with its scene. It builds
// the match's screen manager over the match template's screens and makes sure the profile and
// the energy are started.
class InGameUIController : public UIController {
public:
    // The match's UI template, once the mode has built it.
    engine::GameObject* InGameUI() const { return Template(); }

protected:
    void OnEvent(GameEvents::UIEvent& uiEvent) override { (void)uiEvent; }
    void RegisterDataPairsKeys() override;
    void OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded& e) override;
};

// Makes the match screens' controllers known by class name.
void RegisterInGameControllers();

}  // namespace KVX20
