#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/application_events.h"
#include "foundation/event_manager.h"
#include "foundation/i_controller.h"

namespace KVX20 {

// What every scene's UI controller does before its screens exist: it starts the profile and the
// energy (a second request is ignored by the profile) and keeps the UI template the scene hands it.
class SceneUIController : public IController {
public:
    void Initialize() override;
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override { subs_.Reset(); }

    // UserProfileInitEvent, then EnergyManagerInitEvent with the Energy statistic, both at once.
    static void InitUserProfile();
    static void InitEnergyManager();

protected:
    // The scene's UI template, once it was built.
    engine::GameObject* Template() const { return template_.Get(); }
    virtual void OnTemplateLoaded(engine::GameObject&) {}

private:
    void OnUIGameObjectLoaded(GameEvents::UIGameObjectLoaded& e);

    engine::Ref<engine::GameObject> template_;
    EventManager::Subscriptions subs_;
};

}  // namespace KVX20
