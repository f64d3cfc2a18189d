#include "screens/ingame/in_game_ui_controller.h"

#include <memory>

#include "foundation/controller_registry.h"
#include "foundation/utils.h"

namespace KVX20 {

void InGameUIController::OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded& e) {
    if (e.uiGameObject != nullptr) {
        InitializeManager<UIScreen<GameConsts::GameScreenID>>(*e.uiGameObject);
    }
}

void InGameUIController::RegisterDataPairsKeys() {
    Utils::EventAsync(GameEvents::UIControllerDataPairsEnumCountEvent(GameConsts::InGameDataPairKeys{}));
}

void RegisterInGameControllers() {
    ControllerRegistry::Register("KVX20::InGameUIController",
                                 [] { return std::make_unique<InGameUIController>(); });
}

}  // namespace KVX20
