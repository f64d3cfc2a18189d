#pragma once

#include "foundation/event_manager.h"
#include "ui/ui_controller.h"

namespace GameEvents {
class FSMSubStateEvent;
namespace InGameEvents {
class OnTeamSessionStartedEvent;
}
}  // namespace GameEvents

namespace KVX20 {

// The match scene's UI controller, made for each match and released with its scene. It builds
// the match's screen manager over the match template's screens and makes sure the profile and
// the energy are started.
class InGameUIController : public UIController {
public:
    // The match's UI template, once the mode has built it.
    engine::GameObject* InGameUI() const { return Template(); }

    void RegisterEvents() override;
    void UnRegisterEvents() override;

protected:
    void OnEvent(GameEvents::UIEvent& uiEvent) override { (void)uiEvent; }
    void RegisterDataPairsKeys() override;
    void OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded& e) override;

private:
    // The play state's sub-states go to the HUD, each innings' start to its receivers.
    void OnSubStateChanged(GameEvents::FSMSubStateEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);

    EventManager::Subscriptions matchSubs;
};

// Makes the match screens' controllers known by class name.
void RegisterInGameControllers();

}  // namespace KVX20
