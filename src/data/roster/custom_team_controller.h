#pragma once

#include <memory>

#include "data/records/data_events.h"
#include "data/records/store_events.h"
#include "data/roster/custom_team_manager.h"
#include "foundation/bus/event_manager.h"
#include "foundation/bus/i_controller.h"

namespace ControlLayer {

// Makes the custom team's pool once the store catalogue exists and answers for its players.
class CustomTeamController : public IController {
public:
    ~CustomTeamController() override;
    void Initialize() override;
    void Update() override {}
    void Release() override { UnRegisterEvents(); }
    void RegisterEvents() override;
    void UnRegisterEvents() override;

    const GameLogic::CustomTeamManager* Manager() const { return customTeamManager.get(); }

private:
    void OnStoreInitialized(GameEvents::Data::StoreInfo::StoreInitialized& e);
    void OnGetAvailableCustomTeamPlayersEvent(
        GameEvents::Data::CustomTeamEvents::GetAvailableCustomTeamPlayersEvent& e);

    std::unique_ptr<GameLogic::CustomTeamManager> customTeamManager;
    // Also ties the start-up status ask: its answer never comes after this controller left the bus.
    EventManager::Subscriptions subscriptions;
};

}  // namespace ControlLayer
