/*
 * Starts the UI side of a scene in a fixed order: first the subscription to the template event,
 * then the requests for the profile and the energy manager. A template that arrives is kept and
 * passed on to the OnTemplateLoaded hook.
 */
#include "screens/common/scene_ui_controller.h"

#include "data/profile_events.h"
#include "foundation/utils.h"

namespace KVX20 {

void SceneUIController::Initialize() {
    RegisterEvents();
    InitUserProfile();
    InitEnergyManager();
}

void SceneUIController::RegisterEvents() {
    // Without this, a repeated Initialize would add a second subscription to the same handler.
    subs_.Reset();
    subs_ += EventManager::Instance().Subscribe<&SceneUIController::OnUIGameObjectLoaded>(this);
}

void SceneUIController::InitUserProfile() {
    Utils::EventAsync(
        GameEvents::UserProfileInitEvent(GameConsts::UserStats::Coins, GameConsts::GameMode::None,
                                         GameConsts::UserStatsModeSpecific::TotalMatchesPlayed));
}

void SceneUIController::InitEnergyManager() {
    Utils::EventAsync(GameEvents::EnergyManagerInitEvent(static_cast<int>(GameConsts::UserStats::Energy)));
}

void SceneUIController::OnUIGameObjectLoaded(GameEvents::UIGameObjectLoaded& e) {
    if (e.uiGameObject != nullptr) {
        // Kept before the hook runs, so Template() already answers inside an override.
        template_ = e.uiGameObject;
        OnTemplateLoaded(*e.uiGameObject);
    }
}

}  // namespace KVX20
