#include "screens/menu/menu_ui_controller.h"

#include <memory>

#include "data/profile_events.h"
#include "engine/log/debug.h"
#include "foundation/controller_registry.h"
#include "foundation/utils.h"

namespace KVX20 {

void MenuUIController::Initialize() {
    RegisterEvents();
    InitUserProfile();
    InitEnergyManager();
    Utils::EventAsync(GameEvents::ResetEquippedItemOnNextLevelLoadEvent(true));
}

void MenuUIController::RegisterEvents() {
    subs_.Reset();
    subs_ += EventManager::Instance().Subscribe<&MenuUIController::OnUIGameObjectLoaded>(this);
}

void MenuUIController::InitUserProfile() {
    Utils::EventAsync(
        GameEvents::UserProfileInitEvent(GameConsts::UserStats::Coins, GameConsts::GameMode::None,
                                         GameConsts::UserStatsModeSpecific::TotalMatchesPlayed));
}

void MenuUIController::InitEnergyManager() {
    Utils::EventAsync(GameEvents::EnergyManagerInitEvent(static_cast<int>(GameConsts::UserStats::Energy)));
}

void MenuUIController::OnUIGameObjectLoaded(GameEvents::UIGameObjectLoaded& e) {
    if (e.uiGameObject != nullptr) {
        menuUI = e.uiGameObject;
        engine::Debug::Log("MenuUIController : menu template " + e.uiGameObject->name() + " loaded");
    }
}

void RegisterMenuControllers() {
    ControllerRegistry::Register("KVX20::MenuUIController",
                                 [] { return std::make_unique<MenuUIController>(); });
}

}  // namespace KVX20
