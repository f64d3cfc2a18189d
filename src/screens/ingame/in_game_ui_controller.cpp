#include "screens/ingame/in_game_ui_controller.h"

#include <memory>

#include "data/profile_events.h"
#include "foundation/controller_registry.h"
#include "foundation/utils.h"

namespace KVX20 {

void InGameUIController::Initialize() {
    RegisterEvents();
    InitUserProfile();
    InitEnergyManager();
}

void InGameUIController::RegisterEvents() {
    subs_.Reset();
    subs_ += EventManager::Instance().Subscribe<&InGameUIController::OnUIGameObjectLoaded>(this);
}

void InGameUIController::OnUIGameObjectLoaded(GameEvents::UIGameObjectLoaded& e) {
    if (e.uiGameObject != nullptr) {
        inGameUI = e.uiGameObject;
    }
}

void InGameUIController::InitUserProfile() {
    Utils::EventAsync(
        GameEvents::UserProfileInitEvent(GameConsts::UserStats::Coins, GameConsts::GameMode::None,
                                         GameConsts::UserStatsModeSpecific::TotalMatchesPlayed));
}

void InGameUIController::InitEnergyManager() {
    Utils::EventAsync(GameEvents::EnergyManagerInitEvent(static_cast<int>(GameConsts::UserStats::Energy)));
}

void RegisterInGameControllers() {
    ControllerRegistry::Register("KVX20::InGameUIController",
                                 [] { return std::make_unique<InGameUIController>(); });
}

}  // namespace KVX20
