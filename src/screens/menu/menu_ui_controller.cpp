#include "screens/menu/menu_ui_controller.h"

#include <memory>

#include "data/profile_events.h"
#include "engine/log/debug.h"
#include "foundation/controller_registry.h"
#include "foundation/utils.h"

namespace KVX20 {

void MenuUIController::Initialize() {
    UIController::Initialize();
    Utils::EventAsync(GameEvents::ResetEquippedItemOnNextLevelLoadEvent(true));
}

void MenuUIController::OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded& e) {
    if (e.uiGameObject == nullptr) {
        return;
    }
    engine::Debug::Log("MenuUIController : menu template " + e.uiGameObject->name() + " loaded");
    InitializeManager<UIScreen<GameConsts::MenuScreenID>>(*e.uiGameObject);
}

void MenuUIController::OnEvent(GameEvents::UIEvent& uiEvent) {
    engine::Debug::Log("MenuUIController : " + uiEvent.buttonName + " on screen " +
                       std::to_string(uiEvent.screenID));
}

void MenuUIController::RegisterDataPairsKeys() {
    Utils::EventAsync(GameEvents::UIControllerDataPairsEnumCountEvent(GameConsts::MainMenuDataPairKeys{}));
}

void RegisterMenuControllers() {
    ControllerRegistry::Register("KVX20::MenuUIController",
                                 [] { return std::make_unique<MenuUIController>(); });
}

}  // namespace KVX20
