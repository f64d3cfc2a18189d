#include "screens/ingame/in_game_ui_controller.h"

#include <memory>

#include "foundation/controller_registry.h"
#include "foundation/utils.h"
#include "match/core/in_game_events.h"
#include "match/core/match_screen_events.h"
#include "match/core/match_state_types.h"
#include "ui/ui_events.h"

namespace KVX20 {

void InGameUIController::OnUIObjectLoadedListener(GameEvents::UIGameObjectLoaded& e) {
    if (e.uiGameObject != nullptr) {
        InitializeManager<UIScreen<GameConsts::GameScreenID>>(*e.uiGameObject);
    }
}

void InGameUIController::RegisterEvents() {
    UIController::RegisterEvents();
    using C = InGameUIController;
    matchSubs = EventManager::Instance().Subscribe<&C::OnSubStateChanged, &C::OnTeamSessionStarted>(this);
}

void InGameUIController::UnRegisterEvents() {
    UIController::UnRegisterEvents();
    matchSubs.Reset();
}

void InGameUIController::OnSubStateChanged(GameEvents::FSMSubStateEvent& e) {
    if (e.mainState != static_cast<int>(GameConsts::InGameStateType::GamePlay)) {
        return;
    }
    GameEvents::UISubScreenEvent forward;
    forward.SetScreenID(static_cast<int>(GameConsts::GameScreenID::HUD));
    forward.SetEventData(e.mainState, e.subState, e.keyPairs);
    Utils::EventAsync(forward);
}

void InGameUIController::OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e) {
    // A push of its own: a second innings in the same frame keeps its own record.
    GameEvents::UIScreenUpdateInfoEvent push;
    push.dataPairKey = static_cast<int>(GameConsts::InGameDataPairKeys::TeamSessionStarted);
    push.dataPairValue = std::make_shared<const GameEvents::InGameEvents::OnTeamSessionStartedEvent>(e);
    Utils::EventAsync(push);
}

void InGameUIController::RegisterDataPairsKeys() {
    Utils::EventAsync(GameEvents::UIControllerDataPairsEnumCountEvent(GameConsts::InGameDataPairKeys{}));
}

void RegisterInGameControllers() {
    ControllerRegistry::Register("KVX20::InGameUIController",
                                 [] { return std::make_unique<InGameUIController>(); });
}

}  // namespace KVX20
