#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/application_events.h"
#include "foundation/event_manager.h"
#include "foundation/i_controller.h"

namespace KVX20 {

// The menu scene's UI controller, the first of its scene controllers. The menu screens come
// later; until then it starts the profile and the energy, keeps the menu template the scene root
// hands it, and arms the reset of one-match equipment, so a match started from the menu is
// played with the saved bat, ball and theme (the reset runs when the match scene is loaded).
class MenuUIController : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override { subs_.Reset(); }

    // UserProfileInitEvent, then EnergyManagerInitEvent with the Energy statistic, both at once.
    static void InitUserProfile();
    static void InitEnergyManager();

    // The menu template, once the scene root has built it.
    engine::GameObject* MenuUI() const { return menuUI.Get(); }

private:
    void OnUIGameObjectLoaded(GameEvents::UIGameObjectLoaded& e);

    EventManager::Subscriptions subs_;
    engine::Ref<engine::GameObject> menuUI;
};

// Makes the menu's controllers known by class name.
void RegisterMenuControllers();

}  // namespace KVX20
