#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/application_events.h"
#include "foundation/event_manager.h"
#include "foundation/i_controller.h"

namespace KVX20 {

// The match scene's UI controller, made for each match and released with its scene. The match
// screens come later; until then it makes sure the profile and the energy are started (a
// second request is ignored by the profile) and keeps the match's UI template.
class InGameUIController : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override { subs_.Reset(); }

    // UserProfileInitEvent, then EnergyManagerInitEvent with the Energy statistic, both at once.
    static void InitUserProfile();
    static void InitEnergyManager();

    // The match's UI template, once the mode has built it.
    engine::GameObject* InGameUI() const { return inGameUI.Get(); }

private:
    void OnUIGameObjectLoaded(GameEvents::UIGameObjectLoaded& e);

    EventManager::Subscriptions subs_;
    engine::Ref<engine::GameObject> inGameUI;
};

// Makes the match screens' controllers known by class name.
void RegisterInGameControllers();

}  // namespace KVX20
